/*
 * Checks what is read from a font's name alone: the name without its subset tag, the family to use
 * in its place, whether it is a known CJK font, and whether it is bold or italic. Each function is
 * tested by itself on a table of names, and no font or PDF is opened. The functions work on
 * std::string, so the QString values of the tables are converted on the way in and, where a name
 * comes back, on the way out.
 */
#include <QtTest>

#include "pdf/font_names.h"

using namespace Varnethert;

class TestFontNames : public QObject {
    Q_OBJECT
private slots:
    // A tag is exactly six capital letters A to Z and a plus sign at the start of the name. A name
    // that misses this in any place comes back unchanged.
    void stripsSubsetTag_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tagged") << "ABCDEF+SimSun" << "SimSun";
        QTest::newRow("tagged bold arial") << "ABCDEF+Arial-BoldMT" << "Arial-BoldMT";
        QTest::newRow("lower-case letter in tag") << "ABCDEf+SimSun" << "ABCDEf+SimSun";
        // Something has to be left after the tag: cutting these 7 bytes would give an empty name.
        // One byte more, as in the next row, is enough.
        QTest::newRow("tag only, 7 bytes") << "ABCDEF+" << "ABCDEF+";
        QTest::newRow("tag with one byte after") << "ABCDEF+X" << "X";
        // The plus sign is the sixth character here, so there are only five letters before it.
        QTest::newRow("plus elsewhere") << "ABCDE+Arial" << "ABCDE+Arial";
        QTest::newRow("digit in tag") << "ABC1EF+Arial" << "ABC1EF+Arial";
        QTest::newRow("no tag") << "TimesNewRomanPSMT" << "TimesNewRomanPSMT";
        QTest::newRow("empty") << "" << "";
    }
    void stripsSubsetTag()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(stripSubsetTag(name.toStdString())), expected);
    }

    // Matching ignores case and looks for known words inside the name, so "MSYH" and "msyhbd" lead
    // to the same family.
    void mapsFontFamilies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("helvetica") << "Helvetica" << "Arial";
        QTest::newRow("helvetica neue") << "HelveticaNeue" << "Arial";
        QTest::newRow("arialmt") << "ArialMT" << "Arial";
        // Bold names of Arial, Helvetica and Times are kept whole. Courier and the CJK families
        // below differ: "Courier-Oblique" and "MicrosoftYaHei-Bold" are reduced to the plain
        // family.
        QTest::newRow("arial bold stays") << "Arial-BoldMT" << "Arial-BoldMT";
        QTest::newRow("helvetica bold stays") << "Helvetica-Bold" << "Helvetica-Bold";
        QTest::newRow("times new roman") << "TimesNewRomanPSMT" << "Times New Roman";
        QTest::newRow("times roman") << "Times-Roman" << "Times New Roman";
        QTest::newRow("times bold stays") << "Times-Bold" << "Times-Bold";
        QTest::newRow("courier") << "Courier-Oblique" << "Courier New";
        // "STFangsong" also contains "song", which alone leads to SimSun as in the next row. The
        // longer word therefore has to be tried first.
        QTest::newRow("fangsong before song") << "STFangsong" << "FangSong";
        QTest::newRow("stsong") << "STSong" << "SimSun";
        QTest::newRow("nsimsun") << "NSimSun" << "SimSun";
        QTest::newRow("yahei") << "MicrosoftYaHei-Bold" << "Microsoft YaHei";
        QTest::newRow("msyh") << "MSYH" << "Microsoft YaHei";
        QTest::newRow("msyhbd") << "msyhbd" << "Microsoft YaHei";
        QTest::newRow("simhei") << "SimHei" << "SimHei";
        QTest::newRow("heiti") << "Heiti" << "SimHei";
        QTest::newRow("kaiti") << "KaiTi_GB2312" << "KaiTi";
        QTest::newRow("ms mincho") << "MS-Mincho" << "MS Mincho";
        QTest::newRow("kozmin unchanged") << "KozMinPr6N-Regular" << "KozMinPr6N-Regular";
        QTest::newRow("mingliu") << "PMingLiU" << "MingLiU";
        QTest::newRow("meiryo") << "Meiryo-Bold" << "Meiryo";
        // A name without a match is returned as it was written, not in the lower-case form that a
        // comparison might use.
        QTest::newRow("unknown keeps case") << "NotoSansCJKsc-Regular" << "NotoSansCJKsc-Regular";
        QTest::newRow("dejavu") << "DejaVuSans" << "DejaVuSans";
    }
    void mapsFontFamilies()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QCOMPARE(QString::fromStdString(mapFontFamily(name.toStdString())), family);
    }

    // The names here are mostly families as mapFontFamily returns them, with blanks as in "MS
    // Mincho". Case does not matter, as "MINGLIU" shows.
    void recognisesCjkFontNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cjk");
        QTest::newRow("simsun") << "SimSun" << true;
        QTest::newRow("yahei") << "Microsoft YaHei" << true;
        QTest::newRow("ms mincho") << "MS Mincho" << true;
        QTest::newRow("mingliu") << "MINGLIU" << true;
        QTest::newRow("fangsong") << "FangSong" << true;
        QTest::newRow("arial") << "Arial" << false;
        // Only listed names count; the letters CJK in a name are not enough.
        QTest::newRow("noto cjk is not listed") << "Noto Sans CJK SC" << false;
        QTest::newRow("empty") << "" << false;
    }
    void recognisesCjkFontNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, cjk);
        QCOMPARE(isCjkFontName(name.toStdString()), cjk);
    }

    // Style comes from words such as Bold, Black, Heavy, Italic or Oblique, or from a weight
    // number. A number counts as bold if it has three digits, stands apart from letters and other
    // digits, and is at least 600.
    void parsesStyleFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("regular") << "Arial" << false << false;
        QTest::newRow("bold") << "Arial-BoldMT" << true << false;
        QTest::newRow("black") << "SourceHanSans-Black" << true << false;
        QTest::newRow("heavy") << "Futura-Heavy" << true << false;
        QTest::newRow("semibold") << "OpenSans-Semibold" << true << false;
        QTest::newRow("italic") << "Times-Italic" << false << true;
        QTest::newRow("oblique") << "Helvetica-BoldOblique" << true << true;
        QTest::newRow("weight 600 after dash") << "Source-600" << true << false;
        QTest::newRow("weight 700 after blank") << "Font 700" << true << false;
        QTest::newRow("weight 500") << "Font-500" << false << false;
        QTest::newRow("weight glued to letters") << "Font600" << false << false;
        // The last three digits must not be read as a weight of 700.
        QTest::newRow("four digits") << "Font-1700" << false << false;
        QTest::newRow("leading zero") << "Font-060" << false << false;
        // The start of the name separates a number just as a dash or a blank does.
        QTest::newRow("weight at start") << "900-Display" << true << false;
        QTest::newRow("weight followed by letter") << "Font-700x" << false << false;
        // The search goes on after a number that is too light: 400 does not decide, 800 does.
        QTest::newRow("second number counts") << "F-400-800" << true << false;
    }
    void parsesStyleFromName()
    {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        // Both start as false because parseFontStyle leaves a flag alone when the name says
        // nothing about it.
        bool b = false;
        bool i = false;
        parseFontStyle(name.toStdString(), b, i);
        QCOMPARE(b, bold);
        QCOMPARE(i, italic);
    }

    // "Arial" has no style word, so flags that are already set must survive the call. The table
    // above cannot show this, as its flags start as false.
    void neverClearsStyleFlags()
    {
        bool bold = true;
        bool italic = true;
        parseFontStyle("Arial", bold, italic);
        QVERIFY(bold);
        QVERIFY(italic);
    }
};

QTEST_GUILESS_MAIN(TestFontNames)
#include "test_font_names.moc"
