/*
 * Runs a child that setpgid makes leader of its own group before exec, so kill with the negated
 * pid also reaches descendants that stayed in it.
 */
#include "media/process_group.h"

#include <csignal>
#include <unistd.h>

namespace AVConvert {

ProcessGroup::ProcessGroup()
{
    process_.setChildProcessModifier([] { ::setpgid(0, 0); });
}

ProcessGroup::~ProcessGroup()
{
    if (process_.state() != QProcess::NotRunning)
        killGroup();
}

void ProcessGroup::killGroup(int waitMs)
{
    const qint64 pid = process_.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process_.kill();
    process_.waitForFinished(waitMs);
}

} // namespace AVConvert
