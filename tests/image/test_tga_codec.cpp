/*
 * Checks readTga and writeTga with three kinds of input: fixtures that ImageFixtures makes,
 * headers and pixels put together by tgaFile and saved by writeFile, and images built in memory
 * for the writer. One slot goes through ImageConverter instead, to reach the same reader as a
 * fallback. A slot whose name ends in _data fills the table that Qt Test runs the slot of the
 * matching name on, row by row. The slots share one temporary directory, so they keep to different
 * file names; rows of one table may reuse a name because the file is rewritten before it is read.
 */
#include "image/image_converter.h"
#include "image/tga_codec.h"

#include "support/image_fixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An 18-byte header followed by `pixels`.
QByteArray tgaFile(int type, int width, int height, int depth, int descriptor, const QByteArray& pixels = {})
{
    // The zero fill leaves the ID length, the colour-map fields and the origin at 0. Rows that
    // need a colour map set bytes 1, 5 and 7 on the returned array.
    QByteArray header(18, '\0');
    header[2] = char(type);
    // Sizes are stored low byte first in 16 bits: 40 becomes 28 00 and 0xFFFF becomes FF FF.
    header[12] = char(width & 0xFF);
    header[13] = char(width >> 8);
    header[14] = char(height & 0xFF);
    header[15] = char(height >> 8);
    header[16] = char(depth);
    // In the descriptor, 0x20 means the top row comes first, 0x10 that rows run right to left, and
    // the low four bits count the alpha bits. So 0x28 is top-down with 8 bits of alpha.
    header[17] = char(descriptor);
    return header + pixels;
}

// True only if all the bytes were accepted. WriteOnly truncates, so a short row keeps no tail from
// a longer one before it, and the file is closed on return, before a reader opens it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestTgaCodec : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files stay until the last slot has run and are then
    // removed together.
    QTemporaryDir dir;

private slots:
    // PIL writes every variant; the reader must show each upright, with its
    // alpha as stored (24-bit: opaque).
    void readsTrueColourTgas_data()
    {
        QTest::addColumn<QString>("kind");
        // Two types (2 is uncompressed, 10 run-length), two depths and two row orders give eight
        // rows. The row name, such as tga-10-32-bottom, is also the fixture kind.
        for (const char* type : {"2", "10"})
            for (const char* depth : {"24", "32"})
                for (const char* order : {"top", "bottom"}) {
                    const QString kind = QStringLiteral("tga-%1-%2-%3")
                                             .arg(QLatin1String(type), QLatin1String(depth), QLatin1String(order));
                    QTest::newRow(qPrintable(kind)) << kind;
                }
    }

    void readsTrueColourTgas()
    {
        QFETCH(QString, kind);
        const QString path = dir.filePath(kind + QStringLiteral(".tga"));
        QVERIFY(ImageFixtures::make(kind, path, 40, 30));
        QImage image;
        QString error;
        QVERIFY2(readTga(path, image, &error), qPrintable(error));
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(40, 30));
        // The dashes tie the match to the depth part of the name, as in tga-2-32-top.
        const bool alpha = kind.contains(QLatin1String("-32-"));
        // The red square sits in the top-left quarter; the right half is a gradient.
        const QRgb topLeft = image.pixel(5, 5);
        // Row 5 is red only if the row order was honoured: a bottom-up file read without turning
        // it would show picture row 24 here (29 - 5).
        QCOMPARE(qRed(topLeft), 220);
        QCOMPARE(qGreen(topLeft), 20);
        // The 32-bit fixture has alpha 0 here but must still give red 220, so the reader may not
        // clear or premultiply the colour of transparent pixels.
        QCOMPARE(qAlpha(topLeft), alpha ? 0 : 255);
        const QRgb bottomRight = image.pixel(35, 25);
        QVERIFY(qGreen(bottomRight) > 200);
        QCOMPARE(qAlpha(bottomRight), alpha ? 100 : 255);
        // Opaque at both depths, while the same column at row 25 has alpha 100 in 32-bit files, so
        // alpha rows turned upside down would show.
        QCOMPARE(qAlpha(image.pixel(35, 5)), 255);
    }

    void refusesBrokenTgas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Qt Test stores a streamed string literal as a QString, so this column has to be a
        // QString; the bytes column needs real QByteArray values.
        QTest::addColumn<QString>("message");
        const QByteArray twoPixels("\x01\x02\x03\x04\x05\x06", 6);
        // One byte short of a header.
        QTest::newRow("17 bytes") << QByteArray(17, '\0') << "TGA 文件过短";
        QTest::newRow("width 0") << tgaFile(2, 0, 5, 24, 0) << "TGA 尺寸无效";
        // Two bytes are just enough for 2 x 1 pixels of 8 bits, so the depth is at fault here and
        // not the length.
        QTest::newRow("8-bit true colour") << tgaFile(2, 2, 1, 8, 0, QByteArray(2, '\0')) << "不支持的 TGA 像素格式";
        QTest::newRow("8-bit run-length true colour") << tgaFile(10, 2, 1, 8, 0, QByteArray(3, '\0'))
                                                      << "不支持的 TGA RLE 格式";
        QTest::newRow("24-bit greyscale") << tgaFile(3, 2, 1, 24, 0, QByteArray(6, '\0')) << "不支持的 TGA 像素格式";
        QTest::newRow("unknown type 32") << tgaFile(32, 2, 1, 8, 0, QByteArray(2, '\0')) << "不支持的 TGA 类型";
        QTest::newRow("colour-mapped without a map") << tgaFile(1, 2, 1, 8, 0, QByteArray(2, '\0'))
                                                     << "TGA 调色板无效";
        // 2 x 2 pixels of 3 bytes need 12 bytes; only 6 are there.
        QTest::newRow("too few pixel bytes") << tgaFile(2, 2, 2, 24, 0, twoPixels) << "无法解码 TGA 像素";
        // 0x03 has its high bit clear, so it opens a raw packet of 3 + 1 = 4 pixels, or 12 bytes,
        // of which 6 follow.
        QTest::newRow("run-length ends inside a packet")
            << tgaFile(10, 4, 1, 24, 0, QByteArray("\x03", 1) + twoPixels) << "TGA RLE 数据不完整";
        // Type 2 needs no colour map, but the pixels come after it, so its length still has to fit
        // in the file.
        QByteArray mapped = tgaFile(2, 1, 1, 24, 0);
        mapped[1] = 1;   // colour map present
        mapped[5] = 100; // 100 entries of 3 bytes: beyond the file
        // With 24 bits an entry the map would end at 18 + 100 x 3 = 318, in a file of 18 bytes.
        mapped[7] = 24;
        QTest::newRow("colour map beyond the file") << mapped << "TGA 头损坏";
        // 30 bytes that ask for 65535 x 65535 pixels (16 GiB).
        QTest::newRow("huge header") << tgaFile(2, 0xFFFF, 0xFFFF, 32, 0x28, QByteArray(12, '\0')) << "内存不足";
        // The twelve bytes are also far too few for the picture, yet the memory message is
        // expected, so the size has to be judged before the data runs out.
        QTest::newRow("huge run-length header") << tgaFile(10, 0xFFFF, 0xFFFF, 32, 0x28, QByteArray(12, '\0'))
                                                << "内存不足";
    }

    void refusesBrokenTgas()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = dir.filePath(QStringLiteral("broken.tga"));
        QVERIFY(writeFile(path, bytes));
        QImage image;
        QString error;
        QVERIFY(!readTga(path, image, &error));
        QCOMPARE(error, message);
        // A refused file must leave the caller's image null, with no half-decoded picture in it.
        QVERIFY(image.isNull());
        // The error pointer is optional; a failure has to cope with null.
        QVERIFY(!readTga(path, image, nullptr));
    }

    // Small variants built byte by byte, each pixel exact: colour maps of
    // 16-bit entries with attribute alpha, 15-bit colour widened by bit
    // replication, run-length grey with alpha and the bottom-right origin.
    void readsEveryVariantExactly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QRgb>>("pixels"); // rows top down
        // The length is given because a zero byte would end the literal early. Entry 0 is 0xFFFF,
        // white with the attribute bit set; entry 1 is 0x7C00, red 31 with that bit clear, so
        // alpha 0. The indexes 01 00 then give red before white.
        QByteArray mapped = tgaFile(1, 2, 1, 8, 0x21, QByteArray("\xFF\xFF\x00\x7C\x01\x00", 6));
        mapped[1] = 1;  // a colour map of two 16-bit entries: white (opaque), red (transparent)
        mapped[5] = 2;
        mapped[7] = 16;
        QTest::newRow("colour-mapped, 16-bit entries")
            << mapped << QList<QRgb>{qRgba(255, 0, 0, 0), qRgba(255, 255, 255, 255)};
        // Low byte first, the pixels are 0x7FFF and 0x001F. A five-bit 31 widens to (31 << 3) |
        // (31 >> 2) = 248 + 7 = 255, where a plain shift would stop at 248.
        QTest::newRow("15-bit colour") << tgaFile(2, 2, 1, 15, 0x20, QByteArray("\xFF\x7F\x1F\x00", 4))
                                       << QList<QRgb>{qRgb(255, 255, 255), qRgb(0, 0, 255)};
        // 0x81 is a run of 1 + 1 = 2 pixels; C8 is grey 200 and 64 is alpha 100.
        QTest::newRow("run-length grey with alpha")
            << tgaFile(11, 2, 1, 16, 0x28, QByteArray("\x81\xC8\x64", 3))
            << QList<QRgb>{qRgba(200, 200, 200, 100), qRgba(200, 200, 200, 100)};
        // Stored from the bottom-right corner: bottom row first, each row right to left.
        QTest::newRow("bottom-right origin")
            << tgaFile(2, 2, 2, 24, 0x10, QByteArray("\x04\x04\x04\x03\x03\x03\x02\x02\x02\x01\x01\x01", 12))
            << QList<QRgb>{qRgb(1, 1, 1), qRgb(2, 2, 2), qRgb(3, 3, 3), qRgb(4, 4, 4)};
    }

    void readsEveryVariantExactly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QRgb>, pixels);
        const QString path = dir.filePath(QStringLiteral("variant.tga"));
        QVERIFY(writeFile(path, bytes));
        QImage image;
        QString error;
        QVERIFY2(readTga(path, image, &error), qPrintable(error));
        // Gathered row by row from the top, the order of the expected list. qRgb sets alpha to
        // 255, so opaque rows check alpha as well.
        QList<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.append(image.pixel(x, y));
        QCOMPARE(seen, pixels);
    }

    // Qt's reader refuses a true-colour TGA that carries a colour map; the
    // converter then reads it with the built-in reader, which skips the map.
    void converterFallsBackToTheBuiltInReader()
    {
        QByteArray bytes = tgaFile(2, 2, 1, 24, 0x20);
        bytes[1] = 1; // colour map of 2 entries of 24 bits
        bytes[5] = 2;
        bytes[7] = 24;
        // The six zeros are the map, 2 entries of 3 bytes. A reader that took them for pixels
        // would return black.
        bytes += QByteArray(6, '\0') + QByteArray("\x10\x20\x30\x40\x50\x60", 6);
        const QString path = dir.filePath(QStringLiteral("mapped.tga"));
        QVERIFY(writeFile(path, bytes));
        // Guards the premise: if Qt could read this file, the fallback would not be reached.
        QVERIFY(QImageReader(path).read().isNull());
        // Has to be set before convert runs. Qt Test fails the slot if the message does not come,
        // which proves that the TGA path did the loading.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[ImageConverter\\] Loaded \\(TGA\\):")));
        const QString output = dir.filePath(QStringLiteral("mapped.png"));
        const ImageConvertResult result = ImageConverter().convert(path, output, QStringLiteral("png"), {});
        QVERIFY2(result.success, qPrintable(result.message));
        const QImage written(output);
        // Pixels are stored blue, green, red, so 10 20 30 comes back as red 0x30, green 0x20, blue
        // 0x10.
        QCOMPARE(written.pixel(0, 0), qRgb(0x30, 0x20, 0x10));
        QCOMPARE(written.pixel(1, 0), qRgb(0x60, 0x50, 0x40));
    }

    // Surplus packets after the last pixel are ignored.
    void stopsAtTheLastPixel()
    {
        // Two packets of two pixels each. Written twice this makes 8 pixels for a 2 x 1 image; the
        // first packet fills it, and the second one's colour must not appear.
        const QByteArray run("\x81\x10\x20\x30\x81\x40\x50\x60", 8);
        const QString path = dir.filePath(QStringLiteral("surplus.tga"));
        QVERIFY(writeFile(path, tgaFile(10, 2, 1, 24, 0x20, run + run)));
        QImage image;
        QVERIFY(readTga(path, image, nullptr));
        QCOMPARE(image.pixel(0, 0), qRgba(0x30, 0x20, 0x10, 0xFF));
        QCOMPARE(image.pixel(1, 0), qRgba(0x30, 0x20, 0x10, 0xFF));
    }

    // The writer's file: 18 + 3 x 2 x 4 bytes, depth 32, descriptor 0x28,
    // read back identically by PIL and by our reader.
    void writesUncompressedTopDown()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(220, 20, 20, 255));
        image.setPixel(1, 0, qRgba(0, 255, 0, 128));
        // Fully transparent but blue: the comparison of whole ARGB values below fails if the
        // writer or reader drops the colour.
        image.setPixel(2, 0, qRgba(0, 0, 255, 0));
        image.setPixel(0, 1, qRgba(10, 20, 30, 255));
        image.setPixel(1, 1, qRgba(40, 50, 60, 255));
        image.setPixel(2, 1, qRgba(70, 80, 90, 255));
        const QString path = dir.filePath(QStringLiteral("written.tga"));
        QString error;
        QVERIFY2(writeTga(image, path, &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // 18 + 24 = 42 leaves no room for an ID field or a footer.
        QCOMPARE(bytes.size(), 42);
        QCOMPARE(uint8_t(bytes[2]), uint8_t(2));
        QCOMPARE(uint8_t(bytes[16]), uint8_t(32));
        QCOMPARE(uint8_t(bytes[17]), uint8_t(0x28));

        QImage reread;
        QVERIFY(readTga(path, reread, nullptr));
        QCOMPARE(reread, image);
        const QJsonObject seen = ImageFixtures::probe(path);
        QCOMPARE(seen.value("format").toString(), QStringLiteral("TGA"));
        QCOMPARE(seen.value("width").toInt(), 3);
        QCOMPARE(ImageFixtures::pixel(seen, "topLeft"), QList<int>({220, 20, 20, 255}));
        QCOMPARE(ImageFixtures::pixel(seen, "bottomRight"), QList<int>({70, 80, 90, 255}));

        QVERIFY(!writeTga(QImage(), path, &error));
        QCOMPARE(error, QStringLiteral("图像为空"));
    }

    // A link at the output name is replaced by the new file; what it points
    // to stays as it was.
    void replacesALinkAtTheOutputName()
    {
        // The target lies in a folder of its own, away from the output.
        QTemporaryDir outside;
        const QString victim = outside.filePath(QStringLiteral("victim.txt"));
        QVERIFY(writeFile(victim, "keep me"));
        const QString path = dir.filePath(QStringLiteral("linked.tga"));
        QVERIFY(QFile::link(victim, path));
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(qRgba(1, 2, 3, 255));
        QString error;
        QVERIFY2(writeTga(image, path, &error), qPrintable(error));
        // Needed besides the size check, since size() follows links while isSymLink() looks at the
        // name itself.
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(QFileInfo(path).size(), 18 + 2 * 2 * 4);
        QFile kept(victim);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("keep me"));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it to define
// its meta-object and make the slots known.
QTEST_MAIN(TestTgaCodec)
#include "test_tga_codec.moc"
