// The slide fragments of PDF to PowerPoint against their literal texts, and
// the slide sizes the format allows.

#include "export/pptx_slide_builders.h"

#include "support/table_fixtures.h"

#include <QtTest>

using namespace Varnethert;

namespace {

QString q(const std::string& s)
{
    // The string is read as UTF-8. As a QString, a mismatch is printed as text by QCOMPARE.
    return QString::fromStdString(s);
}

// A 3 x 3 ruled table: a header across the first two columns, a cell down
// the last two rows of the last column, and one grid position no cell covers.
DetectedTable mergedTable()
{
    // Row heights and column widths add up to the table's 60 and 300 pt. Counted from zero as row
    // and column, the five cells cover seven of the nine positions; (1,1) and (2,0) have no cell.
    DetectedTable table;
    table.x = 72;
    table.y = 100;
    table.width = 300;
    table.height = 60;
    table.rows = 3;
    table.cols = 3;
    table.rowHeights = {20, 20, 20};
    table.colWidths = {100, 100, 100};
    table.hasBorders = true;
    using TableFixtures::cell;
    // The arguments are row, column, row span, column span, text and text size in half-points, so
    // 24 is 12 pt and 12 is 6 pt. The texts bring in markup characters, an empty cell and a line
    // break.
    table.cells = {cell(0, 0, 1, 2, "Region & <total>", 24), cell(0, 2, 1, 1, "Share", 12),
                   cell(1, 0, 1, 1, "North", 24), cell(1, 2, 2, 1, "", 24), cell(2, 1, 1, 1, "1\n2", 24)};
    return table;
}

} // namespace

// The builders return XML as strings, so the tests need no presentation file. Lengths go in as
// points and come out in EMU, 12,700 to the point. Since text is compared, the order of attributes
// and elements counts as well as their values.
class TestPptxSlideBuilders : public QObject {
    Q_OBJECT

private slots:
    void textBoxIsTheLiteralShape()
    {
        // 10.5, 20, 100 and 14 pt become 133350, 254000, 1270000 and 177800 EMU. The size of 24
        // half-points becomes 1200 hundredths of a point. The last argument gives both the shape's
        // id and the number in its name, and a false italic flag leaves the attribute out.
        QCOMPARE(q(buildTextBoxXml(10.5, 20, 100, 14, "A & B", "Arial", 24, true, false, "C01010", 5)),
                 QStringLiteral(
                     "<p:sp><p:nvSpPr><p:cNvPr id=\"5\" name=\"TextBox5\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr>"
                     "<p:spPr><a:xfrm><a:off x=\"133350\" y=\"254000\"/><a:ext cx=\"1270000\" cy=\"177800\"/></a:xfrm>"
                     "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/></p:spPr>"
                     "<p:txBody><a:bodyPr wrap=\"none\" lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\" rtlCol=\"0\" anchor=\"t\"/>"
                     "<a:lstStyle/><a:p><a:r><a:rPr lang=\"zh-CN\" sz=\"1200\" b=\"1\" dirty=\"0\">"
                     "<a:solidFill><a:srgbClr val=\"C01010\"/></a:solidFill><a:latin typeface=\"Arial\"/>"
                     "<a:ea typeface=\"Arial\"/><a:cs typeface=\"Arial\"/></a:rPr><a:t>A &amp; B</a:t></a:r>"
                     "<a:endParaRPr lang=\"zh-CN\"/></a:p></p:txBody></p:sp>"));
    }

    void textBoxKeepsSizesAndValuesInRange_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("halfPoints");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // One point is 12,700 EMU, so the height is raised to the least extent of 100000. Black
        // text gets no solidFill at all; only another valid colour is written out.
        QTest::newRow("1 pt high line") << 1.0 << 21 << "000000" << "SimSun"
                                       << QStringList{"cy=\"100000\"", "sz=\"1050\""} << QStringList{"solidFill"};
        // One half-point would be sz 50 and is raised to 100. In the next row 20000 half-points
        // would be 1,000,000 and are lowered to 400000; these are the limits DrawingML sets for a
        // text size.
        QTest::newRow("tiny run") << 10.0 << 1 << "" << "SimSun" << QStringList{"sz=\"100\""} << QStringList{};
        QTest::newRow("huge run") << 10.0 << 20000 << "" << "SimSun" << QStringList{"sz=\"400000\""} << QStringList{};
        // The expected piece runs from the size straight to the italic attribute, so nothing for
        // bold can stand between them.
        QTest::newRow("italic")
            << 10.0 << 22 << "" << "SimSun" << QStringList{"sz=\"1100\" i=\"1\" dirty"} << QStringList{"b=\"1\""};
        // A colour that is not hex is dropped together with its fill, while the font name in the
        // next row is kept and escaped. Either one written raw would end the attribute early and
        // break the XML.
        QTest::newRow("colour that is not hex")
            << 10.0 << 22 << "\"/><x" << "SimSun" << QStringList{} << QStringList{"solidFill", "<x"};
        QTest::newRow("font with markup")
            << 10.0 << 22 << "" << "Ev\"il<F>" << QStringList{"typeface=\"Ev&quot;il&lt;F&gt;\""}
            << QStringList{"il<F>"};
    }

    void textBoxKeepsSizesAndValuesInRange()
    {
        QFETCH(double, height);
        QFETCH(int, halfPoints);
        QFETCH(QString, color);
        QFETCH(QString, font);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // The italic flag comes from the row's name, so renaming the "italic" row would switch it
        // off and make that row fail.
        const QString xml = q(buildTextBoxXml(0, 0, 50, height, "x", font.toStdString(), halfPoints,
                                              false, QTest::currentDataTag() == QLatin1String("italic"),
                                              color.toStdString(), 2));
        // The whole XML goes into the message, since the bare result of contains() would not show
        // what was written instead.
        for (const QString& text : present)
            QVERIFY2(xml.contains(text), qPrintable(text + " in " + xml));
        for (const QString& text : absent)
            QVERIFY2(!xml.contains(text), qPrintable(text + " in " + xml));
    }

    void pictureIsPlacedAtThePageSpot()
    {
        // The negative offset is kept, -2 pt = -25400 EMU, so a picture may start left of the
        // slide. The width of 0.5 pt would be 6350 EMU and is raised to 100000, as in a text box.
        // The relationship id is written as given.
        QCOMPARE(q(buildPictureXml(-2, 0, 0.5, 100, "rIdImg3", 4)),
                 QStringLiteral("<p:pic><p:nvPicPr><p:cNvPr id=\"4\" name=\"Picture4\"/><p:cNvPicPr>"
                                "<a:picLocks noChangeAspect=\"1\"/></p:cNvPicPr><p:nvPr/></p:nvPicPr><p:blipFill>"
                                "<a:blip r:embed=\"rIdImg3\"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>"
                                "<a:xfrm><a:off x=\"-25400\" y=\"0\"/><a:ext cx=\"100000\" cy=\"1270000\"/></a:xfrm>"
                                "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></p:spPr></p:pic>"));
    }

    void tableHoldsMergedCellsAndBorders()
    {
        const QString xml = q(buildTableGraphicFrameXml(mergedTable(), 7));
        // Only the start is compared literally, up to the first grid column; the counts and pieces
        // below cover the rest. The frame takes the table's own place and size: 72, 100, 300 and
        // 60 pt.
        QVERIFY(xml.startsWith(QStringLiteral(
            "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"7\" name=\"Table7\"/><p:cNvGraphicFramePr>"
            "<a:graphicFrameLocks noGrp=\"1\"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr><p:xfrm>"
            "<a:off x=\"914400\" y=\"1270000\"/><a:ext cx=\"3810000\" cy=\"762000\"/></p:xfrm><a:graphic>"
            "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\"><a:tbl>"
            "<a:tblPr firstRow=\"0\" bandRow=\"0\"/><a:tblGrid><a:gridCol w=\"1270000\"/>")));
        QCOMPARE(xml.count(QStringLiteral("<a:tr h=\"254000\">")), 3);
        // Every grid position gets a cell element, covered or not: 3 x 3 = 9. A row with fewer
        // elements than the grid has columns would not match the grid.
        QCOMPARE(xml.count(QStringLiteral("</a:tc>")), 9);
        // Origins, the positions they cover, and the one no cell covers.
        QCOMPARE(xml.count(QStringLiteral("<a:tc gridSpan=\"2\">")), 1);
        // Position (0,1) lies under the header that starts at (0,0), and (2,2) under the cell that
        // starts at (1,2), so there is one hMerge and one vMerge.
        QCOMPARE(xml.count(QStringLiteral("<a:tc hMerge=\"1\">")), 1);
        QCOMPARE(xml.count(QStringLiteral("<a:tc rowSpan=\"2\">")), 1);
        QCOMPARE(xml.count(QStringLiteral("<a:tc vMerge=\"1\">")), 1);
        // The plain cells are the three origins without a span, at (0,2), (1,0) and (2,1), and the
        // two positions without a cell. With the four marked ones they make nine.
        QCOMPARE(xml.count(QStringLiteral("<a:tc><")), 5);
        QVERIFY(xml.contains(QStringLiteral("<a:t>Region &amp; &lt;total&gt;</a:t>")));
        // 12 pt is written as it is, 6 pt below the floor as 10.5 pt.
        QVERIFY(xml.contains(QStringLiteral("sz=\"1200\" dirty=\"0\"><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill>"
                                            "<a:latin typeface=\"SimSun\"/><a:ea typeface=\"SimSun\"/></a:rPr><a:t>Region")));
        QVERIFY(xml.contains(QStringLiteral("sz=\"1050\" dirty=\"0\"><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill>"
                                            "<a:latin typeface=\"SimSun\"/><a:ea typeface=\"SimSun\"/></a:rPr><a:t>Share")));
        // A cell of two lines keeps them apart.
        QVERIFY(xml.contains(QStringLiteral("<a:t>1</a:t></a:r><a:br><a:rPr")));
        // Each of the nine elements carries its own border, the covered and the empty positions
        // included. The width of 12700 EMU is one point.
        QCOMPARE(xml.count(QStringLiteral("<a:lnL w=\"12700\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill>"
                                          "<a:srgbClr val=\"000000\"/></a:solidFill><a:prstDash val=\"solid\"/></a:lnL>")),
                 9);
        // The white fill stands right before the closing tag, after the border lines, which is the
        // order the format's schema asks for.
        QCOMPARE(xml.count(QStringLiteral("<a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill></a:tcPr>")), 9);
        // A 20 pt row holds a 12 pt line (14.4 pt high) between margins of
        // 2.8 pt; empty paragraphs take the table's smallest text size.
        QVERIFY(xml.contains(QStringLiteral("<a:endParaRPr lang=\"zh-CN\" sz=\"1200\" dirty=\"0\"/></a:p></a:txBody>"
                                            "<a:tcPr marL=\"91440\" marR=\"91440\" marT=\"35560\" marB=\"35560\">")));
        // The smallest size is taken after the floor is applied: "Share" is 6 pt but written as
        // 10.5 pt, so empty paragraphs get 1050 and not 600.
        QVERIFY(xml.contains(QStringLiteral("<a:endParaRPr lang=\"zh-CN\" sz=\"1050\" dirty=\"0\"/>")));
        DetectedTable tall = mergedTable();
        tall.rowHeights = {100, 100, 100};
        // Half of what a 14.4 pt line leaves in a 100 pt row would be 42.8 pt, but the margin
        // stops at 45720 EMU, 3.6 pt.
        QVERIFY(q(buildTableGraphicFrameXml(tall, 7)).contains(QStringLiteral("marT=\"45720\" marB=\"45720\"")));
    }

    void tableGridFallsBackToEvenSizes()
    {
        // Two widths for three columns do not fit the grid, and the heights are gone altogether.
        // Both are then shared out evenly from the table's own size: 300 / 3 = 100 pt and 60 / 3 =
        // 20 pt.
        DetectedTable table = mergedTable();
        table.hasBorders = false;
        table.colWidths = {100, 100};
        table.rowHeights.clear();
        const QString xml = q(buildTableGraphicFrameXml(table, 2));
        QCOMPARE(xml.count(QStringLiteral("<a:gridCol w=\"1270000\"/>")), 3);
        QCOMPARE(xml.count(QStringLiteral("<a:tr h=\"254000\">")), 3);
        QVERIFY(!xml.contains(QStringLiteral("<a:lnL")));
        // A table without rows gives an empty string and not a frame with an empty grid.
        table.rows = 0;
        QCOMPARE(q(buildTableGraphicFrameXml(table, 2)), QString());
    }

    void slideSizeStaysInTheFormatsRange_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<qlonglong>("cx");
        QTest::addColumn<qlonglong>("cy");
        QTest::addColumn<double>("scale");
        QTest::newRow("A4") << 595.0 << 842.0 << 7556500LL << 10693400LL << 1.0;
        // 14400 pt would be 182,880,000 EMU. The side is cut to the format's largest, 51206400,
        // and the scale of 0.28 shrinks the content with it.
        QTest::newRow("14400 pt square") << 14400.0 << 14400.0 << 51206400LL << 51206400LL << 51206400.0 / 182880000.0;
        // 10 pt is 127000 EMU, raised to the least side of 914400, one inch; 914400 / 127000 = 7.2
        // enlarges the content to match.
        QTest::newRow("10 pt square") << 10.0 << 10.0 << 914400LL << 914400LL << 7.2;
        // One side is too long and the other too short. The scale follows the long side, 0.28, or
        // the content would run off the slide; the short side is raised to the least size without
        // enlarging the content.
        QTest::newRow("long strip") << 14400.0 << 10.0 << 51206400LL << 914400LL << 51206400.0 / 182880000.0;
    }

    void slideSizeStaysInTheFormatsRange()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(qlonglong, cx);
        QFETCH(qlonglong, cy);
        QFETCH(double, scale);
        const SlideGeometry geometry = slideGeometryForPage(width, height);
        QCOMPARE(geometry.cx, cx);
        QCOMPARE(geometry.cy, cy);
        QVERIFY2(qAbs(geometry.scale - scale) < 1e-9, qPrintable(QString::number(geometry.scale)));
    }

    void laterPagesFitTheFirstSlide()
    {
        // A4 landscape on an A4 portrait slide: scaled to the width, centred.
        const SlideGeometry fitted = fitPageToSlide(842, 595, 7556500, 10693400);
        // The result keeps the slide's width and not the page's, since the size was fixed by the
        // first page and is shared by the slides after it.
        QCOMPARE(fitted.cx, 7556500);
        QVERIFY(qAbs(fitted.scale - 595.0 / 842.0) < 1e-9);
        QCOMPARE(fitted.offsetX, 0.0);
        // Offsets are in points on the slide. The scaled page is 595 x 595 / 842 = 420.46 pt high,
        // which leaves (842 - 420.46) / 2 = 210.77 pt above it.
        QVERIFY(qAbs(fitted.offsetY - (842 - 595 * 595.0 / 842.0) / 2) < 1e-6);
        // The page differs from the slide by a fraction of a point. It counts as the same size,
        // with a scale of exactly 1 and no offset, where plain fitting would give 595 / 595.3 =
        // 0.9995 and shift everything slightly.
        const SlideGeometry same = fitPageToSlide(595.3, 841.9, 7556500, 10693400);
        QCOMPARE(same.scale, 1.0);
        QCOMPARE(same.offsetY, 0.0);
    }
};

QTEST_GUILESS_MAIN(TestPptxSlideBuilders)
#include "test_pptx_slide_builders.moc"
