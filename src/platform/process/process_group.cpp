#include "platform/process/process_group.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace PlatformProcess {

namespace {

struct ProcState {
    bool exists = false;
    char state = '?';
    qint64 group = 0;
};

// /proc/<pid>/stat: "pid (comm) state ppid pgrp ...". The command name may
// hold spaces and parentheses, so the fields are read after the last ')'.
ProcState readProcState(const QString& pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readAll();
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return {};
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 3)
        return {};
    ProcState proc;
    proc.exists = true;
    proc.state = fields[0].isEmpty() ? '?' : fields[0][0];
    proc.group = fields[2].toLongLong();
    return proc;
}

bool hasEnded(const ProcState& proc)
{
    return !proc.exists || proc.state == 'Z' || proc.state == 'X' || proc.state == 'x';
}

} // namespace

ProcessGroup::~ProcessGroup()
{
    killAll();
}

ProcessGroup::ProcessGroup(ProcessGroup&& other) noexcept : m_id(other.m_id)
{
    other.m_id = 0;
}

ProcessGroup& ProcessGroup::operator=(ProcessGroup&& other) noexcept
{
    if (this != &other) {
        killAll();
        m_id = other.m_id;
        other.m_id = 0;
    }
    return *this;
}

void ProcessGroup::leadNewGroupOnStart(QProcess& process)
{
    // Runs in the child between fork and exec.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

ProcessGroup ProcessGroup::ledBy(const QProcess& process)
{
    const qint64 pid = process.processId();
    if (pid <= 0)
        return {};
    const pid_t group = ::getpgid(static_cast<pid_t>(pid));
    // A child that has already ended and been collected leaves no trace of
    // its group; its members, if any, still carry the id.
    if (group == -1 && errno == ESRCH)
        return ProcessGroup(pid);
    // Never take charge of our own group: killing it would kill us.
    if (group != pid || group == ::getpgrp()) {
        qWarning() << "[ProcessGroup] child" << pid << "leads no group of its own";
        return {};
    }
    return ProcessGroup(pid);
}

bool ProcessGroup::hasRunningMembers() const
{
    if (isEmpty())
        return false;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (!entry.front().isDigit())
            continue;
        const ProcState proc = readProcState(entry);
        if (proc.group == m_id && !hasEnded(proc))
            return true;
    }
    return false;
}

bool ProcessGroup::killAll(int waitMs)
{
    if (isEmpty())
        return true;
    killProcessGroup(m_id);
    // SIGKILL is delivered asynchronously; wait until the kernel has ended
    // every member, so that the caller can rely on nothing running on.
    const QDeadlineTimer deadline(waitMs);
    bool running = hasRunningMembers();
    while (running && !deadline.hasExpired()) {
        QThread::msleep(2);
        running = hasRunningMembers();
    }
    if (running)
        qWarning() << "[ProcessGroup] members of group" << m_id << "still run after" << waitMs << "ms";
    m_id = 0;
    return !running;
}

bool isProcessRunning(qint64 pid)
{
    return pid > 0 && !hasEnded(readProcState(QString::number(pid)));
}

void killProcessGroup(qint64 leaderPid)
{
    if (leaderPid > 1)
        ::kill(-pid_t(leaderPid), SIGKILL);
}

} // namespace PlatformProcess
