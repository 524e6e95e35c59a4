/*
 * Locates the fake scripts, records each variable's state before EnvironmentGuard changes it so
 * that the destructor can put it back, and polls for a pid file.
 */
#include "support/fake_programs.h"

#include "support/testing_env.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace FakePrograms {

QString fakeSoffice()
{
    return TestEnv::dataDir() + QStringLiteral("/fakes/fake_soffice.sh");
}

QString fakePdf2docxScript()
{
    return TestEnv::dataDir() + QStringLiteral("/fakes/fake_pdf2docx.sh");
}

EnvironmentGuard::~EnvironmentGuard()
{
    // Undo in reverse, so a variable changed twice ends with its oldest value: if it held a and
    // was set to b, then c, the loop writes b and then a.
    for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
        if (it->wasSet)
            qputenv(it->name.constData(), it->value);
        else
            qunsetenv(it->name.constData());
    }
}

void EnvironmentGuard::remember(const char* name)
{
    m_saved.append({QByteArray(name), qEnvironmentVariableIsSet(name), qgetenv(name)});
}

void EnvironmentGuard::set(const char* name, const QString& value)
{
    remember(name);
    qputenv(name, value.toLocal8Bit());
}

void EnvironmentGuard::unset(const char* name)
{
    remember(name);
    qunsetenv(name);
}

qint64 waitForPidFile(const QString& path)
{
    const QDeadlineTimer failsafe(30000);
    while (!failsafe.hasExpired()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const qint64 pid = file.readAll().trimmed().toLongLong();
            // An empty file parses as 0 and is polled again.
            if (pid > 0)
                return pid;
        }
        QThread::msleep(5);
    }
    return 0;
}

} // namespace FakePrograms
