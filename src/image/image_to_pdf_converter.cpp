#include "image/image_to_pdf_converter.h"

#include "app/tr_conv_error.h"
#include "image/heic_decoder.h"
#include "image/image_allocation_limit.h"
#include "image/page_picture.h"
#include "image/staged_output_file.h"
#include "image/tga_codec.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace ImageConvert {

namespace {

constexpr double kMinPagePoints = 72;
constexpr double kMaxPagePoints = 3600;

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

ImageToPdfResult failed(ImageToPdfResult result, const QString& message)
{
    result.message = message;
    return result;
}

} // namespace

QImage loadImageFile(const QString& path, QString* error)
{
    const QString fileName = QFileInfo(path).fileName();
    if (isHeicFile(path)) {
        QString heicError;
        const QImage image = decodeHeic(path, &heicError);
        if (image.isNull())
            setError(error, heicError.isEmpty()
                                ? trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法加载 HEIC/HEIF: %1")).arg(fileName)
                                : heicError);
        return image;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (readsAsQtTga(reader)) {
        QImage tga;
        QString tgaError;
        if (!readTga(path, tga, &tgaError))
            setError(error, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法加载图片: %1 (%2)")).arg(fileName, tgaError));
        return tga;
    }
    const QImage image = reader.read();
    if (image.isNull())
        setError(error,
                 trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法加载图片: %1 (%2)")).arg(fileName, reader.errorString()));
    return image;
}

QPageSize imagePageSize(double dpi, const QImage& image)
{
    const double width = std::clamp(image.width() * 72.0 / dpi, kMinPagePoints, kMaxPagePoints);
    const double height = std::clamp(image.height() * 72.0 / dpi, kMinPagePoints, kMaxPagePoints);
    return pointPageSize(width, height);
}

ImageToPdfResult ImageToPdfConverter::convert(const QString& inputPath, const QString& outputPath,
                                              const ImageToPdfOptions& options,
                                              const PercentProgress& progress) const
{
    PageProgress pageProgress;
    if (progress)
        pageProgress = [progress](int, int, int percent) { progress(percent); };
    return convert(QStringList{inputPath}, outputPath, options, pageProgress, {});
}

ImageToPdfResult ImageToPdfConverter::convert(const QStringList& inputPaths, const QString& outputPath,
                                              const ImageToPdfOptions& options, const PageProgress& progress,
                                              const CancelPredicate& cancel) const
{
    ImageToPdfResult result;
    result.outputPath = outputPath;
    if (inputPaths.isEmpty())
        return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "没有可转换的图片")));

    QString loadError;
    QImage image = loadImageFile(inputPaths.first(), &loadError);
    if (image.isNull())
        return failed(result, loadError);

    StagedOutputFile output(outputPath);
    {
        QPdfWriter writer(output.path());
        writer.setResolution(std::clamp(options.dpi, 50, 600));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        const int resolution = writer.resolution();
        writer.setPageSize(imagePageSize(resolution, image));

        QPainter painter;
        if (!painter.begin(&writer))
            return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法创建 PDF 文件")));
        const int total = int(inputPaths.size());
        for (int i = 0; i < total; ++i) {
            if (cancel && cancel()) {
                painter.end();
                return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "用户已取消")));
            }
            if (i > 0) {
                image = loadImageFile(inputPaths.at(i), &loadError);
                if (image.isNull()) {
                    painter.end();
                    return failed(result, loadError);
                }
                writer.setPageSize(imagePageSize(resolution, image));
                if (!writer.newPage()) {
                    painter.end();
                    return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法创建新的 PDF 页面")));
                }
            }
            paintPictureOnPage(painter, image, QImage::Format_ARGB32);
            ++result.pageCount;
            if (progress)
                progress(i + 1, total, (i + 1) * 100 / total);
            qDebug().noquote() << "[ImageToPdf] Page" << i + 1 << "/" << total << inputPaths.at(i) << image.width()
                               << "x" << image.height();
        }
        painter.end();
    }
    if (QFileInfo(output.path()).size() <= 0 || !output.commit())
        return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "PDF 文件生成失败")));
    result.success = true;
    return result;
}

} // namespace ImageConvert
