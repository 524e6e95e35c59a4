/*
 * Checks the plain records that describe a conversion job and the lookups that name icons for it.
 * A fresh request is compared field by field, then requests are passed through buildConvertOptions
 * to see which settings reach the converter options and which stay behind. The icon tests cast
 * integers to the kind enums and compare names and resource paths, including numbers that stand
 * for no kind. The tests share no state, so their order does not matter.
 */
#include <QtTest>

#include "conversion/convert_options.h"
#include "jobs/catalogue/convert_type_icon.h"

using namespace Varnethert;

class TestJobRecords : public QObject {
    Q_OBJECT
private slots:
    // A job whose creator sets nothing runs with these values. The fresh-request options test
    // below relies on some of them, such as language "ch" and mode 1, so a changed default has to
    // be changed in both.
    void freshRequestHoldsItsInitialValues()
    {
        const ConversionJobRequest request;
        QCOMPARE(request.type, int(KalembriteKinds::ImageToImage));
        QVERIFY(request.inputPath.isEmpty());
        QVERIFY(request.outputDir.isEmpty());
        QVERIFY(request.outputFormat.isEmpty());
        QCOMPARE(request.qualityLevel, 1);
        QCOMPARE(request.mergePages, false);
        QCOMPARE(request.ocrEnabled, false);
        QCOMPARE(request.ocrLanguage, QStringLiteral("ch"));
        QCOMPARE(request.pdfToWordMode, 1);
        QVERIFY(request.pdfPassword.isEmpty());
        QCOMPARE(request.startPage, 0);
        QCOMPARE(request.endPage, 0);
        QCOMPARE(request.gifWidth, 480);
        QCOMPARE(request.gifFps, 15);
        QCOMPARE(request.audioBitrateKbps, 128);
        QCOMPARE(request.qualityPercent, 95);
        QCOMPARE(request.scalePercent, 100);
        QCOMPARE(request.imageDpi, 0);
    }

    void optionsCopyOnlyWhatTheRequestOwns()
    {
        ConversionJobRequest request;
        request.ocrEnabled = true;
        request.ocrLanguage = QStringLiteral("japan");
        request.pdfToWordMode = 0;
        request.pdfPassword = QStringLiteral("s3cret");
        request.startPage = 3;
        request.endPage = 7;
        // Fields the options must not pick up.
        request.mergePages = true;
        request.qualityLevel = 0;
        request.imageDpi = 600;

        const ConvertOptions options = buildConvertOptions(request);
        QCOMPARE(options.ocrEnabled, true);
        // The request is given neither of the next two settings: ocrEnabled alone switches
        // automatic detection on, and for a fresh request detection stays off with it.
        QCOMPARE(options.ocrAutoDetect, true);
        QCOMPARE(options.ocrOnlyWhenLittleText, true);
        QCOMPARE(options.ocrLanguage, QStringLiteral("japan"));
        QCOMPARE(options.pdfToWordMode, 0);
        QCOMPARE(options.password, QStringLiteral("s3cret"));
        QCOMPARE(options.startPage, 3);
        QCOMPARE(options.endPage, 7);

        const ConvertOptions defaults;
        // The request asked for an imageDpi of 600, so equality with an untouched options object
        // shows that the value did not leak in. The last check of this test pins that default to
        // 150.
        QCOMPARE(options.dpi, defaults.dpi);
        QCOMPARE(options.mergePages, false);
        QCOMPARE(options.firstPageIndex, 0);
        QCOMPARE(options.extractImages, true);
        QCOMPARE(options.detectTables, true);
        QCOMPARE(options.detectBorderlessTables, true);
        QCOMPARE(options.keepPageBreaks, true);
        QCOMPARE(options.positionedText, true);
        QCOMPARE(options.keepPageSize, true);
        QCOMPARE(options.minTextChars, 16);
        QCOMPARE(options.ocrDpi, 200.0);
        QCOMPARE(defaults.dpi, 150.0);
    }

    void optionsOfAFreshRequestLeaveOcrOff()
    {
        const ConvertOptions options = buildConvertOptions(ConversionJobRequest());
        QCOMPARE(options.ocrEnabled, false);
        QCOMPARE(options.ocrAutoDetect, false);
        QCOMPARE(options.ocrLanguage, QStringLiteral("ch"));
        QCOMPARE(options.pdfToWordMode, 1);
        QVERIFY(options.password.isEmpty());
    }

    void typeIcons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("path");
        QTest::newRow("video") << 0 << ":/resources/icons/video_convert.png";
        QTest::newRow("audio compress") << 6 << ":/resources/icons/audio_compress.png";
        QTest::newRow("pdf word") << 10 << ":/resources/icons/pdf_word.png";
        QTest::newRow("pdf compress") << 15 << ":/resources/icons/pdf_compress.png";
        QTest::newRow("image pdf") << 17 << ":/resources/icons/image_pdf.png";
        QTest::newRow("ppt word") << 25 << ":/resources/icons/ppt_word.png";
        // 16 lies inside the range of kinds but belongs to none, so it falls back to the general
        // image icon, as -1 and 26 do.
        QTest::newRow("unassigned 16") << 16 << ":/resources/icons/image_convert.png";
        QTest::newRow("negative") << -1 << ":/resources/icons/image_convert.png";
        QTest::newRow("above range") << 26 << ":/resources/icons/image_convert.png";
    }

    void typeIcons()
    {
        QFETCH(int, type);
        QFETCH(QString, path);
        QCOMPARE(convertTypeIcon(KalembriteKinds::ConvertType(type)), path);
    }

    void everyKindHasItsOwnIcon()
    {
        // A set drops duplicates, so two kinds sharing a key would leave it smaller than the
        // count. The values 0 to 25 without 16 make 25 kinds, which need 25 different keys.
        QSet<QString> keys;
        int kinds = 0;
        for (int value = 0; value <= 25; ++value) {
            if (value == 16)
                continue;
            ++kinds;
            keys.insert(QString::fromLatin1(convertTypeIconKey(KalembriteKinds::ConvertType(value))));
        }
        QCOMPARE(keys.size(), kinds);
    }

    void categoryIconKeys()
    {
        // The position in this list is the number cast to the category, so the order must follow
        // the enum: index 4 has to give "to_pdf".
        const QStringList expected{"video", "audio", "image", "pdf", "to_pdf", "word"};
        for (int value = 0; value < expected.size(); ++value)
            QCOMPARE(QString::fromLatin1(convertCategoryIconKey(KalembriteKinds::ConvertCategory(value))),
                     expected.at(value));
        QCOMPARE(iconResourcePath(convertCategoryIconKey(KalembriteKinds::FileToPdf)),
                 QStringLiteral(":/resources/icons/to_pdf.png"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestJobRecords)
#include "test_job_records.moc"
