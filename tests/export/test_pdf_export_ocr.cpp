// PDF to text, HTML and Excel with OCR, through the job service as the
// conversion page runs them: scanned pages are recognised by the installed
// worker (tesseract); stand-in workers show how a failed recognition keeps
// the page's own text and how a mixed page's sheet takes only the
// recognised lines its own text lacks.
#include "conversion/convert_kinds.h"
#include "ocr/ocr_engine.h"
#include "support/html_probe.h"
#include "support/job_requests.h"
#include "support/ocr_workers.h"
#include "support/pdf_fixtures.h"
#include "support/scanned_fixtures.h"
#include "support/testing_env.h"
#include "support/xlsx_probe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Varnethert;

namespace {

// Converts scanned, mixed and nearly empty pages with recognition on or off, and compares the text
// that reaches the output. convert runs the job, and outputText reduces a text file, an HTML page
// or a workbook to one string of lines, so a single test body can serve several output kinds. The
// recognition engine is shared by all the tests: init selects the installed worker before each
// one, and tests that need a scripted answer or a failure replace it afterwards. Checks on real
// recognition mostly allow a small error, while those on scripted answers are exact.
ConversionJobResult convert(int kind, const QString& pdf, const QString& outputDir, bool ocr,
                            const QString& language = QStringLiteral("en"))
{
    ConversionJobRequest request = JobRequests::forFile(kind, pdf, outputDir);
    request.ocrEnabled = ocr;
    request.ocrLanguage = language;
    return JobRequests::run(request);
}

// Column A of the first sheet, from its first row to its last, one line per
// row.
QString firstColumn(const QJsonObject& sheet)
{
    const QJsonObject cells = sheet.value("cells").toObject();
    QStringList rows;
    // The keys come in string order, so A10 arrives before A2. Each value is therefore stored by
    // its row number instead of being appended.
    for (const QString& ref : cells.keys()) {
        // The anchors keep out columns such as AA, whose second letter is not a digit.
        static const QRegularExpression columnA(QStringLiteral("^A(\\d+)$"));
        const QRegularExpressionMatch match = columnA.match(ref);
        if (!match.hasMatch())
            continue;
        const int row = match.captured(1).toInt();
        // Rows without a cell in column A stay in the list as empty strings. Cells in A1 and A3
        // give three lines with a blank one between, which lets tests see the empty row after a
        // table.
        while (rows.size() < row)
            rows.append(QString());
        rows[row - 1] = cells.value(ref)[QStringLiteral("value")].toString();
    }
    return rows.join(QLatin1Char('\n'));
}

// The text a user reads in the output: the text file's lines, the HTML's
// paragraphs, column A of the workbook's first sheet.
QString outputText(int kind, const QString& path)
{
    // Trimming drops blank space at both ends, so a page without text compares equal to an empty
    // string. A file that cannot be opened also gives an empty string, so check the job's success
    // before relying on this result.
    if (kind == KalembriteKinds::PdfToTxt) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }
    if (kind == KalembriteKinds::PdfToHtml) {
        // Paragraphs of all pages go into one list, without a mark where a page ends.
        QStringList paragraphs;
        for (const QJsonValue& page : HtmlProbe::read(path).value("pages").toArray())
            for (const QJsonValue& paragraph : page[QStringLiteral("paragraphs")].toArray())
                paragraphs << paragraph.toString();
        return paragraphs.join(QLatin1Char('\n'));
    }
    // Every kind other than text and HTML is read as a workbook, and only its first sheet counts.
    return firstColumn(XlsxProbe::read(path).value("sheets").toArray().first().toObject());
}

// A page whose own text is the two letters "Hi".
QString littleTextPdf(const QString& dir)
{
    // Two letters are too little for the page to pass as text of its own, so recognition is still
    // tried on it; the tests of failed recognition need that. The path comes back empty when the
    // file could not be written.
    const QString path = dir + QStringLiteral("/little.pdf");
    return PdfFixtures::write(PdfFixtures::singlePage(QStringLiteral("BT /F1 12 Tf 72 700 Td (Hi) Tj ET")), path)
        ? path
        : QString();
}

} // namespace

class TestPdfExportOcr : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every data row as well as every test, so a fake chosen by one row
    // does not carry over into the next.
    void init() { OcrWorkers::useInstalled(); }
    void cleanupTestCase() { ocrEngine().shutdown(); }

    // The casts give each value the exact type of its column, which QtTest checks when a row is
    // filled.
    void aScannedPageIsRecognisedAsText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("text") << int(KalembriteKinds::PdfToTxt);
        QTest::newRow("HTML") << int(KalembriteKinds::PdfToHtml);
    }

    // The same scan is converted twice. The run without recognition must give no text, which
    // proves that whatever the second run finds was read from the picture.
    void aScannedPageIsRecognisedAsText()
    {
        QFETCH(int, kind);
        const QStringList& lines = ScannedFixtures::englishLines();
        const QString pdf = ScannedFixtures::scannedPdf(QStringLiteral("ocr-en"), {ScannedFixtures::textPage(lines)});
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir out;
        ConversionJobResult result = convert(kind, pdf, out.path(), false);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(outputText(kind, result.outputPath), QString());

        result = convert(kind, pdf, out.path(), true);
        QVERIFY2(result.success, qPrintable(result.message));
        const QString text = outputText(kind, result.outputPath);
        // A similarity of 0.97 is an error rate of 0.03. The limit of 0.05 lets the real worker
        // misread a few characters without failing the test.
        const double errorRate = 1 - TestEnv::textSimilarity(text, lines.join(QLatin1Char('\n')));
        qInfo("character error rate %.4f", errorRate);
        QVERIFY2(errorRate <= 0.05, qPrintable(text));
        // The error rate hardly notices two lines run together, since that costs about one
        // character, so the number of lines is checked separately.
        QCOMPARE(text.split(QLatin1Char('\n')).size(), lines.size());
        if (kind == KalembriteKinds::PdfToHtml) {
            // Each recognised line is expected as one span, and the first must carry the font and
            // size set for recognised text.
            const QJsonArray spans = HtmlProbe::read(result.outputPath).value("spans").toArray();
            QCOMPARE(spans.size(), lines.size());
            QCOMPARE(spans[0][QStringLiteral("style")].toString(),
                     QStringLiteral("font-family:'SimSun';font-size:10.5pt;"));
        }
    }

    // The raster table fills the first rows, the heading above it follows
    // the empty row after the table; the page's picture is no text.
    void aScannedTableBecomesSheetCellsAndRows()
    {
        const QList<QStringList>& cells = ScannedFixtures::tableCells();
        const QString pdf =
            ScannedFixtures::scannedPdf(QStringLiteral("ocr-table"), {ScannedFixtures::tablePage(cells)});
        QTemporaryDir out;
        ConversionJobResult result = convert(KalembriteKinds::PdfToExcel, pdf, out.path(), false);
        QVERIFY2(result.success, qPrintable(result.message));
        // Without recognition the sheet has no cells at all, so the cells counted below can come
        // only from reading the scan.
        QVERIFY(XlsxProbe::sheet(XlsxProbe::read(result.outputPath), "Page1").value("cells").toObject().isEmpty());

        result = convert(KalembriteKinds::PdfToExcel, pdf, out.path(), true);
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject sheet = XlsxProbe::sheet(XlsxProbe::read(result.outputPath), "Page1");
        const QJsonObject written = sheet.value("cells").toObject();
        // Hits are counted instead of requiring each cell, which leaves room for a misread
        // character.
        int right = 0;
        for (int r = 0; r < cells.size(); ++r)
            for (int c = 0; c < 3; ++c)
                right += XlsxProbe::holds(written.value(QChar('A' + c) + QString::number(r + 1)).toObject(),
                                          cells[r][c]);
        QVERIFY2(right >= 14, qPrintable(QString::number(right))); // at least 90 %
        // Dropping as many rows as the table has leaves the blank row and the heading. The
        // comparison is exact, so any further text in column A would fail it.
        QCOMPARE(firstColumn(sheet).split(QLatin1Char('\n')).mid(cells.size()),
                 QStringList({QString(), QStringLiteral("Quarterly stock report")}));
    }

    // Only a ruled table fills cells side by side; a page frame or rules
    // between paragraphs leave every recognised line in a row of its own.
    void aScannedPageFillsCellsOnlyWhereItIsRuledAsATable_data()
    {
        using Tables = QList<QList<QStringList>>;
        // Each row gives a page, the tables expected as grids and the lines expected below them in
        // reading order. An empty table list means that all the text belongs in column A. Tables{}
        // is spelled out so that the empty value has the column's type.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonObject>("page");
        QTest::addColumn<Tables>("tables");
        QTest::addColumn<QStringList>("lines");
        const QString heading = QStringLiteral("Quarterly stock report");
        QTest::newRow("a letter in a page frame")
            << QStringLiteral("ocr-framed-letter") << ScannedFixtures::framedLetterPage() << Tables{}
            << ScannedFixtures::englishLines();
        QTest::newRow("a ruled table between paragraphs in a page frame")
            << QStringLiteral("ocr-framed-report") << ScannedFixtures::framedReportPage()
            << Tables{ScannedFixtures::tableCells()}
            << (QStringList{heading} + ScannedFixtures::reportClosingLines());
        // The paragraph between the tables is expected after both of them, because the sheet puts
        // its tables first and the loose lines last.
        QTest::newRow("two ruled tables with a paragraph between them")
            << QStringLiteral("ocr-two-tables") << ScannedFixtures::twoTablesPage()
            << Tables{ScannedFixtures::tableCells(), ScannedFixtures::storeCells()}
            << QStringList{heading, ScannedFixtures::reportClosingLines().first()};
        QTest::newRow("paragraphs between rules on a page with dark edges")
            << QStringLiteral("ocr-ruled-paragraphs") << ScannedFixtures::ruledParagraphsPage() << Tables{}
            << ScannedFixtures::englishLines();
    }

    // The tables fill the first rows, each followed by an empty row; the
    // lines outside them follow, one a row in column A, top first.
    void aScannedPageFillsCellsOnlyWhereItIsRuledAsATable()
    {
        QFETCH(QString, key);
        QFETCH(QJsonObject, page);
        QFETCH(QList<QList<QStringList>>, tables);
        QFETCH(QStringList, lines);
        const QString pdf = ScannedFixtures::scannedPdf(key, {page});
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir out;
        const ConversionJobResult result = convert(KalembriteKinds::PdfToExcel, pdf, out.path(), true);
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject sheet = XlsxProbe::sheet(XlsxProbe::read(result.outputPath), "Page1");
        const QJsonObject written = sheet.value("cells").toObject();
        const QString dump = QString::fromUtf8(QJsonDocument(written).toJson());
        // The sheet row where the next table must start. A table of five rows at row 1 moves it to
        // 7: five rows and the blank one. After the loop it is the first row of the loose lines,
        // or still 1 when there are no tables.
        int top = 1;
        QList<QPair<int, int>> tableRowsAndCols; // first row, columns
        for (const QList<QStringList>& cells : tables) {
            int right = 0;
            for (int r = 0; r < cells.size(); ++r)
                for (int c = 0; c < cells[r].size(); ++c)
                    right += XlsxProbe::holds(written.value(QChar('A' + c) + QString::number(top + r)).toObject(),
                                              cells[r][c]);
            // Nine cells in ten, in whole numbers: of 15 cells, 14 pass because 140 is at least
            // 135, and 13 fail with 130. The first row's length stands for all rows, so the
            // expected grids have to be rectangular.
            QVERIFY2(right * 10 >= cells.size() * cells[0].size() * 9, qPrintable(dump));
            tableRowsAndCols.append({top, int(cells[0].size())});
            top += int(cells.size()) + 1;
        }
        // Beside column A, only the tables' own cells.
        static const QRegularExpression reference(QStringLiteral("^([A-Z]+)(\\d+)$"));
        for (const QString& ref : written.keys()) {
            const QRegularExpressionMatch match = reference.match(ref);
            QVERIFY(match.hasMatch());
            const int column = match.captured(1).front().unicode() - 'A';
            const int row = match.captured(2).toInt();
            bool inTable = false;
            // A table at row 1 with five rows and three columns owns A1 to C5. A recognised line
            // that spilled into column B below it is inside no table and fails the check.
            for (qsizetype t = 0; t < tables.size(); ++t)
                inTable = inTable
                    || (row >= tableRowsAndCols[t].first && row < tableRowsAndCols[t].first + tables[t].size()
                        && column < tableRowsAndCols[t].second);
            QVERIFY2(inTable || column == 0, qPrintable(ref + QLatin1Char('\n') + dump));
        }
        const QStringList rows = firstColumn(sheet).split(QLatin1Char('\n')).mid(top - 1);
        // The count is checked before the loop because the loop indexes rows by the position in
        // lines, and a missing row would be read out of range.
        QVERIFY2(rows.size() == lines.size(), qPrintable(dump));
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(TestEnv::textSimilarity(rows[i], lines[i]) >= 0.9, qPrintable(dump));
    }

    // A recognition that fails keeps the page's own text and says why in
    // the debug log.
    void aFailedRecognitionKeepsThePagesOwnText_data()
    {
        // The same first page is number 0 in the text and HTML messages and number 1 in the Excel
        // one. The whole message is compared, so a change of wording in a converter has to be
        // repeated here.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("log");
        QTest::newRow("text") << int(KalembriteKinds::PdfToTxt)
                              << QStringLiteral("[TxtConverter] OCR failed page 0 model says no");
        QTest::newRow("HTML") << int(KalembriteKinds::PdfToHtml)
                              << QStringLiteral("[HtmlConverter] OCR failed page 0 model says no");
        QTest::newRow("Excel") << int(KalembriteKinds::PdfToExcel)
                               << QStringLiteral("[XlsxConverter] OCR layout failed page 1 model says no");
    }

    void aFailedRecognitionKeepsThePagesOwnText()
    {
        QFETCH(int, kind);
        QFETCH(QString, log);
        // This fake answers every request with a failure whose reason is "model says no", the text
        // each expected log line ends with.
        OcrWorkers::useFake("ok-false");
        QTemporaryDir out;
        const QString pdf = littleTextPdf(out.path());
        // The expectation has to be set before the conversion runs. QtTest also fails the test if
        // the message never comes, so this line checks the log as well as silencing it.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
        const ConversionJobResult result = convert(kind, pdf, out.path(), true);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(outputText(kind, result.outputPath), QStringLiteral("Hi"));
    }

    // Recognition asked for and unavailable: a document of scanned pages
    // fails with the reason and leaves no file; a document where only some
    // pages lack text is converted and says which pages were not read.
    void unavailableRecognitionIsNotAnEmptySuccess_data()
    {
        // The mixed column also holds the expected outcome: those rows succeed with a warning that
        // names page 2, counted from one, while all the others fail. Text after the colon is the
        // reason, either the worker's own or that no worker was found.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("wordMode");
        QTest::addColumn<bool>("mixed");
        QTest::addColumn<QByteArray>("worker"); // a fake's mode, or "missing"
        QTest::addColumn<QString>("message");
        const QString scannedFails = QStringLiteral("无法识别扫描页的文字：model says no");
        const QString noWorker = QStringLiteral("无法识别扫描页的文字：未找到 paddle_ocr_worker.py");
        const QString pageTwo = QStringLiteral("第 2 页未能识别文字：model says no");
        using KK = KalembriteKinds;
        QTest::newRow("text, scanned") << int(KK::PdfToTxt) << 0 << false << QByteArray("ok-false") << scannedFails;
        QTest::newRow("text, no worker") << int(KK::PdfToTxt) << 0 << false << QByteArray("missing") << noWorker;
        QTest::newRow("HTML, scanned") << int(KK::PdfToHtml) << 0 << false << QByteArray("ok-false") << scannedFails;
        QTest::newRow("Excel, scanned") << int(KK::PdfToExcel) << 0 << false << QByteArray("ok-false") << scannedFails;
        QTest::newRow("Word flow, scanned") << int(KK::PdfToWord) << 0 << false << QByteArray("ok-false")
                                            << scannedFails;
        QTest::newRow("Word layout, scanned") << int(KK::PdfToWord) << 1 << false << QByteArray("ok-false")
                                              << scannedFails;
        QTest::newRow("Word layout, no worker") << int(KK::PdfToWord) << 1 << false << QByteArray("missing")
                                                << noWorker;
        QTest::newRow("text, one page without text") << int(KK::PdfToTxt) << 0 << true << QByteArray("ok-false")
                                                     << pageTwo;
        QTest::newRow("HTML, one page without text") << int(KK::PdfToHtml) << 0 << true << QByteArray("ok-false")
                                                     << pageTwo;
    }

    void unavailableRecognitionIsNotAnEmptySuccess()
    {
        QFETCH(int, kind);
        QFETCH(int, wordMode);
        QFETCH(bool, mixed);
        QFETCH(QByteArray, worker);
        QFETCH(QString, message);
        QTemporaryDir out;
        QString pdf;
        if (mixed) {
            QJsonObject document = PdfFixtures::singlePage(
                QStringLiteral("BT /F1 12 Tf 72 700 Td (A page with enough text of its own to read) Tj ET"));
            // toArray returns a copy, so the extended list must be put back into the document, or
            // the second page would be lost.
            QJsonArray pages = document.value("pages").toArray();
            // Empty page content makes a page without any text, the one the warning is about.
            pages.append(PdfFixtures::singlePage(QString()).value("pages").toArray().first());
            document.insert("pages", pages);
            pdf = out.filePath(QStringLiteral("mixed.pdf"));
            QVERIFY(PdfFixtures::write(document, pdf));
        } else {
            pdf = ScannedFixtures::scannedPdf(QStringLiteral("ocr-en"),
                                              {ScannedFixtures::textPage(ScannedFixtures::englishLines())});
            QVERIFY(!pdf.isEmpty());
        }
        if (worker == "missing") {
            // The engine is stopped before the path changes, so a worker that is already running
            // cannot answer in place of the missing one.
            ocrEngine().shutdown();
            // The directory "gone" is never created, so the path leads to no file.
            qputenv("KALEMBRITE_OCR_WORKER", QFile::encodeName(out.filePath(QStringLiteral("gone/paddle_ocr_worker.py"))));
        } else {
            OcrWorkers::useFake(worker);
        }
        // The output goes to a subdirectory because mixed.pdf lies in the temporary directory
        // itself and would otherwise be counted among the files left behind.
        ConversionJobRequest request = JobRequests::forFile(kind, pdf, out.filePath(QStringLiteral("out")));
        QVERIFY(QDir().mkpath(request.outputDir));
        request.ocrEnabled = true;
        request.ocrLanguage = QStringLiteral("en");
        request.pdfToWordMode = wordMode;
        const ConversionJobResult result = JobRequests::run(request);
        // The message is compared before the outcome, and in the mixed rows too: a conversion that
        // succeeds still has to say which page was not read.
        QCOMPARE(result.message, message);
        QCOMPARE(result.success, mixed);
        const QStringList left = QDir(request.outputDir).entryList(QDir::Files | QDir::Hidden);
        // A partly read document leaves exactly its output file, and a failed one leaves nothing,
        // not even a hidden temporary file.
        QCOMPARE(left, mixed ? QStringList{QFileInfo(result.outputPath).fileName()} : QStringList());
        if (mixed)
            QVERIFY(outputText(kind, result.outputPath).startsWith(QStringLiteral("A page with enough text")));
    }

    // A scanned page's sheet is its recognition alone; a mixed page keeps
    // its own text and adds the recognised lines that text does not cover.
    void aSheetTakesWhatItsOwnTextLacks_data()
    {
        // An empty content column selects the ready-made page with a chart; the other rows supply
        // the page's own text.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("expected");
        // The page's own "Hi" is missing from the expected lines: a page with so little text
        // counts as scanned, and its sheet is filled from recognition alone.
        QTest::newRow("scanned") << QStringLiteral("BT /F1 12 Tf 72 700 Td (Hi) Tj ET")
                                 << QStringLiteral("Native heading of this page\nSales by quarter\nA line only the scan has");
        // The page says "the page" where the recognised line says "this page", so the expected
        // heading shows which source won. The recognised one is dropped as already covered, though
        // the wording differs.
        QTest::newRow("mixed") << QStringLiteral("BT /F1 12 Tf 72 700 Td (Native heading of the page) Tj ET")
                               << QStringLiteral("Native heading of the page\nSales by quarter\nA line only the scan has");
        // The chart's label lies in its picture, which the sheet shows.
        QTest::newRow("mixed with a chart") << QString() << QStringLiteral("Native heading of the page\nA line only the scan has");
    }

    void aSheetTakesWhatItsOwnTextLacks()
    {
        // At 200 dpi a pixel is 0.36 pt. The first box spans 372 to 400 pixels, about 134 to 144
        // pt from the top, and so covers the baseline at 142. The second lies inside the chart's
        // area, so it disappears in the chart row only. The third starts at 1500 pixels, below
        // both, and is kept in every row.
        QFETCH(QString, content);
        QFETCH(QString, expected);
        // Pixels at 200 dpi: the first line lies on the page's own line
        // (baseline at 72, 142 pt top-down on an A4 page), the second far below.
        // The chart picture of the mixed page covers pixels 200-1033 x 833-1389.
        OcrWorkers::useFake("ok", R"([{"text": "Native heading of this page", "confidence": 1,
                                       "box": [[210, 372], [500, 372], [500, 400], [210, 400]]},
                                      {"text": "Sales by quarter", "confidence": 1,
                                       "box": [[300, 900], [700, 900], [700, 940], [300, 940]]},
                                      {"text": "A line only the scan has", "confidence": 1,
                                       "box": [[210, 1500], [700, 1500], [700, 1530], [210, 1530]]}])");
        QTemporaryDir out;
        QString pdf = out.filePath(QStringLiteral("page.pdf"));
        // The page size is passed explicitly because the boxes depend on it: text placed at 700
        // from the bottom is 842 - 700 = 142 from the top.
        if (content.isEmpty())
            pdf = ScannedFixtures::mixedChartPagePdf();
        else
            QVERIFY(PdfFixtures::write(PdfFixtures::singlePage(content, 595, 842), pdf));
        const ConversionJobResult result = convert(KalembriteKinds::PdfToExcel, pdf, out.path(), true);
        QVERIFY2(result.success, qPrintable(result.message));
        // The fake's lines are fixed, so the comparison is exact and covers order as well as
        // content: the page's own line first, then the added ones from top to bottom.
        QCOMPARE(outputText(KalembriteKinds::PdfToExcel, result.outputPath), expected);
    }
};

QTEST_GUILESS_MAIN(TestPdfExportOcr)
#include "test_pdf_export_ocr.moc"
