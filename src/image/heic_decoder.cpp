/*
 * Decodes the primary image of a HEIC/HEIF file into a QImage through libheif. The steps depend on
 * one another: context, image handle, size check, decoded image, then a copy into Qt's own memory.
 * Each failing step returns through fail(), which gives a null QImage and a translated message,
 * while the owning pointers free whatever was already obtained.
 */
#include "image/heic_decoder.h"

#include "app/tr_conv_error.h"
#include "image/image_allocation_limit.h"

#include <QFileInfo>

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace {

// libheif objects are C handles with their own release functions, so each owning pointer needs a
// matching deleter.
struct ContextRelease {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(heif_image* image) const { heif_image_release(image); }
};

using HeifContext = std::unique_ptr<heif_context, ContextRelease>;
using HeifHandle = std::unique_ptr<heif_image_handle, HandleRelease>;
using HeifImage = std::unique_ptr<heif_image, ImageRelease>;

QString libheifText(const heif_error& failure)
{
    // The message may be null or empty; the placeholder keeps the error text from ending in
    // nothing.
    return failure.message && *failure.message ? QString::fromUtf8(failure.message) : QStringLiteral("unknown");
}

QImage fail(QString* error, const QString& text)
{
    // Callers may pass null when they do not need the reason.
    if (error)
        *error = text;
    return {};
}

} // namespace

bool isHeicFile(const QString& path)
{
    // Goes by the file name alone, ignoring case; the content is not opened.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("heic") || suffix == QLatin1String("heif");
}

QImage decodeHeic(const QString& path, QString* error)
{
    HeifContext context(heif_context_alloc());
    if (!context)
        return fail(error, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法初始化 HEIF 解码器")));
    const QByteArray utf8 = path.toUtf8();
    heif_error status = heif_context_read_from_file(context.get(), utf8.constData(), nullptr);
    if (status.code != heif_error_Ok)
        return fail(error, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法打开 HEIC/HEIF 文件: %1"))
                               .arg(libheifText(status)));

    heif_image_handle* rawHandle = nullptr;
    status = heif_context_get_primary_image_handle(context.get(), &rawHandle);
    // Ownership is taken before the status is examined, so every return below releases the handle.
    HeifHandle handle(rawHandle);
    if (status.code != heif_error_Ok || !handle)
        return fail(error, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法读取 HEIC 主图像: %1"))
                               .arg(libheifText(status)));
    // The decoded picture and its copy must stay within what an image reader
    // may allocate, whatever size the file declares.
    if (!fitsImageAllocationLimit(heif_image_handle_get_width(handle.get()),
                                  heif_image_handle_get_height(handle.get())))
        return fail(error, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "内存不足")));

    heif_image* rawImage = nullptr;
    // Interleaved RGBA puts 4 bytes per pixel in one plane, in the same order as Format_RGBA8888,
    // so rows can be copied without conversion.
    status = heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr);
    HeifImage decoded(rawImage);
    if (status.code != heif_error_Ok || !decoded)
        return fail(error, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "HEIC 解码失败: %1")).arg(libheifText(status)));

    const int width = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    if (!plane || width <= 0 || height <= 0 || stride <= 0)
        return fail(error, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "HEIC 图像数据无效")));

    QImage image(width, height, QImage::Format_RGBA8888);
    if (image.isNull())
        return fail(error, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "内存不足")));
    // Rows are copied singly because the source stride may include padding and need not equal the
    // QImage's. At width 3 and stride 16, row 2 is read from byte 32 and 12 bytes are copied. The
    // qint64 cast keeps the offset of a large picture from overflowing int.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), plane + qint64(y) * stride, size_t(width) * 4);
    // The pixels belong to the QImage, so it stays valid once `decoded` is released.
    return image;
}
