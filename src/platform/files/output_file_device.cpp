#include "platform/files/output_file_device.h"

#include "platform/files/output_placement_record.h"
#include "platform/files/write_all_bytes.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr qsizetype kBufferSize = 1 << 16;
}

OutputFileDevice::OutputFileDevice(const QString& stagingPath) : m_path(stagingPath) {}

OutputFileDevice::~OutputFileDevice()
{
    close();
}

bool OutputFileDevice::openForWriting()
{
    if (m_fd >= 0)
        return true;
    m_fd = m_path.isEmpty() ? -1
                            : ::open(QFile::encodeName(m_path).constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        fail(m_path.isEmpty() ? ENOENT : errno);
        return false;
    }
    m_buffer.reserve(kBufferSize);
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

int OutputFileDevice::finish()
{
    if (m_fd >= 0) {
        flushBuffer();
        if (::close(m_fd) != 0)
            fail(errno);
        m_fd = -1;
    }
    QIODevice::close();
    return m_error;
}

void OutputFileDevice::close()
{
    finish();
}

qint64 OutputFileDevice::writeData(const char* data, qint64 size)
{
    if (m_fd < 0 || m_error != 0)
        return -1;
    m_buffer.append(data, qsizetype(size));
    if (m_buffer.size() >= kBufferSize && !flushBuffer())
        return -1;
    return size;
}

bool OutputFileDevice::flushBuffer()
{
    if (m_error == 0) {
        if (const int error = writeAllBytes(m_fd, m_buffer.constData(), m_buffer.size()))
            fail(error);
    }
    m_buffer.clear();
    return m_error == 0;
}

void OutputFileDevice::fail(int code)
{
    if (m_error != 0)
        return;
    m_error = code;
    OutputPlacementRecord::noteWriteError(code);
    setErrorString(QString::fromLocal8Bit(::strerror(code)));
}
