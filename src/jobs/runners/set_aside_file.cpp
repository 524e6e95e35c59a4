/*
 * Renames an existing file to a unique hidden name beside it, then either deletes that copy on
 * acceptance or renames it back on destruction.
 */
#include "jobs/runners/set_aside_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace Varnethert {

SetAsideFile::SetAsideFile(const QString& path) : m_path(path)
{
    const QFileInfo info(path);
    // exists() follows links, so a dangling link needs the second test.
    if (!info.exists() && !info.isSymLink())
        return;
    const QString aside = info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".previous-")
                                              + QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (QFile::rename(path, aside))
        m_asidePath = aside;
    else
        m_clear = false;
}

SetAsideFile::~SetAsideFile()
{
    // When the move failed, the old file is still at m_path and must not be removed here.
    if (m_accepted || !m_clear)
        return;
    // QFile::rename() does not overwrite, so the path is emptied first.
    QFile::remove(m_path);
    if (!m_asidePath.isEmpty() && !QFile::rename(m_asidePath, m_path))
        qWarning().noquote() << "[SetAsideFile] could not put back" << m_path << "from" << m_asidePath;
}

void SetAsideFile::accept()
{
    m_accepted = true;
    if (!m_asidePath.isEmpty())
        QFile::remove(m_asidePath);
}

} // namespace Varnethert
