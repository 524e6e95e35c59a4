#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

namespace AVConvert {

// A rational as a double; 0 when either part is not positive, so a damaged
// 0/0 rate never becomes NaN.
double rateValue(AVRational rate);

bool isUsableRate(AVRational rate);

// The stream's average frame rate, else its real base frame rate, else 25/1.
AVRational streamFrameRate(const AVStream* stream);

} // namespace AVConvert
