// The media family of the job service: every audio and video kind.
#include "conversion/jobs/conversion_job_service.h"

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/jobs/job_results.h"

namespace Varnethert {

// Kinds whose engines have not landed yet.

ConversionJobResult ConversionJobService::runAv(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

} // namespace Varnethert
