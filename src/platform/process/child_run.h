#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace PlatformProcess {

struct ChildCommand {
    QString program;
    QStringList arguments;
    QString workingDirectory;          // empty: the caller's
    QProcessEnvironment environment;   // empty: the caller's
    bool mergeChannels = false;        // standard error into standard output
};

struct ChildLimits {
    int startMs = 10000;        // the child must run within this time
    int pollMs = 200;           // how often the deadline and the stop are looked at
    QDeadlineTimer deadline{QDeadlineTimer::Forever}; // when the child is given up
    int killWaitMs = 5000;      // how long ending the group may take
};

enum class ChildEnd { NotStarted, Finished, TimedOut, Stopped };

struct ChildOutcome {
    ChildEnd end = ChildEnd::NotStarted;
    int exitCode = -1;
    bool crashed = false;
    QByteArray standardOutput;  // everything, when the channels are merged
    QByteArray standardError;
    QString startError;         // why it did not start

    bool exitedCleanly() const { return end == ChildEnd::Finished && !crashed && exitCode == 0; }
};

// Runs one outside program in a process group of its own and waits for it.
// `onStarted` is called once it runs; `keepGoing` is asked at every poll step
// and stops the child when it answers false. Whatever the outcome, every
// process of the group is killed before the call returns, so nothing the
// program started outlives it.
ChildOutcome runChildInOwnGroup(const ChildCommand& command, const ChildLimits& limits,
                                const std::function<void()>& onStarted = {},
                                const std::function<bool()>& keepGoing = {});

} // namespace PlatformProcess
