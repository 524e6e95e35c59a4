/*
 * Puts finished bytes at an output path by filling a hidden temporary file in the target's folder
 * and then renaming it over the target, so the replacement is a single step. writeOutputFile
 * chains both halves; a caller that writes the file itself can start from createStagingFile and
 * end with placeOutputFile. Placing reads the stop flag of the calling thread, so it has to run on
 * the thread that holds the RunStopScope. Copying the bytes is the fallback for a rename across
 * file systems.
 */
#include "platform/files/output_placement.h"

#include "platform/files/hidden_temp_file.h"
#include "platform/files/run_stop_scope.h"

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

} // namespace

Placement placeOutputFile(const QString& temp, const QString& target, QString* why)
{
    const QByteArray from = QFile::encodeName(temp);
    const QByteArray to = QFile::encodeName(target);
    // The temporary file was created with mode 0600, which the rename would otherwise carry over
    // to the target.
    const mode_t mode = 0666 & ~currentUmask();
    ::chmod(from.constData(), mode);

    const bool keepExisting = RunStopScope::stopRequested();
    const int moved = keepExisting ? renameNoReplace(from, to) : std::rename(from.constData(), to.constData());
    if (moved == 0)
        return Placement::Placed;
    // Saved at once, because the lstat and the copy below can overwrite errno.
    const int renameError = errno;

    Placement outcome = Placement::Failed;
    // Other failures with an entry at the target count as kept too, for instance when the file
    // system does not support the no-replace flag.
    if (keepExisting && (renameError == EEXIST || entryExists(to))) {
        outcome = Placement::KeptExisting;
    } else if (renameError == EXDEV && copyIntoTarget(from, to, keepExisting, mode, why)) {
        outcome = Placement::Placed;
    } else if (renameError == EXDEV && keepExisting && errno == EEXIST) {
        outcome = Placement::KeptExisting;
    } else if (renameError != EXDEV) {
        setWhy(why, errnoText(renameError));
    }
    ::unlink(from.constData());
    return outcome;
}

QString createStagingFile(const QString& folder)
{
    removeStaleTempFiles(folder);
    return createHiddenTempFile(folder, QStringLiteral(".tmp"));
}

QString stageOutputFile(const QString& folder, const QByteArray& bytes, QString* why)
{
    const QString temp = createStagingFile(folder);
    if (temp.isEmpty()) {
        setWhy(why, errnoText(errno));
        return {};
    }
    QFile file(temp);
    // QFile buffers writes, so flush brings a full disk to light while the failure can still be
    // reported and the file removed.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        setWhy(why, file.errorString());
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
