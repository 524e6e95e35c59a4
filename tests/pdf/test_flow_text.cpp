/*
 * Checks how the characters of a PDF page are put together into words, styled runs, paragraphs,
 * lines and blocks. A test opens a PDF, takes a page from it, runs one or more of the extract
 * functions and compares the result, turned into strings by PageTextDump, with fixed texts. The
 * paragraphs of the "styles" page are read once at the start and shared by the tests on line and
 * run splitting. The word-space tests use a PDF written from content streams in this source, with
 * one page for each case.
 */
#include <QtTest>

#include "pdf/flow_text.h"
#include "pdf/positioned_text.h"
#include "support/page_text_dump.h"
#include "support/pdf_fixtures.h"
#include "support/pdf_test_document.h"
#include "support/text_fixture_files.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace Varnethert;

namespace {

// The "fragments" PDF holds these three lines on both of its pages, once in pieces and once whole.
// As a layout block they are expected joined by single spaces.
const QStringList kPangram{
    "The quick brown fox jumps over the lazy dog and runs",
    "far away into the green hills behind the old farm",
    "where nobody has seen it since the long cold winter"};

// One line of text per page, set with the standard fonts below. Glyph
// outlines stray from the advances: italic "f" and "d" reach past theirs,
// italic "p" starts left of its origin, and a Helvetica "1" or a Courier "."
// leaves wide margins. None of this may move a word space.
struct SpacingCase {
    // Shown as the name of the data row.
    const char* name;
    // The page's content stream. It may use only the font names TI, HV and CO that spacingPdf
    // defines.
    const char* content;
    const char* text;
};

// A case's index is also its page number in spacing.pdf, so the writer and the data function must
// walk the array in the same order. Numbers inside TJ are thousandths of the font size and are
// subtracted: -250 at 11 pt moves 2.75 pt to the right, the width of one space, and 60 pulls the
// next text 0.66 pt back. In the case with two objects, 20 + 21.384 + 2.75 gives the start at
// 44.134.
const SpacingCase kSpacingCases[] = {
    {"italic f and d before space glyphs", "BT /TI 11 Tf 20 80 Td (ahead of plan) Tj ET", "ahead of plan"},
    {"italic words apart by positioning", "BT /TI 11 Tf 20 80 Td [(ahead) -250 (of) -250 (plan)] TJ ET",
     "ahead of plan"},
    // "chief" is 21.384 pt wide; the next object starts one space (2.75 pt) later.
    {"italic words in separate objects",
     "BT /TI 11 Tf 20 80 Td (chief) Tj ET BT /TI 11 Tf 44.134 80 Td (justice) Tj ET", "chief justice"},
    {"digits with wide margins", "BT /HV 11 Tf 20 80 Td (In 2011 the 11th) Tj ET", "In 2011 the 11th"},
    {"monospaced full stops", "BT /CO 11 Tf 20 80 Td (wait... ok) Tj ET", "wait... ok"},
    {"kerning into the next word",
     "BT /TI 11 Tf 20 80 Td [(of) 60 ( fifty) 40 ( yards)] TJ ET", "of fifty yards"},
};

} // namespace

class TestFlowText : public QObject {
    Q_OBJECT
private:
    // Filled in initTestCase and only read afterwards. paragraphWith hands out pointers into it,
    // so it must not change while one is in use.
    std::vector<TextParagraph> m_styles;
    // Removed with everything in it when the test object is destroyed.
    QTemporaryDir m_dir;

    // Writes the PDF on the first call and returns the same file for later data rows. If writing
    // fails, the path is empty.
    QString spacingPdf()
    {
        const QString path = m_dir.filePath(QStringLiteral("spacing.pdf"));
        if (QFile::exists(path))
            return path;
        // The three fonts are named but not embedded, and every page gets the same dictionary.
        const QString fonts = QStringLiteral(
            "<< /Font << /TI << /Type /Font /Subtype /Type1 /BaseFont /Times-Italic >> "
            "/HV << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> "
            "/CO << /Type /Font /Subtype /Type1 /BaseFont /Courier >> >> >>");
        QJsonArray pages;
        for (const SpacingCase& c : kSpacingCases)
            pages.append(QJsonObject{{"width", 300}, {"height", 100}, {"resources", fonts},
                                     {"content", QString::fromLatin1(c.content)}});
        return PdfFixtures::write(QJsonObject{{"pages", pages}}, path) ? path : QString();
    }

    // Looks for an exact match of the whole text and returns the first one, or null if there is
    // none, so callers have to check the pointer.
    const TextParagraph* paragraphWith(const QString& text) const
    {
        for (const TextParagraph& p : m_styles) {
            if (PageTextDump::text(p) == text)
                return &p;
        }
        return nullptr;
    }

private slots:
    // Qt Test runs this before the other tests and skips them if a check in here fails.
    void initTestCase()
    {
        const QString path = TextFixtures::geometryPdf("styles");
        QVERIFY(!path.isEmpty());
        TestPdfDocument pdf(path);
        QVERIFY2(pdf.isOpen(), qPrintable(pdf.error()));
        // Declared after the document, so the page is destroyed first.
        TestPdfDocument::Page page(pdf.handle(), 0);
        // The paragraphs outlive both the page and the document, which are gone when this method
        // returns.
        m_styles = extractParagraphs(page);
    }

    void readsEveryLineAsItsOwnParagraph()
    {
        // The "2" has to stay a paragraph of its own and not be joined to "mc".
        QCOMPARE(PageTextDump::texts(m_styles),
                 QStringList({"Hello world", QString::fromUtf8("中文测试"), "This is bold text",
                              "aabbccdd", "mc", "2", "Red words", "Slanted", "tiny"}));
    }

    // A run is written as text, font, size in half points, colour as RRGGBB and, where set, flags:
    // b for bold, i for italic, e on the Chinese text. So 24 means 12 pt and the minimum of 8 pt
    // shows as 16. A space between two styles belongs to the run before it, as in "[This is |".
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
        // On a miss the message lists all paragraphs found, which shows how the text was split
        // instead.
        QVERIFY2(p, qPrintable(PageTextDump::texts(m_styles).join(" / ")));
        QCOMPARE(PageTextDump::runs(*p), runs);
    }

    void spacesFollowTheGlyphAdvances_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        // Counts along with the cases, because spacingPdf adds its pages in this order.
        int page = 0;
        for (const SpacingCase& c : kSpacingCases)
            QTest::newRow(c.name) << page++ << QString::fromLatin1(c.text);
    }
    void spacesFollowTheGlyphAdvances()
    {
        QFETCH(int, page);
        QFETCH(QString, text);
        TestPdfDocument pdf(spacingPdf());
        QVERIFY(pdf.isOpen());
        TestPdfDocument::Page handle(pdf.handle(), page);
        // The list has one entry, so a line broken into two paragraphs fails as well as a wrong
        // space.
        QCOMPARE(PageTextDump::texts(extractParagraphs(handle)), QStringList{text});
    }

    void joinsOneGlyphFragmentsIntoWords()
    {
        TestPdfDocument pdf(TextFixtures::geometryPdf("fragments"));
        QVERIFY(pdf.isOpen());
        TestPdfDocument::Page fragmented(pdf.handle(), 0);
        TestPdfDocument::Page whole(pdf.handle(), 1);
        // The two checks belong together: the page in pieces must be recognised, and the same text
        // set normally must not.
        QVERIFY(isFragmentedTextPage(fragmented));
        QVERIFY(!isFragmentedTextPage(whole));
        QCOMPARE(PageTextDump::texts(extractParagraphs(fragmented)), kPangram);
        QCOMPARE(PageTextDump::texts(extractParagraphs(whole)), kPangram);
        const std::vector<TextBlock> blocks = extractLayoutBlocks(fragmented);
        // Paragraphs keep the three lines apart, whereas the layout joins them into one block.
        QCOMPARE(PageTextDump::texts(blocks), QStringList{kPangram.join(' ')});
    }

    // A Word document with letter-spaced runs and a bulleted list, through
    // LibreOffice: tracking is written as TJ offsets, the bullet as U+F0B7 of
    // OpenSymbol.
    void readsTrackedTextAndBullets()
    {
        TestPdfDocument pdf(TextFixtures::wordPdf("tracked"));
        QVERIFY2(pdf.isOpen(), qPrintable(pdf.error()));
        TestPdfDocument::Page page(pdf.handle(), 0);
        // Without trimming, a line break at the end of the text would add an empty last entry.
        const QStringList expected = TextFixtures::wordText("tracked").trimmed().split('\n');
        QCOMPARE(PageTextDump::texts(extractParagraphs(page)), expected);
        QCOMPARE(PageTextDump::texts(extractLayoutBlocks(page)), expected);
        // Lines may hold a tab where the expected text has a space, so tabs are replaced before
        // comparing.
        QCOMPARE(PageTextDump::texts(extractTextLines(page)).replaceInStrings("\t", " "), expected);
    }

    void keepsColumnsApart()
    {
        TestPdfDocument pdf(TextFixtures::geometryPdf("two_columns"));
        QVERIFY(pdf.isOpen());
        TestPdfDocument::Page page(pdf.handle(), 0);
        // The left column has to be finished before the right one starts; reading straight across
        // would mix their lines.
        QCOMPARE(PageTextDump::texts(extractParagraphs(page)),
                 QStringList({"Left column one", "left column two", "left column three.",
                              "Right column one", "right column two", "right column three."}));
    }

    void pageWithoutTextGivesNothing()
    {
        // A null page is allowed and counts as a page without text.
        QVERIFY(extractParagraphs(nullptr).empty());
        QVERIFY(!isFragmentedTextPage(nullptr));
        TestPdfDocument pdf(TextFixtures::geometryPdf("empty_page"));
        QVERIFY(pdf.isOpen());
        TestPdfDocument::Page page(pdf.handle(), 0);
        // Makes sure the page did load, so that the empty results below come from its content and
        // not from a failed load.
        QVERIFY(page.handle());
        QVERIFY(extractParagraphs(page).empty());
        QVERIFY(!isFragmentedTextPage(page));
    }
};

QTEST_GUILESS_MAIN(TestFlowText)
#include "test_flow_text.moc"
