/*
 * Checks the office converters by feeding them small inputs built in memory and comparing the
 * HTML, slide, worksheet and Word XML they return as strings. Tests that start from a Word
 * document build body markup with the helpers, parse it with the reader variant of the target
 * format, and hand the result to the writer functions. Tests that start from slides or sheets fill
 * the model structs directly. Each test makes its own input, so the tests share no state and can
 * run in any order. Most expectations are exact fragments, so a change in attribute order or
 * spacing fails them.
 */
#include "office/docx_body_reader.h"
#include "office/docx_to_html_converter.h"
#include "office/docx_to_pptx_converter.h"
#include "office/docx_to_xlsx_converter.h"
#include "office/pptx_to_docx_converter.h"
#include "office/xlsx_to_docx_converter.h"

#include "ooxml/spreadsheet_part_texts.h"
#include "support/comma_locale.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Supplies the root element, the w namespace and the body element, so callers pass only the body's
// children. The variant goes straight to the parser and should match the writer under test.
DocxDocument documentOf(const QByteArray& body, DocxReaderVariant variant)
{
    DocxDocument document;
    parseDocumentXml("<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
                         + body + "</w:body></w:document>",
                     variant, document);
    return document;
}

// Numbers the text from p0 again on every call, so joined calls repeat texts: paragraphs(2) +
// paragraphs(1) reads p0, p1, p0. With a null style no w:pPr is written at all.
QByteArray paragraphs(int count, const char* style = nullptr)
{
    QByteArray xml;
    for (int i = 0; i < count; ++i) {
        xml += "<w:p>";
        if (style)
            xml += QByteArray("<w:pPr><w:pStyle w:val=\"") + style + "\"/></w:pPr>";
        xml += "<w:r><w:t>p" + QByteArray::number(i) + "</w:t></w:r></w:p>";
    }
    return xml;
}

// Cells of one row share the text "c" plus the row number, so table(2) holds c0 c0 / c1 c1. The
// result starts with the 7 characters "<w:tbl>" and has no column grid; callers that need one
// write their own opening tag and w:tblGrid, then append table(n).mid(7).
QByteArray table(int rows, int cols = 2)
{
    QByteArray xml = "<w:tbl>";
    for (int r = 0; r < rows; ++r) {
        xml += "<w:tr>";
        for (int c = 0; c < cols; ++c)
            xml += "<w:tc><w:p><w:r><w:t>c" + QByteArray::number(r) + "</w:t></w:r></w:p></w:tc>";
        xml += "</w:tr>";
    }
    return xml + "</w:tbl>";
}

// The reader's atEnd() also turns true on a parse error, so the loop ends on broken XML and
// hasError() tells the two endings apart. This proves syntax only, not that the markup fits the
// OOXML schema.
bool wellFormed(const std::string& xml)
{
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// its namesake, which then runs once per row.
class TestOfficeWriters : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the content of w:rPr and the HTML expected for a run with the text x. Sizes
    // are in half-points, so w:sz 24 becomes 12.0pt.
    void htmlRuns_data()
    {
        QTest::addColumn<QByteArray>("runProperties");
        QTest::addColumn<QString>("expected");
        QTest::newRow("styled") << QByteArray("<w:rFonts w:ascii=\"Arial\"/><w:b/><w:i/><w:color w:val=\"FF0000\"/>"
                                              "<w:sz w:val=\"24\"/>")
                                << "<span style=\"font-family:'Arial';font-size:12.0pt;color:#FF0000\">"
                                   "<em><strong>x</strong></em></span>";
        // With no run property but 11pt (22 half-points), the text comes out bare, without a span.
        QTest::newRow("plain SimSun 11pt") << QByteArray("<w:sz w:val=\"22\"/>") << "x";
        // Fixes the nesting order: the span is outermost, then del, then u.
        QTest::newRow("highlight and wrappers") << QByteArray("<w:u/><w:strike/><w:highlight w:val=\"yellow\"/>")
                                                << "<span style=\"background-color:yellow\"><del><u>x</u></del></span>";
        // These values would break out of the style attribute if copied through. The font name
        // loses its quote, semicolon, braces and colon, so A';}body{x:y becomes Abodyxy, while the
        // malformed colour and highlight are left out whole. The XML parser has already turned
        // &quot; into a real quote when the writer sees it.
        QTest::newRow("crafted font, colour and highlight") << QByteArray(
            "<w:rFonts w:ascii=\"A';}body{x:y\"/><w:color w:val=\"red;x\"/><w:highlight w:val=\"y&quot;onclick\"/>")
                                                             << "<span style=\"font-family:'Abodyxy'\">x</span>";
    }
    void htmlRuns()
    {
        QFETCH(QByteArray, runProperties);
        QFETCH(QString, expected);
        const DocxDocument d = documentOf("<w:p><w:r><w:rPr>" + runProperties + "</w:rPr><w:t>x</w:t></w:r></w:p>",
                                          DocxReaderVariant::Html);
        // value(0) gives a default object when the list is empty, so a run lost in parsing shows
        // up as a failed comparison and not as an out-of-range access.
        QCOMPARE(runToHtml(d.paragraphs.value(0).runs.value(0), true), expected);
    }

    void htmlBody()
    {
        // The order of the blocks matters. Two bullets must share one ul, the plain paragraph must
        // close it, and the next bullet must open a new one; the last bullet does the same after a
        // table. The two empty paragraphs, one of them styled Heading1, give a single <p><br></p>
        // between them. The grid columns of 1440 and 2880 add up to 4320, hence 33.3% and 66.7%.
        const DocxDocument d = documentOf(
            paragraphs(2, "ListBullet") + paragraphs(1) + paragraphs(1, "ListBullet")
                + "<w:p><w:pPr><w:pStyle w:val=\"Heading2\"/><w:jc w:val=\"center\"/></w:pPr>"
                  "<w:r><w:rPr><w:b/></w:rPr><w:t>H &lt;2&gt;</w:t></w:r></w:p>"
                  "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr></w:p><w:p/>"
                  "<w:tbl><w:tblGrid><w:gridCol w:w=\"1440\"/><w:gridCol w:w=\"2880\"/></w:tblGrid>" + table(2).mid(7)
                + paragraphs(1, "ListBullet"),
            DocxReaderVariant::Html);
        DocxToHtmlOptions options;
        options.title = QStringLiteral("a<b");
        // Turns off run formatting: the heading's bold disappears, yet its centring stays, as the
        // expected h2 shows.
        options.keepFormatting = false;
        const QString html = buildHtml(d, options);
        // Keeps all that follows the first body tag, so the head and its styles can change without
        // touching the comparison below.
        const QString body = html.section(QStringLiteral("<body>\n"), 1);
        QCOMPARE(body, QStringLiteral(
            "<ul>\n<li>p0</li>\n<li>p1</li>\n</ul>\n<p>p0</p>\n<ul>\n<li>p0</li>\n</ul>\n"
            "<h2 style=\"text-align:center\">H &lt;2&gt;</h2>\n<p><br></p>\n"
            "<table>\n<colgroup>\n<col style=\"width:33.3%\">\n<col style=\"width:66.7%\">\n</colgroup>\n"
            "<tr>\n<th>c0</th>\n<th>c0</th>\n</tr>\n<tr>\n<td>c1</td>\n<td>c1</td>\n</tr>\n</table>\n"
            "<ul>\n<li>p0</li>\n</ul>\n</body>\n</html>\n"));
        QVERIFY(html.contains(QStringLiteral("<title>a&lt;b</title>")));
    }

    // A numbered heading keeps its number; a bulleted one stays plain.
    void numberedHeadingsKeepTheirNumbers()
    {
        // The paragraph is filled by hand, so this covers the writer without the parser. A
        // headingLevel of 1 gives h2, and listOrdered decides whether listLabel is put before the
        // text.
        DocxParagraph heading;
        heading.headingLevel = 1;
        heading.runs.append(DocxRun());
        heading.runs.first().text = QStringLiteral("Results & notes");
        heading.listLabel = QStringLiteral("2.1");
        heading.listOrdered = true;
        QCOMPARE(paragraphToHtml(heading), QStringLiteral("<h2>2.1 Results &amp; notes</h2>\n"));
        heading.listLabel = QStringLiteral("•");
        heading.listOrdered = false;
        QCOMPARE(paragraphToHtml(heading), QStringLiteral("<h2>Results &amp; notes</h2>\n"));
    }

    // A cell spanning two columns and two rows, beside a plain one: HTML
    // spans, workbook merge ranges and slide grid spans.
    void mergedCells()
    {
        // The grid is three columns by two rows. The first cell fills columns 1 and 2 of both
        // rows; the second row's empty w:vMerge marks the continuation of that cell.
        const DocxDocument d = documentOf(
            "<w:tbl><w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/><w:vMerge w:val=\"restart\"/></w:tcPr>"
            "<w:p><w:r><w:t>m</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>x</w:t></w:r></w:p></w:tc></w:tr>"
            "<w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/><w:vMerge/></w:tcPr><w:p/></w:tc>"
            "<w:tc><w:p><w:r><w:t>y</w:t></w:r></w:p></w:tc></w:tr></w:tbl>",
            DocxReaderVariant::Html);
        const DocxTable& t = d.tables.at(0);
        QCOMPARE(tableToHtml(t), QStringLiteral("<table>\n<tr>\n<th colspan=\"2\" rowspan=\"2\">m</th>\n<th>x</th>\n"
                                                "</tr>\n<tr>\n<td>y</td>\n</tr>\n</table>\n"));
        // back() is the sheet of the last table, whatever sheets come before it. Only m, x and y
        // become cells, as the continuation adds none, and y keeps its grid column: col counts
        // from 0, so 2 is column C, just right of A1:B2.
        const std::vector<DocxXlsxSheet> sheets = buildDocxSheets(d, {});
        QCOMPARE(sheets.back().mergeRanges, std::vector<std::string>{"A1:B2"});
        QCOMPARE(sheets.back().cells.size(), size_t(3));
        QCOMPARE(sheets.back().cells[2].col, 2);

        std::vector<DocxBodyItem> items(d.items.begin(), d.items.end());
        const std::string slide = buildSlideXml(layoutSlidePages(items, d, {}).front(), {});
        QVERIFY(wellFormed(slide));
        const QString text = q(slide);
        // A slide row needs a cell for each grid column, so the 3 by 2 grid gives 6: one with
        // gridSpan, one hMerge filler beside it, and four plain ones. The vertical merge is not
        // expressed here, so the second row has three plain cells.
        QCOMPARE(text.count(QStringLiteral("<a:gridCol ")), 3);
        QCOMPARE(text.count(QStringLiteral("<a:tc gridSpan=\"2\">")), 1);
        QCOMPARE(text.count(QStringLiteral("<a:tc hMerge=\"1\">")), 1);
        QCOMPARE(text.count(QStringLiteral("<a:tc>")), 4);
    }

    void numbersIgnoreTheLocale()
    {
        // Parsed before the locale changes, so only the writers below run under the decimal comma.
        const DocxDocument d = documentOf("<w:tbl><w:tblGrid><w:gridCol w:w=\"1440\"/><w:gridCol w:w=\"2880\"/>"
                                          "</w:tblGrid>" + table(1).mid(7),
                                          DocxReaderVariant::Html);
        // Has to be a named object: a temporary would be gone before the writers run. Where the
        // machine has no such locale, the test is skipped, not failed.
        const CommaDecimalLocale german;
        if (!german.active)
            QSKIP("no locale with a decimal comma");
        QVERIFY(tableToHtml(d.tables.at(0)).contains(QStringLiteral("width:33.3%")));
        // 1440 twentieths of a point are 72 points, and 72 / 7 is 10.285714. A comma in that
        // number would spoil the width attribute, as it would the CSS values checked around it.
        QVERIFY(q(buildWorksheetXml(buildDocxSheets(d, {}).back())).contains(QStringLiteral("width=\"10.285714\"")));
        DocxRun run;
        run.text = QStringLiteral("x");
        run.sizeHalfPoints = 21;
        QVERIFY(runToHtml(run, true).contains(QStringLiteral("font-size:10.5pt")));
    }

    // Without a Heading 1, a group ends after eight paragraphs and a table stands alone. With one,
    // the headings set the groups and the limit of eight no longer applies, so the last group
    // holds its heading and nine paragraphs, 10P. The second of two adjacent tables starts a new
    // group, which also takes the two paragraphs after it: 2P1T.
    void slideGrouping_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("slides"); // per slide: P paragraphs, T tables
        QTest::newRow("eight paragraphs a slide") << paragraphs(20) << "8P 8P 4P";
        QTest::newRow("a table a slide") << paragraphs(2) + table(1) + paragraphs(1) << "2P 1T 1P";
        QTest::newRow("by Heading 1") << paragraphs(1) + paragraphs(1, "Heading1") + table(1) + table(1) + paragraphs(2)
                                             + paragraphs(1, "Heading1") + paragraphs(9)
                                      << "1P 1P1T 2P1T 10P";
    }
    void slideGrouping()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, slides);
        const DocxDocument d = documentOf(body, DocxReaderVariant::Pptx);
        QStringList described;
        for (const auto& group : groupSlides(d)) {
            int p = 0, t = 0;
            // The conditional picks the counter itself, so the increment lands on t or p.
            for (const DocxBodyItem& item : group)
                (item.kind == DocxBodyItemKind::Table ? t : p)++;
            // Only the counts are recorded, paragraphs first; the order of items inside a group is
            // not compared.
            described << (p ? QStringLiteral("%1P").arg(p) : QString()) + (t ? QStringLiteral("%1T").arg(t) : QString());
        }
        QCOMPARE(described.join(QLatin1Char(' ')), slides);
    }

    void slideGeometry()
    {
        // Positions are in EMU, 914400 to the inch, so the margin of 457200 is half an inch. Text
        // alone fills the whole area inside the margins, 5943600 high, which is 6858000 less two
        // margins.
        const DocxToPptxOptions options;
        const DocxDocument d = documentOf(paragraphs(1) + table(3, 3), DocxReaderVariant::Pptx);
        std::vector<DocxBodyItem> textOnly{d.items.front()};
        const std::string alone = buildSlideXml(layoutSlidePages(textOnly, d, options).front(), options);
        QVERIFY(alone.find("<a:off x=\"457200\" y=\"457200\"/><a:ext cx=\"8229600\" cy=\"5943600\"/>")
                != std::string::npos);
        const std::vector<DocxSlidePage> pages = layoutSlidePages({d.items.begin(), d.items.end()}, d, options);
        QCOMPARE(pages.size(), size_t(1));
        // With a table on the same slide the text box gets half the height, 5943600 / 2 = 2971800.
        // The table starts below it after a gap of 91440: 457200 + 2971800 + 91440 = 3520440. Its
        // three columns share the width evenly, 8229600 / 3 = 2743200.
        const std::string both = buildSlideXml(pages.front(), options);
        QVERIFY(wellFormed(both));
        QVERIFY(both.find("cy=\"2971800\"") != std::string::npos);
        QVERIFY(both.find("<p:cNvPr id=\"3\" name=\"Table3\"/>") != std::string::npos);
        QVERIFY(both.find("<a:off x=\"457200\" y=\"3520440\"/>") != std::string::npos);
        QCOMPARE(QString::fromStdString(both).count(QStringLiteral("<a:gridCol w=\"2743200\"/>")), 3);
    }

    // Frames stand below each other, and a long table continues on further
    // slides, each frame inside the slide.
    void tablesNeverOverlapOrRunOff()
    {
        const DocxToPptxOptions options;
        // The Heading 1 paragraphs make two groups, each with text and a table. The 3-row table
        // covers the ordinary case, while the 60-row one has to be split over several pages by
        // layoutSlidePages.
        const DocxDocument d = documentOf(paragraphs(1, "Heading1") + table(3) + paragraphs(1, "Heading1")
                                              + table(60),
                                          DocxReaderVariant::Pptx);
        int slides = 0, rows = 0;
        for (const auto& group : groupSlides(d)) {
            for (const DocxSlidePage& page : layoutSlidePages(group, d, options)) {
                const QString xml = q(buildSlideXml(page, options));
                ++slides;
                // Starts again at 0 for each slide, since frames can only collide with others on
                // the same slide.
                qint64 previousBottom = 0;
                // Captures top and height of each table frame. The lazy match pairs a frame with
                // its own first offset, not with that of a later frame. The dot does not cross
                // line breaks, so this relies on the markup between frame start and extent being
                // on one line.
                static const QRegularExpression frame(QStringLiteral(
                    "<p:graphicFrame>.*?<a:off x=\"\\d+\" y=\"(\\d+)\"/><a:ext cx=\"\\d+\" cy=\"(\\d+)\"/>"));
                for (auto it = frame.globalMatch(xml); it.hasNext();) {
                    const auto m = it.next();
                    const qint64 top = m.captured(1).toLongLong();
                    const qint64 bottom = top + m.captured(2).toLongLong();
                    QVERIFY(top >= previousBottom);
                    // The lowest edge allowed is 6400800, the slide height less the bottom margin.
                    QVERIFY(bottom <= 6858000 - 457200);
                    previousBottom = bottom;
                }
                rows += xml.count(QStringLiteral("<a:tr "));
            }
        }
        // 3 + 60 rows: the split neither drops a row nor repeats one, so continuation slides carry
        // no repeated header row.
        QCOMPARE(rows, 63);
        QVERIFY(slides >= 4);
    }

    void slideRuns()
    {
        // The first run has values the writer does not take over: 15 half-points is 7.5pt, and the
        // colour has five digits instead of six. The second run, at 8pt with a full colour, is
        // kept.
        const DocxDocument d = documentOf(
            "<w:p><w:pPr><w:jc w:val=\"distribute\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"15\"/>"
            "<w:color w:val=\"12345\"/></w:rPr><w:t>a&amp;'</w:t></w:r><w:r><w:rPr><w:sz w:val=\"16\"/>"
            "<w:color w:val=\"00FF00\"/></w:rPr><w:t>b</w:t></w:r></w:p>"
            "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>h</w:t></w:r></w:p>",
            DocxReaderVariant::Pptx);
        std::vector<DocxBodyItem> items(d.items.begin(), d.items.end());
        const std::string xml = buildSlideXml(layoutSlidePages(items, d, {}).front(), {});
        QVERIFY(wellFormed(xml));
        // The alignment "distribute" falls back to left and the 7.5pt size to 11pt, written as
        // 1100 hundredths of a point. With a:latin directly after the run properties open, there
        // is no room for a colour fill.
        QVERIFY(xml.find("<a:pPr algn=\"l\"/><a:r><a:rPr lang=\"zh-CN\" sz=\"1100\" dirty=\"0\"><a:latin") != std::string::npos);
        QVERIFY(xml.find("<a:t>a&amp;&apos;</a:t>") != std::string::npos);
        QVERIFY(xml.find("sz=\"800\" dirty=\"0\"><a:solidFill><a:srgbClr val=\"00FF00\"/>") != std::string::npos);
        // The run in the Heading1 paragraph has no properties of its own; its 28pt and bold come
        // from the heading.
        QVERIFY(xml.find("sz=\"2800\" b=\"1\" dirty=\"0\">") != std::string::npos);
        QVERIFY(xml.find("12345") == std::string::npos);
    }

    void workbookSheets()
    {
        // The empty paragraph adds no cell to the Content sheet, but the table without rows still
        // gets its sheet, Table2.
        const DocxDocument d = documentOf(
            paragraphs(1) + "<w:p/>" + "<w:tbl><w:tblGrid><w:gridCol w:w=\"1440\"/><w:gridCol w:w=\"560\"/></w:tblGrid>"
                + table(2).mid(7) + "<w:tbl></w:tbl>",
            DocxReaderVariant::Xlsx);
        const std::vector<DocxXlsxSheet> sheets = buildDocxSheets(d, {});
        QCOMPARE(sheets.size(), size_t(3));
        QCOMPARE(q(sheets[0].name + " " + sheets[1].name + " " + sheets[2].name), QStringLiteral("Content Table1 Table2"));
        QCOMPARE(sheets[0].cells.size(), size_t(1));
        // Widths in twentieths of a point are divided by 20 and then by 7. The second column, 560,
        // would come to 28 / 7 = 4 and is raised to the minimum of 8.
        QCOMPARE(sheets[1].columnWidths.at(0), 72.0 / 7.0);
        QCOMPARE(sheets[1].columnWidths.at(1), 8.0);
        // Each text appears once, in order of first use across the sheets, although c0 and c1 each
        // fill two cells.
        QCOMPARE(collectSharedStrings(sheets), (std::vector<std::string>{"p0", "c0", "c1"}));

        // With paragraphs left out and no table in the document, nothing remains to write. A
        // workbook must have at least one sheet, so a single Sheet1 is returned in place of an
        // empty list.
        DocxToXlsxOptions noText;
        noText.includeParagraphs = false;
        const std::vector<DocxXlsxSheet> none = buildDocxSheets(documentOf(paragraphs(2), DocxReaderVariant::Xlsx), noText);
        QCOMPARE(none.size(), size_t(1));
        QCOMPARE(q(none[0].name), QStringLiteral("Sheet1"));
    }

    void slidesToWord()
    {
        // Run sizes here are hundredths of a point while Word counts half-points, so 1800 becomes
        // 36. The 400 (4pt) is not carried over and comes out as 21, which is 10.5pt.
        PptxPresentation deck;
        PptxRun small;
        small.text = "tiny";
        small.size = 400;
        small.color = "000000";
        PptxRun crafted;
        crafted.text = "a<b";
        crafted.size = 1800;
        // Would close the attribute and add an element if copied as it is. The colour has to be
        // dropped, whereas the font name below is kept with its ampersand escaped.
        crafted.color = "FF\"/><w:b/>";
        crafted.font = "Ar&al";
        PptxRun empty;
        PptxParagraph para;
        para.alignment = "ctr";
        para.runs = {small, crafted};
        PptxParagraph blank;
        blank.runs = {empty};
        PptxShape shape;
        shape.paragraphs = {para, blank};
        deck.slides = {PptxSlide(), PptxSlide(), PptxSlide()};
        deck.slides[0].shapes = {shape};
        const std::string xml = PptxToDocxConverter::buildDocumentXml(deck, {});
        QVERIFY(wellFormed(xml));
        const QString text = q(xml);
        // Each of the three slides gets a heading, even the two without shapes, and separators
        // stand only between slides, hence two.
        QCOMPARE(text.count(QStringLiteral("<w:pStyle w:val=\"Heading1\"/>")), 3);
        QVERIFY(text.contains(QStringLiteral("<w:t>第 3 页</w:t>")));
        QCOMPARE(text.count(QStringLiteral("<w:pStyle w:val=\"SlideSeparator\"/>")), 2);
        QVERIFY(text.contains(QStringLiteral("<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r>")));
        QVERIFY(text.contains(QStringLiteral("<w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/></w:rPr><w:t xml:space=\"preserve\">tiny")));
        QVERIFY(text.contains(QStringLiteral("w:ascii=\"Ar&amp;al\"")));
        QVERIFY(text.contains(QStringLiteral("<w:sz w:val=\"36\"/>")));
        // Covers both runs: the malformed colour is dropped, and plain black is not written
        // either.
        QVERIFY(!text.contains(QStringLiteral("w:color")));
        // A paragraph whose only run has no text stays as an empty paragraph, so the blank line
        // survives.
        QVERIFY(text.contains(QStringLiteral("<w:p></w:p>")));
        QVERIFY(text.contains(QStringLiteral("<w:pgSz w:w=\"11906\" w:h=\"16838\"/>")));
    }

    void sheetsToWord()
    {
        XlsxWorkbookData book;
        XlsxSheetData a;
        a.name = "A&B";
        // The rows differ in length on purpose. The widest has four cells and so sets the grid;
        // the others end in missing cells, empty cells or both.
        a.rows = {{{"h1"}, {"h2"}}, {{"x"}, {"y"}, {"<z>"}, {"w"}}, {{"only"}, {""}}, {{"a"}, {""}, {"c"}}};
        a.columnWidths = {70.0, 1.0};
        XlsxSheetData b;
        b.name = "B";
        book.sheets = {a, b};
        const std::string xml = XlsxToDocxConverter::buildDocumentXml(book, {});
        QVERIFY(wellFormed(xml));
        const QString text = q(xml);
        QVERIFY(text.contains(QStringLiteral("<w:pStyle w:val=\"Heading2\"/></w:pPr><w:r><w:t>A&amp;B</w:t>")));
        QCOMPARE(text.count(QStringLiteral("<w:gridCol")), 4);
        // Widths are multiplied by 20: 70 gives 1400. The 1 would give 20 and is raised to 360,
        // and columns without a width get 1440.
        QVERIFY(text.contains(QStringLiteral("<w:gridCol w:w=\"1400\"/><w:gridCol w:w=\"360\"/><w:gridCol w:w=\"1440\"/>")));
        // The first row is laid out cell by cell; a later row's empty end
        // of two or more columns is one cell spanning them, one empty
        // column stays a cell.
        QCOMPARE(text.count(QStringLiteral("<w:tc>")), 8 + 2 + 4);
        QCOMPARE(text.count(QStringLiteral("<w:gridSpan")), 1);
        // The row "only" has one explicit empty cell and two missing ones, which are treated alike
        // and merged into one cell of 360 + 1440 + 1440 = 3240.
        QVERIFY(text.contains(QStringLiteral("<w:t xml:space=\"preserve\">only</w:t></w:r></w:p></w:tc><w:tc><w:tcPr>"
                                             "<w:tcW w:w=\"3240\" w:type=\"dxa\"/><w:gridSpan w:val=\"3\"/></w:tcPr>"
                                             "<w:p></w:p></w:tc></w:tr>")));
        QVERIFY(text.contains(QStringLiteral("<w:tcW w:w=\"1440\" w:type=\"dxa\"/></w:tcPr><w:p></w:p></w:tc></w:tr>")));
        QVERIFY(text.contains(QStringLiteral("<w:tr><w:trPr><w:tblHeader/></w:trPr><w:tc><w:tcPr><w:tcW w:w=\"1400\" "
                                             "w:type=\"dxa\"/><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"D9E2F3\"/>"
                                             "</w:tcPr><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/>"
                                             "</w:rPr><w:t xml:space=\"preserve\">h1</w:t></w:r></w:p></w:tc>")));
        QVERIFY(text.contains(QStringLiteral("<w:r><w:rPr/><w:t xml:space=\"preserve\">x</w:t></w:r>")));
        // The short header row is filled with empty cells.
        QVERIFY(text.contains(QStringLiteral("w:w=\"1440\" w:type=\"dxa\"/><w:shd w:val=\"clear\" w:color=\"auto\" "
                                             "w:fill=\"D9E2F3\"/></w:tcPr><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>"
                                             "</w:p></w:tc></w:tr>")));
        QVERIFY(text.contains(QStringLiteral("&lt;z&gt;")));
        QVERIFY(text.contains(QStringLiteral("w:orient=\"landscape\"")));

        // With a single sheet the name heading is left out, so the check is made again with one
        // sheet.
        book.sheets = {a};
        QVERIFY(!q(XlsxToDocxConverter::buildDocumentXml(book, {})).contains(QStringLiteral("Heading2")));
    }

    // One cell in Excel's last column makes the grid 16,384 columns wide;
    // the other rows still cost what their own cells cost, not a full
    // grid row each (2,000 x 16,384 cells would be gigabytes).
    void farColumnDoesNotMultiplyTheDocument()
    {
        XlsxSheetData sheet;
        // Creates 16,384 empty cells and puts text in the last, so this first row alone sets the
        // grid width.
        QList<XlsxCellData> wide(16384);
        wide.last().text = QStringLiteral("far");
        sheet.rows << wide;
        for (int i = 0; i < 2000; ++i)
            sheet.rows << QList<XlsxCellData>{{QString::number(i)}};
        const std::string xml = XlsxToDocxConverter::buildSheetTableXml(sheet, {});
        // The limit is 4 MiB. The first row has 16,384 cells and the 2,000 others two each, 20,384
        // in all, which leaves about 205 bytes per cell with the column grid included.
        QVERIFY(xml.size() < (4u << 20));
        const QString text = q(xml);
        // Each later row is one text cell and one empty cell spanning the other 16,383 columns.
        QCOMPARE(text.count(QStringLiteral("<w:gridSpan w:val=\"16383\"/>")), 2000);
        QVERIFY(text.contains(QStringLiteral(">1999</w:t>")));
        QVERIFY(text.contains(QStringLiteral(">far</w:t>")));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestOfficeWriters)
#include "test_office_writers.moc"
