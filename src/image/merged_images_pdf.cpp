#include "image/merged_images_pdf.h"

#include "app/tr_conv_error.h"

namespace ImageConvert {

MergedImagesPdfResult mergeImagesIntoPdf(const QStringList& images, const QString& outputPath,
                                         const MergedImagesProgress& progress,
                                         const std::function<bool()>& cancel)
{
    Q_UNUSED(images);
    Q_UNUSED(outputPath);
    Q_UNUSED(progress);
    Q_UNUSED(cancel);
    MergedImagesPdfResult result;
    result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "合并图片为PDF的功能尚未提供"));
    return result;
}

} // namespace ImageConvert
