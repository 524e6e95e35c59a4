#pragma once

#include <QImage>
#include <QString>

// HEIC/HEIF input through libheif.

// True when the path's suffix (after the last dot), in any case, is heic or heif.
bool isHeicFile(const QString& path);

// The primary image in 8-bit RGBA byte order (QImage::Format_RGBA8888), or a
// null image with a translated reason in `error` (when it is not null).
QImage decodeHeic(const QString& path, QString* error);
