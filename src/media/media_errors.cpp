/*
 * Turns FFmpeg error codes into text for the user; a message longer than the buffer is cut to fit
 * and stays terminated.
 */
#include "media/media_errors.h"

#include "app/tr_conv_error.h"

extern "C" {
#include <libavutil/error.h>
}

namespace AVConvert {

QString ffmpegErrorText(int error)
{
    char buffer[64] = {};
    av_strerror(error, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

QString failureWithFfmpegText(const char* text, int error)
{
    return trConvError(text) + ffmpegErrorText(error);
}

} // namespace AVConvert
