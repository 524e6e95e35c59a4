#pragma once

#include <QString>

namespace AVConvert {

// FFmpeg's own text for an error code (at most 64 bytes, read as UTF-8).
QString ffmpegErrorText(int error);

// A translated engine text (trConvError) followed by FFmpeg's text for error.
QString failureWithFfmpegText(const char* text, int error);

} // namespace AVConvert
