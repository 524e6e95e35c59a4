// PDF to PowerPoint end to end through the job service: the package's parts
// and slides as written, and the slides as LibreOffice Impress shows them.

#include "conversion/convert_kinds.h"
#include "export/pdf2pptx_converter.h"
#include "ooxml/opc_package_reader.h"

#include "support/job_requests.h"
#include "support/office_readback.h"
#include "support/table_fixtures.h"
#include "support/testing_env.h"
#include "support/word_fixtures.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Varnethert;

namespace {

// Two pages of pictures (two, then one) with a line near the top and one
// near the bottom; a page of 14,400 pt square; a page of 20 pt square; a
// page holding 2,000 small pictures.
const char kGeometryPdfs[] = R"PY(
import sys, fitz
out = sys.argv[1]
def picture(w, h, colour):
    pix = fitz.Pixmap(fitz.csRGB, fitz.IRect(0, 0, w, h), False)
    pix.set_rect(pix.irect, colour)
    return pix.tobytes("png")
doc = fitz.open()
for count in (2, 1):
    page = doc.new_page(width=595, height=842)
    for k in range(count):
        page.insert_image(fitz.Rect(0 + 200 * k, 0, 150 + 200 * k, 100), stream=picture(60, 40, (200, 40 * k, 40)))
    page.insert_text((72, 300), "Top line of the page", fontsize=12)
    page.insert_text((72, 820), "Bottom line of the page", fontsize=12)
doc.save(out + "/pictures.pdf")
doc = fitz.open()
page = doc.new_page(width=14400, height=14400)
page.insert_text((720, 1440), "Huge page text", fontsize=200)
doc.save(out + "/huge.pdf")
doc = fitz.open()
page = doc.new_page(width=20, height=20)
page.insert_text((2, 12), "tiny", fontsize=6)
doc.save(out + "/tiny.pdf")
doc = fitz.open()
page = doc.new_page(width=595, height=842)
tile = picture(4, 4, (10, 120, 200))
page.insert_image(fitz.Rect(10, 40, 20, 50), stream=tile)
# The other placements go into one content stream: inserting them one by one
# rewrites the page's contents each time and takes minutes on a busy machine.
name = page.get_images(full=True)[0][7]
placements = []
for k in range(1, 2000):
    x, y = (k % 40) * 14 + 10, (k // 40) * 15 + 40
    placements.append("q 10 0 0 10 %d %d cm /%s Do Q" % (x, 842 - y - 10, name))
extra = doc.get_new_xref()
doc.update_object(extra, "<<>>")
doc.update_stream(extra, "\n".join(placements).encode())
contents = " ".join("%d 0 R" % xref for xref in page.get_contents() + [extra])
doc.xref_set_key(page.xref, "Contents", "[" + contents + "]")
doc.save(out + "/many.pdf")
)PY";

// A page with a heading across, a label running up its left margin and one
// running down its right margin, as turned table headings and axis titles are.
const char kTurnedTextPdf[] = R"PY(
import sys, fitz
doc = fitz.open()
page = doc.new_page(width=595, height=842)
page.insert_text((72, 80), "Regional sales", fontsize=16)
page.insert_text((60, 500), "Thousands of units sold", fontsize=12, rotate=90)
page.insert_text((540, 300), "Source: annual survey", fontsize=12, rotate=270)
doc.save(sys.argv[1])
)PY";

// The script saves straight to the path it is handed, so this fixture is a single file, unlike the
// folder that geometryPdf() fills.
QString turnedTextPdf()
{
    return TestEnv::cachedFixture(QStringLiteral("pptx-v1-turned-text.pdf"), [](const QString& path) {
        const auto out = TestEnv::runPythonCode(QString::fromUtf8(kTurnedTextPdf), {path});
        // Python's own error text goes to the log, since the caller only learns that the fixture
        // is missing.
        if (!out.ok())
            qWarning("%s", out.standardError.constData());
        return out.ok();
    });
}

// The text boxes of a slide: each p:sp's bodyPr and its text.
struct SlideTextBox {
    // The whole opening a:bodyPr tag with its attributes, or empty when the shape has none; the
    // turned-text test reads the vert attribute from it.
    QString bodyProperties;
    // The shape's runs joined with nothing between them, so paragraphs of one box run together;
    // XML entities stay escaped.
    QString text;
};

// Finds shapes with patterns instead of an XML parser. Pictures and table frames use other
// elements, so table cell texts are never returned here. A dot does not match a newline by
// default, so a shape is found only when its XML sits on one line.
QList<SlideTextBox> textBoxesOf(const QString& slide)
{
    QList<SlideTextBox> boxes;
    // The closing bracket right after p:sp keeps p:spPr and p:spTree from matching, and the lazy
    // group ends at the first closing tag, so two neighbouring shapes are not taken as one.
    static const QRegularExpression shape(QStringLiteral("<p:sp>(.*?)</p:sp>"));
    static const QRegularExpression body(QStringLiteral("<a:bodyPr[^>]*>"));
    static const QRegularExpression run(QStringLiteral("<a:t>([^<]*)</a:t>"));
    for (auto it = shape.globalMatch(slide); it.hasNext();) {
        const QString xml = it.next().captured(1);
        // captured(0) is the full match, and an empty string when there is no match, so a shape
        // without a bodyPr still gives a box.
        SlideTextBox box{body.match(xml).captured(0), {}};
        for (auto r = run.globalMatch(xml); r.hasNext();)
            box.text += r.next().captured(1);
        boxes << box;
    }
    return boxes;
}

// One script run writes all four PDFs into one cached folder, and name picks a file from it, such
// as "huge.pdf". The name itself is not checked here.
QString geometryPdf(const QString& name)
{
    const QString folder = TestEnv::cachedFixture(QStringLiteral("pptx-v2-geometry"), [](const QString& path) {
        // The script saves into this folder and does not create it, so it has to exist before
        // Python starts.
        QDir().mkpath(path);
        const auto out = TestEnv::runPythonCode(QString::fromUtf8(kGeometryPdfs), {path});
        if (!out.ok())
            qWarning("%s", out.standardError.constData());
        return out.ok();
    });
    // A failed fixture must stay an empty string: adding the name to it would give
    // "/pictures.pdf", which would pass the isEmpty() check in initTestCase().
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

// Runs a whole job, as opposed to calling the converter directly as stoppedRunKeepsWhatWasThere()
// does. The default startPage of 0 sets no range, so the two-page document gives two slides.
ConversionJobResult convert(const QString& pdf, const QString& outputDir, const QString& password = {},
                            int startPage = 0)
{
    ConversionJobRequest request = JobRequests::forFile(KalembriteKinds::PdfToPpt, pdf, outputDir);
    request.pdfPassword = password;
    request.startPage = startPage;
    return JobRequests::run(request);
}

// The parts of a package, read whole.
struct Package {
    // Stays false when the library does not start or the package does not open; the other members
    // are then empty, so tests check this or look for content that must be there.
    bool opened = false;
    // Keyed by part name without a leading slash, as in "ppt/slides/slide1.xml".
    QMap<QString, QString> parts; // text parts
    // The slide parts first, then the numbered pictures. The presentation and relationship parts
    // are read into parts but not listed here.
    QStringList names;

    // Reads everything in the constructor, so that a test works on plain strings after the reader
    // and the library are gone.
    explicit Package(const QString& path)
    {
        if (opcInitLibrary() != 0)
            return;
        {
            // The inner block ends the reader's life before opcFreeLibrary() is called below;
            // without it the reader would be destroyed after the library it uses was shut down.
            OpcPackageReader reader;
            opened = reader.open(path);
            if (opened) {
                for (const SlideEntry& slide : listSlides(reader.container))
                    names << slide.first;
                // The two extra names are joined to a temporary list, so they are read but do not
                // turn up in names.
                for (const QString& name : names + QStringList{"ppt/presentation.xml", "ppt/slides/_rels/slide2.xml.rels"})
                    parts[name] = QString::fromUtf8(readPart(reader.container, name));
                // Stops at the first missing number, so finding image2000.png in names also proves
                // that 1 to 1999 exist. The limit of 4000 is twice the largest count a test here
                // expects.
                for (int k = 1; k <= 4000; ++k) {
                    const QString media = QStringLiteral("ppt/media/image%1.png").arg(k);
                    if (!opcPartFind(reader.container, media.toUtf8().constData(), nullptr, 0))
                        break;
                    names << media;
                }
            }
        }
        // Pairs with the successful opcInitLibrary() above, and is reached whether or not the
        // package opened.
        opcFreeLibrary();
    }
    // Counts from 1 and goes by part name. An absent slide gives an empty string, so a contains()
    // check on it fails.
    QString slide(int n) const { return parts.value(QStringLiteral("ppt/slides/slide%1.xml").arg(n)); }
};

// Splits at white space and at , . ; and : so "7,581" becomes "7" and "581". Source and result go
// through the same split, which keeps the comparison even.
QStringList words(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("[\\s,.;:]+")), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the one
// it is named after. The tests share cached PDFs, but each writes into its own temporary folder.
class TestPdf2PptxConverter : public QObject {
    Q_OBJECT

private slots:
    // Builds the main fixtures first: when this slot fails, Qt Test skips the other tests, so a
    // missing tool shows up here and not as a row of conversion failures.
    void initTestCase()
    {
        QVERIFY(!WordFixtures::pdf(QStringLiteral("mixed")).isEmpty());
        QVERIFY(!WordFixtures::pdf(QStringLiteral("pages"), 10).isEmpty());
        QVERIFY(!geometryPdf(QStringLiteral("pictures.pdf")).isEmpty());
    }

    void documentBecomesOneSlidePerPageThatImpressShows()
    {
        QTemporaryDir out;
        const ConversionJobResult result = convert(WordFixtures::pdf(QStringLiteral("mixed")), out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        // The output takes the PDF's base name with the new extension.
        QCOMPARE(QFileInfo(result.outputPath).fileName(), QStringLiteral("word-v2-mixed.pptx"));

        const Package package(result.outputPath);
        QVERIFY(package.opened);
        QVERIFY(package.names.contains(QStringLiteral("ppt/media/image1.png")));
        const QString presentation = package.parts.value(QStringLiteral("ppt/presentation.xml"));
        // Slide ids start at 256, the lowest value the format allows. The closing list tag is part
        // of the expected text, so a third slide after these two would fail the check.
        QVERIFY(presentation.contains(QStringLiteral("<p:sldId id=\"256\" r:id=\"rIdSlide1\"/>"
                                                     "<p:sldId id=\"257\" r:id=\"rIdSlide2\"/></p:sldIdLst>")));
        // Page 1 is A4 as LibreOffice prints it (595.3 x 841.9 pt).
        QVERIFY(presentation.contains(QStringLiteral("<p:sldSz cx=\"7560360\" cy=\"10692000\" type=\"custom\"/>")));

        // The ruled table, with its merged header, holds the cell texts, which
        // no text box repeats; the picture comes first.
        const QString slide = package.slide(1);
        // Shapes later in a slide are drawn over earlier ones, so a picture written after the
        // table could cover it.
        QVERIFY(slide.indexOf(QStringLiteral("<p:pic>")) < slide.indexOf(QStringLiteral("<p:graphicFrame>")));
        // A merged header needs both cells: the first spans two columns, and the second stays in
        // the row as a placeholder marked hMerge. Leaving it out would give the row fewer cells
        // than the grid has columns.
        QVERIFY(slide.contains(QStringLiteral("<a:tc gridSpan=\"2\">")));
        QVERIFY(slide.contains(QStringLiteral("<a:tc hMerge=\"1\">")));
        // Exactly one hit on the whole slide shows that the cell text is in the table and not in a
        // text box as well.
        QCOMPARE(slide.count(QStringLiteral("<a:t>North</a:t>")), 1);
        QVERIFY(slide.contains(QStringLiteral("<a:t>合计</a:t>")));

        const QList<OfficeReadback::ShownPage> shown =
            OfficeReadback::pagesShownByLibreOffice(result.outputPath, out.filePath(QStringLiteral("shown")));
        QCOMPARE(shown.size(), 2);
        for (const char* text : {"Quarterly Slides", "Sales rose in every region", "North", "合计", "春江潮水连海平"})
            QVERIFY2(shown[0].text.contains(QString::fromUtf8(text)), text);
        // The landscape page is fitted into the portrait slide, not cut off.
        QCOMPARE(shown[1].width, 595);
        QVERIFY(shown[1].text.contains(QStringLiteral("The landscape page closes the report with a short outlook.")));
    }

    void impressShowsTheWordsOfTenPagesWithoutRunningHeaders()
    {
        QTemporaryDir out;
        const ConversionJobResult result = convert(WordFixtures::pdf(QStringLiteral("pages"), 10), out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        const QString shown = OfficeReadback::textShownByLibreOffice(result.outputPath, out.filePath(QStringLiteral("shown")));
        // The running header is on the PDF's pages but must not be copied to the slides.
        QVERIFY(!shown.contains(WordFixtures::runningHeaderText()));

        const WordFixtures::DocxProbe source =
            WordFixtures::probeDocx(WordFixtures::sourceDocx(QStringLiteral("pages"), 10));
        QVERIFY(source.opened);
        const QStringList sourceWords = words(source.text());
        // A set, because only presence counts: order and number of repeats in the slides play no
        // part in the share.
        QSet<QString> shownWords;
        for (const QString& word : words(shown))
            shownWords.insert(word);
        int found = 0;
        // Goes through every source word, repeats included, so a frequent word weighs more. With
        // 1000 source words, 50 may be missing: 950 / 1000 is 0.95 and still passes.
        for (const QString& word : sourceWords)
            found += shownWords.contains(word) ? 1 : 0;
        const double share = double(found) / sourceWords.size();
        qInfo("source words shown: %.4f", share);
        QVERIFY2(share >= 0.95, qPrintable(QString::number(share)));
    }

    void picturesAndTextKeepTheirPlacesAndNumbering()
    {
        QTemporaryDir out;
        const ConversionJobResult result = convert(geometryPdf(QStringLiteral("pictures.pdf")), out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        const Package package(result.outputPath);
        // Two pictures on page 1 and one on page 2 make three parts. The picture on page 2 has the
        // same size and colour as the first on page 1, and still gets its own number.
        QVERIFY(package.names.contains(QStringLiteral("ppt/media/image3.png")));
        QVERIFY(!package.names.contains(QStringLiteral("ppt/media/image4.png")));
        // The top-left picture sits at the slide's top-left corner.
        QVERIFY(package.slide(1).contains(QStringLiteral("<a:blip r:embed=\"rIdImg1\"/><a:stretch><a:fillRect/></a:stretch>"
                                                         "</p:blipFill><p:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>")));
        // Numbers run on: the second slide's picture is the third.
        QVERIFY(package.slide(2).contains(QStringLiteral("r:embed=\"rIdImg3\"")));
        // The id used on the slide must also stand in that slide's relationships part, or the
        // picture could not be found.
        QVERIFY(package.parts.value(QStringLiteral("ppt/slides/_rels/slide2.xml.rels"))
                    .contains(QStringLiteral("Id=\"rIdImg3\"")));
        // The bottom line is near the slide's bottom (842 pt = 10693400 EMU).
        const QRegularExpressionMatch bottom =
            QRegularExpression(QStringLiteral("<a:off x=\"\\d+\" y=\"(\\d+)\"/>(?:(?!<p:sp>).)*Bottom line"))
                .match(package.slide(1));
        QVERIFY(bottom.hasMatch());
        // The line's baseline is at 820 pt, which is 10414000 EMU. The box's top is a little
        // higher, so the limit is set at 10100000, about 795 pt.
        QVERIFY2(bottom.captured(1).toLongLong() > 10100000, qPrintable(bottom.captured(1)));
    }

    // A page whose glyphs are set one by one: a text box per line or
    // paragraph, not per character, and the table's words in its table only.
    void glyphByGlyphPageGivesBoxesOfLines()
    {
        QTemporaryDir out;
        const ConversionJobResult result = convert(TableFixtures::glyphByGlyphPdf(), out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        const Package package(result.outputPath);
        const QString slide = package.slide(1);
        QCOMPARE(slide.count(QStringLiteral("<p:graphicFrame>")), 1);
        const QList<SlideTextBox> boxes = textBoxesOf(slide);
        QStringList texts;
        for (const SlideTextBox& box : boxes)
            texts << box.text;
        // The page has three lines outside its table. Each may have its own box, or two may share
        // one as a paragraph; a box per glyph would give far more.
        QVERIFY2(boxes.size() >= 2 && boxes.size() <= 3, qPrintable(texts.join(" | ")));
        const QString all = texts.join(QLatin1Char(' '));
        for (const char* line : {"Annual figures by region", "Figures in thousands of units, audited.",
                                 "Next report due in spring."})
            QVERIFY2(all.count(QString::fromUtf8(line)) == 1, qPrintable(texts.join(" | ")));
        for (const char* cellWord : {"Region", "North", "7,581", "47.2%"}) {
            // The comparison is case-sensitive, so "region" in the heading does not count as the
            // cell word "Region".
            QVERIFY2(!all.contains(QString::fromUtf8(cellWord)), cellWord);
            // The closing tags around the word require the cell's text to be one run, not one run
            // per glyph.
            QVERIFY(slide.contains(QStringLiteral("<a:t>%1</a:t>").arg(QString::fromUtf8(cellWord))));
        }
    }

    // Text running up or down the page is one turned text box, as the page
    // turns it; the heading stays across.
    void turnedTextIsATurnedTextBox()
    {
        QTemporaryDir out;
        const ConversionJobResult result = convert(turnedTextPdf(), out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        const QList<SlideTextBox> boxes = textBoxesOf(Package(result.outputPath).slide(1));
        QCOMPARE(boxes.size(), 3);
        QMap<QString, QString> directions;
        for (const SlideTextBox& box : boxes) {
            // The space before vert keeps the pattern from matching the end of a longer attribute
            // name.
            static const QRegularExpression vert(QStringLiteral(" vert=\"(\\w+)\""));
            const QRegularExpressionMatch m = vert.match(box.bodyProperties);
            // Text without a vert attribute is horizontal by default, so it is recorded under the
            // format's own name for that. A box whose text was split would be filed under another
            // key, and the lookup below would give an empty string.
            directions[box.text] = m.hasMatch() ? m.captured(1) : QStringLiteral("horz");
        }
        QCOMPARE(directions.value("Regional sales"), QStringLiteral("horz"));
        // Rotated by 90 degrees, the label reads from bottom to top, which is vert270; the one
        // rotated by 270 reads from top to bottom, which is vert.
        QCOMPARE(directions.value("Thousands of units sold"), QStringLiteral("vert270"));
        QCOMPARE(directions.value("Source: annual survey"), QStringLiteral("vert"));
    }

    void extremePagesGiveSlidesImpressOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("text");
        // 14,400 pt would be 182880000 EMU, above the largest slide side of 51206400 (56 inches),
        // so the size is held at that limit. Both sides are equal, so the page stays square.
        QTest::newRow("14,400 pt square") << "huge.pdf" << "cx=\"51206400\" cy=\"51206400\"" << "Huge page text";
        // 20 pt would be 254000 EMU, below the smallest side of 914400 (1 inch), so the slide is
        // enlarged to that.
        QTest::newRow("20 pt square") << "tiny.pdf" << "cx=\"914400\" cy=\"914400\"" << "tiny";
    }

    void extremePagesGiveSlidesImpressOpens()
    {
        QFETCH(QString, name);
        QFETCH(QString, size);
        QFETCH(QString, text);
        QTemporaryDir out;
        const ConversionJobResult result = convert(geometryPdf(name), out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        const Package package(result.outputPath);
        QVERIFY(package.parts.value(QStringLiteral("ppt/presentation.xml")).contains(size));
        const QString slide = package.slide(1);
        // Text sizes are in hundredths of a point, and the format accepts 100 to 400000, that is 1
        // to 4000 pt. A page scaled this far must not push a size outside that range.
        for (const QRegularExpressionMatch& m :
             QRegularExpression(QStringLiteral("sz=\"(\\d+)\"")).globalMatch(slide))
            QVERIFY2(m.captured(1).toInt() >= 100 && m.captured(1).toInt() <= 400000, qPrintable(m.captured(0)));
        QVERIFY(OfficeReadback::textShownByLibreOffice(result.outputPath, out.filePath(QStringLiteral("shown")))
                    .contains(text));
    }

    void pageOfThousandsOfPicturesConverts()
    {
        QTemporaryDir out;
        const ConversionJobResult result = convert(geometryPdf(QStringLiteral("many.pdf")), out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        const Package package(result.outputPath);
        // All the placements on the page draw one and the same image, yet each has to become its
        // own picture on the slide: one inserted directly plus 1999 from the added content stream.
        QCOMPARE(package.slide(1).count(QStringLiteral("<p:pic>")), 2000);
        QVERIFY(package.names.contains(QStringLiteral("ppt/media/image2000.png")));
    }

    void badInputFailsWithItsMessageAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("message");
        // An empty message column means that some message is required but its wording is not
        // compared.
        QTest::newRow("damaged") << WordFixtures::damagedPdf() << QString() << 0 << QString();
        QTest::newRow("encrypted, no password") << WordFixtures::encryptedPdf() << QString() << 0 << QString();
        // The document has two pages, so a start at page 3 is the first one out of range; the
        // expected message says that the page range is invalid.
        QTest::newRow("range past the end") << WordFixtures::pdf(QStringLiteral("mixed")) << QString() << 3
                                            << QStringLiteral("页码范围无效");
    }

    void badInputFailsWithItsMessageAndLeavesNoFile()
    {
        QFETCH(QString, pdf);
        QFETCH(QString, password);
        QFETCH(int, startPage);
        QFETCH(QString, message);
        QTemporaryDir out;
        const ConversionJobResult result = convert(pdf, out.path(), password, startPage);
        QVERIFY(!result.success);
        QVERIFY(!result.message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(result.message, message);
        // Files that were begun and then given up count too: the folder must hold none.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
    }

    void encryptedDocumentConvertsWithItsPassword()
    {
        QTemporaryDir out;
        const ConversionJobResult result =
            convert(WordFixtures::encryptedPdf(), out.path(), WordFixtures::encryptedPdfPassword());
        QVERIFY2(result.success, qPrintable(result.message));
        // The heading on the first slide shows that the text was really decrypted, not just that
        // the job reported success.
        QVERIFY(Package(result.outputPath).slide(1).contains(QStringLiteral("Annual Results Overview")));
    }

    // Calls the converter directly, because the stop has to be set from inside its progress
    // callback, at a known page.
    void stoppedRunKeepsWhatWasThere()
    {
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("stopped.pptx"));
        QFile previous(target);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write("previous");
        // Closing puts the bytes on disk and releases the file before the converter is given the
        // same path.
        previous.close();
        Pdf2PptxConverter converter;
        // The stop comes with the first page's progress, before the second page.
        const ConvertResult result = converter.convert(geometryPdf(QStringLiteral("pictures.pdf")), target, {},
                                                       [&](int current, int, int) {
                                                           // The PDF has two pages, so a stop at page 1 leaves
                                                           // work undone. The flag is set while convert() is
                                                           // still running, and has to be noticed by it.
                                                           if (current == 1)
                                                               converter.cancelled = true;
                                                       });
        QVERIFY(!result.success);
        // The message says that the conversion was cancelled.
        QCOMPARE(result.message, QStringLiteral("转换已取消"));
        QVERIFY(previous.open(QIODevice::ReadOnly));
        // The old bytes must be intact, so the target cannot have been opened for writing before
        // the run was known to be complete.
        QCOMPARE(previous.readAll(), QByteArray("previous"));
        // The target as the only entry shows that no partly written file was left beside it.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("stopped.pptx")});
    }
};

// Runs the tests without a GUI application. The class with Q_OBJECT is defined in a .cpp file, so
// the moc file has to be included after it.
QTEST_GUILESS_MAIN(TestPdf2PptxConverter)
#include "test_pdf2pptx_converter.moc"
