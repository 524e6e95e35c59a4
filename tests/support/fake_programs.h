#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The fake soffice and PDF-to-Word script of tests/data/fakes, and what
// tests need around them. The fakes read their instructions from the
// environment (see the scripts), so every setting here is process-wide and
// undone by the guard.
namespace FakePrograms {

QString fakeSoffice();
QString fakePdf2docxScript();

// Sets environment variables and restores their earlier values when it goes.
class EnvironmentGuard {
public:
    EnvironmentGuard() = default;
    ~EnvironmentGuard();
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

    void set(const char* name, const QString& value);
    void unset(const char* name);

private:
    void remember(const char* name);

    struct Saved {
        QByteArray name;
        bool wasSet = false;
        QByteArray value;
    };
    QList<Saved> m_saved;
};

// Waits until the fake has written the pid of its sleeping helper to `path`
// (an event, not a time: the limit only keeps a broken fake from hanging the
// test). Returns the pid, or 0 when it never came.
qint64 waitForPidFile(const QString& path);

} // namespace FakePrograms
