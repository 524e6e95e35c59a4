/*
 * Validates and converts stream frame rates: a rational counts only when both its parts are at
 * least 1, so 0/0 falls through to the next choice.
 */
#include "media/frame_rates.h"

namespace AVConvert {

bool isUsableRate(AVRational rate)
{
    return rate.num >= 1 && rate.den >= 1;
}

double rateValue(AVRational rate)
{
    return isUsableRate(rate) ? av_q2d(rate) : 0.0;
}

AVRational streamFrameRate(const AVStream* stream)
{
    if (isUsableRate(stream->avg_frame_rate))
        return stream->avg_frame_rate;
    if (isUsableRate(stream->r_frame_rate))
        return stream->r_frame_rate;
    return AVRational{25, 1};
}

} // namespace AVConvert
