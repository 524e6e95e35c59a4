// PDF to Word documents, end to end through the job service: realistic PDFs
// printed by LibreOffice from Word documents, and small PDFs drawn with exact
// geometry for the page-boundary and blank-page rules.

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "jobs/conversion_job_service.h"
#include "conversion/convert_kinds.h"
#include "support/testing_env.h"
#include "support/word_fixtures.h"

#include <QRegularExpression>

#include <algorithm>
#include <QTemporaryDir>
#include <QTest>

using namespace Varnethert;

namespace {

// Text pages, a blank one, and a page whose one line goes on the paragraph
// of the page before; each language keeps to one font, so that
// only the text decides whether a paragraph goes on across a page break.
const char kBoundaryPdf[] = R"PY(
import sys, fitz
doc = fitz.open()
pages = [
    ["An opening line that ends in a full stop.", "the quick brown fox jumps over the"],
    ["lazy dog near the river bank.", "A second line on page two."],
    ["第三页的第一行在这里结束。", "春江潮水连海平"],
    ["海上明月共潮生。", "第四页的第二行。"],
    ["Page five closes its sentence here.", "This ends here."],
    ["Next starts on a fresh page.", "And carries on."],
    [],
    ["A page of one sentence.", "and a paragraph that runs on"],
    ["onto a page of its own"],
    ["Closing page."],
]
for lines in pages:
    page = doc.new_page(width=595, height=842)
    y = 100
    for line in lines:
        cjk = any(ord(c) > 0x2E80 for c in line)
        page.insert_text((72, y), line, fontname="china-s" if cjk else "helv", fontsize=12)
        y += 40
doc.save(sys.argv[1])
)PY";

QString boundaryPdf()
{
    // The path handed to the lambda reaches the script as sys.argv[1], where the finished PDF is
    // saved. The lambda's return value says whether the script ran through.
    return TestEnv::cachedFixture(QStringLiteral("word-v2-boundaries.pdf"), [](const QString& path) {
        const auto out = TestEnv::runPythonCode(QString::fromUtf8(kBoundaryPdf), {path});
        // Python's own error text goes to the test log, because the false returned below carries
        // no reason with it.
        if (!out.ok())
            qWarning("%s", out.standardError.constData());
        return out.ok();
    });
}

// One landscape A4 page of text.
const char kLandscapePdf[] = R"PY(
import sys, fitz
doc = fitz.open()
page = doc.new_page(width=842, height=595)
page.insert_text((72, 100), "A landscape page of plain text.", fontsize=12)
doc.save(sys.argv[1])
)PY";

// The page is 842 x 595 points, and the "A4 landscape" row below repeats those numbers and the
// line of text, so the script and the row must change together.
QString landscapePdf()
{
    return TestEnv::cachedFixture(QStringLiteral("word-v1-landscape.pdf"), [](const QString& path) {
        return TestEnv::runPythonCode(QString::fromUtf8(kLandscapePdf), {path}).ok();
    });
}

// Strips whitespace of every kind, line breaks included, so that two texts can be compared
// wherever their lines were broken: "red flagged" and "red\nflagged" both become "redflagged".
QString squeeze(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s+")));
}

// What one conversion gave: the job's result and what was read back from the Word file. The probe
// is filled only when the job succeeded, so check result.success before reading it.
struct Converted {
    ConversionJobResult result;
    WordFixtures::DocxProbe probe;
};

// Flow mode: the document structure these tests read is the flow writer's.
Converted convert(const QString& pdf, const QString& outputDir, int mode = 0)
{
    ConversionJobRequest request;
    request.type = KalembriteKinds::PdfToWord;
    request.inputPath = pdf;
    request.outputDir = outputDir;
    request.pdfToWordMode = mode;
    Converted converted;
    converted.result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
    // A failed job leaves the probe default-constructed; the caller then reports result.message
    // instead of an error about a file that can't be opened.
    if (converted.result.success)
        converted.probe = WordFixtures::probeDocx(converted.result.outputPath);
    return converted;
}

// The header is looked for anywhere in the paragraph, but a footer must be the whole paragraph:
// "Page 3" counts, while body text such as "Page five closes its sentence here." does not.
bool isRunningHeaderOrFooter(const QString& paragraph)
{
    static const QRegularExpression footer(QStringLiteral("^\\s*Page\\s*\\d+\\s*$"));
    return paragraph.contains(WordFixtures::runningHeaderText()) || footer.match(paragraph).hasMatch();
}

} // namespace

class TestPdf2DocxConverter : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test functions and skips them if it fails, so a PDF that could
    // not be made shows up here and not as a conversion error.
    void initTestCase()
    {
        QVERIFY(!WordFixtures::pdf(QStringLiteral("rich")).isEmpty());
        QVERIFY(!WordFixtures::pdf(QStringLiteral("letter")).isEmpty());
        QVERIFY(!WordFixtures::pdf(QStringLiteral("pages"), 10).isEmpty());
        QVERIFY(!boundaryPdf().isEmpty());
        QVERIFY(!landscapePdf().isEmpty());
    }

    void richDocumentKeepsTextOrderStylesAndPicture()
    {
        QTemporaryDir out;
        const Converted converted = convert(WordFixtures::pdf(QStringLiteral("rich")), out.path(), 0);
        QVERIFY2(converted.result.success, qPrintable(converted.result.message));
        const WordFixtures::DocxProbe& probe = converted.probe;
        QVERIFY2(probe.opened, qPrintable(probe.error));

        // Every source paragraph appears, in the source's order (the PDF's
        // line breaks may split a paragraph into several).
        const WordFixtures::DocxProbe source = WordFixtures::probeDocx(WordFixtures::sourceDocx(QStringLiteral("rich")));
        const QString body = squeeze(probe.text());
        // Search start within the squeezed body. It moves past each match, so a paragraph found
        // only before an earlier one fails, and a paragraph that occurs twice in the source must
        // occur twice in the result. Additional text between matches is let through.
        qsizetype position = 0;
        for (const QString& paragraph : source.paragraphs) {
            const QString wanted = squeeze(paragraph);
            // An empty string is found at any position, so a blank source paragraph would prove
            // nothing.
            if (wanted.isEmpty())
                continue;
            const qsizetype found = body.indexOf(wanted, position);
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing or out of order: ") + paragraph));
            position = found + wanted.size();
        }

        for (const QString& paragraph : probe.paragraphs)
            QVERIFY2(!isRunningHeaderOrFooter(paragraph), qPrintable(paragraph));

        // Gives a copy of the first run that contains the phrase, or a default run if there is
        // none. A phrase split over two runs is not found, so the phrases below must each lie
        // within one run.
        auto runWith = [&](const QString& text) {
            for (const WordFixtures::ProbedRun& run : probe.runs)
                if (run.text.contains(text))
                    return run;
            return WordFixtures::ProbedRun{};
        };
        QVERIFY(runWith(QStringLiteral("strong growth")).bold);
        // Ordinary text must stay regular, or a converter that made everything bold would pass the
        // check above.
        QVERIFY(!runWith(QStringLiteral("The year closed")).bold);
        QVERIFY(runWith(QStringLiteral("well ahead")).italic);
        QCOMPARE(runWith(QStringLiteral("red flagged")).color, QStringLiteral("C01010"));

        QCOMPARE(probe.pageBreaks, 3);
        // The count comes first: QCOMPARE leaves the function on a mismatch, so first() is never
        // called on an empty list. The same order protects the sections below.
        QCOMPARE(probe.pictureBytes.size(), 1);
        QVERIFY(probe.pictureBytes.first() > 1000);

        // LibreOffice prints A4 as 595.3 x 841.9 points: within A4, so unscaled.
        QCOMPARE(probe.sections.size(), 1);
        // A twip is a twentieth of a point: 595.3 x 20 = 11906.
        QCOMPARE(probe.sections.first().widthTwips, 11906);
        QCOMPARE(probe.sections.first().heightTwips, 16837);
        QCOMPARE(probe.sections.first().orient, QString());
    }

    // Qt Test finds this table by the _data suffix and runs the test once per row. Column names
    // and types must match the QFETCH lines, and each row's values must follow the column order.
    void largerPagesAreScaledIntoA4_data()
    {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("orient");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("scale");
        // Width is the tighter side for Letter: 595.28 / 612 is about 0.973, while the height of
        // 792 already fits within A4. Both sides take the one factor, which keeps the page's
        // proportions.
        QTest::newRow("Letter") << WordFixtures::pdf(QStringLiteral("letter")) << 612.0 << 792.0 << QString()
                                << QStringLiteral("Letter size memo") << 595.28 / 612;
        // A4 on its side is A4: it keeps its size.
        QTest::newRow("A4 landscape") << landscapePdf() << 842.0 << 595.0 << QStringLiteral("landscape")
                                      << QStringLiteral("A landscape page of plain text.") << 1.0;
    }

    // Margins are expected to be 720 twips, or 36 points, in both rows; they do not shrink with
    // the page.
    void largerPagesAreScaledIntoA4()
    {
        QFETCH(QString, pdf);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, orient);
        QFETCH(QString, text);
        QFETCH(double, scale);
        QTemporaryDir out;
        const Converted converted = convert(pdf, out.path());
        QVERIFY2(converted.result.success, qPrintable(converted.result.message));
        QVERIFY(converted.probe.opened);
        // A one-page document has no page break.
        QCOMPARE(converted.probe.pageBreaks, 0);
        QCOMPARE(converted.probe.sections.size(), 1);
        // int() cuts off the fraction. Letter gives 595.28 x 20 = 11905.6, so 11905 wide, and
        // about 15407 high; the landscape page gives exactly 16840 by 11900.
        QCOMPARE(converted.probe.sections.first().widthTwips, int(scale * width * 20));
        QCOMPARE(converted.probe.sections.first().heightTwips, int(scale * height * 20));
        QCOMPARE(converted.probe.sections.first().orient, orient);
        // The text keeps clear of the paper's edge, as on the PDF page.
        QCOMPARE(converted.probe.sections.first().marginTwips, 720);
        QVERIFY(converted.probe.text().contains(text));
    }

    void paragraphsJoinAcrossPagesOnlyMidSentence()
    {
        QTemporaryDir out;
        const Converted converted = convert(boundaryPdf(), out.path());
        QVERIFY2(converted.result.success, qPrintable(converted.result.message));
        // contains() on this list compares whole paragraphs, so a sentence with anything joined to
        // it does not match.
        const QStringList& paragraphs = converted.probe.paragraphs;
        QVERIFY2(paragraphs.contains(QStringLiteral("the quick brown fox jumps over the lazy dog near the river bank.")),
                 qPrintable(paragraphs.join(QLatin1Char('|'))));
        // Chinese halves join with no space between them, whereas the English halves above gain
        // one.
        QVERIFY(paragraphs.contains(QStringLiteral("春江潮水连海平海上明月共潮生。")));
        // The full stop at the foot of page five ends the paragraph, so it and the first line of
        // page six must stay two separate entries.
        QVERIFY(paragraphs.contains(QStringLiteral("This ends here.")));
        QVERIFY(paragraphs.contains(QStringLiteral("Next starts on a fresh page.")));
        // The page emptied by the join keeps its place but shows no picture
        // of the text that moved; only the blank page becomes a picture.
        QVERIFY(paragraphs.contains(QStringLiteral("and a paragraph that runs on onto a page of its own")));
        // Ten pages have nine breaks between them. The ninth page loses its only line to the
        // eighth and still counts.
        QCOMPARE(converted.probe.pageBreaks, 9);
        QCOMPARE(converted.probe.pictureBytes.size(), 1);
        QVERIFY(converted.probe.pictureBytes.first() > 0);
    }

    void roundTripKeepsTheTextWithoutRunningHeaders()
    {
        QTemporaryDir out;
        const Converted converted = convert(WordFixtures::pdf(QStringLiteral("pages"), 10), out.path(), 0);
        QVERIFY2(converted.result.success, qPrintable(converted.result.message));
        QVERIFY(converted.probe.opened);
        QCOMPARE(converted.probe.pageBreaks, 9);
        const WordFixtures::DocxProbe source =
            WordFixtures::probeDocx(WordFixtures::sourceDocx(QStringLiteral("pages"), 10));
        QVERIFY(source.opened);
        // The source is the Word document the PDF was printed from, so this measures the loss over
        // the whole way there and back.
        const double similarity = TestEnv::textSimilarity(source.text(), converted.probe.text());
        // Logged on a pass too, so a slow drift towards the 0.97 limit can be seen before the test
        // fails.
        qInfo("round-trip similarity %.4f", similarity);
        QVERIFY2(similarity >= 0.97, qPrintable(QString::number(similarity)));
        for (const QString& paragraph : converted.probe.paragraphs)
            QVERIFY2(!isRunningHeaderOrFooter(paragraph), qPrintable(paragraph));
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPdf2DocxConverter)
#include "test_pdf2docx_converter.moc"
