/*
 * Tests a compressor that rebuilds PDF pages as JPEG pictures, from the settings it derives from a
 * quality number to page ranges, progress, cancelling, passwords and failures. Two inputs serve
 * most tests: a ten-page text document written once at the start, and a photograph document made
 * through Python and LibreOffice, whose path comes from a fixture cache. The PDF library has to be
 * initialised before the first test, which initTestCase does. Results are judged both by the
 * returned structure and from outside, with probePages turning PyMuPDF's view of a file into
 * sizes, formats and channel counts.
 */
#include "image/pdf_compressor.h"

#include "conversion/convert_options.h"
#include "platform/fpdf/fpdf.h"
#include "support/pdf_fixtures.h"
#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using Varnethert::ConvertOptions;

namespace {

// Three pages of photographs (noise, so that they do not compress on their
// own), written by LibreOffice as an office user's PDF would be.
const char* kMakePhotoDocx = R"PY(
import io, random, sys
import docx
from docx.shared import Cm
from PIL import Image
random.seed(7)
doc = docx.Document()
for page in range(3):
    image = Image.effect_noise((900, 650), 60).convert("RGB")
    tint = Image.new("RGB", image.size, (40 * page, 120, 200))
    photo = Image.blend(image, tint, 0.5)
    data = io.BytesIO()
    photo.save(data, "PNG")
    data.seek(0)
    doc.add_paragraph("Photograph %d" % (page + 1))
    doc.add_picture(data, width=Cm(15))
    if page < 2:
        doc.add_page_break()
doc.save(sys.argv[1])
)PY";

// Builds the document in two steps inside the cache's callback: Python writes a DOCX, then
// LibreOffice turns it into a PDF. Failure of either step makes the callback return false, and the
// tests take an empty path as the sign that no fixture could be made.
QString photoPdf()
{
    return TestEnv::cachedFixture(QStringLiteral("image-photos-3pages.pdf"), [](const QString& target) {
        QTemporaryDir dir;
        const QString docx = dir.filePath(QStringLiteral("photos.docx"));
        if (!TestEnv::runPythonCode(QString::fromUtf8(kMakePhotoDocx), {docx}).ok())
            return false;
        const QString pdf = TestEnv::convertWithLibreOffice(docx, QStringLiteral("pdf"), dir.path());
        // The copy has to happen here, because the temporary directory and the PDF in it are
        // deleted when the callback returns. QFile::copy does not overwrite, so the target must
        // not exist yet.
        return !pdf.isEmpty() && QFile::copy(pdf, target);
    });
}

// One page as PyMuPDF sees it: its size in points (rounded) and, for each
// picture on it, the picture's stored format, pixel size and colour channels.
struct ProbedPage {
    QSize size;
    // The three lists run in parallel: entry i of each describes the same picture. An empty list
    // means a page without pictures.
    QStringList imageFormats;
    QList<QSize> imageSizes;
    QList<int> imageChannels;
};

// The script prints one JSON array with an object per page, which is unpacked here in page order.
// Output that is not a JSON array gives an empty list and no error, so a comparison of the page
// count is what reveals a failed probe.
QList<ProbedPage> probePages(const QString& path)
{
    const TestEnv::ProcessOutput out = TestEnv::runPythonCode(QStringLiteral(R"PY(
import fitz, json, sys
doc = fitz.open(sys.argv[1])
pages = []
for page in doc:
    images = [doc.extract_image(image[0]) for image in page.get_images(full=True)]
    pages.append({"size": [round(page.rect.width), round(page.rect.height)],
                  "images": [[image["ext"], image["width"], image["height"], image["colorspace"]]
                             for image in images]})
print(json.dumps(pages))
)PY"),
                                                              {path});
    QList<ProbedPage> pages;
    for (const QJsonValue& value : QJsonDocument::fromJson(out.standardOutput).array()) {
        const QJsonObject page = value.toObject();
        const QJsonArray size = page.value(QStringLiteral("size")).toArray();
        ProbedPage probed{QSize(size.at(0).toInt(), size.at(1).toInt()), {}, {}, {}};
        for (const QJsonValue& image : page.value(QStringLiteral("images")).toArray()) {
            // The positions follow the array the script builds: format, width, height, number of
            // colour channels. A change to the order there has to be made here as well.
            probed.imageFormats.append(image.toArray().at(0).toString());
            probed.imageSizes.append(QSize(image.toArray().at(1).toInt(), image.toArray().at(2).toInt()));
            probed.imageChannels.append(image.toArray().at(3).toInt());
        }
        pages.append(probed);
    }
    return pages;
}

// A file that cannot be opened reads as empty, so a comparison with known, non-empty content fails
// in that case.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both ends belong to the range, so 3 and 5 mean three pages. Zero for both leaves the range open
// and gives the whole document.
ConvertOptions pageRange(int start, int end, const QString& password = {})
{
    ConvertOptions options;
    options.startPage = start;
    options.endPage = end;
    options.password = password;
    return options;
}

} // namespace

class TestPdfCompressor : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Shared as input by many tests, so none may write to it: one compares the output with its
    // exact bytes, and others copy, cut or encrypt it.
    QString tenPages;

private slots:
    void initTestCase()
    {
        // Qt Test runs this slot once before the other tests and skips them all if it fails, so
        // they can rely on the library being ready and on the input being there.
        FPDF_InitLibrary();
        tenPages = dir.filePath(QStringLiteral("ten.pdf"));
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(10, 595, 842), tenPages));
    }

    void derivesItsSettingsFromTheQuality_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<double>("renderDpi");
        QTest::addColumn<int>("jpegQuality");
        QTest::newRow("100") << 100 << 150.0 << 85;
        QTest::newRow("50") << 50 << 111.0 << 52;
        QTest::newRow("1") << 1 << 72.78 << 25;
        QTest::newRow("0 is used as 1") << 0 << 72.78 << 25;
        // Here the two settings part: the resolution has already risen to 72 + 7.02 = 79.02, while
        // the JPEG quality is still the same 25 as for 1.
        QTest::newRow("9 stays at the JPEG floor") << 9 << 79.02 << 25;
    }

    void derivesItsSettingsFromTheQuality()
    {
        QFETCH(int, quality);
        QFETCH(double, renderDpi);
        QFETCH(int, jpegQuality);
        const PdfCompressSettings settings = pdfCompressSettings(quality);
        // The resolutions are computed fractions, so an exact comparison could fail in the last
        // bits. qFuzzyCompare is relative and suits values well away from zero, as these are.
        QVERIFY(qFuzzyCompare(settings.renderDpi, renderDpi));
        QCOMPARE(settings.jpegQuality, jpegQuality);
    }

    void shrinksAPdfOfPhotographs_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("percentOfInput"); // at most
        QTest::newRow("1") << 1 << 10;
        QTest::newRow("50") << 50 << 33;
        QTest::newRow("100") << 100 << 90;
    }

    // Photographs come out smaller, page for page of the same size, each page
    // one JPEG picture at the resolution the quality asks for; qpdf finds the
    // file sound and pdfinfo reads its pages.
    void shrinksAPdfOfPhotographs()
    {
        QFETCH(int, quality);
        QFETCH(int, percentOfInput);
        const QString input = photoPdf();
        QVERIFY2(!input.isEmpty(), "LibreOffice could not make the fixture");
        const QString output = dir.filePath(QStringLiteral("photos_compressed.pdf"));
        QList<int> percents;
        // Empty options select the whole document, the first callback collects the progress, and
        // the empty second one means that nothing can cancel the run.
        const PdfCompressResult result = PdfCompressor().compress(
            input, output, {}, quality, [&](int p) { percents.append(p); }, {});
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.pageCount, 3);
        // One report follows each page, with the percentage cut down to a whole number: 2 * 100 /
        // 3 gives 66, not 67. The last report has to be exactly 100.
        QCOMPARE(percents, QList<int>({33, 66, 100}));
        // Multiplying both sides keeps the comparison in whole numbers. With a limit of 33, an
        // input of 3,000,000 bytes allows an output of at most 990,000.
        QVERIFY2(QFileInfo(output).size() * 100 <= QFileInfo(input).size() * percentOfInput,
                 qPrintable(QStringLiteral("%1 -> %2 bytes").arg(QFileInfo(input).size()).arg(QFileInfo(output).size())));

        // LibreOffice writes the paper size of the machine's locale.
        const QSize paper = probePages(input).first().size;
        const QList<ProbedPage> pages = probePages(output);
        QCOMPARE(pages.size(), 3);
        // A point is 1/72 inch, so the resolution divided by 72 gives pixels per point. At quality
        // 100 that is 150 / 72, and a page of 595 x 842 points becomes 1240 x 1754 pixels.
        const double pixelsPerPoint = pdfCompressSettings(quality).renderDpi / 72.0;
        const QSize pixels(qRound(paper.width() * pixelsPerPoint), qRound(paper.height() * pixelsPerPoint));
        for (const ProbedPage& page : pages) {
            QCOMPARE(page.size, paper);
            QCOMPARE(page.imageFormats, QStringList({QStringLiteral("jpeg")}));
            QCOMPARE(page.imageChannels, QList<int>({3}));
            // The paper size was rounded to whole points by the probe and can be half a point off,
            // which is about one pixel at 150 dpi. Hence the tolerance of one pixel per side.
            const QSize stored = page.imageSizes.first();
            QVERIFY2(std::abs(stored.width() - pixels.width()) <= 1 && std::abs(stored.height() - pixels.height()) <= 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(stored.width()).arg(stored.height())));
        }

        QVERIFY(TestEnv::run(QStringLiteral("qpdf"), {QStringLiteral("--check"), output}).ok());
        // With -f and -l pdfinfo prints a numbered size line for each page in the range instead of
        // a single one for the document. The pattern below counts those lines, so a page of
        // another size lowers the count under 3.
        const TestEnv::ProcessOutput info =
            TestEnv::run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                     QStringLiteral("3"), output});
        QVERIFY(info.ok());
        QVERIFY(info.standardOutput.contains("Creator:         Kalembrite"));
        QVERIFY(info.standardOutput.contains("Pages:           3"));
        const QRegularExpression pageSize(
            QStringLiteral("Page +\\d+ size: +%1 x %2 pts").arg(paper.width()).arg(paper.height()));
        QCOMPARE(QString::fromUtf8(info.standardOutput).count(pageSize), 3);
    }

    // The quality acts on the file: each step down writes fewer bytes, and
    // the lowest a fraction of the highest.
    void aLowerQualityWritesASmallerFile()
    {
        const QString input = photoPdf();
        QVERIFY2(!input.isEmpty(), "LibreOffice could not make the fixture");
        QList<qint64> sizes;
        // Runs from high to low, so sizes 0, 1 and 2 belong to qualities 100, 70 and 30.
        for (const int quality : {100, 70, 30}) {
            const QString output = dir.filePath(QStringLiteral("photos_q%1.pdf").arg(quality));
            const PdfCompressResult result = PdfCompressor().compress(input, output, {}, quality, {}, {});
            QVERIFY2(result.success, qPrintable(result.message));
            sizes.append(QFileInfo(output).size());
        }
        // The last condition wants the smallest file below a quarter of the largest. Resolution
        // does part of this: by the line that the settings rows follow, quality 30 renders at 95.4
        // dpi against 150, about 40 percent of the pixels. The lower JPEG quality has to bring the
        // rest.
        QVERIFY2(sizes.at(0) > sizes.at(1) && sizes.at(1) > sizes.at(2) && sizes.at(2) * 4 < sizes.at(0),
                 qPrintable(QStringLiteral("%1, %2, %3 bytes").arg(sizes.at(0)).arg(sizes.at(1)).arg(sizes.at(2))));
    }

    // A plain text document grows when rebuilt from pictures: the output is
    // then the input's own bytes, and the log says so.
    void keepsTheSmallerFile()
    {
        const QString output = dir.filePath(QStringLiteral("ten_compressed.pdf"));
        // ignoreMessage is also a requirement: the test fails if no message matches. One call
        // accounts for one message, so this line asks for at least one page report and the next
        // for the notice about the kept input.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[PdfCompress\\] Page")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("not smaller.*keeping the input's pages")));
        const PdfCompressResult result = PdfCompressor().compress(tenPages, output, {}, 100, {}, {});
        QVERIFY2(result.success, qPrintable(result.message));
        // The count still gives the pages that were processed, although the file written is a copy
        // of the input.
        QCOMPARE(result.pageCount, 10);
        QCOMPARE(fileBytes(output), fileBytes(tenPages));
    }

    // A page of black text on white is stored as a one-channel picture.
    void storesAGreyPageAsOneChannel()
    {
        const QString output = dir.filePath(QStringLiteral("grey.pdf"));
        // Asking for one page of ten makes the result unmistakable: the input's own bytes would
        // fail the page count below.
        const PdfCompressResult result = PdfCompressor().compress(tenPages, output, pageRange(2, 2), 70, {}, {});
        QVERIFY2(result.success, qPrintable(result.message));
        const QList<ProbedPage> pages = probePages(output);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().imageFormats, QStringList({QStringLiteral("jpeg")}));
        QCOMPARE(pages.first().imageChannels, QList<int>({1}));
        QVERIFY(TestEnv::run(QStringLiteral("qpdf"), {QStringLiteral("--check"), output}).ok());
    }

    void convertsThePageRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("pages");
        QTest::newRow("3 to 5") << 3 << 5 << 3;
        QTest::newRow("start past the end gives the last page") << 12 << 0 << 1;
        QTest::newRow("end before start gives the start page") << 5 << 3 << 1;
        QTest::newRow("open range gives every page") << 0 << 0 << 10;
    }

    void convertsThePageRange()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, pages);
        const QString output = dir.filePath(QStringLiteral("range.pdf"));
        // The count is checked in the result and again in the file, so the two cannot drift apart.
        // For the open range this holds whether the output was rebuilt or is the input's own
        // bytes.
        const PdfCompressResult result = PdfCompressor().compress(tenPages, output, pageRange(start, end), 30, {}, {});
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.pageCount, pages);
        const QList<ProbedPage> probed = probePages(output);
        QCOMPARE(probed.size(), pages);
        QCOMPARE(probed.first().size, QSize(595, 842));
    }

    // Unreadable input and a stop leave no file behind, and an existing
    // output stays as it was.
    void failsWithoutLeavingAFile_data()
    {
        // The kind selects how the input is made. An empty message accepts whatever text the
        // compressor gives, as long as there is some.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("cancelAfter"); // pages before the cancel answers true; -1 never
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << "encrypted" << -1 << "";
        QTest::newRow("damaged PDF") << "damaged" << -1 << "";
        QTest::newRow("text named .pdf") << "text" << -1 << "";
        QTest::newRow("cancel before the first page") << "plain" << 0 << "用户已取消";
        QTest::newRow("cancel after two pages") << "plain" << 2 << "用户已取消";
    }

    void failsWithoutLeavingAFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, cancelAfter);
        QFETCH(QString, message);
        // A new directory for each row, so that the files in it can be counted exactly at the end.
        QTemporaryDir scratch;
        QString input = scratch.filePath(QStringLiteral("in.pdf"));
        if (kind == QLatin1String("encrypted")) {
            QVERIFY(PdfFixtures::encrypt(tenPages, input, QStringLiteral("user"), QStringLiteral("owner"), 256));
        } else if (kind == QLatin1String("damaged")) {
            // The file object lives only in this branch. Its destructor flushes and closes the
            // file, so the bytes are on disk before the compressor reads them.
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The first 300 bytes keep the start of the document but lose its end, where a PDF
            // reader looks for the cross-reference table.
            file.write(fileBytes(tenPages).left(300));
        } else if (kind == QLatin1String("text")) {
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a pdf at all\n");
        } else {
            QVERIFY(QFile::copy(tenPages, input));
        }
        const QString output = scratch.filePath(QStringLiteral("in_compressed.pdf"));
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old output");
        // The object stays alive until the test ends, so without this call the text could still
        // sit in its buffer while the compressor runs.
        old.close();

        int asked = 0;
        // The cancel callback counts how often it is asked. With cancelAfter 2 it answers false,
        // false, then true, so two pages are finished before the stop; with 0 it stops at the
        // first question. A value of -1 ends the expression early and never cancels.
        const PdfCompressResult result = PdfCompressor().compress(
            input, output, pageRange(0, 0, kind == QLatin1String("encrypted") ? QStringLiteral("wrong") : QString()),
            60, {}, [&] { return cancelAfter >= 0 && asked++ >= cancelAfter; });
        QVERIFY(!result.success);
        QVERIFY(!result.message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(result.message, message);
        // Pages finished before a cancel are still counted, while -1 is raised to 0 because
        // unreadable input yields no page.
        QCOMPARE(result.pageCount, std::max(cancelAfter, 0));
        QCOMPARE(fileBytes(output), QByteArray("old output"));
        // Only the input and the old output may remain. Hidden files are included so that a
        // leftover temporary file with a leading dot is noticed too.
        QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // The right password opens a protected document; its output is the
    // rebuilt file, never the still protected input.
    void opensAProtectedDocumentWithItsPassword()
    {
        const QString input = dir.filePath(QStringLiteral("protected.pdf"));
        QVERIFY(PdfFixtures::encrypt(tenPages, input, QStringLiteral("user"), QStringLiteral("owner"), 256));
        const QString output = dir.filePath(QStringLiteral("protected_compressed.pdf"));
        const PdfCompressResult result =
            PdfCompressor().compress(input, output, pageRange(1, 2, QStringLiteral("user")), 40, {}, {});
        QVERIFY2(result.success, qPrintable(result.message));
        // The probe passes no password, so reading two pages also shows that the output is not
        // protected.
        QCOMPARE(probePages(output).size(), 2);
    }
};

QTEST_MAIN(TestPdfCompressor)
#include "test_pdf_compressor.moc"
