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

// Opens `path` for reading when it is a regular file. O_NONBLOCK: opening a
// FIFO must not wait for a writer; the file is checked through the open
// descriptor, so nothing can swap it for another between check and read.
int openRegularDescriptor(const QString& path, struct stat& info, QString& why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = errnoText(errno);
        return -1;
    }
    if (::fstat(fd, &info) != 0) {
        why = errnoText(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        why = notRegularText();
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

bool isRegularFile(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool openRegularFile(const QString& path, QFile& file, QString& why)
{
    struct stat info {};
    const int fd = openRegularDescriptor(path, info, why);
    if (fd < 0)
        return false;
    // Reads of a regular file never wait anyway; blocking mode keeps readers
    // that do not expect EAGAIN out of trouble.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        why = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

bool readRegularFile(const QString& path, QByteArray& bytes, QString& why)
{
    bytes.clear();
    struct stat info {};
    const FdOwner fd(openRegularDescriptor(path, info, why));
    if (fd.get() < 0)
        return false;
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
