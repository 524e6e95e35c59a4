#include "conversion/inputs/background_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

BackgroundProbe::BackgroundProbe(QObject* parent) : QObject(parent)
{
    pool.setMaxThreadCount(threadCount());
}

BackgroundProbe::~BackgroundProbe()
{
    stop();
}

int BackgroundProbe::threadCount()
{
    // Probes mostly wait for the disk, ffprobe or the PDF lock; a few at a
    // time keep up with a table that fills from a large folder.
    return qBound(2, QThread::idealThreadCount() / 2, 4);
}

std::shared_ptr<BackgroundProbe::Ticket> BackgroundProbe::issueTicket(quint64 key)
{
    auto ticket = std::make_shared<Ticket>(key);
    tickets.insert(key, ticket);
    return ticket;
}

bool BackgroundProbe::settle(const std::shared_ptr<Ticket>& ticket)
{
    tickets.remove(ticket->key, ticket);
    return ticket->wanted.load();
}

void BackgroundProbe::forget(quint64 key)
{
    const QList<std::shared_ptr<Ticket>> forgotten = tickets.values(key);
    for (const std::shared_ptr<Ticket>& ticket : forgotten)
        ticket->wanted = false;
    tickets.remove(key);
}

void BackgroundProbe::waitForDone()
{
    // Unlike a QtConcurrent future, the pool never runs a waiting task on
    // the thread that waits for it.
    pool.waitForDone();
}

void BackgroundProbe::finishPending()
{
    waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void BackgroundProbe::stop()
{
    for (const std::shared_ptr<Ticket>& ticket : std::as_const(tickets))
        ticket->wanted = false;
    tickets.clear();
    pool.clear();
    pool.waitForDone();
}
