// A page's tables and texts laid onto a worksheet: widths, heights, merged
// ranges, the bold header row and the row after each table.
#include "export/xlsx_sheet_builder.h"
#include "ooxml/spreadsheet_part_texts.h"

#include <QtTest>

using namespace Varnethert;

namespace {

// Builds a table of unmerged cells in row order. There must be at least one row, and all rows must
// be as long as the first, which sets the column count. Sizes left out become 70 per column and 20
// per row.
DetectedTable grid(const std::vector<std::vector<std::string>>& rows, std::vector<double> widths = {},
                   std::vector<double> heights = {})
{
    DetectedTable table;
    table.rows = int(rows.size());
    table.cols = int(rows.front().size());
    // The rectangle is fixed and unrelated to the column widths: it reaches from (10, 20) to (110,
    // 70), which the point checks rely on.
    table.x = 10;
    table.y = 20;
    table.width = 100;
    table.height = 50;
    table.colWidths = widths.empty() ? std::vector<double>(std::size_t(table.cols), 70) : widths;
    table.rowHeights = heights.empty() ? std::vector<double>(std::size_t(table.rows), 20) : heights;
    for (int r = 0; r < table.rows; ++r)
        for (int c = 0; c < table.cols; ++c) {
            TableCell cell;
            cell.row = r;
            cell.col = c;
            cell.text = rows[std::size_t(r)][std::size_t(c)];
            table.cells.push_back(cell);
        }
    return table;
}

// The pointer leads into the sheet's own list, so it holds only while no cells are added. Null
// means that no cell was written there, which is not the same as an empty one.
const PdfXlsxCell* cellAt(const PdfXlsxSheet& sheet, int row, int col)
{
    for (const PdfXlsxCell& cell : sheet.cells)
        if (cell.row == row && cell.col == col)
            return &cell;
    return nullptr;
}

} // namespace

class XlsxSheetBuilderTest : public QObject {
    Q_OBJECT

private slots:
    void tableThenTextRows()
    {
        std::set<std::string> texts;
        XlsxSheetBuilder builder("Page1", texts);
        builder.addTable(grid({{"Name", "Qty", "Share"}, {"a", "3", "25%"}, {"b", "1,200", "2024-01-15"}},
                              {350, 20, 2000}, {10, 30, 15}));
        builder.addTextRow("after", false, true);
        builder.addTextRow("", true, false);
        const PdfXlsxSheet& sheet = builder.sheet();

        // 350 / 7 = 50; 20 / 7 = 2.9 is raised to the minimum of 8; 2000 / 7 = 285.7 is cut to
        // 255, the widest column Excel allows. Below, the height of 10 is raised to 15.
        QCOMPARE(sheet.columnWidths, (std::map<int, double>{{0, 50}, {1, 8}, {2, 255}}));
        QCOMPARE(sheet.rowHeights, (std::map<int, double>{{0, 15}, {1, 30}, {2, 15}}));
        // Four of the six filled cells below the first row are numbers.
        QVERIFY(!cellAt(sheet, 0, 0)->bold);
        // A percentage is stored as a fraction with its own kind, so 25% becomes 0.25.
        QCOMPARE(cellAt(sheet, 1, 2)->kind, int(CellValueKind::Percent));
        QCOMPARE(cellAt(sheet, 1, 2)->value, 0.25);
        QCOMPARE(cellAt(sheet, 2, 2)->kind, int(CellValueKind::Date));
        // Row 4 stays empty; the text follows in column A of row 5.
        QCOMPARE(builder.nextRow(), 5);
        QVERIFY(!cellAt(sheet, 3, 0));
        QCOMPARE(cellAt(sheet, 4, 0)->text, std::string("after"));
        QVERIFY(cellAt(sheet, 4, 0)->italic);
        // Numbers, percentages and dates are absent, as they are stored as values and not as text.
        QCOMPARE(texts, (std::set<std::string>{"Name", "Qty", "Share", "a", "b", "after"}));
        // The bottom right corner still counts as inside the table; half a point further does not.
        QVERIFY(pointInAnyTable(builder.tableRects(), 110, 70));
        QVERIFY(!pointInAnyTable(builder.tableRects(), 110.5, 70));
    }

    void headerRow_data()
    {
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<bool>("bold");
        QTest::newRow("half numbers") << QStringList{"A", "B"} << QStringList{"1", "2", "x", "y"} << false;
        // Three numbers among three filled cells, or among four in all, pass the mark of 70 %
        // either way.
        QTest::newRow("words over 75 % numbers") << QStringList{"A", "B"} << QStringList{"1", "2", "3", ""} << true;
        // Seven of ten is enough, so the limit is inclusive.
        QTest::newRow("seventy percent exactly")
            << QStringList{"A", "B", "C", "D", "E"} << QStringList{"1", "2", "3", "4", "5", "6", "7", "x", "y", "z"}
            << true;
        QTest::newRow("number in the first row") << QStringList{"A", "2"} << QStringList{"1", "2", "3", "4"}
                                                 << false;
        // With no filled cell below there is no share to compute, and the first row stays plain.
        QTest::newRow("empty body") << QStringList{"A", "B"} << QStringList{"", "", "", ""} << false;
    }

    void headerRow()
    {
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, body);
        QFETCH(bool, bold);
        std::vector<std::vector<std::string>> rows(1);
        for (const QString& t : firstRow)
            rows[0].push_back(t.toStdString());
        // The body is a flat list cut into rows as wide as the first row, so its length must be a
        // multiple of that width.
        for (int i = 0; i < body.size(); ++i) {
            if (i % firstRow.size() == 0)
                rows.emplace_back();
            rows.back().push_back(body[i].toStdString());
        }
        std::set<std::string> texts;
        XlsxSheetBuilder builder("Page1", texts);
        // The title takes row 0 and moves the table to row 1, which shows that the header is
        // judged by the table's first row and not the sheet's.
        builder.addTextRow("title", false, false);
        builder.addTable(grid(rows));
        QCOMPARE(cellAt(builder.sheet(), 1, 0)->bold, bold);
        QCOMPARE(cellAt(builder.sheet(), 1, 1)->bold, bold);
        QVERIFY(!cellAt(builder.sheet(), 2, 0)->bold);
    }

    void mergedRangesNeverInverted()
    {
        DetectedTable table = grid({{"a", "b", "c"}, {"d", "e", "f"}});
        table.cells.erase(table.cells.begin() + 1); // under the merge of a
        // After the erase the list is a, c, d, e, f, so index 1 below is c and index 2 is d.
        table.cells[0].colSpan = 2;
        table.cells[1].rowSpan = 0; // c: a broken span counts as one
        table.cells[1].colSpan = -3;
        table.cells[2].rowSpan = 1;
        std::set<std::string> texts;
        XlsxSheetBuilder builder("Page1", texts);
        builder.addTable(grid({{"x", "y"}, {"z", "w"}}));
        builder.addTable(table);
        // The first table fills rows 1 and 2 and row 3 is the gap, so the second starts in row 4.
        // Cells that span one by one add no range, and neither does c.
        QCOMPARE(builder.sheet().mergeRanges, (std::vector<std::string>{"A4:B4"}));
        const std::string xml = buildWorksheetXml(builder.sheet());
        QVERIFY(xml.find("<mergeCells count=\"1\"><mergeCell ref=\"A4:B4\"/></mergeCells>") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(XlsxSheetBuilderTest)
#include "test_xlsx_sheet_builder.moc"
