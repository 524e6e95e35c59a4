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
    const auto out = TestEnv::runPython(TestEnv::sourceDir() + QStringLiteral("/tests/support/probe_layout_docx.py"),
                                        {docx});
    if (!out.ok())
        qWarning() << out.standardError;
    return QJsonDocument::fromJson(out.standardOutput).object();
}

QString withoutSpaces(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

class TestPdfToWordOcr : public QObject {
    Q_OBJECT

private slots:
    void init() { OcrWorkers::useInstalled(); }
    void cleanupTestCase() { ocrEngine().shutdown(); }

    void aScannedTableComesBackAsAWordTable()
    {
        const QList<QStringList>& cells = ScannedFixtures::tableCells();
        const QString pdf =
            ScannedFixtures::scannedPdf(QStringLiteral("ocr-table"), {ScannedFixtures::tablePage(cells)});
        QTemporaryDir out;
        const ConversionJobResult result = convert(pdf, out.path(), 1, true);
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject probe = probeLayout(result.outputPath);
        const QJsonArray tables = probe["tables"].toArray();
        QCOMPARE(tables.size(), 1);
        const QJsonObject table = tables[0].toObject();
        QCOMPARE(table["cols"].toInt(), 3);
        const QJsonArray rows = table["rows"].toArray();
        QCOMPARE(rows.size(), cells.size());
        int right = 0;
        for (int r = 0; r < rows.size(); ++r) {
            const QJsonArray row = rows[r].toArray();
            QCOMPARE(row.size(), 3);
            for (int c = 0; c < 3; ++c)
                right += withoutSpaces(row[c].toObject()["text"].toString()) == withoutSpaces(cells[r][c]);
        }
        QVERIFY2(right * 10 >= 15 * 9, qPrintable(QString::number(right)));
        QVERIFY(table["borders"].toBool());
        QCOMPARE(probe["paragraphs"].toArray().first().toString(), QStringLiteral("Quarterly stock report"));
        // The scan stays behind the text.
        QCOMPARE(probe["pictures"].toArray().size(), 1);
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
        QCOMPARE(recognised, expected);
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

        OcrWorkers::useFake("ok-false");
        const QString little = out.filePath(QStringLiteral("little.pdf"));
        QVERIFY(PdfFixtures::write(PdfFixtures::singlePage(QStringLiteral("BT /F1 12 Tf 72 700 Td (Hi) Tj ET")),
                                   little));
        result = convert(little, out.path(), 0, true);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(WordFixtures::probeDocx(result.outputPath).text().trimmed(), QStringLiteral("Hi"));
        result = convert(little, out.path(), 1, true);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(probeLayout(result.outputPath)["textBoxes"].toArray(), QJsonArray{QStringLiteral("Hi")});
    }
};

QTEST_GUILESS_MAIN(TestPdfToWordOcr)
#include "test_pdf_to_word_ocr.moc"
