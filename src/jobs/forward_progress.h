#pragma once

#include "jobs/job_context.h"

namespace Varnethert {

// Passes a job's percents on only when they move forward: when one engine
// gives up and another starts from the beginning, the bar holds where it was
// instead of jumping back. 100 means done, so it is held back until the job
// knows that it succeeded (complete).
class ForwardProgress {
public:
    explicit ForwardProgress(JobContext::ProgressCallback progress) : m_progress(std::move(progress)) {}
    ForwardProgress(const ForwardProgress&) = delete;
    ForwardProgress& operator=(const ForwardProgress&) = delete;

    void report(int percent)
    {
        if (percent < 100)
            forward(percent);
    }

    // The job succeeded.
    void complete() { forward(100); }

    // A callback for an engine; it refers to this object, which must outlive it.
    JobContext::ProgressCallback callback()
    {
        return [this](int percent) { report(percent); };
    }

private:
    void forward(int percent)
    {
        if (!m_progress || percent <= m_last)
            return;
        m_last = percent;
        m_progress(percent);
    }

    JobContext::ProgressCallback m_progress;
    int m_last = -1;
};

} // namespace Varnethert
