// The PDF document family of the job service: every job whose engine is a
// PDF converter of the converter framework.
#include "jobs/conversion_job_service.h"

#include "conversion/base_converter.h"
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_options.h"
#include "jobs/forward_progress.h"
#include "jobs/job_results.h"
#include "jobs/published_converter.h"
#include "conversion/output_naming.h"
#include "jobs/runners/pdf2docx_script_runner.h"
#include "jobs/runners/pdf2docx_script_location.h"
#include "export/html_converter.h"
#include "export/pdf2docx_converter.h"
#include "export/pdf2pptx_converter.h"
#include "export/pdf2txt_converter.h"
#include "export/pdf2xlsx_converter.h"
#include "export/page_image_files.h"
#include "export/png_converter.h"

#include <QCoreApplication>
#include <QDebug>

namespace Varnethert {

namespace {

// A PDF converter's page percent, mapped into the job's 20 to 90.
PageProgressCallback mappedPageProgress(const JobContext::ProgressCallback& progress)
{
    if (!progress)
        return {};
    return [progress](int /*current*/, int /*total*/, int percent) { progress(20 + percent * 70 / 100); };
}

ConversionJobResult runPdfConverter(IConverter& converter, const QString& inputPath,
                                    const QString& outputPath, const ConvertOptions& options,
                                    const JobContext& job)
{
    ConvertResult converted;
    {
        PublishedConverter published(converter, job.currentConverter, job.converterMutex);
        converted = converter.convert(inputPath, outputPath, options, mappedPageProgress(job.progress));
    }
    return jobResult(converted.success, converted.message,
                     converted.outputPath.isEmpty() ? outputPath : converted.outputPath);
}

bool environmentFlag(const char* name)
{
    return qEnvironmentVariableIntValue(name) != 0;
}

} // namespace

ConversionJobResult ConversionJobService::runPdfToWord(const ConversionJobRequest& request,
                                                       const JobContext& job) const
{
    const QString outputPath = outputPathFor(request, QStringLiteral("docx"));
    if (outputNamesInput(request.inputPath, outputPath))
        return invalidPathFailure();
    const ConvertOptions options = buildConvertOptions(request);
    const bool preferScript = environmentFlag("KALEMBRITE_PDF2DOCX_PREFER");
    const bool noFallback = environmentFlag("KALEMBRITE_PDF2DOCX_NO_FALLBACK");
    const bool scriptAvailable = isPdf2docxAvailable(nullptr, nullptr);

    // The two engines share one bar, which never moves back when the second
    // one starts.
    ForwardProgress progress(job.progress);
    JobContext builtInJob = job;
    builtInJob.progress = progress.callback();

    ConversionJobResult result;
    result.outputPath = outputPath;
    QString scriptError;
    bool scriptFailed = false;
    auto runScript = [&]() {
        progress.report(30);
        const bool ok = runPdf2docx(request.inputPath, outputPath, request.pdfPassword, &scriptError, job.keepGoing);
        if (ok)
            progress.complete();
        scriptFailed = !ok;
        return ok;
    };

    if (preferScript && scriptAvailable) {
        qDebug() << "[PdfToWord] Using external pdf2docx (KALEMBRITE_PDF2DOCX_PREFER=1)";
        if (runScript()) {
            result.success = true;
            return result;
        }
        result.message = scriptError;
        qDebug().noquote() << "[PdfToWord] External failed, trying built-in:" << result.message;
        if (!job.shouldGoOn())
            return result;
    }

    Pdf2DocxConverter converter;
    const ConversionJobResult builtIn = runPdfConverter(converter, request.inputPath, outputPath, options, builtInJob);
    if (builtIn.success)
        return builtIn;
    result.message = builtIn.message;
    // A stopped conversion is not a failure to recover from: the user asked
    // the batch to end, so the script must not start now.
    if (noFallback || !scriptAvailable || converter.cancelled || !job.shouldGoOn())
        return result;

    // A script that failed on this file already would only fail again.
    if (!scriptFailed) {
        qDebug() << "[PdfToWord] Built-in failed, trying external pdf2docx";
        if (runScript()) {
            result.success = true;
            result.message.clear();
            return result;
        }
    }
    result.message = QCoreApplication::translate("Varnethert", "内置转换失败：%1\n增强转换（pdf2docx）亦失败：%2")
                         .arg(builtIn.message, scriptError);
    return result;
}

namespace {

// A PDF converter job of the common kind: the output beside the input's name
// with `extension`, the options the request asks for, and the converter
// published for stop while it runs.
ConversionJobResult runPdfExport(IConverter& converter, const ConversionJobRequest& request,
                                 const QString& extension, const ConvertOptions& options, const JobContext& job)
{
    const QString outputPath = outputPathFor(request, extension);
    if (outputNamesInput(request.inputPath, outputPath))
        return invalidPathFailure();
    return runPdfConverter(converter, request.inputPath, outputPath, options, job);
}

double pageImageDpi(int qualityLevel)
{
    switch (qualityLevel) {
    case 0: return 300.0;
    case 1: return 200.0;
    default: return 120.0;
    }
}

} // namespace

ConversionJobResult ConversionJobService::runPdfToImage(const ConversionJobRequest& request,
                                                        const JobContext& job) const
{
    const QString format = request.outputFormat.toLower();
    ConvertOptions options = buildConvertOptions(request);
    options.mergePages = request.mergePages;
    options.dpi = pageImageDpi(request.qualityLevel);
    // The page files are named after the output path: two inputs of one
    // batch with the same base name get page files of their own.
    const QString outputPath =
        fileSetOutputPathFor(request, imageExtensionForSuffix(format), PngConverter::fileNameTails());
    if (outputNamesInput(request.inputPath, outputPath))
        return invalidPathFailure();
    PngConverter converter;
    return runPdfConverter(converter, request.inputPath, outputPath, options, job);
}

ConversionJobResult ConversionJobService::runPdfToExcel(const ConversionJobRequest& request,
                                                        const JobContext& job) const
{
    Pdf2XlsxConverter converter;
    return runPdfExport(converter, request, QStringLiteral("xlsx"), buildConvertOptions(request), job);
}

ConversionJobResult ConversionJobService::runPdfToPpt(const ConversionJobRequest& request,
                                                      const JobContext& job) const
{
    Pdf2PptxConverter converter;
    return runPdfExport(converter, request, QStringLiteral("pptx"), buildConvertOptions(request), job);
}

ConversionJobResult ConversionJobService::runPdfToTxt(const ConversionJobRequest& request,
                                                      const JobContext& job) const
{
    Pdf2TxtConverter converter;
    return runPdfExport(converter, request, QStringLiteral("txt"), buildConvertOptions(request), job);
}

ConversionJobResult ConversionJobService::runPdfToHtml(const ConversionJobRequest& request,
                                                       const JobContext& job) const
{
    HtmlConverter converter;
    return runPdfExport(converter, request, QStringLiteral("html"), buildConvertOptions(request), job);
}

} // namespace Varnethert
