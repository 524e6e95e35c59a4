/*
 * Turns FFmpeg error codes into user texts and decides, after the trailer, whether the output file
 * itself failed. A write failure found here is both returned as a message and noted in the
 * placement record.
 */
#include "media/media_errors.h"

#include "app/tr_conv_error.h"
#include "conversion/output_write_failure.h"
#include "platform/files/output_placement_record.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

#include <cerrno>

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

QString outputWriteError(const AVFormatContext* output, int trailerResult)
{
    // A trailer can also fail for what was muxed (no frame at all): only
    // the file's own errors count here.
    const int ioError = output && output->pb ? output->pb->error : 0;
    const int trailerCode = trailerResult < 0 ? AVUNERROR(trailerResult) : 0;
    const bool trailerWriteFailed = trailerCode == ENOSPC || trailerCode == EDQUOT || trailerCode == EFBIG
        || trailerCode == EIO;
    // The I/O context's own error wins over the trailer's. With no I/O error, a trailer result of
    // AVERROR(ENOSPC) gives ENOSPC, while AVERROR(EINVAL) gives 0 and so an empty text.
    const int code = ioError < 0 ? AVUNERROR(ioError) : trailerWriteFailed ? trailerCode : 0;
    if (code == 0)
        return QString();
    OutputPlacementRecord::noteWriteError(code);
    return Varnethert::outputWriteFailureMessage(code);
}

} // namespace AVConvert
