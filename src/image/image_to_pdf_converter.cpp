/*
 * Turns image files into one PDF, one page per picture. The inputs are first flattened into a list
 * of file and page pairs; each picture is then checked, decoded, converted to sRGB and painted
 * through a QPdfWriter when its turn comes. The first picture is loaded before the output is
 * opened, because the writer needs its page size before painting begins. The PDF is written to a
 * staged path, and the commit at the end of a complete run puts it in place.
 */
#include "image/image_to_pdf_converter.h"

#include "app/tr_conv_error.h"
#include "image/cut_short_picture.h"
#include "image/heic_decoder.h"
#include "image/image_file_reader.h"
#include "image/page_picture.h"
#include "platform/files/output_file_device.h"
#include "platform/files/staged_output_file.h"

#include <QColorSpace>
#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace ImageConvert {

namespace {

// Page sides in points, 72 to the inch: 1 inch at least, 50 inches at most.
constexpr double kMinPagePoints = 72;
constexpr double kMaxPagePoints = 3600;

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// A PDF page shows its pictures as sRGB: a picture with another profile is
// converted, so that its colours stay what the profile meant.
QImage inSrgb(const QImage& image)
{
    const QColorSpace space = image.colorSpace();
    // A picture without a colour profile is taken to be sRGB already and stays as it is.
    if (!space.isValid() || space == QColorSpace(QColorSpace::SRgb))
        return image;
    const QImage converted = image.convertedToColorSpace(QColorSpace::SRgb);
    // A failed conversion keeps the unconverted picture rather than losing the page.
    return converted.isNull() ? image : converted;
}

// One PDF page: an input file and its page.
struct PageSource {
    QString path;
    int page = 0;
};

// Every page of every input, in order: a many-page TIFF gives one PDF page
// per page.
QList<PageSource> pageSources(const QStringList& paths)
{
    QList<PageSource> sources;
    for (const QString& path : paths) {
        // The count is at least 1 even for a file that cannot be read, so such a file keeps its
        // entry and its load reports the error. A three-page TIFF followed by a PNG gives pages 0,
        // 1, 2 and then 0.
        const int pages = ImageFileReader(path).pageCount();
        for (int page = 0; page < pages; ++page)
            sources.append({path, page});
    }
    return sources;
}

// Takes the result by value, so the output path and the pages drawn so far survive, and success
// keeps its default of false.
ImageToPdfResult failed(ImageToPdfResult result, const QString& message)
{
    result.message = message;
    return result;
}

} // namespace

QImage loadImageFile(const QString& path, QString* error, int page)
{
    // A missing path also has size 0; the isFile() test below keeps it from being reported as an
    // empty file.
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    // A merge of many pictures names the one that holds nothing.
    if (info.isFile() && info.size() == 0) {
        setError(error, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "文件为空（0 字节）：%1")).arg(fileName));
        return {};
    }
    // Its decoder would make up the missing rows and say nothing.
    if (isCutShortPicture(path)) {
        setError(error, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "文件不完整或已损坏：%1")).arg(fileName));
        return {};
    }
    QString reason;
    QImage image = ImageFileReader(path).read(page, &reason);
    if (image.isNull()) {
        // A HEIC reason is passed on as it is; other reasons are wrapped together with the file
        // name.
        setError(error, isHeicFile(path) ? reason
                                         : trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法加载图片: %1 (%2)"))
                                               .arg(fileName, reason));
        return image;
    }
    return inSrgb(image);
}

QPageSize imagePageSize(double dpi, const QImage& image)
{
    // 1500 pixels at 150 dpi give 720 points; 100 pixels give 48, raised to 72. The sides are
    // clamped separately, so a very long picture's page can have other proportions than the
    // picture.
    const double width = std::clamp(image.width() * 72.0 / dpi, kMinPagePoints, kMaxPagePoints);
    const double height = std::clamp(image.height() * 72.0 / dpi, kMinPagePoints, kMaxPagePoints);
    return pointPageSize(width, height);
}

ImageToPdfResult ImageToPdfConverter::convert(const QString& inputPath, const QString& outputPath,
                                              const ImageToPdfOptions& options,
                                              const PercentProgress& progress) const
{
    // Stays empty when no callback was given: a lambda around an empty function would pass the
    // test in the list overload and throw when called.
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

    const QList<PageSource> sources = pageSources(inputPaths);
    QString loadError;
    // first() is valid here: there is at least one input, and each input yields at least one page.
    QImage image = loadImageFile(sources.first().path, &loadError, sources.first().page);
    if (image.isNull())
        return failed(result, loadError);

    StagedOutputFile output(outputPath);
    OutputFileDevice file(output.path());
    if (!file.openForWriting())
        return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法创建 PDF 文件")));
    {
        // The enclosing block ends the writer before file.finish() checks what was written. The
        // painter is declared after the writer and so is destroyed before it.
        QPdfWriter writer(&file);
        writer.setResolution(std::clamp(options.dpi, 50, 600));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        const int resolution = writer.resolution();
        // The clamped resolution also sizes the page, so an unclamped side has about as many
        // device units as the image has pixels.
        writer.setPageSize(imagePageSize(resolution, image));

        QPainter painter;
        if (!painter.begin(&writer))
            return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法创建 PDF 文件")));
        const int total = int(sources.size());
        for (int i = 0; i < total; ++i) {
            if (cancel && cancel()) {
                painter.end();
                return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "用户已取消")));
            }
            if (i > 0) {
                image = loadImageFile(sources.at(i).path, &loadError, sources.at(i).page);
                if (image.isNull()) {
                    painter.end();
                    return failed(result, loadError);
                }
                // A new page size takes effect with the next newPage(), so it has to be set first.
                writer.setPageSize(imagePageSize(resolution, image));
                if (!writer.newPage()) {
                    painter.end();
                    return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法创建新的 PDF 页面")));
                }
            }
            paintPictureOnPage(painter, image, QImage::Format_ARGB32);
            // Counted once painted: a run that fails on loading its third picture reports 2.
            ++result.pageCount;
            // Three pages report 33, 66 and 100. The 100 comes before the file is finished and
            // committed, so it does not yet mean success.
            if (progress)
                progress(i + 1, total, (i + 1) * 100 / total);
            qDebug().noquote() << "[ImageToPdf] Page" << i + 1 << "/" << total << sources.at(i).path << image.width()
                               << "x" << image.height();
        }
        // Ending the painter completes the PDF document, which must happen before the size check
        // below.
        painter.end();
    }
    // The writer goes on silently past a failed write: what reached the
    // file is checked before it may replace anything.
    if (file.finish() != 0 || QFileInfo(output.path()).size() <= 0 || !output.commit())
        return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "PDF 文件生成失败")));
    result.success = true;
    return result;
}

} // namespace ImageConvert
