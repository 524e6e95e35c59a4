#pragma once

#include "conversion/conversion_job_result.h"

#include <QString>

namespace Varnethert {

// Results every job family returns for the same reasons; the texts are
// translated in the context "Varnethert".
ConversionJobResult jobFailure(const char* message);
ConversionJobResult unsupportedKindResult();
ConversionJobResult jobResult(bool success, const QString& message, const QString& outputPath);

} // namespace Varnethert
