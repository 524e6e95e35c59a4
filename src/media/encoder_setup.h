#pragma once

#include <QString>

#include "media/av_convert_options.h"
#include "media/transcode_context.h"

namespace AVConvert {

// The video encoder for a requested name, else the container's chain
// (WebM: VP8, then VP9; others: H.264, HEVC, MPEG-4). Null with *error set
// when none exists.
const AVCodec* chooseVideoEncoder(const QString& requested, const AVFormatContext* output, QString* error);

// Adds the output video stream and opens its encoder and scaler; needs the
// opened video decoder.
bool openVideoEncoder(TranscodeContext& context, const AVConvertOptions& options, QString* error);

// The audio encoder for a requested name, else for the output suffix
// (lower case), else AAC.
const AVCodec* chooseAudioEncoder(const QString& requested, const QString& suffix);

// Adds the output audio stream and opens its encoder, resampler and FIFO;
// needs the opened audio decoder.
bool openAudioEncoder(TranscodeContext& context, const AVConvertOptions& options, const QString& outputPath,
                      QString* error);

// The output frame rate: fps/1 when given; a near 30, 24 or 25 input snaps
// to it; any other input rate is kept.
AVRational outputFrameRateFor(AVRational inputRate, int fps);

// An even picture size no larger than asked; 0 when the size is unusable.
int evenDimension(int requested, int fallback);

} // namespace AVConvert
