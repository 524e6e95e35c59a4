#include "office/docx_to_pdf_engine.h"

#include "office/undrawn_content.h"

#include "app/tr_conv_error.h"
#include "office/docx_body_reader.h"
#include "office/docx_table_grid.h"
#include "office/office_conversion.h"
#include "office/office_font_substitutes.h"
#include "office/office_pdf_output.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QTextTable>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr double kDefaultWidth = 595;
constexpr double kDefaultHeight = 842;
constexpr double kMinTextWidth = 72;
const QString kDefaultFont = QStringLiteral("SimSun");

// The document is laid out in the writer's device pixels, so that its fonts
// are measured at the writer's resolution; lengths in points become pixels.
constexpr double kScale = OfficePdfOutput::kScale;

int pointSize(int sizeHalfPoints)
{
    const int points = sizeHalfPoints / 2;
    return points < 6 ? 11 : points;
}

Qt::Alignment blockAlignment(const QString& alignment)
{
    if (alignment == u"center")
        return Qt::AlignCenter;
    if (alignment == u"right")
        return Qt::AlignRight;
    if (alignment == u"both" || alignment == u"justify")
        return Qt::AlignJustify;
    return Qt::AlignLeft;
}

QTextCharFormat charFormat(const DocxRun& run)
{
    QTextCharFormat format;
    format.setFontFamilies({run.font.isEmpty() ? kDefaultFont : run.font});
    format.setFontPointSize(pointSize(run.sizeHalfPoints));
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    format.setFontUnderline(run.underline);
    if (!run.color.isEmpty()) {
        const QColor color = QColor::fromString(run.color);
        if (color.isValid())
            format.setForeground(QBrush(color));
    }
    setNoLigatures(format);
    return format;
}

// Lengths in text formats (margins, indents, tab stops, borders, paddings,
// column widths, image sizes) are in pixels of the screen's resolution,
// which the layout scales to its paint device, unlike the page size and the
// fonts; this many of them make one point.
double formatUnitsPerPoint()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 100.0;
    return dpi / 72.0;
}

// Word's default cell margins: 0.08 inch left and right, none above and below.
constexpr double kCellPaddingX = 5.75;

// One edge of a cell: the cell's own, else the table's outer or inner line.
const DocxBorder& cellEdge(const DocxBorder& own, const DocxBorder& outer, const DocxBorder& inner, bool atOuterEdge)
{
    if (own.state != DocxBorder::State::Unset)
        return own;
    return atOuterEdge ? outer : inner;
}

double lastParagraphSpacingAfter(const DocxTableCell& cell)
{
    if (!cell.items.isEmpty()) {
        const DocxBodyItem& last = cell.items.back();
        return last.kind == DocxBodyItemKind::Paragraph ? cell.paragraphs.value(last.index).spacingAfter : 0;
    }
    return cell.paragraphs.isEmpty() ? 0 : cell.paragraphs.back().spacingAfter;
}

// The four edges a placed cell draws.
struct CellEdges {
    const DocxBorder& top;
    const DocxBorder& bottom;
    const DocxBorder& left;
    const DocxBorder& right;
};

CellEdges cellEdges(const DocxGridCell& placed, const DocxTable& table, int rows, int columns)
{
    const DocxTableCell& cell = *placed.cell;
    const DocxBorders& frame = table.borders;
    return {cellEdge(cell.borders.top, frame.top, frame.insideH, placed.row == 0),
            cellEdge(cell.borders.bottom, frame.bottom, frame.insideH, placed.row + placed.rowSpan >= rows),
            cellEdge(cell.borders.left, frame.left, frame.insideV, placed.column == 0),
            cellEdge(cell.borders.right, frame.right, frame.insideV, placed.column + placed.colSpan >= columns)};
}

// Collapsed borders cost the layout a look at every neighbour of every
// cell; a table without a single line lays out the same without them.
bool drawsAnyEdge(const std::vector<DocxGridCell>& cells, const DocxTable& table, int rows, int columns)
{
    return std::any_of(cells.cbegin(), cells.cend(), [&](const DocxGridCell& placed) {
        const CellEdges edges = cellEdges(placed, table, rows, columns);
        return edges.top.state == DocxBorder::State::Line || edges.bottom.state == DocxBorder::State::Line
               || edges.left.state == DocxBorder::State::Line || edges.right.state == DocxBorder::State::Line;
    });
}

QTextTableCellFormat cellFormat(const DocxGridCell& placed, const DocxTable& table, int rows, int columns)
{
    const double unit = formatUnitsPerPoint();
    const DocxTableCell& cell = *placed.cell;
    const auto [top, bottom, left, right] = cellEdges(placed, table, rows, columns);
    QTextTableCellFormat format;
    // Only the edges with a line get properties: the layout looks a cell's
    // format up again and again, and edges left out draw nothing.
    const auto color = [](const DocxBorder& edge) {
        return QBrush(edge.color.isEmpty() ? QColor(Qt::black) : QColor::fromString(edge.color));
    };
    if (top.state == DocxBorder::State::Line) {
        format.setTopBorder(top.widthPt * unit);
        format.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setTopBorderBrush(color(top));
    }
    if (bottom.state == DocxBorder::State::Line) {
        format.setBottomBorder(bottom.widthPt * unit);
        format.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBottomBorderBrush(color(bottom));
    }
    if (left.state == DocxBorder::State::Line) {
        format.setLeftBorder(left.widthPt * unit);
        format.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setLeftBorderBrush(color(left));
    }
    if (right.state == DocxBorder::State::Line) {
        format.setRightBorder(right.widthPt * unit);
        format.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setRightBorderBrush(color(right));
    }
    format.setLeftPadding(kCellPaddingX * unit);
    format.setRightPadding(kCellPaddingX * unit);
    format.setTopPadding(0);
    // The layout drops the spacing after a cell's last paragraph, which
    // Word keeps inside the cell.
    format.setBottomPadding(lastParagraphSpacingAfter(cell) * unit);
    if (!cell.fill.isEmpty()) {
        const QColor fill = QColor::fromString(cell.fill);
        if (fill.isValid())
            format.setBackground(fill);
    }
    return format;
}

// Grid column widths as the document gives them, narrowed in proportion when
// the table is wider than the room it has; empty when the grid gives none.
QList<QTextLength> columnWidths(const DocxTable& table, int columns, double roomPt)
{
    if (table.columnWidthsPt.size() != columns)
        return {};
    double total = 0;
    for (double width : table.columnWidthsPt)
        total += std::max(width, 0.0);
    if (total <= 0)
        return {};
    const double factor = std::min(1.0, roomPt / total);
    const double unit = formatUnitsPerPoint();
    QList<QTextLength> widths;
    for (double width : table.columnWidthsPt)
        widths << QTextLength(QTextLength::FixedLength, std::max(width, 0.0) * factor * unit);
    return widths;
}

QTextBlockFormat blockFormat(const DocxParagraph& paragraph)
{
    const double unit = formatUnitsPerPoint();
    QTextBlockFormat format;
    format.setAlignment(blockAlignment(paragraph.alignment));
    format.setTopMargin(paragraph.spacingBefore * unit);
    format.setBottomMargin(paragraph.spacingAfter * unit);
    if (paragraph.lineSpacing > 0 && qAbs(paragraph.lineSpacing - 1) > 0.01)
        format.setLineHeight(paragraph.lineSpacing * 100, QTextBlockFormat::ProportionalHeight);
    if (paragraph.indentLeft > 0)
        format.setLeftMargin(paragraph.indentLeft * unit);
    if (paragraph.firstLineIndent != 0)
        format.setTextIndent(std::max(paragraph.firstLineIndent, -paragraph.indentLeft) * unit);
    if (!paragraph.listLabel.isEmpty()) {
        // The label hangs in the first-line indent; the text after it
        // starts at the paragraph's indent, as Word's tab after the number.
        const double hanging = std::max(-paragraph.firstLineIndent, 0.0);
        format.setTabPositions({QTextOption::Tab(hanging * unit, QTextOption::LeftTab)});
    }
    if (paragraph.headingLevel >= 0 && paragraph.headingLevel < 6)
        format.setHeadingLevel(paragraph.headingLevel + 1);
    if (paragraph.pageBreakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

// Bounds on what one layout holds. Qt lays a block out whole and looks for a
// word's end before it breaks a line, so a word of millions of letters or a
// paragraph of a million runs would take the square of its length and
// memory in proportion: text goes into blocks of at most kMaxBlockChars
// characters and kMaxBlockRuns runs, a word longer than kLongWordChars is
// broken where the line ends (as Word breaks it), and the body is laid out
// in stretches of about kMaxStretchChars characters.
constexpr qsizetype kMaxBlockChars = 16384;
constexpr int kMaxBlockRuns = 2048;
constexpr qsizetype kLongWordChars = 256;
constexpr qsizetype kMaxStretchChars = 512 * 1024;
// A long word is measured this many characters at a time.
constexpr qsizetype kWordMeasureChars = 65536;

// What the writers of one body share: the device that measures the text,
// the characters of the stretch so far and whether to go on.
struct FlowState {
    QPaintDevice* device = nullptr;
    std::function<bool()> keepGoing;
    qsizetype stretchChars = 0;
    bool stopped = false;

    bool goOn()
    {
        if (!stopped && keepGoing && !keepGoing())
            stopped = true;
        return !stopped;
    }
};

// The lengths of the lines that `word` makes in `format` at `widthPx`
// device pixels when broken anywhere; the last may be short.
QList<qsizetype> wordLineLengths(const QString& word, const QTextCharFormat& format, double widthPx,
                                 QPaintDevice* device)
{
    QList<qsizetype> lengths;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    qsizetype at = 0;
    while (at < word.size()) {
        const qsizetype count = std::min(kWordMeasureChars, word.size() - at);
        QTextLayout layout(word.mid(at, count), format.font(), device);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<qsizetype> piece;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthPx);
            piece << std::max(1, line.textLength());
        }
        layout.endLayout();
        // The last line of a measured piece may go on with the next piece.
        const bool more = at + count < word.size();
        if (more && piece.size() > 1)
            piece.removeLast();
        for (const qsizetype length : piece) {
            lengths << length;
            at += length;
        }
        if (piece.isEmpty())
            at += count;
    }
    return lengths;
}

// Paragraphs and tables, in order, into one flow of the text document: the
// body or a table cell.
class FlowWriter {
public:
    FlowWriter(QTextDocument& text, const DocxDocument& document, QTextCursor cursor, double widthPt,
               FlowState& state)
        : m_text(&text), m_document(document), m_cursor(cursor), m_widthPt(widthPt), m_state(state)
    {
    }

    // The body's hard page breaks call `pageBreak`, which ends the text so
    // far and hands the writer a fresh document through `restart`.
    void onPageBreak(std::function<void()> pageBreak) { m_pageBreak = std::move(pageBreak); }
    void restart(QTextDocument& text)
    {
        m_text = &text;
        m_cursor = QTextCursor(&text);
        m_blockFree = true;
        m_written = false;
        m_previous = nullptr;
        m_previousBlock = QTextBlock();
    }

    void addParagraph(const DocxParagraph& paragraph)
    {
        if (!m_state.goOn())
            return;
        QTextBlockFormat format = blockFormat(paragraph);
        if (paragraph.pageBreakBefore && m_pageBreak) {
            format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            if (m_written)
                m_pageBreak();
        } else if (m_pageBreak && m_written && m_state.stretchChars > kMaxStretchChars) {
            m_pageBreak();
        }
        m_written = true;
        const bool sameStyleAbove = m_previous && paragraph.contextualSpacing
                                    && m_previous->styleId == paragraph.styleId;
        if (sameStyleAbove) {
            format.setTopMargin(0);
            QTextBlockFormat above = m_previousBlock.blockFormat();
            above.setBottomMargin(0);
            QTextCursor(m_previousBlock).setBlockFormat(above);
        }
        // The flow's first block, and the one Qt keeps after a table, take
        // the paragraph: no empty line above the text.
        if (m_blockFree)
            m_cursor.setBlockFormat(format);
        else
            m_cursor.insertBlock(format);
        m_blockFree = false;
        m_blockChars = 0;
        m_blockRuns = 0;
        m_lineWidthPx = std::max(m_widthPt - std::max(paragraph.indentLeft, 0.0)
                                     - std::max(paragraph.firstLineIndent, 0.0), kMinTextWidth / 4)
                        * kScale * 0.99;
        if (!paragraph.listLabel.isEmpty())
            m_cursor.insertText(paragraph.listLabel + QLatin1Char('\t'), labelFormat(paragraph));
        // Runs that look alike are one piece of text to the layout.
        QString pending;
        QTextCharFormat pendingFormat;
        const auto flush = [&] {
            if (!pending.isEmpty())
                addText(pending, pendingFormat, format);
            pending.clear();
        };
        for (const DocxRun& run : paragraph.runs) {
            if (m_state.stopped)
                return;
            if (!run.imageRelId.isEmpty()) {
                flush();
                addPicture(run);
                continue;
            }
            const QTextCharFormat runFormat = charFormat(run);
            if (runFormat != pendingFormat)
                flush();
            pendingFormat = runFormat;
            pending += run.text;
            if (pending.size() >= kMaxBlockChars)
                flush();
        }
        flush();
        m_previous = &paragraph;
        m_previousBlock = m_cursor.block();
    }

    void addTable(const DocxTable& table)
    {
        if (!m_state.goOn())
            return;
        const int rows = int(table.rows.size());
        const int columns = gridColumnCount(table);
        if (rows == 0 || columns == 0)
            return;
        m_written = true;
        const std::vector<DocxGridCell> cells = placeTableCells(table);
        QTextTableFormat format;
        format.setBorderCollapse(drawsAnyEdge(cells, table, rows, columns));
        format.setBorder(0);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        format.setCellPadding(0);
        format.setCellSpacing(0);
        format.setAlignment(Qt::AlignLeft);
        const QList<QTextLength> widths = columnWidths(table, columns, m_widthPt);
        if (widths.isEmpty())
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        else
            format.setColumnWidthConstraints(widths);
        QTextTable* grid = m_cursor.insertTable(rows, columns, format);
        for (const DocxGridCell& placed : cells) {
            if (placed.row >= rows || placed.column >= columns)
                continue;
            const int rowSpan = std::min(placed.rowSpan, rows - placed.row);
            const int colSpan = std::min(placed.colSpan, columns - placed.column);
            if (rowSpan > 1 || colSpan > 1)
                grid->mergeCells(placed.row, placed.column, rowSpan, colSpan);
            QTextTableCell cell = grid->cellAt(placed.row, placed.column);
            cell.setFormat(cellFormat(placed, table, rows, columns));
            double cellWidth = m_widthPt;
            const double unit = formatUnitsPerPoint();
            if (!widths.isEmpty()) {
                cellWidth = 0;
                for (int c = placed.column; c < placed.column + colSpan; ++c)
                    cellWidth += widths.at(c).rawValue() / unit;
            }
            FlowWriter inner(*m_text, m_document, cell.firstCursorPosition(),
                             std::max(cellWidth - 2 * kCellPaddingX, kMinTextWidth / 4), m_state);
            inner.addCell(*placed.cell);
        }
        // Back out of the table into the flow's block right after it.
        m_cursor.setPosition(grid->lastPosition() + 1);
        m_blockFree = true;
        m_previous = nullptr;
    }

private:
    void addCell(const DocxTableCell& cell)
    {
        if (cell.items.isEmpty()) {
            for (const DocxParagraph& paragraph : cell.paragraphs)
                addParagraph(paragraph);
            return;
        }
        for (const DocxBodyItem& item : cell.items) {
            if (item.kind == DocxBodyItemKind::Paragraph && item.index >= 0 && item.index < cell.paragraphs.size())
                addParagraph(cell.paragraphs[item.index]);
            else if (item.kind == DocxBodyItemKind::Table && item.index >= 0 && item.index < int(cell.tables.size()))
                addTable(cell.tables[size_t(item.index)]);
        }
    }

    // Text with its line breaks kept inside the paragraph; a page break
    // continues the paragraph on a new page.
    void addText(const QString& text, const QTextCharFormat& format, const QTextBlockFormat& block)
    {
        const QStringList pages = text.split(QLatin1Char('\f'));
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                QTextBlockFormat next = block;
                next.setTopMargin(0);
                if (m_pageBreak) {
                    m_pageBreak();
                    m_cursor.setBlockFormat(next);
                    m_blockFree = false;
                    m_written = true;
                } else {
                    next.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                    m_cursor.insertBlock(next);
                }
            }
            QString piece = pages[i];
            piece.replace(QLatin1Char('\n'), QChar::LineSeparator);
            if (!piece.isEmpty())
                insertBounded(withLongWordsBroken(piece, format), format, block);
        }
    }

    // Every word longer than kLongWordChars starts a line of its own and
    // ends each line where the line is full.
    QString withLongWordsBroken(const QString& text, const QTextCharFormat& format) const
    {
        QString out;
        qsizetype wordStart = 0;
        const auto isBreak = [](QChar c) { return c.isSpace() || c == QChar::LineSeparator; };
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && !isBreak(text.at(i)))
                continue;
            const qsizetype length = i - wordStart;
            if (length > kLongWordChars && m_state.device) {
                const bool lineStart = (out.isEmpty() && m_blockChars == 0) || isBreak(out.isEmpty() ? QChar() : out.back());
                if (!lineStart && !out.isEmpty())
                    out += QChar::LineSeparator;
                const QString word = text.mid(wordStart, length);
                qsizetype at = 0;
                for (const qsizetype line : wordLineLengths(word, format, m_lineWidthPx, m_state.device)) {
                    if (at > 0)
                        out += QChar::LineSeparator;
                    out += QStringView(word).mid(at, line);
                    at += line;
                }
            } else {
                out += QStringView(text).mid(wordStart, length);
            }
            if (i < text.size())
                out += text.at(i);
            wordStart = i + 1;
        }
        return out;
    }

    // Inserts text into the current block and, where the block is full, into
    // blocks that continue it: after a line break or a space where there is
    // one near the end, else where the bound falls.
    void insertBounded(const QString& text, const QTextCharFormat& format, const QTextBlockFormat& block)
    {
        if (++m_blockRuns > kMaxBlockRuns)
            continueBlock(block);
        qsizetype at = 0;
        while (at < text.size() && !m_state.stopped) {
            if (m_blockChars >= kMaxBlockChars)
                continueBlock(block);
            qsizetype take = std::min(kMaxBlockChars - m_blockChars, text.size() - at);
            bool dropSeparator = false;
            if (at + take < text.size()) {
                const QStringView window = QStringView(text).mid(at, take);
                const qsizetype separator = window.lastIndexOf(QChar::LineSeparator);
                const qsizetype space = window.lastIndexOf(QLatin1Char(' '));
                if (separator > take / 2) {
                    take = separator;
                    dropSeparator = true;
                } else if (space > take / 2) {
                    take = space + 1;
                }
            }
            m_cursor.insertText(text.mid(at, take), format);
            m_blockChars += take;
            m_state.stretchChars += take;
            at += take + (dropSeparator ? 1 : 0);
            if (at < text.size())
                m_blockChars = kMaxBlockChars;
        }
    }

    // A new block that goes on with the paragraph: no space or indent
    // between the two, on a new stretch when this one is long.
    void continueBlock(const QTextBlockFormat& block)
    {
        QTextBlockFormat above = m_cursor.blockFormat();
        above.setBottomMargin(0);
        m_cursor.setBlockFormat(above);
        QTextBlockFormat next = block;
        next.setTopMargin(0);
        next.setTextIndent(0);
        next.setHeadingLevel(0);
        next.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        m_blockChars = 0;
        m_blockRuns = 0;
        if (m_pageBreak && m_state.stretchChars > kMaxStretchChars) {
            m_pageBreak();
            m_cursor.setBlockFormat(next);
            m_blockFree = false;
            m_written = true;
        } else {
            m_cursor.insertBlock(next);
        }
        m_state.goOn();
    }

    QTextCharFormat labelFormat(const DocxParagraph& paragraph) const
    {
        // The number takes the look of the paragraph's first run.
        return paragraph.runs.isEmpty() ? charFormat(DocxRun()) : charFormat(paragraph.runs.first());
    }

    // A picture at the size the document gives it, else a pixel to the
    // point; never wider than the flow.
    void addPicture(const DocxRun& run)
    {
        QImage image;
        if (!image.loadFromData(m_document.images.value(run.imageRelId)))
            return;
        QSizeF size(run.imageWidthPt, run.imageHeightPt);
        if (size.width() <= 0 || size.height() <= 0) {
            if (image.width() > m_widthPt)
                image = image.scaledToWidth(int(m_widthPt), Qt::SmoothTransformation);
            size = image.size();
        } else if (size.width() > m_widthPt) {
            size *= m_widthPt / size.width();
        }
        const QString name = QStringLiteral("img_%1").arg(run.imageRelId);
        m_text->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.setName(name);
        format.setWidth(size.width() * formatUnitsPerPoint());
        format.setHeight(size.height() * formatUnitsPerPoint());
        m_cursor.insertImage(format);
    }

    QTextDocument* m_text;
    const DocxDocument& m_document;
    QTextCursor m_cursor;
    double m_widthPt;
    FlowState& m_state;
    double m_lineWidthPx = 0; // the current paragraph's lines, in device pixels
    qsizetype m_blockChars = 0;
    int m_blockRuns = 0;
    std::function<void()> m_pageBreak;
    bool m_blockFree = true;
    bool m_written = false; // anything in the current document yet
    const DocxParagraph* m_previous = nullptr;
    QTextBlock m_previousBlock;
};

// Prints the body one stretch between hard page breaks after another, each
// its own text document laid out on the writer itself (fonts measured at its
// resolution) in pages of the text area with no margin of its own: nothing
// rescales the pages, and neither Qt's print margins nor its page numbers
// appear. No stretch is laid out, drawn or held longer than it takes to print.
class StretchPrinter {
public:
    StretchPrinter(QPdfWriter& writer, const QSizeF& pagePx, FlowState& state)
        : m_writer(writer), m_page(pagePx), m_state(state)
    {
    }

    bool begin() { return m_painter.begin(&m_writer); }
    int end()
    {
        m_painter.end();
        return m_pages;
    }

    // A document for the next stretch, open for one edit: Qt rescans the
    // frames after each edit that adds a table, which over a long stretch
    // would cost the square of its size. Its layout measures on the writer
    // and has the page size before any text comes in: set later, either one
    // would lay the whole stretch out again.
    std::unique_ptr<QTextDocument> newStretch() const
    {
        auto text = std::make_unique<QTextDocument>();
        text->setUndoRedoEnabled(false);
        text->setDefaultFont(withoutLigatures(QFont(kDefaultFont, 11)));
        text->setDocumentMargin(0);
        // Word's default tab stops: every half inch. Word sets a paragraph
        // right to left only when it says so, which the reader does not
        // read: Hebrew or Arabic text starts at the left margin too, where
        // Qt would take the direction from the first letter.
        QTextOption option = text->defaultTextOption();
        option.setTabStopDistance(36 * formatUnitsPerPoint());
        option.setTextDirection(Qt::LeftToRight);
        text->setDefaultTextOption(option);
        text->documentLayout()->setPaintDevice(&m_writer);
        text->setPageSize(m_page);
        QTextCursor(text.get()).beginEditBlock();
        return text;
    }

    // Lays the stretch out (only now, in one pass at the end of its edit: a
    // layout would follow every insertion and paginate again each time) and
    // draws its pages after the others.
    // A line pushed onto the next page still belongs to a block that starts
    // on this one, and Qt draws it here too, clipped away but still in the
    // PDF's text; a clip a hair inside the page leaves it to its own page.
    void print(QTextDocument& text)
    {
        // Each block keeps the glyphs its layout shaped, which drawing would
        // otherwise shape all over again.
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
        QTextCursor(&text).endEditBlock();
        m_state.stretchChars = 0;
        if (!m_state.goOn())
            return;
        const int pages = text.pageCount();
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        for (int i = 0; i < pages && m_state.goOn(); ++i) {
            if (m_pages++ > 0)
                m_writer.newPage();
            const QRectF view(0, i * m_page.height(), m_page.width(), m_page.height());
            m_painter.save();
            m_painter.translate(0, -view.top());
            m_painter.setClipRect(view);
            context.clip = view.adjusted(0, 0.5, 0, -0.5);
            text.documentLayout()->draw(&m_painter, context);
            m_painter.restore();
        }
        text.documentLayout()->setPaintDevice(nullptr);
    }

private:
    QPdfWriter& m_writer;
    QSizeF m_page;
    FlowState& m_state;
    QPainter m_painter;
    int m_pages = 0;
};

} // namespace

OfficeConvertResult DocxToPdfEngine::convert(const QString& input, const QString& output,
                                             const DocxToPdfOptions& options,
                                             const std::function<void(int)>& progress) const
{
    qDebug() << "[DocxToPdf] Starting conversion:" << input << "->" << output;
    DocxDocument document;
    OfficeConversionSteps steps;
    steps.read = [&] {
        if (!parseDocx(input, DocxReaderVariant::Pdf, document)) {
            qDebug() << "[DocxToPdf] Parse failed";
            return false;
        }
        qDebug() << "[DocxToPdf] Parsed" << document.paragraphs.size() << "paragraphs," << document.tables.size()
                 << "tables," << document.images.size() << "images";
        return true;
    };
    steps.readError = QT_TRANSLATE_NOOP("ConvErrors", "无法解析 DOCX 文件");
    steps.readPercent = 60;
    steps.write = [&] {
        if (renderToPdf(document, output, options))
            return true;
        qDebug() << "[DocxToPdf] Render failed";
        return false;
    };
    steps.writeError = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法生成 PDF 文件"));
    steps.successLog = "[DocxToPdf] Conversion successful:";
    OfficeConvertResult result = runOfficeConversion(input, output, progress, steps);
    if (result.success) {
        UndrawnContent undrawn;
        for (auto it = document.images.cbegin(); it != document.images.cend(); ++it)
            undrawn.checkPicture(it.value(), it.key());
        for (const QString& uri : std::as_const(document.graphicUris))
            undrawn.checkGraphic(uri, QStringLiteral("body"));
        result.notice = undrawn.notice("[DocxToPdf]");
    }
    if (!result.success && options.keepGoing && !options.keepGoing())
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "用户已取消"));
    return result;
}

bool DocxToPdfEngine::renderToPdf(const DocxDocument& document, const QString& output,
                                  const DocxToPdfOptions& options)
{
    qDebug() << "[DocxToPdf] Rendering to PDF:" << output;
    useInstalledFontsForOfficeDefaults();
    const double width = options.pageWidth > 0 ? options.pageWidth : kDefaultWidth;
    const double height = options.pageHeight > 0 ? options.pageHeight : kDefaultHeight;
    const double textWidth = std::max(width - options.marginLeft - options.marginRight, kMinTextWidth);
    const double textHeight = std::max(height - options.marginTop - options.marginBottom, kMinTextWidth);

    OfficePdfOutput pdf(output, QSizeF(width, height),
                        QMarginsF(options.marginLeft, options.marginTop, options.marginRight, options.marginBottom));
    if (!pdf.isOpen())
        return false;

    FlowState state;
    state.device = &pdf.writer();
    state.keepGoing = options.keepGoing;
    StretchPrinter printer(pdf.writer(), QSizeF(textWidth * kScale, textHeight * kScale), state);
    if (!printer.begin())
        return false;
    std::unique_ptr<QTextDocument> text = printer.newStretch();
    FlowWriter body(*text, document, QTextCursor(text.get()), textWidth, state);
    body.onPageBreak([&] {
        printer.print(*text);
        text = printer.newStretch();
        body.restart(*text);
    });
    for (const DocxBodyItem& item : document.items) {
        if (item.kind == DocxBodyItemKind::Paragraph && item.index >= 0 && item.index < document.paragraphs.size())
            body.addParagraph(document.paragraphs[item.index]);
        else if (item.kind == DocxBodyItemKind::Table && item.index >= 0 && item.index < document.tables.size())
            body.addTable(document.tables[item.index]);
    }
    printer.print(*text);
    const int pages = printer.end();
    if (state.stopped) {
        qDebug() << "[DocxToPdf] Stopped after" << pages << "pages";
        return false;
    }
    const bool written = pdf.commit();
    qDebug() << "[DocxToPdf] PDF created:" << written << "pages:" << pages << "size:" << QFileInfo(output).size();
    return written;
}
