// Real recognition through the installed worker and tesseract, on pages
// scanned at 200 dpi: the character error rate against the source text, and
// a ruled table read back cell by cell.
#include "ocr/page_ocr.h"

#include "conversion/convert_options.h"
#include "ocr/ocr_engine.h"
#include "support/pdf_test_document.h"
#include "support/scanned_fixtures.h"
#include "support/testing_env.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Varnethert;

namespace {

// Ends each run with a line break, including runs inside one paragraph, so the text lines up with
// the source lines joined the same way. The last break has no partner in the source and costs one
// character.
QString paragraphsText(const std::vector<TextParagraph>& paragraphs)
{
    QString text;
    for (const TextParagraph& paragraph : paragraphs)
        for (const TextRun& run : paragraph)
            text += QString::fromStdString(run.text) + QLatin1Char('\n');
    return text;
}

// Takes the string by value because remove() edits in place; the caller's text stays as it was.
// Line breaks go too, so a cell wrapped over two lines still compares equal.
QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

// Every test goes through the shared ocrEngine(), directly or by way of the page functions, so the
// worker's path is set once before the first test and the engine is shut down once after the last.
class TestOcrRecognition : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Has to be set before isAvailable() looks for the worker. If that check fails here,
        // QtTest runs none of the tests, so a missing installation gives one clear failure instead
        // of several misleading ones.
        qputenv("KALEMBRITE_OCR_WORKER",
                QFile::encodeName(TestEnv::binDir() + QStringLiteral("/ocr/paddle_ocr_worker.py")));
        QVERIFY(ocrEngine().isAvailable(nullptr));
    }

    void cleanupTestCase() { ocrEngine().shutdown(); }

    // The last column is the highest error rate accepted, as a fraction: 0.05 allows about five
    // wrong characters in a hundred.
    void printedTextIsRecognised_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("maxErrorRate");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("helv")
                                 << ScannedFixtures::englishLines() << 0.05;
        QTest::newRow("Chinese") << QStringLiteral("ch") << QStringLiteral("china-s")
                                 << ScannedFixtures::chineseLines() << 0.08;
    }

    void printedTextIsRecognised()
    {
        QFETCH(QString, language);
        QFETCH(QString, font);
        QFETCH(QStringList, lines);
        QFETCH(double, maxErrorRate);
        // The language is part of the name, so the two rows do not share a scanned file.
        const QString path = ScannedFixtures::scannedPdf(QStringLiteral("ocr-") + language,
                                                         {ScannedFixtures::textPage(lines, font)});
        QVERIFY(!path.isEmpty());
        TestPdfDocument document(path);
        TestPdfDocument::Page page(document.handle(), 0);
        ConvertOptions options;
        options.ocrLanguage = language;
        QString error;
        // This call returns bare paragraphs without a success flag, so a filled error string is
        // what tells a failure from an empty page.
        const std::vector<TextParagraph> paragraphs = ocrPageParagraphs(page, options, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString recognised = paragraphsText(paragraphs);
        // Similarity runs the other way from the error rate: 0.97 alike is an error rate of 0.03,
        // which passes the English limit of 0.05.
        const double errorRate = 1 - TestEnv::textSimilarity(recognised, lines.join(QLatin1Char('\n')));
        qInfo("character error rate %.4f", errorRate);
        QVERIFY2(errorRate <= maxErrorRate, qPrintable(QStringLiteral("CER %1: %2").arg(errorRate).arg(recognised)));
        // Lines 1.6 line heights (62 pixels) apart are paragraphs of their own.
        QCOMPARE(paragraphs.size(), std::size_t(lines.size()));
    }

    // A damaged file and one whose header claims a huge picture fail that
    // request only; the worker goes on with the next.
    void badImagesFailWithoutEndingTheWorker()
    {
        QTemporaryDir dir;
        const QString damaged = dir.filePath(QStringLiteral("damaged.png"));
        const QString huge = dir.filePath(QStringLiteral("huge.png"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG\r\n\x1a\n this is no picture");
        // Closing flushes the buffered bytes to disk; the worker is another process and could
        // otherwise find an empty file.
        file.close();
        QFile header(huge);
        QVERIFY(header.open(QIODevice::WriteOnly));
        // The file is just 29 bytes long, so it is the size claimed in the header, not the size on
        // disk, that gets it refused.
        header.write(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a00806000000"));
        header.close();
        for (const QString& path : {damaged, huge}) {
            const OcrResult result = ocrEngine().recognize(path, QStringLiteral("en"));
            QVERIFY(!result.ok);
            // The two messages differ, which shows that the huge picture is turned down for its
            // size and does not end up as an ordinary decoding failure.
            QVERIFY2(result.error.startsWith(QLatin1String(path == huge ? "image too large" : "recognition failed")),
                     qPrintable(result.error));
        }
        const QString blank = dir.filePath(QStringLiteral("blank.png"));
        QImage white(200, 100, QImage::Format_Grayscale8);
        white.fill(255);
        QVERIFY(white.save(blank));
        // A white picture is a success without lines: ok tells "nothing written here" apart from
        // "could not be read".
        const OcrResult next = ocrEngine().recognize(blank, QStringLiteral("en"));
        QVERIFY2(next.ok, qPrintable(next.error));
        QVERIFY(next.lines.isEmpty());
    }

    void aScannedRuledTableIsReadIntoItsCells()
    {
        const QList<QStringList>& cells = ScannedFixtures::tableCells();
        const QString path =
            ScannedFixtures::scannedPdf(QStringLiteral("ocr-table"), {ScannedFixtures::tablePage(cells)});
        TestPdfDocument document(path);
        TestPdfDocument::Page page(document.handle(), 0);
        ConvertOptions options;
        QString error;
        const OcrPageLayout layout = ocrPageLayout(page, options, &error);
        QVERIFY2(layout.ok, qPrintable(error));
        QCOMPARE(layout.tables.size(), std::size_t(1));
        const DetectedTable& table = layout.tables.front();
        // These three checks also guard the loop below. Each returns from the test on failure, so
        // cells[row][col] is not indexed with a table of another shape.
        QCOMPARE(table.rows, 5);
        QCOMPARE(table.cols, 3);
        QCOMPARE(table.cells.size(), std::size_t(15));
        int right = 0;
        // Spaces are ignored on both sides, since recognition may split or join words; each
        // matching cell adds 1.
        for (const TableCell& cell : table.cells)
            right += withoutSpaces(QString::fromStdString(cell.text)) == withoutSpaces(cells[cell.row][cell.col]);
        // 14 of 15 is 93 %, while 13 of 15 would be 87 %, so one misread cell is allowed.
        QVERIFY2(right >= 14, qPrintable(QString::number(right))); // at least 90 %
        // A single remaining line also shows that text filed into the cells is not reported a
        // second time as loose lines.
        QCOMPARE(layout.lines.size(), 1); // the heading above the table
        QCOMPARE(layout.lines[0].text, QStringLiteral("Quarterly stock report"));
    }
};

QTEST_GUILESS_MAIN(TestOcrRecognition)
#include "test_ocr_recognition.moc"
