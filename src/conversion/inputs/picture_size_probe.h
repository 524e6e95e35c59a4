#pragma once

#include <QSize>
#include <QString>

// The pixel size of a picture from its file's header, read as the format its
// suffix names or, when that fails, as the contents say; invalid when the
// file is not a regular file or no image reader understands it. Reads only
// what the header needs.
QSize probePictureSize(const QString& path);
