#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <memory>

#include "conversion/inputs/background_probe.h"

// The probe threads of the file table: bounded, and what is no longer wanted
// never runs.
class TestBackgroundProbe : public QObject {
    Q_OBJECT

    // Tasks that hold every probe thread until the gate opens.
    struct HeldThreads {
        QSemaphore entered;
        QSemaphore gate;
        std::atomic<int> delivered{0};

        void occupy(BackgroundProbe& probe)
        {
            for (int i = 0; i < BackgroundProbe::threadCount(); ++i)
                probe.run<int>(
                    1000 + i,
                    [this] {
                        entered.release();
                        // A guard only: a probe that never lets go fails the test late instead of hanging it.
                        gate.tryAcquire(1, 60000);
                        return 0;
                    },
                    [this](int) { ++delivered; });
        }
        bool allEntered() { return entered.tryAcquire(BackgroundProbe::threadCount(), 30000); }
    };

    // Opens the gate when the last copy of it goes, that is when no queued
    // task holds it any more.
    struct GateOpener {
        explicit GateOpener(QSemaphore* toOpen) : gate(toOpen) {}
        GateOpener(const GateOpener&) = delete;
        QSemaphore* gate;
        ~GateOpener() { gate->release(BackgroundProbe::threadCount()); }
    };

private slots:
    // Behind busy threads the tasks queue; those of a forgotten key never
    // run, the others run and deliver.
    void forgottenKeysAreSkippedWhileQueued()
    {
        BackgroundProbe probe;
        HeldThreads held;
        held.occupy(probe);
        QVERIFY(held.allEntered());

        std::atomic<int> gone{0};
        std::atomic<int> kept{0};
        QList<int> results;
        for (int i = 0; i < 3; ++i) {
            probe.run<int>(7, [&gone] { return ++gone; }, [&results](int value) { results.append(-value); });
            probe.run<int>(8, [&kept] { return ++kept; }, [&results](int value) { results.append(value); });
        }
        probe.forget(7);
        held.gate.release(BackgroundProbe::threadCount());
        probe.finishPending();

        QCOMPARE(gone.load(), 0);
        QCOMPARE(kept.load(), 3);
        std::sort(results.begin(), results.end());
        QCOMPARE(results, (QList<int>{1, 2, 3}));
        QCOMPARE(held.delivered.load(), BackgroundProbe::threadCount());
    }

    // A result that is ready but not yet delivered when its key is forgotten
    // is dropped as well.
    void aForgottenResultIsNotDelivered()
    {
        BackgroundProbe probe;
        bool delivered = false;
        probe.run<int>(5, [] { return 1; }, [&delivered](int) { delivered = true; });
        probe.waitForDone();
        probe.forget(5);
        QCoreApplication::sendPostedEvents(&probe, QEvent::MetaCall);
        QVERIFY(!delivered);
    }

    // Going away with tasks queued behind busy threads: the queued ones are
    // dropped unrun (only their dropping opens the gate of the running ones),
    // the running ones are waited for, and nothing is delivered afterwards.
    void destructionDropsQueuedTasksAndWaitsForRunningOnes()
    {
        HeldThreads held;
        std::atomic<int> queuedRan{0};
        bool queuedDelivered = false;
        {
            BackgroundProbe probe;
            held.occupy(probe);
            QVERIFY(held.allEntered());
            auto opener = std::make_shared<GateOpener>(&held.gate);
            for (int i = 0; i < 50; ++i)
                probe.run<int>(
                    quint64(i), [opener, &queuedRan] { return ++queuedRan; },
                    [&queuedDelivered](int) { queuedDelivered = true; });
            opener.reset();
        }
        QCoreApplication::sendPostedEvents();
        QCOMPARE(queuedRan.load(), 0);
        QVERIFY(!queuedDelivered);
        QCOMPARE(held.delivered.load(), 0);
    }

    // After a stop the probe takes new work as before.
    void runsAgainAfterAStop()
    {
        BackgroundProbe probe;
        probe.stop();
        int value = 0;
        probe.run<int>(1, [] { return 42; }, [&value](int result) { value = result; });
        probe.finishPending();
        QCOMPARE(value, 42);
    }
};

QTEST_GUILESS_MAIN(TestBackgroundProbe)
#include "test_background_probe.moc"
