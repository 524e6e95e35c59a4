/*
 * Converts images of known size and colour to PDF and reads the pages back with PyMuPDF, checking
 * page geometry, order, progress and the state of the folder after a failure. Two forms of convert
 * are used: one takes a single path and reports a percentage, the other takes a list, reports
 * image counts and can be cancelled. Each test works in a temporary directory of its own, so the
 * tests share no files and can run in any order.
 */
#include "image/image_to_pdf_converter.h"

#include "support/image_fixtures.h"
#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace ImageConvert;

namespace {

// PyMuPDF's view: the size of every page in points and the colours at the
// centre and near the top-left corner of each page rendered at 72 dpi.
QJsonArray pdfPages(const QString& path)
{
    // The corner sample lies 2 points in from the top-left edges. It shows the image's colour when
    // the image fills the page and white when centring leaves a margin there.
    const TestEnv::ProcessOutput out = TestEnv::runPythonCode(QStringLiteral(R"(
import fitz, json, sys
pages = []
for page in fitz.open(sys.argv[1]):
    pix = page.get_pixmap(dpi=72)
    pages.append({"width": round(page.rect.width, 1), "height": round(page.rect.height, 1),
                  "centre": list(pix.pixel(pix.width // 2, pix.height // 2)),
                  "corner": list(pix.pixel(2, 2))})
print(json.dumps(pages))
)"),
                                                              {path});
    // A failed script looks like a PDF without pages, so the page count checks in the tests catch
    // it.
    return out.ok() ? QJsonDocument::fromJson(out.standardOutput).array() : QJsonArray();
}

// The file format follows from the suffix of the path. An empty result means the picture could not
// be saved.
QString writeSolid(const QString& path, int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path) ? path : QString();
}

// Qt's PDF writer may store pictures as JPEG: colours are compared within a
// small tolerance.
bool near(const QJsonValue& seen, QList<int> expected)
{
    // A missing page or sample turns into an empty array here and fails on the length, not on an
    // index. The limit is included: an expected 200 accepts 194 to 206.
    const QJsonArray channels = seen.toArray();
    if (channels.size() != expected.size())
        return false;
    for (int i = 0; i < expected.size(); ++i)
        if (std::abs(channels.at(i).toInt() - expected.at(i)) > 6)
            return false;
    return true;
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are listed too, so a temporary file left under a hidden name still counts.
    // Subfolders do not.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestImageToPdfConverter : public QObject {
    Q_OBJECT

private slots:
    // Page sizes follow the image at the writer's resolution, clamped to
    // 72..3600 points; the image is centred and fits.
    void sizesEachPageAfterItsImage_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSizeF>("points");
        QTest::addColumn<bool>("whiteCorner");
        // A side in points is pixels * 72 / dpi: 3000 * 72 / 150 = 1440 and 2000 * 72 / 150 = 960.
        QTest::newRow("3000 x 2000 at 150") << QSize(3000, 2000) << 150 << QSizeF(1440, 960) << false;
        // 10 pixels would be 4.8 points, so both sides are raised to 72. The square image fills
        // the square page and leaves no margin.
        QTest::newRow("10 x 10 enlarged to the lower clamp") << QSize(10, 10) << 150 << QSizeF(72, 72) << false;
        // The width would be 9600 points and is cut to 3600. Fitted to that width the image is 18
        // points high on a page of 72, leaving 27 points of white above and below, so the corner
        // is white while the centre is still blue.
        QTest::newRow("20000 wide shrunk to the upper clamp") << QSize(20000, 100) << 150 << QSizeF(3600, 72) << true;
        // With 50 dpi the side is 500 * 72 / 50 = 720 points; the requested 30 would give 1200.
        QTest::newRow("dpi 30 is used as 50") << QSize(500, 500) << 30 << QSizeF(720, 720) << false;
        // With 600 dpi the sides are 6000 * 72 / 600 = 720 and 600 * 72 / 600 = 72 points. The
        // requested 1000 would give a width of 432.
        QTest::newRow("dpi 1000 is used as 600") << QSize(6000, 600) << 1000 << QSizeF(720, 72) << false;
    }

    void sizesEachPageAfterItsImage()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, dpi);
        QFETCH(QSizeF, points);
        QFETCH(bool, whiteCorner);
        QTemporaryDir dir;
        const QString image = writeSolid(dir.filePath(QStringLiteral("in.png")), pixels.width(), pixels.height(),
                                         QColor(0, 0, 200));
        QVERIFY(!image.isEmpty());
        const QString output = dir.filePath(QStringLiteral("out.pdf"));
        QList<int> percents;
        const ImageToPdfResult result =
            ImageToPdfConverter().convert(image, output, ImageToPdfOptions{dpi}, [&](int p) { percents.append(p); });
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.pageCount, 1);
        // A single image reports once, with 100. Extra steps or a repeated 100 would fail.
        QCOMPARE(percents, QList<int>({100}));
        const QJsonArray pages = pdfPages(output);
        QCOMPARE(pages.size(), 1);
        const QJsonObject page = pages.first().toObject();
        QCOMPARE(QSizeF(page.value("width").toDouble(), page.value("height").toDouble()), points);
        QVERIFY(near(page.value("centre"), {0, 0, 200}));
        QVERIFY(near(page.value("corner"), whiteCorner ? QList<int>{255, 255, 255} : QList<int>{0, 0, 200}));
    }

    // The merged run: one page per image in order, every page its own size,
    // HEIC among them; progress counts images.
    void mergesImagesIntoOnePdf()
    {
        QTemporaryDir dir;
        const QString heic = dir.filePath(QStringLiteral("c.heic"));
        QVERIFY(ImageFixtures::make(QStringLiteral("heic"), heic, 300, 150));
        // The list order is the page order. At 150 dpi the widths of 300, 600 and 300 pixels
        // become 144, 288 and 144 points, and the HEIC's height of 150 becomes 72, exactly the
        // lower clamp.
        const QStringList images{writeSolid(dir.filePath(QStringLiteral("a.png")), 300, 300, Qt::red),
                                 writeSolid(dir.filePath(QStringLiteral("b.jpg")), 600, 300, Qt::green), heic};
        const QString output = dir.filePath(QStringLiteral("a_merged.pdf"));
        QList<QList<int>> progress;
        const ImageToPdfResult result = ImageToPdfConverter().convert(
            images, output, ImageToPdfOptions{150},
            [&](int current, int total, int percent) { progress.append({current, total, percent}); }, {});
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.pageCount, 3);
        // Percentages are rounded down: 1 of 3 is 33 and 2 of 3 is 66. The last image has to bring
        // exactly 100.
        QCOMPARE(progress, QList<QList<int>>({{1, 3, 33}, {2, 3, 66}, {3, 3, 100}}));
        const QJsonArray pages = pdfPages(output);
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages.at(0).toObject().value("width").toDouble(), 144.0);
        QCOMPARE(pages.at(1).toObject().value("width").toDouble(), 288.0);
        QCOMPARE(pages.at(1).toObject().value("height").toDouble(), 144.0);
        QCOMPARE(pages.at(2).toObject().value("width").toDouble(), 144.0);
        QCOMPARE(pages.at(2).toObject().value("height").toDouble(), 72.0);
        // The two solid images are checked by colour as well, which would reveal swapped pages.
        // The HEIC page is checked by its size.
        QVERIFY(near(pages.at(0).toObject().value("centre"), {255, 0, 0}));
        QVERIFY(near(pages.at(1).toObject().value("centre"), {0, 255, 0}));
    }

    // A later image that cannot be read, or a cancel, ends the run without
    // a file and leaves an existing output as it was.
    void failsWithoutLeavingAFile_data()
    {
        QTest::addColumn<QString>("brokenKind");
        QTest::addColumn<QString>("brokenName");
        QTest::addColumn<bool>("cancelFirst");
        QTest::addColumn<QString>("message");
        // The number of images already placed when the run stops: 1 when the second one fails, 0
        // when it is cancelled at the start.
        QTest::addColumn<int>("pages");
        // The expected text ends at the opening bracket, because the test compares the beginning
        // of the message and leaves the detail behind it open.
        QTest::newRow("second image unreadable") << "text" << "broken.png" << false
                                                 << QStringLiteral("无法加载图片: broken.png (") << 1;
        // Their decoders would draw grey or black rows and call them read.
        QTest::newRow("second image a JPEG cut short") << "truncated-jpg" << "照片.jpg" << false
                                                       << QStringLiteral("文件不完整或已损坏：照片.jpg") << 1;
        QTest::newRow("second image a GIF cut short") << "truncated-gif" << "anim.gif" << false
                                                      << QStringLiteral("文件不完整或已损坏：anim.gif") << 1;
        QTest::newRow("second image a BMP cut short") << "truncated-bmp" << "scan.bmp" << false
                                                      << QStringLiteral("文件不完整或已损坏：scan.bmp") << 1;
        QTest::newRow("second image empty") << "empty" << "空白.png" << false
                                            << QStringLiteral("文件为空（0 字节）：空白.png") << 1;
        // The list still holds the unreadable file, yet the message has to name the cancel and no
        // page may be counted, so the cancel must be asked for before the first image is handled.
        QTest::newRow("cancel before the first image") << "text" << "broken.png" << true
                                                       << QStringLiteral("用户已取消") << 0;
    }

    void failsWithoutLeavingAFile()
    {
        QFETCH(QString, brokenKind);
        QFETCH(QString, brokenName);
        QFETCH(bool, cancelFirst);
        QFETCH(QString, message);
        QFETCH(int, pages);
        QTemporaryDir dir;
        const QString broken = dir.filePath(brokenName);
        QVERIFY(ImageFixtures::make(brokenKind, broken, 200, 150));
        // A good image follows the broken one. Skipping the bad file and carrying on would give a
        // PDF of two pages, which the test does not accept.
        const QStringList images{writeSolid(dir.filePath(QStringLiteral("a.png")), 50, 50, Qt::red), broken,
                                 writeSolid(dir.filePath(QStringLiteral("c.png")), 50, 50, Qt::blue)};
        const QString output = dir.filePath(QStringLiteral("out.pdf"));
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old pdf");
        // Closing writes the buffered bytes to disk and releases the file before the converter
        // runs.
        old.close();
        // The empty braces stand for default options and no progress callback. The cancel callback
        // gives the same answer whenever it is asked.
        const ImageToPdfResult result = ImageToPdfConverter().convert(images, output, {}, {},
                                                                      [&] { return cancelFirst; });
        QVERIFY(!result.success);
        QVERIFY2(result.message.startsWith(message), qPrintable(result.message));
        QCOMPARE(result.pageCount, pages);
        // "old pdf" is 7 bytes long, so a replaced or truncated output shows in the size.
        QCOMPARE(QFileInfo(output).size(), qint64(7));
        // Three images and the old PDF make four files. A fifth would be a partial output left
        // behind.
        QCOMPARE(filesIn(dir.path()).size(), 4);
    }

    void refusesNothingOrAnUnreadableFirstImage()
    {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.pdf"));
        // An empty list is refused with a message of its own before there is any image to open.
        ImageToPdfResult result = ImageToPdfConverter().convert(QStringList(), output, {}, {}, {});
        QCOMPARE(result.message, QStringLiteral("没有可转换的图片"));
        const QString noPrimary = dir.filePath(QStringLiteral("bad.heic"));
        QVERIFY(ImageFixtures::make(QStringLiteral("heic-no-primary"), noPrimary));
        // Passing a single path selects the other form of convert, so its handling of an
        // unreadable first image is tested here too.
        result = ImageToPdfConverter().convert(noPrimary, output, {}, {});
        QVERIFY(!result.success);
        QVERIFY2(result.message.startsWith(QStringLiteral("无法打开 HEIC/HEIF 文件: ")), qPrintable(result.message));
        // Covers both attempts, since they were given the same output path and no file existed
        // there beforehand.
        QVERIFY(!QFileInfo::exists(output));
    }
};

QTEST_MAIN(TestImageToPdfConverter)
#include "test_image_to_pdf_converter.moc"
