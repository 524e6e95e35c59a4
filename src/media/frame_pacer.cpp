#include "media/frame_pacer.h"

#include <cmath>

extern "C" {
#include <libavutil/avutil.h>
#include <libavutil/mathematics.h>
}

namespace AVConvert {

FramePacer::FramePacer(AVRational inputTimeBase, qint64 originUs, AVRational outputTimeBase, double inputFps,
                       double outputFps)
    : inputTimeBase_(inputTimeBase)
    , origin_(av_rescale_q(originUs, AV_TIME_BASE_Q, inputTimeBase))
    , outputTimeBase_(outputTimeBase)
    , untimedStep_(inputFps > 0.0 && outputFps > 0.0 && inputFps > outputFps ? inputFps / outputFps : 1.0)
{
}

qint64 FramePacer::place(const AVFrame* frame)
{
    const qint64 timestamp = frame->best_effort_timestamp;
    if (timestamp == AV_NOPTS_VALUE || inputTimeBase_.num < 1 || inputTimeBase_.den < 1)
        return placeUntimed();
    qint64 slot = slotOf(timestamp);
    // Timestamps that run backwards, or leap far ahead, start a new timeline
    // (streams put end to end, a broadcast's discontinuity): it continues
    // after the pictures placed so far.
    if (slot < nextSlot_ - 1 || slot > nextSlot_ + maxGapSlots()) {
        origin_ = timestamp - av_rescale_q(nextSlot_, outputTimeBase_, inputTimeBase_);
        slot = slotOf(timestamp);
    }
    if (slot < nextSlot_)
        return -1;
    nextSlot_ = slot + 1;
    return slot;
}

qint64 FramePacer::slotOf(qint64 timestamp) const
{
    // A picture belongs to the slot it starts in; a tenth of a slot of
    // tolerance keeps timestamps rounded down by a coarse time base (29.97
    // frames per second in milliseconds) in their own slot.
    const double position = double(timestamp - origin_) * av_q2d(inputTimeBase_) / av_q2d(outputTimeBase_);
    return qint64(std::floor(position + 0.1));
}

qint64 FramePacer::maxGapSlots() const
{
    return qint64(maxGapSeconds / av_q2d(outputTimeBase_));
}

qint64 FramePacer::placeUntimed()
{
    untimedSum_ += 1.0;
    if (untimedStep_ > untimedSum_)
        return -1;
    untimedSum_ -= untimedStep_;
    return nextSlot_++;
}

} // namespace AVConvert
