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

    // The text between two ruled tables belongs to neither.
    void separateTablesStaySeparate()
    {
        Canvas canvas(400, 600);
        canvas.grid({50, 100, 150}, {50, 200, 350});
        canvas.grid({400, 450, 500}, {50, 120, 200, 350});
        const std::vector<DetectedTable> tables = canvas.detect();
        QCOMPARE(tables.size(), std::size_t(2));
        QCOMPARE(tables[0].rows, 2);
        QCOMPARE(tables[0].cols, 2);
        QCOMPARE(tables[0].y + tables[0].height, 150.5 * 0.36);
        QCOMPARE(tables[1].rows, 2);
        QCOMPARE(tables[1].cols, 3);
        QCOMPARE(tables[1].y, 400.5 * 0.36);
    }

    // Rulings that only frame the page, box its text or separate its
    // paragraphs divide nothing into rows and columns.
    void pageDrawingsAreNoTable_data()
    {
        QTest::addColumn<int>("drawing");
        QTest::newRow("a page frame") << 0;
        QTest::newRow("a frame with a rule under the letterhead") << 1;
        QTest::newRow("a frame whose letterhead box is split in two") << 2;
        QTest::newRow("dark page edges with rules between paragraphs") << 3;
        QTest::newRow("a frame with rules that run from side to side") << 4;
        QTest::newRow("a two-column page with its gutter ruled") << 5;
    }

    void pageDrawingsAreNoTable()
    {
        QFETCH(int, drawing);
        Canvas page(800, 1100);
        const auto frame = [&page] {
            page.hline(40, 40, 761, 3);
            page.hline(1058, 40, 761, 3);
            page.vline(40, 40, 1061, 3);
            page.vline(758, 40, 1061, 3);
        };
        for (int y = 300; y < 1000; y += 40) // lines of text: short strokes
            for (int x = 100; x < 700; x += 30)
                page.hline(y, x, x + 20, 3);
        switch (drawing) {
        case 0:
            frame();
            break;
        case 1:
            frame();
            page.hline(200, 40, 761, 2);
            break;
        case 2:
            frame();
            page.hline(200, 40, 761, 2);
            page.vline(400, 40, 201, 2);
            break;
        case 3:
            for (int t = 0; t < 6; ++t) { // a scanner's shadow along every edge
                page.hline(t, 0, 799, 1);
                page.hline(1099 - t, 0, 799, 1);
                page.vline(t, 0, 1099, 1);
                page.vline(799 - t, 0, 1099, 1);
            }
            for (int y : {150, 500, 900})
                page.hline(y, 100, 700, 2);
            break;
        case 4:
            frame();
            for (int y : {200, 600, 900})
                page.hline(y, 40, 761, 2);
            break;
        case 5:
            page.hline(150, 100, 700, 2);
            page.hline(1000, 100, 700, 2);
            page.vline(400, 150, 1001, 2);
            break;
        }
        const std::vector<DetectedTable> tables = page.detect();
        const QString found = tables.empty() ? QString()
                                             : QStringLiteral("%1x%2").arg(tables.front().rows).arg(tables.front().cols);
        QVERIFY2(tables.empty(), qPrintable(found));
    }

    // A ruled table inside a page frame, with an underlined word below it:
    // the table is its own rulings only.
    void aTableInsideAFrameIsOnlyItsOwnGrid()
    {
        Canvas page(800, 1100);
        page.hline(40, 40, 761, 3);
        page.hline(1058, 40, 761, 3);
        page.vline(40, 40, 1061, 3);
        page.vline(758, 40, 1061, 3);
        page.hline(200, 40, 761, 2); // under the letterhead, from side to side
        page.grid({400, 450, 500, 550}, {100, 300, 500, 700});
        page.hline(620, 100, 180, 2); // an underline beneath the table
        const std::vector<DetectedTable> tables = page.detect();
        QCOMPARE(tables.size(), std::size_t(1));
        const DetectedTable& t = tables.front();
        QCOMPARE(t.rows, 3);
        QCOMPARE(t.cols, 3);
        QCOMPARE(t.cells.size(), std::size_t(9));
        QCOMPARE(t.x, 100.5 * 0.36);
        QCOMPARE(t.y, 400.5 * 0.36);
        QCOMPARE(t.height, 150 * 0.36);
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
