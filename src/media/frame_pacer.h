#pragma once

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/rational.h>
}

#include <QtGlobal>

namespace AVConvert {

// Places decoded pictures on the output's frame grid by their timestamps, so
// that a variable or different input frame rate keeps its timing: a picture
// that lands on a slot already taken is dropped, a gap stays a gap (the
// player shows the previous picture longer). Pictures without a timestamp
// take the next slot, thinned evenly when the output rate is lower; a
// timeline that jumps back, or ahead by more than ten seconds, goes on from
// the last picture.
class FramePacer {
public:
    // originUs: the input's start time; inputTimeBase: the stream's;
    // outputTimeBase: the encoder's (one slot per tick).
    FramePacer(AVRational inputTimeBase, qint64 originUs, AVRational outputTimeBase, double inputFps,
               double outputFps);

    // The output timestamp for the picture, or -1 to drop it.
    qint64 place(const AVFrame* frame);

private:
    // A longer pause between two pictures is a break in the timeline.
    static constexpr double maxGapSeconds = 10.0;

    qint64 slotOf(qint64 timestamp) const;
    qint64 maxGapSlots() const;
    qint64 placeUntimed();

    AVRational inputTimeBase_;
    qint64 origin_ = 0; // in the input time base
    AVRational outputTimeBase_;
    double untimedStep_ = 1.0; // input frames per output frame
    double untimedSum_ = 0.0;
    qint64 nextSlot_ = 0;
};

} // namespace AVConvert
