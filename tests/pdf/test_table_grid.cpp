// Rulings to grid, merged cells and cell text, on hand-made geometry.
#include "pdf/table_detector.h"

#include <QtTest>

#include <map>

namespace Varnethert {
struct TableDetectorTestAccess {
    static std::vector<LineSegment> mergeLines(const TableDetector& d, const std::vector<LineSegment>& s)
    {
        return d.mergeLines(s);
    }
    static std::vector<TableDetector::GridPoint> cross(const TableDetector& d, const std::vector<LineSegment>& h,
                                                       const std::vector<LineSegment>& v)
    {
        return d.findIntersections(h, v);
    }
    static std::vector<DetectedTable> build(const TableDetector& d, const std::vector<LineSegment>& lines,
                                            double pageHeight)
    {
        return d.buildTable(lines, pageHeight);
    }
    static void fill(const std::vector<TableDetector::TableChar>& chars, double pageHeight, DetectedTable& t)
    {
        TableDetector::fillCellTextFromChars(chars, pageHeight, t);
    }
};
} // namespace Varnethert

using namespace Varnethert;
using Access = TableDetectorTestAccess;

namespace {

LineSegment hLine(double x1, double x2, double y) { return {x1, y, x2, y}; }
LineSegment vLine(double x, double y1, double y2) { return {x, y1, x, y2}; }

// Full rulings of a grid: xs left to right, ys bottom to top (page space).
std::vector<LineSegment> fullGrid(const std::vector<double>& xs, const std::vector<double>& ys)
{
    std::vector<LineSegment> lines;
    for (double y : ys)
        lines.push_back(hLine(xs.front(), xs.back(), y));
    for (double x : xs)
        lines.push_back(vLine(x, ys.front(), ys.back()));
    return lines;
}

// "r,c:rs,cs" for every cell, in list order.
QStringList spans(const DetectedTable& t)
{
    QStringList out;
    for (const TableCell& c : t.cells)
        out << QStringLiteral("%1,%2:%3,%4").arg(c.row).arg(c.col).arg(c.rowSpan).arg(c.colSpan);
    return out;
}

// Every grid position belongs to exactly one cell.
bool coversEachPositionOnce(const DetectedTable& t)
{
    std::map<std::pair<int, int>, int> hits;
    for (const TableCell& c : t.cells)
        for (int r = c.row; r < c.row + c.rowSpan; ++r)
            for (int k = c.col; k < c.col + c.colSpan; ++k)
                ++hits[{r, k}];
    if (int(hits.size()) != t.rows * t.cols)
        return false;
    for (const auto& [pos, n] : hits)
        if (n != 1 || pos.first >= t.rows || pos.second >= t.cols)
            return false;
    return true;
}

// Characters of one word, left to right from x, baseline-centred at y.
std::vector<TableDetector::TableChar> word(const QString& text, double x, double y, double size = 10,
                                           int flags = 0, const char* font = "Helvetica")
{
    std::vector<TableDetector::TableChar> out;
    const double w = size * 0.5;
    for (QChar q : text) {
        TableDetector::TableChar c;
        c.left = x;
        c.right = x + w;
        c.centreX = x + w / 2;
        c.centreY = y;
        c.ch = QString(q);
        c.fontSize = size;
        c.fontFlags = flags;
        c.fontName = font;
        out.push_back(c);
        x += w;
    }
    return out;
}

// A word that runs up (quarterTurns 1) or down (3) the page from (x, y), its
// letters stacked along y.
std::vector<TableDetector::TableChar> turnedWord(const QString& text, double x, double y, int quarterTurns,
                                                 double size = 10)
{
    std::vector<TableDetector::TableChar> out = word(text, x, y, size);
    const double step = (quarterTurns == 1 ? 1 : -1) * size * 0.5;
    for (TableDetector::TableChar& c : out) {
        c.left = x - size / 2;
        c.right = x + size / 2;
        c.bottom = std::min(y, y + step);
        c.top = std::max(y, y + step);
        c.centreX = x;
        c.centreY = y + step / 2;
        c.quarterTurns = quarterTurns;
        y += step;
    }
    return out;
}

void append(std::vector<TableDetector::TableChar>& to, const std::vector<TableDetector::TableChar>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

class TableGridTest : public QObject {
    Q_OBJECT
private slots:
    void collinearRulingsMergeUpToFiveTolerances_data()
    {
        QTest::addColumn<double>("gap");
        QTest::addColumn<int>("horizontalCount");
        QTest::newRow("touching") << 0.0 << 1;
        QTest::newRow("gap 15") << 15.0 << 1;
        QTest::newRow("gap 16") << 16.0 << 2;
    }
    void collinearRulingsMergeUpToFiveTolerances()
    {
        QFETCH(double, gap);
        QFETCH(int, horizontalCount);
        TableDetector d;
        // Given out of order and slightly off the same line, plus a vertical
        // pair and a diagonal that is no ruling.
        const auto merged = Access::mergeLines(d, {hLine(100 + gap, 200, 301), hLine(0, 100, 300),
                                                   vLine(50, 0, 40), vLine(51, 45, 90), {0, 0, 50, 50}});
        QCOMPARE(int(merged.size()), horizontalCount + 1);
        for (int i = 0; i < horizontalCount; ++i)
            QVERIFY(merged[i].isHorizontal());
        if (horizontalCount == 1) {
            QCOMPARE(merged[0].x1, 0.0);
            QCOMPARE(merged[0].x2, 200.0);
            QCOMPARE(merged[0].y1, 300.5);
        }
        const LineSegment& v = merged.back();
        QVERIFY(v.isVertical());
        QCOMPARE(v.y1, 0.0);
        QCOMPARE(v.y2, 90.0);
        QCOMPARE(v.x1, 50.5);
    }

    void rulingsStoppingShortStillCross_data()
    {
        QTest::addColumn<double>("shortfall");
        QTest::addColumn<int>("points");
        QTest::newRow("meet") << 0.0 << 1;
        QTest::newRow("9 pt short") << 9.0 << 1;
        QTest::newRow("10 pt short") << 10.0 << 0;
    }
    void rulingsStoppingShortStillCross()
    {
        QFETCH(double, shortfall);
        QFETCH(int, points);
        TableDetector d;
        // The vertical stops short below the horizontal, and the horizontal
        // stops short left of the vertical.
        const auto crossings = Access::cross(d, {hLine(100 + shortfall, 200, 50.4)}, {vLine(100, 0, 50.4 - shortfall)});
        QCOMPARE(int(crossings.size()), points);
        if (points)
            QCOMPARE(crossings.front(), (std::pair<long long, long long>(100, 50)));
    }

    void gridNeedsTwoRowsAndTwoColumns()
    {
        TableDetector d;
        QVERIFY(Access::build(d, fullGrid({50, 150, 250}, {600, 700}), 842).empty());
        const auto tables = Access::build(d, fullGrid({50, 150, 250}, {600, 650, 700}), 842);
        QCOMPARE(tables.size(), 1u);
        const DetectedTable& t = tables.front();
        QCOMPARE(t.rows, 2);
        QCOMPARE(t.cols, 2);
        QVERIFY(t.hasBorders);
        QCOMPARE(t.x, 50.0);
        QCOMPARE(t.y, 142.0);
        QCOMPARE(t.width, 200.0);
        QCOMPARE(t.height, 100.0);
        QCOMPARE(t.cells.size(), 4u);
        QCOMPARE(spans(t), QStringList({"0,0:1,1", "0,1:1,1", "1,0:1,1", "1,1:1,1"}));
        QCOMPARE(t.cells[3].x, 150.0);
        QCOMPARE(t.cells[3].y, 192.0);
        QCOMPARE(t.cells[3].height, 50.0);
        QCOMPARE(t.cells[0].fontSize, 21);
    }

    void rowHeightsAreTopFirst()
    {
        TableDetector d;
        const auto tables = Access::build(d, fullGrid({0, 100, 300}, {100, 120, 200}), 842);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(tables[0].rowHeights, (std::vector<double>{80, 20}));
        QCOMPARE(tables[0].colWidths, (std::vector<double>{100, 200}));
    }

    void nearbyGridCoordinatesCluster_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("cols");
        QTest::newRow("4 pt apart") << 4.0 << 2;
        QTest::newRow("7 pt apart") << 7.0 << 3;
    }
    void nearbyGridCoordinatesCluster()
    {
        QFETCH(double, offset);
        QFETCH(int, cols);
        TableDetector d;
        // The inner vertical is drawn in two pieces too far apart to merge,
        // the upper one `offset` to the right of the lower one.
        std::vector<LineSegment> lines{hLine(0, 200, 0), hLine(0, 200, 50), hLine(0, 200, 100),
                                       vLine(0, 0, 100), vLine(200, 0, 100), vLine(100, 0, 45),
                                       vLine(100 + offset, 70, 100)};
        const auto tables = Access::build(d, lines, 842);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(tables[0].cols, cols);
        QCOMPARE(tables[0].colWidths.front(), 100.0);
    }

    void twoTablesOnOnePageFormOneGrid()
    {
        TableDetector d;
        auto lines = fullGrid({50, 150, 250}, {600, 650, 700});
        const auto lower = fullGrid({50, 150, 250}, {300, 350, 400});
        lines.insert(lines.end(), lower.begin(), lower.end());
        const auto tables = Access::build(d, lines, 842);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(tables[0].rows, 5);
        QCOMPARE(tables[0].height, 400.0);
        QVERIFY(coversEachPositionOnce(tables[0]));
    }

    void missingBordersBecomeMergedCells_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("fully ruled") << 0 << QStringList{"0,0:1,1", "0,1:1,1", "0,2:1,1", "1,0:1,1", "1,1:1,1", "1,2:1,1"};
        QTest::newRow("only outer verticals") << 1 << QStringList{"0,0:1,3", "1,0:1,3"};
        QTest::newRow("header over two columns") << 2 << QStringList{"0,0:1,2", "0,2:1,1", "1,0:1,1", "1,1:1,1", "1,2:1,1"};
        QTest::newRow("vertical covers 70 percent") << 3 << QStringList{"0,0:1,2", "0,2:1,1", "1,0:1,1", "1,1:1,1", "1,2:1,1"};
        QTest::newRow("vertical covers 80 percent") << 4 << QStringList{"0,0:1,1", "0,1:1,1", "0,2:1,1", "1,0:1,1", "1,1:1,1", "1,2:1,1"};
        QTest::newRow("cell spanning two rows") << 5 << QStringList{"0,0:2,1", "0,1:1,1", "0,2:1,1", "1,1:1,1", "1,2:1,1"};
    }
    void missingBordersBecomeMergedCells()
    {
        QFETCH(int, variant);
        QFETCH(QStringList, expected);
        // Columns at x 0, 100, 200, 300; rows: top 50..100, bottom 0..50.
        std::vector<LineSegment> lines{hLine(0, 300, 0), hLine(0, 300, 100), vLine(0, 0, 100), vLine(300, 0, 100)};
        lines.push_back(variant == 5 ? hLine(100, 300, 50) : hLine(0, 300, 50));
        switch (variant) {
        case 0:
        case 5:
            lines.push_back(vLine(100, 0, 100));
            lines.push_back(vLine(200, 0, 100));
            break;
        case 1:
            // Short stubs keep the inner grid lines without bordering any row.
            lines.push_back(vLine(100, 100, 108));
            lines.push_back(vLine(200, 100, 108));
            break;
        case 2:
            lines.push_back(vLine(100, 0, 50));
            lines.push_back(vLine(200, 0, 100));
            break;
        case 3:
            lines.push_back(vLine(100, 0, 50));
            lines.push_back(vLine(100, 65, 100)); // 35 of the top row's 50 pt
            lines.push_back(vLine(200, 0, 100));
            break;
        case 4:
            lines.push_back(vLine(100, 0, 50));
            lines.push_back(vLine(100, 60, 100)); // 40 of 50 pt
            lines.push_back(vLine(200, 0, 100));
            break;
        }
        TableDetector d;
        const auto tables = Access::build(d, lines, 842);
        QCOMPARE(tables.size(), 1u);
        const DetectedTable& t = tables.front();
        QCOMPARE(t.rows, 2);
        QCOMPARE(t.cols, 3);
        QCOMPARE(spans(t), expected);
        QVERIFY(coversEachPositionOnce(t));
        const TableCell& first = t.cells.front();
        QCOMPARE(first.width, 100.0 * first.colSpan);
        QCOMPARE(first.height, 50.0 * first.rowSpan);
        QCOMPARE(first.y, 842.0 - 100.0);
    }

    void mergedCellInALowRowKeepsItsMissingBorder()
    {
        // Rows 13 pt high: the inner vertical rulings stop for the middle row,
        // a gap the grid merge bridges. The middle row's two cells are one.
        const std::vector<LineSegment> lines{hLine(0, 200, 0),    hLine(0, 200, 13),  hLine(0, 200, 26),
                                             hLine(0, 200, 39),   vLine(0, 0, 39),    vLine(200, 0, 39),
                                             vLine(100, 0, 13),   vLine(100, 26, 39)};
        TableDetector d;
        const auto tables = Access::build(d, lines, 842);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(spans(tables[0]), QStringList({"0,0:1,1", "0,1:1,1", "1,0:1,2", "2,0:1,1", "2,1:1,1"}));
    }

    void blocksNeverClaimAPositionTwice()
    {
        // Top row: both columns bordered, but no border below the right cell;
        // bottom row: no border between its two cells. The right column's
        // block takes the bottom-right position first, so the bottom-left
        // cell must not reach into it.
        const std::vector<LineSegment> lines{hLine(0, 200, 0),   hLine(0, 200, 100), hLine(0, 100, 50),
                                             vLine(0, 0, 100),   vLine(200, 0, 100), vLine(100, 50, 100)};
        TableDetector d;
        const auto tables = Access::build(d, lines, 842);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(spans(tables[0]), QStringList({"0,0:1,1", "0,1:2,1", "1,0:1,1"}));
        QVERIFY(coversEachPositionOnce(tables[0]));
    }

    void cellTextInReadingOrder()
    {
        TableDetector d;
        auto tables = Access::build(d, fullGrid({0, 100, 200}, {700, 750, 800}), 842);
        QCOMPARE(tables.size(), 1u);
        DetectedTable& t = tables.front();
        std::vector<TableDetector::TableChar> chars;
        // Top-left: two lines, given bottom line first.
        append(chars, word("two", 5, 765));
        append(chars, word("one", 5, 780));
        // Top-right: words set apart by a wide gap, and a tab run.
        append(chars, word("a", 105, 780));
        append(chars, word("b", 125, 780));
        append(chars, word("c \t  d", 150, 780));
        // Bottom-left: a character 0.5 pt inside the left edge is in no cell.
        auto edge = word("x", 0.25, 725);
        edge[0].centreX = 0.5;
        append(chars, edge);
        append(chars, word("7pt", 20, 725, 7));
        // Bottom-right: 12 pt, bold by flag, italic by flag.
        append(chars, word("Big", 120, 725, 12, 0x40000 | 0x40, "ABCDEF+Arial"));
        Access::fill(chars, 842, t);
        QCOMPARE(QString::fromStdString(t.cells[0].text), QStringLiteral("one\ntwo"));
        QCOMPARE(QString::fromStdString(t.cells[1].text), QStringLiteral("a b c d"));
        QCOMPARE(QString::fromStdString(t.cells[2].text), QStringLiteral("7pt"));
        QCOMPARE(t.cells[2].fontSize, 21);
        QCOMPARE(t.cells[3].fontSize, 24);
        QVERIFY(t.cells[3].bold);
        QVERIFY(t.cells[3].italic);
        QVERIFY(!t.cells[0].bold);
        QCOMPARE(t.cells[3].fontName, std::string("Arial")); // the subset tag is no part of the name
    }

    // Cells of text that runs up or down the page read along its lines, the
    // next line lying to the right of upward text and to the left of
    // downward text; the cells keep the direction for the writers.
    void turnedCellTextReadsAlongItsLines()
    {
        TableDetector d;
        auto tables = Access::build(d, fullGrid({0, 100, 200}, {500, 650, 800}), 842);
        QCOMPARE(tables.size(), 1u);
        DetectedTable& t = tables.front();
        std::vector<TableDetector::TableChar> chars;
        append(chars, turnedWord("sold", 52, 665, 1));
        append(chars, turnedWord("Units", 40, 665, 1));
        append(chars, turnedWord("North", 160, 780, 3));
        append(chars, turnedWord("coast", 148, 780, 3));
        Access::fill(chars, 842, t);
        QCOMPARE(QString::fromStdString(t.cells[0].text), QStringLiteral("Units\nsold"));
        QCOMPARE(QString::fromStdString(t.cells[1].text), QStringLiteral("North\ncoast"));
        QCOMPARE(t.cells[0].quarterTurns, 1);
        QCOMPARE(t.cells[1].quarterTurns, 3);
    }

    // A Hebrew line reads in the text page's order (its reading order), not
    // left to right by position; a Latin line beside it stays by position.
    void rightToLeftCellTextKeepsReadingOrder()
    {
        TableDetector d;
        auto tables = Access::build(d, fullGrid({0, 100, 200}, {700, 750, 800}), 842);
        QCOMPARE(tables.size(), 1u);
        std::vector<TableDetector::TableChar> chars;
        const QString hebrew = QString::fromUtf8("שלום עולם");
        double x = 90;
        for (int i = 0; i < hebrew.size(); ++i) {
            x -= 5;
            auto letter = word(hebrew.mid(i, 1), x, 780);
            letter[0].index = i;
            append(chars, letter);
        }
        auto latin = word("ab", 105, 780);
        latin[0].index = 20;
        latin[1].index = 19;
        append(chars, latin);
        Access::fill(chars, 842, tables[0]);
        QCOMPARE(QString::fromStdString(tables[0].cells[0].text), hebrew);
        QCOMPARE(QString::fromStdString(tables[0].cells[1].text), QStringLiteral("ab"));
    }

    void mergedCellCollectsItsWholeArea()
    {
        // Header across both columns.
        const std::vector<LineSegment> lines{hLine(0, 200, 700), hLine(0, 200, 750), hLine(0, 200, 800),
                                             vLine(0, 700, 800), vLine(200, 700, 800), vLine(100, 700, 750)};
        TableDetector d;
        auto tables = Access::build(d, lines, 842);
        QCOMPARE(tables.size(), 1u);
        std::vector<TableDetector::TableChar> chars;
        append(chars, word("Left", 20, 780));
        append(chars, word("Right", 130, 780));
        Access::fill(chars, 842, tables[0]);
        QCOMPARE(tables[0].cells[0].colSpan, 2);
        QCOMPARE(QString::fromStdString(tables[0].cells[0].text), QStringLiteral("Left Right"));
        QVERIFY(tables[0].cells[1].text.empty());
    }
};

QTEST_GUILESS_MAIN(TableGridTest)
#include "test_table_grid.moc"
