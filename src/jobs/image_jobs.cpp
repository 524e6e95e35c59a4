// The image family of the job service: image conversion and compression, images to PDF and PDF compression.
#include "jobs/conversion_job_service.h"

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_options.h"
#include "jobs/compression_outcome.h"
#include "jobs/job_results.h"
#include "conversion/output_naming.h"
#include "image/image_converter.h"
#include "image/image_to_pdf_converter.h"
#include "image/pdf_compressor.h"

#include <QImageReader>

namespace Varnethert {

namespace {

// The two compression jobs fall back to this quality when the request carries a value below 1;
// runImageConvert passes the request's number on as it is.
constexpr int kDefaultCompressQuality = 70;
constexpr int kDefaultCompressScale = 80;
// Fixed for images to PDF; the request's imageDpi plays no part in that job.
constexpr int kImageToPdfDpi = 150;

// Higher quality keeps more: quality 100 asks for no PNG compression, quality
// 0 for the strongest.
int pngLevelForQuality(int quality)
{
    // Integer division drops the remainder: quality 100 gives 0, 70 gives 270 / 100 = 2, and 0
    // gives 9. Qualities from 0 to 100 therefore stay within the levels 0 to 9; nothing clamps a
    // value outside that range.
    return (900 - quality * 9) / 100;
}

// The shared last step of image conversion and image compression. The callers settle the output
// path, format and options; this checks the path, runs the converter and wraps its answer as a job
// result.
ConversionJobResult runImageConverter(const ConversionJobRequest& request, const JobContext& job,
                                      const QString& outputPath, const QString& format,
                                      const ImageConvertOptions& options)
{
    // Must come before the converter runs: writing to a path that names the input would destroy
    // the source while it is still needed.
    if (outputNamesInput(request.inputPath, outputPath))
        return invalidPathFailure();
    // The convert call takes no progress callback, so the bar gets two fixed steps, 40 before the
    // work and 100 after it.
    job.report(40);
    const ImageConvertResult converted = ImageConverter().convert(request.inputPath, outputPath, format, options);
    job.report(100);
    return jobResult(converted.success, converted.message, outputPath);
}

} // namespace

ConversionJobResult ConversionJobService::runImageConvert(const ConversionJobRequest& request,
                                                          const JobContext& job) const
{
    // The extension is settled in three steps: the one known for the format name, else the trimmed
    // lower-case name itself, else png. It serves both as the file suffix and as the format given
    // to the converter.
    QString extension = extensionForFormat(request.outputFormat);
    if (extension.isEmpty())
        extension = request.outputFormat.trimmed().toLower();
    if (extension.isEmpty())
        extension = QStringLiteral("png");
    ImageConvertOptions options;
    options.quality = request.qualityPercent;
    // Derived from options.quality, so the quality has to be set first.
    options.pngCompressionLevel = pngLevelForQuality(options.quality);
    options.scalePercent = request.scalePercent;
    options.dpi = request.imageDpi;
    return runImageConverter(request, job, outputPathFor(request, extension), extension, options);
}

ConversionJobResult ConversionJobService::runImageCompress(const ConversionJobRequest& request,
                                                           const JobContext& job) const
{
    QString extension = request.outputFormat.toLower();
    if (extension.isEmpty())
        extension = QStringLiteral("jpg");
    ImageConvertOptions options;
    // The default goes into the options before the PNG level is computed, so a missing quality
    // means 70 and level 2, not 0 and the strongest level 9.
    options.quality = request.qualityPercent < 1 ? kDefaultCompressQuality : request.qualityPercent;
    options.pngCompressionLevel = pngLevelForQuality(options.quality);
    options.scalePercent = request.scalePercent < 1 ? kDefaultCompressScale : request.scalePercent;
    options.dpi = request.imageDpi;
    const ConversionJobResult written =
        runImageConverter(request, job, compressedOutputPathFor(request, extension), extension, options);
    // Asks Qt for the input's actual image format instead of comparing suffixes, so a PNG named
    // .jpg does not count as a JPEG. The answer decides whether a copy of the input may stand in
    // for an output that is not smaller.
    const bool sameFormat = QImageReader::imageFormat(request.inputPath) == qtFormatForExtension(extension);
    return compressionOutcome(written, request.inputPath, sameFormat);
}

ConversionJobResult ConversionJobService::runImageToPdf(const ConversionJobRequest& request,
                                                        const JobContext& job) const
{
    const QString outputPath = outputPathFor(request, QStringLiteral("pdf"));
    if (outputNamesInput(request.inputPath, outputPath))
        return invalidPathFailure();
    // The lambda refers to the caller's job context, so it is valid only while this call runs. No
    // stop predicate is passed here, unlike in runPdfCompress.
    const ImageConvert::ImageToPdfResult converted = ImageConvert::ImageToPdfConverter().convert(
        request.inputPath, outputPath, ImageConvert::ImageToPdfOptions{kImageToPdfDpi},
        [&job](int percent) { job.report(percent); });
    return jobResult(converted.success, converted.message, outputPath);
}

ConversionJobResult ConversionJobService::runPdfCompress(const ConversionJobRequest& request,
                                                         const JobContext& job) const
{
    const QString outputPath = compressedOutputPathFor(request, QStringLiteral("pdf"));
    if (outputNamesInput(request.inputPath, outputPath))
        return invalidPathFailure();
    const ConvertOptions options = buildConvertOptions(request);
    const int quality = request.qualityPercent < 1 ? kDefaultCompressQuality : request.qualityPercent;
    // The second callback has the opposite sense of keepGoing: it turns true when the batch should
    // stop. Without a keepGoing predicate it stays false.
    const PdfCompressResult compressed = PdfCompressor().compress(
        request.inputPath, outputPath, options, quality, [&job](int percent) { job.report(percent); },
        [&job] { return !job.shouldGoOn(); });
    // The engine's result is returned directly; the size comparison of compressionOutcome is not
    // applied to PDFs here.
    return jobResult(compressed.success, compressed.message, outputPath);
}

} // namespace Varnethert
