#include "office/pptx_to_pdf_engine.h"

#include "app/tr_conv_error.h"
#include "office/office_font_substitutes.h"
#include "office/office_pdf_output.h"
#include "office/pptx_slide_reader.h"
#include "office/undrawn_content.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr double kScale = OfficePdfOutput::kScale;
constexpr double kEmuPerInch = 914400;
constexpr double kTextInset = 5;        // points inside the shape
constexpr double kParagraphStep = 25;   // points, at the least
const QString kDefaultFont = QStringLiteral("SimSun");

QFont runFont(const PptxRun& run, double scale)
{
    QFont font(run.font.isEmpty() ? kDefaultFont : run.font);
    font.setPointSizeF((run.size > 0 ? run.size : 18) * scale);
    font.setBold(run.bold);
    font.setItalic(run.italic);
    return font;
}

void drawPicture(QPainter& painter, const PptxSlide& slide, const PptxShape& shape, const QRectF& box)
{
    const auto bytes = slide.images.constFind(shape.imageRId);
    if (bytes == slide.images.cend())
        return;
    QImage image;
    if (image.loadFromData(*bytes))
        painter.drawImage(box, image);
}

// How the lines of a paragraph are set: the share of the runs' sizes that
// a fitted text body shows, and the step from one line to the next, as a
// share of each line's own height or as an exact distance.
struct LineSetting {
    double fontScale = 1;
    double lineShare = 1;
    double exactLine = 0; // device pixels; 0 = by share
};

LineSetting lineSetting(const PptxParagraph& paragraph, const PptxTextBody& body)
{
    LineSetting setting;
    setting.fontScale = body.fontScale > 0 ? body.fontScale : 1;
    const PptxSpacing& spacing = paragraph.lineSpacing;
    if (spacing.stated && spacing.points > 0) {
        setting.exactLine = spacing.points * kScale;
        return setting;
    }
    const double share = spacing.stated && spacing.share > 0 ? spacing.share : 1;
    setting.lineShare = std::max(0.5, share - body.lineSpacingReduction);
    return setting;
}

struct ParagraphLayout {
    std::unique_ptr<QTextLayout> layout; // null for a paragraph without text
    double height = 0;                   // device pixels
};

Qt::Alignment paragraphAlignment(const QString& algn)
{
    if (algn == u"ctr")
        return Qt::AlignHCenter;
    if (algn == u"r")
        return Qt::AlignRight;
    if (algn == u"just" || algn == u"dist")
        return Qt::AlignJustify;
    return Qt::AlignLeft;
}

// A paragraph's runs in one layout on the writer, so that they follow each
// other at the sizes they print at, wrapped at the given width.
ParagraphLayout paragraphLayout(const PptxParagraph& paragraph, const LineSetting& setting, double width,
                                QPaintDevice* device)
{
    QString text;
    QList<QTextLayout::FormatRange> formats;
    // The bullet takes the look of the first run.
    if (paragraph.bullet && !paragraph.bullet->isEmpty() && !paragraph.runs.isEmpty()) {
        QTextLayout::FormatRange range;
        range.start = 0;
        range.length = int(paragraph.bullet->size()) + 1;
        range.format.setFont(withoutLigatures(runFont(paragraph.runs.first(), setting.fontScale)));
        range.format.setForeground(paragraph.runs.first().colorValue);
        formats << range;
        text = *paragraph.bullet + QLatin1Char(' ');
    }
    for (const PptxRun& run : paragraph.runs) {
        QTextLayout::FormatRange range;
        range.start = int(text.size());
        range.length = int(run.text.size());
        range.format.setFont(withoutLigatures(runFont(run, setting.fontScale)));
        range.format.setForeground(run.colorValue);
        formats << range;
        text += run.text;
    }
    ParagraphLayout laidOut;
    if (text.isEmpty() || width <= 0)
        return laidOut;
    laidOut.layout = std::make_unique<QTextLayout>(text, formats.first().format.font(), device);
    QTextLayout& layout = *laidOut.layout;
    layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(paragraphAlignment(paragraph.alignment));
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, laidOut.height));
        laidOut.height += setting.exactLine > 0 ? setting.exactLine : line.height() * setting.lineShare;
    }
    layout.endLayout();
    return laidOut;
}

// Draws a paragraph wrapped at the width; lines that would leave the page
// are not drawn. Returns the height.
double drawParagraph(QPainter& painter, const PptxParagraph& paragraph, const LineSetting& setting,
                     const QPointF& at, double width, const QRectF& page)
{
    const ParagraphLayout laidOut = paragraphLayout(paragraph, setting, width, painter.device());
    if (!laidOut.layout)
        return 0;
    for (int i = 0; i < laidOut.layout->lineCount(); ++i) {
        const QTextLine line = laidOut.layout->lineAt(i);
        const double top = at.y() + line.y();
        if (at.x() >= page.left() && top >= page.top() && top + line.height() <= page.bottom())
            line.draw(&painter, at);
    }
    return laidOut.height;
}

double paragraphsHeight(const QList<PptxParagraph>& paragraphs, double width, QPaintDevice* device)
{
    double height = 0;
    for (const PptxParagraph& paragraph : paragraphs)
        height += paragraphLayout(paragraph, lineSetting(paragraph, {}), width, device).height;
    return height;
}

// A table cell's text sits inside DrawingML's default cell margins.
constexpr double kCellInsetX = 7.2; // points
constexpr double kCellInsetY = 3.6;
constexpr qsizetype kMaxColumnsWithoutGrid = 1000;

// The table's grid in device pixels: column edges from the grid's widths
// (or equal columns when the grid says nothing), row edges from the rows'
// heights, each row grown to the text of its single-row cells.
struct TableGrid {
    QList<double> columnEdges;
    QList<double> rowEdges;
};

// The grid's columns; only a table without a grid takes them from its rows,
// and then from the cells a row holds, not from the spans they claim.
int columnCount(const PptxTable& table)
{
    if (!table.columnWidths.isEmpty())
        return int(table.columnWidths.size());
    qsizetype count = 0;
    for (const PptxTableRow& row : table.rows)
        count = std::max(count, row.cells.size());
    return int(std::min<qsizetype>(count, kMaxColumnsWithoutGrid));
}

TableGrid tableGrid(const PptxTable& table, const QRectF& box, QPaintDevice* device)
{
    TableGrid grid;
    const int columns = columnCount(table);
    grid.columnEdges << box.left();
    for (int j = 0; j < columns; ++j) {
        const double width = j < table.columnWidths.size() && table.columnWidths[j] > 0
                                 ? table.columnWidths[j] * kScale
                                 : box.width() / std::max(1, columns);
        grid.columnEdges << grid.columnEdges.last() + width;
    }
    grid.rowEdges << box.top();
    for (const PptxTableRow& row : table.rows) {
        double height = row.height * kScale;
        int column = 0;
        for (const PptxTableCell& cell : row.cells) {
            if (column >= columns)
                break;
            const int span = std::clamp(cell.gridSpan, 1, columns - column);
            const int last = column + span;
            if (!cell.hMerge && !cell.vMerge && cell.rowSpan == 1) {
                const double width = grid.columnEdges[last] - grid.columnEdges[column] - 2 * kCellInsetX * kScale;
                height = std::max(height, paragraphsHeight(cell.paragraphs, width, device) + 2 * kCellInsetY * kScale);
            }
            column += cell.hMerge ? 1 : span;
        }
        grid.rowEdges << grid.rowEdges.last() + height;
    }
    return grid;
}

// Every cell that is not covered by a neighbour's span: its border, then
// its text from the top-left inside the cell margins.
void drawTable(QPainter& painter, const PptxTable& table, const QRectF& box, const QRectF& page)
{
    const TableGrid grid = tableGrid(table, box, painter.device());
    const int columns = int(grid.columnEdges.size()) - 1;
    painter.save();
    painter.setPen(QPen(Qt::black, 0.75 * kScale));
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        int column = 0;
        for (const PptxTableCell& cell : table.rows[i].cells) {
            if (column >= columns)
                break;
            const int span = cell.hMerge ? 1 : std::clamp(cell.gridSpan, 1, columns - column);
            const int last = column + span;
            const qsizetype lastRow = std::min(i + cell.rowSpan, table.rows.size());
            if (!cell.hMerge && !cell.vMerge) {
                const QRectF area(QPointF(grid.columnEdges[column], grid.rowEdges[i]),
                                  QPointF(grid.columnEdges[last], grid.rowEdges[lastRow]));
                painter.drawRect(area);
                const QRectF inner = area.adjusted(kCellInsetX * kScale, kCellInsetY * kScale,
                                                   -kCellInsetX * kScale, -kCellInsetY * kScale);
                double y = inner.top();
                for (const PptxParagraph& paragraph : cell.paragraphs)
                    y += drawParagraph(painter, paragraph, lineSetting(paragraph, {}), QPointF(inner.left(), y),
                                       inner.width(), page);
            }
            column += span;
        }
    }
    painter.restore();
}

// The space a paragraph's spacing stands for, in device pixels: exact
// points, or a share of a line of its largest run.
double spacingHeight(const PptxSpacing& spacing, const PptxParagraph& paragraph, double fontScale)
{
    if (!spacing.stated)
        return 0;
    if (spacing.points > 0)
        return spacing.points * kScale;
    int size = 0;
    for (const PptxRun& run : paragraph.runs)
        size = std::max(size, run.size);
    return spacing.share * size * 1.2 * fontScale * kScale;
}

// The text starts inside the insets the text body states, 5 points where it
// states none. A paragraph that states its spacing takes its lines and that
// spacing; one that states nothing takes at least 25 points (as much less
// as a fitted text is shrunk), more when its lines need it.
// Sets the shape's paragraphs from `top` down, drawing them when `draw`;
// returns where the text ends.
double setParagraphs(QPainter& painter, const PptxShape& shape, const QRectF& box, const QRectF& page, double top,
                     bool draw)
{
    const QMarginsF stated = shape.textBody.insets;
    const auto inset = [](double side) { return (side >= 0 ? side : kTextInset) * kScale; };
    const double left = box.left() + inset(stated.left());
    const double width = std::min(box.right(), page.right()) - inset(stated.right()) - left;
    double y = top;
    for (qsizetype i = 0; i < shape.paragraphs.size(); ++i) {
        const PptxParagraph& paragraph = shape.paragraphs[i];
        const LineSetting setting = lineSetting(paragraph, shape.textBody);
        const bool spaced =
            paragraph.lineSpacing.stated || paragraph.spaceBefore.stated || paragraph.spaceAfter.stated;
        if (i > 0)
            y += spacingHeight(paragraph.spaceBefore, paragraph, setting.fontScale);
        // A list level's margin moves the paragraph in, never past the box.
        const double margin = std::clamp(paragraph.marginLeft * kScale, 0.0, std::max(0.0, width / 2));
        const QPointF at(left + margin, y);
        const double height = draw ? drawParagraph(painter, paragraph, setting, at, width - margin, page)
                                   : paragraphLayout(paragraph, setting, width - margin, painter.device()).height;
        const bool last = i + 1 == shape.paragraphs.size();
        y += spaced ? height + (last ? 0 : spacingHeight(paragraph.spaceAfter, paragraph, setting.fontScale))
                    : last ? height : std::max(kParagraphStep * setting.fontScale * kScale, height);
    }
    return y;
}

// A text body anchored at the middle or the bottom of its box ("anchor")
// sets its text there, as long as the text fits; else from the top.
void drawText(QPainter& painter, const PptxShape& shape, const QRectF& box, const QRectF& page)
{
    const QMarginsF stated = shape.textBody.insets;
    const auto inset = [](double side) { return (side >= 0 ? side : kTextInset) * kScale; };
    const double top = box.top() + inset(stated.top());
    const double bottom = box.bottom() - inset(stated.bottom());
    const QString& anchor = shape.textBody.anchor;
    double offset = 0;
    if (anchor == u"ctr" || anchor == u"b") {
        const double room = bottom - top - (setParagraphs(painter, shape, box, page, top, false) - top);
        if (room > 0)
            offset = anchor == u"ctr" ? room / 2 : room;
    }
    setParagraphs(painter, shape, box, page, top + offset, true);
}

void drawSlide(QPainter& painter, const PptxSlide& slide, const QRectF& page)
{
    painter.fillRect(page, slide.background);
    if (!slide.backgroundImage.isEmpty()) {
        QImage picture;
        if (picture.loadFromData(slide.backgroundImage))
            painter.drawImage(page, picture);
    }
    for (const PptxShape& shape : slide.shapes) {
        const QRectF box(shape.rect.x() * kScale, shape.rect.y() * kScale, shape.rect.width() * kScale,
                         shape.rect.height() * kScale);
        if (shape.kind == 1) {
            drawPicture(painter, slide, shape, box);
            continue;
        }
        if (shape.fill.isValid() && shape.fill.alpha() > 0)
            painter.fillRect(box, shape.fill);
        if (!shape.table.rows.isEmpty())
            drawTable(painter, shape.table, box, page);
        else
            drawText(painter, shape, box, page);
    }
}

UndrawnContent undrawnContent(const PptxPresentation& presentation)
{
    UndrawnContent undrawn;
    for (qsizetype i = 0; i < presentation.slides.size(); ++i) {
        const PptxSlide& slide = presentation.slides[i];
        const QString where = QStringLiteral("slide %1").arg(i + 1);
        for (const PptxShape& shape : slide.shapes)
            if (shape.kind == 1)
                undrawn.checkPicture(slide.images.value(shape.imageRId), where);
        undrawn.checkPicture(slide.backgroundImage, where);
        for (const QString& uri : slide.graphicUris)
            undrawn.checkGraphic(uri, where);
    }
    return undrawn;
}

} // namespace

OfficeConvertResult PptxToPdfEngine::convert(const QString& input, const QString& output,
                                             const PptxToPdfOptions& options,
                                             const std::function<void(int)>& progress) const
{
    OfficeConvertResult result;
    const auto report = [&](int percent) {
        if (progress)
            progress(percent);
    };
    qDebug() << "[PptxToPdf] Starting conversion:" << input << "->" << output;
    report(5);
    PptxPresentation presentation;
    presentation.widthEmu = 9144000;
    presentation.heightEmu = 6858000;
    if (!parsePptx(input, PptxReaderVariant::Positioned, presentation)) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法解析 PPTX 文件"));
        qDebug() << "[PptxToPdf] Parse failed";
        return result;
    }
    qDebug() << "[PptxToPdf] Parsed" << presentation.slides.size() << "slides";
    if (options.maxSlides > 0 && options.maxSlides < presentation.slides.size())
        presentation.slides.resize(options.maxSlides);
    report(60);
    if (!renderSlidesToPdf(presentation, output, options)) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法生成 PDF"));
        qDebug() << "[PptxToPdf] Render failed";
        return result;
    }
    report(100);
    qDebug() << "[PptxToPdf] Conversion successful";
    result.success = true;
    result.outputPath = output;
    result.notice = undrawnContent(presentation).notice("[PptxToPdf]");
    return result;
}

bool PptxToPdfEngine::renderSlidesToPdf(const PptxPresentation& presentation, const QString& output,
                                        const PptxToPdfOptions& options)
{
    useInstalledFontsForOfficeDefaults();
    const double width = presentation.widthEmu > 0 ? presentation.widthEmu / kEmuPerInch * 72 : options.defaultWidthPt;
    const double height =
        presentation.heightEmu > 0 ? presentation.heightEmu / kEmuPerInch * 72 : options.defaultHeightPt;
    qDebug() << "[PptxToPdf] Rendering slides:" << width << "x" << height << "points";
    OfficePdfOutput pdf(output, QSizeF(width, height), QMarginsF());
    if (!pdf.isOpen())
        return false;
    QPainter painter;
    if (!painter.begin(&pdf.writer()))
        return false;
    const QRectF page(0, 0, width * kScale, height * kScale);
    for (qsizetype i = 0; i < presentation.slides.size(); ++i) {
        if (i > 0)
            pdf.writer().newPage();
        drawSlide(painter, presentation.slides[i], page);
    }
    const bool painted = painter.end();
    const bool written = painted && pdf.commit();
    qDebug() << "[PptxToPdf] PDF created:" << (written ? 1 : 0);
    return written;
}
