/*
 * Turns the kind number of a request into a member function and runs it on the caller's thread.
 * runJob rejects requests without paths, looks up the job, bundles the caller's callbacks and
 * converter slot into a context and calls the job with it. Exceptions end here, so the caller
 * receives a result in each case.
 */
#include "conversion/jobs/conversion_job_service.h"

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "conversion/jobs/job_results.h"

#include <QDebug>

#include <exception>

namespace Varnethert {

// Null means that no job exists for the number, as for the unassigned 16. The switch runs over a
// plain int, so the compiler does not warn when a new enumerator lacks a case; such a kind is then
// reported as unsupported.
ConversionJobService::Job ConversionJobService::jobForKind(int type)
{
    using S = ConversionJobService;
    switch (type) {
    case KalembriteKinds::VideoToVideo:
    case KalembriteKinds::VideoToGif:
    case KalembriteKinds::VideoToAudio:
    case KalembriteKinds::GifToVideo:
    case KalembriteKinds::VideoCompress:
    case KalembriteKinds::AudioToAudio:
    // All seven media kinds share one job, which gets the whole request and can tell them apart by
    // its type.
    case KalembriteKinds::AudioCompress: return &S::runAv;
    case KalembriteKinds::ImageToImage: return &S::runImageConvert;
    case KalembriteKinds::ImageCompress: return &S::runImageCompress;
    case KalembriteKinds::PdfToImage: return &S::runPdfToImage;
    case KalembriteKinds::PdfToWord: return &S::runPdfToWord;
    case KalembriteKinds::PdfToExcel: return &S::runPdfToExcel;
    case KalembriteKinds::PdfToPpt: return &S::runPdfToPpt;
    case KalembriteKinds::PdfToTxt: return &S::runPdfToTxt;
    case KalembriteKinds::PdfToHtml: return &S::runPdfToHtml;
    case KalembriteKinds::PdfCompress: return &S::runPdfCompress;
    case KalembriteKinds::ImageToPdf: return &S::runImageToPdf;
    case KalembriteKinds::WordToPdf: return &S::runWordToPdf;
    case KalembriteKinds::ExcelToPdf: return &S::runExcelToPdf;
    case KalembriteKinds::PptToPdf: return &S::runPptToPdf;
    case KalembriteKinds::WordToExcel: return &S::runWordToExcel;
    case KalembriteKinds::WordToPpt: return &S::runWordToPpt;
    case KalembriteKinds::WordToHtml: return &S::runWordToHtml;
    case KalembriteKinds::ExcelToWord: return &S::runExcelToWord;
    case KalembriteKinds::PptToWord: return &S::runPptToWord;
    default: return nullptr;
    }
}

ConversionJobResult ConversionJobService::runJob(const ConversionJobRequest& request,
                                                 const ProgressCallback& progress,
                                                 const KeepGoingPredicate& keepGoing,
                                                 IConverter** currentConverter,
                                                 QMutex* converterMutex) const
{
    // Checked before the kind, so a request with both an empty path and an unknown kind gets the
    // path message.
    if (request.inputPath.isEmpty() || request.outputDir.isEmpty())
        return jobFailure(QT_TRANSLATE_NOOP("Varnethert", "输入或输出路径无效"));
    const Job job = jobForKind(request.type);
    if (!job)
        return unsupportedKindResult();
    const JobContext context{progress, keepGoing, currentConverter, converterMutex};
    try {
        return (this->*job)(request, context);
    } catch (const std::exception& error) {
        // The exception's own text goes to the log only; the user sees the general failure text
        // below, which both handlers fall through to.
        qWarning() << "[ConversionJobService] job of type" << request.type
                   << "ended with an exception:" << error.what();
    } catch (...) {
        qWarning() << "[ConversionJobService] job of type" << request.type
                   << "ended with an unknown exception";
    }
    return jobFailure(QT_TRANSLATE_NOOP("Varnethert", "转换失败"));
}

ConversionJobService& conversionJobService()
{
    // Created on the first call; the language guarantees a single construction even when several
    // threads arrive at once.
    static ConversionJobService service;
    return service;
}

} // namespace Varnethert
