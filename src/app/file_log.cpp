/*
 * Turns Qt messages into lines of a per-day text file. Once installed, logMessageHandler formats a
 * message, gives it to appendLogLine and then passes it to the handler it replaced. The mutex
 * covers folder creation and file writing, while the saved handler and the installed flag change
 * together in install and restore.
 */
#include "app/file_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

#include "app/app_settings.h"

namespace {

QMutex logMutex;
QtMessageHandler previousHandler = nullptr;
bool handlerInstalled = false;

QString levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QStringLiteral("DEBUG");
    case QtWarningMsg: return QStringLiteral("WARN");
    case QtCriticalMsg: return QStringLiteral("ERROR");
    case QtFatalMsg: return QStringLiteral("FATAL");
    case QtInfoMsg: break;
    }
    // QtInfoMsg leaves the switch by its break and lands here, as would a value outside the
    // enumeration.
    return QStringLiteral("INFO");
}

} // namespace

QString logDirectory()
{
    // Qt prints a warning when asked for this path without an application object, and that warning
    // would itself be a message to log.
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QString();
    if (appDir.isEmpty())
        return QString();
    return QDir(appDir).filePath(QStringLiteral("logs"));
}

QString logFileName(const QDate& day)
{
    return QStringLiteral("Kalembrite-%1.log").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

QString formatLogLine(QtMsgType type, const QString& message, const QDateTime& when)
{
    return QStringLiteral("%1 [%2] %3").arg(when.toString(Qt::ISODate), levelName(type), message);
}

void appendLogLine(const QString& line)
{
    if (!fileLoggingEnabled())
        return;
    // logDirectory() reads the application object, which is safe from any
    // thread; it is fixed for the whole run.
    const QString folder = logDirectory();
    // Declared before the file and the stream, so it is destroyed after them: the text is flushed
    // and the file closed before another thread gets in.
    QMutexLocker lock(&logMutex);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    // The day is taken at writing time, so a line stamped just before midnight can land in the
    // next day's file.
    QFile file(QDir(folder).filePath(logFileName(QDate::currentDate())));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    stream << line << '\n';
}

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    appendLogLine(formatLogLine(type, message, QDateTime::currentDateTime()));
    if (previousHandler)
        previousHandler(type, context, message);
}

bool installLogMessageHandler()
{
    if (handlerInstalled)
        return false;
    previousHandler = qInstallMessageHandler(logMessageHandler);
    handlerInstalled = true;
    // Called directly, so logging filter rules for qInfo cannot drop this first line.
    logMessageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("Kalembrite logging started"));
    return true;
}

void restorePreviousMessageHandler()
{
    if (!handlerInstalled)
        return;
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    handlerInstalled = false;
}
