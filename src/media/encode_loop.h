#pragma once

#include "media/av_convert_options.h"
#include "media/transcode_context.h"

namespace AVConvert {

// Reads the whole input, decodes the chosen streams, converts and encodes
// them and writes the packets; at the end drains decoders, resampler, the
// audio FIFO and the encoders. Asks the callback on every 24th packet that
// carries a timestamp. Returns true when the callback cancelled the run.
bool runEncodeLoop(TranscodeContext& context, bool videoEnabled, bool audioEnabled,
                   const AVProgressCallback& progress);

} // namespace AVConvert
