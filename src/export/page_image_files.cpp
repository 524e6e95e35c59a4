/*
 * Maps a file suffix to an extension, an encoder format and a size limit, and encodes page
 * pictures in memory. Formats are compared as exact lower-case names, so maxImageSideForFormat and
 * encodePageImage expect what imageFormatForSuffix returns; "jpg" would get neither the JPEG limit
 * nor the flattening. Opaque PNG pictures go to writeOpaquePng, everything else to QImageWriter.
 */
#include "export/page_image_files.h"

#include "pdf/png_encoder.h"
#include "platform/files/output_placement.h"

#include <QImageWriter>
#include <QBuffer>

#include <limits>

namespace Varnethert {

QString imageExtensionForSuffix(const QString& suffix)
{
    const QString lower = suffix.toLower();
    if (lower == QLatin1String("jpeg"))
        return QStringLiteral("jpg");
    if (lower == QLatin1String("tif"))
        return QStringLiteral("tiff");
    if (lower.isEmpty())
        return QStringLiteral("png");
    return lower;
}

QByteArray imageFormatForSuffix(const QString& extension)
{
    const QString lower = extension.toLower();
    if (lower == QLatin1String("jpg") || lower == QLatin1String("jpeg"))
        return "jpeg";
    if (lower == QLatin1String("tif") || lower == QLatin1String("tiff"))
        return "tiff";
    if (lower == QLatin1String("bmp"))
        return "bmp";
    if (lower == QLatin1String("webp"))
        return "webp";
    return "png";
}

int maxImageSideForFormat(const QByteArray& format)
{
    if (format == "jpeg")
        return 65500; // libjpeg's JPEG_MAX_DIMENSION
    if (format == "webp")
        return 16383; // the WebP bitstream's 14-bit sides
    if (format == "png")
        return 1000000; // libpng's default limit on rows and columns
    return std::numeric_limits<int>::max();
}

QImage flattenOnWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    // The blend below multiplies by alpha itself, so it needs straight alpha; premultiplied input
    // would be weighted twice.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_RGB32);
    // Pixels with alpha 0 are not written in the loop and keep this white.
    result.fill(Qt::white);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int a = qAlpha(in[x]);
            if (a == 255) {
                out[x] = in[x] | 0xFF000000u;
            } else if (a > 0) {
                // Equals 255 - a * (255 - c) / 255 in integers: a = 128 and c = 0 give (65025 -
                // 32640) / 255 = 127.
                auto blend = [a](int c) { return (a * (c - 255) + 65025) / 255; };
                out[x] = qRgb(blend(qRed(in[x])), blend(qGreen(in[x])), blend(qBlue(in[x])));
            }
        }
    }
    return result;
}

bool encodePageImage(const QImage& image, const QByteArray& format, QByteArray& encoded)
{
    encoded.clear();
    QBuffer file(&encoded);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (format == "png" && !image.hasAlphaChannel())
        return writeOpaquePng(image, file);
    QImageWriter writer(&file, format);
    if (format == "jpeg")
        writer.setQuality(92);
    // JPEG has no alpha channel, so transparency has to be resolved before writing.
    return writer.write(format == "jpeg" ? flattenOnWhite(image) : image);
}

} // namespace Varnethert
