/*
 * Checks how a text is turned into a signature and how a page text is looked up among stored ones.
 * White space is dropped, a run of ASCII digits becomes one # and letters become lower case, so
 * lines that differ only in page number, case or spacing match.
 */
#include <QtTest>

#include "pdf/header_footer_info.h"
#include "pdf/layout_analyzer.h"

using namespace Varnethert;

// Lets std::string be a column type of the test data. The bytes then reach the function as they
// are, including broken UTF-8 that a QString could not hold.
Q_DECLARE_METATYPE(std::string)

class TestHeaderFooterSignature : public QObject {
    Q_OBJECT
private slots:
    void normalisesTexts_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<std::string>("signature");
        QTest::newRow("page of") << std::string("Page 12 of 240") << std::string("page#of#");
        QTest::newRow("lower page of") << std::string("page 3 of 9") << std::string("page#of#");
        QTest::newRow("chinese page") << std::string("第 3 页") << std::string("第#页");
        QTest::newRow("dashes") << std::string("- 17 -") << std::string("-#-");
        QTest::newRow("number only") << std::string("128") << std::string("#");
        QTest::newRow("date") << std::string("2024-03-15") << std::string("#-#-#");
        // The blank is dropped but still ends the first run of digits, so two marks remain.
        QTest::newRow("digits split by blank") << std::string("1 2") << std::string("##");
        QTest::newRow("tab, nbsp, ideographic space")
            << std::string("A\tB\xC2\xA0" "C\xE3\x80\x80" "D\r\n") << std::string("abcd");
        QTest::newRow("title keeps punctuation") << std::string("Annual Report, 2024")
                                                 << std::string("annualreport,#");
        QTest::newRow("full-width digits are not digits")
            << std::string("\xEF\xBC\x93") << std::string("\xEF\xBC\x93");
        // Unlike a blank, an invalid byte does not end the run.
        QTest::newRow("invalid byte keeps digit run") << std::string("1\xFF" "2")
                                                     << std::string("#");
        QTest::newRow("cut sequence dropped") << std::string("ab\xE4\xB8") << std::string("ab");
        // Only the broken lead byte goes; the letter after it is kept.
        QTest::newRow("broken sequence, rest kept") << std::string("\xE4" "A1")
                                                   << std::string("a#");
        QTest::newRow("empty") << std::string() << std::string();
    }
    void normalisesTexts()
    {
        QFETCH(std::string, text);
        QFETCH(std::string, signature);
        QCOMPARE(LayoutAnalyzer::normalizeSignature(text), signature);
    }

    void matchesSignatures()
    {
        HeaderFooterInfo info;
        QVERIFY(!info.detected);
        QVERIFY(info.signatures.empty());
        // Stored in normalised form; only the text being looked up is normalised.
        info.signatures.insert("page#of#");
        QVERIFY(!info.isHeaderFooter("Page 1 of 2")); // not detected yet
        info.detected = true;
        QVERIFY(info.isHeaderFooter("Page 1 of 2"));
        QVERIFY(info.isHeaderFooter("PAGE 99 OF 100"));
        QVERIFY(!info.isHeaderFooter("Page one of two"));
        QVERIFY(!info.isHeaderFooter(""));
        // A text that normalises to nothing never matches.
        QVERIFY(!info.isHeaderFooter("   "));
        // The flag stays true, but without signatures nothing can match.
        info.signatures.clear();
        QVERIFY(!info.isHeaderFooter("Page 1 of 2"));
    }
};

QTEST_GUILESS_MAIN(TestHeaderFooterSignature)
#include "test_header_footer_signature.moc"
