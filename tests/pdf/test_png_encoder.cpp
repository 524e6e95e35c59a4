#include "pdf/png_encoder.h"

#include "support/testing_env.h"

#include <QBuffer>
#include <QByteArray>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdint>

#include <zlib.h>

using namespace Varnethert;

namespace {

// Bands that each favour another row filter: flat, a left-to-right ramp
// (Sub), a top-to-bottom ramp (Up), a diagonal (Average, Paeth) and noise,
// with alpha that changes along the rows.
QImage bandedPicture(QImage::Format format, int width = 61, int height = 50)
{
    QImage image(width, height, QImage::Format_ARGB32);
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int noise = int(seed >> 24);
            int r = 0, g = 0, b = 0;
            switch ((y / 10) % 5) {
            case 0: r = 40; g = 120; b = 200; break;
            case 1: r = x * 4; g = 255 - x * 4; b = x * 2; break;
            case 2: r = y * 5; g = y * 3; b = 255 - y * 5; break;
            case 3: r = (x + y) * 2; g = (x * 3 + y) & 0xFF; b = (x - y) & 0xFF; break;
            default: r = noise; g = (noise * 7) & 0xFF; b = 255 - noise; break;
            }
            image.setPixel(x, y, qRgba(r & 0xFF, g & 0xFF, b & 0xFF, (x * 9 + y) & 0xFF));
        }
    }
    return image.convertToFormat(format);
}

QImage decoded(const QByteArray& png)
{
    QImage image;
    image.loadFromData(png, "PNG");
    return image;
}

QByteArray withQt(const QImage& image, int level)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality((9 - level) * 100 / 9);
    return writer.write(image) ? bytes : QByteArray();
}

// Smooth light under grain, as a camera gives it.
QImage photograph()
{
    QImage image(320, 240, QImage::Format_RGB32);
    uint32_t seed = 777;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const int grain = int(seed >> 28) - 8;
            image.setPixel(x, y, qRgb(std::clamp(x * 255 / 320 + grain, 0, 255),
                                      std::clamp(y * 255 / 240 + grain, 0, 255),
                                      std::clamp(128 + (x - y) / 4 + grain, 0, 255)));
        }
    }
    return image;
}

// Lines of "text": a few glyph bitmaps repeated in a changing order, dark
// on a light page, with a ruled frame.
QImage drawnPicture()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(qRgb(250, 250, 248));
    uint32_t seed = 99;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    QList<QList<uint32_t>> glyphs;
    for (int g = 0; g < 12; ++g) {
        QList<uint32_t> rows;
        for (int r = 0; r < 9; ++r)
            rows.append(next() & 0x7F);
        glyphs.append(rows);
    }
    for (int line = 0; line < 20; ++line) {
        for (int column = 0; column < 36; ++column) {
            const QList<uint32_t>& glyph = glyphs.at(int(next() % 12));
            for (int r = 0; r < 9; ++r)
                for (int b = 0; b < 7; ++b)
                    if (glyph.at(r) >> b & 1)
                        image.setPixel(6 + column * 8 + b, 8 + line * 11 + r, qRgb(30, 30, 40));
        }
    }
    for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, 2, qRgb(0, 90, 200));
        image.setPixel(x, image.height() - 3, qRgb(0, 90, 200));
    }
    return image;
}

// The filter byte of each row of an 8-bit PNG whose rows are `rowBytes` long.
QList<int> rowFilters(const QByteArray& png, int height, int rowBytes)
{
    QByteArray stream;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const uint32_t length = uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
                                uint32_t(uint8_t(png[at + 2])) << 8 | uint32_t(uint8_t(png[at + 3]));
        if (png.mid(at + 4, 4) == "IDAT")
            stream += png.mid(at + 8, qsizetype(length));
        at += 12 + qsizetype(length);
    }
    QByteArray rows(qsizetype(height) * (rowBytes + 1), Qt::Uninitialized);
    uLongf size = uLongf(rows.size());
    if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &size, reinterpret_cast<const Bytef*>(stream.constData()),
                   uLong(stream.size())) != Z_OK ||
        size != uLongf(rows.size()))
        return {};
    QList<int> filters;
    for (int y = 0; y < height; ++y)
        filters.append(uint8_t(rows[qsizetype(y) * (rowBytes + 1)]));
    return filters;
}

} // namespace

class TestPngEncoder : public QObject {
    Q_OBJECT

private slots:
    // Lossless at every level, for every pixel format the encoder takes;
    // read back by libpng (Qt) and by PIL's own decoder.
    void keepsEveryPixel_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("pngColourType");
        const struct {
            const char* name;
            QImage::Format format;
            int colourType;
        } formats[] = {
            {"grey", QImage::Format_Grayscale8, 0},  {"rgb888", QImage::Format_RGB888, 2},
            {"rgb32", QImage::Format_RGB32, 2},      {"argb32", QImage::Format_ARGB32, 6},
            {"premultiplied", QImage::Format_ARGB32_Premultiplied, 6},
        };
        for (const auto& f : formats)
            for (int level : {0, 1, 6, 9})
                QTest::addRow("%s level %d", f.name, level) << int(f.format) << level << f.colourType;
    }

    void keepsEveryPixel()
    {
        QFETCH(int, format);
        QFETCH(int, level);
        QFETCH(int, pngColourType);
        const QImage source = bandedPicture(QImage::Format(format));
        QByteArray png;
        QVERIFY(encodePngPicture(source, level, png));
        QCOMPARE(int(uint8_t(png.at(25))), pngColourType);
        // What the PNG holds: premultiplied pixels are stored straight.
        const QImage::Format stored =
            source.format() == QImage::Format_ARGB32_Premultiplied ? QImage::Format_ARGB32 : source.format();
        const QImage expected = source.convertToFormat(stored);
        const QImage back = decoded(png).convertToFormat(stored);
        QCOMPARE(back.size(), expected.size());
        for (int y = 0; y < expected.height(); ++y)
            QVERIFY2(memcmp(back.constScanLine(y), expected.constScanLine(y),
                            std::size_t(expected.width()) * std::size_t(expected.depth() / 8)) == 0,
                     qPrintable(QStringLiteral("row %1 differs").arg(y)));

        QTemporaryDir dir;
        QFile written(dir.filePath(QStringLiteral("out.png")));
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write(png) == png.size());
        written.close();
        QFile reference(dir.filePath(QStringLiteral("expected.png")));
        QVERIFY(expected.save(reference.fileName(), "PNG"));
        const TestEnv::ProcessOutput same = TestEnv::runPythonCode(
            QStringLiteral("import sys\nfrom PIL import Image\n"
                           "a, b = (Image.open(p) for p in sys.argv[1:3])\n"
                           "a.load(); b.load()\n"
                           "print(a.mode == b.mode and a.tobytes() == b.tobytes())\n"),
            {written.fileName(), reference.fileName()});
        QVERIFY2(same.ok(), same.standardError.constData());
        QCOMPARE(same.standardOutput.trimmed(), QByteArray("True"));
    }

    // A picture wider than a row buffer of a few pixels and taller than one
    // band, whose stream spans many stored blocks at level 0: the filters
    // look at the row above across the whole width, the blocks and the
    // checksum (zlib checks it) run across rows.
    void keepsAPhotographSizedPicture_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("stored") << 0;
        QTest::newRow("level 6") << 6;
    }

    void keepsAPhotographSizedPicture()
    {
        QFETCH(int, level);
        const QImage source = bandedPicture(QImage::Format_RGB32, 4000, 60);
        QByteArray png;
        QVERIFY(encodePngPicture(source, level, png));
        QCOMPARE(rowFilters(png, source.height(), source.width() * 3).size(), source.height());
        QCOMPARE(decoded(png).convertToFormat(QImage::Format_RGB32), source);
    }

    // The colour profile, the density and the texts are kept as Qt's writer
    // keeps them.
    void keepsWhatQtsWriterStores()
    {
        QImage source = bandedPicture(QImage::Format_RGB32);
        source.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
        source.setDotsPerMeterX(11811);
        source.setDotsPerMeterY(5906);
        source.setText(QStringLiteral("Title"), QStringLiteral("Café"));
        source.setText(QStringLiteral("Description"), QStringLiteral("山水 and more"));
        QByteArray png;
        QVERIFY(encodePngPicture(source, 6, png));
        const QImage back = decoded(png);
        QCOMPARE(back.colorSpace(), QColorSpace(QColorSpace::AdobeRgb));
        QCOMPARE(back.dotsPerMeterX(), 11811);
        QCOMPARE(back.dotsPerMeterY(), 5906);
        QCOMPARE(back.text(QStringLiteral("Title")), QStringLiteral("Café"));
        QCOMPARE(back.text(QStringLiteral("Description")), QStringLiteral("山水 and more"));
    }

    // Photographs take the row filters, drawn pictures (text, lines, flat
    // areas) are stored unfiltered, which deflates their exact repeats
    // better; nothing is filtered when nothing is compressed.
    void filtersPhotographsOnly_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("filtered");
        for (int level : {1, 6, 9}) {
            QTest::addRow("photograph level %d", level) << false << level << true;
            QTest::addRow("drawn level %d", level) << true << level << false;
        }
        QTest::newRow("photograph stored") << false << 0 << false;
    }

    void filtersPhotographsOnly()
    {
        QFETCH(bool, drawn);
        QFETCH(int, level);
        QFETCH(bool, filtered);
        const QImage source = drawn ? drawnPicture() : photograph();
        QByteArray png;
        QVERIFY(encodePngPicture(source, level, png));
        const QList<int> filters = rowFilters(png, source.height(), source.width() * 3);
        QCOMPARE(filters.size(), source.height());
        const qsizetype unfiltered = filters.count(0);
        if (filtered)
            QVERIFY2(unfiltered < filters.size() / 2, qPrintable(QString::number(unfiltered)));
        else
            QCOMPARE(unfiltered, filters.size());
        QCOMPARE(decoded(png).convertToFormat(QImage::Format_RGB32), source);
    }

    // From level 4 on (where zlib starts to search lazily) no picture comes
    // out larger than Qt's writer makes it at that level.
    void compressesAtLeastAsWellAsQtsWriter_data()
    {
        QTest::addColumn<int>("picture");
        QTest::newRow("banded") << 0;
        QTest::newRow("photograph") << 1;
        QTest::newRow("drawn") << 2;
    }

    void compressesAtLeastAsWellAsQtsWriter()
    {
        QFETCH(int, picture);
        const QImage source = picture == 0   ? bandedPicture(QImage::Format_RGB32, 400, 300)
                              : picture == 1 ? photograph()
                                             : drawnPicture();
        for (int level = 4; level <= 9; ++level) {
            QByteArray png;
            QVERIFY(encodePngPicture(source, level, png));
            const QByteArray qt = withQt(source, level);
            QVERIFY(!qt.isEmpty());
            QVERIFY2(png.size() <= qt.size(),
                     qPrintable(QStringLiteral("level %1: %2 > %3").arg(level).arg(png.size()).arg(qt.size())));
        }
    }

    // Formats of other depths are left to Qt's writer.
    void refusesOtherPixelFormats_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("indexed") << int(QImage::Format_Indexed8);
        QTest::newRow("mono") << int(QImage::Format_Mono);
        QTest::newRow("rgba64") << int(QImage::Format_RGBA64);
        QTest::newRow("grey16") << int(QImage::Format_Grayscale16);
    }

    void refusesOtherPixelFormats()
    {
        QFETCH(int, format);
        QByteArray png;
        QVERIFY(!encodePngPicture(bandedPicture(QImage::Format(format)), 6, png));
        QVERIFY(!encodePngPicture(QImage(), 6, png));
    }
};

QTEST_MAIN(TestPngEncoder)
#include "test_png_encoder.moc"
