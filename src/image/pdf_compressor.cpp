/*
 * Rebuilds a PDF as a file of JPEG pictures, one for each page of the chosen range, and offers the
 * JPEG encoding and quality mapping as free functions too. compress() drives the run: it opens the
 * input, then renders, encodes and appends one page at a time, and finishes, perhaps swaps, and
 * commits the staged file. The calls into the PDF library share one mutex, taken anew for each
 * page and not held while the writer works. An early return leaves the cleanup to the destructors
 * of the document and the staged file.
 */
#include "image/pdf_compressor.h"

#include "app/tr_conv_error.h"
#include "conversion/convert_options.h"
#include "image/jpeg_encoder.h"
#include "image/jpeg_page_pdf_writer.h"
#include "image/page_picture.h"
#include "platform/files/staged_output_file.h"
#include "pdf/page_rendering.h"
#include "pdf/pdf_access.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// The open input document; closed under the PDF lock on every path.
class LockedDocument {
public:
    LockedDocument() = default;
    LockedDocument(const LockedDocument&) = delete;
    LockedDocument& operator=(const LockedDocument&) = delete;
    ~LockedDocument() { close(); }

    bool open(const QString& path, const QString& password, QString* error)
    {
        // Declared before the load so that the bytes behind constData() live through the call; an
        // empty password is passed as a null pointer instead.
        const QByteArray utf8 = password.toUtf8();
        QMutexLocker lock(&pdfiumMutex());
        document = loadPdfDocument(path, password.isEmpty() ? nullptr : utf8.constData(), &buffer, error);
        // The count is taken while the lock is held and kept, so pageCount() needs no lock later.
        pages = document ? FPDF_GetPageCount(document) : 0;
        return document != nullptr;
    }
    void close()
    {
        // A second call does nothing: compress() closes the document itself, and the destructor
        // then finds a null pointer and does not touch the lock.
        if (!document)
            return;
        QMutexLocker lock(&pdfiumMutex());
        FPDF_CloseDocument(document);
        document = nullptr;
    }
    FPDF_DOCUMENT get() const { return document; }
    int pageCount() const { return pages; }

private:
    // Handed to loadPdfDocument() and kept as a member, so it is still there when the destructor's
    // close() releases the document.
    QByteArray buffer;
    FPDF_DOCUMENT document = nullptr;
    int pages = 0;
};

// Tells two failures apart: loaded false means the page could not be opened, loaded true with
// empty jpeg means it opened but gave no picture. compress() has a separate message for each.
struct RenderedPage {
    bool loaded = false;
    double widthPoints = 0;
    double heightPoints = 0;
    QSize pictureSize;
    QByteArray jpeg; // empty when the render failed
};

// Loads, renders and JPEG-encodes one page, all under the PDF lock; the
// rendered pixels are freed before the lock is released, and the PDF library
// keeps none of the page's decoded pictures. The rendering starts on opaque
// white, so its pixels are opaque and go to the encoder as they are. The JPEG
// bytes go into the output as they are: a writer that encoded the picture
// again would undo the quality asked for.
RenderedPage renderPage(FPDF_DOCUMENT document, int index, const PdfCompressSettings& settings)
{
    RenderedPage rendered;
    QMutexLocker lock(&pdfiumMutex());
    FPDF_PAGE page = FPDF_LoadPage(document, index);
    if (!page)
        return rendered;
    rendered.loaded = true;
    // Read while the page is open; the size in points later sets the size of the output page,
    // whatever resolution the picture has.
    rendered.widthPoints = FPDF_GetPageWidthF(page);
    rendered.heightPoints = FPDF_GetPageHeightF(page);
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    int stride = 0;
    const bool ok = renderPageBgra(page, settings.renderDpi, pixels, width, height, stride, RenderCache::Released);
    // Closed before the result is checked, so a failed render releases the page as well.
    FPDF_ClosePage(page);
    if (!ok || width <= 0 || height <= 0)
        return rendered;
    rendered.pictureSize = QSize(width, height);
    rendered.jpeg = JpegEncoder(settings.jpegQuality).encodeBgrx(pixels.data(), width, height, stride);
    return rendered;
}

// Works on a copy, so the message goes out together with the output path and the pages counted so
// far, while success keeps its default of false.
PdfCompressResult failed(PdfCompressResult result, const QString& message)
{
    result.message = message;
    return result;
}

// Replaces the rebuilt file by a copy of the input when that is smaller.
void keepSmaller(const QString& inputPath, StagedOutputFile& output)
{
    const qint64 inputSize = QFileInfo(inputPath).size();
    const qint64 rebuiltSize = QFileInfo(output.path()).size();
    // On equal sizes the input wins: 5000 rebuilt bytes against 5000 input bytes go on to the
    // copy.
    if (rebuiltSize < inputSize)
        return;
    // QFile::copy() does not overwrite an existing file, so the staged name has to be free first.
    QFile::remove(output.path());
    if (QFile::copy(inputPath, output.path()))
        qDebug().noquote() << "[PdfCompress] Rebuilt file is not smaller (" << rebuiltSize << ">=" << inputSize
                           << "bytes), keeping the input's pages:" << inputPath;
}

} // namespace

PdfCompressSettings pdfCompressSettings(int quality)
{
    const int q = std::clamp(quality, 1, 100);
    PdfCompressSettings settings;
    // Integer arithmetic: 50 gives 20 + 32 = 52, 100 gives 85. Percents 1 to 7 come out below 25
    // and are raised to it.
    settings.jpegQuality = std::clamp(20 + q * 65 / 100, 25, 90);
    // Runs from 72.78 dpi at 1 percent through 111 at 50 to 150 at 100, so a lower quality shrinks
    // the picture as well as its JPEG quality.
    settings.renderDpi = q * 78.0 / 100.0 + 72.0;
    return settings;
}

QByteArray jpegBytes(const QImage& image, int quality)
{
    // Format_RGB32 holds each pixel as 0xFFRRGGBB: bytes B, G, R, X here.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    QImage flat;
    // Painting over white blends half-transparent pixels; a plain conversion to RGB32 would drop
    // the alpha and bring out the colours stored beneath it.
    if (image.hasAlphaChannel()) {
        flat = QImage(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
    } else {
        flat = image.convertToFormat(QImage::Format_RGB32);
    }
    return JpegEncoder(std::clamp(quality, 20, 95)).encodeBgrx(flat.constBits(), flat.width(), flat.height(),
                                                               int(flat.bytesPerLine()));
}

QImage jpegRoundTrip(const QImage& image, int quality)
{
    QImage decoded;
    if (decoded.loadFromData(jpegBytes(image, quality), "JPEG"))
        return decoded;
    // When encoding or decoding fails, the caller still gets a picture, just without the JPEG
    // losses.
    return image.convertToFormat(QImage::Format_RGB32);
}

PdfCompressResult PdfCompressor::compress(const QString& inputPath, const QString& outputPath,
                                          const Varnethert::ConvertOptions& options, int quality,
                                          const PercentProgress& progress, const CancelPredicate& cancel) const
{
    PdfCompressResult result;
    result.outputPath = outputPath;

    LockedDocument document;
    QString loadError;
    if (!document.open(inputPath, options.password, &loadError))
        return failed(result, loadError.isEmpty() ? trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法打开 PDF 文件"))
                                                  : loadError);
    const int pageCount = document.pageCount();
    if (pageCount <= 0)
        return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "PDF 没有可压缩的页面")));

    // Values below 1 mean the document's ends, and larger ones are cut to the last page. Of 10
    // pages, 0 and 0 select 1 to 10, and start 20 selects page 10. With start 8 and end 3, total
    // is 8 - 8 + 1, so page 8 alone is written.
    const int first = std::min(options.startPage >= 1 ? options.startPage : 1, pageCount);
    const int last = std::min(options.endPage >= 1 ? options.endPage : pageCount, pageCount);
    const int total = std::max(first, last) - first + 1;
    const PdfCompressSettings settings = pdfCompressSettings(quality);

    StagedOutputFile output(outputPath);
    JpegPagePdfWriter writer(output.path(), QStringLiteral("Kalembrite"));
    for (int i = 0; i < total; ++i) {
        const int pageNumber = first + i;
        // Asked only ahead of a page: a stop requested during the last one no longer takes effect,
        // and the file is completed.
        if (cancel && cancel())
            return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "用户已取消")));
        const RenderedPage page = renderPage(document.get(), pageNumber - 1, settings);
        if (!page.loaded)
            return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法加载第 %1 页")).arg(pageNumber));
        if (page.jpeg.isEmpty())
            return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "渲染第 %1 页失败")).arg(pageNumber));

        // Opened once the first page has been rendered, so an unreadable first page ends the run
        // before a header is written.
        if (i == 0 && !writer.open())
            return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法创建 PDF 文件")));
        // sizePoints() gives whole points, so an A4 page of 595.3 x 841.9 becomes 595 x 842.
        const QSizeF pageSize = pointPageSize(page.widthPoints, page.heightPoints).sizePoints();
        if (!writer.addPage(page.jpeg, pageSize))
            return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法创建新的 PDF 页面")));
        ++result.pageCount;
        if (progress)
            progress((i + 1) * 100 / total);
        qDebug().noquote() << "[PdfCompress] Page" << i + 1 << "/" << total << page.pictureSize.width() << "x"
                           << page.pictureSize.height() << "dpi" << settings.renderDpi << "jpegQ"
                           << settings.jpegQuality;
    }
    // No page is rendered after this, so the input is released before the output is completed and
    // compared with it.
    document.close();

    if (!writer.finish() || QFileInfo(output.path()).size() <= 0)
        return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "PDF 压缩失败")));
    // A copy of the input would bring back pages outside the range, or could still ask for the
    // password. The swap has to come before commit(), as it works on the staged file.
    if (total == pageCount && options.password.isEmpty())
        keepSmaller(inputPath, output);
    if (!output.commit())
        return failed(result, trConvError(QT_TRANSLATE_NOOP("ConvErrors", "PDF 压缩失败")));
    result.success = true;
    return result;
}
