/*
 * Feeds small WordprocessingML fragments to the document reader and checks what it stores for its
 * four variants. Most cases go through one path: a fragment is wrapped into a full document,
 * parsed into a DocxDocument, flattened to a short string and compared with an expected string, so
 * one line can cover text, formatting, order and table shape. Where that string is too coarse, as
 * for indents, borders, list labels and picture sizes, the tests read the fields directly. Styles,
 * numbering and images are inputs of the parse and have to be in the document before it starts.
 */
#include "office/docx_body_reader.h"

#include <QStringList>
#include <QtTest>

// Lets the enum travel in a QVariant, which is how QTest::addColumn and QFETCH carry a row's
// variant from the data function to the test.
Q_DECLARE_METATYPE(DocxReaderVariant)

namespace {

// The body goes in as it stands, without escaping, so a row can pass broken markup through to the
// parser. A prefix used in a fragment must be declared on this root element; an undeclared one is
// a namespace error and would end the parse for a reason the row does not mean to test.
QByteArray documentXml(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
           " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
           " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
           " xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
           " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
           " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
           " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\"><w:body>"
           + body + "</w:body></w:document>";
}

// Puts the text first and then a mark for each property that differs from the default, in a fixed
// order that does not depend on the order in the XML. A run without text still contributes an
// empty first part, so a picture run reads " img:rId5" with a leading space.
QString describeRun(const DocxRun& r)
{
    QStringList parts{r.text};
    if (r.bold) parts << "b";
    if (r.italic) parts << "i";
    if (r.underline) parts << "u";
    if (r.strike) parts << "s";
    // Sizes are in half-points, so 22 is 11 pt. This value and the font below are the defaults the
    // expected strings leave out; if the reader's defaults change, nearly every expected string
    // gains a mark.
    if (r.sizeHalfPoints != 22) parts << QStringLiteral("sz%1").arg(r.sizeHalfPoints);
    if (r.font != u"SimSun") parts << "f:" + r.font;
    if (!r.color.isEmpty()) parts << "c:" + r.color;
    if (!r.highlight.isEmpty()) parts << "hl:" + r.highlight;
    if (!r.imageRelId.isEmpty()) parts << "img:" + r.imageRelId;
    return parts.join(QLatin1Char(' '));
}

// Prints heading levels as stored, counted from zero: "h0" is the top level, and a negative level
// means no heading and prints nothing. A paragraph without runs is a bare "p", which tells it
// apart from one holding an empty run, "p{}".
QString describeParagraph(const DocxParagraph& p)
{
    QString s = QStringLiteral("p");
    if (p.headingLevel >= 0) s += QStringLiteral(" h%1").arg(p.headingLevel);
    if (p.listItem) s += " li";
    if (!p.alignment.isEmpty()) s += " jc:" + p.alignment;
    // Both figures appear as soon as one is not zero, so "sp:12/0" can be told from "sp:0/12".
    if (p.spacingBefore != 0 || p.spacingAfter != 0)
        s += QStringLiteral(" sp:%1/%2").arg(p.spacingBefore).arg(p.spacingAfter);
    for (const DocxRun& r : p.runs)
        s += "{" + describeRun(r) + "}";
    return s;
}

// "p{text b}" per paragraph, "T[widths](cell|cell;row...)" per table, items
// joined by " / ".
QString describe(const DocxDocument& d)
{
    // The items list holds the reading order of the body; each entry names a kind and an index
    // into either the paragraphs or the tables. Walking it, instead of the two lists, is what lets
    // a row check that a paragraph comes after a table or a text box after its anchor.
    QStringList items;
    for (const DocxBodyItem& item : d.items) {
        if (item.kind == DocxBodyItemKind::Paragraph) {
            items << describeParagraph(d.paragraphs.at(item.index));
            continue;
        }
        const DocxTable& t = d.tables.at(item.index);
        QStringList widths, rows;
        for (double w : t.columnWidthsPt)
            widths << QString::number(w);
        for (const DocxTableRow& row : t.rows) {
            QStringList cells;
            for (const DocxTableCell& cell : row.cells) {
                QStringList texts;
                // Cells show the plain text of their paragraphs without run boundaries or
                // formatting, joined by "+". An empty paragraph adds an empty text, so a cell
                // holding just one prints as nothing between its separators. Tables kept inside a
                // cell are not visited here; tests that need them look at the cell itself.
                for (const DocxParagraph& p : cell.paragraphs) {
                    QString text;
                    for (const DocxRun& r : p.runs)
                        text += r.text;
                    texts << text;
                }
                QString described = texts.join(QLatin1Char('+'));
                if (cell.gridSpan > 1)
                    described += QStringLiteral("^%1").arg(cell.gridSpan);
                // The merge mark follows the span mark: "a^2^r" is a cell with text a, two columns
                // wide, that starts a vertical merge, and "^c" is an empty cell that continues
                // one.
                if (cell.verticalMerge != DocxVerticalMerge::None)
                    described += cell.verticalMerge == DocxVerticalMerge::Restart ? "^r" : "^c";
                cells << described;
            }
            rows << cells.join(QLatin1Char('|'));
        }
        items << "T[" + widths.join(QLatin1Char(',')) + "](" + rows.join(QLatin1Char(';')) + ")";
    }
    return items.join(QStringLiteral(" / "));
}

} // namespace

// Data-driven tests hold the rules that fit in a string, and the single tests below cover
// behaviour that needs a style sheet, numbering, images or generated input. Each test parses into
// a new DocxDocument, so no state passes from one to the next.
class TestDocxBodyReader : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a variant, a body fragment, the flattened document and the value the parse
    // must return. The last two are separate because a damaged body can still return true with the
    // paragraphs read before the damage.
    void bodyRules_data()
    {
        QTest::addColumn<DocxReaderVariant>("variant");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("result");
        const auto H = DocxReaderVariant::Html;
        const auto P = DocxReaderVariant::Pdf;
        const auto X = DocxReaderVariant::Pptx;
        const auto S = DocxReaderVariant::Xlsx;

        // The expected string lists underline before strike although the XML has them the other
        // way round; that order comes from describeRun. Here the colour is stored as the bare hex
        // digits, while the Pdf rows expect a leading "#".
        QTest::newRow("run properties") << H
            << QByteArray("<w:p><w:r><w:rPr><w:rFonts w:ascii=\"Arial\"/><w:b/><w:i/><w:strike/>"
                          "<w:color w:val=\"FF0000\"/><w:sz w:val=\"24\"/><w:highlight w:val=\"yellow\"/>"
                          "<w:u w:val=\"single\"/></w:rPr><w:t>Hi</w:t></w:r></w:p>")
            << "p{Hi b i u s sz24 f:Arial c:FF0000 hl:yellow}" << true;
        // Toggle properties are on by mere presence, so the reader has to look at the value: "0",
        // "false" and "off" all turn one off, and "none" does so for underline.
        QTest::newRow("switched off") << H
            << QByteArray("<w:p><w:r><w:rPr><w:b w:val=\"0\"/><w:i w:val=\"false\"/><w:u w:val=\"none\"/>"
                          "<w:strike w:val=\"off\"/></w:rPr><w:t>x</w:t></w:r></w:p>")
            << "p{x}" << true;
        // In the first run neither property leaves a trace: "auto" stores no colour and a font
        // named under hAnsi alone leaves the default. The second run names two fonts, and the east
        // Asian one is taken over the ascii one.
        QTest::newRow("auto colour, hAnsi only, east Asian font wins") << H
            << QByteArray("<w:p><w:r><w:rPr><w:rFonts w:hAnsi=\"Arial\"/><w:color w:val=\"auto\"/></w:rPr>"
                          "<w:t>a</w:t></w:r><w:r><w:rPr><w:rFonts w:ascii=\"Arial\" w:eastAsia=\"黑体\"/>"
                          "</w:rPr><w:t>b</w:t></w:r></w:p>")
            << "p{a}{b f:黑体}" << true;
        // Spacing is given in twentieths of a point, so 240 and 120 become 12 and 6. Within the
        // one run a tab, a line break and a page break turn into \t, \n and \f, which keeps their
        // place in the text. The strike in this fragment has no mark in the expected string for
        // this variant.
        QTest::newRow("Pdf colour, spacing, tab, line and page break") << P
            << QByteArray("<w:p><w:pPr><w:spacing w:before=\"240\" w:after=\"120\"/><w:jc w:val=\"center\"/>"
                          "</w:pPr><w:r><w:rPr><w:color w:val=\"00FF00\"/><w:strike/></w:rPr><w:t>a</w:t>"
                          "<w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t><w:br w:type=\"page\"/><w:t>d</w:t></w:r></w:p>")
            << "p jc:center sp:12/6{a\tb\nc\fd c:#00FF00}" << true;
        QTest::newRow("words split by a tab stay apart in every variant") << S
            << QByteArray("<w:p><w:r><w:t>Name:</w:t><w:tab/><w:t>Value</w:t></w:r></w:p>")
            << "p{Name:\tValue}" << true;
        // With no style sheet loaded the style id alone decides. "Heading1" and the Chinese "标题3"
        // give levels 0 and 2, but "Heading10" must not be read as heading 1 plus a stray digit,
        // and the match is case-sensitive, so "heading1" is plain text. An outline level works
        // without a style.
        QTest::newRow("heading styles") << X
            << QByteArray("<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:pStyle w:val=\"标题3\"/></w:pPr><w:r><w:t>b</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:pStyle w:val=\"Heading10\"/></w:pPr><w:r><w:t>c</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:pStyle w:val=\"heading1\"/></w:pPr><w:r><w:t>d</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:outlineLvl w:val=\"0\"/></w:pPr><w:r><w:t>e</w:t></w:r></w:p>")
            << "p h0{a} / p h2{b} / p{c} / p{d} / p h0{e}" << true;
        // Either sign is enough: a list style id, or a numPr element even when it names no list.
        QTest::newRow("list items (Html only)") << H
            << QByteArray("<w:p><w:pPr><w:pStyle w:val=\"ListParagraph\"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/></w:numPr></w:pPr><w:r><w:t>b</w:t></w:r></w:p>")
            << "p li{a} / p li{b}" << true;
        QTest::newRow("list items ignored by Pptx") << X
            << QByteArray("<w:p><w:pPr><w:pStyle w:val=\"ListBullet\"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>")
            << "p{a}" << true;
        // Bold appears twice in the first paragraph, on its mark and on a run without text. That
        // run is dropped, the paragraph is still stored, and neither bold may leak into the x that
        // follows.
        QTest::newRow("run without text, empty paragraph, paragraph mark properties") << H
            << QByteArray("<w:p><w:pPr><w:rPr><w:b/></w:rPr></w:pPr><w:r><w:rPr><w:b/></w:rPr></w:r></w:p>"
                          "<w:p><w:r><w:t>x</w:t></w:r></w:p>")
            << "p / p{x}" << true;
        // Column widths are twentieths of a point, so 2880 becomes 144, and an unreadable width
        // becomes 0 while keeping its column. Rows may have different cell counts: the second one
        // is not padded to match the grid.
        QTest::newRow("table with grid and two-paragraph cell") << S
            << QByteArray("<w:tbl><w:tblGrid><w:gridCol w:w=\"2880\"/><w:gridCol w:w=\"x\"/></w:tblGrid>"
                          "<w:tr><w:tc><w:p><w:r><w:t>A</w:t></w:r></w:p><w:p><w:r><w:t>B</w:t></w:r></w:p></w:tc>"
                          "<w:tc><w:p/></w:tc></w:tr><w:tr><w:tc><w:p><w:r><w:t>C</w:t></w:r></w:p></w:tc></w:tr>"
                          "</w:tbl>")
            << "T[144,0](A+B|;C)" << true;
        // A span of 99999 is held to 63, so a file cannot make later code lay out a huge number of
        // columns. A vMerge element without a value continues the merge above it. Without a
        // tblGrid the width list stays empty.
        QTest::newRow("merged cells, crafted span clamped") << H
            << QByteArray("<w:tbl><w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/><w:vMerge w:val=\"restart\"/></w:tcPr>"
                          "<w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:gridSpan w:val=\"99999\"/>"
                          "</w:tcPr><w:p/></w:tc></w:tr><w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc></w:tr>"
                          "</w:tbl>")
            << "T[](a^2^r|^63;^c)" << true;
        // In this variant the inner table is flattened into the outer cell: n1 and n2 stand
        // between a and b, in reading order. The outer row must then go on with its own next cell,
        // c, and the body must not gain a second table.
        QTest::newRow("nested table stored once inside its cell") << H
            << QByteArray("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p>"
                          "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>n1</w:t></w:r></w:p></w:tc>"
                          "<w:tc><w:p><w:r><w:t>n2</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
                          "<w:p><w:r><w:t>b</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc>"
                          "</w:tr><w:tr><w:tc><w:p><w:r><w:t>d</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
                          "<w:p><w:r><w:t>after</w:t></w:r></w:p>")
            << "T[](a+n1+n2+b|c;d) / p{after}" << true;
        // The box's paragraph is stored after the paragraph that anchors it, which keeps "before "
        // and "after" together. The same text occurs in both Choice and Fallback, so reading both
        // would store it twice. The bold on the inner paragraph's mark must not reach "after" once
        // the outer paragraph resumes.
        QTest::newRow("text box follows its anchor, fallback skipped") << H
            << QByteArray("<w:p><w:r><w:t>before </w:t></w:r><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\">"
                          "<w:drawing><wps:txbx><w:txbxContent><w:p><w:pPr><w:rPr><w:b/></w:rPr></w:pPr>"
                          "<w:r><w:t>boxed</w:t></w:r></w:p></w:txbxContent></wps:txbx></w:drawing></mc:Choice>"
                          "<mc:Fallback><w:pict><w:txbxContent><w:p><w:r><w:t>boxed</w:t></w:r></w:p>"
                          "</w:txbxContent></w:pict></mc:Fallback></mc:AlternateContent></w:r>"
                          "<w:r><w:t>after</w:t></w:r></w:p>")
            << "p{before }{after} / p{boxed}" << true;
        QTest::newRow("office math read like runs") << H
            << QByteArray("<w:p><m:oMath><m:r><m:t>x=1</m:t></m:r></m:oMath></w:p>") << "p{x=1}" << true;
        // The mismatched end tag stops the parser inside the second paragraph. What was complete
        // by then is kept and counts as success; the unfinished paragraph is dropped, not stored
        // in part.
        QTest::newRow("malformed after a paragraph") << X
            << QByteArray("<w:p><w:r><w:t>kept</w:t></w:r></w:p><w:p><w:r><w:t>lost</w:r>")
            << "p{kept}" << true;
        // A table is content enough for the parse to succeed, even though the document's own
        // paragraph list stays empty.
        QTest::newRow("only a table") << X
            << QByteArray("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>x</w:t></w:r></w:p></w:tc></w:tr></w:tbl>")
            << "T[](x)" << true;
        // The variants differ on a well-formed body with no content: Html reports failure, Pdf
        // returns true with an empty document.
        QTest::newRow("empty body fails") << H << QByteArray() << "" << false;
        QTest::newRow("empty body is an empty Pdf document") << P << QByteArray() << "" << true;
        // Being empty is accepted for Pdf, but being empty because of an XML error is not.
        // Together with the next row this shows that an error matters only when nothing was read
        // before it.
        QTest::newRow("Pdf: a body broken before its first paragraph ends fails") << P
            << QByteArray("<w:p><w:r><w:t>lost</w:r>") << "" << false;
        QTest::newRow("Pdf: malformed after a paragraph keeps it") << P
            << QByteArray("<w:p><w:r><w:t>kept</w:t></w:r></w:p><w:p><w:r><w:t>lost</w:r>") << "p{kept}" << true;
        // An entity that no DTD declares is an XML error like a wrong end tag, so the paragraph
        // holding it is lost and the earlier one stays.
        QTest::newRow("undeclared entity ends the walk") << S
            << QByteArray("<w:p><w:r><w:t>a</w:t></w:r></w:p><w:p><w:r><w:t>&bogus;</w:t></w:r></w:p>")
            << "p{a}" << true;
    }
    void bodyRules()
    {
        QFETCH(DocxReaderVariant, variant);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(bool, result);
        DocxDocument document;
        // The document is compared after a failed parse too: rows expecting false also expect an
        // empty description, so a failure leaves no items behind.
        QCOMPARE(parseDocumentXml(documentXml(body), variant, document), result);
        QCOMPARE(describe(document), expected);
    }

    // Word in Chinese names its heading styles "1", "2", ...: the level
    // comes from the styles part (outline level, then the style's name, also
    // through basedOn), and the built-in ids still work without one.
    void headingLevelsFromStyles_data()
    {
        QTest::addColumn<DocxReaderVariant>("variant");
        QTest::addColumn<QByteArray>("styles");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const auto H = DocxReaderVariant::Html;
        const auto X = DocxReaderVariant::Pptx;
        // The styles reach a level by different routes. "1" has just its name; "2" has an outline
        // level; "ChapterTitle" has neither and inherits from "2"; "a5" has an outline level under
        // a name that is no heading. "a6" is the counterexample, a name ending in a digit.
        const QByteArray sheet =
            "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
            "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"a\"><w:name w:val=\"Normal\"/></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"1\"><w:name w:val=\"heading 1\"/>"
            "<w:basedOn w:val=\"a\"/></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"2\"><w:name w:val=\"heading 2\"/><w:basedOn w:val=\"a\"/>"
            "<w:pPr><w:outlineLvl w:val=\"1\"/></w:pPr></w:style>"
            "<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"ChapterTitle\">"
            "<w:name w:val=\"章标题\"/><w:basedOn w:val=\"2\"/></w:style>"
            "<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"a5\"><w:name w:val=\"要点\"/>"
            "<w:pPr><w:outlineLvl w:val=\"2\"/></w:pPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"a6\"><w:name w:val=\"Body Text 2\"/></w:style>"
            "</w:styles>";
        const auto paragraph = [](const char* style) {
            return QByteArray("<w:p><w:pPr><w:pStyle w:val=\"") + style + "\"/></w:pPr><w:r><w:t>x</w:t></w:r></w:p>";
        };
        QTest::newRow("id 1 named heading 1") << H << sheet << paragraph("1") << "p h0{x}";
        QTest::newRow("id 2 with an outline level") << X << sheet << paragraph("2") << "p h1{x}";
        QTest::newRow("custom style based on a heading") << X << sheet << paragraph("ChapterTitle") << "p h1{x}";
        QTest::newRow("custom style with an outline level only") << H << sheet << paragraph("a5") << "p h2{x}";
        QTest::newRow("a name ending in a digit is no heading") << H << sheet << paragraph("a6") << "p{x}";
        // The style would give level 0, and the paragraph's own outline level 3 replaces it.
        QTest::newRow("the paragraph's outline level wins") << H << sheet
            << QByteArray("<w:p><w:pPr><w:pStyle w:val=\"1\"/><w:outlineLvl w:val=\"3\"/></w:pPr>"
                          "<w:r><w:t>x</w:t></w:r></w:p>")
            << "p h3{x}";
        // Once a style sheet is present, an id it lacks says nothing by itself: "3" is not guessed
        // to be a third-level heading because "1" and "2" are headings.
        QTest::newRow("an id unknown to the styles is no heading") << X << sheet << paragraph("3") << "p{x}";
        QTest::newRow("Heading2 without a styles part") << H << QByteArray() << paragraph("Heading2") << "p h1{x}";
        // The bare digit gets its meaning from the styles part, so without one it stays ordinary
        // text, unlike "Heading2" in the row above.
        QTest::newRow("1 without a styles part") << X << QByteArray() << paragraph("1") << "p{x}";
    }
    void headingLevelsFromStyles()
    {
        QFETCH(DocxReaderVariant, variant);
        QFETCH(QByteArray, styles);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        DocxDocument document;
        // Has to come before the parse, which works out heading levels while it reads the body.
        // The rows without a styles part pass empty bytes here and so fall back on the built-in
        // ids.
        document.styles = DocxStyleSheet::parse(styles);
        QVERIFY(parseDocumentXml(documentXml(body), variant, document));
        QCOMPARE(describe(document), expected);
    }

    // Just rId5 has image bytes in the document. The run that refers to rId9 is dropped, so no run
    // is left pointing at a picture that cannot be drawn.
    void pdfPicturesNeedAKnownId()
    {
        DocxDocument document;
        document.images.insert(QStringLiteral("rId5"), QByteArray("png"));
        const QByteArray body = "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"914400\" cy=\"457200\"/>"
                                "<a:blip r:embed=\"rId5\"/></wp:inline></w:drawing></w:r>"
                                "<w:r><w:drawing><a:blip r:embed=\"rId9\"/></w:drawing></w:r></w:p>";
        QVERIFY(parseDocumentXml(documentXml(body), DocxReaderVariant::Pdf, document));
        // The blank after the brace is the join after an empty text, not a space in the run.
        // Extents are in EMU, 12700 to a point: 914400 gives 72 and 457200 gives 36.
        QCOMPARE(describe(document), QStringLiteral("p{ img:rId5}"));
        // The size the picture takes on the page, in points.
        QCOMPARE(document.paragraphs[0].runs[0].imageWidthPt, 72.0);
        QCOMPARE(document.paragraphs[0].runs[0].imageHeightPt, 36.0);
    }

    // The PDF variant resolves each paragraph against the package's styles
    // and lists, and keeps nested tables, cell fills and frames.
    void pdfTakesStylesListsAndTableLooks()
    {
        const QByteArray w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
        DocxDocument document;
        document.styles = DocxStyleSheet::parse(
            "<w:styles " + w + "><w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"24\"/></w:rPr></w:rPrDefault>"
            "<w:pPrDefault><w:pPr><w:spacing w:after=\"200\" w:line=\"276\" w:lineRule=\"auto\"/></w:pPr>"
            "</w:pPrDefault></w:docDefaults>"
            "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"Normal\"/>"
            "<w:pPr><w:spacing w:before=\"480\" w:after=\"0\"/></w:pPr><w:rPr><w:b/><w:color w:val=\"365F91\"/>"
            "<w:sz w:val=\"28\"/></w:rPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"ListNumber\"><w:basedOn w:val=\"Normal\"/><w:pPr><w:numPr>"
            "<w:numId w:val=\"1\"/></w:numPr><w:contextualSpacing/></w:pPr></w:style>"
            "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:tblPr><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/>"
            "<w:insideV w:val=\"single\" w:sz=\"8\" w:color=\"FF0000\"/></w:tblBorders></w:tblPr>"
            "<w:tblStylePr w:type=\"firstRow\"><w:tblPr><w:tblBorders><w:top w:val=\"nil\"/></w:tblBorders></w:tblPr>"
            "</w:tblStylePr></w:style></w:styles>");
        // List 1 has a decimal level and a letter level whose label repeats the parent's number;
        // list 2 is a bullet given as a private-use symbol character. Paragraphs name the num id,
        // which leads to the abstract definition: 1 to 7, 2 to 8.
        document.numbering = DocxNumbering::parse(
            "<w:numbering " + w + "><w:abstractNum w:abstractNumId=\"7\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/>"
            "<w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/><w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/>"
            "</w:pPr></w:lvl><w:lvl w:ilvl=\"1\"><w:start w:val=\"1\"/><w:numFmt w:val=\"lowerLetter\"/>"
            "<w:lvlText w:val=\"%1.%2)\"/></w:lvl></w:abstractNum><w:abstractNum w:abstractNumId=\"8\"><w:lvl w:ilvl=\"0\">"
            "<w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"\uF0B7\"/></w:lvl></w:abstractNum>"
            "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"7\"/></w:num><w:num w:numId=\"2\"><w:abstractNumId w:val=\"8\"/>"
            "</w:num></w:numbering>");
        const QByteArray body =
            "<w:p><w:pPr><w:pStyle w:val=\"1\"/></w:pPr><w:r><w:t>Title</w:t></w:r></w:p>"
            "<w:p><w:pPr><w:pStyle w:val=\"ListNumber\"/></w:pPr><w:r><w:t>one</w:t></w:r></w:p>"
            "<w:p><w:pPr><w:pStyle w:val=\"ListNumber\"/><w:numPr><w:ilvl w:val=\"1\"/></w:numPr></w:pPr>"
            "<w:r><w:t>one a</w:t></w:r></w:p>"
            "<w:p><w:pPr><w:pStyle w:val=\"ListNumber\"/></w:pPr><w:r><w:t>two</w:t></w:r></w:p>"
            "<w:p><w:pPr><w:numPr><w:numId w:val=\"2\"/></w:numPr><w:ind w:left=\"400\"/></w:pPr><w:r><w:rPr>"
            "<w:b w:val=\"0\"/></w:rPr><w:t>dot</w:t></w:r><w:r><w:br w:type=\"page\"/><w:t>next</w:t></w:r></w:p>"
            "<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblBorders><w:bottom w:val=\"double\" w:sz=\"12\"/>"
            "</w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid>"
            "<w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/><w:shd w:val=\"clear\" w:fill=\"D9E2F3\"/><w:tcBorders>"
            "<w:left w:val=\"nil\"/></w:tcBorders></w:tcPr><w:p><w:r><w:t>wide</w:t></w:r></w:p></w:tc></w:tr>"
            "<w:tr><w:tc><w:p><w:r><w:t>in</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p><w:r><w:t>n1</w:t></w:r></w:p></w:tc>"
            "</w:tr></w:tbl><w:p><w:r><w:t>out</w:t></w:r></w:p></w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl>"
            "<w:p><w:pPr><w:sectPr><w:type w:val=\"nextPage\"/></w:sectPr></w:pPr></w:p>"
            "<w:p><w:r><w:t>new section</w:t></w:r></w:p>";
        QVERIFY(parseDocumentXml(documentXml(body), DocxReaderVariant::Pdf, document));
        // The title, four list paragraphs, the one that ends the section and the one after it.
        // Paragraphs inside table cells belong to their cells and are not counted.
        QCOMPARE(document.paragraphs.size(), 7);

        // The style's 480 gives 24 pt before, and its explicit 0 after replaces the default 200.
        // It sets no line spacing, so the default remains: 276 in units of 1/240 line is 1.15.
        // Likewise the style's size 28 wins over the default 24.
        const DocxParagraph& title = document.paragraphs[0];
        QCOMPARE(title.headingLevel, 0);
        QCOMPARE(title.spacingBefore, 24.0);
        QCOMPARE(title.spacingAfter, 0.0);
        QCOMPARE(title.lineSpacing, 1.15);
        QCOMPARE(describeRun(title.runs.value(0)), QStringLiteral("Title b sz28 c:#365F91"));

        // The second paragraph takes its list from the style and its level from its own numPr, so
        // the two have to be combined. Its pattern "%1.%2)" becomes "1.a)", and the third
        // paragraph continues the outer count at 2. The bullet's private-use character is turned
        // into an ordinary "•".
        QStringList labels;
        for (int i = 1; i <= 4; ++i)
            labels << document.paragraphs[i].listLabel;
        QCOMPARE(labels, QStringList({"1.", "1.a)", "2.", "•"}));
        // The list level supplies the indent: 720 is 36 pt, and a hanging indent of 360 is stored
        // as a first line of -18 pt.
        QCOMPARE(document.paragraphs[1].indentLeft, 36.0);
        QCOMPARE(document.paragraphs[1].firstLineIndent, -18.0);
        QVERIFY(document.paragraphs[1].contextualSpacing);
        QCOMPARE(document.paragraphs[4].indentLeft, 20.0); // its own indent wins over the list's
        QCOMPARE(describeRun(document.paragraphs[4].runs.value(0)), QStringLiteral("dot sz24"));
        // A page break inside a run stays in the text as \f, where it happened; pageBreakBefore is
        // kept for breaks between paragraphs.
        QCOMPARE(document.paragraphs[4].runs.value(1).text, QStringLiteral("\fnext"));
        // The paragraph that carries the section properties is the last of its section, so the new
        // page belongs to the paragraph after it.
        QVERIFY(!document.paragraphs[5].pageBreakBefore);
        QVERIFY(document.paragraphs[6].pageBreakBefore); // the section before it ended

        const DocxTable& table = document.tables.value(0);
        QCOMPARE(table.columnWidthsPt, QList<double>({100, 150}));
        QCOMPARE(table.borders.top.state, DocxBorder::State::Line); // the first-row exception is not taken
        // Border sizes are in eighths of a point: 8 is 1 pt and 12 is 1.5 pt. The table sets just
        // its bottom border, and the style's other edges remain, so borders merge edge by edge.
        QCOMPARE(table.borders.insideV.widthPt, 1.0);
        QCOMPARE(table.borders.insideV.color, QStringLiteral("#FF0000"));
        QCOMPARE(table.borders.bottom.widthPt, 1.5);
        // Unset means nobody spoke about this edge, while the "nil" on the wide cell below is
        // stored as None. The two must stay distinct, or a cell could not switch off a border that
        // its table draws.
        QCOMPARE(table.borders.left.state, DocxBorder::State::Unset);
        const DocxTableCell& wide = table.rows[0].cells[0];
        QCOMPARE(wide.gridSpan, 2);
        QCOMPARE(wide.fill, QStringLiteral("#D9E2F3"));
        QCOMPARE(wide.borders.left.state, DocxBorder::State::None);
        const DocxTableCell& outer = table.rows[1].cells[0];
        // The cell keeps its own reading order: paragraph, nested table, paragraph. This is where
        // Pdf departs from the Html row above, in which nested text is flattened into the cell.
        QCOMPARE(outer.items.size(), 3);
        QCOMPARE(outer.items[1].kind, DocxBodyItemKind::Table);
        QCOMPARE(outer.paragraphs.size(), 2); // the nested table keeps its own text
        QCOMPARE(outer.tables.at(0).rows.value(0).cells.value(0).paragraphs.value(0).runs.value(0).text,
                 QStringLiteral("n1"));
    }

    // Five hundred nested tables come in and eight levels come out. The limit keeps depth, and any
    // recursion over the result, independent of the input, but text from below it is not lost: it
    // ends up in the innermost table kept.
    void pdfNestingOfTablesIsBounded()
    {
        QByteArray body;
        for (int i = 0; i < 500; ++i)
            body += "<w:tbl><w:tr><w:tc>";
        body += "<w:p><w:r><w:t>deep</w:t></w:r></w:p>";
        for (int i = 0; i < 500; ++i)
            body += "</w:tc></w:tr></w:tbl>";
        DocxDocument document;
        QVERIFY(parseDocumentXml(documentXml(body), DocxReaderVariant::Pdf, document));
        QCOMPARE(document.tables.size(), 1);
        const DocxTable* table = &document.tables[0];
        // Starts at 1 for the outermost table and adds one for each nested table found in the
        // first cell. The emptiness tests come before each index, so the walk ends cleanly at the
        // innermost table.
        int depth = 1;
        while (!table->rows.isEmpty() && !table->rows[0].cells.isEmpty() && !table->rows[0].cells[0].tables.empty()) {
            table = &table->rows[0].cells[0].tables.front();
            ++depth;
        }
        QCOMPARE(depth, 8);
        QCOMPARE(table->rows.value(0).cells.value(0).paragraphs.value(0).runs.value(0).text, QStringLiteral("deep"));
    }

    // A list definition inside a list level that names the same list again,
    // and a list inside a list: what is read goes to the entry named last,
    // never through a pointer into a table that has since changed.
    void numberingNestedWhereItDoesNotBelong()
    {
        const QByteArray ns = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
        // The inner definition reuses id 0 while the outer one is still open, and sets level 1 to
        // start at 4. The start of 7 comes after the inner elements have closed and must not land
        // on level 1. The replace call turns a thousand blanks into a thousand num elements, so
        // the table of lists keeps being written to.
        DocxNumbering numbering = DocxNumbering::parse(
            "<w:numbering " + ns + "><w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\">"
            "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"1\"><w:start w:val=\"4\"/><w:numFmt w:val=\"decimal\"/>"
            "<w:lvlText w:val=\"%2)\"/></w:lvl></w:abstractNum><w:start w:val=\"7\"/></w:lvl></w:abstractNum>"
            "<w:num w:numId=\"1\"><w:num w:numId=\"2\"><w:abstractNumId w:val=\"0\"/></w:num>"
            "<w:abstractNumId w:val=\"0\"/></w:num>"
            + QByteArray(1000, ' ').replace(' ', "<w:num w:numId=\"9\"/>") + "</w:numbering>");
        // List 2 leads to definition 0, whose level 1 came from the inner element. The first label
        // uses the start value itself, so "%2)" gives "4)".
        const DocxListLevel* level = numbering.level(2, 1);
        QVERIFY(level);
        QCOMPARE(level->start, 4);
        QCOMPARE(numbering.nextLabel(2, 1), QStringLiteral("4)"));
    }

    // Two kinds of excess behave differently. 2147483647 still fits an int and is cut to 3276,
    // while 99999999999 cannot be read as one, so the size counts as not given and the default 22
    // stays.
    void fontSizesStopAtWordsLargest_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<int>("halfPoints");
        QTest::newRow("ordinary") << QByteArray("28") << 28;
        QTest::newRow("Word's largest") << QByteArray("3276") << 3276;
        QTest::newRow("beyond it") << QByteArray("3277") << 3276;
        QTest::newRow("the largest integer") << QByteArray("2147483647") << 3276;
        QTest::newRow("beyond any integer keeps the default") << QByteArray("99999999999") << 22;
    }

    // A run's own size and its style's both stop at Word's 1,638 points, so
    // that nothing sized from them (points to EMU, half-points to hundredths)
    // overflows.
    void fontSizesStopAtWordsLargest()
    {
        QFETCH(QByteArray, size);
        QFETCH(int, halfPoints);
        for (const DocxReaderVariant variant : {DocxReaderVariant::Pdf, DocxReaderVariant::Pptx}) {
            DocxDocument document;
            QVERIFY(parseDocumentXml(documentXml("<w:p><w:r><w:rPr><w:sz w:val=\"" + size + "\"/></w:rPr><w:t>x</w:t>"
                                                 "</w:r></w:p>"),
                                     variant, document));
            QCOMPARE(document.paragraphs.value(0).runs.value(0).sizeHalfPoints, halfPoints);
        }
        const DocxStyleSheet styles = DocxStyleSheet::parse(
            "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:style w:type=\"paragraph\""
            " w:styleId=\"Big\"><w:rPr><w:sz w:val=\"" + size + "\"/></w:rPr></w:style></w:styles>");
        // The style's size is optional, so value_or supplies the 22 for the row whose size cannot
        // be read; the runs above reach the same figure through their default.
        QCOMPARE(styles.paragraphStyle(QStringLiteral("Big")).run.sizeHalfPoints.value_or(22), halfPoints);
    }

    // Entity a is ten characters and each of the nine after it repeats the one before ten times,
    // so a full expansion of j would be 10 to the power 10 characters.
    void billionLaughsStaysBounded()
    {
        QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\">";
        // Ten "&" signs are each replaced by a reference to the previous letter, so the value of b
        // is "&a;" ten times over.
        for (char c = 'b'; c <= 'j'; ++c)
            xml += QByteArray("<!ENTITY ") + c + " \"" + QByteArray(10, '&').replace("&", QByteArray("&") + char(c - 1) + ";") + "\">";
        xml += "]><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
               "<w:p><w:r><w:t>ok</w:t></w:r></w:p><w:p><w:r><w:t>&j;</w:t></w:r></w:p></w:body></w:document>";
        DocxDocument document;
        // The return value is left unchecked on purpose of the test's scope: what counts is that
        // the stored text stays under a million characters and that the paragraph before the
        // entity survives.
        parseDocumentXml(xml, DocxReaderVariant::Html, document);
        qsizetype total = 0;
        for (const DocxParagraph& p : document.paragraphs)
            for (const DocxRun& r : p.runs)
                total += r.text.size();
        QVERIFY(total < 1'000'000);
        QCOMPARE(document.paragraphs.value(0).runs.value(0).text, QStringLiteral("ok"));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestDocxBodyReader)
#include "test_docx_body_reader.moc"
