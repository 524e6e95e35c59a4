#include "office/docx_to_pdf_engine.h"

#include "app/tr_conv_error.h"
#include "office/docx_body_reader.h"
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
#include <QTextOption>
#include <QTextTable>

#include <algorithm>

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

QTextCharFormat cellCharFormat(const DocxRun& run)
{
    QTextCharFormat format;
    format.setFontFamilies({run.font.isEmpty() ? kDefaultFont : run.font});
    format.setFontPointSize(pointSize(run.sizeHalfPoints));
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    setNoLigatures(format);
    return format;
}

QTextCharFormat charFormat(const DocxRun& run)
{
    QTextCharFormat format = cellCharFormat(run);
    format.setFontUnderline(run.underline);
    if (!run.color.isEmpty()) {
        const QColor color = QColor::fromString(run.color);
        if (color.isValid())
            format.setForeground(QBrush(color));
    }
    return format;
}

// Image sizes in a text document are in pixels of the screen's resolution,
// which the layout scales to its paint device; a picture pixel is to print
// as one point.
double imageUnitsPerPoint()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return dpi / 72.0;
}

class BodyLayout {
public:
    BodyLayout(QTextDocument& text, const DocxDocument& document, double textWidthPt)
        : m_text(text), m_document(document), m_cursor(&text), m_textWidthPt(textWidthPt)
    {
    }

    void addItem(const DocxBodyItem& item)
    {
        if (item.kind == DocxBodyItemKind::Paragraph && item.index >= 0 && item.index < m_document.paragraphs.size())
            addParagraph(m_document.paragraphs[item.index]);
        else if (item.kind == DocxBodyItemKind::Table && item.index >= 0 && item.index < m_document.tables.size())
            addTable(m_document.tables[item.index]);
    }

private:
    void addParagraph(const DocxParagraph& paragraph)
    {
        QTextBlockFormat format;
        format.setAlignment(blockAlignment(paragraph.alignment));
        format.setTopMargin(paragraph.spacingBefore * kScale);
        format.setBottomMargin(paragraph.spacingAfter * kScale);
        // The document's first block, and the one Qt keeps after a table,
        // take the paragraph: no empty line above the text.
        if (m_blockFree)
            m_cursor.setBlockFormat(format);
        else
            m_cursor.insertBlock(format);
        m_blockFree = false;
        for (const DocxRun& run : paragraph.runs) {
            if (!run.imageRelId.isEmpty())
                addPicture(run.imageRelId);
            else
                m_cursor.insertText(run.text, charFormat(run));
        }
    }

    void addPicture(const QString& relId)
    {
        QImage image;
        if (!image.loadFromData(m_document.images.value(relId)))
            return;
        if (image.width() > m_textWidthPt)
            image = image.scaledToWidth(int(m_textWidthPt), Qt::SmoothTransformation);
        const QString name = QStringLiteral("img_%1").arg(relId);
        m_text.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.setName(name);
        format.setWidth(image.width() * imageUnitsPerPoint());
        format.setHeight(image.height() * imageUnitsPerPoint());
        m_cursor.insertImage(format);
    }

    void addTable(const DocxTable& table)
    {
        const int rows = int(table.rows.size());
        int columns = 0;
        for (const DocxTableRow& row : table.rows)
            columns = std::max(columns, int(row.cells.size()));
        if (rows == 0 || columns == 0)
            return;
        QTextTableFormat format;
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorder(1 * kScale);
        format.setCellPadding(4 * kScale);
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        QTextTable* grid = m_cursor.insertTable(rows, columns, format);
        for (int i = 0; i < rows; ++i) {
            const QList<DocxTableCell>& cells = table.rows[i].cells;
            for (int j = 0; j < std::min(columns, int(cells.size())); ++j) {
                QTextCursor cellCursor = grid->cellAt(i, j).firstCursorPosition();
                for (const DocxParagraph& paragraph : cells[j].paragraphs) {
                    for (const DocxRun& run : paragraph.runs)
                        cellCursor.insertText(run.text, cellCharFormat(run));
                }
            }
        }
        m_cursor.movePosition(QTextCursor::End);
        m_blockFree = true;
    }

    QTextDocument& m_text;
    const DocxDocument& m_document;
    QTextCursor m_cursor;
    double m_textWidthPt;
    bool m_blockFree = true;
};

// Draws the laid-out document one page after another. A line pushed onto the
// next page still belongs to a block that starts on this one, and Qt's own
// print draws it here too, clipped away but still in the PDF's text; a clip
// a hair inside the page leaves such lines to their own page.
int printPages(QTextDocument& text, QPdfWriter& writer)
{
    QPainter painter;
    if (!painter.begin(&writer))
        return 0;
    const QSizeF page = text.pageSize();
    const int pages = text.pageCount();
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        const QRectF view(0, i * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        context.clip = view.adjusted(0, 0.5, 0, -0.5);
        text.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    return pages;
}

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
    return runOfficeConversion(input, output, progress, steps);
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

    // Laid out on the writer itself, fonts measured at its resolution, in
    // pages of the text area with no margin of its own: nothing rescales
    // the pages, and neither Qt's print margins nor its page numbers appear.
    QTextDocument text;
    text.documentLayout()->setPaintDevice(&pdf.writer());
    text.setDefaultFont(withoutLigatures(QFont(kDefaultFont, 11)));
    // Word sets a paragraph right to left only when it says so, which the
    // reader does not read: Hebrew or Arabic text starts at the left margin
    // too, where Qt would take the direction from the first letter.
    QTextOption direction = text.defaultTextOption();
    direction.setTextDirection(Qt::LeftToRight);
    text.setDefaultTextOption(direction);
    text.setDocumentMargin(0);
    text.setPageSize(QSizeF(textWidth * kScale, textHeight * kScale));

    BodyLayout layout(text, document, textWidth);
    for (const DocxBodyItem& item : document.items)
        layout.addItem(item);

    const int pages = printPages(text, pdf.writer());
    text.documentLayout()->setPaintDevice(nullptr);
    const bool written = pdf.commit();
    qDebug() << "[DocxToPdf] PDF created:" << written << "pages:" << pages << "size:" << QFileInfo(output).size();
    return written;
}
