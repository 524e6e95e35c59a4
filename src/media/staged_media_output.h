#pragma once

#include "media/av_convert_result.h"

#include <QString>

#include <functional>

namespace AVConvert {

// Runs a media pipeline into a hidden file beside `outputPath`, named with
// its extension (the muxer's and the external ffmpeg's choice of format),
// and renames it in only when the run succeeded: a stopped, failed or
// short run leaves what stood at the output as it was.
AVConvertResult intoStagedOutput(const QString& outputPath,
                                 const std::function<AVConvertResult(const QString& stagingPath)>& run);

} // namespace AVConvert
