#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Reads the whole file at `path` when it is a regular file (a symbolic link
// to one is followed). A FIFO, a device, a socket or a folder is refused
// before a byte is read and without blocking: `why` then holds the reason.
// False with `why` set on any failure.
bool readRegularFile(const QString& path, QByteArray& bytes, QString& why);

// True when `path` names a regular file (after links); never opens it.
bool isRegularFile(const QString& path);

// Opens `file` (not open yet) for reading on the regular file at `path`,
// with the same refusals as readRegularFile: for readers that want only a
// part of a file, such as a picture's header.
bool openRegularFile(const QString& path, QFile& file, QString& why);
