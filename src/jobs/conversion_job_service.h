#pragma once

#include "jobs/job_context.h"

#include <functional>

class QMutex;

namespace Varnethert {

class IConverter;
struct ConversionJobRequest;
struct ConversionJobResult;

// The one road from the user interface into every engine: runJob checks a
// request, runs the job of its kind synchronously on the caller's thread and
// always returns a result (it never throws). The service keeps no state
// between jobs; the program uses the one instance of conversionJobService().
//
// Every job has the same signature and lives in the file of its family:
// pdf_jobs.cpp, office_jobs.cpp, image_jobs.cpp and media_jobs.cpp.
class ConversionJobService {
public:
    using ProgressCallback = JobContext::ProgressCallback;
    using KeepGoingPredicate = JobContext::KeepGoingPredicate;
    using Job = ConversionJobResult (ConversionJobService::*)(const ConversionJobRequest&,
                                                              const JobContext&) const;

    // progress and keepGoing may be empty; keepGoing is true while the batch
    // runs. A PDF job publishes its converter in *currentConverter, under
    // converterMutex, for as long as it converts, so that a stop can reach
    // its cancelled flag; both must be given for that to happen.
    ConversionJobResult runJob(const ConversionJobRequest& request,
                               const ProgressCallback& progress,
                               const KeepGoingPredicate& keepGoing,
                               IConverter** currentConverter,
                               QMutex* converterMutex) const;

    // The job of a conversion kind, or null for a value no kind has.
    static Job jobForKind(int type);

    // PDF documents (pdf_jobs.cpp).
    ConversionJobResult runPdfToImage(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runPdfToWord(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runPdfToExcel(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runPdfToPpt(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runPdfToTxt(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runPdfToHtml(const ConversionJobRequest& request, const JobContext& job) const;

    // Office documents (office_jobs.cpp).
    ConversionJobResult runWordToPdf(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runExcelToPdf(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runPptToPdf(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runWordToExcel(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runWordToPpt(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runWordToHtml(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runExcelToWord(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runPptToWord(const ConversionJobRequest& request, const JobContext& job) const;

    // Images, images to PDF and PDF compression (image_jobs.cpp).
    ConversionJobResult runImageConvert(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runImageCompress(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runImageToPdf(const ConversionJobRequest& request, const JobContext& job) const;
    ConversionJobResult runPdfCompress(const ConversionJobRequest& request, const JobContext& job) const;

    // Audio and video (media_jobs.cpp).
    ConversionJobResult runAv(const ConversionJobRequest& request, const JobContext& job) const;
};

ConversionJobService& conversionJobService();

} // namespace Varnethert
