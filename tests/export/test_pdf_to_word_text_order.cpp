// PDF to Word keeps every word of a page once and in reading order, in both
// modes, where the page's text is not plain left-to-right lines: text turned
// up or down the page, a page turned by its /Rotate, columns with narrow
// gutters, and right-to-left scripts.

#include "conversion/convert_kinds.h"
#include "support/job_requests.h"
#include "support/testing_env.h"
#include "support/text_fixture_files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Varnethert;

namespace {

constexpr int kFlow = 0;
constexpr int kLayout = 1;

QJsonObject probe(const QString& script, const QString& docx)
{
    const auto out = TestEnv::runPython(TestEnv::sourceDir() + QStringLiteral("/tests/support/") + script, {docx});
    if (!out.ok())
        qWarning() << out.standardError;
    return QJsonDocument::fromJson(out.standardOutput).object();
}

QStringList words(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QStringList texts(const QJsonValue& array)
{
    QStringList out;
    for (const QJsonValue& v : array.toArray())
        out << v.toString();
    return out;
}

// What the document says, in its order: the body paragraphs in flow mode,
// the text boxes in layout mode; the cells of its tables apart.
struct WrittenText {
    QString body;
    QStringList cells;
};

WrittenText convert(const QString& pdf, int mode, const QTemporaryDir& dir)
{
    ConversionJobRequest request = JobRequests::forFile(KalembriteKinds::PdfToWord, pdf, dir.path());
    request.pdfToWordMode = mode;
    const ConversionJobResult result = JobRequests::run(request);
    if (!result.success) {
        qWarning() << result.message;
        return {};
    }
    WrittenText written;
    if (mode == kFlow) {
        written.body = texts(probe(QStringLiteral("probe_docx.py"), result.outputPath)["paragraphs"]).join('\n');
        return written;
    }
    const QJsonObject layout = probe(QStringLiteral("probe_layout_docx.py"), result.outputPath);
    written.body = texts(layout["textBoxes"]).join('\n');
    for (const QJsonValue& table : layout["tables"].toArray()) {
        for (const QJsonValue& row : table[QStringLiteral("rows")].toArray()) {
            for (const QJsonValue& cell : row.toArray())
                written.cells << cell[QStringLiteral("text")].toString();
        }
    }
    return written;
}

void addModes(const char* fixture)
{
    QTest::newRow(qPrintable(QStringLiteral("%1 flow").arg(fixture))) << QString::fromLatin1(fixture) << kFlow;
    QTest::newRow(qPrintable(QStringLiteral("%1 layout").arg(fixture))) << QString::fromLatin1(fixture) << kLayout;
}

} // namespace

class TestPdfToWordTextOrder : public QObject {
    Q_OBJECT

private slots:
    void wordsKeptOnceInReadingOrder_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("mode");
        addModes("turned_text");
        addModes("two_columns_narrow");
        addModes("three_columns_narrow");
        addModes("right_to_left");
        addModes("word:right_to_left");
    }

    void wordsKeptOnceInReadingOrder()
    {
        QFETCH(QString, fixture);
        QFETCH(int, mode);
        // "word:" fixtures are Word documents LibreOffice made the PDF of.
        const bool word = fixture.startsWith(QStringLiteral("word:"));
        const QString name = word ? fixture.mid(5) : fixture;
        const QString pdf = word ? TextFixtures::wordPdf(name) : TextFixtures::geometryPdf(name);
        QVERIFY(!pdf.isEmpty());
        const QString expected = word ? TextFixtures::wordText(name) : TextFixtures::geometryText(name);
        QTemporaryDir dir;
        const WrittenText written = convert(pdf, mode, dir);
        QCOMPARE(words(written.body).join(' '), words(expected).join(' '));
        QVERIFY(written.cells.isEmpty());
    }

    // CJK written in columns (vertical writing mode): the columns read from
    // the right, and the table's header cells, columns too, hold their whole
    // words. CJK needs no spaces, so the text is compared without them.
    void verticalCjkReadsDownTheColumns_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("mode");
        addModes("vertical_cjk");
    }

    void verticalCjkReadsDownTheColumns()
    {
        QFETCH(int, mode);
        const QString pdf = TextFixtures::geometryPdf(QStringLiteral("vertical_cjk"));
        QVERIFY(!pdf.isEmpty());
        const QStringList expected = TextFixtures::geometryText(QStringLiteral("vertical_cjk")).split('\n');
        QCOMPARE(expected.size(), 5);
        QTemporaryDir dir;
        const WrittenText written = convert(pdf, mode, dir);
        if (mode == kFlow) {
            QCOMPARE(words(written.body).join(QString()), words(expected.join(' ')).join(QString()));
            return;
        }
        QCOMPARE(words(written.body).join(QString()), words(expected.mid(0, 3).join(' ')).join(QString()));
        QCOMPARE(written.cells.join('|'), words(expected.mid(3).join(' ')).join('|'));
    }

    // A page whose /Rotate turns its upright content: its lines read along
    // themselves, and its table's cells hold whole words, not a letter a line.
    void turnedPageKeepsLinesAndCells()
    {
        const QString pdf = TextFixtures::geometryPdf(QStringLiteral("turned_page"));
        QVERIFY(!pdf.isEmpty());
        const QStringList expected = TextFixtures::geometryText(QStringLiteral("turned_page")).split('\n');
        QCOMPARE(expected.size(), 6);
        QTemporaryDir dir;
        QCOMPARE(words(convert(pdf, kFlow, dir).body).join(' '), words(expected.join(' ')).join(' '));

        const WrittenText layout = convert(pdf, kLayout, dir);
        QCOMPARE(words(layout.body).join(' '), words(expected.mid(0, 3).join(' ')).join(' '));
        QStringList cells = layout.cells;
        cells.sort();
        const QStringList wanted{"1200 boxes", "930 crates", "North coast", "Region", "South plain", "Units sold"};
        QCOMPARE(cells, wanted);
    }

    // In flow mode the Hebrew and Arabic paragraphs run from the right edge,
    // the Latin one from the left.
    void rightToLeftParagraphsRunFromTheRight()
    {
        const QString pdf = TextFixtures::geometryPdf(QStringLiteral("right_to_left"));
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir dir;
        ConversionJobRequest request = JobRequests::forFile(KalembriteKinds::PdfToWord, pdf, dir.path());
        request.pdfToWordMode = kFlow;
        const ConversionJobResult result = JobRequests::run(request);
        QVERIFY2(result.success, qPrintable(result.message));
        const auto out = TestEnv::runPythonCode(QStringLiteral(
            "import sys\n"
            "from docx import Document\n"
            "from docx.oxml.ns import qn\n"
            "for p in Document(sys.argv[1]).paragraphs:\n"
            "    if p.text:\n"
            "        bidi = p._p.pPr is not None and p._p.pPr.find(qn('w:bidi')) is not None\n"
            "        print(('R ' if bidi else 'L ') + p.text)\n"), {result.outputPath});
        QVERIFY2(out.ok(), out.standardError.constData());
        QStringList expected;
        const QStringList lines = TextFixtures::geometryText(QStringLiteral("right_to_left")).split('\n');
        for (int i = 0; i < lines.size(); ++i)
            expected << (i == 0 ? QStringLiteral("L ") : QStringLiteral("R ")) + lines[i];
        QCOMPARE(QString::fromUtf8(out.standardOutput).trimmed().split('\n'), expected);
    }
};

QTEST_GUILESS_MAIN(TestPdfToWordTextOrder)
#include "test_pdf_to_word_text_order.moc"
