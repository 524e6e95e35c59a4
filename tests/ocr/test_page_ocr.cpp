// Page OCR: when a page is recognised, how lines become paragraphs, and how
// recognised lines are filed into a page's raster table (stand-in worker).
#include "ocr/page_ocr.h"

#include "conversion/convert_options.h"
#include "ocr/ocr_engine.h"
#include "ocr/raster_table_detector.h"
#include "pdf/page_rendering.h"
#include "support/ocr_workers.h"
#include "support/pdf_fixtures.h"
#include "support/pdf_test_document.h"
#include "support/testing_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace Varnethert;

namespace {

OcrLine line(const QString& text, double x, double y)
{
    OcrLine l;
    l.text = text;
    l.box = {QPointF(x, y - 5), QPointF(x, y + 5)};
    l.centerY = y;
    return l;
}

// Writes the form in which a worker replies. centerY is left out, so the engine has to work it out
// from the box, as with a real reply.
QJsonArray toJson(const QList<OcrLine>& lines)
{
    QJsonArray array;
    for (const OcrLine& l : lines) {
        QJsonArray box;
        for (const QPointF& p : l.box)
            box.append(QJsonArray{p.x(), p.y()});
        array.append(QJsonObject{{"text", l.text}, {"confidence", 1}, {"box", box}});
    }
    return array;
}

// A bar after each run makes the borders between runs visible: two runs "one" and "two " give
// "one|two |".
std::string joined(const TextParagraph& paragraph)
{
    std::string text;
    for (const TextRun& run : paragraph)
        text += run.text + "|";
    return text;
}

// Sets the worker's behaviour and its reply for the requests that follow, so call it before the
// recognition starts.
void useFake(const QByteArray& mode, const QList<OcrLine>& lines = {})
{
    OcrWorkers::useFake(mode, QJsonDocument(toJson(lines)).toJson(QJsonDocument::Compact));
}

// A 612 x 792 pt page ruled as a 2 x 2 table from (100, 100) to (400, 200)
// points, top-down.
QString ruledTablePdf(const QString& dir)
{
    QString content = QStringLiteral("2 w 0 0 0 RG ");
    for (int top : {100, 150, 200})
        content += QStringLiteral("100 %1 m 400 %1 l S ").arg(792 - top);
    for (int x : {100, 250, 400})
        content += QStringLiteral("%1 692 m %1 592 l S ").arg(x);
    const QString path = dir + QStringLiteral("/table.pdf");
    // An empty path reports a failed write, and the document made from it then does not open.
    return PdfFixtures::write(PdfFixtures::singlePage(content), path) ? path : QString();
}

} // namespace

// The tests use one engine, reached through ocrEngine(), so a worker may outlive the test that
// started it. Lines sent to the worker are in pixels of the rendered page, while tables and line
// boxes come back in points.
class TestPageOcr : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // Stops the worker of the shared engine while the application still exists, instead of leaving
    // it to the end of the process.
    void cleanupTestCase() { ocrEngine().shutdown(); }

    void needsOcrDecides_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("onlyLittleText");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("needed");
        QTest::newRow("OCR off") << false << false << QString() << false;
        QTest::newRow("always") << true << false << QStringLiteral("a long page of native text") << true;
        QTest::newRow("5 CJK characters are 15 bytes") << true << true << QStringLiteral("扫描的页面") << true;
        QTest::newRow("6 CJK characters are 18 bytes") << true << true << QStringLiteral("扫描的页面啊") << false;
        QTest::newRow("no text") << true << true << QString() << true;
    }

    void needsOcrDecides()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, onlyLittleText);
        QFETCH(QString, text);
        QFETCH(bool, needed);
        ConvertOptions options;
        options.ocrEnabled = enabled;
        options.ocrOnlyWhenLittleText = onlyLittleText;
        // The limit is compared with the length in UTF-8 bytes, where each of these Chinese
        // characters takes three. Five give 15, below 16, so OCR is needed; six give 18 and it is
        // not.
        options.minTextChars = 16;
        std::vector<TextParagraph> paragraphs;
        // The text is split over two runs, so the lengths must be added up. Six characters become
        // 6 + 12 bytes; counting just the first run would give 6 and wrongly ask for OCR.
        if (!text.isEmpty())
            paragraphs.push_back({TextRun{text.left(2).toStdString()}, TextRun{text.mid(2).toStdString()}});
        QCOMPARE(needsOcr(paragraphs, options), needed);
    }

    void linesBecomeParagraphs()
    {
        // 30 pixels (10.8 pt at 200 dpi) apart: a new paragraph; 28: the same.
        const std::vector<TextParagraph> paragraphs = ocrLinesToParagraphs(
            {line("one", 0, 100), line("two ", 0, 128), line("  ", 0, 140), line("three", 0, 158)});
        // From 100 to 128 is 28 pixels, so "two " joins "one"; from 128 to 158 is 30, so "three"
        // starts anew. The blank line at 140 must not count as a neighbour, or the gap would be
        // only 18 and all would be one paragraph.
        QCOMPARE(paragraphs.size(), std::size_t(2));
        QCOMPARE(joined(paragraphs[0]), std::string("one|two |"));
        QCOMPARE(joined(paragraphs[1]), std::string("three|"));
        const TextRun& run = paragraphs[0][0];
        QCOMPARE(run.fontName, std::string("SimSun"));
        QCOMPARE(run.fontSize, 21);
        // The East Asian mark is set even for this plain Latin text.
        QVERIFY(run.eastAsian && !run.bold && !run.italic);
        QVERIFY(ocrLinesToParagraphs({}).empty());
    }

    void linesAreFiledIntoTheRasterTable()
    {
        const QString path = ruledTablePdf(m_dir.path());
        TestPdfDocument document(path);
        QVERIFY(document.isOpen());
        TestPdfDocument::Page page(document.handle(), 0);
        ConvertOptions options;
        options.ocrDpi = 200;

        // Where the table lies in the rendering that page OCR makes.
        std::vector<uint8_t> pixels;
        int width = 0, height = 0, stride = 0;
        // Must use the same resolution as options.ocrDpi, or the positions worked out below would
        // miss the cells in the layout's own rendering.
        QVERIFY(renderPageBgra(page, 200, pixels, width, height, stride));
        RasterTableParams params;
        params.dpi = 200;
        const std::vector<DetectedTable> found = detectRasterTables(pixels.data(), width, height, stride, params);
        QCOMPARE(found.size(), std::size_t(1));
        // Pixels per point, about 2.78. The detector gives cells in points, and the recognised
        // lines need pixels.
        const double s = 200.0 / 72;
        // Cells are stored row by row, so index 0 is top left, 1 top right and 2 bottom left.
        const TableCell& topLeft = found[0].cells[0];
        const TableCell& bottomLeft = found[0].cells[2];
        const double x0 = s * (topLeft.x + 20);
        const double x1 = s * (found[0].cells[1].x + 20);
        const double y0 = s * (topLeft.y + 10);
        // Exactly on the border between the two lower cells, to settle which of them gets the
        // line.
        const double rightEdge = s * (bottomLeft.x + bottomLeft.width);
        const double y1 = s * (bottomLeft.y + 10);

        // The second line of a cell lies 30 pixels below the first, well inside a row 50 points
        // (about 139 pixels) high. "Heading" at 100 pixels is 36 points from the top, above the
        // table, and "below" at 700 is 252 points, under its end at 200.
        useFake("ok", {line("Heading", 300, 100), line("金额", x0, y0), line("100", x0, y0 + 30),
                       line("Total", x1, y0), line("100", x1, y0 + 30), line("on the edge", rightEdge, y1),
                       line("   ", 300, 120), line("below", 300, 700)});
        QString error = QStringLiteral("stale");
        const OcrPageLayout layout = ocrPageLayout(page, options, &error);
        QVERIFY2(layout.ok, qPrintable(error));
        QCOMPARE(layout.tables.size(), std::size_t(1));
        const std::vector<TableCell>& cells = layout.tables[0].cells;
        QCOMPARE(cells.size(), std::size_t(4));
        QCOMPARE(cells[0].text, std::string("金额100")); // joined without a space next to CJK
        QCOMPARE(cells[1].text, std::string("Total 100"));
        QCOMPARE(cells[2].text, std::string("on the edge")); // the right edge belongs to the cell
        QCOMPARE(cells[3].text, std::string());
        // Lines filed into cells are taken out of the page's lines, and the blank one is dropped,
        // which leaves the heading and "below".
        QCOMPARE(layout.lines.size(), 2);
        QCOMPARE(layout.lines[0].text, QStringLiteral("Heading"));
        QCOMPARE(layout.lineBoxes.size(), 2);
        // The box comes back in points: 700 - 5 = 695 pixels is 250.2 points, and 10 pixels of
        // height are 3.6.
        QCOMPARE(layout.lineBoxes[1], QRectF(300 / s, 695 / s, 0, 10 / s));
        QCOMPARE(layout.paragraphs.size(), std::size_t(2));
    }

    // A grid whose cells hold paragraphs is a box drawn around text: its
    // lines are the page's lines, each once; an empty grid stays a table.
    void aGridAroundParagraphsIsNoTable_data()
    {
        QTest::addColumn<QList<int>>("linesPerCell"); // cells in row-major order
        QTest::addColumn<bool>("isTable");
        // What these rows tell apart is the number of lines per filled cell. 7 / 1 and 13 / 2 =
        // 6.5 turn the grid into plain text, while 6 / 1 and 14 / 4 = 3.5 leave it a table,
        // although 14 is the largest total.
        QTest::newRow("seven lines in one cell") << QList<int>{7, 0, 0, 0} << false;
        QTest::newRow("thirteen lines in two cells") << QList<int>{7, 0, 6, 0} << false;
        QTest::newRow("six lines in one cell") << QList<int>{6, 0, 0, 0} << true;
        QTest::newRow("a label beside six lines, twice") << QList<int>{1, 6, 1, 6} << true;
        QTest::newRow("an empty grid") << QList<int>{0, 0, 0, 0} << true;
    }

    void aGridAroundParagraphsIsNoTable()
    {
        QFETCH(QList<int>, linesPerCell);
        QFETCH(bool, isTable);
        const QString path = ruledTablePdf(m_dir.path());
        TestPdfDocument document(path);
        QVERIFY(document.isOpen());
        TestPdfDocument::Page page(document.handle(), 0);
        ConvertOptions options;
        options.ocrDpi = 200;
        const double s = 200.0 / 72;
        // 60 points from the top is above the grid, so the heading is outside in every row and
        // must come first in the result.
        QList<OcrLine> lines{line(QStringLiteral("Heading"), s * 120, s * 60)};
        int filed = 0;
        // Columns start at 110 and 260 points, rows at 106 and 156, and lines are 6 points apart.
        // A seventh line in the top row lies at 106 + 36 = 142, still above the border at 150.
        for (int cell = 0; cell < 4; ++cell)
            for (int i = 0; i < linesPerCell[cell]; ++i)
                lines.append(line(QStringLiteral("line %1").arg(++filed), s * (110 + 150 * (cell % 2)),
                                  s * (106 + 50 * (cell / 2) + 6 * i)));
        useFake("ok", lines);
        QString error;
        const OcrPageLayout layout = ocrPageLayout(page, options, &error);
        QVERIFY2(layout.ok, qPrintable(error));
        QCOMPARE(layout.tables.size(), std::size_t(isTable ? 1 : 0));
        // For a table only the heading is left outside. Otherwise all lines are on the page once:
        // 1 + 7 = 8 for the first row, so none is lost or doubled.
        QCOMPARE(layout.lines.size(), isTable ? 1 : 1 + filed);
        QCOMPARE(layout.lineBoxes.size(), layout.lines.size());
        QCOMPARE(layout.lines.front().text, QStringLiteral("Heading"));
        if (isTable) {
            QCOMPARE(layout.tables[0].cells.size(), std::size_t(4));
            // The first cell has text exactly when lines were put into it, which also covers the
            // empty grid.
            QCOMPARE(layout.tables[0].cells[0].text.empty(), linesPerCell[0] == 0);
        } else {
            for (int i = 1; i < layout.lines.size(); ++i) // by their height on the page
                QVERIFY(ocrLineMeanY(layout.lines[i - 1]) <= ocrLineMeanY(layout.lines[i]));
        }
    }

    // The caller reads the page while its recognition runs; a job dropped
    // unfinished still waits for its reply, which never reaches the next one.
    void aStartedLayoutIsRecognisedWhileThePageIsRead()
    {
        const QString path = ruledTablePdf(m_dir.path());
        TestPdfDocument document(path);
        TestPdfDocument::Page page(document.handle(), 0);
        ConvertOptions options;
        useFake("ok", {line("below", 300, 700)});

        OcrLayoutJob job = startOcrPageLayout(page, options);
        // The job is running in the background from here on, and the page is rendered again below
        // before anyone collects the result.
        QVERIFY(job.underWay());
        std::vector<uint8_t> pixels;
        int width = 0, height = 0, stride = 0;
        QVERIFY(renderPageBgra(page, 72, pixels, width, height, stride));
        { OcrLayoutJob dropped = std::move(job); }
        // The first job was moved into a block and destroyed at its end without being finished.
        // This one uses the same engine straight after it and must get its own complete reply.
        OcrLayoutJob next = startOcrPageLayout(page, options);
        QString error = QStringLiteral("stale");
        const OcrPageLayout layout = finishOcrPageLayout(next, &error);
        QVERIFY2(layout.ok, qPrintable(error));
        QCOMPARE(layout.tables.size(), std::size_t(1));
        QCOMPARE(layout.lines.size(), 1);
        QCOMPARE(layout.lines[0].text, QStringLiteral("below"));

        // Without a page there is nothing to run. The job exists but is not under way, and the
        // reason comes out only when it is finished.
        OcrLayoutJob none = startOcrPageLayout(nullptr, options);
        QVERIFY(!none.underWay());
        QVERIFY(!finishOcrPageLayout(none, &error).ok);
        QCOMPARE(error, QStringLiteral("无效的 PDF 页"));
    }

    void anOcrDpiOfZeroRendersAt200()
    {
        const QString path = m_dir.filePath(QStringLiteral("blank.pdf"));
        QVERIFY(PdfFixtures::write(PdfFixtures::singlePage(QString()), path));
        TestPdfDocument document(path);
        TestPdfDocument::Page page(document.handle(), 0);
        // In this mode the worker answers with the size of the picture it was given, so the text
        // reveals the resolution used.
        useFake("size");
        ConvertOptions options;
        options.ocrDpi = 0;
        QString error;
        const std::vector<TextParagraph> paragraphs = ocrPageParagraphs(page, options, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(paragraphs.size(), std::size_t(1));
        // At 200 dpi, 612 points are 612 * 200 / 72 = 1700 pixels and 792 points are 2200.
        QCOMPARE(joined(paragraphs[0]), std::string("1700x2200|"));
    }

    void failuresLeaveTheResultEmpty()
    {
        const QString path = ruledTablePdf(m_dir.path());
        TestPdfDocument document(path);
        TestPdfDocument::Page page(document.handle(), 0);
        ConvertOptions options;
        QString error;

        useFake("ok-false");
        const OcrPageLayout failed = ocrPageLayout(page, options, &error);
        QVERIFY(!failed.ok);
        // The grid on this page could be detected without any OCR, yet a failed recognition
        // returns no table either, so a caller never gets half a layout.
        QVERIFY(failed.tables.empty() && failed.lines.isEmpty() && failed.paragraphs.empty());
        QCOMPARE(error, QStringLiteral("model says no"));
        QVERIFY(ocrPageParagraphs(page, options, &error).empty());
        QCOMPARE(error, QStringLiteral("model says no"));

        // With the worker stopped, the next request has to start one and so runs into the missing
        // script.
        ocrEngine().shutdown();
        qputenv("KALEMBRITE_OCR_WORKER", QFile::encodeName(m_dir.filePath(QStringLiteral("missing.py"))));
        // A proper picture of 2 x 2 pixels: 4 bytes each, 8 per row, 16 in all. The error can
        // therefore come only from the worker.
        QVERIFY(ocrImage(std::vector<uint8_t>(16, 255), 2, 2, 8, options, &error).isEmpty());
        QCOMPARE(error, QStringLiteral("未找到 paddle_ocr_worker.py"));
        // The script is still missing, but the message is about the picture: it is encoded before
        // a worker is looked for.
        QVERIFY(ocrImage({}, 0, 0, 0, options, &error).isEmpty());
        QCOMPARE(error, QStringLiteral("OCR 编码 PNG 失败"));

        // A missing page is likewise reported ahead of the missing script.
        QVERIFY(!ocrPageLayout(nullptr, options, &error).ok);
        QCOMPARE(error, QStringLiteral("无效的 PDF 页"));
    }
};

QTEST_GUILESS_MAIN(TestPageOcr)
#include "test_page_ocr.moc"
