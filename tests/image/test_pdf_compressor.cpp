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

QString photoPdf()
{
    return TestEnv::cachedFixture(QStringLiteral("image-photos-3pages.pdf"), [](const QString& target) {
        QTemporaryDir dir;
        const QString docx = dir.filePath(QStringLiteral("photos.docx"));
        if (!TestEnv::runPythonCode(QString::fromUtf8(kMakePhotoDocx), {docx}).ok())
            return false;
        const QString pdf = TestEnv::convertWithLibreOffice(docx, QStringLiteral("pdf"), dir.path());
        return !pdf.isEmpty() && QFile::copy(pdf, target);
    });
}

// PyMuPDF's page sizes in points, rounded.
QList<QSize> pageSizes(const QString& path)
{
    const TestEnv::ProcessOutput out = TestEnv::runPythonCode(
        QStringLiteral("import fitz, json, sys\n"
                       "print(json.dumps([[round(p.rect.width), round(p.rect.height)] for p in fitz.open(sys.argv[1])]))"),
        {path});
    QList<QSize> sizes;
    for (const QJsonValue& page : QJsonDocument::fromJson(out.standardOutput).array())
        sizes.append(QSize(page.toArray().at(0).toInt(), page.toArray().at(1).toInt()));
    return sizes;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    QString tenPages;

private slots:
    void initTestCase()
    {
        FPDF_InitLibrary();
        tenPages = dir.filePath(QStringLiteral("ten.pdf"));
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(10, 595, 842), tenPages));
    }

    void derivesItsSettingsFromTheQuality_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<double>("renderDpi");
        QTest::addColumn<int>("writerDpi");
        QTest::addColumn<int>("jpegQuality");
        QTest::newRow("100") << 100 << 150.0 << 150 << 85;
        QTest::newRow("50") << 50 << 111.0 << 111 << 52;
        QTest::newRow("1") << 1 << 72.78 << 73 << 25;
        QTest::newRow("0 is used as 1") << 0 << 72.78 << 73 << 25;
        QTest::newRow("9 stays at the JPEG floor") << 9 << 79.02 << 79 << 25;
    }

    void derivesItsSettingsFromTheQuality()
    {
        QFETCH(int, quality);
        QFETCH(double, renderDpi);
        QFETCH(int, writerDpi);
        QFETCH(int, jpegQuality);
        const PdfCompressSettings settings = pdfCompressSettings(quality);
        QVERIFY(qFuzzyCompare(settings.renderDpi, renderDpi));
        QCOMPARE(settings.writerDpi, writerDpi);
        QCOMPARE(settings.jpegQuality, jpegQuality);
    }

    // Photographs come out smaller, page for page of the same size.
    void shrinksAPdfOfPhotographs()
    {
        const QString input = photoPdf();
        QVERIFY2(!input.isEmpty(), "LibreOffice could not make the fixture");
        const QString output = dir.filePath(QStringLiteral("photos_compressed.pdf"));
        QList<int> percents;
        const PdfCompressResult result = PdfCompressor().compress(
            input, output, {}, 50, [&](int p) { percents.append(p); }, {});
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.pageCount, 3);
        QCOMPARE(percents, QList<int>({33, 66, 100}));
        QCOMPARE(pageSizes(output), pageSizes(input));
        QVERIFY2(QFileInfo(output).size() < QFileInfo(input).size() * 2 / 3,
                 qPrintable(QStringLiteral("%1 -> %2 bytes").arg(QFileInfo(input).size()).arg(QFileInfo(output).size())));
        const TestEnv::ProcessOutput info = TestEnv::run(QStringLiteral("pdfinfo"), {output});
        QVERIFY(info.ok());
        QVERIFY(info.standardOutput.contains("Creator:         Kalembrite"));
    }

    // A plain text document grows when rebuilt from pictures: the output is
    // then the input's own bytes, and the log says so.
    void keepsTheSmallerFile()
    {
        const QString output = dir.filePath(QStringLiteral("ten_compressed.pdf"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[PdfCompress\\] Page")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("not smaller.*keeping the input's pages")));
        const PdfCompressResult result = PdfCompressor().compress(tenPages, output, {}, 100, {}, {});
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.pageCount, 10);
        QCOMPARE(fileBytes(output), fileBytes(tenPages));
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
        const PdfCompressResult result = PdfCompressor().compress(tenPages, output, pageRange(start, end), 30, {}, {});
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.pageCount, pages);
        const QList<QSize> sizes = pageSizes(output);
        QCOMPARE(sizes.size(), pages);
        QCOMPARE(sizes.first(), QSize(595, 842));
    }

    // Unreadable input and a stop leave no file behind, and an existing
    // output stays as it was.
    void failsWithoutLeavingAFile_data()
    {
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
        QTemporaryDir scratch;
        QString input = scratch.filePath(QStringLiteral("in.pdf"));
        if (kind == QLatin1String("encrypted")) {
            QVERIFY(PdfFixtures::encrypt(tenPages, input, QStringLiteral("user"), QStringLiteral("owner"), 256));
        } else if (kind == QLatin1String("damaged")) {
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly));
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
        old.close();

        int asked = 0;
        const PdfCompressResult result = PdfCompressor().compress(
            input, output, pageRange(0, 0, kind == QLatin1String("encrypted") ? QStringLiteral("wrong") : QString()),
            60, {}, [&] { return cancelAfter >= 0 && asked++ >= cancelAfter; });
        QVERIFY(!result.success);
        QVERIFY(!result.message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(result.message, message);
        QCOMPARE(result.pageCount, std::max(cancelAfter, 0));
        QCOMPARE(fileBytes(output), QByteArray("old output"));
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
        QCOMPARE(pageSizes(output).size(), 2);
    }
};

QTEST_MAIN(TestPdfCompressor)
#include "test_pdf_compressor.moc"
