#include "conversion/inputs/background_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>

BackgroundProbe::BackgroundProbe(QObject* parent) : QObject(parent) {}

BackgroundProbe::~BackgroundProbe()
{
    waitForDone();
}

void BackgroundProbe::start(std::function<void()> task)
{
    {
        const std::lock_guard lock(mutex);
        ++running;
    }
    // Not QtConcurrent: waiting for one of its futures runs the task on the
    // waiting thread when no pool thread has taken it yet.
    QThreadPool::globalInstance()->start([this, task = std::move(task)] {
        task();
        const std::lock_guard lock(mutex);
        if (--running == 0)
            idle.notify_all();
    });
}

void BackgroundProbe::waitForDone()
{
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return running == 0; });
}

void BackgroundProbe::finishPending()
{
    waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
