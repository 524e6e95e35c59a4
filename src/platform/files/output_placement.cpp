#include "platform/files/output_placement.h"

#include "platform/files/desktop_trash.h"
#include "platform/files/hidden_temp_file.h"
#include "platform/files/output_placement_record.h"
#include "platform/files/run_stop_scope.h"
#include "platform/files/write_all_bytes.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {

void setWhy(QString* why, const QString& text)
{
    if (why)
        *why = text;
}

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The process's umask, read without changing it (umask() would, for every
// thread at once).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        while (!status.atEnd()) {
            const QByteArray line = status.readLine();
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The kernel prints the mask in octal: a line ending in 0022 parses to 022, and a
                // new file then gets 0666 & ~022 = 0644.
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    return 022;
}

bool entryExists(const QByteArray& path)
{
    // lstat looks at the entry itself, so a symbolic link whose target is missing still counts as
    // existing.
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0;
}

int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    return int(::syscall(SYS_renameat2, AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE));
}

// The last resort when no rename can reach the target: copy the bytes into
// it. O_NOFOLLOW refuses a link at the target; O_EXCL refuses any existing
// entry when the run was stopped.
bool copyIntoTarget(const QByteArray& from, const QByteArray& to, bool keepExisting, mode_t mode, QString* why)
{
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        setWhy(why, errnoText(errno));
        return false;
    }
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (keepExisting ? O_EXCL : O_TRUNC);
    const int out = ::open(to.constData(), flags, mode);
    bool ok = out >= 0;
    if (ok) {
        struct stat info {};
        // The check goes through the open descriptor and refuses a device at the target. fstat
        // succeeds there, so errno gets a value of its own for the message.
        ok = ::fstat(out, &info) == 0 && S_ISREG(info.st_mode);
        if (!ok)
            errno = EINVAL;
    }
    char chunk[1 << 16];
    while (ok) {
        const ssize_t got = ::read(in, chunk, sizeof chunk);
        if (got == 0)
            break;
        ok = got > 0 && ::write(out, chunk, size_t(got)) == got;
    }
    if (!ok)
        setWhy(why, errnoText(errno));
    if (out >= 0)
        ok = (::close(out) == 0) && ok;
    ::close(in);
    return ok;
}

// Writes all of `bytes` into the existing file; 0, or the errno of the
// write or the close that failed (a full disk, say).
int writeWholeFile(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = writeAllBytes(fd, bytes.constData(), bytes.size());
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

bool isRegularFileEntry(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// "NAME (n).ext" beside `target`.
QString numberedName(const QString& target, int n)
{
    const QFileInfo info(target);
    const QString suffix = info.suffix();
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(" (%1)").arg(n)
        + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// A file of the user's stands at the target: it goes to the trash, from
// where it can be restored. False when there is no trash for it.
bool moveStandingFileToTrash(const QString& target)
{
    QString trashed;
    if (!moveToDesktopTrash(target, &trashed)) {
        qInfo().noquote() << "[Output] No trash for" << target << "- the new output takes the next free name";
        return false;
    }
    qInfo().noquote() << "[Output] Moved the file at" << target << "to the trash:" << trashed;
    return true;
}

// Renames `from` to the first free "NAME (n).ext" beside `target`, never
// replacing anything; 0 with *placedAt on success, else -1 with errno.
int renameToFreeName(const QByteArray& from, const QString& target, QString* placedAt)
{
    for (int n = 2; n < 10000; ++n) {
        const QString candidate = numberedName(target, n);
        if (renameNoReplace(from, QFile::encodeName(candidate)) == 0) {
            *placedAt = candidate;
            return 0;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

Placement placeOutputFile(const QString& temp, const QString& target, QString* why)
{
    const QByteArray from = QFile::encodeName(temp);
    const mode_t mode = 0666 & ~currentUmask();
    ::chmod(from.constData(), mode);

    // A stopped run never replaces what stands at the target. Otherwise a
    // regular file there goes to the trash first (a link is only replaced:
    // what it points to is not touched), or, without a trash, stays and the
    // new output takes the next free name.
    const bool keepExisting = RunStopScope::stopRequested();
    const bool besideStanding = !keepExisting && isRegularFileEntry(QFile::encodeName(target))
        && !moveStandingFileToTrash(target);
    QString placedAt = target;
    const QByteArray to = QFile::encodeName(target);
    const int moved = besideStanding ? renameToFreeName(from, target, &placedAt)
        : keepExisting               ? renameNoReplace(from, to)
                                     : std::rename(from.constData(), to.constData());
    if (moved == 0) {
        OutputPlacementRecord::notePlaced(target, placedAt);
        return Placement::Placed;
    }
    const int renameError = errno;

    Placement outcome = Placement::Failed;
    const bool exclusive = keepExisting || besideStanding;
    if (keepExisting && (renameError == EEXIST || entryExists(to))) {
        outcome = Placement::KeptExisting;
    } else if (renameError == EXDEV && !besideStanding && copyIntoTarget(from, to, exclusive, mode, why)) {
        outcome = Placement::Placed;
    } else if (renameError == EXDEV && keepExisting && errno == EEXIST) {
        outcome = Placement::KeptExisting;
    } else {
        const int cause = renameError == EXDEV && !besideStanding ? errno : renameError;
        setWhy(why, errnoText(cause));
        OutputPlacementRecord::noteWriteError(cause);
    }
    ::unlink(from.constData());
    return outcome;
}

Placement replacePlacedOutput(const QString& temp, const QString& target, QString* why)
{
    const QByteArray from = QFile::encodeName(temp);
    ::chmod(from.constData(), 0666 & ~currentUmask());
    if (std::rename(from.constData(), QFile::encodeName(target).constData()) == 0)
        return Placement::Placed;
    const int cause = errno;
    setWhy(why, errnoText(cause));
    OutputPlacementRecord::noteWriteError(cause);
    ::unlink(from.constData());
    return Placement::Failed;
}

QString createStagingFile(const QString& folder, const QString& suffix)
{
    removeStaleTempFiles(folder);
    return createHiddenTempFile(folder, suffix);
}

QString stageOutputFile(const QString& folder, const QByteArray& bytes, QString* why)
{
    const QString temp = createStagingFile(folder);
    if (temp.isEmpty()) {
        setWhy(why, errnoText(errno));
        return {};
    }
    const int error = writeWholeFile(QFile::encodeName(temp), bytes);
    if (error != 0) {
        setWhy(why, errnoText(error));
        OutputPlacementRecord::noteWriteError(error);
        QFile::remove(temp);
        return {};
    }
    return temp;
}

Placement writeOutputFile(const QString& target, const QByteArray& bytes, QString* why)
{
    const QString temp = stageOutputFile(QFileInfo(target).absolutePath(), bytes, why);
    return temp.isEmpty() ? Placement::Failed : placeOutputFile(temp, target, why);
}
