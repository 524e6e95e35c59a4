#pragma once

#include <QtGlobal>

// Writes all `size` bytes at `data` to the open descriptor `fd`, going on
// after a short write or an interrupted one: 0, or the errno of the write
// that failed (a full disk, say).
int writeAllBytes(int fd, const char* data, qsizetype size);
