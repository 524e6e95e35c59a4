#pragma once

#include <QString>

#include "media/media_info.h"

namespace AVConvert {

// Probes an audio or video file for the file table's duration, picture size
// and bit rate columns. Runs on the calling thread; an empty record when the
// file cannot be opened as media.
MediaInfo probeMediaInfo(const QString& path);

// The container duration of a media file in microseconds; 0 when it cannot
// be opened or does not say.
qint64 probeDurationUs(const QString& path);

} // namespace AVConvert
