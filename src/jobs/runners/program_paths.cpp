/*
 * Picks real files out of candidate paths in the order given, and makes paths absolute by text
 * alone, so a path need not exist to be cleaned.
 */
#include "jobs/runners/program_paths.h"

#include <QDir>
#include <QFileInfo>

namespace Varnethert {

bool isExistingFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString firstExistingFile(const QStringList& candidates)
{
    for (const QString& candidate : candidates) {
        if (isExistingFile(candidate))
            return candidate;
    }
    return {};
}

QString cleanAbsolutePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace Varnethert
