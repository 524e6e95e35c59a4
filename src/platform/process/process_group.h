#pragma once

#include <QtGlobal>

class QProcess;

namespace PlatformProcess {

// A child process together with everything it starts, as one unit that ends
// as a whole: the process group that the child leads. The group is set up at
// spawn, before the child runs a single instruction of its program, so
// nothing it forks can escape it. Closing the owner ends every member.
class ProcessGroup {
public:
    ProcessGroup() = default;
    ~ProcessGroup();
    ProcessGroup(ProcessGroup&& other) noexcept;
    ProcessGroup& operator=(ProcessGroup&& other) noexcept;
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;

    // Makes the child that `process` starts next the leader of a new group.
    // Call it before QProcess::start.
    static void leadNewGroupOnStart(QProcess& process);

    // Takes charge of the group that the started child of `process` leads.
    // Empty when the child has not started or leads no group of its own.
    static ProcessGroup ledBy(const QProcess& process);

    bool isEmpty() const { return m_id <= 0; }

    // True while a member has not ended (one that has died but whose parent
    // has not collected it yet counts as ended).
    bool hasRunningMembers() const;

    // Kills every member, then waits up to waitMs for the kernel to finish
    // them. Returns true when none runs any more; the owner is empty after.
    bool killAll(int waitMs = 5000);

private:
    explicit ProcessGroup(qint64 id) : m_id(id) {}

    qint64 m_id = 0;
};

// True while the process `pid` exists and has not ended (see hasRunningMembers).
bool isProcessRunning(qint64 pid);

// Sends every member of the group that `leaderPid` leads the kill signal and
// returns at once; safe from any thread, also while another thread waits for
// the leader.
void killProcessGroup(qint64 leaderPid);

} // namespace PlatformProcess
