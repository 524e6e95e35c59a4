/*
 * Hands the whole merge to ImageToPdfConverter at 150 dpi and passes both callbacks straight
 * through.
 */
#include "image/merged_images_pdf.h"

#include "image/image_to_pdf_converter.h"

namespace ImageConvert {

MergedImagesPdfResult mergeImagesIntoPdf(const QStringList& images, const QString& outputPath,
                                         const MergedImagesProgress& progress,
                                         const std::function<bool()>& cancel)
{
    // Blocks until the conversion ends; only the success flag and message go back to the caller.
    const ImageToPdfResult converted =
        ImageToPdfConverter().convert(images, outputPath, ImageToPdfOptions{150}, progress, cancel);
    return MergedImagesPdfResult{converted.success, converted.message};
}

} // namespace ImageConvert
