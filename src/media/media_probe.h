#pragma once

#include <QString>

#include "media/media_info.h"

namespace AVConvert {

// Probes an audio or video file for the file table's duration, picture size
// and bit rate columns. Runs on the calling thread. Until the FFmpeg probe is
// built this knows nothing and returns an empty record, so the table shows "-"
// and the file's suffix.
MediaInfo probeMediaInfo(const QString& path);

} // namespace AVConvert
