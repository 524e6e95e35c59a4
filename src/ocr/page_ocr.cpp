/*
 * Renders a PDF page to BGRA pixels, writes them as a grey PNG in a temporary directory and has
 * the shared engine recognise that file, then turns the returned lines into paragraphs or a page
 * layout. The layout path runs in two halves: startOcrPageLayout() sets recognition going and
 * meanwhile searches the same pixels for table grids, and finishOcrPageLayout() waits for the
 * lines and files each into a table cell or among the free lines. Recognised lines are in pixels
 * at the rendering resolution, table cells and lineBoxes in points, so dpi / 72 relates the two.
 */
#include "ocr/page_ocr.h"

#include "app/tr_conv_error.h"
#include "conversion/convert_options.h"
#include "ocr/ocr_engine.h"
#include "ocr/raster_table_detector.h"
#include "pdf/page_rendering.h"
#include "pdf/unicode_text.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <limits>
#include <memory>

namespace Varnethert {

namespace {

constexpr double kDefaultOcrDpi = 200;
// Pixels, whatever the resolution: at the default 200 dpi the step is about 10 points.
constexpr double kParagraphStepPx = 28;
constexpr qsizetype kMaxLinesPerTableCell = 6; // on average over the cells with text

TextRun ocrRun(const QString& text)
{
    TextRun run;
    run.text = text.toStdString();
    run.fontName = "SimSun";
    run.fontSize = 21;
    run.color = "000000";
    run.eastAsian = true;
    return run;
}

double ocrDpiOf(const ConvertOptions& options)
{
    return options.ocrDpi > 0 ? options.ocrDpi : kDefaultOcrDpi;
}

// What the PNG writer accepts: whole rows of 4 bytes a pixel.
bool encodablePixels(const std::vector<uint8_t>& pixels, int width, int height, int stride)
{
    // The byte count is multiplied in size_t, since int could overflow. A 1654 x 2339 image with a
    // stride of 6616 needs 15474824 bytes.
    return width > 0 && height > 0 && stride >= 4 * width
        && pixels.size() >= std::size_t(stride) * std::size_t(height);
}

struct PageImage {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    int stride = 0;
};

bool renderForOcr(FPDF_PAGE page, double dpi, PageImage& image, QString* error)
{
    if (renderPageBgra(page, dpi, image.pixels, image.width, image.height, image.stride) && image.width > 0
        && image.height > 0)
        return true;
    if (error)
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "OCR 渲染 PDF 页失败"));
    return false;
}

QPointF lineCentre(const OcrLine& line)
{
    // Without a polygon x is unknown and 0 is used, so such a line falls into a cell only if that
    // cell reaches the left edge of the page.
    if (line.box.isEmpty())
        return {0, line.centerY};
    double x = 0;
    double y = 0;
    for (const QPointF& p : line.box) {
        x += p.x();
        y += p.y();
    }
    return {x / double(line.box.size()), y / double(line.box.size())};
}

QRectF lineBoxInPoints(const OcrLine& line, double scale)
{
    // The empty rectangle keeps a place for the line, so lineBoxes stays in step with the lines.
    if (line.box.isEmpty())
        return {0, 0, 0, 0};
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    // lowest(), not min(): for a double min() is the smallest positive normal value.
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = maxX;
    for (const QPointF& p : line.box) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    // At 200 dpi the scale is 200 / 72, so pixels 100 to 300 across become x 36 and width 72 in
    // points.
    return {minX / scale, minY / scale, (maxX - minX) / scale, (maxY - minY) / scale};
}

void sortByMeanY(QList<OcrLine>& lines)
{
    // Stable, so lines at the same height keep the order they came in.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const OcrLine& a, const OcrLine& b) { return ocrLineMeanY(a) < ocrLineMeanY(b); });
}

std::string joinCellTexts(QList<OcrLine> lines)
{
    sortByMeanY(lines);
    std::string text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::string next = lines[i].text.toStdString();
        // A space goes in only while neither side holds CJK text. "Total" and "42" give "Total
        // 42", but "合计" and "42" give "合计42", and since the whole text so far is tested, a
        // following "USD" is joined without a space too.
        if (i > 0 && !containsCjk(text) && !containsCjk(next) && !text.empty() && text.back() != ' '
            && !next.empty() && next.front() != ' ')
            text += ' ';
        text += next;
    }
    return text;
}

// The index of the first cell (table by table) whose pixel rectangle holds
// the point, edges included; -1 when none does.
std::pair<int, int> cellHolding(const std::vector<DetectedTable>& tables, const QPointF& point, double s)
{
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const std::vector<TableCell>& cells = tables[t].cells;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const TableCell& cell = cells[c];
            // Cells are in points and the point is in pixels, hence the factor s. On an edge
            // shared by two cells the earlier cell wins, so a line is filed once.
            if (point.x() >= s * cell.x && point.x() <= s * (cell.x + cell.width) && point.y() >= s * cell.y
                && point.y() <= s * (cell.y + cell.height))
                return {int(t), int(c)};
        }
    }
    return {-1, -1};
}

// Whether the lines filed into a grid's cells read as a table: a few lines
// in each cell with text. A grid around paragraphs (a box drawn around a
// letter, a page divided into panels) holds many lines in few cells. An
// empty grid, a blank form, stays a table.
bool holdsTableText(const std::vector<QList<OcrLine>>& cellLines)
{
    qsizetype filledCells = 0;
    qsizetype lines = 0;
    for (const QList<OcrLine>& cell : cellLines) {
        filledCells += cell.isEmpty() ? 0 : 1;
        lines += cell.size();
    }
    // Multiplying instead of dividing lets an empty grid pass as 0 <= 0. With 3 filled cells, 18
    // lines still make a table and 19 do not.
    return lines <= kMaxLinesPerTableCell * filledCells;
}

RasterTableParams pageOcrTableParams(double dpi)
{
    RasterTableParams params;
    params.dpi = dpi;
    params.minRunPx = 40;
    params.darkThreshold = 128;
    params.maxGapPx = 2;
    params.mergePosTolPx = 2;
    params.mergeOverlapTolPx = 8;
    params.clusterTolPx = 3;
    params.minRows = 2;
    params.minCols = 2;
    params.minBorderedCells = 2;
    params.edgeCoverage = 0.8;
    return params;
}

// The pixels as the temporary image file of one recognition, in a
// directory of its own that goes with its content; null with `error` set on
// failure.
std::unique_ptr<QTemporaryDir> writeOcrImage(const std::vector<uint8_t>& pixels, int width, int height, int stride,
                                             const ConvertOptions& options, QString& path, QString& error)
{
    // Grey, not BGRA: tesseract reads an 8-bit grey page a quarter faster
    // than one with colour and alpha, and recognises from grey anyway.
    if (!encodablePixels(pixels, width, height, stride)) {
        error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "OCR 编码 PNG 失败"));
        return nullptr;
    }
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) {
        error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法创建 OCR 临时目录"));
        return nullptr;
    }
    path = dir->filePath(QStringLiteral("page_%1.png").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    QFile file(path);
    // The flush is checked because a failure to write buffered data may show only then, and the
    // engine is given nothing but the path to read from.
    if (!file.open(QIODevice::WriteOnly)
        || !writeOcrPngGrey(pixels.data(), width, height, stride, ocrDpiOf(options), file) || !file.flush()) {
        error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法写入 OCR 临时图片"));
        return nullptr;
    }
    return dir;
}

} // namespace

bool needsOcr(const std::vector<TextParagraph>& paragraphs, const ConvertOptions& options)
{
    if (!options.ocrEnabled)
        return false;
    if (!options.ocrOnlyWhenLittleText)
        return true;
    std::size_t bytes = 0;
    for (const TextParagraph& paragraph : paragraphs)
        for (const TextRun& run : paragraph)
            bytes += run.text.size();
    // A negative minimum counts as 0 instead of wrapping to a huge unsigned number; at 0 no page
    // qualifies, since no size is below it.
    return bytes < std::size_t(std::max(options.minTextChars, 0));
}

double ocrLineMeanY(const OcrLine& line)
{
    return line.box.isEmpty() ? line.centerY : lineCentre(line).y();
}

std::vector<TextParagraph> ocrLinesToParagraphs(const QList<OcrLine>& lines)
{
    std::vector<TextParagraph> paragraphs;
    TextParagraph current;
    double previousY = -1000000000.0;
    for (const OcrLine& line : lines) {
        if (line.text.trimmed().isEmpty())
            continue;
        // Compares with the last non-blank line and expects top-to-bottom order. Centres 100, 125
        // and 160 give steps of 25 and 35, so the third line opens a new paragraph.
        if (!current.empty() && line.centerY - previousY > kParagraphStepPx) {
            paragraphs.push_back(std::move(current));
            // A moved-from vector has unspecified content, so it is emptied before reuse.
            current.clear();
        }
        current.push_back(ocrRun(line.text));
        previousY = line.centerY;
    }
    if (!current.empty())
        paragraphs.push_back(std::move(current));
    return paragraphs;
}

OcrImageLines recogniseOcrImage(const QString& imagePath, const QString& language)
{
    OcrImageLines result;
    IOcrEngine& engine = ocrEngine();
    if (!engine.isAvailable(&result.error))
        return result;
    const OcrResult recognised = engine.recognize(imagePath, language.isEmpty() ? QStringLiteral("ch") : language);
    if (!recognised.ok) {
        qDebug().noquote() << "[PdfOcr] failed:" << recognised.error;
        result.error = recognised.error;
        return result;
    }
    qDebug() << "[PdfOcr] lines:" << recognised.lines.size();
    result.ok = true;
    // isAvailable() may have left an install hint here although it succeeded.
    result.error.clear();
    result.lines = recognised.lines;
    return result;
}

QList<OcrLine> ocrImage(const std::vector<uint8_t>& pixels, int width, int height, int stride,
                        const ConvertOptions& options, QString* error)
{
    if (error)
        error->clear();
    QString path;
    QString failure;
    // Held to the end of the function: the image file is deleted with this object, and the engine
    // must read it first.
    const std::unique_ptr<QTemporaryDir> dir = writeOcrImage(pixels, width, height, stride, options, path, failure);
    OcrImageLines result = dir ? recogniseOcrImage(path, options.ocrLanguage) : OcrImageLines{false, {}, failure};
    if (!result.ok && error)
        *error = result.error;
    return result.ok ? result.lines : QList<OcrLine>();
}

std::vector<TextParagraph> ocrPageParagraphs(FPDF_PAGE page, const ConvertOptions& options, QString* error)
{
    if (!page)
        return {};
    PageImage image;
    if (!renderForOcr(page, ocrDpiOf(options), image, error))
        return {};
    QString failure;
    const QList<OcrLine> lines = ocrImage(image.pixels, image.width, image.height, image.stride, options, &failure);
    // The text, not the list, tells a failure: a page without recognisable text gives no lines and
    // no error.
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return {};
    }
    return ocrLinesToParagraphs(lines);
}

OcrPageLayout ocrPageLayout(FPDF_PAGE page, const ConvertOptions& options, QString* error)
{
    OcrLayoutJob job = startOcrPageLayout(page, options);
    return finishOcrPageLayout(job, error);
}

OcrLayoutJob startOcrPageLayout(FPDF_PAGE page, const ConvertOptions& options, const OcrLayoutJob* after)
{
    OcrLayoutJob job;
    if (!page) {
        job.error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无效的 PDF 页"));
        return job;
    }
    job.dpi = ocrDpiOf(options);
    PageImage image;
    if (!renderForOcr(page, job.dpi, image, &job.error))
        return job;
    QString path;
    // The job owns the directory, as recognition may still need the file after this function
    // returns.
    job.imageDir = writeOcrImage(image.pixels, image.width, image.height, image.stride, options, path, job.error);
    if (!job.imageDir)
        return job;
    // Started before the table search so that the two overlap. An empty future means there is no
    // earlier job to wait for.
    job.recognise(path, options.ocrLanguage, after ? after->done() : std::shared_future<void>());
    // While the worker reads the page.
    job.tables = detectRasterTables(image.pixels.data(), image.width, image.height, image.stride,
                                    pageOcrTableParams(job.dpi));
    return job;
}

OcrPageLayout finishOcrPageLayout(OcrLayoutJob& job, QString* error)
{
    OcrPageLayout layout;
    if (!job.underWay()) {
        if (error)
            *error = job.error;
        return layout;
    }
    const OcrImageLines recognised = job.take();
    // Only after take() has waited for the recognition may the image be deleted.
    job.imageDir.reset();
    if (!recognised.ok) {
        if (error)
            *error = recognised.error;
        return layout;
    }
    const QList<OcrLine>& lines = recognised.lines;
    std::vector<DetectedTable> tables = std::move(job.tables);
    const double dpi = job.dpi;
    layout.ok = true;

    const double s = dpi / 72.0;
    std::vector<std::vector<QList<OcrLine>>> filed(tables.size());
    for (std::size_t t = 0; t < tables.size(); ++t)
        filed[t].resize(tables[t].cells.size());
    QList<OcrLine> free;
    for (const OcrLine& line : lines) {
        if (line.text.trimmed().isEmpty())
            continue;
        // The centre alone decides, so a line that crosses a cell border still goes to one cell.
        const auto [t, c] = cellHolding(tables, lineCentre(line), s);
        if (t < 0)
            free.append(line);
        else
            filed[std::size_t(t)][std::size_t(c)].append(line);
    }
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (!holdsTableText(filed[t])) {
            // The rejected grid's lines go back among the free ones cell by cell, out of page
            // order; the sort below puts them in place.
            for (const QList<OcrLine>& cellLines : filed[t])
                free.append(cellLines);
            continue;
        }
        for (std::size_t c = 0; c < tables[t].cells.size(); ++c)
            tables[t].cells[c].text = joinCellTexts(filed[t][c]);
        layout.tables.push_back(std::move(tables[t]));
    }

    // Must come before the boxes and paragraphs are built: lineBoxes[i] belongs to lines[i], and
    // the paragraph split compares neighbouring lines.
    sortByMeanY(free);
    for (const OcrLine& line : free)
        layout.lineBoxes.append(lineBoxInPoints(line, s));
    layout.paragraphs = ocrLinesToParagraphs(free);
    layout.lines = std::move(free);
    return layout;
}

} // namespace Varnethert
