// Which pictures end before what their headers describe. Whole files of
// every shape the walk meets must pass, or a good photo would be refused.
#include "image/cut_short_picture.h"

#include "support/image_fixtures.h"
#include "support/test_files.h"

#include <QTemporaryDir>
#include <QTest>

class TestCutShortPicture : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void judgesByStructure_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("keepPercent"); // of the file's bytes; 100 keeps it whole
        QTest::addColumn<QByteArray>("appended");
        QTest::addColumn<bool>("cutShort");
        QTest::newRow("JPEG") << "jpg" << "jpg" << 100 << QByteArray() << false;
        QTest::newRow("JPEG with an EXIF orientation") << "jpg-rotated" << "jpg" << 100 << QByteArray() << false;
        QTest::newRow("CMYK JPEG") << "jpg-cmyk" << "jpg" << 100 << QByteArray() << false;
        QTest::newRow("JPEG with bytes after its end") << "jpg" << "jpg" << 100 << QByteArray("trailing data") << false;
        QTest::newRow("JPEG cut at two thirds") << "jpg" << "jpg" << 66 << QByteArray() << true;
        QTest::newRow("JPEG without its end marker") << "jpg" << "jpg" << -2 << QByteArray() << true;
        QTest::newRow("progressive JPEG cut short") << "truncated-progressive-jpg" << "jpg" << 100 << QByteArray()
                                                    << true;
        QTest::newRow("GIF") << "gif" << "gif" << 100 << QByteArray() << false;
        QTest::newRow("animated GIF") << "gif-animated" << "gif" << 100 << QByteArray() << false;
        // A whole picture without the trailer byte still shows all of itself.
        QTest::newRow("GIF without its trailer") << "gif" << "gif" << -1 << QByteArray() << false;
        QTest::newRow("GIF cut inside its picture") << "gif" << "gif" << 66 << QByteArray() << true;
        QTest::newRow("BMP") << "bmp" << "bmp" << 100 << QByteArray() << false;
        QTest::newRow("BMP one byte short") << "bmp" << "bmp" << -1 << QByteArray() << true;
        QTest::newRow("BMP cut at two thirds") << "bmp" << "bmp" << 66 << QByteArray() << true;
        // Formats whose decoders say themselves what is missing.
        QTest::newRow("PNG cut short is not judged here") << "png" << "png" << 50 << QByteArray() << false;
        QTest::newRow("text") << "text" << "jpg" << 100 << QByteArray() << false;
    }

    void judgesByStructure()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(int, keepPercent);
        QFETCH(QByteArray, appended);
        QFETCH(bool, cutShort);
        const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('.') + suffix);
        QVERIFY(ImageFixtures::make(kind, path, 120, 90));
        QByteArray bytes = TestFiles::bytes(path);
        QVERIFY(!bytes.isEmpty());
        // A negative share drops that many bytes from the end.
        bytes = keepPercent < 0 ? bytes.left(bytes.size() + keepPercent) : bytes.left(bytes.size() * keepPercent / 100);
        QVERIFY(TestFiles::write(path, bytes + appended));
        QCOMPARE(isCutShortPicture(path), cutShort);
    }
};

QTEST_GUILESS_MAIN(TestCutShortPicture)
#include "test_cut_short_picture.moc"
