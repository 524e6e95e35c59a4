#pragma once

#include "conversion/conversion_job_request.h"
#include "conversion/office_convert_result.h"

#include <QString>

#include <functional>

namespace Varnethert {

// The built-in Office-to-PDF engines as the Office-to-PDF jobs call them:
// each fills its engine's options from the request, converts `inputPath`
// into `outputPath` and passes the engine's percents on unchanged; the
// engines that can stop ask `keepGoing` (may be empty) as they go.
using BuiltinOfficePdfEngine = OfficeConvertResult (*)(const ConversionJobRequest& request,
                                                       const QString& inputPath, const QString& outputPath,
                                                       const std::function<void(int)>& progress,
                                                       const std::function<bool()>& keepGoing);

// Word (A4, 72-point margins), Excel (A4 landscape, 36-point margins) and
// PowerPoint (at most the request's end page in slides, when it is set).
OfficeConvertResult convertDocxToPdfBuiltin(const ConversionJobRequest& request, const QString& inputPath,
                                            const QString& outputPath, const std::function<void(int)>& progress,
                                            const std::function<bool()>& keepGoing);
OfficeConvertResult convertXlsxToPdfBuiltin(const ConversionJobRequest& request, const QString& inputPath,
                                            const QString& outputPath, const std::function<void(int)>& progress,
                                            const std::function<bool()>& keepGoing);
OfficeConvertResult convertPptxToPdfBuiltin(const ConversionJobRequest& request, const QString& inputPath,
                                            const QString& outputPath, const std::function<void(int)>& progress,
                                            const std::function<bool()>& keepGoing);

} // namespace Varnethert
