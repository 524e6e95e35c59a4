#include <QtTest>

#include "pdf/flow_text.h"
#include "pdf/positioned_text.h"
#include "support/page_text_dump.h"
#include "support/pdf_test_document.h"
#include "support/text_fixture_files.h"

using namespace Varnethert;

namespace {

const QStringList kPangram{
    "The quick brown fox jumps over the lazy dog and runs",
    "far away into the green hills behind the old farm",
    "where nobody has seen it since the long cold winter"};

} // namespace

class TestFlowText : public QObject {
    Q_OBJECT
private:
    std::vector<TextParagraph> m_styles;

    const TextParagraph* paragraphWith(const QString& text) const
    {
        for (const TextParagraph& p : m_styles) {
            if (PageTextDump::text(p) == text)
                return &p;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        const QString path = TextFixtures::geometryPdf("styles");
        QVERIFY(!path.isEmpty());
        TestPdfDocument pdf(path);
        QVERIFY2(pdf.isOpen(), qPrintable(pdf.error()));
        TestPdfDocument::Page page(pdf.handle(), 0);
        m_styles = extractParagraphs(page);
    }

    void readsEveryLineAsItsOwnParagraph()
    {
        QCOMPARE(PageTextDump::texts(m_styles),
                 QStringList({"Hello world", QString::fromUtf8("中文测试"), "This is bold text",
                              "aabbccdd", "mc", "2", "Red words", "Slanted", "tiny"}));
    }

    void splitsRunsWhereTheStyleChanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("runs");
        QTest::newRow("gap becomes one space") << "Hello world" << "[Hello world|Arial|24|000000]";
        QTest::newRow("cjk stays joined") << QString::fromUtf8("中文测试")
                                          << QString::fromUtf8("[中文测试|SimHei|24|000000|e]");
        QTest::newRow("bold word") << "This is bold text"
                                   << "[This is |Arial|24|000000][bold |Helvetica-Bold|24|000000|b]"
                                      "[text|Arial|24|000000]";
        QTest::newRow("sizes smoothed into one run") << "aabbccdd"
                                                     << "[aabbcc|Arial|22|000000][dd|Arial|25|000000]";
        QTest::newRow("superscript at the 8 pt minimum") << "2" << "[2|Arial|16|000000]";
        QTest::newRow("colour") << "Red words" << "[Red words|Arial|24|FF0000]";
        QTest::newRow("italic from the name") << "Slanted" << "[Slanted|Times-Italic|24|000000|i]";
        QTest::newRow("tiny text at the 8 pt minimum") << "tiny" << "[tiny|Arial|16|000000]";
    }
    void splitsRunsWhereTheStyleChanges()
    {
        QFETCH(QString, text);
        QFETCH(QString, runs);
        const TextParagraph* p = paragraphWith(text);
        QVERIFY2(p, qPrintable(PageTextDump::texts(m_styles).join(" / ")));
        QCOMPARE(PageTextDump::runs(*p), runs);
    }

    void joinsOneGlyphFragmentsIntoWords()
    {
        TestPdfDocument pdf(TextFixtures::geometryPdf("fragments"));
        QVERIFY(pdf.isOpen());
        TestPdfDocument::Page fragmented(pdf.handle(), 0);
        TestPdfDocument::Page whole(pdf.handle(), 1);
        QVERIFY(isFragmentedTextPage(fragmented));
        QVERIFY(!isFragmentedTextPage(whole));
        QCOMPARE(PageTextDump::texts(extractParagraphs(fragmented)), kPangram);
        QCOMPARE(PageTextDump::texts(extractParagraphs(whole)), kPangram);
        const std::vector<TextBlock> blocks = extractLayoutBlocks(fragmented);
        QCOMPARE(PageTextDump::texts(blocks), QStringList{kPangram.join(' ')});
    }

    void keepsColumnsApart()
    {
        TestPdfDocument pdf(TextFixtures::geometryPdf("two_columns"));
        QVERIFY(pdf.isOpen());
        TestPdfDocument::Page page(pdf.handle(), 0);
        QCOMPARE(PageTextDump::texts(extractParagraphs(page)),
                 QStringList({"Left column one", "left column two", "left column three.",
                              "Right column one", "right column two", "right column three."}));
    }

    void pageWithoutTextGivesNothing()
    {
        QVERIFY(extractParagraphs(nullptr).empty());
        QVERIFY(!isFragmentedTextPage(nullptr));
        TestPdfDocument pdf(TextFixtures::geometryPdf("empty_page"));
        QVERIFY(pdf.isOpen());
        TestPdfDocument::Page page(pdf.handle(), 0);
        QVERIFY(page.handle());
        QVERIFY(extractParagraphs(page).empty());
        QVERIFY(!isFragmentedTextPage(page));
    }
};

QTEST_GUILESS_MAIN(TestFlowText)
#include "test_flow_text.moc"
