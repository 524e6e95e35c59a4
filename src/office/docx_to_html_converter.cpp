/*
 * Turns a parsed Word document into the text of one HTML page and writes it to a file. convert
 * fills in a read step and a write step and hands both to runOfficeConversion; the write step
 * calls buildHtml, which walks the body items in document order. Tables, plain paragraphs and list
 * items take separate paths, but their text meets in runToHtml or htmlEscape, where it is escaped
 * before tags are put around it. List state lives in HtmlListNesting, which appends to the same
 * string as buildHtml, so the order of its calls decides where tags land.
 */
#include "office/docx_to_html_converter.h"

#include "app/tr_conv_error.h"
#include "office/office_conversion.h"
#include "office/docx_body_reader.h"
#include "office/docx_table_grid.h"
#include "ooxml/hex_color.h"
#include "office/office_text_output.h"

#include <QDebug>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

const char* const kStyleText =
    "body {\n"
    "  font-family: 'SimSun', 'Microsoft YaHei', serif;\n"
    "  line-height: 1.8;\n"
    "  color: #333;\n"
    "  max-width: 800px;\n"
    "  margin: 0 auto;\n"
    "  padding: 40px 20px;\n"
    "  background: #fff;\n"
    "}\n"
    "h1, h2, h3, h4, h5, h6 {\n"
    "  margin: 1.2em 0 0.6em 0;\n"
    "  font-weight: bold;\n"
    "  line-height: 1.4;\n"
    "}\n"
    "h1 { font-size: 24pt; border-bottom: 2px solid #333; padding-bottom: 8px; }\n"
    "h2 { font-size: 18pt; border-bottom: 1px solid #ccc; padding-bottom: 4px; }\n"
    "h3 { font-size: 14pt; }\n"
    "h4 { font-size: 12pt; }\n"
    "p {\n"
    "  margin: 0.5em 0;\n"
    "  text-indent: 0;\n"
    "}\n"
    "table {\n"
    "  border-collapse: collapse;\n"
    "  width: 100%;\n"
    "  margin: 1em 0;\n"
    "  font-size: 10pt;\n"
    "}\n"
    "th, td {\n"
    "  border: 1px solid #999;\n"
    "  padding: 6px 10px;\n"
    "  text-align: left;\n"
    "  vertical-align: top;\n"
    "}\n"
    "th {\n"
    "  background: #f0f0f0;\n"
    "  font-weight: bold;\n"
    "}\n"
    "tr:nth-child(even) td {\n"
    "  background: #fafafa;\n"
    "}\n"
    "ul, ol {\n"
    "  margin: 0.5em 0;\n"
    "  padding-left: 2em;\n"
    "}\n"
    "li { margin: 0.2em 0; }\n";

// Values that go into a style attribute are reduced to what their property
// can hold, so a crafted document cannot close the quote or add rules.
QString cssFontName(const QString& font)
{
    QString safe;
    for (const QChar c : font)
        if (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'.')
            safe += c;
    // A name with no usable character comes back empty, and runToHtml then writes no font-family.
    // For example, "A;B'" becomes "AB".
    return safe.trimmed();
}

bool isHexColor(const QString& color)
{
    return Varnethert::isHexColor(color.toStdString());
}

bool isColorName(const QString& name)
{
    if (name.isEmpty() || name.size() > 32)
        return false;
    // Letters are tested as ASCII first because isalpha is defined only for unsigned char values
    // and EOF.
    for (const QChar c : name)
        if (!(c.unicode() < 128 && isalpha(int(c.unicode()))))
            return false;
    return true;
}

// The result starts with a space so that it can follow the tag name directly; left or unknown
// alignment gives an empty string and leaves the tag bare. Headings pass `justify` as false, so
// "both" adds nothing there.
QString alignmentAttribute(const QString& alignment, bool justify)
{
    if (alignment == u"center")
        return QStringLiteral(" style=\"text-align:center\"");
    if (alignment == u"right")
        return QStringLiteral(" style=\"text-align:right\"");
    if (justify && (alignment == u"both" || alignment == u"justify"))
        return QStringLiteral(" style=\"text-align:justify\"");
    return {};
}

QString runsToHtml(const QList<DocxRun>& runs, bool styled)
{
    QString html;
    for (const DocxRun& run : runs)
        html += runToHtml(run, styled);
    return html;
}

// The numbering type of an ordered list level, as HTML names it.
QString orderedListType(const QString& format)
{
    if (format == u"lowerLetter")
        return QStringLiteral("a");
    if (format == u"upperLetter")
        return QStringLiteral("A");
    if (format == u"lowerRoman")
        return QStringLiteral("i");
    if (format == u"upperRoman")
        return QStringLiteral("I");
    // Decimal and unlisted formats give no type, and the browser then numbers with its default,
    // decimal.
    return {};
}

// Word's list paragraphs as nested HTML lists: a deeper level opens a list
// inside the item before it; a list of another kind or definition, or a
// number that does not follow on, starts a list of its own (with the
// document's number as its start).
class HtmlListNesting {
public:
    // Keeps a reference, so the string must outlive this object. The caller appends item text to
    // it between calls.
    explicit HtmlListNesting(QString& html) : m_html(html) {}

    // Opens the item of `paragraph`; its text follows.
    void item(const DocxParagraph& paragraph)
    {
        const int level = std::max(0, paragraph.listLevel);
        // Levels may skip: items at levels 0, 2, 1 open one list for 0 and one inside it for 2;
        // the item at 1 then closes the list of 2 and opens its own inside the item of level 0.
        while (!m_open.isEmpty() && m_open.last().level > level)
            closeLast();
        // After this close the innermost list, if one is left, is shallower than `level`, so the
        // test below opens a new list instead of adding an item to the old one.
        if (!m_open.isEmpty() && m_open.last().level == level && !continues(m_open.last(), paragraph))
            closeLast();
        if (m_open.isEmpty() || m_open.last().level < level)
            open(paragraph, level);
        else
            m_html += QLatin1String("</li>\n");
        m_html += QLatin1String("<li>");
        // The item stays open after this, so that its text and any deeper list fall inside it. A
        // following number must match `next`: after item 3, number 4 goes on and number 7 starts a
        // new list.
        m_open.last().next = paragraph.listNumber + 1;
    }

    void closeAll()
    {
        while (!m_open.isEmpty())
            closeLast();
    }

private:
    struct OpenList {
        int level = 0;
        bool ordered = false;
        int numId = 0;
        QString format;
        int next = 0; // the number the next item of this list takes
    };

    static bool continues(const OpenList& list, const DocxParagraph& paragraph)
    {
        if (list.ordered != paragraph.listOrdered || list.numId != paragraph.listNumId)
            return false;
        // Bullets have no number to compare, so kind and definition are enough for them.
        return !list.ordered || (list.format == paragraph.listFormat && list.next == paragraph.listNumber);
    }

    void open(const DocxParagraph& paragraph, int level)
    {
        // The 0 for `next` is only a placeholder; item() sets the real value right after opening
        // the list.
        OpenList list{level, paragraph.listOrdered, paragraph.listNumId, paragraph.listFormat, 0};
        if (!list.ordered) {
            m_html += QLatin1String("<ul>\n");
        } else {
            m_html += QLatin1String("<ol");
            const QString type = orderedListType(list.format);
            if (!type.isEmpty())
                m_html += QStringLiteral(" type=\"%1\"").arg(type);
            if (paragraph.listNumber != 1)
                m_html += QStringLiteral(" start=\"%1\"").arg(paragraph.listNumber);
            m_html += QLatin1String(">\n");
        }
        m_open.append(list);
    }

    void closeLast()
    {
        // The list's last item is still open and is closed with it. The outer item that holds this
        // list stays open.
        m_html += m_open.last().ordered ? QLatin1String("</li>\n</ol>\n") : QLatin1String("</li>\n</ul>\n");
        m_open.removeLast();
    }

    QString& m_html;
    // Outermost list first, with levels strictly rising, since a list is opened only when none is
    // open or the last one is shallower.
    QList<OpenList> m_open;
};

} // namespace

// Works one character at a time, so an ampersand from the input is escaped exactly once: the text
// "&lt;" becomes "&amp;lt;". Call it on raw text, before adding tags.
QString htmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString runToHtml(const DocxRun& run, bool styled)
{
    QString s = htmlEscape(run.text);
    // An empty run gives no tags at all, even when it has formatting.
    if (s.isEmpty() || !styled)
        return s;
    QStringList declarations;
    const QString font = cssFontName(run.font);
    if (!font.isEmpty() && font != u"SimSun")
        declarations << QStringLiteral("font-family:'%1'").arg(font);
    // Half-points are halved with one decimal kept, so 21 gives 10.5pt. A size of 22, or one not
    // above zero, writes nothing and leaves the size to the surrounding element.
    if (run.sizeHalfPoints > 0 && run.sizeHalfPoints != 22)
        declarations << QStringLiteral("font-size:%1pt").arg(QString::number(run.sizeHalfPoints / 2.0, 'f', 1));
    if (isHexColor(run.color))
        declarations << QStringLiteral("color:#%1").arg(run.color);
    if (isColorName(run.highlight) && run.highlight != u"none")
        declarations << QStringLiteral("background-color:%1").arg(run.highlight);
    // Tags wrap from the inside out, so a bold italic run becomes <em><strong>text</strong></em>,
    // with the span outermost.
    if (run.bold)
        s = QLatin1String("<strong>") + s + QLatin1String("</strong>");
    if (run.italic)
        s = QLatin1String("<em>") + s + QLatin1String("</em>");
    if (run.underline)
        s = QLatin1String("<u>") + s + QLatin1String("</u>");
    if (run.strike)
        s = QLatin1String("<del>") + s + QLatin1String("</del>");
    // Both values go into one arg call, which fills the places in a single pass. Chained calls
    // would treat a "%1" or "%2" in the document's own text as a place to fill.
    if (!declarations.isEmpty())
        s = QStringLiteral("<span style=\"%1\">%2</span>").arg(declarations.join(QLatin1Char(';')), s);
    return s;
}

QString paragraphToHtml(const DocxParagraph& paragraph)
{
    // Levels 0 to 5 map to h1 to h6; a level outside that range is written as an ordinary
    // paragraph.
    if (paragraph.headingLevel >= 0 && paragraph.headingLevel <= 5) {
        QString text;
        for (const DocxRun& run : paragraph.runs)
            text += htmlEscape(run.text);
        // A heading without text disappears, even if it has a number, whereas an empty ordinary
        // paragraph below keeps its blank line.
        if (text.isEmpty())
            return {};
        // A numbered heading keeps its number.
        if (paragraph.listOrdered && !paragraph.listLabel.isEmpty())
            text = htmlEscape(paragraph.listLabel) + QLatin1Char(' ') + text;
        const QString tag = QStringLiteral("h%1").arg(paragraph.headingLevel + 1);
        return QStringLiteral("<%1%2>%3</%1>\n").arg(tag, alignmentAttribute(paragraph.alignment, false), text);
    }
    bool anyText = false;
    for (const DocxRun& run : paragraph.runs)
        anyText = anyText || !run.text.isEmpty();
    // The break gives the paragraph a line's height; an empty p element would collapse.
    if (!anyText)
        return QStringLiteral("<p><br></p>\n");
    return QStringLiteral("<p%1>%2</p>\n")
        .arg(alignmentAttribute(paragraph.alignment, true), runsToHtml(paragraph.runs, true));
}

QString tableToHtml(const DocxTable& table)
{
    QString html = QStringLiteral("<table>\n");
    if (!table.columnWidthsPt.isEmpty()) {
        html += QLatin1String("<colgroup>\n");
        double sum = 0;
        for (double width : table.columnWidthsPt)
            sum += width;
        // Widths become shares of the total: 100 and 300 points give 25.0% and 75.0%. A total of
        // zero gives 0.0% instead of a division by zero.
        for (double width : table.columnWidthsPt)
            html += QStringLiteral("<col style=\"width:%1%\">\n")
                        .arg(QString::number(sum > 0 ? width / sum * 100.0 : 0.0, 'f', 1));
        html += QLatin1String("</colgroup>\n");
    }
    // Merged cells span their grid columns and rows; a cell that a merge
    // covers is not written again.
    const std::vector<DocxGridCell> placed = placeTableCells(table);
    // One index runs through all rows without being reset, which relies on placeTableCells
    // returning the cells in row order.
    size_t next = 0;
    for (int r = 0; r < int(table.rows.size()); ++r) {
        const QLatin1String tag(r == 0 ? "th" : "td");
        // A row whose cells are all covered by merges from above still gets its tr element,
        // because rowspan counts rows.
        html += QLatin1String("<tr>\n");
        for (; next < placed.size() && placed[next].row == r; ++next) {
            const DocxGridCell& grid = placed[next];
            html += QLatin1Char('<') + tag;
            if (grid.colSpan > 1)
                html += QStringLiteral(" colspan=\"%1\"").arg(grid.colSpan);
            if (grid.rowSpan > 1)
                html += QStringLiteral(" rowspan=\"%1\"").arg(grid.rowSpan);
            html += QLatin1Char('>');
            const QList<DocxParagraph>& paragraphs = grid.cell->paragraphs;
            // A cell's paragraphs are joined with breaks, not wrapped in p, so their alignment is
            // not carried over.
            for (qsizetype p = 0; p < paragraphs.size(); ++p) {
                if (p > 0)
                    html += QLatin1String("<br>");
                html += runsToHtml(paragraphs.at(p).runs, true);
            }
            html += QLatin1String("</") + tag + QLatin1String(">\n");
        }
        html += QLatin1String("</tr>\n");
    }
    html += QLatin1String("</table>\n");
    return html;
}

QString buildHtml(const DocxDocument& document, const DocxToHtmlOptions& options)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"UTF-8\">\n"
                                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
                                  "<meta name=\"generator\" content=\"Kalembrite DocxToHtml\">\n");
    html += QLatin1String("<title>") + htmlEscape(options.title) + QLatin1String("</title>\n");
    if (options.embedCss)
        html += QLatin1String("<style>\n") + QLatin1String(kStyleText) + QLatin1String("</style>\n");
    html += QLatin1String("</head>\n<body>\n");
    // Shares `html` with the loop below, so closing tags go in at the point the text has reached.
    HtmlListNesting lists(html);
    for (const DocxBodyItem& item : document.items) {
        if (item.kind == DocxBodyItemKind::Table) {
            // Lists must be closed before the table is written, or it would land inside the last
            // open item. Ordinary paragraphs need the same.
            lists.closeAll();
            html += tableToHtml(document.tables.at(item.index));
            continue;
        }
        const DocxParagraph& paragraph = document.paragraphs.at(item.index);
        if (!paragraph.listItem) {
            lists.closeAll();
            html += paragraphToHtml(paragraph);
            continue;
        }
        // The item has to be opened before its runs are appended.
        lists.item(paragraph);
        html += runsToHtml(paragraph.runs, options.keepFormatting);
    }
    // A document that ends in a list still has open tags here.
    lists.closeAll();
    html += QLatin1String("</body>\n</html>\n");
    return html;
}

OfficeConvertResult DocxToHtmlConverter::convert(const QString& input, const QString& output,
                                                 const DocxToHtmlOptions& options,
                                                 const std::function<void(int)>& progress) const
{
    // The steps capture this by reference: the read step fills it and the write step uses it, so
    // it has to live until runOfficeConversion returns.
    DocxDocument document;
    OfficeConversionSteps steps;
    steps.read = [&] {
        if (!parseDocx(input, DocxReaderVariant::Html, document))
            return false;
        qDebug().noquote() << "[DocxToHtml] Parsed:" << document.paragraphs.size() << "paragraphs,"
                           << document.tables.size() << "tables";
        return true;
    };
    steps.readError = QT_TRANSLATE_NOOP("ConvErrors", "无法解析 DOCX 文件");
    steps.readPercent = 50;
    steps.write = [&] {
        // The options are const, so the default title goes into a copy. For "report.final.docx" it
        // is "report.final", as only the last suffix is dropped.
        DocxToHtmlOptions filled = options;
        if (filled.title.isEmpty())
            filled.title = QFileInfo(input).completeBaseName();
        const QByteArray page = buildHtml(document, filled).toUtf8();
        if (progress)
            progress(80);
        // The page is whole before the file is touched; a failed write
        // leaves no partial page and an older file as it was.
        return writeWholeFile(output, page);
    };
    // Translated here, unlike readError, because the output path is appended to the translated
    // text.
    steps.writeError = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法创建输出文件: ")) + output;
    steps.successLog = "[DocxToHtml] Conversion successful:";
    return runOfficeConversion(input, output, progress, steps);
}
