// PDF to Word with OCR, through the job service as the conversion page runs
// it: scanned pages are recognised by the installed worker (tesseract), in
// layout mode with their ruled tables, in flow mode as paragraphs.
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "jobs/conversion_job_service.h"
#include "ocr/ocr_engine.h"
#include "support/ocr_workers.h"
#include "support/pdf_fixtures.h"
#include "support/scanned_fixtures.h"
#include "support/testing_env.h"
#include "support/word_fixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Varnethert;

namespace {

// Runs one PDF to Word job and returns its result. Mode 1 writes layout documents, mode 0 flow
// ones. The language falls back to "ch", so tests on English pages pass "en" themselves. The
// result is returned unchecked: callers test success before they probe the output path.
ConversionJobResult convert(const QString& pdf, const QString& outputDir, int mode, bool ocr,
                            const QString& language = QStringLiteral("ch"))
{
    ConversionJobRequest request;
    request.type = KalembriteKinds::PdfToWord;
    request.inputPath = pdf;
    request.outputDir = outputDir;
    request.pdfToWordMode = mode;
    request.ocrEnabled = ocr;
    request.ocrLanguage = language;
    return conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
}

QJsonObject probeLayout(const QString& docx)
{
    // The script's standard output is parsed as JSON. If the script fails, the warning is logged
    // and the unparsable output yields an empty object, whose arrays are all empty. A check such
    // as "no pictures" would then pass by itself, so the tests also check for something that must
    // be present.
    const auto out = TestEnv::runPython(TestEnv::sourceDir() + QStringLiteral("/tests/support/probe_layout_docx.py"),
                                        {docx});
    if (!out.ok())
        qWarning() << out.standardError;
    return QJsonDocument::fromJson(out.standardOutput).object();
}

// The page count and the top of each word of the first page, in points
// (the last one of words that occur twice): {"pages": n, "tops": {...}}.
QJsonObject wordTops(const QString& pdf)
{
    // PyMuPDF gives each word as x0, y0, x1, y1, text and more, so w[4] is the word and w[1] its
    // top edge. Tops grow down the page: a smaller number is higher up. Keys are case-sensitive,
    // so "Stock" and the "stock" of the heading are separate entries.
    const auto out = TestEnv::runPythonCode(
        QStringLiteral("import fitz, json, sys\n"
                       "document = fitz.open(sys.argv[1])\n"
                       "tops = {w[4]: w[1] for w in document[0].get_text('words')}\n"
                       "print(json.dumps({'pages': document.page_count, 'tops': tops}))"),
        {pdf});
    if (!out.ok())
        qWarning() << out.standardError;
    return QJsonDocument::fromJson(out.standardOutput).object();
}

// Takes the text by value, so the removal leaves the caller's string alone. With every whitespace
// character gone, "North coast" equals "Northcoast": a word split or joined by the recognition
// does not count as an error, a wrong letter does.
QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

// The tests share one path: build a PDF, convert it, then read the written document back with a
// probe and compare it with the text the page was made from. Two of them swap in a fake worker
// with a fixed reply; the others that recognise text use the installed one.
class TestPdfToWordOcr : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. It puts the installed worker
    // back after a test that chose a fake one, so the order of the tests does not matter.
    void init() { OcrWorkers::useInstalled(); }
    // Runs once, after the last test; no test shuts the engine down in between.
    void cleanupTestCase() { ocrEngine().shutdown(); }

    void aScannedTableComesBackAsAWordTable()
    {
        const QList<QStringList>& cells = ScannedFixtures::tableCells();
        const QString pdf =
            ScannedFixtures::scannedPdf(QStringLiteral("ocr-table"), {ScannedFixtures::tablePage(cells)});
        // Holds the written document and is deleted at the end of the scope, so it has to outlive
        // the probing below.
        QTemporaryDir out;
        const ConversionJobResult result = convert(pdf, out.path(), 1, true);
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject probe = probeLayout(result.outputPath);
        const QJsonArray tables = probe["tables"].toArray();
        QCOMPARE(tables.size(), 1);
        const QJsonObject table = tables[0].toObject();
        QCOMPARE(table["cols"].toInt(), 3);
        const QJsonArray rows = table["rows"].toArray();
        // A failed check returns from the test, so this one and the column check in the loop also
        // keep cells[r][c] within its bounds.
        QCOMPARE(rows.size(), cells.size());
        int right = 0;
        for (int r = 0; r < rows.size(); ++r) {
            const QJsonArray row = rows[r].toArray();
            QCOMPARE(row.size(), 3);
            for (int c = 0; c < 3; ++c)
                right += withoutSpaces(row[c].toObject()["text"].toString()) == withoutSpaces(cells[r][c]);
        }
        // Nine cells in ten must match. Of 15 cells at least 14 have to be right, as 14 * 10 = 140
        // reaches 135 and 13 * 10 = 130 does not. The 15 is fixed here: it has to follow the
        // fixture if its table gains or loses a row.
        QVERIFY2(right * 10 >= 15 * 9, qPrintable(QString::number(right)));
        QVERIFY(table["borders"].toBool());
        QCOMPARE(probe["paragraphs"].toArray().first().toString(), QStringLiteral("Quarterly stock report"));
        // The page is its recognised text and table: the scan laid behind
        // them would show every word twice.
        QCOMPARE(probe["pictures"].toArray().size(), 0);
    }

    // A scanned page is a table only where its rulings divide an area into
    // cells; the rest of its text, inside a page frame or between rules,
    // comes back once as paragraphs, top first.
    void aScannedPageIsATableOnlyWhereItIsRuledAsOne_data()
    {
        using Tables = QList<QList<QStringList>>;
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonObject>("page");
        // One entry for each expected table, from the top of the page down, each a list of rows of
        // cell texts. An empty list means that the page must give no table at all.
        QTest::addColumn<Tables>("tables");
        QTest::addColumn<QStringList>("paragraphs");
        const QString heading = QStringLiteral("Quarterly stock report");
        QTest::newRow("a letter in a page frame")
            << QStringLiteral("ocr-framed-letter") << ScannedFixtures::framedLetterPage() << Tables{}
            << ScannedFixtures::englishLines();
        // The paragraphs leave out the table's words. Since their number is compared too, cell
        // text written a second time as a paragraph fails the row.
        QTest::newRow("a ruled table between paragraphs in a page frame")
            << QStringLiteral("ocr-framed-report") << ScannedFixtures::framedReportPage()
            << Tables{ScannedFixtures::tableCells()}
            << (QStringList{heading} + ScannedFixtures::reportClosingLines());
        QTest::newRow("two ruled tables with a paragraph between them")
            << QStringLiteral("ocr-two-tables") << ScannedFixtures::twoTablesPage()
            << Tables{ScannedFixtures::tableCells(), ScannedFixtures::storeCells()}
            << QStringList{heading, ScannedFixtures::reportClosingLines().first()};
        QTest::newRow("paragraphs between rules on a page with dark edges")
            << QStringLiteral("ocr-ruled-paragraphs") << ScannedFixtures::ruledParagraphsPage() << Tables{}
            << ScannedFixtures::englishLines();
    }

    void aScannedPageIsATableOnlyWhereItIsRuledAsOne()
    {
        QFETCH(QString, key);
        QFETCH(QJsonObject, page);
        QFETCH(QList<QList<QStringList>>, tables);
        QFETCH(QStringList, paragraphs);
        const QString pdf = ScannedFixtures::scannedPdf(key, {page});
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir out;
        const ConversionJobResult result = convert(pdf, out.path(), 1, true, QStringLiteral("en"));
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject probe = probeLayout(result.outputPath);
        // The whole probe goes into the failure messages, as a bare count would not show which
        // text went astray.
        const QString dump = QString::fromUtf8(QJsonDocument(probe).toJson());
        const QJsonArray written = probe["tables"].toArray();
        QVERIFY2(written.size() == tables.size(), qPrintable(dump));
        for (qsizetype t = 0; t < tables.size(); ++t) {
            const QList<QStringList>& cells = tables[t];
            const QJsonArray rows = written[t].toObject()["rows"].toArray();
            QVERIFY2(rows.size() == cells.size(), qPrintable(dump));
            qsizetype right = 0;
            for (int r = 0; r < rows.size(); ++r) {
                const QJsonArray row = rows[r].toArray();
                QVERIFY2(row.size() == cells[r].size(), qPrintable(dump));
                for (int c = 0; c < row.size(); ++c)
                    right += withoutSpaces(row[c].toObject()["text"].toString()) == withoutSpaces(cells[r][c]);
            }
            // The same nine in ten, worked out for each table by itself, so a poor table cannot
            // hide behind a good one. The first row gives the number of columns, so the expected
            // tables need at least one row and rows of equal length.
            QVERIFY2(right * 10 >= cells.size() * cells[0].size() * 9, qPrintable(dump));
        }
        // Blank paragraphs are left out, so spacing in the document does not shift the pairing
        // with the expected texts by index.
        QStringList texts;
        for (const QJsonValue& paragraph : probe["paragraphs"].toArray())
            if (!paragraph.toString().trimmed().isEmpty())
                texts << paragraph.toString();
        QVERIFY2(texts.size() == paragraphs.size(), qPrintable(dump));
        for (int i = 0; i < paragraphs.size(); ++i)
            QVERIFY2(TestEnv::textSimilarity(texts[i], paragraphs[i]) >= 0.9, qPrintable(dump));
        // The text of a fully scanned page belongs in body paragraphs; text boxes are what a page
        // with text of its own gets.
        QVERIFY2(probe["textBoxes"].toArray().isEmpty(), qPrintable(dump));
        QCOMPARE(probe["pictures"].toArray().size(), 0);
    }

    // The tables float at their place on the page: the text read below or
    // between them is shown there in LibreOffice, not at the top of the
    // page above them.
    void textBelowAScannedTableStaysBelowIt_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonObject>("page");
        QTest::addColumn<QStringList>("order"); // words from the top of the page down
        QTest::newRow("a paragraph under the table")
            << QStringLiteral("ocr-framed-report") << ScannedFixtures::framedReportPage()
            << QStringList{"Quarterly", "Item", "Total", "Stock", "next"};
        QTest::newRow("a paragraph between two tables")
            << QStringLiteral("ocr-two-tables") << ScannedFixtures::twoTablesPage()
            << QStringList{"Quarterly", "Item", "Total", "Stock", "Store", "South"};
        QJsonObject footed = ScannedFixtures::tablePage(ScannedFixtures::tableCells());
        // This replaces any "texts" entry of the page, so the heading and the table, which the
        // order still expects, must come from other entries.
        footed["texts"] = QJsonArray{QJsonArray{72, 826, QStringLiteral("Printed on the last day of June")}};
        QTest::newRow("a line at the foot of the page")
            << QStringLiteral("ocr-table-footed") << footed << QStringList{"Quarterly", "Item", "Total", "Printed"};
    }

    void textBelowAScannedTableStaysBelowIt()
    {
        QFETCH(QString, key);
        QFETCH(QJsonObject, page);
        QFETCH(QStringList, order);
        const QString pdf = ScannedFixtures::scannedPdf(key, {page});
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir out;
        const ConversionJobResult result = convert(pdf, out.path(), 1, true, QStringLiteral("en"));
        QVERIFY2(result.success, qPrintable(result.message));
        // The place of a floating table shows only once the document is laid out, so LibreOffice
        // turns it back into a PDF and the words are measured there.
        const QString back = TestEnv::convertWithLibreOffice(result.outputPath, QStringLiteral("pdf"),
                                                             out.filePath(QStringLiteral("lo")));
        QVERIFY(!back.isEmpty());
        const QJsonObject shown = wordTops(back);
        const QJsonObject tops = shown["tops"].toObject();
        const QString dump = QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact));
        // The tops cover the first page only; a document that runs over to a second page fails
        // here.
        QVERIFY2(shown["pages"].toInt() == 1, qPrintable(dump));
        // Presence is checked before the order: a missing word would read as 0, the very top of
        // the page, and could pass as standing above the next one.
        for (qsizetype i = 0; i < order.size(); ++i)
            QVERIFY2(tops.contains(order[i]), qPrintable(order[i] + QLatin1Char(' ') + dump));
        for (qsizetype i = 1; i < order.size(); ++i)
            QVERIFY2(tops[order[i - 1]].toDouble() < tops[order[i]].toDouble(),
                     qPrintable(order[i - 1] + QStringLiteral(" not above ") + order[i] + QLatin1Char(' ') + dump));
        // The sentence under the first table stands about where it was read.
        const double printed = 320 + 24 + 14 - 14 * 0.75; // its baseline, less the letters' height
        QVERIFY2(!order.contains(QStringLiteral("Stock")) || std::abs(tops["Stock"].toDouble() - printed) < 12,
                 qPrintable(dump));
    }

    // Pages are recognised one ahead of the page being written: each page
    // still gets its own text, in page order.
    void everyScannedPageKeepsItsOwnText()
    {
        const QStringList texts = {QStringLiteral("First page of the report"),
                                   QStringLiteral("Second page of the report"),
                                   QStringLiteral("Third page of the report")};
        QJsonArray pages;
        for (const QString& text : texts)
            pages.append(ScannedFixtures::textPage({text}));
        const QString pdf = ScannedFixtures::scannedPdf(QStringLiteral("ocr-three-pages"), pages);
        QTemporaryDir out;
        const ConversionJobResult result = convert(pdf, out.path(), 1, true, QStringLiteral("en"));
        QVERIFY2(result.success, qPrintable(result.message));
        QStringList recognised;
        for (const QJsonValue& paragraph : probeLayout(result.outputPath)["paragraphs"].toArray())
            if (!paragraph.toString().trimmed().isEmpty())
                recognised << withoutSpaces(paragraph.toString());
        QStringList expected;
        for (const QString& text : texts)
            expected << withoutSpaces(text);
        // Comparing whole lists catches a page that is lost, doubled, swapped or given its
        // neighbour's text. Apart from spaces the match is exact.
        QCOMPARE(recognised, expected);
    }

    // On a mixed page the recognition adds only what the page lacks: the
    // words of its chart stay the picture's, a line that only the scan has
    // stands where it was recognised, not at the top of the page.
    void aMixedPageAddsItsRecognisedLinesInPlace()
    {
        // Pixels at 200 dpi: the heading's line, a label inside the chart,
        // and a line below the chart that the page's own text lacks.
        OcrWorkers::useFake("ok", R"([{"text": "Native heading of the page", "confidence": 1,
                                       "box": [[200, 366], [520, 366], [520, 400], [200, 400]]},
                                      {"text": "Sales by quarter", "confidence": 1,
                                       "box": [[300, 1000], [700, 1000], [700, 1040], [300, 1040]]},
                                      {"text": "A line only the scan has", "confidence": 1,
                                       "box": [[210, 1800], [700, 1800], [700, 1833], [210, 1833]]}])");
        QTemporaryDir out;
        const ConversionJobResult result = convert(ScannedFixtures::mixedChartPagePdf(), out.path(), 1, true, QStringLiteral("en"));
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject probe = probeLayout(result.outputPath);
        QCOMPARE(probe["pictures"].toArray().size(), 1);
        QVERIFY2(probe["paragraphs"].toArray().isEmpty(), qPrintable(QJsonDocument(probe["paragraphs"].toArray()).toJson()));
        const QStringList boxes = probe["textBoxes"].toVariant().toStringList();
        const QJsonArray tops = probe["textBoxTops"].toArray();
        // Of the three recognised lines only one is added. The heading is there already and must
        // not appear twice, and the chart's label stays in the picture, which leaves the heading
        // and the added line.
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.filter(QStringLiteral("Native heading of the page")).size(), 1);
        const qsizetype added = boxes.indexOf(QStringLiteral("A line only the scan has"));
        // indexOf gives -1 if the line is missing, so this has to come before the index is used.
        // Texts and tops are parallel arrays: the same index means the same box.
        QVERIFY2(added >= 0, qPrintable(boxes.join('|')));
        // Pixels at 200 dpi become points at 72 to the inch: 1800 * 72 / 200 = 648, give or take
        // 2.
        QVERIFY2(std::abs(tops[int(added)].toDouble() - 1800 * 72 / 200.0) < 2, qPrintable(QString::number(tops[int(added)].toDouble())));
    }

    void aScannedPageFlowsAsRecognisedParagraphs()
    {
        const QStringList& lines = ScannedFixtures::englishLines();
        const QString pdf = ScannedFixtures::scannedPdf(QStringLiteral("ocr-en"), {ScannedFixtures::textPage(lines)});
        QTemporaryDir out;
        const ConversionJobResult result = convert(pdf, out.path(), 0, true, QStringLiteral("en"));
        QVERIFY2(result.success, qPrintable(result.message));
        const WordFixtures::DocxProbe probe = WordFixtures::probeDocx(result.outputPath);
        QVERIFY(probe.opened);
        const double errorRate = 1 - TestEnv::textSimilarity(probe.text(), lines.join(QLatin1Char('\n')));
        QVERIFY2(errorRate <= 0.05, qPrintable(probe.text()));
        // Counts the paragraphs with at least one visible character. Each line must stay a
        // paragraph of its own, which the similarity above, with its 5 percent of leeway, could
        // miss.
        QCOMPARE(probe.paragraphs.filter(QRegularExpression(QStringLiteral("\\S"))).size(), lines.size());
    }

    // Without OCR a scanned page is its picture only; a failed recognition
    // keeps the page's own text.
    void withoutRecognitionThePagesOwnTextStays()
    {
        const QString scanned =
            ScannedFixtures::scannedPdf(QStringLiteral("ocr-en"), {ScannedFixtures::textPage(ScannedFixtures::englishLines())});
        QTemporaryDir out;
        ConversionJobResult result = convert(scanned, out.path(), 0, false);
        QVERIFY(result.success);
        QVERIFY(WordFixtures::probeDocx(result.outputPath).text().trimmed().isEmpty());

        // The fake worker is chosen only after the first conversion, which ran with OCR switched
        // off. Both conversions below ask for recognition and must still succeed.
        OcrWorkers::useFake("ok-false");
        const QString little = out.filePath(QStringLiteral("little.pdf"));
        QVERIFY(PdfFixtures::write(PdfFixtures::singlePage(QStringLiteral("BT /F1 12 Tf 72 700 Td (Hi) Tj ET")),
                                   little));
        result = convert(little, out.path(), 0, true);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(WordFixtures::probeDocx(result.outputPath).text().trimmed(), QStringLiteral("Hi"));
        result = convert(little, out.path(), 1, true);
        QVERIFY2(result.success, qPrintable(result.message));
        // The whole array is compared, so the page's own word must be the only text box and appear
        // once.
        QCOMPARE(probeLayout(result.outputPath)["textBoxes"].toArray(), QJsonArray{QStringLiteral("Hi")});
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The include after it brings in
// the moc output that Q_OBJECT needs for a class defined in a source file.
QTEST_GUILESS_MAIN(TestPdfToWordOcr)
#include "test_pdf_to_word_ocr.moc"
