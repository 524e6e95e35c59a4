#include "image/image_file_reader.h"

#include "app/tr_conv_error.h"
#include "image/bmp16_decoder.h"
#include "image/exif_orientation.h"
#include "image/heic_decoder.h"
#include "image/icon_directory.h"
#include "image/image_allocation_limit.h"
#include "image/tga_codec.h"
#include "image/wic_codecs.h"
#include "platform/imaging/imaging.h"

#include <QColorSpace>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <climits>
#include <cstring>

namespace {

constexpr qint64 kSniffBytes = 64; // a bitmap's file and info headers

enum class FileKind { Other, Tiff, Webp, Icon, Bitmap };

QByteArray fileBytes(const QString& path, qint64 limit = -1)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return limit < 0 ? file.readAll() : file.read(limit);
}

FileKind sniff(const QByteArray& head)
{
    if (head.startsWith(QByteArrayLiteral("II*\0")) || head.startsWith(QByteArrayLiteral("MM\0*")))
        return FileKind::Tiff;
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return FileKind::Webp;
    if (head.startsWith(QByteArrayLiteral("\0\0\1\0")) || head.startsWith(QByteArrayLiteral("\0\0\2\0")))
        return FileKind::Icon;
    if (head.startsWith("BM"))
        return FileKind::Bitmap;
    return FileKind::Other;
}

bool isTgaPath(const QString& path)
{
    return QFileInfo(path).suffix().toLower() == QLatin1String("tga");
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString tooLargeReason(const QSize& size)
{
    return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "图片过大（%1 × %2 像素），超出可处理的范围"))
        .arg(size.width())
        .arg(size.height());
}

// Why Qt's reader gave nothing, in the user's words.
QString readerReason(const QImageReader& reader)
{
    if (reader.error() == QImageReader::UnsupportedFormatError)
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "不是可识别的图片格式，或是本程序不支持的图片变体"));
    if (reader.error() == QImageReader::FileNotFoundError || reader.error() == QImageReader::DeviceError)
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法读取文件"));
    return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "图片数据已损坏或不完整"));
}

QString tiffCompressionName(int compression)
{
    switch (compression) {
    case 1: return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无压缩"));
    case 2: return QStringLiteral("CCITT RLE");
    case 3: return QStringLiteral("CCITT G3");
    case 4: return QStringLiteral("CCITT G4");
    case 5: return QStringLiteral("LZW");
    case 6: return QStringLiteral("JPEG (old)");
    case 7: return QStringLiteral("JPEG");
    case 8:
    case 32946: return QStringLiteral("Deflate");
    case 32773: return QStringLiteral("PackBits");
    case 34712: return QStringLiteral("JPEG 2000");
    case 34887: return QStringLiteral("LERC");
    case 34925: return QStringLiteral("LZMA");
    case 50000: return QStringLiteral("ZSTD");
    case 50001: return QStringLiteral("WebP");
    default: return QString::number(compression);
    }
}

QString tiffSampleFormatName(int format)
{
    switch (format) {
    case 1: return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无符号整数"));
    case 2: return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "有符号整数"));
    case 3: return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "浮点数"));
    default: return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "复数或未知类型"));
    }
}

// Which TIFF variant a page is, for a page no reader here decodes.
QString tiffVariantReason(const QString& path, int page)
{
    Imaging::TiffPageLayout layout;
    if (!Imaging::readTiffPageLayout(path, page, layout))
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "图片数据已损坏或不完整"));
    return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "不支持的 TIFF 变体：每像素 %1 个样本，每个样本 %2 位（%3），压缩方式 %4"))
        .arg(layout.samplesPerPixel)
        .arg(layout.bitsPerSample)
        .arg(tiffSampleFormatName(layout.sampleFormat), tiffCompressionName(layout.compression));
}

// The TIFF directory that holds page `page`: thumbnails are not pages.
int tiffDirectoryOfPage(const QString& path, int page)
{
    const std::vector<int> directories = Imaging::tiffPageDirectories(path);
    return page >= 0 && page < int(directories.size()) ? directories[std::size_t(page)] : page;
}

// The picture without the file's text chunks and comments, which writers
// would otherwise copy into every output; size, resolution, colour table
// and colour space stay.
QImage withoutText(const QImage& image)
{
    if (image.textKeys().isEmpty())
        return image;
    QImage bare(image.size(), image.format());
    if (bare.isNull())
        return image;
    const std::size_t rowBytes = std::size_t(std::min(image.bytesPerLine(), bare.bytesPerLine()));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(bare.scanLine(y), image.constScanLine(y), rowBytes);
    bare.setColorTable(image.colorTable());
    bare.setDotsPerMeterX(image.dotsPerMeterX());
    bare.setDotsPerMeterY(image.dotsPerMeterY());
    bare.setColorSpace(image.colorSpace());
    return bare;
}

// A page through the platform codecs: TIFF pages of wide samples, and the
// frame `page` of files Qt's readers gave up on.
QImage readWithPlatformCodecs(const QString& path, int page)
{
    const Imaging::Decoder decoder = Imaging::Decoder::fromFilename(path);
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    if (!decoder || !decoder.copyFrame(page, pixels, width, height) || width <= 0 || height <= 0)
        return {};
    return argbImageFromBgra(pixels, width, height);
}

// The size a PNG's header declares, for files Qt cannot measure without
// reading further.
QSize declaredPngSize(const QString& path)
{
    const QByteArray head = fileBytes(path, 24);
    if (head.size() < 24 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return {};
    const auto be32 = [&head](int at) {
        return qint64(uint8_t(head[at])) << 24 | qint64(uint8_t(head[at + 1])) << 16 |
               qint64(uint8_t(head[at + 2])) << 8 | qint64(uint8_t(head[at + 3]));
    };
    const qint64 width = be32(16);
    const qint64 height = be32(20);
    return width > 0 && height > 0 && width <= INT_MAX && height <= INT_MAX ? QSize(int(width), int(height)) : QSize();
}

// Qt's readers, positioned on `index` (a page or an icon entry); `tooLarge`
// tells that the picture's declared size is beyond what may be decoded.
QImage readWithQt(const QString& path, int index, FileKind kind, QString& reason, bool& tooLarge)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (index > 0 && !reader.jumpToImage(index)) {
        reason = readerReason(reader);
        return {};
    }
    const QSize size = reader.size().isValid() ? reader.size() : declaredPngSize(path);
    tooLarge = size.isValid() && !fitsImageAllocationLimit(size.width(), size.height());
    if (tooLarge) {
        reason = tooLargeReason(size);
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        reason = readerReason(reader);
        return {};
    }
    // Qt's WebP reader leaves the EXIF orientation to its caller.
    if (kind == FileKind::Webp)
        image = orientedImage(image, webpExifOrientation(fileBytes(path)));
    return image;
}

} // namespace

ImageFileReader::ImageFileReader(const QString& path) : path(path) {}

int ImageFileReader::pageCount() const
{
    if (isHeicFile(path) || sniff(fileBytes(path, kSniffBytes)) != FileKind::Tiff)
        return 1;
    return std::max(1, int(Imaging::tiffPageDirectories(path).size()));
}

QImage ImageFileReader::read(int page, QString* error) const
{
    if (isHeicFile(path)) {
        QString heicError;
        const QImage image = decodeHeic(path, &heicError);
        if (image.isNull())
            setError(error, heicError.isEmpty()
                                ? trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法加载 HEIC/HEIF 图片"))
                                : heicError);
        return image;
    }

    // A TGA has no signature to recognise it by; its own reader knows every
    // variant, and its reason is the one the user sees. A file Qt takes for
    // a TGA by its content never reaches Qt's reader, which believes a header
    // that claims millions of pixels in a few bytes and reads them one by one.
    QString tgaReason;
    QImageReader probe(path);
    const bool tgaContent = readsAsQtTga(probe);
    if (tgaContent || isTgaPath(path)) {
        QImage image;
        if (readTga(path, image, &tgaReason)) {
            qDebug().noquote() << "[ImageConverter] Loaded (TGA):" << path;
            return image;
        }
        if (tgaContent) {
            setError(error, tgaReason);
            return {};
        }
    }

    const QByteArray head = fileBytes(path, kSniffBytes);
    const FileKind kind = sniff(head);
    int index = kind == FileKind::Tiff ? tiffDirectoryOfPage(path, page) : 0;
    if (kind == FileKind::Bitmap) {
        if (isRgb16Bitmap(head)) {
            const QImage image = decodeRgb16Bitmap(fileBytes(path));
            if (!image.isNull())
                return image;
        }
    } else if (kind == FileKind::Icon) {
        index = std::max(0, bestIconEntry(fileBytes(path)));
    }

    QString reason;
    bool tooLarge = false;
    QImage image = readWithQt(path, index, kind, reason, tooLarge);
    if (image.isNull() && tgaReason.isEmpty() && !tooLarge) {
        image = readWithPlatformCodecs(path, index);
        if (!image.isNull())
            qDebug().noquote() << "[ImageConverter] Loaded (WIC):" << path;
    }
    if (image.isNull()) {
        if (!tgaReason.isEmpty())
            reason = tgaReason;
        else if (kind == FileKind::Tiff && !tooLarge)
            reason = tiffVariantReason(path, index);
        setError(error, reason);
        return {};
    }
    return withoutText(image);
}
