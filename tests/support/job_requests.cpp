/*
 * Fills in a request's kind, input path and output folder, and hands requests to the shared job
 * service with empty or null values for the remaining arguments.
 */
#include "support/job_requests.h"

#include "jobs/conversion_job_service.h"

namespace JobRequests {

Varnethert::ConversionJobRequest forFile(int kind, const QString& inputPath, const QString& outputDir)
{
    Varnethert::ConversionJobRequest request;
    request.type = kind;
    request.inputPath = inputPath;
    request.outputDir = outputDir;
    return request;
}

Varnethert::ConversionJobResult run(const Varnethert::ConversionJobRequest& request)
{
    return Varnethert::conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
}

} // namespace JobRequests
