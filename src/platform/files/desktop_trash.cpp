#include "platform/files/desktop_trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isPrivateFolder(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

// Qt's trash chooses the data folder's "Trash" for files on the home's file
// system and the file system's own ".Trash/<uid>" or ".Trash-<uid>"
// otherwise. When the folder it wants cannot be made it goes on with an
// empty folder name and moves the file under the working folder instead, so
// the folder is made here first, and no trash is tried without one.
bool trashFolderReady(const QString& path)
{
    const QStorageInfo fileSystem(QFileInfo(path).absolutePath());
    if (!fileSystem.isValid())
        return false;
    if (fileSystem == QStorageInfo(QDir::home())) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        return !data.isEmpty() && QDir().mkpath(data + QStringLiteral("/Trash/files"))
            && QDir().mkpath(data + QStringLiteral("/Trash/info"));
    }
    const QString top = fileSystem.rootPath();
    struct stat shared {};
    const QByteArray sharedTrash = QFile::encodeName(top + QStringLiteral("/.Trash"));
    if (::lstat(sharedTrash.constData(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX))
        return true;
    const QByteArray own = QFile::encodeName(top + QStringLiteral("/.Trash-%1").arg(::getuid()));
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return isPrivateFolder(own);
}

} // namespace

bool moveToDesktopTrash(const QString& path, QString* whereInTrash)
{
    if (!trashFolderReady(path))
        return false;
    QString trashed;
    if (!QFile::moveToTrash(path, &trashed))
        return false;
    if (QFileInfo(trashed).isRelative()) {
        // Not a trash after all: put the file back.
        const QString info = QFileInfo(trashed).absoluteDir().filePath(
            QStringLiteral("../info/%1.trashinfo").arg(QFileInfo(trashed).fileName()));
        if (QFile::rename(trashed, path))
            QFile::remove(info);
        QDir().rmdir(QFileInfo(trashed).absolutePath());
        QDir().rmdir(QFileInfo(info).absolutePath());
        return false;
    }
    if (whereInTrash)
        *whereInTrash = trashed;
    return true;
}
