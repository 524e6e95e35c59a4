#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Small file and progress checks that many tests share.
namespace TestFiles {

// The whole file, or empty when it does not open.
QByteArray bytes(const QString& path);

// Writes `content` as the whole file; false when that fails.
bool write(const QString& path, const QByteArray& content);

// The hidden temporary files that outputs are staged in, left in `folder`.
QStringList hiddenTempFiles(const QString& folder);

// True when the percents a job reported never move back and, for a failed
// job, never reach 100 (which the page shows as done).
bool isSteadyProgress(const QList<int>& percents, bool succeeded);

} // namespace TestFiles
