// The Office family of the job service: Office files to PDF and to each other.
#include "conversion/jobs/conversion_job_service.h"

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/jobs/job_results.h"

namespace Varnethert {

// Kinds whose engines have not landed yet.

ConversionJobResult ConversionJobService::runWordToPdf(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runExcelToPdf(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runPptToPdf(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runWordToExcel(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runWordToPpt(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runWordToHtml(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runExcelToWord(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runPptToWord(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

} // namespace Varnethert
