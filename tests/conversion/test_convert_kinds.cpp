/*
 * Pins five enumerator values to their numbers, so that inserting or reordering enumerators ahead
 * of them fails here instead of silently giving a number another meaning.
 */
#include <QtTest>

#include "conversion/convert_kinds.h"

class TestConvertKinds : public QObject {
    Q_OBJECT
private slots:
    void valuesAreFixed()
    {
        QCOMPARE(int(KalembriteKinds::VideoToVideo), 0);
        QCOMPARE(int(KalembriteKinds::PdfCompress), 15);
        QCOMPARE(int(KalembriteKinds::ImageToPdf), 17);
        QCOMPARE(int(KalembriteKinds::PptToWord), 25);
        QCOMPARE(int(KalembriteKinds::WordConvert), 5);
    }
};

QTEST_GUILESS_MAIN(TestConvertKinds)
#include "test_convert_kinds.moc"
