#pragma once

#include <QString>

#include "media/ffmpeg_handles.h"

namespace AVConvert {

// Opens a decoder for one input stream, using every core. On failure
// *error is notFoundText (no decoder for the codec) or cannotOpenText with
// FFmpeg's text, both translated.
bool openStreamDecoder(const AVStream* stream, CodecContextHandle* decoder, QString* error,
                       const char* notFoundText, const char* cannotOpenText);

// Sends `frame` (null: end of stream) to the encoder and writes every packet
// it gives back into stream `streamIndex` of `output`, timestamps rescaled to
// the stream's time base. `scratch` is an allocated packet to receive into.
// False only on a real error; the encoder asking for more input or being
// drained is not one. `written`, when given, counts the packets written.
bool encodeAndWrite(AVCodecContext* encoder, const AVFrame* frame, AVFormatContext* output,
                    int streamIndex, AVPacket* scratch, qint64* written = nullptr);

} // namespace AVConvert
