// Tables of real pages: rulings drawn every common way, under transforms and
// inside forms, and tables aligned by text alone.
#include "pdf/pdf_document_handle.h"
#include "pdf/pdf_page_handle.h"
#include "pdf/table_detector.h"

#include "platform/fpdf/fpdf.h"
#include "support/pdf_fixtures.h"
#include "support/table_fixtures.h"
#include "support/testing_env.h"

#include <QFile>
#include <QJsonArray>
#include <optional>
#include <QtTest>

using namespace Varnethert;

namespace {

// A 3 x 3 grid between x 100..400 and y 500..590 (page space); the top row's
// first two cells are one cell (no ruling between them).
const double kXs[] = {100, 200, 300, 400};
// The values rise from the bottom of the page, while cell rows count from the top. Row r therefore
// has its top edge at kYs[3 - r] and its bottom edge at kYs[2 - r]; row 0 lies between 590 and
// 560.
const double kYs[] = {500, 530, 560, 590};

// The 'f' format keeps exponents out of the content stream, since PDF numbers do not allow them;
// 100 becomes "100.00".
QString num(double v) { return QString::number(v, 'f', 2); }

// Writes each cell's own grid position as its text, so a text assigned to the wrong cell shows up
// in the layout comparison. A text starts 6 pt right of the cell's left edge with its baseline 19
// pt below the top: R0C0 is at (106, 571) and R2C0 at (106, 511).
QString cellTexts()
{
    QString s;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // This position is covered by the merged cell, whose text is R0C0.
            if (r == 0 && c == 1)
                continue;
            s += QStringLiteral("BT /F1 10 Tf %1 %2 Td (R%3C%4) Tj ET\n")
                     .arg(num(kXs[c] + 6), num(kYs[3 - r] - 19))
                     .arg(r)
                     .arg(c);
        }
    }
    return s;
}

// Three ways to draw the same grid, for which the detector must give the same cells.
enum class Drawing { ThinBoxes, StrokedLines, Rectangles };

// Each variant leaves out the ruling at x 200 between y 560 and 590, which is what merges the
// first two cells of the top row.
QString gridContent(Drawing drawing)
{
    QString s;
    switch (drawing) {
    case Drawing::ThinBoxes:
        // Each box is 0.8 thick and starts 0.4 before its grid line, so its middle lies on the
        // line: the one for y 500 covers 499.6 to 500.4.
        for (double y : kYs)
            s += QStringLiteral("%1 %2 300 0.8 re f\n").arg(num(100), num(y - 0.4));
        for (double x : {100.0, 300.0, 400.0})
            s += QStringLiteral("%1 500 0.8 90 re f\n").arg(num(x - 0.4));
        // The ruling at x 200 starts at 199.6 for the same centring and is 60 high, so it ends at
        // 560 below the merged cell.
        s += QStringLiteral("199.6 500 0.8 60 re f\n");
        break;
    case Drawing::StrokedLines:
        s += QStringLiteral("0.5 w\n");
        // The marker %1 stands twice in the pattern, and arg() replaces both with the same value.
        for (double y : kYs)
            s += QStringLiteral("100 %1 m 400 %1 l S\n").arg(num(y));
        for (double x : {100.0, 300.0, 400.0})
            s += QStringLiteral("%1 500 m %1 590 l S\n").arg(num(x));
        s += QStringLiteral("200 500 m 200 560 l S\n");
        break;
    case Drawing::Rectangles:
        // The top row is one rectangle 200 wide and one 100 wide. Neighbouring rectangles share
        // edges, so inner rulings are drawn twice and must still count as one line each.
        s += QStringLiteral("0.5 w\n100 560 200 30 re S\n300 560 100 30 re S\n");
        // Rows 1 and 2 take their lower edges from kYs[2 - r], which gives 530 and 500.
        for (int r = 1; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                s += QStringLiteral("%1 %2 100 30 re S\n").arg(num(kXs[c]), num(kYs[2 - r]));
        break;
    }
    return s;
}

// The member order matters, because destruction runs backwards: first the page, then the document,
// then the bytes the document reads from.
struct LoadedPage {
    QByteArray bytes;
    Varnethert::PdfDocumentHandle documentOwner;
    Varnethert::PdfPageHandle pageOwner;
    // These two are plain copies of the owners' pointers for passing to PDFium; they must not be
    // closed separately and are invalid once the owners are gone.
    FPDF_DOCUMENT document = nullptr;
    FPDF_PAGE page = nullptr;
};

// Returns false for empty input, bytes PDFium cannot open, or a page it cannot load. Use a fresh
// LoadedPage for each call, because the first assignment replaces the buffer that an earlier
// document would still be reading.
bool load(LoadedPage& loaded, const QByteArray& bytes, int pageIndex = 0)
{
    // FPDF_LoadMemDocument does not copy its input, so the buffer has to be held here as long as
    // the document is open; the caller's array may be a temporary.
    loaded.bytes = bytes;
    if (bytes.isEmpty())
        return false;
    loaded.documentOwner =
        Varnethert::PdfDocumentHandle(FPDF_LoadMemDocument(loaded.bytes.constData(), int(loaded.bytes.size()), nullptr));
    loaded.document = loaded.documentOwner.get();
    if (!loaded.document)
        return false;
    loaded.pageOwner = Varnethert::PdfPageHandle(FPDF_LoadPage(loaded.document, pageIndex));
    loaded.page = loaded.pageOwner.get();
    return loaded.page != nullptr;
}

// Loads the first page of a file. The && chain stops at an empty path or a file that does not
// open, and load() refuses an empty file.
bool loadFile(LoadedPage& loaded, const QString& path)
{
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) && load(loaded, file.readAll());
}

// Each entry reads row,column:rowspan x colspan=text, so "0,0:1x2=R0C0" spans one row and two
// columns. The position 0,1 covered by that span has no entry, which leaves 8 entries for 9 grid
// positions.
const QStringList kExpectedGrid{"0,0:1x2=R0C0", "0,2:1x1=R0C2", "1,0:1x1=R1C0", "1,1:1x1=R1C1", "1,2:1x1=R1C2",
                                "2,0:1x1=R2C0", "2,1:1x1=R2C1", "2,2:1x1=R2C2"};

// The ruled tables of a one-page 612 x 792 document drawn by `content`;
// nothing when the document does not load.
std::optional<std::vector<DetectedTable>> ruledTablesOf(const QString& content)
{
    LoadedPage loaded;
    // An empty optional is kept apart from an empty list, so a test that expects no table cannot
    // pass on a page that failed to load.
    if (!load(loaded, PdfFixtures::bytes(PdfFixtures::singlePage(content, 612, 792))))
        return std::nullopt;
    TableDetector detector;
    // With the search for aligned text off, every table in the result comes from rulings.
    detector.detectBorderless = false;
    return detector.detect(loaded.page);
}

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data; slots
// without such a partner run once.
class TableDetectorTest : public QObject {
    Q_OBJECT
private slots:
    void rulingsDrawnEveryWay_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<double>("left");
        // The detector measures from the top of the page, while the content stream counts from the
        // bottom. The plain grid gives 792 - 590 = 202, and the transformed one has its upper edge
        // at 590 * 0.8 + 40 = 512, so 792 - 512 = 280.
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        // Sizes are in half points and follow the transform: 10 pt gives 20, and 8 pt gives 16.
        QTest::addColumn<int>("fontSize");
        const QString text = cellTexts();
        QTest::newRow("thin filled boxes") << gridContent(Drawing::ThinBoxes) + text << 100.0 << 202.0 << 300.0 << 20;
        QTest::newRow("stroked lines") << gridContent(Drawing::StrokedLines) + text << 100.0 << 202.0 << 300.0 << 20;
        QTest::newRow("rectangles") << gridContent(Drawing::Rectangles) + text << 100.0 << 202.0 << 300.0 << 20;
        // Scaled by 0.8 and moved by (50, 40): x 130..370, y 440..512.
        QTest::newRow("under a transform")
            << QStringLiteral("q 0.8 0 0 0.8 50 40 cm\n") + gridContent(Drawing::StrokedLines) + text + "Q\n"
            << 130.0 << 280.0 << 240.0 << 16; // 10 pt text scaled to 8 pt
    }
    void rulingsDrawnEveryWay()
    {
        QFETCH(QString, content);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, width);
        QFETCH(int, fontSize);
        const auto tables = ruledTablesOf(content);
        QVERIFY(tables);
        QCOMPARE(tables->size(), 1u);
        const DetectedTable& t = tables->front();
        QCOMPARE(t.rows, 3);
        QCOMPARE(t.cols, 3);
        QVERIFY(t.hasBorders);
        QCOMPARE(TableFixtures::cellLayout(t), kExpectedGrid);
        // A thin box for x 100 reaches from 99.6 to 100.4, so a tolerance of 1 pt accepts either
        // of its edges as well as its middle.
        QVERIFY(qAbs(t.x - left) <= 1);
        QVERIFY(qAbs(t.y - top) <= 1);
        QVERIFY(qAbs(t.width - width) <= 1);
        QCOMPARE(t.cells[0].fontSize, fontSize);
        QCOMPARE(t.cells[0].fontName, std::string("Arial")); // Helvetica, named as in the text runs
    }

    void rulingsInsideANestedForm()
    {
        // The grid lives in a form drawn through another form: the outer one
        // moves by (10, 10) with its matrix, the inner by (20, -30); the page
        // puts the whole by another (5, 0) with cm.
        const QString fonts = PdfFixtures::standardFontResources();
        QJsonObject objects{
            {"inner",
             QJsonObject{{"dict", QStringLiteral("<< /Type /XObject /Subtype /Form /BBox [0 0 612 792] "
                                                 "/Matrix [1 0 0 1 20 -30] /Resources %1 >>")
                                      .arg(fonts)},
                         {"stream", gridContent(Drawing::ThinBoxes) + cellTexts()}}},
            {"outer", QJsonObject{{"dict", QStringLiteral("<< /Type /XObject /Subtype /Form /BBox [0 0 612 792] "
                                                          "/Matrix [1 0 0 1 10 10] /Resources << /XObject << "
                                                          "/In @inner >> >> >>")},
                                  {"stream", QStringLiteral("/In Do\n")}}}};
        QJsonObject page{{"width", 612},
                         {"height", 792},
                         {"resources", QStringLiteral("<< /XObject << /Out @outer >> >>")},
                         {"content", QStringLiteral("q 1 0 0 1 5 0 cm /Out Do Q\n")}};
        QJsonObject description{{"objects", objects}, {"pages", QJsonArray{page}}};
        LoadedPage loaded;
        QVERIFY(load(loaded, PdfFixtures::bytes(description)));
        // The search for aligned text is on by default, so the size check below also shows that
        // the ruled table's text is not reported a second time as a borderless table.
        TableDetector detector;
        const auto tables = detector.detect(loaded.page);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(TableFixtures::cellLayout(tables[0]), kExpectedGrid);
        // All three shifts add up: 100 + 5 + 10 + 20 = 135. Missing any one of them would exceed
        // the tolerance.
        QVERIFY(qAbs(tables[0].x - 135) <= 1);
        // Vertically the upper edge 590 moves by 0 + 10 - 30 to 570, measured here from the top of
        // the page.
        QVERIFY(qAbs(tables[0].y - (792 - 570)) <= 1);
    }

    void pageWithoutDrawingHasNoRuledTable()
    {
        LoadedPage loaded;
        QVERIFY(load(loaded, PdfFixtures::bytes(PdfFixtures::singlePage(
                                 QStringLiteral("BT /F1 12 Tf 72 700 Td (Just a sentence of text.) Tj ET\n")))));
        // Both searches are on, so a single sentence must not pass as aligned columns either.
        TableDetector detector;
        QVERIFY(detector.detect(loaded.page).empty());
    }

    // Rulings that do not divide text into cells make no table; a real
    // table keeps its exact grid and each cell only its own characters.
    void framesAndEmptyGridsAreNoTables_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("grid");
        QString columns;
        // The 30 lines run from baseline 680 down to 100 in steps of 20, at x 40 and x 326, on
        // either side of the column rule at x 306.
        for (int i = 0; i < 30; ++i) {
            columns += QStringLiteral("BT /F1 10 Tf 40 %1 Td (Left column line %2 of running text) Tj ET\n"
                                      "BT /F1 10 Tf 326 %1 Td (Right column line %2 of text) Tj ET\n")
                           .arg(680 - 20 * i)
                           .arg(i);
        }
        const QString frame = QStringLiteral("0.5 w\n20 20 572 752 re S\n");
        // The frame and the two rules do bound three areas with text, a heading above two columns,
        // yet running text in them must not count as cells.
        QTest::newRow("page frame with a column rule and a heading rule")
            << frame + "306 20 m 306 700 l S\n20 700 m 592 700 l S\n"
                   "BT /F1 14 Tf 40 730 Td (Heading) Tj ET\n" + columns
            << QStringList{};
        // A filled rectangle as large as the page must not be taken for rulings; "0 g" then sets
        // the fill back to black for the text.
        QTest::newRow("filled background") << "0.9 g 0 0 612 792 re f 0 g\n" + columns << QStringList{};
        QTest::newRow("grid without text") << gridContent(Drawing::StrokedLines) << QStringList{};
        // One filled cell out of eight is not enough for a table, even though the grid itself is
        // complete.
        QTest::newRow("grid with text in one cell")
            << gridContent(Drawing::StrokedLines) + "BT /F1 10 Tf 306 571 Td (R0C2) Tj ET\n" << QStringList{};
        // The frame must neither become a table of its own nor add rows or columns to the grid
        // inside it.
        QTest::newRow("table inside a page frame") << frame + gridContent(Drawing::StrokedLines) + cellTexts()
                                                   << kExpectedGrid;
        // Blanks of another text object laid over a cell's date (padding of
        // a right-aligned neighbour) stay out of the date; word spaces stay.
        QTest::newRow("padding blanks over a date")
            << gridContent(Drawing::StrokedLines)
                   + "BT /F1 10 Tf 106 571 Td (03/25/2016) Tj ET\n"
                     "BT /F1 10 Tf 100 571 Td (                    ) Tj ET\n"
                     "BT /F1 10 Tf 306 571 Td (Layoff Permanent) Tj ET\n"
                     "BT /F1 10 Tf 106 541 Td (R1C0) Tj ET\n"
            << QStringList({"0,0:1x2=03/25/2016", "0,2:1x1=Layoff Permanent", "1,0:1x1=R1C0", "1,1:1x1=",
                            "1,2:1x1=", "2,0:1x1=", "2,1:1x1=", "2,2:1x1="});
        // Text wrapped in two cells of a row is not two rows of values.
        QTest::newRow("text wrapped in two cells of a row")
            << gridContent(Drawing::StrokedLines)
                   + "BT /F1 8 Tf 104 549 Td (Wrapped text that fills) Tj 0 -10 Td (its cell) Tj ET\n"
                     "BT /F1 8 Tf 204 549 Td (A second column of) Tj 0 -10 Td (words) Tj ET\n"
                     "BT /F1 10 Tf 106 571 Td (R0C0) Tj ET\n"
            << QStringList({"0,0:1x2=R0C0", "0,2:1x1=", "1,0:1x1=Wrapped text that fills\nits cell",
                            "1,1:1x1=A second column of\nwords", "1,2:1x1=", "2,0:1x1=", "2,1:1x1=", "2,2:1x1="});
    }
    void framesAndEmptyGridsAreNoTables()
    {
        QFETCH(QString, content);
        QFETCH(QStringList, grid);
        const auto tables = ruledTablesOf(content);
        QVERIFY(tables);
        // An empty expected grid stands for no table. The size is compared first, so front() below
        // has an element to return.
        QCOMPARE(tables->size(), grid.isEmpty() ? 0u : 1u);
        if (!grid.isEmpty())
            QCOMPARE(TableFixtures::cellLayout(tables->front()), grid);
    }

    // Each line of figures is its own row, whichever rules the table has;
    // the columns between horizontal rules alone come from the gaps that run
    // down all body lines, right-aligned numbers included.
    void figuresBetweenRulesKeepTheirRows_data()
    {
        // The enum is passed as an int, a type that test data columns accept without registration,
        // and the test slot converts it back.
        QTest::addColumn<int>("rules");
        QTest::newRow("horizontal rules only") << int(TableFixtures::FigureRules::HorizontalOnly);
        QTest::newRow("a rule under every row") << int(TableFixtures::FigureRules::EveryRow);
        QTest::newRow("column rules, a header rule only") << int(TableFixtures::FigureRules::ColumnsAndHeaderOnly);
    }
    void figuresBetweenRulesKeepTheirRows()
    {
        QFETCH(int, rules);
        const auto kind = TableFixtures::FigureRules(rules);
        // The rule kind is part of the name, so each data row asks for a document name of its own.
        const QString path = TableFixtures::fitzTextPdf(QStringLiteral("figures-%1").arg(rules),
                                                        QJsonArray{TableFixtures::figuresTablePage(kind)});
        LoadedPage loaded;
        QVERIFY(loadFile(loaded, path));
        TableDetector detector;
        const auto tables = detector.detect(loaded.page);
        QCOMPARE(tables.size(), 1u);
        QVERIFY(tables[0].hasBorders);
        // All three kinds of rules are compared with the same grid, so the rules drawn must not
        // affect how the figures split into rows and columns.
        QCOMPARE(TableFixtures::cellLayout(tables[0]), TableFixtures::figuresTableGrid());
        QCOMPARE(int(tables[0].rowHeights.size()), tables[0].rows);
    }

    // Rules over text that holds no figures in columns make no table: a page
    // between a header and a footer rule, in one or two columns, and a bar
    // chart's gridlines and bars with a label in a few of its cells.
    void rulesAroundTextOrChartsAreNoTables_data()
    {
        QTest::addColumn<QJsonObject>("page");
        QJsonArray oneColumn;
        QJsonArray twoColumns;
        // Here y counts down from the top of the page. The lines run from 120 to 700 and lie
        // between the two page rules at 90 and 740.
        for (int i = 0; i < 30; ++i) {
            const double y = 120 + 20 * i;
            oneColumn.append(QJsonObject{{"y", y}, {"cells", QJsonArray{QJsonArray{72, QStringLiteral("Line %1 of a page of running text that fills the measure").arg(i)}}}});
            twoColumns.append(QJsonObject{{"y", y}, {"cells", QJsonArray{QJsonArray{40, QStringLiteral("Left column line %1 of running text").arg(i)},
                                                                       QJsonArray{326, QStringLiteral("Right column line %1 of text").arg(i)}}}});
        }
        const QJsonArray pageRules{QJsonArray{36, 90, 576}, QJsonArray{36, 740, 576}};
        QTest::newRow("running text between header and footer rules")
            << QJsonObject{{"lines", oneColumn}, {"rules", pageRules}};
        QTest::newRow("two columns between header and footer rules")
            << QJsonObject{{"lines", twoColumns}, {"rules", pageRules}};
        QJsonArray gridlines;
        QJsonArray bars;
        QJsonArray labels;
        // Six gridlines from y 250 to 400 carry the axis labels 100 down to 0, each with its
        // baseline 4 pt below its line.
        for (int i = 0; i <= 5; ++i) {
            gridlines.append(QJsonArray{100, 250 + 30 * i, 500});
            labels.append(QJsonObject{{"y", 254 + 30 * i}, {"size", 8}, {"cells", QJsonArray{QJsonArray{80, QString::number(100 - 20 * i)}}}});
        }
        // Bar heights repeat every seven bars, from 20 * 1.5 = 30 to 74 * 1.5 = 111. Subtracting
        // the height from 400 makes each bar stand on the lowest gridline, so the bars' sides
        // cross the gridlines like column rules.
        for (int i = 0; i < 14; ++i)
            bars.append(QJsonArray{110 + 28 * i, 400 - (20 + 9 * (i % 7)) * 1.5, 18, (20 + 9 * (i % 7)) * 1.5});
        // Both words lie between the gridlines at 250 and 280, so a few of the apparent cells do
        // hold text.
        labels.append(QJsonObject{{"y", 262}, {"size", 8}, {"cells", QJsonArray{QJsonArray{300, "Peak"}, QJsonArray{420, "Goal"}}}});
        QTest::newRow("bar chart") << QJsonObject{{"lines", labels}, {"rules", gridlines}, {"boxes", bars},
                                                  {"columnRules", QJsonArray{QJsonArray{100, 250, 400}}}};
    }
    void rulesAroundTextOrChartsAreNoTables()
    {
        QFETCH(QJsonObject, page);
        // The spaces of the data row's tag become hyphens, which gives each case a separate name
        // without blanks.
        const QString path = TableFixtures::fitzTextPdf(QStringLiteral("rules-no-table-%1").arg(QTest::currentDataTag()).replace(' ', '-'),
                                                        QJsonArray{page}, 612, 792);
        LoadedPage loaded;
        QVERIFY(loadFile(loaded, path));
        TableDetector detector;
        detector.detectBorderless = false;
        const auto tables = detector.detect(loaded.page);
        // Prints up to 12 cells of each unwanted table before the comparison fails; nothing is
        // printed when the test passes.
        for (const DetectedTable& t : tables)
            qWarning() << TableFixtures::cellLayout(t).mid(0, 12);
        QCOMPARE(tables.size(), 0u);
    }

    void openRectangleGivesOnlyItsDrawnEdges()
    {
        // Outer frame drawn as move + three lines + close: its left edge is
        // missing, so the grid starts at the first drawn vertical, x 250.
        const QString content = QStringLiteral("0.5 w\n100 500 m 400 500 l 400 590 l 100 590 l h S\n"
                                               "100 545 m 400 545 l S\n250 500 m 250 590 l S\n"
                                               "325 500 m 325 590 l S\n"
                                               "BT /F1 10 Tf 260 560 Td (A) Tj 75 0 Td (B) Tj ET\n");
        // The second Td is relative to the start of the first text, so B stands at 260 + 75 = 335.
        // That puts one letter in each column of the upper row.
        LoadedPage loaded;
        QVERIFY(load(loaded, PdfFixtures::bytes(PdfFixtures::singlePage(content))));
        TableDetector detector;
        const auto tables = detector.detect(loaded.page);
        QCOMPARE(tables.size(), 1u);
        // The drawn verticals at 250, 325 and 400 bound two columns. Counting the closing edge at
        // x 100 would give three and move the table's left side there.
        QCOMPARE(tables[0].cols, 2);
        QVERIFY(qAbs(tables[0].x - 250) <= 1);
    }

    void alignedColumnsWithoutRulings()
    {
        // Numbers and words in three columns, no drawing at all.
        QJsonArray lines;
        const QStringList items{"Apples", "Pears", "Cherries", "Plums", "Lemons"};
        // The rows are 16 pt apart, from y 120 to 184, with columns starting at x 72, 220 and 320.
        // The first row reads Apples, 100, 3.50 and the last Lemons, 168, 7.50.
        for (int i = 0; i < items.size(); ++i) {
            lines.append(QJsonObject{{"y", 120 + i * 16},
                                     {"cells", QJsonArray{QJsonArray{72, items[i]},
                                                          QJsonArray{220, QString::number(100 + i * 17)},
                                                          QJsonArray{320, QStringLiteral("%1.50").arg(i + 3)}}}});
        }
        const QString path = TableFixtures::fitzTextPdf("borderless-fruit", QJsonArray{QJsonObject{{"lines", lines}}});
        LoadedPage loaded;
        QVERIFY(loadFile(loaded, path));
        TableDetector detector;
        const auto tables = detector.detect(loaded.page);
        QCOMPARE(tables.size(), 1u);
        // With nothing drawn on the page, the table has to come from the text alignment and must
        // say that it has no borders.
        QVERIFY(!tables[0].hasBorders);
        QCOMPARE(tables[0].rows, 5);
        QCOMPARE(tables[0].cols, 3);
        QCOMPARE(TableFixtures::cellLayout(tables[0]).mid(0, 3), QStringList({"0,0:1x1=Apples", "0,1:1x1=100", "0,2:1x1=3.50"}));
        // The same page is searched again with just this switch changed, which shows that the
        // table above came from the borderless search. The setting stays on the detector, so this
        // has to come last.
        detector.detectBorderless = false;
        QVERIFY(detector.detect(loaded.page).empty());
    }
};

QTEST_GUILESS_MAIN(TableDetectorTest)
#include "test_table_detector.moc"
