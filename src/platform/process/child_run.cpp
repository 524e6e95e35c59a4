/*
 * Starts an outside program as the leader of its own process group, waits for it in short slices
 * and collects its exit status and output. The process is configured before the start, because the
 * group is set up at spawn, and the group is taken over once the child runs. However the wait
 * ends, the group is killed first, and exit code and output are read after that.
 */
#include "platform/process/child_run.h"

#include "platform/process/process_group.h"

#include <QProcess>

#include <algorithm>

namespace PlatformProcess {

namespace {

void configure(QProcess& process, const ChildCommand& command)
{
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (!command.workingDirectory.isEmpty())
        process.setWorkingDirectory(command.workingDirectory);
    if (!command.environment.isEmpty())
        process.setProcessEnvironment(command.environment);
    process.setProcessChannelMode(command.mergeChannels ? QProcess::MergedChannels
                                                        : QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    ProcessGroup::leadNewGroupOnStart(process);
}

int nextWaitMs(const ChildLimits& limits)
{
    // A deadline that never expires reports -1 ms remaining, which the clamp would turn into 0 and
    // the wait into a busy loop. With pollMs 200, 50 ms left give a wait of 50, and an expired
    // deadline gives 0.
    if (limits.deadline.isForever())
        return limits.pollMs;
    return int(std::clamp<qint64>(limits.deadline.remainingTime(), 0, limits.pollMs));
}

ChildEnd waitForEnd(QProcess& process, const ChildLimits& limits, const std::function<bool()>& keepGoing)
{
    for (;;) {
        // waitForFinished also answers false for a child that had already ended, hence the state
        // test. This comes first so that a child ending in the last slice counts as Finished, not
        // as Stopped or TimedOut.
        if (process.waitForFinished(nextWaitMs(limits)) || process.state() == QProcess::NotRunning)
            return ChildEnd::Finished;
        if (keepGoing && !keepGoing())
            return ChildEnd::Stopped;
        if (limits.deadline.hasExpired())
            return ChildEnd::TimedOut;
    }
}

} // namespace

ChildOutcome runChildInOwnGroup(const ChildCommand& command, const ChildLimits& limits,
                                const std::function<void()>& onStarted,
                                const std::function<bool()>& keepGoing)
{
    ChildOutcome outcome;
    QProcess process;
    configure(process, command);
    process.start();
    if (!process.waitForStarted(limits.startMs)) {
        outcome.startError = process.errorString();
        // The start may merely have been too slow, so the child is killed; the outcome keeps
        // NotStarted.
        process.kill();
        process.waitForFinished(limits.killWaitMs);
        return outcome;
    }
    ProcessGroup group = ProcessGroup::ledBy(process);
    if (onStarted)
        onStarted();
    outcome.end = waitForEnd(process, limits, keepGoing);
    // The program may have left helpers behind even when it ended by itself.
    group.killAll(limits.killWaitMs);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(limits.killWaitMs);
    }
    outcome.exitCode = process.exitCode();
    outcome.crashed = process.exitStatus() == QProcess::CrashExit;
    outcome.standardOutput = process.readAllStandardOutput();
    outcome.standardError = process.readAllStandardError();
    return outcome;
}

} // namespace PlatformProcess
