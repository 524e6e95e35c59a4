/*
 * Checks mergeSort and the reading order that sortByReadingOrder gives to text blocks. mergeSort
 * is compared with std::stable_sort on random keys, then given a comparator that is no valid
 * ordering, where just the survival of the elements is checked. The block tests place a few boxes
 * around the tolerance of 0.5 points that decides whether two blocks share a line.
 */
#include <QtTest>

#include "pdf/merge_sort.h"
#include "pdf/text_block.h"

#include <algorithm>
#include <random>

using namespace Varnethert;

namespace {

struct Keyed {
    int key;
    int order; // position before sorting, to check stability
};

// Blocks of equal height have centres exactly as far apart as their y values, so the tests can set
// the centre offset through y alone.
TextBlock block(double x, double y, double height = 10)
{
    TextBlock b;
    b.x = x;
    b.y = y;
    b.width = 20;
    b.height = height;
    return b;
}

} // namespace

class TestMergeSort : public QObject {
    Q_OBJECT
private slots:
    void sortsStablyAtEverySize()
    {
        // The standard fixes the output of mt19937 for a given seed, so a failure repeats with the
        // same data.
        std::mt19937 random(7);
        // Keys run from 0 to 9, so a size above 10 is certain to hold equal keys and puts
        // stability to the test.
        for (int size : {0, 1, 2, 15, 16, 17, 33, 100, 1000}) {
            std::vector<Keyed> items;
            for (int i = 0; i < size; ++i)
                items.push_back({int(random() % 10), i});
            std::vector<Keyed> expected = items;
            std::stable_sort(expected.begin(), expected.end(),
                             [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
            mergeSort(items, [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
            QCOMPARE(int(items.size()), size);
            for (int i = 0; i < size; ++i) {
                QCOMPARE(items[i].key, expected[i].key);
                QCOMPARE(items[i].order, expected[i].order);
            }
        }
    }

    // Values chained within the tolerance make the comparator intransitive;
    // every element must survive and stay inside the range.
    void survivesIntransitiveTolerance()
    {
        std::mt19937 random(11);
        std::vector<double> values;
        for (int i = 0; i < 5000; ++i)
            values.push_back((random() % 4000) / 1000.0);
        std::vector<double> sorted = values;
        // With 0.0, 0.4 and 0.8 each neighbouring pair counts as equal, yet 0.0 sorts before 0.8.
        // std::sort has undefined behaviour with such a comparator.
        mergeSort(sorted, [](double a, double b) { return std::abs(a - b) > 0.5 && a < b; });
        std::vector<double> a = values;
        std::vector<double> b = sorted;
        // Sorting both copies by plain value removes the order from the comparison, so a lost or
        // doubled element is what shows.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        QVERIFY(a == b);
    }

    void ordersBlocksForReading_data()
    {
        QTest::addColumn<double>("secondCentreOffset");
        QTest::addColumn<bool>("leftFirst");
        // Two blocks of one line: the right one's centre is `offset` points
        // above the left one's.
        QTest::newRow("0.4 apart: by x") << 0.4 << true;
        // The limit itself still counts as one line.
        QTest::newRow("0.5 apart: by x") << 0.5 << true;
        QTest::newRow("0.6 apart: higher first") << 0.6 << false;
    }
    void ordersBlocksForReading()
    {
        QFETCH(double, secondCentreOffset);
        QFETCH(bool, leftFirst);
        // The right block goes in first, so leftFirst can hold only if the sort moves it. A
        // smaller y is higher on the page.
        std::vector<TextBlock> blocks{block(300, 100 - secondCentreOffset), block(72, 100)};
        sortByReadingOrder(blocks);
        QCOMPARE(blocks.front().x == 72, leftFirst);
    }

    void readingOrderRunsTopToBottom()
    {
        // The blocks at 100 and 100.2 share a line, so x = 72 comes before x = 300 although it
        // lies slightly lower.
        std::vector<TextBlock> blocks{block(72, 300), block(300, 100), block(72, 100.2),
                                      block(72, 200)};
        sortByReadingOrder(blocks);
        QCOMPARE(blocks[0].x, 72.0);
        QCOMPARE(blocks[0].y, 100.2);
        QCOMPARE(blocks[1].x, 300.0);
        QCOMPARE(blocks[2].y, 200.0);
        QCOMPARE(blocks[3].y, 300.0);
    }
};

QTEST_GUILESS_MAIN(TestMergeSort)
#include "test_merge_sort.moc"
