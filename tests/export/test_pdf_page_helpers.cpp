/*
 * Checks the helpers that prepare PDF pages for export: scaling to A4, joining text lines and
 * paragraphs, dropping running headers and footers, and telling text pages from scanned ones. Most
 * cases build text runs or page sizes in memory, call one helper and compare the outcome with
 * values worked out by hand. The content classification needs a real page, so it has a Python
 * script draw a PDF, opens it with PDFium under the shared lock and classifies its first page.
 * Slots ending in _data fill a table, and the slot of the same name then runs once per row.
 */
#include "pdf/pdf_document_handle.h"
#include "pdf/pdf_page_handle.h"
#include "conversion/convert_options.h"
#include "export/pdf_page_helpers.h"
#include "pdf/pdf_access.h"
#include "platform/fpdf/fpdf.h"
#include "support/testing_env.h"

#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTest>

using namespace Varnethert;

namespace {

// The defaults give runs one shared style, so a case differs in size or weight only where it says
// so.
TextRun run(const std::string& text, int size = 22, bool bold = false, const std::string& font = "Arial")
{
    TextRun r;
    r.text = text;
    r.fontName = font;
    r.fontSize = size;
    r.bold = bold;
    return r;
}

// Adds no separator of its own. A space between two runs in a compared text therefore comes from
// the input or from the helper under test.
std::string joined(const TextParagraph& paragraph)
{
    std::string text;
    for (const TextRun& r : paragraph)
        text += r.text;
    return text;
}

// Pages of 600 x 800 points: the number of visible characters and the share
// of the page a picture covers, one case per page.
const char kCoveragePdf[] = R"PY(
import sys, fitz
cases = [(int(a), float(b), c) for a, b, c in (s.split(":") for s in sys.argv[2].split(","))]
doc = fitz.open()
png = fitz.Pixmap(fitz.csRGB, fitz.IRect(0, 0, 8, 8), False)
png.set_rect(png.irect, (200, 30, 30))
data = png.tobytes("png")
for chars, coverage, where in cases:
    page = doc.new_page(width=600, height=800)
    if coverage > 0:
        h = 800 * coverage
        rect = fitz.Rect(0, 0, 600, h) if where == "in" else fitz.Rect(-300, 0, 600, h)
        page.insert_image(rect, stream=data, keep_proportion=False)
    text = "x" * chars
    for row in range(0, chars, 50):
        page.insert_text((20, 700 - row / 50 * 14), text[row:row + 50], fontsize=10)
doc.save(sys.argv[1])
)PY";

} // namespace

class TestPdfPageHelpers : public QObject {
    Q_OBJECT

private slots:
    void fitToA4Scale_data()
    {
        QTest::addColumn<QList<QSizeF>>("pages");
        QTest::addColumn<double>("scale");
        QTest::newRow("A4") << QList<QSizeF>{{595.28, 841.89}} << 1.0;
        // Dividing 595.28 by 595.78 would give about 0.9992. The expected value is exactly 1.0, so
        // an excess of half a point must be tolerated and not scaled away.
        QTest::newRow("half a point over A4") << QList<QSizeF>{{595.78, 842.39}} << 1.0;
        QTest::newRow("small pages never enlarge") << QList<QSizeF>{{300, 400}} << 1.0;
        // The height of 792 fits into 841.89, so the width alone decides: 595.28 / 612 is about
        // 0.973.
        QTest::newRow("Letter") << QList<QSizeF>{{612, 792}} << 595.28 / 612;
        // A landscape page is measured against A4 on its side. Against upright A4 the width would
        // force it down to about 0.71.
        QTest::newRow("A4 landscape") << QList<QSizeF>{{841.89, 595.28}} << 1.0;
        QTest::newRow("A4 upright and on its side") << QList<QSizeF>{{595.28, 841.89}, {841.89, 595.28}} << 1.0;
        QTest::newRow("Letter landscape") << QList<QSizeF>{{792, 612}} << 595.28 / 612;
        // 1683.78 is twice 841.89, the long side of A4. The strip is wider than high, so its width
        // is held against that side and gives 0.5.
        QTest::newRow("wide strip") << QList<QSizeF>{{1683.78, 300}} << 0.5;
        // The middle page is twice A4 in both directions and asks for 0.5, the Letter page for
        // only about 0.973. One scale serves the whole document, so the smallest has to win.
        QTest::newRow("one large page rules all") << QList<QSizeF>{{595, 842}, {1190.56, 1683.78}, {612, 792}}
                                                  << 0.5;
        QTest::newRow("no pages") << QList<QSizeF>{} << 1.0;
    }

    void fitToA4Scale()
    {
        QFETCH(QList<QSizeF>, pages);
        QFETCH(double, scale);
        std::vector<PageSize> sizes;
        for (const QSizeF& page : pages)
            sizes.push_back({page.width(), page.height()});
        // The qualified name is needed because the test slot has the same name and would hide the
        // function.
        QCOMPARE(Varnethert::fitToA4Scale(sizes), scale);
    }

    void appendLineRuns_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("joined");
        QTest::newRow("words get a space") << "jumps over the" << "lazy dog" << "jumps over the lazy dog";
        QTest::newRow("digits get a space") << "chapter 3" << "4 more" << "chapter 3 4 more";
        QTest::newRow("Chinese joins directly") << "春江潮水" << "连海平" << "春江潮水连海平";
        QTest::newRow("hyphen needs no space") << "well-" << "known" << "well-known";
        QTest::newRow("trailing space kept") << "over " << "the" << "over the";
        QTest::newRow("into an empty paragraph") << "" << "alone" << "alone";
    }

    void appendLineRuns()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, joined);
        TextParagraph target;
        // An empty first text gives a paragraph without runs, not one holding an empty run, so the
        // last row tests a target that is really empty.
        if (!first.isEmpty())
            target.push_back(run(first.toStdString()));
        // The first source run is bold and the second is not, which lets the checks below see
        // whether formatting survives the append.
        const TextParagraph source{run(second.toStdString(), 22, true), run(" tail")};
        Varnethert::appendLineRuns(target, source);
        QCOMPARE(QString::fromStdString(::joined(target)), joined + QStringLiteral(" tail"));
        // Runs are appended unchanged, never merged.
        QCOMPARE(target.size(), size_t(first.isEmpty() ? 2 : 3));
        // Counted from the end, this is the first source run in both situations: index 1 of three
        // runs, or index 0 of two when the target began empty.
        QVERIFY(target[target.size() - 2].bold);
    }

    void joinParagraphsAcrossPages()
    {
        std::vector<std::vector<TextParagraph>> pages{
            {{run("Heading.")}, {run("a sentence that goes on")}},
            {{run("over the page break")}, {run("Next paragraph.")}},
            {{run("New page, new sentence.")}},
            {{run("carried only when the style matches", 30)}},
            {},
            {{run("nothing to join after an empty page")}},
        };
        Varnethert::joinParagraphsAcrossPages(pages);
        QCOMPARE(pages[0].size(), size_t(2));
        // The heading stays apart, while the unfinished sentence takes in the first paragraph of
        // the next page, with a space put between the words.
        QCOMPARE(::joined(pages[0][1]), std::string("a sentence that goes on over the page break"));
        QCOMPARE(pages[1].size(), size_t(1));
        // The page before ends in a full stop, so there is no open sentence to carry on.
        QCOMPARE(pages[2].size(), size_t(1));
        QCOMPARE(pages[3].size(), size_t(1));
        QCOMPARE(pages[5].size(), size_t(1));
    }

    void joinRunsThroughSeveralPages()
    {
        // A page emptied by a join takes no further part.
        std::vector<std::vector<TextParagraph>> pages{{{run("one")}}, {{run("two")}}, {{run("three")}}};
        // Joining has to work from the front. "two" moves to the first page and leaves its own
        // page empty, so "three" finds no neighbour and stays. Working from the back would give
        // "one two three".
        Varnethert::joinParagraphsAcrossPages(pages);
        QCOMPARE(::joined(pages[0][0]), std::string("one two"));
        QVERIFY(pages[1].empty());
        QCOMPARE(pages[2].size(), size_t(1));
    }

    void removesRunningHeadersAndFootersOnlyInTheirBand()
    {
        // On an 842-point page the header band ends at 101, the footer band
        // starts at 741. A date and a table word are header signatures but
        // stay where they lie in the body or the footer band.
        HeaderFooterInfo info;
        info.detected = true;
        // Signatures are lower case, without spaces, and with a group of digits written as one #.
        // "2015-07-01" becomes #-#-#, and both "Page 7" and "Page 12" become page#.
        info.headerSignatures = {"annualreport", "#-#-#", "layoffpermanent"};
        info.footerSignatures = {"page#"};
        info.signatures = {"annualreport", "#-#-#", "layoffpermanent", "page#"};
        // The numbers are the upper and lower edge of each paragraph. "Annual " and "Report" are
        // separate runs, so the match must be made on the text of the whole paragraph.
        std::vector<PlacedParagraph> paragraphs{
            {{run("Annual "), run("Report")}, 40, 52},  {{run("2015-07-01")}, 40, 52},
            {{run("2015-07-01")}, 300, 312},           {{run("Layoff Permanent")}, 420, 432},
            {{run("Page 7")}, 800, 812},               {{run("Page 7")}, 60, 72},
            {{run("Annual report")}, 790, 802}};
        const std::vector<TextParagraph> body = bodyParagraphs(paragraphs, info, 842);
        QStringList kept;
        for (const TextParagraph& p : body)
            kept << QString::fromStdString(::joined(p));
        // Gone are the title and the date at 40 and the page number at 800. "Page 7" at 60 stays
        // because page# is a footer signature, and "Annual report" at 790 because its signature
        // belongs to the header.
        QCOMPARE(kept, QStringList({"2015-07-01", "Layoff Permanent", "Page 7", "Annual report"}));

        // The same rules for blocks, which carry a position and a height: 790 lies in the footer
        // band and 30 in the header band, while 400 is body.
        std::vector<TextBlock> blocks(3);
        blocks[0].runs = {run("Page 12")};
        blocks[0].y = 790;
        blocks[0].height = 12;
        blocks[1].runs = {run("Page 12")};
        blocks[1].y = 400;
        blocks[1].height = 12;
        blocks[2].runs = {run("annual report")};
        blocks[2].y = 30;
        blocks[2].height = 12;
        removeHeaderFooterBlocks(blocks, info, 842);
        QCOMPARE(blocks.size(), size_t(1));
        QCOMPARE(blocks[0].y, 400.0);

        // With nothing detected, a page number stays even in the footer band.
        HeaderFooterInfo none;
        QCOMPARE(bodyParagraphs({{{run("Page 7")}, 800, 812}}, none, 842).size(), size_t(1));
    }

    void classifyPageContent_data()
    {
        // The rows enclose the limits instead of naming them: with 200 characters the kind changes
        // from Text to Mixed somewhere between 45 and 55 percent coverage.
        QTest::addColumn<int>("characters");
        QTest::addColumn<double>("coverage");
        QTest::addColumn<QString>("placement");
        QTest::addColumn<int>("kind");
        QTest::newRow("text page") << 300 << 0.0 << "in" << int(PageContentKind::Text);
        QTest::newRow("text with a small picture") << 200 << 0.3 << "in" << int(PageContentKind::Text);
        QTest::newRow("text and a large picture") << 200 << 0.55 << "in" << int(PageContentKind::Mixed);
        QTest::newRow("text on a page-sized picture") << 200 << 0.9 << "in" << int(PageContentKind::Mixed);
        QTest::newRow("little text on a picture") << 100 << 0.7 << "in" << int(PageContentKind::Scanned);
        QTest::newRow("a few characters") << 10 << 0.0 << "in" << int(PageContentKind::Scanned);
        QTest::newRow("some text, no picture") << 100 << 0.0 << "in" << int(PageContentKind::Mixed);
        QTest::newRow("blank page") << 0 << 0.0 << "in" << int(PageContentKind::Scanned);
        // Only the part on the page counts: 45 % of the page, not the 67 % the
        // whole picture would cover.
        QTest::newRow("picture over the edge") << 200 << 0.45 << "over" << int(PageContentKind::Text);
    }

    void classifyPageContent()
    {
        QFETCH(int, characters);
        QFETCH(double, coverage);
        QFETCH(QString, placement);
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.pdf"));
        // The script reads characters:coverage:placement. For 0.45 and "over" it draws a picture
        // 900 wide and 360 high from x = -300, of which 600 x 360 lies on the page.
        const auto made = TestEnv::runPythonCode(
            QString::fromUtf8(kCoveragePdf),
            {path, QStringLiteral("%1:%2:%3").arg(characters).arg(coverage).arg(placement)});
        QVERIFY2(made.ok(), made.standardError.constData());

        // PDFium is not thread-safe. The lock is declared before the document and the page, so it
        // is released only after both have been closed.
        QMutexLocker lock(&pdfiumMutex());
        // Declared ahead of the document so that it outlives it: PDFium goes on reading from the
        // memory a document was loaded from.
        QByteArray buffer;
        QString error;
        const Varnethert::PdfDocumentHandle document(loadPdfDocument(path, nullptr, &buffer, &error));
        QVERIFY2(document, qPrintable(error));
        const Varnethert::PdfPageHandle page(FPDF_LoadPage(document.get(), 0));
        QVERIFY(page);
        // The expected kinds hold for the default options, so changing a default limit can move a
        // row to another kind.
        ConvertOptions options;
        QCOMPARE(int(Varnethert::classifyPageContent(page.get(), options)), kind);
    }
};

QTEST_GUILESS_MAIN(TestPdfPageHelpers)
#include "test_pdf_page_helpers.moc"
