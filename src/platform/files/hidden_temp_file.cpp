#include "platform/files/hidden_temp_file.h"

#include "platform/files/output_placement_record.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

const QLatin1String kPrefix(".km_");

bool processRuns(qint64 pid)
{
    // kill treats zero and negative ids as process groups, so they must not reach it.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 only tests for existence; EPERM means the process exists but belongs to someone
    // else.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

QString createHiddenTempFile(const QString& folder, const QString& suffix)
{
    const QString path = QDir(folder).absolutePath() + QLatin1Char('/') + kPrefix
                         + QString::number(qint64(::getpid())) + QLatin1Char('_')
                         + QUuid::createUuid().toString(QUuid::Id128) + suffix;
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // The first file of an output: a read-only or missing folder, a
        // full disk show here.
        OutputPlacementRecord::noteWriteError(errno);
        return QString();
    }
    ::close(fd);
    return path;
}

void removeStaleTempFiles(const QString& folder)
{
    // The pattern is open at the end, so files with any suffix match.
    static const QRegularExpression name(QStringLiteral("^\\.km_(\\d+)_[0-9a-f]{32}"));
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList({kPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch match = name.match(entry);
        if (match.hasMatch() && !processRuns(match.captured(1).toLongLong()))
            QFile::remove(dir.filePath(entry));
    }
}
