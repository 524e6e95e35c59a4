/*
 * Reads and writes whole files, lists leftover temporary files and checks progress sequences for
 * tests.
 */
#include "support/test_files.h"

#include <QDir>
#include <QFile>

namespace TestFiles {

QByteArray bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write counts as failure, not only an error.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList hiddenTempFiles(const QString& folder)
{
    // Names starting with a dot are hidden on Unix and would be left out without QDir::Hidden.
    return QDir(folder).entryList({QStringLiteral(".km_*")}, QDir::Files | QDir::Hidden | QDir::System);
}

bool isSteadyProgress(const QList<int>& percents, bool succeeded)
{
    // Equal neighbours pass, and so does an empty list.
    for (int i = 1; i < percents.size(); ++i) {
        if (percents[i] < percents[i - 1])
            return false;
    }
    return succeeded || !percents.contains(100);
}

} // namespace TestFiles
