#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace Varnethert {

// The file extension of page images for the output path's suffix: "jpeg"
// gives "jpg", "tif" gives "tiff", an empty suffix "png", anything else the
// suffix in lower case.
QString imageExtensionForSuffix(const QString& suffix);

// The image writer's format for an extension: "jpeg", "tiff", "bmp", "webp",
// and "png" for anything else.
QByteArray imageFormatForSuffix(const QString& extension);

// The largest side in pixels that the writer of `format` can store.
int maxImageSideForFormat(const QByteArray& format);

// The picture on opaque white, in 32-bit RGB: partly transparent pixels are
// blended with white, transparent ones become white.
QImage flattenOnWhite(const QImage& image);

// Encodes the picture into `encoded` with the given writer format (JPEG
// flattened on white at quality 92, every other format at its writer's
// default). False when it fails.
bool encodePageImage(const QImage& image, const QByteArray& format, QByteArray& encoded);

} // namespace Varnethert
