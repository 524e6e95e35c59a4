#pragma once

#include <atomic>

// The stop flag of the conversion running on this thread, for the code deep
// below the converter that has no flag of its own: while a scope lives, the
// long loops of one page end early once it is set (the PDF layer's content
// reading, the page model), and every output placed on the thread looks at
// it: a stopped run never replaces a file that already stands at its output
// path (placeOutputFile). Scopes nest; the innermost holds.
class RunStopScope {
public:
    explicit RunStopScope(const std::atomic<bool>& stopFlag);
    ~RunStopScope();
    RunStopScope(const RunStopScope&) = delete;
    RunStopScope& operator=(const RunStopScope&) = delete;

    // True when the innermost scope of this thread has been stopped.
    static bool stopRequested();

private:
    const std::atomic<bool>* m_previous;
};
