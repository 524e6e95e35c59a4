// The image family of the job service: image conversion and compression, images to PDF and PDF compression.
#include "conversion/jobs/conversion_job_service.h"

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/jobs/job_results.h"

namespace Varnethert {

// Kinds whose engines have not landed yet.

ConversionJobResult ConversionJobService::runImageConvert(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runImageCompress(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runImageToPdf(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runPdfCompress(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

} // namespace Varnethert
