// A set of documents with known tables: ruled ones made by LibreOffice from
// DOCX tables (2 to 8 columns, merged cells, Chinese and Latin text) must come
// out with their exact grid and cell texts; tables aligned by text alone must
// have at least 90 % of their cells' texts in the right cell.
#include "pdf/pdf_document_handle.h"
#include "pdf/pdf_page_handle.h"
#include "pdf/table_detector.h"

#include "platform/fpdf/fpdf.h"
#include "support/table_fixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QtConcurrent>
#include <QtTest>

#include <map>

using namespace Varnethert;

namespace {

// Both corners are inclusive and count from zero: {1, 0, 2, 1} takes rows 1 to 2 and columns 0 to
// 1, a two by two block. The text sits at (r0, c0); the other positions it takes hold empty
// strings in the table's rows.
struct Merge {
    int r0, c0, r1, c1;
};

// Filled by position in knownTables(), so the order of the fields must match the brace lists
// there. A non-empty columnX on an unruled table sends it to borderlessPages() instead of
// docxEntry().
struct KnownTable {
    QString name;
    bool ruled = true;
    std::vector<QStringList> rows;
    std::vector<Merge> merges;
    std::vector<double> columnX; // borderless drawn directly: left edge of each column
    // Empty until initTestCase() has made the fixture; still empty after that means the fixture
    // failed.
    QString path;
    // Ruled tables, and borderless ones without column positions, are DOCX
    // tables (without borders for the latter) printed by LibreOffice.
    bool viaOffice() const { return ruled || columnX.empty(); }
};

QJsonObject docxEntry(const KnownTable& t)
{
    QJsonArray rows;
    for (const QStringList& r : t.rows)
        rows.append(QJsonArray::fromStringList(r));
    QJsonArray merges;
    for (const Merge& m : t.merges)
        merges.append(QJsonArray{m.r0, m.c0, m.r1, m.c1});
    return QJsonObject{
        {"title", QStringLiteral("Table %1").arg(t.name)},
        {"tables", QJsonArray{QJsonObject{{"rows", rows}, {"merges", merges}, {"borders", t.ruled}}}}};
}

// Needs a columnX entry for each cell of a row, as the index is not checked. Five rows land at y
// 130, 147, 164, 181 and 198.
QJsonArray borderlessPages(const KnownTable& t)
{
    QJsonArray lines;
    // The title stands 50 units from the first row while rows are 17 apart. It is no part of the
    // expected rows, so a detector that took it in would fail the row count.
    lines.append(QJsonObject{{"y", 80}, {"size", 14}, {"cells", QJsonArray{QJsonArray{72, t.name}}}});
    double y = 130;
    for (const QStringList& row : t.rows) {
        QJsonArray cells;
        for (int k = 0; k < row.size(); ++k)
            cells.append(QJsonArray{t.columnX[std::size_t(k)], row[k]});
        lines.append(QJsonObject{{"y", y}, {"size", 10}, {"cells", cells}});
        y += 17;
    }
    return QJsonArray{QJsonObject{{"lines", lines}}};
}

// True for the positions a merge swallows, not for its top-left one, which still stands for the
// whole cell. With {1, 0, 2, 1} that is (1,1), (2,0) and (2,1), but not (1,0).
bool coveredByMerge(const KnownTable& t, int r, int c)
{
    for (const Merge& m : t.merges)
        if (r >= m.r0 && r <= m.r1 && c >= m.c0 && c <= m.c1 && !(r == m.r0 && c == m.c0))
            return true;
    return false;
}

// "r,c:rs x cs=text" for every cell the table should have, row-major.
QStringList expectedCells(const KnownTable& t)
{
    QStringList out;
    for (int r = 0; r < int(t.rows.size()); ++r) {
        for (int c = 0; c < t.rows[std::size_t(r)].size(); ++c) {
            if (coveredByMerge(t, r, c))
                continue;
            int rs = 1, cs = 1;
            // A cell that starts no merge stays 1 by 1, even if its text is empty. The merge {0,
            // 1, 0, 2} starts at (0,1) and gives one row and two columns.
            for (const Merge& m : t.merges)
                if (m.r0 == r && m.c0 == c) {
                    rs = m.r1 - m.r0 + 1;
                    cs = m.c1 - m.c0 + 1;
                }
            // The cell text goes in last, so a percent sign in it cannot be taken for a place
            // marker by a later arg().
            out << QStringLiteral("%1,%2:%3x%4=%5").arg(r).arg(c).arg(rs).arg(cs).arg(t.rows[std::size_t(r)][c]);
        }
    }
    return out;
}

// Called once for the fixtures and once for the data rows, which share indexes, so the order must
// not vary between calls. The Chinese literals are read as UTF-8 by QString.
std::vector<KnownTable> knownTables()
{
    std::vector<KnownTable> t;
    t.push_back({"ruled-2-latin", true, {{"Name", "Value"}, {"Width", "120 mm"}, {"Height", "80 mm"}}, {}, {}, {}});
    // Two merges meet in the header: one goes down column 0, the other across columns 1 and 2. Of
    // 12 positions 2 are swallowed, leaving 10 expected cells.
    t.push_back({"ruled-3-chinese-header",
                 true,
                 {{"项目", "上半年", ""}, {"", "一季度", "二季度"}, {"收入", "1200", "1350"}, {"支出", "800", "760"}},
                 {{0, 1, 0, 2}, {0, 0, 1, 0}},
                 {},
                 {}});
    t.push_back({"ruled-4-mixed",
                 true,
                 {{"Region", "City", "Sales", "Share"},
                  {"North", "Beijing", "320", "21%"},
                  {"", "Tianjin", "180", "12%"},
                  {"South", "广州", "410", "27%"},
                  {"West", "成都", "260", "17%"}},
                 {{1, 0, 2, 0}},
                 {},
                 {}});
    t.push_back({"ruled-5-block",
                 true,
                 {{"A", "B", "C", "D", "E"},
                  {"Merged block", "", "x1", "x2", "x3"},
                  {"", "", "y1", "y2", "y3"},
                  {"z0", "z1", "z2", "z3", "z4"}},
                 {{1, 0, 2, 1}},
                 {},
                 {}});
    t.push_back({"ruled-6-chinese",
                 true,
                 {{"编号", "姓名", "部门", "职位", "城市", "备注"},
                  {"01", "张伟", "研发", "工程师", "上海", "无"},
                  {"02", "李娜", "市场", "经理", "深圳", "出差"},
                  {"03", "王强", "财务", "会计", "杭州", "无"}},
                 {},
                 {},
                 {}});
    // The blanks in the last row belong to no merge, so each must come out as an empty cell of its
    // own.
    t.push_back({"ruled-7-short",
                 true,
                 {{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"},
                  {"9", "10", "11", "12", "13", "14", "15"},
                  {"Gym", "", "Pool", "Run", "", "Hike", "Rest"}},
                 {},
                 {},
                 {}});
    t.push_back({"ruled-8-columns",
                 true,
                 {{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"},
                  {"Total row", "", "", "", "5", "6", "7", "8"},
                  {"a", "b", "c", "d", "e", "f", "g", "h"},
                  {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛"}},
                 {{1, 0, 1, 3}},
                 {},
                 {}});
    t.push_back({"ruled-3-footer-merge",
                 true,
                 {{"Item", "Qty", "Price"},
                  {"Paper", "10", "4.50"},
                  {"Ink", "2", "18.00"},
                  {"Toner", "1", "55.00"},
                  {"Sum: 77.50 EUR", "", ""}},
                 {{4, 0, 4, 2}},
                 {},
                 {}});
    t.push_back({"borderless-2-labels",
                 false,
                 {{"Customer", "Acme Trading"},
                  {"Order", "2024-0117"},
                  {"Delivery", "Express"},
                  {"Payment", "Invoice"},
                  {"Status", "Shipped"}},
                 {},
                 {72, 220},
                 {}});
    t.push_back({"borderless-3-numbers",
                 false,
                 {{"Apples", "120", "3.50"},
                  {"Pears", "85", "4.20"},
                  {"Cherries", "40", "12.00"},
                  {"Plums", "66", "5.75"},
                  {"Lemons", "150", "2.10"}},
                 {},
                 {72, 240, 340},
                 {}});
    // No column positions, so this one goes through LibreOffice as a table without borders.
    t.push_back({"borderless-4-chinese",
                 false,
                 {{"产品", "数量", "单价", "金额"},
                  {"铅笔", "200", "1.50", "300.00"},
                  {"橡皮", "150", "0.80", "120.00"},
                  {"尺子", "90", "2.00", "180.00"},
                  {"本子", "300", "3.20", "960.00"}},
                 {},
                 {},
                 {}});
    t.push_back({"borderless-5-mixed",
                 false,
                 {{"Date", "City", "Temp", "Rain", "Wind"},
                  {"Mon 3", "Berlin", "12.5", "0.0", "NW 3"},
                  {"Tue 4", "Munich", "14.0", "2.5", "W 2"},
                  {"Wed 5", "Hamburg", "10.5", "7.0", "N 5"},
                  {"Thu 6", "Cologne", "13.0", "1.0", "SW 4"}},
                 {},
                 {60, 150, 250, 330, 410},
                 {}});
    t.push_back({"borderless-3-words",
                 false,
                 {{"城市", "省份", "人口"}, {"南京", "江苏", "931万"}, {"武汉", "湖北", "1364万"}, {"西安", "陕西", "1295万"}},
                 {},
                 {},
                 {}});
    return t;
}

// PDFium reads from the given buffer for as long as the document is open, without copying it.
// Members are destroyed in reverse order, so bytes must stay declared before the two handles, and
// the document handle before the page handle.
struct Page {
    QByteArray bytes;
    Varnethert::PdfDocumentHandle documentOwner;
    Varnethert::PdfPageHandle pageOwner;
    FPDF_DOCUMENT document = nullptr;
    FPDF_PAGE page = nullptr;
    explicit Page(const QString& path)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (!bytes.isEmpty())
            documentOwner =
                Varnethert::PdfDocumentHandle(FPDF_LoadMemDocument(bytes.constData(), int(bytes.size()), nullptr));
        document = documentOwner.get();
        if (document)
            pageOwner = Varnethert::PdfPageHandle(FPDF_LoadPage(document, 0));
        page = pageOwner.get();
    }
};

} // namespace

// Qt Test runs the slots in the order declared, after initTestCase(). The last test reads totals
// that knownTableIsFound() gathers, so it must stay behind it and fails when run alone.
class TableQualityTest : public QObject {
    Q_OBJECT
    std::vector<KnownTable> m_tables;
    double m_borderlessCells = 0;
    double m_borderlessRight = 0;

private slots:
    void initTestCase()
    {
        m_tables = knownTables();
        QVERIFY(m_tables.size() >= 12);
        // LibreOffice runs are slow; make the missing fixtures side by side.
        QtConcurrent::blockingMap(m_tables, [](KnownTable& t) {
            // Each call writes only the path of its own element, so no lock is needed. The results
            // are checked after the map has finished, since QVERIFY2 in here would merely leave
            // the lambda.
            t.path = t.viaOffice() ? TableFixtures::libreOfficePdf(t.name, docxEntry(t))
                             : TableFixtures::fitzTextPdf(t.name, borderlessPages(t));
        });
        for (const KnownTable& t : m_tables)
            QVERIFY2(!t.path.isEmpty(), qPrintable(t.name));
    }

    void knownTableIsFound_data()
    {
        QTest::addColumn<int>("index");
        const auto tables = knownTables();
        // Only the index goes into the row, because the fixture path exists in m_tables alone.
        for (std::size_t i = 0; i < tables.size(); ++i)
            QTest::newRow(qPrintable(tables[i].name)) << int(i);
    }
    void knownTableIsFound()
    {
        QFETCH(int, index);
        const KnownTable& known = m_tables[std::size_t(index)];
        Page page(known.path);
        QVERIFY(page.page);
        TableDetector detector;
        const auto tables = detector.detect(page.page);
        QCOMPARE(tables.size(), 1u);
        const DetectedTable& t = tables.front();
        const int cols = int(known.rows.front().size());
        // Printed before the comparison, since a failing QCOMPARE leaves the function at once.
        if (t.rows != int(known.rows.size())) qWarning() << TableFixtures::cellLayout(t);
        QCOMPARE(t.rows, int(known.rows.size()));
        QCOMPARE(t.cols, cols);
        QCOMPARE(t.hasBorders, known.ruled);
        if (known.ruled) {
            if (TableFixtures::cellLayout(t) != expectedCells(known)) qWarning() << TableFixtures::cellLayout(t);
            // Compares the lists in order, so a cell that is missing, extra, out of place or
            // wrongly spanned fails, as does any difference in text.
            QCOMPARE(TableFixtures::cellLayout(t), expectedCells(known));
            return;
        }
        std::map<std::pair<int, int>, std::string> found;
        for (const TableCell& c : t.cells)
            found[{c.row, c.col}] = c.text;
        int right = 0, all = 0;
        for (int r = 0; r < int(known.rows.size()); ++r) {
            for (int c = 0; c < cols; ++c, ++all) {
                // A position without a cell counts as wrong, and so does text that differs by a
                // single character.
                const auto it = found.find({r, c});
                if (it != found.end() && QString::fromStdString(it->second) == known.rows[std::size_t(r)][c])
                    ++right;
            }
        }
        // Added before the check below, so a table that misses its share still weighs on the
        // overall figure. One with the wrong grid has already returned and adds nothing.
        m_borderlessCells += all;
        m_borderlessRight += right;
        if (right < all) qWarning() << TableFixtures::cellLayout(t);
        // Of 10 cells one may be wrong; of 25, where 22.5 is the limit, 23 must be right.
        QVERIFY2(right >= 0.9 * all, qPrintable(QStringLiteral("%1 of %2 cells right").arg(right).arg(all)));
    }

    void borderlessShareOverAllDocuments()
    {
        // Keeps the division below from running on zero when no borderless table got as far as
        // being counted.
        QVERIFY(m_borderlessCells > 0);
        QVERIFY(m_borderlessRight / m_borderlessCells >= 0.9);
    }
};

QTEST_GUILESS_MAIN(TableQualityTest)
#include "test_table_quality.moc"
