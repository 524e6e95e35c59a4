/*
 * Moves bytes to a staging file through an owned POSIX descriptor, where -1 stands for no file.
 * The descriptor is opened by openStaging, filled by writeAll and given back once, by close, by
 * the destructor or by a move assignment that replaces it. A failed write is also noted in
 * OutputPlacementRecord, so the errno is kept beside the plain false.
 */
#include "platform/imaging/imaging_internal.h"

#include "platform/files/output_placement_record.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Imaging {

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept
{
    if (this != &other) {
        close();
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

OutputFile::~OutputFile()
{
    close();
}

OutputFile OutputFile::openStaging(const QString& path)
{
    const QByteArray local = QFile::encodeName(path);
    // Readable too: libtiff reads its earlier directories back to link the
    // next. The file exists already, made for this writer alone.
    return OutputFile(::open(local.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
}

bool OutputFile::writeAll(const void* data, std::size_t size) const
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // One call may take fewer bytes than asked: with 10 left and 4 written, the next round
        // offers the other 6. An interrupted call is repeated, and a result of zero counts as EIO,
        // since errno says nothing then.
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            OutputPlacementRecord::noteWriteError(written < 0 ? errno : EIO);
            return false;
        }
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

bool OutputFile::close()
{
    if (fd < 0)
        return true;
    const int result = ::close(fd);
    // Cleared whatever close returned, so a second close or the destructor cannot close a number
    // the system has since given to another file.
    fd = -1;
    return result == 0;
}

} // namespace Imaging
