#pragma once

#include <QProcess>

namespace AVConvert {

// A child program in a process group of its own, so that ending it also ends
// whatever it started. The group is killed when the object goes away while
// the child still runs.
class ProcessGroup {
public:
    ProcessGroup();
    ~ProcessGroup();
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;

    QProcess& process() { return process_; }

    // Kills the whole group and waits up to waitMs for the child to end.
    void killGroup(int waitMs = 3000);

private:
    QProcess process_;
};

} // namespace AVConvert
