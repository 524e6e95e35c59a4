#include "platform/files/regular_file_read.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

class FdOwner {
public:
    explicit FdOwner(int fd) : m_fd(fd) {}
    ~FdOwner()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FdOwner(const FdOwner&) = delete;
    FdOwner& operator=(const FdOwner&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

QString notRegularText()
{
    return QStringLiteral("not a regular file");
}

} // namespace

bool isRegularFile(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool readRegularFile(const QString& path, QByteArray& bytes, QString& why)
{
    bytes.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const FdOwner fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        why = errnoText(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        why = errnoText(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        why = notRegularText();
        return false;
    }
    if (info.st_size < 0 || quint64(info.st_size) > quint64(std::numeric_limits<int>::max() - 1)) {
        why = errnoText(EFBIG);
        return false;
    }
    // The size is a hint only: the file may change while it is read, so the
    // buffer grows as bytes arrive and never past the limit above.
    bytes.reserve(qsizetype(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            why = errnoText(errno);
            bytes.clear();
            return false;
        }
        if (got == 0)
            return true;
        if (bytes.size() + got > std::numeric_limits<int>::max() - 1) {
            why = errnoText(EFBIG);
            bytes.clear();
            return false;
        }
        bytes.append(chunk, qsizetype(got));
    }
}
