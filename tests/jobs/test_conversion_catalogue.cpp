/*
 * Checks the table behind conversionKinds() and conversionGroups() for gaps and contradictions,
 * and compares its jobs with those ConversionJobService dispatches to. The last table asks
 * acceptedExtensionsFor about pairs of group and kind that do not belong together. Nothing is
 * converted and no files are used.
 */
#include <QtTest>

#include <QSet>

#include "jobs/catalogue/conversion_catalogue.h"
#include "conversion/convert_kinds.h"

using namespace Varnethert;

class TestConversionCatalogue : public QObject {
    Q_OBJECT
private slots:
    // Every kind value but 16 has exactly one row, in value order, in a known
    // group, and the service dispatches to the row's job.
    void everyKindHasOneCompleteRow()
    {
        // Kept in table order, so the single comparison with the ascending list finds a missing
        // row, a double one and a misplaced one.
        QList<int> values;
        for (const ConversionKind& kind : conversionKinds()) {
            values.append(kind.type);
            QVERIFY2(conversionGroup(kind.category), kind.iconKey);
            QVERIFY2(kind.job, kind.iconKey);
            QCOMPARE(ConversionJobService::jobForKind(kind.type), kind.job);
            QVERIFY2(!kind.outputFormats.isEmpty() && !kind.extensions.isEmpty(), kind.iconKey);
            // dialogFilter is only tested for null, while the two labels are dereferenced and must
            // therefore point to text that is not empty.
            QVERIFY2(kind.dialogFilter && *kind.pageTitle && *kind.homeLabel, kind.iconKey);
        }
        QList<int> expected;
        for (int value = 0; value <= 25; ++value) {
            if (value != 16)
                expected.append(value);
        }
        QCOMPARE(values, expected);
        // The gap and the first value beyond either end.
        for (int value : {16, -1, 26})
            QVERIFY(!ConversionJobService::jobForKind(value));
    }

    // The home page's order of groups, and every kind in exactly one of them.
    void groupsCoverEveryKindOnce()
    {
        QList<int> order;
        int kinds = 0;
        for (const ConversionGroup& group : conversionGroups()) {
            order.append(group.category);
            // A kind listed under two groups would raise the sum above the table's size, and one
            // listed under none would lower it.
            kinds += int(kindsOfGroup(group.category).size());
        }
        // The extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(order, (QList<int>{KalembriteKinds::PdfToFile, KalembriteKinds::FileToPdf,
                                    KalembriteKinds::WordConvert, KalembriteKinds::Video,
                                    KalembriteKinds::Audio, KalembriteKinds::Image}));
        QCOMPARE(kinds, int(conversionKinds().size()));
    }

    // A kind shown under another group takes that group's extensions.
    void kindOutsideItsGroup_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("extensions");
        QTest::newRow("gif to video") << int(KalembriteKinds::Video) << int(KalembriteKinds::GifToVideo)
                                      << QStringList{"gif"};
        // Kind 16 has no row, so the group alone decides the answer.
        QTest::newRow("word group, no kind") << int(KalembriteKinds::WordConvert) << 16 << QStringList{"docx"};
        QTest::newRow("to pdf, no kind") << int(KalembriteKinds::FileToPdf) << 16 << QStringList{};
        // The kind is valid, but without a group the list stays empty.
        QTest::newRow("no group") << 9 << int(KalembriteKinds::PdfToWord) << QStringList{};
    }

    void kindOutsideItsGroup()
    {
        QFETCH(int, category);
        QFETCH(int, type);
        QFETCH(QStringList, extensions);
        QCOMPARE(acceptedExtensionsFor(category, type), extensions);
    }
};

QTEST_GUILESS_MAIN(TestConversionCatalogue)
#include "test_conversion_catalogue.moc"
