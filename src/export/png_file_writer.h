#pragma once

#include <QImage>

class QIODevice;

namespace Varnethert {

// Writes an opaque picture as an 8-bit RGB PNG. Qt's PNG writer lets libpng
// try every row filter on every row, which costs more than the rendering of
// a text page; here every row takes the "Sub" filter, which suits rendered
// pages, and a fast deflate level. False when the device fails.
bool writeOpaquePng(const QImage& image, QIODevice& device);

} // namespace Varnethert
