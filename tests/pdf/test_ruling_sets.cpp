// A page's rulings split into connected sets, one per separately ruled table.
#include "pdf/ruling_sets.h"

#include <QtTest>

using namespace Varnethert;

namespace {

LineSegment h(double x1, double x2, double y) { return {x1, y, x2, y}; }
LineSegment v(double x, double y1, double y2) { return {x, y1, x, y2}; }

// A grid of rows x cols cells of 40 x 20 pt with its lower left corner at (x, y).
std::vector<LineSegment> grid(double x, double y, int rows, int cols)
{
    std::vector<LineSegment> lines;
    for (int r = 0; r <= rows; ++r)
        lines.push_back(h(x, x + 40 * cols, y + 20 * r));
    for (int c = 0; c <= cols; ++c)
        lines.push_back(v(x + 40 * c, y, y + 20 * rows));
    return lines;
}

std::vector<LineSegment> joined(std::vector<LineSegment> a, const std::vector<LineSegment>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

class RulingSetsTest : public QObject {
    Q_OBJECT

private slots:
    void setSizes_data()
    {
        QTest::addColumn<std::vector<LineSegment>>("rulings");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("one grid") << grid(50, 500, 2, 3) << QList<int>{7};
        QTest::newRow("two grids one above the other")
            << joined(grid(50, 500, 2, 3), grid(50, 420, 2, 2)) << QList<int>{7, 6};
        QTest::newRow("six small grids") << joined(joined(joined(grid(50, 700, 2, 2), grid(50, 620, 2, 2)),
                                                          joined(grid(50, 540, 2, 2), grid(250, 700, 2, 2))),
                                                   joined(grid(250, 620, 2, 2), grid(250, 540, 2, 2)))
                                         << QList<int>{6, 6, 6, 6, 6, 6};
        // Rulings that stop 9 pt short of each other still meet; 10 pt apart they do not.
        QTest::newRow("stops 9 pt short") << std::vector<LineSegment>{h(0, 100, 50), v(109, 0, 100)} << QList<int>{2};
        QTest::newRow("stops 10 pt short") << std::vector<LineSegment>{h(0, 100, 50), v(110, 0, 100)}
                                           << QList<int>{1, 1};
        // A ruling broken by a gap of up to 15 pt stays one line.
        QTest::newRow("gap of 15 pt") << std::vector<LineSegment>{h(0, 100, 50), h(115, 200, 50)} << QList<int>{2};
        QTest::newRow("gap of 16 pt") << std::vector<LineSegment>{h(0, 100, 50), h(116, 200, 50)}
                                      << QList<int>{1, 1};
        QTest::newRow("slanted line dropped") << std::vector<LineSegment>{{0, 0, 50, 50}, h(0, 100, 50)}
                                              << QList<int>{1};
    }

    void setSizes()
    {
        QFETCH(std::vector<LineSegment>, rulings);
        QFETCH(QList<int>, sizes);
        QList<int> got;
        for (const auto& set : connectedRulingSets(rulings, 3.0))
            got << int(set.size());
        QCOMPARE(got, sizes);
    }

    void connectedRulingsKeepTheirOrder()
    {
        const std::vector<LineSegment> rulings = grid(10, 10, 3, 2);
        const auto sets = connectedRulingSets(rulings, 3.0);
        QCOMPARE(sets.size(), std::size_t(1));
        for (std::size_t i = 0; i < rulings.size(); ++i) {
            QCOMPARE(sets[0][i].x1, rulings[i].x1);
            QCOMPARE(sets[0][i].y2, rulings[i].y2);
        }
    }
};

QTEST_GUILESS_MAIN(RulingSetsTest)
#include "test_ruling_sets.moc"
