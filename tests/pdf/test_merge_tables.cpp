/*
 * Checks how mergeTables joins a list of existing tables with a list of candidates. Existing
 * tables stay in front, and a candidate is appended unless the share of its own area covered by an
 * existing table exceeds the threshold.
 */
#include "pdf/detected_table.h"

#include <QtTest>

using namespace Varnethert;

namespace {
DetectedTable box(double x, double y, double w, double h)
{
    DetectedTable t;
    t.x = x;
    t.y = y;
    t.width = w;
    t.height = h;
    return t;
}
} // namespace

class MergeTablesTest : public QObject {
    Q_OBJECT
private slots:
    void overlapDecidesAgainstThreshold_data()
    {
        QTest::addColumn<double>("candidateX");
        QTest::addColumn<double>("candidateWidth");
        QTest::addColumn<bool>("appended");
        // existing table covers x 0..100; candidate 100 wide, so the share is
        // the overlapping width / 100.
        QTest::newRow("no overlap") << 150.0 << 100.0 << true;
        // The overlap is 0 wide here, so a shared edge is no overlap.
        QTest::newRow("touching edges") << 100.0 << 100.0 << true;
        // The overlap from 70 to 100 gives a share equal to the threshold, which still keeps the
        // candidate.
        QTest::newRow("exactly 30 percent") << 70.0 << 100.0 << true;
        QTest::newRow("31 percent") << 69.0 << 100.0 << false;
        // This candidate is 50 wide, so its share is 50 / 50 = 1.
        QTest::newRow("inside") << 10.0 << 50.0 << false;
    }
    void overlapDecidesAgainstThreshold()
    {
        QFETCH(double, candidateX);
        QFETCH(double, candidateWidth);
        QFETCH(bool, appended);
        const auto result = mergeTables({box(0, 0, 100, 100)}, {box(candidateX, 0, candidateWidth, 100)}, 0.3);
        QCOMPARE(result.size(), appended ? 2u : 1u);
        QCOMPARE(result.front().x, 0.0);
    }

    void zeroAreaCandidateIsMeasuredAgainstOne()
    {
        // A line-like candidate 0.5 x 0.5 fully inside: share 0.25 of area 1.
        const auto kept = mergeTables({box(0, 0, 100, 100)}, {box(10, 10, 0.5, 0.5)}, 0.3);
        QCOMPARE(kept.size(), 2u);
        // The same share of 0.25 now lies above the threshold. Measured against its real area of
        // 0.25, the share would be 1 and both calls would drop it.
        const auto dropped = mergeTables({box(0, 0, 100, 100)}, {box(10, 10, 0.5, 0.5)}, 0.2);
        QCOMPARE(dropped.size(), 1u);
    }

    void candidatesAreNotComparedWithEachOther()
    {
        // The candidates overlap by 15 x 15 = 225 of 400, a share of 0.56 that would exceed 0.3 if
        // they were compared.
        const auto result = mergeTables({box(0, 0, 10, 10)}, {box(50, 50, 20, 20), box(55, 55, 20, 20)}, 0.3);
        QCOMPARE(result.size(), 3u);
        QCOMPARE(result[1].x, 50.0);
        QCOMPARE(result[2].x, 55.0);
    }
};

QTEST_GUILESS_MAIN(MergeTablesTest)
#include "test_merge_tables.moc"
