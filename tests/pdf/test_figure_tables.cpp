// Tables of figures set without a grid, as statistical reports print them:
// leader dots, indented labels, spanning headers, rules only around the
// header, captions and notes around the table, turned pages, and the text of
// their cells as printed.
#include "pdf/table_detector.h"

#include "support/pdf_fixtures.h"
#include "support/pdf_test_document.h"
#include "support/table_fixtures.h"
#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QtTest>

#include <numeric>

using namespace Varnethert;

namespace {

// The result is [x, text], or [x, text, "right"] when the text is to end at x instead of starting
// there. Callers pass the right edge of a figure column with the flag.
QJsonArray cell(double x, const QString& text, bool right = false)
{
    QJsonArray c{x, text};
    if (right)
        c.append(QStringLiteral("right"));
    return c;
}

// The size belongs to the line as a whole, so text of another size at the same height, such as a
// raised footnote mark, needs a line of its own. Here y grows down the page.
QJsonObject line(double y, const QList<QJsonArray>& cells, double size = 10)
{
    // Appending an array nests it as one element, so each cell keeps its own position and text
    // instead of being flattened into its neighbours.
    QJsonArray all;
    for (const QJsonArray& c : cells)
        all.append(c);
    return QJsonObject{{"y", y}, {"size", size}, {"cells", all}};
}

// Reads the first page only. A document that does not open gives an empty list, so tests that
// expect one or two tables stop at their count check.
std::vector<DetectedTable> tablesOf(const QString& path)
{
    TestPdfDocument doc(path);
    if (!doc.isOpen())
        return {};
    // Declared after the document so that it is destroyed first: the page must be released while
    // the document it came from is still open.
    TestPdfDocument::Page page(doc.handle(), 0);
    return TableDetector().detect(page.handle());
}

// The "rules" key is added only when there are rules to draw, so a page without them is described
// by its lines alone. Each rule is given by three numbers: left x, y and right x.
QJsonObject page(const QJsonArray& lines, const QJsonArray& rules = {})
{
    QJsonObject p{{"lines", lines}};
    if (!rules.isEmpty())
        p.insert(QStringLiteral("rules"), rules);
    return p;
}

// Tables of a one-page document drawn by a raw content stream (Helvetica
// as /F1).
std::vector<DetectedTable> tablesOfContent(const QString& name, const QString& content)
{
    // The file lands in the shared temporary directory under the given name, so data rows that
    // draw different content need different names, or one overwrites the other.
    const QString path = QDir::temp().filePath(name + QStringLiteral(".pdf"));
    if (!PdfFixtures::write(PdfFixtures::singlePage(content), path))
        return {};
    return tablesOf(path);
}

// Letter-spaced text: 4.5 pt between the glyphs of a 10 pt font.
QString spaced(double x, double y, const QString& text)
{
    // The 4.5 pt gap is wider than a Helvetica space at 10 pt (2.78 pt), so gap width alone would
    // split the text at each glyph. The text goes into a PDF string unescaped and must not hold a
    // backslash or an unbalanced parenthesis. It is substituted last, so a percent sign in it is
    // not taken for a placeholder.
    return QStringLiteral("BT /F1 10 Tf 4.5 Tc %1 %2 Td (%3) Tj ET\n").arg(x).arg(y).arg(text);
}

QString plain(double x, double y, const QString& text, double size = 10)
{
    // "0 Tc" is needed because character spacing outlives ET: without it, text drawn after a call
    // to spaced() would be letter-spaced too.
    return QStringLiteral("BT /F1 %1 Tf 0 Tc %2 %3 Td (%4) Tj ET\n").arg(size).arg(x).arg(y).arg(text);
}

// A Word page with a table of figures, turned into PDF by LibreOffice: set
// with tab stops ("tabs") or in a table without borders ("cells"), as
// make_tabbed_table.py describes.
QString wordTablePdf(const QString& mode)
{
    // The mode is part of the cached name, so the two variants do not replace each other. Callers
    // check for an empty path before they use the result.
    return TestEnv::cachedFixture(QStringLiteral("figures-word-%1.pdf").arg(mode), [mode](const QString& path) {
        const QString script = TestEnv::sourceDir() + QStringLiteral("/tests/support/make_tabbed_table.py");
        const TestEnv::ProcessOutput out = TestEnv::runPython(script, {path, mode});
        // The script's error output is logged here because the lambda passes on only success or
        // failure.
        if (!out.ok())
            qWarning() << "make_tabbed_table.py failed:" << out.standardError;
        return out.ok();
    });
}

} // namespace

// Each test describes or draws a page, runs it through tablesOf() and compares the layout as
// strings of the form "row,column:rows x columns=text". "0,1:1x2=Census 2010" is a cell in row 0
// that covers columns 1 and 2; the next entry is then "0,3". Empty cells are listed with no text,
// while positions covered by a span are not listed.
class FigureTablesTest : public QObject {
    Q_OBJECT
private slots:
    void statisticalTableComesBackCellByCell_data()
    {
        // The column name and type must match the QFETCH in the test of the same name without
        // "_data", which runs once for each row added here.
        QTest::addColumn<QJsonObject>("pageDescription");
        QTest::newRow("no rulings") << page(TableFixtures::statisticalTableLines(140));
        // Booktabs: a rule above and below the header and one under the body.
        QTest::newRow("rules around the header")
            << page(TableFixtures::statisticalTableLines(140), QJsonArray{QJsonArray{66, 128, 526}, QJsonArray{66, 158, 526},
                                                      QJsonArray{66, 250, 526}});
    }
    void statisticalTableComesBackCellByCell()
    {
        QFETCH(QJsonObject, pageDescription);
        // The data tag goes into the fixture name, so the page with rules and the one without get
        // separate files.
        const auto tables = tablesOf(TableFixtures::fitzTextPdf(QStringLiteral("figures-%1").arg(QTest::currentDataTag()),
                                                                QJsonArray{pageDescription}));
        // A failed QCOMPARE returns from the test, so tables[0] below is not reached when the list
        // is empty.
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(tables[0].rows, 8);
        QCOMPARE(tables[0].cols, 5);
        QCOMPARE(TableFixtures::cellLayout(tables[0]), TableFixtures::statisticalTableGrid());
    }

    void twoTablesWithACaptionBetween_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("running over the figures") << QStringLiteral("Table 2. Dwellings completed by quarter and by the kind of builder");
        QTest::newRow("short, over the labels") << QStringLiteral("Table 2");
    }
    void twoTablesWithACaptionBetween()
    {
        QFETCH(QString, caption);
        QJsonArray lines = TableFixtures::statisticalTableLines(100, false, false);
        lines.append(line(232, {cell(72, caption)}, 11));
        const QStringList quarters{"Q1 2020", "Q2 2020", "Q3 2020", "Q4 2020"};
        const double rights[] = {250, 330};
        lines.append(line(252, {cell(72, "Quarter"), cell(rights[0], "2019", true), cell(rights[1], "2020", true)}));
        // The lines fall at y 268, 282, 296 and 310. The second column has decimals and the first
        // has none: 1200 beside 3400.5, then 1237 beside 3501.5.
        for (int i = 0; i < quarters.size(); ++i)
            lines.append(line(268 + 14 * i, {cell(72, quarters[i]), cell(rights[0], QString::number(1200 + 37 * i), true),
                                             cell(rights[1], QStringLiteral("%1.5").arg(3400 + 101 * i), true)}));
        // The caption's length tells the two fixtures apart: 66 characters for the long one, 7 for
        // "Table 2". A new caption needs a length not yet used.
        const auto tables = tablesOf(TableFixtures::fitzTextPdf(QStringLiteral("figures-two-years-%1").arg(caption.size()), QJsonArray{page(lines)}));
        QCOMPARE(tables.size(), 2u);
        QCOMPARE(TableFixtures::cellLayout(tables[0]), TableFixtures::statisticalTableGrid());
        QCOMPARE(tables[1].rows, 5);
        QCOMPARE(tables[1].cols, 3);
        // Six entries are the header and the first quarter, three columns each; the row count
        // above covers the remaining quarters.
        QCOMPARE(TableFixtures::cellLayout(tables[1]).mid(0, 6),
                 QStringList({"0,0:1x1=Quarter", "0,1:1x1=2019", "0,2:1x1=2020", "1,0:1x1=Q1 2020",
                              "1,1:1x1=1200", "1,2:1x1=3400.5"}));
        // Strictly less, so the two areas may neither overlap nor touch, which leaves room for the
        // caption between them.
        QVERIFY(tables[0].y + tables[0].height < tables[1].y);
    }

    void runningTextInThreeColumnsIsNoTable()
    {
        // A register page: three columns of running text with numbers and
        // descenders, lines set on the same baselines across the columns.
        const QStringList words{"The", "parish", "register", "lists", "12", "baptisms", "in", "July", "and",
                                "duplicate", "copies", "kept", "by", "the", "clergy", "since", "1887", "typically",
                                "group", "quietly", "happy", "yearly", "page", "3"};
        QJsonArray lines;
        int w = 0;
        for (int i = 0; i < 30; ++i) {
            QList<QJsonArray> cells;
            for (int c = 0; c < 3; ++c) {
                QStringList text;
                for (int k = 0; k < 5; ++k)
                    text << words[(w++) % words.size()];
                cells.append(cell(60 + 170 * c, text.join(' ')));
            }
            lines.append(line(90 + 13 * i, cells));
        }
        const auto tables = tablesOf(TableFixtures::fitzTextPdf(QStringLiteral("register"), QJsonArray{page(lines)}));
        // The message may be built even when the check passes, so an empty list is replaced by a
        // default table instead of reading tables[0].
        QVERIFY2(tables.empty(), qPrintable(TableFixtures::cellLayout(tables.empty() ? DetectedTable() : tables[0]).join('|')));
    }

    void tabbedTableFromAWordProcessor()
    {
        const QString path = wordTablePdf(QStringLiteral("tabs"));
        // Fails here if the fixture could not be made, which keeps that apart from a table that
        // was not found.
        QVERIFY(!path.isEmpty());
        const auto tables = tablesOf(path);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(TableFixtures::cellLayout(tables[0]),
                 QStringList({"0,0:1x1=Industry", "0,1:1x1=2019", "0,2:1x1=2020", "0,3:1x1=Change",
                              "1,0:1x1=All industries", "1,1:1x1=12,345", "1,2:1x1=12,001", "1,3:1x1=-2.8%",
                              "2,0:1x1=Agriculture", "2,1:1x1=1,204", "2,2:1x1=1,188", "2,3:1x1=-1.3%",
                              "3,0:1x1=Crops", "3,1:1x1=804", "3,2:1x1=790", "3,3:1x1=-1.7%",
                              "4,0:1x1=Livestock", "4,1:1x1=400", "4,2:1x1=398", "4,3:1x1=-0.5%",
                              "5,0:1x1=Manufacturing", "5,1:1x1=3,310", "5,2:1x1=3,150", "5,3:1x1=-4.8%",
                              "6,0:1x1=Services", "6,1:1x1=7,831", "6,2:1x1=7,663", "6,3:1x1=-2.1%"}));
    }

    // A header of two lines of words, the upper one over pairs of columns,
    // and labels that wrap onto a second line before their figures.
    void wordHeadersAndWrappedLabels()
    {
        // Right edges of the four figure columns, in pairs: 70 pt apart within a pair and 80 pt
        // between the pairs. The upper headers start at 293 and 445, just left of the first edge
        // of their pair (300 and 450).
        const double rights[] = {300, 370, 450, 520};
        QJsonArray lines;
        // Centred over their pairs, narrower than the pair.
        lines.append(line(100, {cell(293, "Census 2010"), cell(445, "Census 2020")}));
        lines.append(line(114, {cell(300, "Males", true), cell(370, "Females", true), cell(450, "Males", true),
                                cell(520, "Females", true)}));
        // An entry with a label alone is a line without figures. The first one continues on the
        // next line and must merge with it, while "Other" must stay a row of its own with four
        // empty cells, so six lines give five body rows.
        const QList<QStringList> body{{"Persons employed in farming,"},
                                      {"forestry and fishing", "1,204", "1,190", "1,150", "1,101"},
                                      {"Manufacturing", "3,310", "3,001", "3,150", "2,940"},
                                      {"Services", "7,831", "8,020", "7,663", "8,112"},
                                      {"Other"},
                                      {"Households", "950", "1,004", "910", "987"}};
        double y = 132;
        for (const QStringList& b : body) {
            // Both halves of the wrapped label start at 84, as does "Other", but the line after
            // "Other" goes back to 72. Line spacing is 14 pt throughout, so it does not tell the
            // two cases apart.
            QList<QJsonArray> cells{cell(b.size() == 1 || b[0].startsWith(QLatin1String("forestry")) ? 84 : 72, b[0])};
            for (int k = 1; k < b.size(); ++k)
                cells.append(cell(rights[k - 1], b[k], true));
            lines.append(line(y, cells));
            y += 14;
        }
        const auto tables = tablesOf(TableFixtures::fitzTextPdf(QStringLiteral("figures-wrapped"), QJsonArray{page(lines)}));
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(TableFixtures::cellLayout(tables[0]),
                 QStringList({"0,0:1x1=", "0,1:1x2=Census 2010", "0,3:1x2=Census 2020", "1,0:1x1=", "1,1:1x1=Males",
                              "1,2:1x1=Females", "1,3:1x1=Males", "1,4:1x1=Females",
                              "2,0:1x1=Persons employed in farming, forestry and fishing", "2,1:1x1=1,204",
                              "2,2:1x1=1,190", "2,3:1x1=1,150", "2,4:1x1=1,101", "3,0:1x1=Manufacturing",
                              "3,1:1x1=3,310", "3,2:1x1=3,001", "3,3:1x1=3,150", "3,4:1x1=2,940", "4,0:1x1=Services",
                              "4,1:1x1=7,831", "4,2:1x1=8,020", "4,3:1x1=7,663", "4,4:1x1=8,112", "5,0:1x1=Other",
                              "5,1:1x1=", "5,2:1x1=", "5,3:1x1=", "5,4:1x1=", "6,0:1x1=Households", "6,1:1x1=950",
                              "6,2:1x1=1,004", "6,3:1x1=910", "6,4:1x1=987"}));
    }

    // Figures right-aligned in a Word table without borders: the centred
    // header over each pair spans it, the label that wraps in its cell is
    // one cell, and caption and source stay out.
    void borderlessWordTable()
    {
        const QString path = wordTablePdf(QStringLiteral("cells"));
        QVERIFY(!path.isEmpty());
        const auto tables = tablesOf(path);
        QCOMPARE(tables.size(), 1u);
        // The list is compared whole, so a caption or source line taken in as a row would fail the
        // test, as would a wrapped label split into two rows.
        QCOMPARE(TableFixtures::cellLayout(tables[0]),
                 QStringList({"0,0:1x1=", "0,1:1x2=Owners", "0,3:1x2=Renters", "1,0:1x1=Size", "1,1:1x1=2010",
                              "1,2:1x1=2020", "1,3:1x1=2010", "1,4:1x1=2020", "2,0:1x1=One person", "2,1:1x1=1,204",
                              "2,2:1x1=1,388", "2,3:1x1=2,550", "2,4:1x1=2,702", "3,0:1x1=Two persons",
                              "3,1:1x1=3,310", "3,2:1x1=3,295", "3,3:1x1=1,020", "3,4:1x1=1,101",
                              "4,0:1x1=Three or more", "4,1:1x1=4,001", "4,2:1x1=3,870", "4,3:1x1=980",
                              "4,4:1x1=1,002", "5,0:1x1=Total", "5,1:1x1=8,515", "5,2:1x1=8,553", "5,3:1x1=4,550",
                              "5,4:1x1=4,805"}));
    }

    // Chinese labels and headers over figures: the same grid, the caption
    // and the source line ("资料来源") outside it.
    void chineseStatisticalTable()
    {
        const double rights[] = {300, 370, 450, 520};
        QJsonArray lines;
        lines.append(line(100, {cell(72, "表 3 各地区人口与户数")}, 11));
        lines.append(line(124, {cell(270, "人口（万人）"), cell(420, "户数（万户）")}));
        // The label header sits on the line of the years, so the grid expects it in row 1 and an
        // empty cell above it in row 0.
        QList<QJsonArray> years{cell(72, "地区")};
        for (int k = 0; k < 4; ++k)
            years.append(cell(rights[k], k % 2 ? "2020" : "2010", true));
        lines.append(line(138, years));
        const QList<QStringList> body{{"全国合计", "8,935", "9,120", "3,400", "3,512"},
                                      {"东部地区", "1,204", "1,250", "501", "522"},
                                      {"西部地区", "95.3", "97.0", "38.4", "39.1"}};
        double y = 156;
        for (const QStringList& b : body) {
            // The first entry is recognised by its address, which works only while b is a
            // reference into body; a copy would never match. The total then starts at 72 and the
            // two regions at 84.
            QList<QJsonArray> cells{cell(&b == &body.front() ? 72 : 84, b[0])};
            for (int k = 1; k < b.size(); ++k)
                cells.append(cell(rights[k - 1], b[k], true));
            lines.append(line(y, cells));
            y += 14;
        }
        // The loop has already moved y past the last row, to 198, so this line stands at 206, 22
        // pt below the last figures at 184.
        lines.append(line(y + 8, {cell(72, "资料来源：国家统计局。")}, 8));
        const auto tables = tablesOf(TableFixtures::fitzTextPdf(QStringLiteral("figures-chinese"), QJsonArray{page(lines)}));
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(TableFixtures::cellLayout(tables[0]),
                 QStringList({"0,0:1x1=", "0,1:1x2=人口（万人）", "0,3:1x2=户数（万户）", "1,0:1x1=地区", "1,1:1x1=2010",
                              "1,2:1x1=2020", "1,3:1x1=2010", "1,4:1x1=2020", "2,0:1x1=全国合计", "2,1:1x1=8,935",
                              "2,2:1x1=9,120", "2,3:1x1=3,400", "2,4:1x1=3,512", "3,0:1x1=东部地区", "3,1:1x1=1,204",
                              "3,2:1x1=1,250", "3,3:1x1=501", "3,4:1x1=522", "4,0:1x1=西部地区", "4,1:1x1=95.3",
                              "4,2:1x1=97.0", "4,3:1x1=38.4", "4,4:1x1=39.1"}));
    }

    // A label on the left and right-aligned numbers (1, 7, 13, 19, 25) resemble a table with one
    // column of figures, yet nothing may be reported.
    void contentsListIsNoTable()
    {
        QJsonArray lines;
        const QStringList titles{"Introduction ..........", "Methods ..............", "Results ...............",
                                 "Discussion ...........", "References ..........."};
        for (int i = 0; i < titles.size(); ++i)
            lines.append(line(120 + 16 * i, {cell(72, titles[i]), cell(520, QString::number(1 + 6 * i), true)}));
        QVERIFY(tablesOf(TableFixtures::fitzTextPdf(QStringLiteral("contents"), QJsonArray{page(lines)})).empty());
    }

    void turnedTableReadsInItsRows_data()
    {
        QTest::addColumn<int>("turn");
        QTest::newRow("running upwards") << 90;
        QTest::newRow("running downwards") << 270;
    }
    void turnedTableReadsInItsRows()
    {
        QFETCH(int, turn);
        QJsonObject turned = page(TableFixtures::statisticalTableLines(140));
        // The lines are described as for an upright page and only this key turns them, so the
        // expected grid is the same as in the upright test.
        turned.insert(QStringLiteral("turn"), turn);
        const auto tables =
            tablesOf(TableFixtures::fitzTextPdf(QStringLiteral("figures-turned-%1").arg(turn), QJsonArray{turned}));
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(TableFixtures::cellLayout(tables[0]), TableFixtures::statisticalTableGrid());
        // Read in its rows, the table is written upright.
        QVERIFY(std::all_of(tables[0].cells.begin(), tables[0].cells.end(),
                            [](const TableCell& c) { return c.quarterTurns == 0; }));
        // The grid stands upright; the page area of the turned text it holds
        // is taller than wide.
        QCOMPARE(tables[0].width, std::accumulate(tables[0].colWidths.begin(), tables[0].colWidths.end(), 0.0));
        // The table is wider than tall when upright, so its turned text must cover an area taller
        // than wide. The check below is needed too, because a width left at zero would pass this
        // one.
        QVERIFY(tables[0].turnedTextHeight > tables[0].turnedTextWidth);
        QVERIFY(tables[0].turnedTextWidth > 0);
    }

    void footnoteMarkAfterAFigureStaysApart()
    {
        // The mark has its own line because of its size, at y 168, 4 pt above the figures at 172.
        QJsonArray lines = TableFixtures::statisticalTableLines(140, false, false);
        // A raised 6 pt "3" right after the first figure of the first body line.
        lines.append(line(172 - 4, {cell(301, "3")}, 6));
        const auto tables = tablesOf(TableFixtures::fitzTextPdf(QStringLiteral("figures-mark"), QJsonArray{page(lines)}));
        QCOMPARE(tables.size(), 1u);
        QStringList expected = TableFixtures::statisticalTableGrid();
        // Entry 9 is row 2, column 1: spans leave the two header rows with 8 entries instead of
        // 10, and entry 8 is the row's label. The mark must come out as a superscript character,
        // not as one more digit of the figure.
        expected[9] = QStringLiteral("2,1:1x1=8,935,112\u00B3");
        QCOMPARE(TableFixtures::cellLayout(tables[0]), expected);
    }

    // A date or figure set with letter spacing but no word space is one
    // word in a cell, in a ruled table and in one aligned by its text; a
    // raised footnote mark after a figure in a ruled cell stays apart.
    void spacedFiguresStayWhole_data()
    {
        QTest::addColumn<bool>("ruled");
        QTest::newRow("ruled") << true;
        QTest::newRow("aligned") << false;
    }
    void spacedFiguresStayWhole()
    {
        QFETCH(bool, ruled);
        const QStringList labels{"Shipped", "Invoiced", "Paid"};
        const QStringList dates{"09/18/2015", "10/02/2015", "11/30/2015"};
        QString content;
        for (int r = 0; r < 3; ++r) {
            // Raw PDF coordinates grow upwards, unlike those of line(), so later rows get a
            // smaller y: 700, 676, 652.
            const double y = 700 - 24 * r;
            content += plain(72, y, labels[r]) + spaced(200, y, dates[r]) + plain(380, y, QStringLiteral("1,250"));
        }
        // "1,250" is about 25 pt wide in 10 pt Helvetica and ends near x 405, so the mark starts
        // about 3 pt after it and 4 pt above its baseline.
        content += plain(408, 704, QStringLiteral("2"), 6); // a mark after the first "1,250"
        if (ruled) {
            content += QStringLiteral("0.5 w\n");
            // Four rules at y 716, 692, 668 and 644 enclose three rows, with each baseline 16 pt
            // below the top of its row. Both %1 in the string are filled by the one arg() call.
            for (int k = 0; k < 4; ++k)
                content += QStringLiteral("66 %1 m 450 %1 l S\n").arg(716 - 24 * k);
            // Four verticals make three columns and run exactly from the lowest rule to the
            // highest. Their x values must stay clear of the texts that start at 72, 200 and 380.
            for (double x : {66.0, 190.0, 370.0, 450.0})
                content += QStringLiteral("%1 644 m %1 716 l S\n").arg(x);
        }
        const auto tables = tablesOfContent(QStringLiteral("spaced-%1").arg(ruled), content);
        QCOMPARE(tables.size(), 1u);
        // Shows which kind of table was recognised; the cells expected below are the same with and
        // without rules.
        QCOMPARE(tables[0].hasBorders, ruled);
        QCOMPARE(TableFixtures::cellLayout(tables[0]),
                 QStringList({"0,0:1x1=Shipped", "0,1:1x1=09/18/2015", "0,2:1x1=1,250\u00B2", "1,0:1x1=Invoiced",
                              "1,1:1x1=10/02/2015", "1,2:1x1=1,250", "2,0:1x1=Paid", "2,1:1x1=11/30/2015",
                              "2,2:1x1=1,250"}));
    }
};

// Runs the tests without a GUI application, so no display is needed. The moc include has to follow
// the class, because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// file.
QTEST_GUILESS_MAIN(FigureTablesTest)
#include "test_figure_tables.moc"
