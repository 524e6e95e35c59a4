#include "image/image_converter.h"

#include "app/tr_conv_error.h"
#include "image/heic_decoder.h"
#include "image/image_allocation_limit.h"
#include "image/staged_output_file.h"
#include "image/tga_codec.h"
#include "image/wic_codecs.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kMinScale = 10;
constexpr int kMaxScale = 200;

bool isOneOf(const QString& value, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value == QLatin1String(name); });
}

// Decodes the input with the first decoder that reads it; on failure
// `error` holds the user's message.
QImage loadInput(const QString& inputPath, QString& error)
{
    if (isHeicFile(inputPath)) {
        QString heicError;
        const QImage image = decodeHeic(inputPath, &heicError);
        if (image.isNull())
            error = heicError.isEmpty() ? trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法加载 HEIC/HEIF 图片"))
                                        : heicError;
        return image;
    }

    QImageReader reader(inputPath);
    reader.setAutoTransform(true);
    const bool tgaContent = readsAsQtTga(reader);
    QImage image = tgaContent ? QImage() : reader.read();
    if (!image.isNull())
        return image;

    QString sideError;
    if (tgaContent || QFileInfo(inputPath).suffix().toLower() == QLatin1String("tga")) {
        if (readTga(inputPath, image, &sideError)) {
            qDebug().noquote() << "[ImageConverter] Loaded (TGA):" << inputPath;
            return image;
        }
    }
    if (readImageWic(inputPath, image, &sideError)) {
        qDebug().noquote() << "[ImageConverter] Loaded (WIC):" << inputPath;
        return image;
    }
    error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法加载图片文件: ")) + reader.errorString();
    if (!sideError.isEmpty())
        error += QLatin1Char(' ') + sideError;
    return {};
}

QImage rescaled(const QImage& image, int scalePercent)
{
    if (scalePercent == 100 || scalePercent < kMinScale || scalePercent > kMaxScale)
        return image;
    const int width = int(qint64(image.width()) * scalePercent / 100);
    const int height = int(qint64(image.height()) * scalePercent / 100);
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
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

std::optional<int> writerQuality(const QString& format, const ImageConvertOptions& options)
{
    if (isOneOf(format, {"jpg", "jpeg", "webp"}))
        return std::clamp(options.quality, 1, 100);
    if (format == QLatin1String("png"))
        return pngWriterQuality(options.pngCompressionLevel);
    return std::nullopt;
}

struct DedicatedWriter {
    const char* successLog;
    const char* failureLog;
};

// The writers tried before Qt's for the formats Qt writes poorly or not at
// all; false when the format has none or it failed (the reason is logged).
bool writeDedicated(const QImage& image, const QString& format, const QString& path, int quality,
                    const QString& inputPath, const QString& outputPath)
{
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
        qDebug().noquote() << log.successLog << inputPath << "->" << outputPath;
    else
        qDebug().noquote() << log.failureLog << error;
    return written;
}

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

// Qt's writer; the file is closed when this returns.
bool writeWithQt(const QImage& image, const QString& path, const QByteArray& qtFormat, const QString& format,
                 std::optional<int> quality, QString& error)
{
    QImageWriter writer(path, qtFormat);
    if (quality)
        writer.setQuality(*quality);
    if (isOneOf(format, {"tif", "tiff"}))
        writer.setCompression(1);
    if (writer.write(image))
        return true;
    error = writer.errorString();
    return false;
}

} // namespace

int pngWriterQuality(int compressionLevel)
{
    return (9 - std::clamp(compressionLevel, 0, 9)) * 100 / 9;
}

QString extensionForFormat(const QString& format)
{
    const QString name = format.toUpper();
    if (name == QLatin1String("JPG") || name == QLatin1String("JPEG"))
        return QStringLiteral("jpg");
    if (name == QLatin1String("TIFF") || name == QLatin1String("TIF"))
        return QStringLiteral("tif");
    return format.toLower();
}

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

    QString loadError;
    QImage image = loadInput(inputPath, loadError);
    if (image.isNull()) {
        result.message = loadError;
        return result;
    }
    qDebug().noquote() << "[ImageConverter] Loaded:" << inputPath << image.width() << "x" << image.height();

    image = rescaled(image, options.scalePercent);
    if (options.dpi > 0) {
        const int dotsPerMeter = int(std::lround(options.dpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        qDebug() << "[ImageConverter] Set DPI:" << options.dpi;
    }

    const QString f = format.toLower();
    const QByteArray q = qtFormatForExtension(format);
    // The portable any-maps hold no alpha either: flattened like JPEG and
    // BMP, their transparent areas would otherwise show whatever colour
    // hides under them.
    if (isOneOf(f, {"jpg", "jpeg", "bmp", "ppm", "pgm", "pbm"}) && image.hasAlphaChannel())
        image = onWhite(image);
    const std::optional<int> quality = writerQuality(f, options);

    // The dedicated writers build their file beside the output and put it in
    // place themselves once it is complete; Qt's writer gets a staging file.
    if (writeDedicated(image, f, outputPath, quality.value_or(0), inputPath, outputPath)) {
        result.success = true;
        return result;
    }

    StagedOutputFile output(outputPath);
    QString writerError;
    if (!writeWithQt(image, output.path(), q, f, quality, writerError)) {
        result.message = qtWriterFailure(f, writerError);
        return result;
    }
    result.success = output.commit();
    if (!result.success) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "保存图片失败: ")) + outputPath;
        return result;
    }
    qDebug().noquote() << "[ImageConverter] Converted:" << inputPath << "->" << outputPath;
    return result;
}
