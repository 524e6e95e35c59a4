/*
 * Feeds the buffer to write(2) in a loop, moving past whatever each call accepted.
 */
#include "platform/files/write_all_bytes.h"

#include <cerrno>
#include <unistd.h>

int writeAllBytes(int fd, const char* data, qsizetype size)
{
    qsizetype left = size;
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        // EINTR enters neither branch, so the same bytes are tried again.
        if (written > 0) {
            data += written;
            left -= written;
        } else if (written < 0 && errno != EINTR) {
            return errno;
        }
    }
    return 0;
}
