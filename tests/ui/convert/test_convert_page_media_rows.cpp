/*
 * Adds one media file to a fresh ConvertPage per data row, waits for the background lookup and
 * compares columns 2 and 3 with the expected duration and format texts.
 */
#include <QTableWidget>
#include <QtTest>

#include "support/media_fixtures.h"
#include "ui/convert/convert_page.h"

// What a media row of the conversion page's table shows from the probe.
class TestConvertPageMediaRows : public QObject {
    Q_OBJECT
private slots:
    void rowsShowDurationAndFormat_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("format");
        // What the format column holds depends on the category: the picture size for video and GIF
        // input, the bit rate for audio.
        QTest::newRow("video: picture size") << int(ConvertPage::Video) << int(ConvertPage::VideoToVideo)
                                             << MediaFixtures::h264AacMp4() << "00:02" << "160×120";
        QTest::newRow("GIF to video") << int(ConvertPage::Video) << int(ConvertPage::GifToVideo)
                                      << MediaFixtures::gif() << "00:02" << "160×120";
        QTest::newRow("audio: bit rate") << int(ConvertPage::Audio) << int(ConvertPage::AudioToAudio)
                                         << MediaFixtures::pcmWav() << "00:02" << "1411 kbps";
        // When the probe gets no details, the row falls back to "-" and the upper-case file
        // suffix.
        QTest::newRow("damaged video: suffix") << int(ConvertPage::Video) << int(ConvertPage::VideoToVideo)
                                               << MediaFixtures::truncatedTs() << "-" << "TS";
    }
    void rowsShowDurationAndFormat()
    {
        QFETCH(int, category);
        QFETCH(int, type);
        QFETCH(QString, path);
        ConvertPage page;
        page.currentCategory = category;
        page.currentType = type;
        page.applyConvertType();
        page.addFiles({path});
        // Reading the cells before this returns could find them not yet filled in.
        page.waitForRowInfo();
        QCOMPARE(page.fileTable->rowCount(), 1);
        // QTEST compares with the data column of that name, so the strings must match those in the
        // _data function.
        QTEST(page.fileTable->item(0, 2)->text(), "duration");
        QTEST(page.fileTable->item(0, 3)->text(), "format");
    }
};

QTEST_MAIN(TestConvertPageMediaRows)
#include "test_convert_page_media_rows.moc"
