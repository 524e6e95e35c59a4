// PDF to text and HTML through the job service: the files' exact layout,
// the HTML's structure and styles as a browser's parser reads them, the
// words of a ten-page document, and the failures that must leave no file.

#include "conversion/convert_kinds.h"
#include "export/html_converter.h"
#include "export/pdf2txt_converter.h"

#include "support/html_probe.h"
#include "support/job_requests.h"
#include "support/pdf_fixtures.h"
#include "support/testing_env.h"
#include "support/word_fixtures.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Varnethert;

namespace {

// Three pages: one line, nothing, one line; page 1 also holds a run in
// 10.5 pt, a bold run in 12 pt, markup as text, and a font whose name holds
// a quote, markup and an apostrophe.
QString styledPdf()
{
    // The PDF is written from explicit content streams, so font names, sizes and positions are
    // exactly those that the tests compare.
    return TestEnv::cachedFixture(QStringLiteral("text-html-v1-styled.pdf"), [](const QString& path) {
        // In a PDF name, # and two hex digits stand for a character: #22 is a double quote, #27 an
        // apostrophe, #3C and #3E the angle brackets. The htmlHoldsABlockPerPage test shows what
        // becomes of them.
        const QString fonts = QStringLiteral(
            "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> "
            "/F2 << /Type /Font /Subtype /Type1 /BaseFont /Times-Bold >> "
            "/F9 << /Type /Font /Subtype /Type1 /BaseFont /Evil#22#27Font#3Cb#3E >> >> >>");
        // All pages get the same font resources, and differ only in their content stream.
        auto page = [&](const QString& content) {
            return QJsonObject{{"width", 595}, {"height", 842}, {"resources", fonts}, {"content", content}};
        };
        // PDF heights count from the bottom, so 760, 700, 640 and 580 run down the page. The 60 pt
        // steps keep the four runs on separate lines.
        const QJsonArray pages{
            page(QStringLiteral("BT /F1 10.5 Tf 72 760 Td (First page line) Tj ET "
                                "BT /F2 12 Tf 72 700 Td (Bold twelve) Tj ET "
                                "BT /F1 12 Tf 72 640 Td (<b>not markup</b> & more) Tj ET "
                                "BT /F9 12 Tf 72 580 Td (Odd font) Tj ET")),
            page(QString()),
            page(QStringLiteral("BT /F1 12 Tf 72 760 Td (Third page line) Tj ET"))};
        return PdfFixtures::write(QJsonObject{{"pages", pages}}, path);
    });
}

// Leaving both page numbers at 0 sets no range, and all three pages of the styled PDF are
// converted.
ConversionJobResult convert(int kind, const QString& pdf, const QString& outputDir, int startPage = 0,
                            int endPage = 0)
{
    ConversionJobRequest request = JobRequests::forFile(kind, pdf, outputDir);
    request.startPage = startPage;
    request.endPage = endPage;
    return JobRequests::run(request);
}

// Opens without text mode, so line ends are compared as they stand on disk. An unreadable file
// gives an empty string, which then fails the exact comparison.
QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestPdf2TxtHtmlConverters : public QObject {
    Q_OBJECT

private slots:
    // A PDF that could not be made ends the run here, before a conversion is blamed for it.
    void initTestCase()
    {
        QVERIFY(!styledPdf().isEmpty());
        QVERIFY(!WordFixtures::pdf(QStringLiteral("pages"), 10).isEmpty());
    }

    void textHasALinePerLineAndABlankLineAfterEveryPage()
    {
        QTemporaryDir out;
        const ConversionJobResult result = convert(KalembriteKinds::PdfToTxt, styledPdf(), out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(QFileInfo(result.outputPath).suffix(), QStringLiteral("txt"));
        // Page 1 gives four lines and a blank one, the empty page 2 gives only its blank line, and
        // page 3 gives one line and a blank one. That is why two blank lines follow "Odd font".
        QCOMPARE(fileText(result.outputPath),
                 QStringLiteral("First page line\nBold twelve\n<b>not markup</b> & more\nOdd font\n\n\nThird page line\n\n"));
    }

    void htmlHoldsABlockPerPageWithEscapedTextAndSafeStyles()
    {
        QTemporaryDir out;
        const ConversionJobResult result = convert(KalembriteKinds::PdfToHtml, styledPdf(), out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        const QString html = fileText(result.outputPath);
        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"UTF-8\">\n"
                                               "<title>PDF Converted</title>\n")));
        QVERIFY(html.endsWith(QStringLiteral("</div>\n</body>\n</html>\n")));

        // From here on the file is checked as a parser reads it, so text that was not escaped
        // would show up as elements.
        const QJsonObject parsed = HtmlProbe::read(result.outputPath);
        const QJsonArray pages = parsed.value(QStringLiteral("pages")).toArray();
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages[0][QStringLiteral("attrs")][QStringLiteral("id")].toString(), QStringLiteral("page1"));
        // The heading reads "page 2". An empty page keeps its block and heading but has no
        // paragraphs, so page numbers still match the PDF.
        QCOMPARE(pages[1][QStringLiteral("heading")].toString(), QStringLiteral("第 2 页"));
        QCOMPARE(pages[1][QStringLiteral("paragraphs")].toArray().size(), 0);
        // The parser has undone the escaping, so the text must come back exactly as it was drawn.
        QCOMPARE(pages[0][QStringLiteral("paragraphs")][2].toString(), QStringLiteral("<b>not markup</b> & more"));
        // This is the full set of tags in the document. A b element from the page text or from the
        // font's name would be an extra entry and fail.
        QCOMPARE(parsed.value(QStringLiteral("tags")).toArray(),
                 QJsonArray({"body", "div", "h4", "head", "html", "meta", "p", "span", "style", "title"}));

        // Every span has one style attribute and nothing else, whatever the
        // font's name held.
        QStringList styles;
        for (const QJsonValue& span : parsed.value(QStringLiteral("spans")).toArray()) {
            // A double quote left in the font's name would close the style attribute early, and
            // the rest of the name would be read as further attributes.
            QCOMPARE(span.toObject().keys(), QStringList{QStringLiteral("style")});
            styles << span[QStringLiteral("style")].toString();
        }
        // Four runs on page 1, none on page 2 and one on page 3.
        QCOMPARE(styles.size(), 5);
        // Helvetica is written as Arial. The size keeps its fraction here, while the whole sizes
        // below are written as 12pt without decimals.
        QCOMPARE(styles[0], QStringLiteral("font-family:'Arial';font-size:10.5pt;"));
        QCOMPARE(styles[1], QStringLiteral("font-family:'Times-Bold';font-size:12pt;font-weight:bold;"));
        // The quote, the apostrophe and the angle brackets are dropped from the name, and its
        // letters are kept, the b between the brackets included.
        QCOMPARE(styles[3], QStringLiteral("font-family:'EvilFontb';font-size:12pt;"));
    }

    void tenPageTextMatchesItsSource()
    {
        QTemporaryDir out;
        const ConversionJobResult result =
            convert(KalembriteKinds::PdfToTxt, WordFixtures::pdf(QStringLiteral("pages"), 10), out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        // The text keeps running headers and footers; the source's body has none.
        QStringList body;
        // Anchored at both ends, so only a line that is nothing but "Page" and a number is
        // removed; a sentence that mentions a page stays in the body.
        static const QRegularExpression footer(QStringLiteral("^Page \\d+$"));
        for (const QString& line : fileText(result.outputPath).split(QLatin1Char('\n')))
            if (line != WordFixtures::runningHeaderText() && !footer.match(line).hasMatch())
                body << line;
        const WordFixtures::DocxProbe source =
            WordFixtures::probeDocx(WordFixtures::sourceDocx(QStringLiteral("pages"), 10));
        QVERIFY(source.opened);
        // Compares the text as a whole, where the slides' test only looks for the presence of
        // words.
        const double similarity = TestEnv::textSimilarity(source.text(), body.join(QLatin1Char('\n')));
        qInfo("text similarity %.4f", similarity);
        QVERIFY2(similarity >= 0.98, qPrintable(QString::number(similarity)));
    }

    void failuresLeaveNoFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<bool>("missingFolder");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("message");
        // Each kind gets the same five cases, ten rows in all. The casts make the loop variable an
        // int, which is the type the column was declared with.
        for (int kind : {int(KalembriteKinds::PdfToTxt), int(KalembriteKinds::PdfToHtml)}) {
            const QString tag = kind == KalembriteKinds::PdfToTxt ? QStringLiteral("text, ") : QStringLiteral("HTML, ");
            // The expected message says that the output folder does not exist.
            QTest::newRow(qPrintable(tag + "missing output folder"))
                << kind << styledPdf() << true << 0 << QStringLiteral("输出文件夹不存在");
            // The PDF has three pages, so page 4 is the first start past the end.
            QTest::newRow(qPrintable(tag + "range past the end"))
                << kind << styledPdf() << false << 4 << QStringLiteral("页码范围无效");
            QTest::newRow(qPrintable(tag + "damaged")) << kind << WordFixtures::damagedPdf() << false << 0 << QString();
            // The file itself is readable here but has no pages, which has a message of its own.
            QTest::newRow(qPrintable(tag + "no pages"))
                << kind << TestEnv::dataDir() + QStringLiteral("/fuzz/fpdf/no-pages.pdf") << false << 0
                << QStringLiteral("PDF 文件没有页面");
            QTest::newRow(qPrintable(tag + "encrypted without password"))
                << kind << WordFixtures::encryptedPdf() << false << 0 << QString();
        }
    }

    void failuresLeaveNoFile()
    {
        QFETCH(int, kind);
        QFETCH(QString, pdf);
        QFETCH(bool, missingFolder);
        QFETCH(int, startPage);
        QFETCH(QString, message);
        QTemporaryDir out;
        // The missing folder is a path inside the temporary one that is never created, so anything
        // made there would show up in the listing below.
        const QString folder = missingFolder ? out.filePath(QStringLiteral("missing")) : out.path();
        const ConversionJobResult result = convert(kind, pdf, folder, startPage);
        QVERIFY(!result.success);
        QVERIFY(!result.message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(result.message, message);
        // Folders are listed too, so a converter that created the missing output folder would
        // fail, and hidden entries cover temporary files with a leading dot. Without
        // NoDotAndDotDot the list would never be empty.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void stoppedRunWritesNothing_data()
    {
        QTest::addColumn<bool>("html");
        QTest::newRow("text") << false;
        QTest::newRow("HTML") << true;
    }

    void stoppedRunWritesNothing()
    {
        QFETCH(bool, html);
        QTemporaryDir out;
        Pdf2TxtConverter text;
        HtmlConverter page;
        // The two classes differ, so the conditional needs one side cast to the base for a common
        // type. The result is a reference to the chosen object, so the callback and convert()
        // share one cancelled flag.
        IConverter& converter = html ? static_cast<IConverter&>(page) : text;
        const QString target = out.filePath(QStringLiteral("stopped.out"));
        // The stop comes at page 1 of three, while pages are still to be converted.
        const ConvertResult result = converter.convert(styledPdf(), target, {}, [&](int current, int, int) {
            if (current == 1)
                converter.cancelled = true;
        });
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("转换已取消"));
        // The folder was empty before the run, so whatever is listed would come from the stopped
        // conversion.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

// As the class is defined in a .cpp file, its moc file is included after it; no GUI application is
// started.
QTEST_GUILESS_MAIN(TestPdf2TxtHtmlConverters)
#include "test_pdf2txt_html_converters.moc"
