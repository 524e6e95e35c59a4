#pragma once

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"

#include <QString>

// Jobs run through the job service the way the conversion page runs them,
// without progress, stop or converter slot.
namespace JobRequests {

// A request of `kind` for one input file, writing into outputDir; the other
// fields keep their defaults for the test to set.
Varnethert::ConversionJobRequest forFile(int kind, const QString& inputPath, const QString& outputDir);

Varnethert::ConversionJobResult run(const Varnethert::ConversionJobRequest& request);

} // namespace JobRequests
