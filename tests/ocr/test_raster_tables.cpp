// Raster table detection on synthetic page images.
#include "ocr/raster_table_detector.h"

#include "support/table_fixtures.h"

#include <QTest>

#include <cstdint>
#include <vector>

using namespace Varnethert;

namespace {

// A white BGRA image on which rulings are drawn in black.
struct Canvas {
    int width;
    int height;
    std::vector<uint8_t> pixels;

    Canvas(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h) * 4, 255) {}

    void dark(int x, int y)
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
        p[0] = p[1] = p[2] = 0;
    }
    // A ruling `thick` pixels thick from (x0, y) to (x1, y); every `dash`
    // pixels a gap of `gap` pixels when dash > 0.
    void hline(int y, int x0, int x1, int thick = 2, int dash = 0, int gap = 0)
    {
        for (int x = x0; x <= x1; ++x)
            if (dash == 0 || (x - x0) % (dash + gap) < dash)
                for (int t = 0; t < thick; ++t)
                    dark(x, y + t);
    }
    void vline(int x, int y0, int y1, int thick = 2)
    {
        for (int y = y0; y <= y1; ++y)
            for (int t = 0; t < thick; ++t)
                dark(x + t, y);
    }
    void grid(const std::vector<int>& rows, const std::vector<int>& cols)
    {
        for (int y : rows)
            hline(y, cols.front(), cols.back() + 1);
        for (int x : cols)
            vline(x, rows.front(), rows.back() + 1);
    }
    std::vector<DetectedTable> detect(double dpi = 200) const
    {
        RasterTableParams params;
        params.dpi = dpi;
        return detectRasterTables(pixels.data(), width, height, width * 4, params);
    }
};

} // namespace

class TestRasterTables : public QObject {
    Q_OBJECT

private slots:
    void imagesWithoutATable()
    {
        QVERIFY(Canvas(400, 400).detect().empty());
        Canvas text(400, 400);
        for (int i = 0; i < 30; ++i)
            text.hline(20 + 10 * i, 20, 50, 3); // short strokes, like letters
        QVERIFY(text.detect().empty());
        Canvas narrow(79, 400); // below twice the least run: not examined
        narrow.grid({10, 150, 300}, {1, 38, 77});
        QVERIFY(narrow.detect().empty());
        Canvas one(400, 400); // one row of cells only
        one.grid({100, 200}, {50, 150, 250});
        QVERIFY(one.detect().empty());
        QVERIFY(detectRasterTables(nullptr, 400, 400, 1600, RasterTableParams{}).empty());
    }

    void aRuledGridGivesOneBorderedTable()
    {
        Canvas canvas(400, 300);
        canvas.grid({50, 150, 250}, {60, 200, 340});
        const std::vector<DetectedTable> tables = canvas.detect(300);
        QCOMPARE(tables.size(), std::size_t(1));
        const DetectedTable& t = tables.front();
        QCOMPARE(t.rows, 2);
        QCOMPARE(t.cols, 2);
        QVERIFY(t.hasBorders);
        QCOMPARE(TableFixtures::cellLayout(t),
                 QStringList({"0,0:1x1=", "0,1:1x1=", "1,0:1x1=", "1,1:1x1="}));
        // 2-pixel rulings sit at their mean row; 300 dpi is 0.24 pt per pixel.
        QCOMPARE(t.x, 60.5 * 0.24);
        QCOMPARE(t.y, 50.5 * 0.24);
        QCOMPARE(t.width, 280 * 0.24);
        QCOMPARE(t.rowHeights, std::vector<double>({100 * 0.24, 100 * 0.24}));
        QCOMPARE(t.cells[3].x, 200.5 * 0.24);
        QCOMPARE(t.cells[3].fontSize, 21);
        QCOMPARE(canvas.detect(0).front().width, 280 * 0.36);
    }

    void dashedRulingsAndEdges_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("found");
        QTest::newRow("gaps of 2 pixels hold together") << 2 << true;
        QTest::newRow("gaps of 3 pixels break the ruling") << 3 << false;
    }

    void dashedRulingsAndEdges()
    {
        QFETCH(int, gap);
        QFETCH(bool, found);
        Canvas canvas(400, 300);
        // Short dashes: when the gaps break them, no piece spans 40 pixels.
        for (int y : {50, 150, 250})
            canvas.hline(y, 60, 399, 2, 10, gap); // the rulings run to the right edge
        for (int x : {60, 200, 398})
            canvas.vline(x, 50, 251);
        const std::vector<DetectedTable> tables = canvas.detect();
        QCOMPARE(!tables.empty(), found);
        if (found)
            QCOMPARE(tables.front().cols, 2);
    }

    void aHeaderSpanningTwoColumns()
    {
        Canvas canvas(500, 400);
        for (int y : {50, 150, 250, 350})
            canvas.hline(y, 50, 451);
        for (int x : {50, 450})
            canvas.vline(x, 50, 351);
        canvas.vline(250, 150, 351); // the inner ruling stops at the header row
        const std::vector<DetectedTable> tables = canvas.detect();
        QCOMPARE(tables.size(), std::size_t(1));
        QCOMPARE(TableFixtures::cellLayout(tables.front()),
                 QStringList({"0,0:1x2=", "1,0:1x1=", "1,1:1x1=", "2,0:1x1=", "2,1:1x1="}));
    }

    void aMergedAreaGetsNoCellInside()
    {
        Canvas canvas(500, 400);
        canvas.grid({50, 350}, {50, 450});
        canvas.hline(150, 50, 451);
        canvas.hline(250, 50, 151);  // the middle rows join right of x 150
        canvas.vline(150, 50, 351);
        canvas.vline(300, 50, 151);
        canvas.vline(300, 250, 351); // rows 1-2 of columns 1-2 are one area
        const std::vector<DetectedTable> tables = canvas.detect();
        QCOMPARE(tables.size(), std::size_t(1));
        QCOMPARE(TableFixtures::cellLayout(tables.front()),
                 QStringList({"0,0:1x1=", "0,1:1x1=", "0,2:1x1=", "1,0:1x1=", "1,1:2x2=", "2,0:1x1="}));
    }

    void separateTablesFormOneGrid()
    {
        Canvas canvas(400, 600);
        canvas.grid({50, 100, 150}, {50, 200, 350});
        canvas.grid({400, 450, 500}, {50, 200, 350});
        const std::vector<DetectedTable> tables = canvas.detect();
        QCOMPARE(tables.size(), std::size_t(1));
        QCOMPARE(tables.front().rows, 5);
    }

    void runsMergeIntoLines()
    {
        // Two rulings 2 pixels apart are one line; a gap along the line of
        // up to 8 pixels is bridged, a wider one is not.
        const std::vector<RasterLine> lines =
            mergeRasterRuns({{12, 0, 100}, {10, 0, 100}, {30, 0, 50}, {30, 58, 120}, {30, 130, 200}}, 2, 8);
        QCOMPARE(lines.size(), std::size_t(3));
        QCOMPARE(lines[0].position, 11.0);
        QCOMPARE(lines[1].start, 0);
        QCOMPARE(lines[1].end, 120);
        QCOMPARE(lines[2].start, 130);
    }

    void positionsCluster_data()
    {
        QTest::addColumn<std::vector<double>>("positions");
        QTest::addColumn<std::vector<double>>("means");
        QTest::newRow("3 apart: one grid line") << std::vector<double>{103, 100} << std::vector<double>{101.5};
        QTest::newRow("4 apart: two") << std::vector<double>{100, 104} << std::vector<double>{100, 104};
        QTest::newRow("chained values start a new cluster")
            << std::vector<double>{100, 102, 104, 106} << std::vector<double>{101, 105};
        QTest::newRow("none") << std::vector<double>{} << std::vector<double>{};
    }

    void positionsCluster()
    {
        QFETCH(std::vector<double>, positions);
        QFETCH(std::vector<double>, means);
        QCOMPARE(clusterPositions(positions, 3), means);
    }
};

QTEST_GUILESS_MAIN(TestRasterTables)
#include "test_raster_tables.moc"
