// Tables found by text alignment, on hand-made characters.
#include "pdf/table_detector.h"

#include <QtTest>

namespace Varnethert {
// The tests reach the alignment search only through this struct. It works on plain character
// boxes, so no PDF file or page has to be opened.
struct TableDetectorTestAccess {
    // The characters are taken by value and moved on, so a test that passes a named vector keeps
    // its own copy.
    static std::vector<DetectedTable> borderless(std::vector<TableDetector::BorderlessChar> chars, double pageHeight)
    {
        return TableDetector::borderlessTablesFromChars(std::move(chars), pageHeight);
    }
};
} // namespace Varnethert

using namespace Varnethert;
using Char = TableDetector::BorderlessChar;

namespace {

// A4 height in points. Characters are placed with y growing upwards, while a table's y counts down
// from the top of the page, so a top edge at 705 is expected as 842 - 705 = 137.
constexpr double kPageHeight = 842;

// Lays out UTF-8 text from x on the line centred at y: Latin letters 0.5 em
// wide, CJK characters 1 em wide plus `cjkSpacing`.
void put(std::vector<Char>& chars, const QString& text, double x, double y, double size = 10, double cjkSpacing = 0)
{
    // A space makes no character of its own. It only widens the gap and is remembered here for the
    // next visible character.
    bool space = false;
    for (QChar q : text) {
        // Everything from U+2E80 up counts as CJK, which includes the private-use bullet U+F0B7 in
        // the list test below; the bullet U+2022 stays half an em wide.
        const bool cjk = q.unicode() >= 0x2E80;
        // At size 10 a letter takes 5 pt and a space 2.5 pt, so "Alice Lee" is 8 * 5 + 2.5 = 42.5
        // pt wide.
        const double w = cjk ? size : (q == QLatin1Char(' ') ? size * 0.25 : size * 0.5);
        if (q != QLatin1Char(' ')) {
            Char c;
            c.left = x;
            c.right = x + w;
            // The box is one font size high around y: size 10 at y 700 reaches from 695 to 705.
            // The expected table edges below rest on this.
            c.bottom = y - size / 2;
            c.top = y + size / 2;
            c.centreX = x + w / 2;
            c.centreY = y;
            c.fontSize = size;
            c.halfPoints = int(size * 2);
            c.codePoint = q.unicode();
            c.fontName = "Arial";
            c.eastAsian = cjk;
            c.spaceBefore = space;
            chars.push_back(c);
        }
        // Set only after the character is stored, so that the flag describes the one before it.
        space = q == QLatin1Char(' ');
        x += w + (cjk ? cjkSpacing : 0);
    }
}

// One line per row; each row gives the texts of the columns at `columnX`.
std::vector<Char> rows(const std::vector<QStringList>& table, const std::vector<double>& columnX, double top = 700,
                       double step = 14)
{
    std::vector<Char> chars;
    double y = top;
    for (const QStringList& row : table) {
        // A row shorter than `columnX` leaves its last columns empty, and texts beyond the last
        // column are dropped. An empty string adds no characters, which gives a gap in the middle
        // or at the start of a row.
        for (int k = 0; k < row.size() && k < int(columnX.size()); ++k)
            put(chars, row[k], columnX[std::size_t(k)], y);
        // Lower rows have smaller y. With the default step of 14, size 10 lines have 4 pt of white
        // between them.
        y -= step;
    }
    return chars;
}

// Like put, with outline boxes as a Latin font draws them on the baseline
// `base`: ascenders and figures up to 0.72 em, small letters to 0.52 em,
// descenders down to -0.21 em, dots and commas at the foot.
void putOutlines(std::vector<Char>& chars, const QString& text, double x, double base, double size = 10)
{
    bool space = false;
    for (QChar q : text) {
        const double w = q == QLatin1Char(' ') ? size * 0.25 : size * 0.5;
        if (q != QLatin1Char(' ')) {
            double bottom = 0;
            double top = 0.52;
            if (QStringLiteral("gjpqy").contains(q))
                bottom = -0.21;
            else if (q == QLatin1Char('.'))
                top = 0.1;
            else if (q == QLatin1Char(','))
                bottom = -0.15, top = 0.1;
            else if (q.isUpper() || q.isDigit() || QStringLiteral("bdfhklt").contains(q))
                top = 0.72;
            Char c;
            c.left = x;
            c.right = x + w;
            c.bottom = base + bottom * size;
            c.top = base + top * size;
            c.centreX = x + w / 2;
            c.centreY = (c.bottom + c.top) / 2;
            c.fontSize = size;
            c.halfPoints = int(size * 2);
            c.codePoint = q.unicode();
            c.fontName = "Arial";
            c.spaceBefore = space;
            c.textIndex = int(chars.size());
            chars.push_back(c);
        }
        space = q == QLatin1Char(' ');
        x += w;
    }
}

// Gives each cell as "row,column=text" in stored order, so one list comparison checks position,
// text and order together.
QStringList cellTexts(const DetectedTable& t)
{
    QStringList out;
    for (const TableCell& c : t.cells)
        out << QStringLiteral("%1,%2=%3").arg(c.row).arg(c.col).arg(QString::fromStdString(c.text));
    return out;
}

} // namespace

class BorderlessTableTest : public QObject {
    Q_OBJECT
private slots:
    void alignedLabelsAndValuesMakeATable()
    {
        const auto tables = TableDetectorTestAccess::borderless(
            rows({{"Name", "Alice Lee"}, {"City", "Paris"}, {"Phone", "12345"}, {"Email", "a@b.c"}}, {72, 200}),
            kPageHeight);
        QCOMPARE(tables.size(), 1u);
        const DetectedTable& t = tables[0];
        QCOMPARE(t.rows, 4);
        QCOMPARE(t.cols, 2);
        QVERIFY(!t.hasBorders);
        QCOMPARE(t.x, 72.0);
        // The last column is as wide as its widest text, "Alice Lee".
        QCOMPARE(t.width, 200 + 42.5 - 72.0);
        // A column reaches to the left edge of the next one, so the first is 200 - 72 = 128 wide.
        // The last has no neighbour and ends with its widest text.
        QCOMPARE(t.colWidths, (std::vector<double>{128, 42.5}));
        QCOMPARE(t.y, kPageHeight - 705);
        // From the top of the first line to the bottom of the last: 705 - 653 = 52.
        QCOMPARE(t.height, 705 - (700 - 3 * 14 - 5.0));
        QCOMPARE(cellTexts(t), QStringList({"0,0=Name", "0,1=Alice Lee", "1,0=City", "1,1=Paris", "2,0=Phone",
                                            "2,1=12345", "3,0=Email", "3,1=a@b.c"}));
        // In half points, so 20 stands for the 10 pt text.
        QCOMPARE(t.cells[0].fontSize, 20);
        // The height of the text itself, not the 14 pt from one line to the next.
        QCOMPARE(t.rowHeights.front(), 10.0);
    }

    void rejectedLayouts_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("one-letter cells") << 0;
        QTest::newRow("thirteen columns") << 1;
        QTest::newRow("paragraph lines") << 2;
        QTest::newRow("two rows with a gap") << 3;
        QTest::newRow("running text sharing a word gap") << 4;
        QTest::newRow("bulleted list under a numbered heading") << 5;
        QTest::newRow("numbered list") << 6;
        QTest::newRow("lettered list in brackets") << 7;
        QTest::newRow("capital letters before sentences") << 8;
        QTest::newRow("index set in two columns") << 9;
    }
    void rejectedLayouts()
    {
        QFETCH(int, variant);
        std::vector<Char> chars;
        switch (variant) {
        case 0:
            chars = rows({{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}, {72, 200});
            break;
        case 1: {
            std::vector<double> xs;
            QStringList cells;
            for (int k = 0; k < 13; ++k) {
                xs.push_back(40 + k * 40);
                cells << QStringLiteral("w%1xy").arg(k);
            }
            chars = rows({cells, cells, cells}, xs);
            break;
        }
        case 2:
            chars = rows({{"Ordinary paragraphs have one piece"}, {"on every line and so they never"},
                          {"line up into columns of a table."}},
                         {72});
            break;
        case 3:
            chars = rows({{"Alpha", "Beta"}, {"Gamma"}}, {72, 200});
            put(chars, "Delta", 200, 686);
            chars.erase(chars.end() - 5, chars.end()); // keep 3 cells only
            put(chars, "Omega", 200, 686);
            chars.erase(chars.end() - 5, chars.end());
            break;
        case 4:
            // A heading and the first line of a paragraph whose second words
            // start at the same x; the third column exists only through a
            // later line of the paragraph, which is no table row.
            chars = rows({{"Chapter", "1"}, {"Paragraph", "1.2:", "river orbit velvet"}, {"", "", "cascade garnet"}},
                         {72, 130, 170});
            break;
        case 5:
            chars = rows({{"2.", "Highlights"},
                          {"\u2022", "Output up 12 percent"},
                          {"\uF0B7", "Downtime down to 3.1 hours a week"},
                          {"-", "Two new lines commissioned"}},
                         {72, 90});
            break;
        case 6:
            chars = rows({{"1.", "Hire four technicians"}, {"2.", "Replace the press"}, {"10.", "Audit the logs"}},
                         {72, 90});
            break;
        case 7:
            chars = rows({{"(a)", "first point made"}, {"(b)", "second point made"}, {"iv.", "third point"}}, {72, 92});
            break;
        case 8:
            chars = rows({{"D.", "Preserve all the notices of the Document."},
                          {"E.", "Add an appropriate notice for your changes."}},
                         {72, 92});
            break;
        case 9:
            chars = rows({{"array2tree ........ 9", "get_bit_der ........ 19"},
                          {"bit_der ........... 17", "get_length ......... 18"},
                          {"copy_node ......... 11", "get_object ......... 19"}},
                         {72, 300});
            break;
        }
        QVERIFY(TableDetectorTestAccess::borderless(chars, kPageHeight).empty());
    }

    void twoRowsOfTwoColumnsPass()
    {
        const auto tables =
            TableDetectorTestAccess::borderless(rows({{"Alpha", "Beta"}, {"Gamma", "Delta"}}, {72, 200}), kPageHeight);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(tables[0].cells.size(), 4u);
    }

    void wideSpacedChineseStaysOnePiece()
    {
        std::vector<Char> chars;
        double y = 700;
        const QStringList labels{"项目名称", "负责部门", "完成日期"};
        const QStringList values{"年度预算", "财务部门", "十二月底"};
        // The loop leaves y at 700 - 3 * 16 = 652, which is the line of the total below.
        for (int i = 0; i < 3; ++i, y -= 16) {
            put(chars, labels[i], 72, y, 10, 8); // 8 pt between characters
            put(chars, values[i], 260, y, 10);
        }
        // A Latin word after a Chinese one, set far apart, becomes its own piece
        // and joins the value column it lines up with.
        put(chars, "合计", 72, y, 10);
        put(chars, "Total", 260, y, 10);
        const auto tables = TableDetectorTestAccess::borderless(chars, kPageHeight);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(tables[0].cols, 2);
        QCOMPARE(tables[0].rows, 4);
        // The 8 pt gaps must neither split a label nor show up as spaces in its text.
        QCOMPARE(cellTexts(tables[0]).mid(0, 2), QStringList({"0,0=项目名称", "0,1=年度预算"}));
        QCOMPARE(cellTexts(tables[0]).last(), QStringLiteral("3,1=Total"));
    }

    void blocksFarApartGiveSeparateTables()
    {
        auto chars = rows({{"Alpha", "100.5"}, {"Beta", "200.25"}, {"Gamma", "300.0"}}, {72, 200}, 700);
        // The upper block ends at 667 and this one starts at 505, which leaves 162 pt between
        // them.
        const auto lower = rows({{"North", "East", "West"}, {"South", "Upper", "Lower"}}, {72, 180, 300}, 500);
        chars.insert(chars.end(), lower.begin(), lower.end());
        const auto tables = TableDetectorTestAccess::borderless(chars, kPageHeight);
        QCOMPARE(tables.size(), 2u);
        QCOMPARE(tables[0].cols, 2);
        QCOMPARE(tables[1].cols, 3);
        // y counts from the top of the page, so the upper table has the smaller value.
        QVERIFY(tables[0].y < tables[1].y);
    }

    // Low letters, dots and commas belong to their line: no row of their
    // own, no word split by them, at single and tight line spacing.
    void outlinesKeepTheirLine_data()
    {
        QTest::addColumn<double>("pitch");
        QTest::newRow("single spacing") << 12.0;
        QTest::newRow("tight spacing") << 10.0;
    }
    void outlinesKeepTheirLine()
    {
        QFETCH(double, pitch);
        const QStringList labels{"duplicate copy", "happy typography", "quietly, gladly", "Apply by July"};
        const QStringList values{"yes, pay 1,204", "gypsy jig", "prompt reply", "query pending"};
        std::vector<Char> chars;
        for (int i = 0; i < labels.size(); ++i) {
            putOutlines(chars, labels[i], 72, 700 - pitch * i);
            putOutlines(chars, values[i], 220, 700 - pitch * i);
        }
        // A 7 pt footnote mark raised 5 pt after the first line's figure: the
        // highest glyph of its line, far above the line's low letters.
        putOutlines(chars, QStringLiteral("3"), 220 + 14 * 5 + 2.5 * 0.25 + 0.5, 705, 7);
        // And a raised "a" after the last label.
        putOutlines(chars, QStringLiteral("a"), 72 + 13 * 5 - 2 * 2.5 + 0.5, 700 - 3 * pitch + 3.5, 7);
        const auto tables = TableDetectorTestAccess::borderless(chars, kPageHeight);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(tables[0].rows, 4);
        QCOMPARE(cellTexts(tables[0]),
                 QStringList({"0,0=duplicate copy", "0,1=yes, pay 1,204\u00B3", "1,0=happy typography", "1,1=gypsy jig",
                              "2,0=quietly, gladly", "2,1=prompt reply", "3,0=Apply by July\u1D43", "3,1=query pending"}));
    }

    // Leader dots belong to the label: joined to it or set apart as a run
    // of their own, they are neither its text nor a column.
    void leaderDotsAreNoCells()
    {
        auto chars = rows({{"Name ..........", "", "Alice Lee"},
                           {"City", ". . . . . . .", "Paris"},
                           {"Phone", ". . . . . . .", "12345"},
                           {"Email ........", "", "a@b.c"}},
                          {72, 130, 200});
        const auto tables = TableDetectorTestAccess::borderless(chars, kPageHeight);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(tables[0].cols, 2);
        QCOMPARE(cellTexts(tables[0]), QStringList({"0,0=Name", "0,1=Alice Lee", "1,0=City", "1,1=Paris", "2,0=Phone",
                                                    "2,1=12345", "3,0=Email", "3,1=a@b.c"}));
    }

    // A leader set tight against its figure (as a right tab with dots sets
    // it) parts label and figure all the same.
    void leaderTightAgainstTheFigure()
    {
        const auto tables = TableDetectorTestAccess::borderless(rows({{"Agriculture........1,204", "1,188"},
                                                                      {"Crops................804", "790"},
                                                                      {"Livestock............400", "398"},
                                                                      {"Services...........7,831", "7,663"}},
                                                                     {72, 250}),
                                                                kPageHeight);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(cellTexts(tables[0]),
                 QStringList({"0,0=Agriculture", "0,1=1,204", "0,2=1,188", "1,0=Crops", "1,1=804", "1,2=790",
                              "2,0=Livestock", "2,1=400", "2,2=398", "3,0=Services", "3,1=7,831", "3,2=7,663"}));
    }

    // A row with nothing in one column still lists a cell there, so that
    // the cells after it keep their columns.
    void emptyPositionsGetEmptyCells()
    {
        const auto tables = TableDetectorTestAccess::borderless(rows({{"Name", "Role", "Team"},
                                                                      {"Alice Lee", "", "Blue desk"},
                                                                      {"Bob Stone", "Editor", "Red desk"},
                                                                      {"Carl Wynn", "Writer", ""}},
                                                                     {72, 200, 300}),
                                                                kPageHeight);
        QCOMPARE(tables.size(), 1u);
        QCOMPARE(cellTexts(tables[0]),
                 QStringList({"0,0=Name", "0,1=Role", "0,2=Team", "1,0=Alice Lee", "1,1=", "1,2=Blue desk",
                              "2,0=Bob Stone", "2,1=Editor", "2,2=Red desk", "3,0=Carl Wynn", "3,1=Writer", "3,2="}));
        const TableCell& hole = tables[0].cells[4];
        QCOMPARE(hole.x, 200.0);
        QCOMPARE(hole.y, tables[0].cells[3].y);
    }

    void strayPieceJoinsTheCurrentColumn()
    {
        auto chars = rows({{"Item", "Price"}, {"Apple", "1.20"}, {"Pear", "0.95"}, {"Plum", "2.10"}}, {72, 200});
        put(chars, "each", 300, 700 - 14); // far from every column, right of "1.20"
        const auto tables = TableDetectorTestAccess::borderless(chars, kPageHeight);
        QCOMPARE(tables.size(), 1u);
        // Cells are stored row by row: index 3 is row 1, column 1 of a table with two columns.
        // "1.20" ends at 220, and the piece 80 pt further right is added after one space.
        QCOMPARE(QString::fromStdString(tables[0].cells[3].text), QStringLiteral("1.20 each"));
    }
};

// Runs on QCoreApplication, so no display is needed. The .moc file has to be included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(BorderlessTableTest)
#include "test_borderless_table.moc"
