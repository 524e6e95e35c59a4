// The one list-marker rule that the paragraph builders and the table detector
// share: the same marker counts in a line's start and as a cell's whole text.

#include "pdf/list_marker.h"

#include <QtTest>

using namespace Varnethert;

// Qt Test calls each function ending in _data first, then runs the function of the same name once
// for every row it added. A change to the marker rule therefore needs only a new row.
class TestListMarker : public QObject {
    Q_OBJECT

private slots:
    void markers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wholeMarker"); // isListMarker(text)
        QTest::addColumn<bool>("startsItem");  // startsWithListMarker(text + " item")
        QTest::newRow("bullet") << QString::fromUtf8("\u2022") << true << true;
        // U+F0B7 is a private-use code point, the place where a bullet drawn with a symbol font
        // often ends up in extracted text.
        QTest::newRow("symbol font bullet") << QString::fromUtf8("\uF0B7") << true << true;
        QTest::newRow("dash") << "-" << true << true;
        QTest::newRow("number and full stop") << "12." << true << true;
        QTest::newRow("number and bracket") << "3)" << true << true;
        QTest::newRow("number in brackets") << "(4)" << true << true;
        QTest::newRow("letter and bracket") << "b)" << true << true;
        QTest::newRow("letter in brackets") << "(a)" << true << true;
        QTest::newRow("lower-case letter and full stop") << "b." << true << true;
        QTest::newRow("roman numeral") << "iv." << true << true;
        QTest::newRow("chinese numbering") << QString::fromUtf8("二、") << true << true;
        QTest::newRow("number and ideographic comma") << QString::fromUtf8("2、") << true << true;
        // Two digits count and four do not, so a line that begins with a year such as "2024."
        // stays running text.
        QTest::newRow("four digits") << "2024." << false << false;
        // Case matters for a letter with a full stop: "b." is a marker, while "A." is read as
        // somebody's initial.
        QTest::newRow("initial") << "A." << false << false;
        QTest::newRow("decimal number") << "3.5" << false << false;
        QTest::newRow("word in brackets") << "(see" << false << false;
        QTest::newRow("word") << "Item" << false << false;
        // With nothing before it, the second check sees " item", a blank and a word, which must
        // not count either.
        QTest::newRow("empty") << "" << false << false;
    }
    void markers()
    {
        QFETCH(QString, text);
        QFETCH(bool, wholeMarker);
        QFETCH(bool, startsItem);
        QCOMPARE(isListMarker(text.toStdString()), wholeMarker);
        // The suffix supplies the blank that markers such as "12." need after them, so this row is
        // tested as "12. item".
        QCOMPARE(startsWithListMarker((text + QStringLiteral(" item")).toStdString()), startsItem);
    }

    // Bullets and the ideographic comma may touch the text that follows, whereas a number with a
    // full stop needs a blank or a tab.
    void blanksAfterTheMarker_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("startsItem");
        QTest::newRow("bullet without a blank") << QString::fromUtf8("\u2022item") << true;
        QTest::newRow("ideographic comma without a blank") << QString::fromUtf8("一、内容") << true;
        QTest::newRow("tab after the number") << "1.\titem" << true;
        QTest::newRow("leading blanks") << "  (3) item" << true;
        QTest::newRow("number without a blank") << "1.item" << false;
        QTest::newRow("dash before a number") << "-5 degrees" << false;
        // isListMarker accepts this same text, but a line start needs something after its marker.
        QTest::newRow("marker alone") << "12." << false;
    }
    void blanksAfterTheMarker()
    {
        QFETCH(QString, line);
        QFETCH(bool, startsItem);
        QCOMPARE(startsWithListMarker(line.toStdString()), startsItem);
    }
};

QTEST_GUILESS_MAIN(TestListMarker)
#include "test_list_marker.moc"
