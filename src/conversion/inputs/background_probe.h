#pragma once

#include <QMetaObject>
#include <QMultiHash>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

// Runs look-ups of input files (page counts, picture sizes, media facts) on a
// small thread pool of the probe's own, for a thread that must never open a
// file itself: a FIFO would block it, a slow disk would freeze it. Hundreds
// of probes queue there, never on the global pool, so they neither delay the
// start of a batch nor take threads from its conversions. Each result is
// handed to its `deliver` on the probe's own thread, by a queued call that is
// dropped when the probe is gone by then.
class BackgroundProbe : public QObject {
    Q_OBJECT
public:
    explicit BackgroundProbe(QObject* parent = nullptr);
    ~BackgroundProbe() override; // drops the queued tasks, waits for the running ones

    // How many probes run at once.
    static int threadCount();

    // `work` runs off the calling thread and must not touch objects of it;
    // `deliver` gets its result later on the probe's thread. `key` names what
    // the result is for (a row of a table), so that forget() can drop it.
    // Called on the probe's thread.
    template <typename Result>
    void run(quint64 key, std::function<Result()> work, std::function<void(Result)> deliver)
    {
        const std::shared_ptr<Ticket> ticket = issueTicket(key);
        pool.start([this, ticket, work = std::move(work), deliver = std::move(deliver)] {
            if (!ticket->wanted.load())
                return;
            Result result = work();
            QMetaObject::invokeMethod(
                this,
                [this, ticket, deliver, result = std::move(result)] {
                    if (settle(ticket))
                        deliver(result);
                },
                Qt::QueuedConnection);
        });
    }

    // The tasks of `key` that still wait never run, and no result of `key`
    // is delivered any more. Called on the probe's thread.
    void forget(quint64 key);

    // Blocks until every task has ended. Never runs a waiting task itself:
    // the caller's thread stays free of file access even while it waits.
    void waitForDone();
    // Blocks until every task has ended and delivers their results now; for
    // callers on the probe's thread that need the results in place.
    void finishPending();
    // Drops every task that has not started and every result not delivered
    // yet, then waits for the running tasks; later runs work as before.
    void stop();

private:
    struct Ticket {
        explicit Ticket(quint64 forKey) : key(forKey) {}
        const quint64 key;
        // Cleared on the probe's thread, read by the task.
        std::atomic<bool> wanted{true};
    };

    std::shared_ptr<Ticket> issueTicket(quint64 key);
    // True when the result of `ticket` is still wanted; the ticket is done.
    bool settle(const std::shared_ptr<Ticket>& ticket);

    // Only touched on the probe's thread.
    QMultiHash<quint64, std::shared_ptr<Ticket>> tickets;
    QThreadPool pool;
};
