#pragma once

#include <functional>

class QMutex;

namespace Varnethert {

class IConverter;

// What a job receives besides its request: where its progress goes, whether
// the batch still runs, and the slot through which a stop reaches a running
// PDF converter. Every member may be empty.
struct JobContext {
    using ProgressCallback = std::function<void(int percent)>;
    using KeepGoingPredicate = std::function<bool()>;

    ProgressCallback progress;
    KeepGoingPredicate keepGoing;   // true while the batch runs
    IConverter** currentConverter = nullptr;
    QMutex* converterMutex = nullptr;

    void report(int percent) const
    {
        if (progress)
            progress(percent);
    }

    // Without a predicate nothing asks the job to stop.
    bool shouldGoOn() const { return !keepGoing || keepGoing(); }
};

} // namespace Varnethert
