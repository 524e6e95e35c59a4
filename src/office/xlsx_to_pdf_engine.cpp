#include "office/xlsx_to_pdf_engine.h"

#include "app/tr_conv_error.h"
#include "office/glyph_line_painter.h"
#include "office/office_font_substitutes.h"
#include "office/office_pdf_output.h"
#include "office/xlsx_workbook_reader.h"
#include "office/undrawn_content.h"

#include <QDebug>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

constexpr double kScale = OfficePdfOutput::kScale;
constexpr double kTitleHeight = 30;
constexpr double kFirstRowOffset = 40;
constexpr double kRowHeight = 20;
constexpr double kCellInset = 2;
constexpr double kMinColumnWidth = 48; // Excel's default column
const QString kFont = QStringLiteral("SimSun");

qsizetype widestRow(const XlsxSheetData& sheet)
{
    qsizetype widest = 0;
    for (const QList<XlsxCellData>& row : sheet.rows)
        widest = std::max(widest, row.size());
    return widest;
}

// Draws the sheets in points from the paper's edges; every page is begun
// only when something is drawn on it, so neither an empty sheet nor the end
// of a sheet leaves a blank page.
class SheetPainter {
public:
    SheetPainter(QPainter& painter, QPdfWriter& writer, const XlsxToPdfOptions& options)
        : m_painter(painter), m_writer(writer), m_options(options)
    {
        m_bodyFont = QFont(kFont);
        m_bodyFont.setPointSizeF(10);
        m_titleFont = QFont(kFont);
        m_titleFont.setPointSizeF(12);
        m_titleFont.setWeight(QFont::Bold);
        m_bodyFont = withoutLigatures(m_bodyFont);
        m_titleFont = withoutLigatures(m_titleFont);
        m_gridPen = QPen(QBrush(Qt::gray), 0.5);
        m_painter.setFont(m_bodyFont);
        m_cellText = std::make_unique<GlyphLinePainter>(m_painter.font(), kScale);
    }

    // A sheet wider than one page of columns (each at least an Excel
    // default column wide) goes on in bands: all rows of the first columns,
    // then all rows of the next ones, as LibreOffice prints it.
    void drawSheet(const XlsxSheetData& sheet)
    {
        const qsizetype columns = widestRow(sheet);
        if (columns == 0)
            return;
        const double tableWidth = m_options.pageWidth - m_options.marginLeft - m_options.marginRight;
        const qsizetype bandColumns =
            std::min(columns, std::max<qsizetype>(1, qsizetype(tableWidth / kMinColumnWidth)));
        for (qsizetype first = 0; first < columns; first += bandColumns) {
            startPage();
            double y = m_options.marginTop;
            if (first == 0) {
                m_painter.setFont(m_titleFont);
                m_painter.setPen(Qt::black);
                m_painter.drawText(device(m_options.marginLeft, m_options.marginTop, tableWidth, kTitleHeight),
                                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, sheet.name);
                y += kFirstRowOffset;
            }
            drawBand(sheet, first, std::min(columns, first + bandColumns), tableWidth / double(bandColumns), y);
        }
    }

private:
    static QRectF device(double x, double y, double width, double height)
    {
        return QRectF(x * kScale, y * kScale, width * kScale, height * kScale);
    }

    // The writer opens with its first page; later pages on demand.
    void startPage()
    {
        if (m_pageUsed)
            m_writer.newPage();
        m_pageUsed = true;
    }

    void drawBand(const XlsxSheetData& sheet, qsizetype firstColumn, qsizetype endColumn, double cellWidth,
                  double y)
    {
        m_painter.setFont(m_bodyFont);
        const QFontMetricsF body = m_painter.fontMetrics();
        const double lastRowTop = m_options.pageHeight - m_options.marginBottom - kRowHeight;
        const qsizetype columns = endColumn - firstColumn;
        double pageTop = y;
        for (qsizetype r = 0; r < sheet.rows.size(); ++r) {
            if (r > 0 && y > lastRowTop) {
                drawGrid(pageTop, y, columns, cellWidth);
                startPage();
                y = pageTop = m_options.marginTop;
            }
            drawRowTexts(sheet.rows[r], firstColumn, endColumn, cellWidth, y, body);
            y += kRowHeight;
        }
        drawGrid(pageTop, y, columns, cellWidth);
    }

    // The frames of the cells from `top` to `bottom` (the rows of one page),
    // as whole lines.
    void drawGrid(double top, double bottom, qsizetype columns, double cellWidth)
    {
        m_painter.setPen(m_gridPen);
        const double left = m_options.marginLeft;
        const double right = left + double(columns) * cellWidth;
        for (double y = top; y <= bottom + 0.01; y += kRowHeight)
            m_painter.drawLine(QPointF(left, y) * kScale, QPointF(right, y) * kScale);
        for (qsizetype j = 0; j <= columns; ++j) {
            const double x = left + double(j) * cellWidth;
            m_painter.drawLine(QPointF(x, top) * kScale, QPointF(x, bottom) * kScale);
        }
    }

    // Like a spreadsheet, a text runs on over the empty cells to its right
    // and is elided only where a filled cell or the band's end stops it; it
    // sits on one line, centred in its row.
    void drawRowTexts(const QList<XlsxCellData>& row, qsizetype firstColumn, qsizetype endColumn, double cellWidth,
                      double y, const QFontMetricsF& body)
    {
        m_painter.setPen(Qt::black);
        const double baseline =
            (y + kRowHeight / 2) * kScale + (body.ascent() - body.descent()) / 2;
        for (qsizetype j = firstColumn; j < std::min(endColumn, row.size()); ++j) {
            if (row[j].text.isEmpty())
                continue;
            qsizetype span = 1;
            while (j + span < endColumn && (j + span >= row.size() || row[j + span].text.isEmpty()))
                ++span;
            const double x = m_options.marginLeft + double(j - firstColumn) * cellWidth + kCellInset;
            const double width = (double(span) * cellWidth - 2 * kCellInset) * kScale;
            QString text = row[j].text;
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            const QPointF start(x * kScale, baseline);
            if (m_cellText->add(text, start, width))
                continue;
            // In the order of the cells, for a reader of the text.
            m_cellText->flush(m_painter);
            if (body.horizontalAdvance(text) > width)
                text = body.elidedText(text, Qt::ElideRight, int(width));
            m_painter.drawText(start, text);
        }
        m_cellText->flush(m_painter);
    }

    QPainter& m_painter;
    QPdfWriter& m_writer;
    const XlsxToPdfOptions& m_options;
    QFont m_bodyFont;
    QFont m_titleFont;
    QPen m_gridPen;
    std::unique_ptr<GlyphLinePainter> m_cellText; // most cells' text, unshaped
    bool m_pageUsed = false;
};

} // namespace

OfficeConvertResult XlsxToPdfEngine::convert(const QString& input, const QString& output,
                                             const XlsxToPdfOptions& options,
                                             const std::function<void(int)>& progress) const
{
    OfficeConvertResult result;
    const auto report = [&](int percent) {
        if (progress)
            progress(percent);
    };
    qDebug() << "[XlsxToPdf] Starting conversion:" << input << "->" << output;
    report(5);
    XlsxWorkbookData workbook;
    if (!parseXlsx(input, XlsxReaderVariant::Pdf, workbook, options.readBudget)) {
        result.message = workbook.overBudget ? workbookTooLarge()
                                             : trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法解析 XLSX 文件"));
        qDebug() << "[XlsxToPdf] Parse failed";
        return result;
    }
    qDebug() << "[XlsxToPdf] Parsed" << workbook.sheets.size() << "sheets";
    report(60);
    if (!renderSheetsToPdf(workbook, output, options)) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法生成 PDF"));
        qDebug() << "[XlsxToPdf] Render failed";
        return result;
    }
    report(100);
    qDebug() << "[XlsxToPdf] Conversion successful";
    result.success = true;
    result.outputPath = output;
    UndrawnContent undrawn;
    for (const XlsxSheetData& sheet : workbook.sheets)
        if (sheet.hasDrawing)
            undrawn.addDrawing(sheet.name);
    result.notice = undrawn.notice("[XlsxToPdf]");
    return result;
}

bool XlsxToPdfEngine::renderSheetsToPdf(const XlsxWorkbookData& workbook, const QString& output,
                                        const XlsxToPdfOptions& options)
{
    useInstalledFontsForOfficeDefaults();
    // The engine applies the margins itself, once.
    OfficePdfOutput pdf(output, QSizeF(options.pageWidth, options.pageHeight), QMarginsF());
    if (!pdf.isOpen())
        return false;
    QPainter painter;
    if (!painter.begin(&pdf.writer()))
        return false;
    SheetPainter sheets(painter, pdf.writer(), options);
    for (const XlsxSheetData& sheet : workbook.sheets)
        sheets.drawSheet(sheet);
    const bool painted = painter.end();
    const bool written = painted && pdf.commit();
    qDebug() << "[XlsxToPdf] PDF created:" << (written ? 1 : 0);
    return written;
}
