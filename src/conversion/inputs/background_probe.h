#pragma once

#include <QMetaObject>
#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

// Runs look-ups of input files (page counts, picture sizes, media facts) as
// tasks of the global thread pool, for a thread that must never open a file
// itself: a FIFO would block it, a slow disk would freeze it. Each result is
// handed to its `deliver` on the probe's own thread, by a queued call that is
// dropped when the probe is gone by then.
class BackgroundProbe : public QObject {
    Q_OBJECT
public:
    explicit BackgroundProbe(QObject* parent = nullptr);
    ~BackgroundProbe() override; // waits for the tasks still running

    // `work` runs off the calling thread and must not touch objects of it;
    // `deliver` gets its result later on the probe's thread.
    template <typename Result>
    void run(std::function<Result()> work, std::function<void(Result)> deliver)
    {
        start([this, work = std::move(work), deliver = std::move(deliver)] {
            Result result = work();
            QMetaObject::invokeMethod(
                this, [deliver, result = std::move(result)] { deliver(result); }, Qt::QueuedConnection);
        });
    }

    // Blocks until every task has ended. Never runs a waiting task itself:
    // the caller's thread stays free of file access even while it waits.
    void waitForDone();
    // Blocks until every task has ended and delivers their results now; for
    // callers on the probe's thread that need the results in place.
    void finishPending();

private:
    void start(std::function<void()> task);

    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
};
