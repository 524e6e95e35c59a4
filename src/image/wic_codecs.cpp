/*
 * Writes TIFF, WebP, GIF and ICO files and reads pictures through the Imaging encoder and decoder
 * classes. Each writer refuses null images and then calls writeContainer(), which creates the
 * encoder, opens the output, runs the writer's callback to add frames and commits. Frames go
 * through addFrame(), which expects 32-bit pixels in B, G, R, A order, so its callers convert with
 * asBgra() first. Reading picks one frame of the file and copies it into a QImage. Failures put a
 * translated text into `error` when it is not null.
 */
#include "image/wic_codecs.h"

#include "app/tr_conv_error.h"

#include <QColorSpace>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

// An icon file gets one frame for each of these sides, in this order.
constexpr int kIconSides[] = {16, 32, 48, 256};

// Returns false so that a caller can report and leave in a single statement. The texts are only
// marked for translation where they are listed; they are translated here.
bool fail(QString* error, const char* text)
{
    if (error)
        *error = trConvError(text);
    return false;
}

QImage asBgra(const QImage& image)
{
    if (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Rows of `image` as the encoder's 32-bit BGRA; Qt keeps 0xFF in the alpha
// byte of a 32-bit RGB image, so both formats are written as they are.
bool writeRows(Imaging::FrameEncoder& frame, const QImage& image)
{
    // Qt's own row length is passed on: an image of 100 x 50 gives a stride of 400 and 20000 bytes
    // in all. The product is taken in size_t, as it can exceed an int.
    const std::size_t stride = std::size_t(image.bytesPerLine());
    return frame.writePixels(image.height(), int(stride), stride * std::size_t(image.height()), image.constBits());
}

int dotsPerInch(int dotsPerMeter)
{
    // 3780 dots per metre give 96.012, rounded to 96, and 11811 give 300. Zero stands for no
    // resolution; very small values round to it too.
    return dotsPerMeter >= 1 ? int(std::lround(dotsPerMeter * 0.0254)) : 0;
}

// The texts that differ from container to container; the one for an output that cannot be opened
// is shared.
struct EncoderTexts {
    const char* noEncoder;
    const char* commitFailed;
};

// Creates the encoder, opens the output, lets `addFrames` add what the
// container holds and commits it.
bool writeContainer(Imaging::ContainerFormat format, const QString& path, const EncoderTexts& texts,
                    const std::function<bool(Imaging::Encoder&)>& addFrames, QString* error)
{
    Imaging::Encoder encoder = Imaging::Encoder::create(format);
    if (!encoder)
        return fail(error, texts.noEncoder);
    if (!encoder.initialize(path))
        return fail(error, QT_TRANSLATE_NOOP("ConvErrors", "无法打开输出文件"));
    // The callback has to fill in `error` itself, since nothing is added here. A failed frame
    // leaves the container uncommitted.
    if (!addFrames(encoder))
        return false;
    if (!encoder.commit())
        return fail(error, texts.commitFailed);
    return true;
}

// One text for each way a frame can fail. The tables below are filled by position, so their order
// has to match these fields.
struct FrameTexts {
    const char* noFrame;
    const char* notInitialised;
    const char* noPixelFormat;
    const char* pixelsFailed;
    const char* commitFailed;
};

constexpr FrameTexts kTiffFrameTexts{
    QT_TRANSLATE_NOOP("ConvErrors", "无法创建 TIFF 帧"), QT_TRANSLATE_NOOP("ConvErrors", "TIFF 帧初始化失败"),
    QT_TRANSLATE_NOOP("ConvErrors", "TIFF 像素格式设置失败"), QT_TRANSLATE_NOOP("ConvErrors", "写入 TIFF 像素失败"),
    QT_TRANSLATE_NOOP("ConvErrors", "TIFF 帧提交失败")};

constexpr FrameTexts kWebpFrameTexts{
    QT_TRANSLATE_NOOP("ConvErrors", "无法创建 WebP 帧"), QT_TRANSLATE_NOOP("ConvErrors", "WebP 帧初始化失败"),
    QT_TRANSLATE_NOOP("ConvErrors", "WebP 像素格式设置失败"), QT_TRANSLATE_NOOP("ConvErrors", "写入 WebP 像素失败"),
    QT_TRANSLATE_NOOP("ConvErrors", "WebP 帧提交失败")};

constexpr FrameTexts kGenericFrameTexts{
    QT_TRANSLATE_NOOP("ConvErrors", "无法创建编码帧"), QT_TRANSLATE_NOOP("ConvErrors", "编码帧初始化失败"),
    QT_TRANSLATE_NOOP("ConvErrors", "像素格式设置失败"), QT_TRANSLATE_NOOP("ConvErrors", "写入像素失败"),
    QT_TRANSLATE_NOOP("ConvErrors", "帧提交失败")};

// One frame: options, size, resolution (when the image has one and the frame
// wants it), all rows at once, commit.
bool addFrame(Imaging::Encoder& encoder, const QImage& image, const Imaging::FrameOptions& options,
              bool withResolution, const FrameTexts& texts, QString* error)
{
    // The steps build on each other: a frame is initialised before it gets a size, and has its
    // size before the rows. It must be committed before writeContainer() commits the file.
    Imaging::FrameEncoder frame = encoder.createNewFrame();
    if (!frame)
        return fail(error, texts.noFrame);
    if (!frame.initialize(options))
        return fail(error, texts.notInitialised);
    if (!frame.setSize(image.width(), image.height()))
        return fail(error, texts.noPixelFormat);
    if (withResolution) {
        const int dpiX = dotsPerInch(image.dotsPerMeterX());
        const int dpiY = dotsPerInch(image.dotsPerMeterY());
        // Set only when both axes have a value, so an image without a resolution is written
        // without one. The outcome is not looked at, as the picture can do without it.
        if (dpiX > 0 && dpiY > 0)
            frame.setResolution(dpiX, dpiY);
    }
    if (!writeRows(frame, image))
        return fail(error, texts.pixelsFailed);
    if (!frame.commit())
        return fail(error, texts.commitFailed);
    return true;
}

// The options with the image's ICC profile, for the containers that hold one.
Imaging::FrameOptions withProfile(Imaging::FrameOptions options, const QImage& image)
{
    // Takes the options by value, so the profile of one TIFF page does not carry over to the next;
    // an image without a valid colour space adds none.
    if (image.colorSpace().isValid())
        options.iccProfile = image.colorSpace().iccProfile();
    return options;
}

} // namespace

// The plain form for GIF and ICO frames: default options, no profile, no resolution and messages
// that name no format.
bool encodeWicFrame(Imaging::Encoder& encoder, const QImage& image, QString* error)
{
    return addFrame(encoder, asBgra(image), {}, false, kGenericFrameTexts, error);
}

QImage iconCanvas(const QImage& image, int side)
{
    QImage canvas(side, side, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QImage fitted = image;
    // Only shrinks, never enlarges. On a side of 48, 1000 x 500 becomes 48 x 24 drawn at (0, 12),
    // while 20 x 10 keeps its size and is drawn at (14, 19); what is left over stays transparent.
    if (image.width() > side || image.height() > side)
        fitted = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    painter.drawImage((side - fitted.width()) / 2, (side - fitted.height()) / 2, fitted);
    return canvas;
}

bool writeTiffWic(const QImage& image, const QString& path, QString* error)
{
    // A list of one page; the null check is made there as well.
    return writeTiffPagesWic({image}, path, error);
}

bool writeTiffPagesWic(const QList<QImage>& pages, const QString& path, QString* error)
{
    // All pages are checked before the output is opened, so a null page late in the list cannot
    // stop a half-written file.
    if (pages.isEmpty() || std::any_of(pages.begin(), pages.end(), [](const QImage& page) { return page.isNull(); }))
        return fail(error, QT_TRANSLATE_NOOP("ConvErrors", "图像为空"));
    Imaging::FrameOptions options;
    options.tiffCompression = Imaging::TiffCompression::Lzw;
    return writeContainer(
        Imaging::ContainerFormat::Tiff, path,
        {QT_TRANSLATE_NOOP("ConvErrors", "无法创建 TIFF 编码器"), QT_TRANSLATE_NOOP("ConvErrors", "TIFF 文件提交失败")},
        [&](Imaging::Encoder& encoder) {
            // One frame per page in list order; the first that fails ends the run with its own
            // message already set.
            for (const QImage& page : pages)
                if (!addFrame(encoder, asBgra(page), withProfile(options, page), true, kTiffFrameTexts, error))
                    return false;
            return true;
        },
        error);
}

bool writeWebpWic(const QImage& image, const QString& path, int quality, QString* error)
{
    if (image.isNull())
        return fail(error, QT_TRANSLATE_NOOP("ConvErrors", "图像为空"));
    const QImage source = asBgra(image);
    Imaging::FrameOptions options;
    // The encoder option is a fraction: 80 becomes 0.8, and 0 or less is raised to 0.01.
    options.imageQuality = float(std::clamp(quality, 1, 100)) / 100.0f;
    return writeContainer(
        Imaging::ContainerFormat::Webp, path,
        {QT_TRANSLATE_NOOP("ConvErrors", "无法创建 WebP 编码器（需 Windows 10 1809 或更高版本）"),
         QT_TRANSLATE_NOOP("ConvErrors", "WebP 文件提交失败")},
        [&](Imaging::Encoder& encoder) {
            // The profile comes from the image as it was passed in, the pixels from its 32-bit
            // form.
            return addFrame(encoder, source, withProfile(options, image), false, kWebpFrameTexts, error);
        },
        error);
}

bool writeGifWic(const QImage& image, const QString& path, QString* error)
{
    if (image.isNull())
        return fail(error, QT_TRANSLATE_NOOP("ConvErrors", "图像为空"));
    return writeContainer(
        Imaging::ContainerFormat::Gif, path,
        {QT_TRANSLATE_NOOP("ConvErrors", "无法创建 GIF 编码器"), QT_TRANSLATE_NOOP("ConvErrors", "GIF 文件提交失败")},
        [&](Imaging::Encoder& encoder) { return encodeWicFrame(encoder, image, error); }, error);
}

bool writeIcoWic(const QImage& image, const QString& path, QString* error)
{
    if (image.isNull())
        return fail(error, QT_TRANSLATE_NOOP("ConvErrors", "图像为空"));
    return writeContainer(
        Imaging::ContainerFormat::Ico, path,
        {QT_TRANSLATE_NOOP("ConvErrors", "无法创建 ICO 编码器"), QT_TRANSLATE_NOOP("ConvErrors", "ICO 文件提交失败")},
        [&](Imaging::Encoder& encoder) {
            for (int side : kIconSides)
                if (!encodeWicFrame(encoder, iconCanvas(image, side), error))
                    return false;
            return true;
        },
        error);
}

bool readImageWic(const QString& path, QImage& image, QString* error)
{
    const Imaging::Decoder decoder = Imaging::Decoder::fromFilename(path);
    if (!decoder)
        return fail(error, QT_TRANSLATE_NOOP("ConvErrors", "不是可识别的图片格式，或是本程序不支持的图片变体"));
    const int frames = decoder.frameCount();
    if (frames <= 0)
        return fail(error, QT_TRANSLATE_NOOP("ConvErrors", "图片无帧数据"));

    // A file can hold several sizes of one picture, as icons do, and the one with the largest area
    // is taken: of 16 x 16, 256 x 256 and 48 x 48 the second wins. Equal areas keep the earlier
    // frame. Frames whose size cannot be read are passed over; if that is all of them, frame 0 is
    // still tried.
    int chosen = 0;
    qint64 largest = -1;
    for (int i = 0; i < frames; ++i) {
        int width = 0;
        int height = 0;
        if (decoder.frameSize(i, width, height) && qint64(width) * height > largest) {
            largest = qint64(width) * height;
            chosen = i;
        }
    }

    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    if (!decoder.copyFrame(chosen, pixels, width, height))
        return fail(error, QT_TRANSLATE_NOOP("ConvErrors", "无法读取图片帧"));
    // These are the sizes copyFrame() reported, not those from the search, and argbImageFromBgra()
    // relies on them being positive.
    if (width <= 0 || height <= 0)
        return fail(error, QT_TRANSLATE_NOOP("ConvErrors", "图片尺寸无效"));
    const QImage decoded = argbImageFromBgra(pixels, width, height);
    if (decoded.isNull())
        return fail(error, QT_TRANSLATE_NOOP("ConvErrors", "无法构建 QImage"));
    image = decoded;
    return true;
}

// `pixels` must hold height rows of width * 4 bytes without gaps; the length is not checked here.
// The bytes are copied, so the image does not depend on the vector afterwards.
QImage argbImageFromBgra(const std::vector<uint8_t>& pixels, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const std::size_t rowBytes = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels.data() + rowBytes * std::size_t(y), rowBytes);
    return image;
}
