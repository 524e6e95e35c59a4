/*
 * Parses slide XML and whole decks, flattens the result into one compact string and compares that
 * with the expected text. Table-driven rows wrap a shape fragment with slideXml, run it through
 * parseSlideXml and print it with describe, while the deck tests send fixture files through
 * parsePptx. Both the Text and the Positioned variant are covered, and they differ in font size
 * unit, in the colour field they fill and in which shapes and paragraphs they keep. The expected
 * strings depend on the exact notation of the describe helpers, so a change to that notation means
 * changing the rows too.
 */
#include "office/pptx_slide_reader.h"

#include "support/office_fixtures.h"

#include <QStringList>
#include <QtTest>

// QTest carries column values in a QVariant, so the enum must be a known metatype before addColumn
// and QFETCH use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(PptxReaderVariant)

namespace {

QByteArray slideXml(const QByteArray& shapes)
{
    // The root declares the prefixes a, r and p, so fragments can use them without declaring them
    // again. The fragment is pasted in unchecked, which lets a row break the document
    // deliberately.
    return "<p:sld xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
           " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
           " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"><p:cSld><p:spTree>"
           + shapes + "</p:spTree></p:cSld></p:sld>";
}

// Offsets and sizes are in EMU, 12700 to a point: 914400 is 72, 457200 is 36 and 1828800 is 144,
// so this box prints as [72,36 144x72]. The second a:ext, inside the extension list, has the same
// name as the size element but no cx or cy, and reading it as a size would lose the real one.
const QByteArray kBox = "<p:spPr><a:xfrm><a:off x=\"914400\" y=\"457200\"/><a:ext cx=\"1828800\" cy=\"914400\"/></a:xfrm>"
                        "<a:extLst><a:ext uri=\"{X}\"/></a:extLst></p:spPr>";

QString describeParagraphs(const QList<PptxParagraph>& paragraphs)
{
    // Each paragraph becomes "(...)" and each run in it "{...}". Values at their usual setting are
    // left out, so whatever appears in an expected string was set by the input or inherited.
    QString s;
    // An unstated spacing prints nothing. A stated one prints points when they are above zero, as
    // in " ln:24pt", and otherwise the share of a line, as in " ln:0.9".
    const auto spacing = [](const char* name, const PptxSpacing& spacing) {
        if (!spacing.stated)
            return QString();
        return spacing.points > 0 ? QStringLiteral(" %1:%2pt").arg(QLatin1String(name)).arg(spacing.points)
                                  : QStringLiteral(" %1:%2").arg(QLatin1String(name)).arg(spacing.share);
    };
    for (const PptxParagraph& p : paragraphs) {
        s += "(" + p.alignment + spacing("ln", p.lineSpacing) + spacing("bef", p.spaceBefore)
             + spacing("aft", p.spaceAfter);
        if (p.marginLeft > 0)
            s += QStringLiteral(" marL:%1").arg(p.marginLeft);
        // Three states are told apart: no bullet set prints nothing, a bullet set to the empty
        // string prints "-" for one turned off, and anything else prints the bullet itself.
        if (p.bullet)
            s += QStringLiteral(" bu:") + (p.bullet->isEmpty() ? QStringLiteral("-") : *p.bullet);
        for (const PptxRun& r : p.runs) {
            s += "{" + r.text;
            if (r.bold) s += " b";
            if (r.italic) s += " i";
            // The unit depends on the variant: sz="1050" gives 1050 in hundredths of a point for
            // Text, but 10 whole points for Positioned.
            s += QStringLiteral(" %1").arg(r.size);
            // SimSun is the font that goes unprinted, so a run without "f:" in an expected string
            // must have exactly this font.
            if (r.font != u"SimSun") s += " f:" + r.font;
            // The two variants fill different fields. Text keeps the hex digits in color, printed
            // as c:FF0000, and Positioned sets colorValue, printed as c:#ff0000. A run with both
            // set would show two colours and fail its row.
            if (!r.color.isEmpty()) s += " c:" + r.color;
            if (r.colorValue != QColor(Qt::black)) s += " c:" + r.colorValue.name();
            s += "}";
        }
        s += ")";
    }
    return s;
}

// "tbl[w1,w2; h:cell|cell; ...]"; a cell shows its spans and merge marks.
QString describeTable(const PptxTable& table)
{
    QStringList widths, rows;
    for (double w : table.columnWidths)
        widths << QString::number(w);
    for (const PptxTableRow& row : table.rows) {
        QStringList cells;
        for (const PptxTableCell& c : row.cells) {
            QString cell = describeParagraphs(c.paragraphs);
            // A span of 1 is the normal case and stays silent. A merged cell is still listed, so
            // the cells of a row keep lining up with the grid columns.
            if (c.gridSpan > 1) cell += QStringLiteral(" span%1").arg(c.gridSpan);
            if (c.rowSpan > 1) cell += QStringLiteral(" rows%1").arg(c.rowSpan);
            if (c.hMerge) cell += " hm";
            if (c.vMerge) cell += " vm";
            cells << cell;
        }
        // Height comes before the colon and cells are split by "|", so "36:a|b" is a row 36 points
        // high with two cells.
        rows << QString::number(row.height) + ":" + cells.join('|');
    }
    return " tbl[" + widths.join(',') + "; " + rows.join("; ") + "]";
}

QString describe(const PptxSlide& slide, PptxReaderVariant variant)
{
    QStringList shapes;
    for (const PptxShape& shape : slide.shapes) {
        QString s;
        // Position, picture, fill, table and text body details are printed for Positioned alone;
        // for Text a shape is just its paragraphs.
        if (variant == PptxReaderVariant::Positioned) {
            const QRectF r = shape.rect;
            s = QStringLiteral("[%1,%2 %3x%4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            if (shape.kind == 1) s += " pic:" + shape.imageRId;
            if (shape.fill.isValid()) s += " fill:" + shape.fill.name();
            if (!shape.table.rows.isEmpty()) s += describeTable(shape.table);
            // An inset of -1 means not stated, which differs from a stated 0. As soon as one side
            // is set all four are printed: lIns="127000" and tIns="0" give "ins:10,0,-1,-1".
            const QMarginsF insets = shape.textBody.insets;
            if (insets != QMarginsF(-1, -1, -1, -1))
                s += QStringLiteral(" ins:%1,%2,%3,%4").arg(insets.left()).arg(insets.top()).arg(insets.right())
                         .arg(insets.bottom());
            // A scale of 1 with a reduction of 0 means the text is not shrunk. The dash between
            // the two numbers is a separator, not a minus sign: "fit:0.625-0.2" is a scale of
            // 0.625 and a reduction of 0.2.
            if (shape.textBody.fontScale != 1 || shape.textBody.lineSpacingReduction != 0)
                s += QStringLiteral(" fit:%1-%2").arg(shape.textBody.fontScale).arg(shape.textBody.lineSpacingReduction);
        }
        s += describeParagraphs(shape.paragraphs);
        shapes << s;
    }
    return shapes.join(QStringLiteral(" / "));
}

} // namespace

class TestPptxSlideReader : public QObject {
    Q_OBJECT

private slots:
    void slideRules_data()
    {
        QTest::addColumn<PptxReaderVariant>("variant");
        QTest::addColumn<QByteArray>("shapes");
        QTest::addColumn<QString>("expected");
        const auto T = PptxReaderVariant::Text;
        const auto P = PptxReaderVariant::Positioned;
        // Two rows share this box, so the same input shows where the variants part. It holds a
        // Latin and an East Asian typeface, a size with a half point and an empty second
        // paragraph.
        const QByteArray styledBox =
            "<p:sp>" + kBox + "<p:txBody><a:p><a:pPr algn=\"ctr\"/><a:r><a:rPr sz=\"1050\" b=\"1\" i=\"true\">"
            "<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill><a:latin typeface=\"Arial\"/>"
            "<a:ea typeface=\"黑体\"/></a:rPr><a:t>Hi</a:t></a:r></a:p><a:p/></p:txBody></p:sp>";
        // The East Asian typeface is expected, not Arial, and the empty paragraph leaves "()"
        // behind.
        QTest::newRow("text: runs, alignment, empty paragraph kept") << T << styledBox
            << "(ctr{Hi b i 1050 f:黑体 c:FF0000})()";
        // Here 10.5 points come out as 10, and the empty paragraph yields no "()". The red sits in
        // the run's properties, so a "fill:" in the output would mean it had been taken for the
        // shape's.
        QTest::newRow("positioned: extension list keeps the size, text colour is the run's, not the fill") << P
            << styledBox << "[72,36 144x72](ctr{Hi b i 10 c:#ff0000})";
        // Neither the three-digit "F00" nor "red;x" is accepted. Both runs stay black, which
        // prints no colour, at the default 18 points.
        QTest::newRow("positioned: a run colour other than six hex digits stays black") << P
            << QByteArray("<p:sp>" + kBox + "<p:txBody><a:p><a:r><a:rPr><a:solidFill><a:srgbClr val=\"F00\"/>"
                          "</a:solidFill></a:rPr><a:t>x</a:t></a:r><a:r><a:rPr><a:solidFill>"
                          "<a:srgbClr val=\"red;x\"/></a:solidFill></a:rPr><a:t>y</a:t></a:r></a:p></p:txBody></p:sp>")
            << "[72,36 144x72]({x 18}{y 18})";
        // The blue outline follows the green fill and uses the same solidFill element, so a reader
        // that ignored the enclosing a:ln would end up with blue.
        QTest::newRow("positioned: fill from the shape's solid fill, not its outline") << P
            << QByteArray("<p:sp><p:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"12700\" cy=\"12700\"/></a:xfrm>"
                          "<a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill><a:ln><a:solidFill>"
                          "<a:srgbClr val=\"0000FF\"/></a:solidFill></a:ln></p:spPr></p:sp>")
            << "[0,0 1x1] fill:#00ff00";
        // With no xfrm there is no box to draw in, so even the text is given up and the slide has
        // no shapes.
        QTest::newRow("positioned: a shape without size is dropped") << P
            << QByteArray("<p:sp><p:txBody><a:p><a:r><a:t>x</a:t></a:r></a:p></p:txBody></p:sp>") << "";
        QTest::newRow("positioned: picture") << P
            << QByteArray("<p:pic><p:blipFill><a:blip r:embed=\"rId2\"/></p:blipFill>" + kBox + "</p:pic>")
            << "[72,36 144x72] pic:rId2";
        // Neither b="0" nor b="yes" makes a run bold. With no sz the Text variant falls back to
        // 1800.
        QTest::newRow("bold only for 1 or true") << T
            << QByteArray("<p:sp><p:txBody><a:p><a:r><a:rPr b=\"0\"/><a:t>a</a:t></a:r><a:r><a:rPr b=\"yes\"/>"
                          "<a:t>b</a:t></a:r></a:p></p:txBody></p:sp>")
            << "({a 1800}{b 1800})";
        // Both cells land in one shape, as there is no " / " between them, and the picture adds no
        // empty shape in front.
        QTest::newRow("text: table cells become paragraphs; picture gives nothing") << T
            << QByteArray("<p:pic><p:blipFill><a:blip r:embed=\"rId2\"/></p:blipFill></p:pic>"
                          "<p:graphicFrame><a:graphic><a:graphicData><a:tbl><a:tr><a:tc><a:txBody><a:p><a:r>"
                          "<a:t>c1</a:t></a:r></a:p></a:txBody></a:tc><a:tc><a:txBody><a:p><a:r><a:t>c2</a:t>"
                          "</a:r></a:p></a:txBody></a:tc></a:tr></a:tbl></a:graphicData></a:graphic></p:graphicFrame>")
            << "({c1 1800})({c2 1800})";
        // A 2x2 grid of 72 x 36 points: the first row one cell spanning
        // both columns (its covered neighbour kept as merged), the second
        // row a cell spanning down into a third row.
        QTest::newRow("positioned: a table frame keeps its grid, cells and spans") << P
            << QByteArray("<p:sp>" + kBox + "<p:txBody><a:p><a:r><a:t>box</a:t></a:r></a:p></p:txBody></p:sp>"
                          "<p:graphicFrame><p:nvGraphicFramePr/><p:xfrm><a:off x=\"12700\" y=\"25400\"/>"
                          "<a:ext cx=\"1828800\" cy=\"1371600\"/></p:xfrm><a:graphic><a:graphicData><a:tbl>"
                          "<a:tblGrid><a:gridCol w=\"914400\"/><a:gridCol w=\"914400\"/></a:tblGrid>"
                          "<a:tr h=\"457200\"><a:tc gridSpan=\"2\"><a:txBody><a:p><a:r><a:rPr b=\"1\"><a:solidFill>"
                          "<a:srgbClr val=\"0000FF\"/></a:solidFill></a:rPr><a:t>head</a:t></a:r></a:p></a:txBody>"
                          "<a:tcPr><a:solidFill><a:srgbClr val=\"FFFF00\"/></a:solidFill></a:tcPr></a:tc>"
                          "<a:tc hMerge=\"1\"><a:txBody><a:p/></a:txBody></a:tc></a:tr>"
                          "<a:tr h=\"457200\"><a:tc rowSpan=\"2\"><a:txBody><a:p><a:r><a:t>c21</a:t></a:r></a:p>"
                          "</a:txBody></a:tc><a:tc><a:txBody><a:p><a:r><a:t>c22</a:t></a:r></a:p></a:txBody></a:tc></a:tr>"
                          "<a:tr h=\"457200\"><a:tc vMerge=\"1\"><a:txBody><a:p/></a:txBody></a:tc><a:tc><a:txBody>"
                          "<a:p><a:r><a:t>c32</a:t></a:r></a:p></a:txBody></a:tc></a:tr>"
                          "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>")
            << "[72,36 144x72]({box 18}) / [1,2 144x108] tbl[72,72; 36:({head b 18 c:#0000ff}) span2| hm; "
               "36:({c21 18}) rows2|({c22 18}); 36: vm|({c32 18})]";
        // A crafted span claims more columns than the grid (or any table)
        // has: it is cut to the grid, so nothing later is sized by it.
        const auto spanFrame = [](const QByteArray& grid, const QByteArray& span) {
            // The frame has one row with one cell, so the grid and the gridSpan value passed in
            // are all that differs between the rows using it.
            return QByteArray("<p:graphicFrame><p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" cy=\"457200\"/>"
                              "</p:xfrm><a:graphic><a:graphicData><a:tbl>" + grid + "<a:tr h=\"457200\"><a:tc gridSpan=\""
                              + span + "\"><a:txBody><a:p><a:r><a:t>x</a:t></a:r></a:p></a:txBody></a:tc></a:tr>"
                              "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>");
        };
        const QByteArray twoColumns = "<a:tblGrid><a:gridCol w=\"914400\"/><a:gridCol w=\"914400\"/></a:tblGrid>";
        QTest::newRow("positioned: a span of 400,000,000 is cut to the grid's two columns") << P
            << spanFrame(twoColumns, "400000000") << "[0,0 144x36] tbl[72,72; 36:({x 18}) span2]";
        QTest::newRow("positioned: a negative span counts as one column") << P
            << spanFrame(twoColumns, "-5") << "[0,0 144x36] tbl[72,72; 36:({x 18})]";
        // 2147483647 is the largest signed 32-bit value, so it still reads as a number and has to
        // be stopped by the limit. With no grid the list of widths before the semicolon is empty.
        QTest::newRow("positioned: without a grid a span stops at a thousand columns") << P
            << spanFrame("", "2147483647") << "[0,0 144x36] tbl[; 36:({x 18}) span1000]";
        // Its size is valid, unlike that of the dropped box above, so it is the missing a:tbl that
        // leaves the frame out.
        QTest::newRow("positioned: a frame without a table gives nothing") << P
            << QByteArray("<p:graphicFrame><p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"12700\" cy=\"12700\"/></p:xfrm>"
                          "<a:graphic><a:graphicData uri=\"chart\"/></a:graphic></p:graphicFrame>")
            << "";
        // What sets a text body's lines: the insets it states (the others
        // unset), the shrink of a fitted text in either notation, and the
        // paragraph's own spacings; a list style's spacing is no
        // paragraph's.
        QTest::newRow("positioned: insets, fitted text and paragraph spacing") << P
            << QByteArray("<p:sp>" + kBox + "<p:txBody><a:bodyPr lIns=\"127000\" tIns=\"0\">"
                          "<a:normAutofit fontScale=\"62500\" lnSpcReduction=\"20%\"/></a:bodyPr>"
                          "<a:lstStyle><a:lvl1pPr><a:lnSpc><a:spcPct val=\"150000\"/></a:lnSpc></a:lvl1pPr></a:lstStyle>"
                          "<a:p><a:pPr><a:lnSpc><a:spcPct val=\"90000\"/></a:lnSpc><a:spcBef><a:spcPts val=\"850\"/>"
                          "</a:spcBef></a:pPr><a:r><a:t>a</a:t></a:r></a:p>"
                          "<a:p><a:pPr><a:lnSpc><a:spcPts val=\"2400\"/></a:lnSpc><a:spcAft><a:spcPct val=\"50000\"/>"
                          "</a:spcAft></a:pPr><a:r><a:t>b</a:t></a:r></a:p>"
                          "<a:p><a:r><a:t>c</a:t></a:r></a:p></p:txBody></p:sp>")
            << "[72,36 144x72] ins:10,0,-1,-1 fit:0.625-0.2( ln:0.9 bef:8.5pt{a 18})( ln:24pt aft:0.5{b 18})( ln:1.5{c 18})";
        // A list level's bullet applies to its paragraphs unless one turns
        // it off; a symbol-font bullet shows as the common bullet.
        QTest::newRow("positioned: bullets from the list style, off for one paragraph") << P
            << QByteArray("<p:sp>" + kBox + "<p:txBody><a:bodyPr/><a:lstStyle><a:lvl1pPr marL=\"342900\">"
                          "<a:buChar char=\"▪\"/></a:lvl1pPr><a:lvl2pPr><a:buFont typeface=\"Wingdings\"/>"
                          "<a:buChar char=\"\xEF\x82\xA7\"/></a:lvl2pPr></a:lstStyle>"
                          "<a:p><a:r><a:t>a</a:t></a:r></a:p><a:p><a:pPr><a:buNone/></a:pPr><a:r><a:t>b</a:t></a:r></a:p>"
                          "<a:p><a:pPr lvl=\"1\"/><a:r><a:t>c</a:t></a:r></a:p></p:txBody></p:sp>")
            << QStringLiteral("[72,36 144x72]( marL:27 bu:▪{a 18})( marL:27 bu:-{b 18})( bu:•{c 18})");
        // The second shape is never closed, so the closing tags added by slideXml no longer match.
        // The first shape was complete by then and is kept, while the unfinished one adds nothing.
        QTest::newRow("broken XML keeps what came before") << T
            << QByteArray("<p:sp><p:txBody><a:p><a:r><a:t>kept</a:t></a:r></a:p></p:txBody></p:sp><p:sp><a:p>")
            << "({kept 1800})";
    }
    void slideRules()
    {
        QFETCH(PptxReaderVariant, variant);
        QFETCH(QByteArray, shapes);
        QFETCH(QString, expected);
        PptxSlide slide;
        // Parsing must report success for every row, the broken XML included. The same variant
        // goes to describe, because the fields it prints are the ones that variant fills.
        QVERIFY(parseSlideXml(slideXml(shapes), variant, slide));
        QCOMPARE(describe(slide, variant), expected);
    }

    // A deck LibreOffice wrote: every text box keeps its size and its own
    // fill, never its black text's colour (which made a black box hiding
    // the text), and the text variant reads every slide's words.
    void libreOfficeDeck()
    {
        const QString deck = OfficeFixtures::pptx();
        QVERIFY(!deck.isEmpty());
        PptxPresentation positioned;
        QVERIFY(parsePptx(deck, PptxReaderVariant::Positioned, positioned));
        QCOMPARE(positioned.slides.size(), 3);
        // The count makes sure the fill check below has really run: with no text shapes found, the
        // loop alone would pass.
        int textShapes = 0;
        for (const PptxSlide& slide : positioned.slides)
            for (const PptxShape& shape : slide.shapes) {
                QVERIFY(shape.rect.width() > 0 && shape.rect.height() > 0);
                if (!shape.paragraphs.isEmpty()) {
                    ++textShapes;
                    // A shape without a fill has an invalid colour, which also differs from black,
                    // so this only rejects a fill that is really black.
                    QVERIFY(shape.fill != QColor(Qt::black));
                }
            }
        QVERIFY(textShapes >= 4);

        PptxPresentation text;
        QVERIFY(parsePptx(deck, PptxReaderVariant::Text, text));
        QCOMPARE(text.slides.size(), 3);
        // The space after each run keeps the words of neighbouring runs and paragraphs from
        // growing together.
        QString all;
        for (const PptxSlide& slide : text.slides)
            for (const PptxShape& shape : slide.shapes)
                for (const PptxParagraph& p : shape.paragraphs)
                    for (const PptxRun& r : p.runs)
                        all += r.text + QLatin1Char(' ');
        for (const char* expected : {"Deck title alpha", "bold red words", "T21", "春江潮水"})
            QVERIFY2(all.contains(QString::fromUtf8(expected)), expected);
    }

    // Placeholders that state nothing but which placeholder they are take
    // their box from the layout (by index, else by type) or, where the
    // layout gives none, from the master, and their text style from the
    // master's title and body styles at the paragraph's level; colours go
    // through the master's colour map. The background is the slide's own,
    // else the master's; a hidden slide is not printed.
    void placeholdersInheritFromLayoutAndMaster()
    {
        const QString deck = OfficeFixtures::inheritedDeck();
        QVERIFY(!deck.isEmpty());
        PptxPresentation positioned;
        QVERIFY(parsePptx(deck, PptxReaderVariant::Positioned, positioned));
        // Three slides here against four for Text below: the hidden slide is left out of the
        // Positioned result only. It comes after the second slide, so index 1 is the same slide in
        // both.
        QCOMPARE(positioned.slides.size(), 3);
        const QString white = QStringLiteral(" c:#ffffff");
        QCOMPARE(describe(positioned.slides[0], PptxReaderVariant::Positioned),
                 QStringLiteral("[60,110 600x90] ins:7.2,3.6,7.2,3.6(ctr bef:6pt bu:-{Quarterly Review Opening b 36%1})"
                                " / [110,220 500x90]( bef:6pt bu:-{Prepared by the planning office 24%1})").arg(white));
        // Style follows each paragraph's own level: 24 points without a bullet, then 20 points
        // with a margin of 30 and a bullet, then back to 24. A level that carried over would give
        // the last paragraph the bullet as well.
        QCOMPARE(describe(positioned.slides[1], PptxReaderVariant::Positioned),
                 QStringLiteral("[40,20 640x70] ins:7.2,3.6,7.2,3.6(ctr bef:6pt bu:-{Revenue grew this year b 36%1})"
                                " / [60,120 600x240]( bef:6pt bu:-{Sales rose in every region 24%1})"
                                "( bef:6pt marL:30 bu:•{North led with new stores 20%1})"
                                "( bef:6pt marL:30 bu:•{South kept its margins 20%1})"
                                "( bef:6pt bu:-{Costs stayed flat 24%1})").arg(white));
        QCOMPARE(positioned.slides[0].background, QColor(0x1B, 0x2A, 0x49));
        QCOMPARE(positioned.slides[2].background, QColor(0x3A, 0x5F, 0x0B));
        // This box is no placeholder, so its 14 points and yellow must survive. The body style's
        // 24 points and white would show that inheritance had reached too far.
        const PptxShape& note = positioned.slides[2].shapes.last();
        QVERIFY(!note.placeholder);
        QCOMPARE(note.paragraphs.first().runs.first().size, 14);
        QCOMPARE(note.paragraphs.first().runs.first().colorValue, QColor(Qt::yellow));

        // Word gets the inherited sizes, weights and alignment (not the
        // slide's white, which a white page would hide), and every slide.
        PptxPresentation text;
        QVERIFY(parsePptx(deck, PptxReaderVariant::Text, text));
        QCOMPARE(text.slides.size(), 4);
        // Sizes are back in hundredths of a point, so 36 reads 3600. describeParagraphs would
        // print spacing, margins and bullets for either variant, so their absence shows that Text
        // leaves them unset.
        QCOMPARE(describe(text.slides[1], PptxReaderVariant::Text),
                 QStringLiteral("(ctr{Revenue grew this year b 3600}) / ({Sales rose in every region 2400})"
                                "({North led with new stores 2000})({South kept its margins 2000})"
                                "({Costs stayed flat 2400})"));
    }

    void slideSize()
    {
        PptxPresentation a;
        readSlideSize("<p:presentation xmlns:p=\"p\"><p:sldSz cx=\"12192000\" cy=\"6858000\"/></p:presentation>", a);
        QCOMPARE(a.widthEmu, 12192000.0);
        PptxPresentation b;
        // Without a sldSz element the width falls back to 9144000 EMU, which is 720 points or 10
        // inches.
        readSlideSize("<p:presentation xmlns:p=\"p\"/>", b);
        QCOMPARE(b.widthEmu, 9144000.0);
        PptxPresentation c;
        // A width that is present but not a number gives 0, not the fallback, so a missing size
        // and an unreadable one can be told apart.
        readSlideSize("<p:presentation xmlns:p=\"p\"><p:sldSz cx=\"wide\" cy=\"6858000\"/></p:presentation>", c);
        QCOMPARE(c.widthEmu, 0.0);
    }
};

QTEST_GUILESS_MAIN(TestPptxSlideReader)
#include "test_pptx_slide_reader.moc"
