#pragma once

#include <atomic>

// While one lives on a thread, every output placed on that thread looks at
// the run's stop flag: a stopped run never replaces a file that already
// stands at its output path (placeOutputFile). Scopes nest; the innermost
// holds.
class OutputStopScope {
public:
    explicit OutputStopScope(const std::atomic<bool>& stopFlag);
    ~OutputStopScope();
    OutputStopScope(const OutputStopScope&) = delete;
    OutputStopScope& operator=(const OutputStopScope&) = delete;

    // True when the innermost scope of this thread has been stopped.
    static bool stopRequested();

private:
    const std::atomic<bool>* m_previous;
};
