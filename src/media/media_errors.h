#pragma once

#include <QString>

struct AVFormatContext;

namespace AVConvert {

// FFmpeg's own text for an error code (at most 64 bytes, read as UTF-8).
QString ffmpegErrorText(int error);

// A translated engine text (trConvError) followed by FFmpeg's text for error.
QString failureWithFfmpegText(const char* text, int error);

// Empty when every byte of the output reached its file: av_write_trailer
// returned `trailerResult` >= 0 and the output's I/O met no error. Else the
// reason (a full disk says so), also told to the thread's placement record.
QString outputWriteError(const AVFormatContext* output, int trailerResult);

} // namespace AVConvert
