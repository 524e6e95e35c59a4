#pragma once

#include "conversion/conversion_job_result.h"

#include <QString>

namespace Varnethert {

// The result of a compression job once its engine has written `written`:
// an output that is not smaller than the input is replaced by a copy of
// the input when both have the same format; otherwise the result, still a
// success, says that the output is larger. A failure passes unchanged.
ConversionJobResult compressionOutcome(const ConversionJobResult& written, const QString& inputPath,
                                       bool sameFormat);

} // namespace Varnethert
