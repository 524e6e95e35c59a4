/*
 * Carries SIGINT and SIGTERM from the signal handler into the Qt event loop through a pipe. The
 * handler writes one byte, the notifier sees the read end become readable, and onSignal closes the
 * window from ordinary code. The pipe and the previous handlers are file-wide because a signal
 * handler receives no object.
 */
#include "ui/termination_signal_closer.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
struct sigaction previousInt;
struct sigaction previousTerm;

// Widgets must not be touched inside a signal handler; write is one of the calls POSIX allows
// there.
void writeSignalByte(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

void restoreHandlers()
{
    ::sigaction(SIGINT, &previousInt, nullptr);
    ::sigaction(SIGTERM, &previousTerm, nullptr);
}

} // namespace

TerminationSignalCloser::TerminationSignalCloser(QWidget* window) : m_window(window)
{
    // Without O_NONBLOCK the draining loop in onSignal would hang once the pipe is empty. If no
    // pipe can be made, m_active stays false and the signals keep their previous handling.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = writeSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &previousInt);
    ::sigaction(SIGTERM, &action, &previousTerm);
    m_active = true;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignalCloser::onSignal);
}

TerminationSignalCloser::~TerminationSignalCloser()
{
    if (!m_active)
        return;
    // The handlers go back first, so that no later signal writes to a closed descriptor.
    restoreHandlers();
    delete m_notifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignalCloser::onSignal()
{
    char buffer[16];
    while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    restoreHandlers();
    m_notifier->setEnabled(false);
    if (m_window)
        m_window->close();
}
