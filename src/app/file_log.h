#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The daily log file in "logs" beside the executable, fed by Qt's message
// handler. Every line is "<local ISO date-time> [<LEVEL>] <message>".

// The executable's folder joined with "logs"; empty before the application
// object exists (nothing is written then).
QString logDirectory();

// "Kalembrite-yyyy-MM-dd.log" for the given day.
QString logFileName(const QDate& day);

// One log line; the three parts are substituted in one step, so a "%1" in
// the message stays as it is.
QString formatLogLine(QtMsgType type, const QString& message, const QDateTime& when);

// Appends the line and a line feed to today's file when file logging is on.
// A folder that cannot be made or a file that does not open drops the line
// silently. Safe from any thread; must never log itself.
void appendLogLine(const QString& line);

// Writes every message to the file, then hands it unchanged to the handler
// that was installed before this one.
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// Installs logMessageHandler once (keeping the handler it replaces) and
// writes "Kalembrite logging started". Returns false when already installed.
bool installLogMessageHandler();

// Reinstalls the previous handler when logMessageHandler is installed.
void restorePreviousMessageHandler();
