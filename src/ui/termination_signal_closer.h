#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into a close of the main window while the event
// loop runs, so that Ctrl+C in a terminal, or stopping a run without a display,
// ends the program through its normal shut-down. A second signal, once the
// first has been handled, has its usual effect. One instance at a time.
class TerminationSignalCloser : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignalCloser(QWidget* window);
    ~TerminationSignalCloser() override;

private:
    void onSignal();

    QPointer<QWidget> m_window;
    QSocketNotifier* m_notifier = nullptr;
    bool m_active = false;
};
