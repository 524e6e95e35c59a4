#include "image/image_converter.h"

#include "app/tr_conv_error.h"
#include "image/cut_short_picture.h"
#include "image/heic_decoder.h"
#include "image/image_file_reader.h"
#include "image/tga_codec.h"
#include "image/wic_codecs.h"
#include "pdf/png_encoder.h"
#include "platform/files/output_placement.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kMinScale = 10;
constexpr int kMaxScale = 200;

// The comparison is case-sensitive, so callers pass the format already in lower case.
bool isOneOf(const QString& value, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value == QLatin1String(name); });
}

// A percentage of 100, or one outside 10 to 200, returns the image as it came. Sides are cut down
// to whole pixels: 333 x 200 at 50 becomes 166 x 100.
QImage rescaled(const QImage& image, int scalePercent)
{
    if (scalePercent == 100 || scalePercent < kMinScale || scalePercent > kMaxScale)
        return image;
    // Multiplied in 64 bits before dividing, so a large side cannot overflow int and the fraction
    // is lost only once.
    const int width = int(qint64(image.width()) * scalePercent / 100);
    const int height = int(qint64(image.height()) * scalePercent / 100);
    // A very thin picture can lose a side: 5 pixels at 10 percent give 0, and the unscaled image
    // is kept.
    if (width <= 0 || height <= 0)
        return image;
    qDebug().noquote() << "[ImageConverter] Resized:" << image.width() << "x" << image.height() << "->" << width
                       << "x" << height;
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage onWhite(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.setDotsPerMeterX(image.dotsPerMeterX());
    flat.setDotsPerMeterY(image.dotsPerMeterY());
    flat.setColorSpace(image.colorSpace());
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

// No value means that writeWithQt() leaves the writer's quality setting untouched. JPEG and WebP
// take the user's percentage, PNG a quality derived from its compression level.
std::optional<int> writerQuality(const QString& format, const ImageConvertOptions& options)
{
    if (isOneOf(format, {"jpg", "jpeg", "webp"}))
        return std::clamp(options.quality, 1, 100);
    if (format == QLatin1String("png"))
        return pngWriterQuality(options.pngCompressionLevel);
    return std::nullopt;
}

bool hasWideSamples(const QImage& image)
{
    return image.depth() == 64 || image.format() == QImage::Format_Grayscale16;
}

// Formats whose writer here stores the picture's ICC profile.
bool keepsColourProfile(const QString& format)
{
    return isOneOf(format, {"jpg", "jpeg", "png", "tif", "tiff", "webp"});
}

// A picture with a colour profile that the target cannot hold is turned
// into sRGB, which is what viewers assume for a picture without one.
QImage inSrgbWithoutProfile(const QImage& image)
{
    const QColorSpace space = image.colorSpace();
    if (!space.isValid())
        return image;
    if (space == QColorSpace(QColorSpace::SRgb)) {
        QImage unlabelled = image;
        unlabelled.setColorSpace(QColorSpace());
        return unlabelled;
    }
    QImage converted = image.convertedToColorSpace(QColorSpace::SRgb);
    if (converted.isNull())
        return image;
    converted.setColorSpace(QColorSpace());
    return converted;
}

QImage inTargetColourSpace(const QImage& image, const QString& format)
{
    return keepsColourProfile(format) ? image : inSrgbWithoutProfile(image);
}

struct DedicatedWriter {
    const char* successLog;
    const char* failureLog;
};

// The writers tried before Qt's for the formats Qt writes poorly or not at
// all; false when the format has none or it failed (the reason is logged).
bool writeDedicated(const QImage& image, const QString& format, const QString& path, int quality,
                    const QString& inputPath)
{
    if (isOneOf(format, {"tif", "tiff"}) && hasWideSamples(image))
        return false; // Qt's TIFF writer keeps 16 bits per sample
    QString error;
    bool written = false;
    DedicatedWriter log{};
    if (isOneOf(format, {"tif", "tiff"})) {
        log = {"[ImageConverter] Converted (WIC TIFF):", "[ImageConverter] WIC TIFF failed, trying Qt plugin:"};
        written = writeTiffWic(image, path, &error);
    } else if (format == QLatin1String("webp")) {
        log = {"[ImageConverter] Converted (WIC WebP):", "[ImageConverter] WIC WebP failed, trying Qt plugin:"};
        written = writeWebpWic(image, path, quality, &error);
    } else if (format == QLatin1String("gif")) {
        log = {"[ImageConverter] Converted (WIC GIF):", "[ImageConverter] WIC GIF failed, trying Qt plugin:"};
        written = writeGifWic(image, path, &error);
    } else if (format == QLatin1String("ico")) {
        log = {"[ImageConverter] Converted (WIC ICO):", "[ImageConverter] WIC ICO failed, trying Qt plugin:"};
        written = writeIcoWic(image, path, &error);
    } else if (format == QLatin1String("tga")) {
        log = {"[ImageConverter] Converted (TGA):", "[ImageConverter] Built-in TGA failed, trying Qt plugin:"};
        written = writeTga(image, path, &error);
    } else {
        return false;
    }
    if (written)
        qDebug().noquote() << log.successLog << inputPath << "->" << path;
    else
        qDebug().noquote() << log.failureLog << error;
    return written;
}

// Only an error text containing "Unsupported" leads to the format-specific messages; everything
// else, including an unsupported format not listed here, ends in the general message with Qt's
// reason attached.
QString qtWriterFailure(const QString& format, const QString& writerError)
{
    if (writerError.contains(QLatin1String("Unsupported"), Qt::CaseInsensitive)) {
        if (isOneOf(format, {"tif", "tiff"}))
            return trConvError(QT_TRANSLATE_NOOP(
                "ConvErrors", "保存 TIFF 失败：缺少 Qt TIFF 插件（qtiff.dll）。 Windows 下已尝试 WIC，亦未成功。"));
        if (format == QLatin1String("webp"))
            return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "保存 WebP 失败：缺少 Qt WebP 插件（qwebp.dll）。 "
                                                               "Windows 下已尝试 WIC，亦未成功（需 Windows 10 1809+）。"));
        if (format == QLatin1String("gif"))
            return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "保存 GIF 失败：已尝试 WIC 与 Qt 插件（qgif.dll）。"));
        if (format == QLatin1String("ico"))
            return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "保存 ICO 失败：已尝试 WIC 与 Qt 插件（qico.dll）。"));
        if (format == QLatin1String("tga"))
            return trConvError(
                QT_TRANSLATE_NOOP("ConvErrors", "保存 TGA 失败：内置编码与 Qt 插件（qtga.dll）均未成功。"));
    }
    return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "保存图片失败: ")) + writerError;
}

// Some of Qt's writers seek back, so they write into a buffer.
bool encodeWithQt(const QImage& image, QByteArray& encoded, const QByteArray& qtFormat, const QString& format,
                  std::optional<int> quality, QString& error)
{
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, qtFormat);
    if (quality)
        writer.setQuality(*quality);
    if (isOneOf(format, {"tif", "tiff"}))
        writer.setCompression(1);
    if (writer.write(image))
        return true;
    error = writer.errorString();
    return false;
}

QString loadFailure(const QString& reason)
{
    return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法加载图片文件: ")) + reason;
}

// Rescaled, stamped with the asked resolution, flattened for formats
// without transparency and in a colour space the target can hold.
QImage prepared(QImage image, const QString& format, const ImageConvertOptions& options)
{
    image = rescaled(image, options.scalePercent);
    if (options.dpi > 0) {
        const int dotsPerMeter = int(std::lround(options.dpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        qDebug() << "[ImageConverter] Set DPI:" << options.dpi;
    }
    // The portable any-maps hold no alpha either: flattened like JPEG and
    // BMP, their transparent areas would otherwise show whatever colour
    // hides under them.
    if (isOneOf(format, {"jpg", "jpeg", "bmp", "ppm", "pgm", "pbm"}) && image.hasAlphaChannel())
        image = onWhite(image);
    return inTargetColourSpace(image, format);
}

struct OutputRequest {
    QString format; // lower-cased
    QByteArray qtFormat;
    std::optional<int> quality;
    int pngLevel; // 0..9
    QString inputPath;
};

// In memory, so that the file is written in one step whose failure, a full
// disk say, is known. PNG goes through the project's own encoder when it
// takes the pixel format: Qt's writer (libpng behind it) deflates with zlib,
// which takes about twice as long for a larger file.
bool encode(const QImage& image, QByteArray& encoded, const OutputRequest& request, QString& error)
{
    if (request.format == QLatin1String("png") && Varnethert::encodePngPicture(image, request.pngLevel, encoded))
        return true;
    return encodeWithQt(image, encoded, request.qtFormat, request.format, request.quality, error);
}

// Writes one picture; the translated reason when it fails, else empty.
QString writeImage(const QImage& image, const OutputRequest& request, const QString& path)
{
    // The dedicated writers build their file beside the output and put it in
    // place themselves once it is complete; Qt's output is placed in one step.
    if (writeDedicated(image, request.format, path, request.quality.value_or(0), request.inputPath))
        return {};
    QByteArray encoded;
    QString writerError;
    if (!encode(image, encoded, request, writerError))
        return qtWriterFailure(request.format, writerError);
    if (writeOutputFile(path, encoded) != Placement::Placed)
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "保存图片失败: ")) + path;
    qDebug().noquote() << "[ImageConverter] Converted:" << request.inputPath << "->" << path;
    return {};
}

// Page `number` (from 1) of a many-page input written to a one-picture
// format: "<base>_page<number>.<extension>" beside the output, the number
// with at least three digits, as the pages of a PDF are named.
QString pageFilePath(const QString& outputPath, int number)
{
    const QFileInfo info(outputPath);
    return QStringLiteral("%1/%2_page%3.%4")
        .arg(info.absolutePath(), info.completeBaseName(), QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')),
             info.suffix());
}

// Every page into one TIFF.
QString writeTiffPages(const ImageFileReader& reader, int pages, QImage first, const OutputRequest& request,
                       const ImageConvertOptions& options, const QString& outputPath)
{
    QList<QImage> pictures;
    pictures.append(prepared(std::move(first), request.format, options));
    for (int page = 1; page < pages; ++page) {
        QString loadError;
        const QImage image = reader.read(page, &loadError);
        if (image.isNull())
            return loadFailure(loadError);
        pictures.append(prepared(image, request.format, options));
    }
    QString error;
    if (!writeTiffPagesWic(pictures, outputPath, &error))
        return error;
    qDebug().noquote() << "[ImageConverter] Converted (WIC TIFF," << pages << "pages):" << request.inputPath << "->"
                       << outputPath;
    return {};
}

// Every page into a file of its own; a failure removes the pages this run
// wrote.
QString writePageFiles(const ImageFileReader& reader, int pages, QImage first, const OutputRequest& request,
                       const ImageConvertOptions& options, const QString& outputPath)
{
    QStringList written;
    const auto failed = [&written](const QString& reason) {
        for (const QString& path : written)
            QFile::remove(path);
        return reason;
    };
    for (int page = 0; page < pages; ++page) {
        QString loadError;
        const QImage image = page == 0 ? std::move(first) : reader.read(page, &loadError);
        if (image.isNull())
            return failed(loadFailure(loadError));
        const QString path = pageFilePath(outputPath, page + 1);
        const QString error = writeImage(prepared(image, request.format, options), request, path);
        if (!error.isEmpty())
            return failed(error);
        written.append(path);
    }
    return {};
}

} // namespace

// Levels outside 0 to 9 are clamped first. Multiplying before dividing keeps the integer steps:
// level 6 gives 3 * 100 / 9 = 33, level 0 gives 100 and level 9 gives 0.
int pngWriterQuality(int compressionLevel)
{
    return (9 - std::clamp(compressionLevel, 0, 9)) * 100 / 9;
}

// Folds the two spellings of JPEG and TIFF into the short one, so "JPEG" gives "jpg"; other names
// are only lowercased.
QString extensionForFormat(const QString& format)
{
    const QString name = format.toUpper();
    if (name == QLatin1String("JPG") || name == QLatin1String("JPEG"))
        return QStringLiteral("jpg");
    if (name == QLatin1String("TIFF") || name == QLatin1String("TIF"))
        return QStringLiteral("tif");
    return format.toLower();
}

// Goes the opposite way to extensionForFormat(): "jpg" gives "jpeg" and "TIF" gives "tiff".
QByteArray qtFormatForExtension(const QString& extension)
{
    const QString name = extension.toLower();
    if (name == QLatin1String("jpg") || name == QLatin1String("jpeg"))
        return QByteArrayLiteral("jpeg");
    if (name == QLatin1String("tif") || name == QLatin1String("tiff"))
        return QByteArrayLiteral("tiff");
    return name.toUtf8();
}

ImageConvertResult ImageConverter::convert(const QString& inputPath, const QString& outputPath,
                                           const QString& format, const ImageConvertOptions& options) const
{
    ImageConvertResult result;
    result.outputPath = outputPath;

    // Its decoder would make up the missing rows and say nothing.
    if (isCutShortPicture(inputPath)) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "文件不完整或已损坏"));
        return result;
    }
    const ImageFileReader reader(inputPath);
    const int pages = reader.pageCount();
    QString loadError;
    QImage image = reader.read(0, &loadError);
    if (image.isNull()) {
        result.message = isHeicFile(inputPath) ? loadError : loadFailure(loadError);
        return result;
    }
    qDebug().noquote() << "[ImageConverter] Loaded:" << inputPath << image.width() << "x" << image.height();

    const QString f = format.toLower();
    const OutputRequest request{f, qtFormatForExtension(format), writerQuality(f, options),
                                std::clamp(options.pngCompressionLevel, 0, 9), inputPath};
    if (pages <= 1) {
        result.message = writeImage(prepared(image, f, options), request, outputPath);
    } else if (isOneOf(f, {"tif", "tiff"})) {
        result.message = writeTiffPages(reader, pages, std::move(image), request, options, outputPath);
    } else {
        result.message = writePageFiles(reader, pages, std::move(image), request, options, outputPath);
    }
    result.success = result.message.isEmpty();
    return result;
}
