/*
 * Runs one conversion request on the calling thread and turns its outcome, exceptions included,
 * into a ConversionJobResult. runJob() rejects empty paths and guards dispatch(), which sends
 * PdfToWord to runPdfToWord() and answers other kinds with a failed result. The job works out its
 * output path first, then goes through runPdfConverter(), which rescales progress and publishes
 * the converter in the caller's slot. That slot and its mutex are shared with whoever stops the
 * batch; the service itself holds no state.
 */
#include "conversion/conversion_job_service.h"

#include "conversion/base_converter.h"
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "conversion/convert_options.h"
#include "conversion/output_naming.h"
#include "export/pdf2docx_converter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

#include <exception>

namespace Varnethert {

namespace {

// Translates at run time, so call sites mark their literal with QT_TRANSLATE_NOOP in the same
// "Varnethert" context; with another context the lookup would miss and show the source text. The
// output path stays empty.
ConversionJobResult failure(const char* message)
{
    ConversionJobResult result;
    result.success = false;
    result.message = QCoreApplication::translate("Varnethert", message);
    return result;
}

ConversionJobResult unsupportedKind()
{
    return failure(QT_TRANSLATE_NOOP("Varnethert", "不支持的转换类型"));
}

// Makes a job's converter reachable by the stop action for as long as it
// converts: stored in the caller's slot under the caller's mutex, and taken
// out again on every way out of the job.
class PublishedConverter {
public:
    PublishedConverter(IConverter& converter, IConverter** slot, QMutex* mutex)
        : m_slot(slot), m_mutex(mutex)
    {
        store(&converter);
    }
    // Takes the mutex again, so it waits for a thread that holds the lock while using the pointer;
    // after that the slot is null and the converter may be destroyed.
    ~PublishedConverter() { store(nullptr); }
    PublishedConverter(const PublishedConverter&) = delete;
    PublishedConverter& operator=(const PublishedConverter&) = delete;

private:
    void store(IConverter* converter)
    {
        // Without both a slot and a mutex nothing is published: the job still runs, but a stop
        // cannot reach it through the slot.
        if (!m_slot || !m_mutex)
            return;
        QMutexLocker lock(m_mutex);
        *m_slot = converter;
    }

    IConverter** m_slot;
    QMutex* m_mutex;
};

// A PDF converter's page percent, mapped into the job's 20 to 90.
PageProgressCallback mappedPageProgress(const ConversionJobService::ProgressCallback& progress)
{
    // An empty callback must stay empty, because calling an empty std::function from inside a
    // wrapper would throw.
    if (!progress)
        return {};
    // The lambda holds its own copy of progress. Integer division drops the fraction: 0 gives 20,
    // 33 gives 20 + 23 = 43 and 100 gives 90.
    return [progress](int /*current*/, int /*total*/, int percent) { progress(20 + percent * 70 / 100); };
}

ConversionJobResult runPdfConverter(IConverter& converter, const QString& inputPath,
                                    const QString& outputPath, const ConvertOptions& options,
                                    const ConversionJobService::ProgressCallback& progress,
                                    IConverter** currentConverter, QMutex* converterMutex)
{
    ConvertResult converted;
    {
        // The inner scope ends the publication as soon as convert() returns or throws, while the
        // caller's converter still exists.
        PublishedConverter published(converter, currentConverter, converterMutex);
        converted = converter.convert(inputPath, outputPath, options, mappedPageProgress(progress));
    }
    ConversionJobResult result;
    result.success = converted.success;
    result.message = converted.message;
    result.outputPath = outputPath;
    return result;
}

// The external PDF-to-Word script is not part of this build: it never counts
// as available, so the built-in converter is the only engine.
bool isPdf2docxScriptAvailable() { return false; }

bool runPdf2docxScript(const QString& /*inputPath*/, const QString& /*outputPath*/,
                       const QString& /*password*/, QString* /*error*/)
{
    return false;
}

bool environmentFlag(const char* name)
{
    // An unset variable, or one that is not an integer, reads as 0, so "1" switches a flag on
    // while "0" and "yes" leave it off.
    return qEnvironmentVariableIntValue(name) != 0;
}

} // namespace

ConversionJobResult ConversionJobService::runJob(const ConversionJobRequest& request,
                                                 const ProgressCallback& progress,
                                                 const KeepGoingPredicate& keepGoing,
                                                 IConverter** currentConverter,
                                                 QMutex* converterMutex) const
{
    if (request.inputPath.isEmpty() || request.outputDir.isEmpty())
        return failure(QT_TRANSLATE_NOOP("Varnethert", "输入或输出路径无效"));
    // Destructors run while an exception unwinds to the handlers, so a published converter has
    // left the slot by then. The details go to the log and the caller gets only the general text.
    try {
        return dispatch(request, progress, keepGoing, currentConverter, converterMutex);
    } catch (const std::exception& error) {
        qWarning() << "[ConversionJobService] job of type" << request.type
                   << "ended with an exception:" << error.what();
    } catch (...) {
        qWarning() << "[ConversionJobService] job of type" << request.type
                   << "ended with an unknown exception";
    }
    return failure(QT_TRANSLATE_NOOP("Varnethert", "转换失败"));
}

ConversionJobResult ConversionJobService::dispatch(const ConversionJobRequest& request,
                                                   const ProgressCallback& progress,
                                                   const KeepGoingPredicate& keepGoing,
                                                   IConverter** currentConverter,
                                                   QMutex* converterMutex) const
{
    switch (request.type) {
    case KalembriteKinds::PdfToWord:
        return runPdfToWord(request, progress, currentConverter, converterMutex);
    default:
        return unsupportedKind();
    }
}

ConversionJobResult ConversionJobService::runPdfToWord(const ConversionJobRequest& request,
                                                       const ProgressCallback& progress,
                                                       IConverter** currentConverter,
                                                       QMutex* converterMutex) const
{
    const QString outputPath = outputPathFor(request, QStringLiteral("docx"));
    // Checked before an engine starts, so a job whose output would replace its own source ends
    // with the source untouched.
    if (outputNamesInput(request.inputPath, outputPath))
        return sameFileFailure();
    const ConvertOptions options = buildConvertOptions(request);
    const bool preferScript = environmentFlag("KALEMBRITE_PDF2DOCX_PREFER");
    const bool noFallback = environmentFlag("KALEMBRITE_PDF2DOCX_NO_FALLBACK");
    const bool scriptAvailable = isPdf2docxScriptAvailable();

    ConversionJobResult result;
    result.outputPath = outputPath;
    QString scriptError;
    auto runScript = [&]() {
        if (progress)
            progress(30);
        scriptError.clear();
        const bool ok = runPdf2docxScript(request.inputPath, outputPath, request.pdfPassword, &scriptError);
        if (progress)
            progress(100);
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
    }

    // Lives in this function rather than in runPdfConverter() so that its cancelled flag can still
    // be read after the run, when the slot no longer points to it.
    Pdf2DocxConverter converter;
    const ConversionJobResult builtIn = runPdfConverter(converter, request.inputPath, outputPath, options,
                                                        progress, currentConverter, converterMutex);
    if (builtIn.success)
        return builtIn;
    result.message = builtIn.message;
    // A stopped conversion is not a failure to recover from: the user asked
    // the batch to end, so the script must not start now.
    if (noFallback || !scriptAvailable || converter.cancelled)
        return result;

    qDebug() << "[PdfToWord] Built-in failed, trying external pdf2docx";
    if (runScript()) {
        result.success = true;
        result.message.clear();
        return result;
    }
    result.message = QCoreApplication::translate("Varnethert", "内置转换失败：%1\n增强转换（pdf2docx）亦失败：%2")
                         .arg(builtIn.message, scriptError);
    return result;
}

ConversionJobService& conversionJobService()
{
    // Built on the first call, which C++ makes thread-safe, and kept until the program exits, so
    // callers may hold the reference.
    static ConversionJobService service;
    return service;
}

} // namespace Varnethert
