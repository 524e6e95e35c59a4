/*
 * Checks three text extractors: one gives a block per text rectangle, one joins rectangles into
 * layout blocks, and one gives text lines with their spaces kept. initTestCase reads the
 * "paragraphs" page once into member vectors, and the slots up to splitsRowsAtWideGaps look blocks
 * up there by their exact text. The later slots open documents of their own for columns, forms,
 * lists, spaces and empty pages. Positions are in points, with y growing downwards from the top of
 * the page.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "pdf/positioned_text.h"
#include "support/page_text_dump.h"
#include "support/pdf_fixtures.h"
#include "support/pdf_test_document.h"
#include "support/text_fixture_files.h"

using namespace Varnethert;

namespace {

// The result points into the vector passed in, so that vector must outlive it and stay unchanged;
// a temporary would leave it dangling. When two blocks have the same text the first one wins, and
// null means no match.
const TextBlock* blockWith(const std::vector<TextBlock>& blocks, const QString& text)
{
    for (const TextBlock& b : blocks) {
        if (PageTextDump::text(b.runs) == text)
            return &b;
    }
    return nullptr;
}

// The index is the block's place in reading order, or -1 when no block has exactly this text.
int indexOf(const std::vector<TextBlock>& blocks, const QString& text)
{
    return PageTextDump::texts(blocks).indexOf(text);
}

} // namespace

class TestPositionedText : public QObject {
    Q_OBJECT
private:
    // Both vectors come from the same page, so a rectangle's box can be compared directly with the
    // box of the line that contains it.
    std::vector<TextBlock> m_rects;
    std::vector<TextBlock> m_blocks;
    double m_pageHeight = 0;

private slots:
    // Qt Test runs this slot before the others and skips them when it fails, so they may rely on
    // filled vectors. The page is declared after the document and is therefore destroyed before
    // it.
    void initTestCase()
    {
        TestPdfDocument pdf(TextFixtures::geometryPdf("paragraphs"));
        QVERIFY2(pdf.isOpen(), qPrintable(pdf.error()));
        TestPdfDocument::Page page(pdf.handle(), 0);
        m_pageHeight = FPDF_GetPageHeightF(page);
        m_rects = extractTextRects(page);
        m_blocks = extractLayoutBlocks(page);
    }

    void makesOneBlockPerTextRectangle()
    {
        const TextBlock* left = blockWith(m_rects, "left");
        QVERIFY2(left, qPrintable(PageTextDump::texts(m_rects).join(" / ")));
        // QCOMPARE leaves the function on a mismatch, so front() is not reached on an empty list.
        QCOMPARE(left->runs.size(), size_t(1));
        const TextRun& run = left->runs.front();
        QCOMPARE(QString::fromStdString(run.fontName), QStringLiteral("Arial"));
        QCOMPARE(run.fontSize, 24);
        QCOMPARE(QString::fromStdString(run.color), QStringLiteral("000000"));
        // Baseline 300 from the top: the box reaches from above to just below it.
        QCOMPARE(left->x, 72.0);
        QVERIFY2(left->y > 285 && left->y < 300, qPrintable(QString::number(left->y)));
        QVERIFY(left->y + left->height > 300 && left->y + left->height < 305);
        // In Arial "left" is 0.222 + 0.556 + 0.278 + 0.278 = 1.334 em wide, about 16 pt at 12 pt
        // and 32 pt at 24 pt. The range thus fits a fontSize of 24 counted in half points.
        QVERIFY(left->width > 15 && left->width < 25);
        const TextBlock* cjk = blockWith(m_rects, QString::fromUtf8("中文"));
        QVERIFY(cjk);
        QVERIFY(cjk->runs.front().eastAsian);
        QCOMPARE(QString::fromStdString(cjk->runs.front().fontName), QStringLiteral("SimHei"));
    }

    void joinsLinesIntoParagraphBlocks()
    {
        // The lookup needs the full sentence, so it fails if a line break loses its space or a
        // line ends up in another block.
        const TextBlock* paragraph = blockWith(
            m_blocks, "The first line of the text goes on in the second line and ends in the third line.");
        QVERIFY2(paragraph, qPrintable(PageTextDump::texts(m_blocks).join(" / ")));
        QCOMPARE(paragraph->runs.size(), size_t(1));
        QCOMPARE(paragraph->x, 72.0);
        // Three lines from baseline 100 to baseline 128.8.
        QVERIFY(paragraph->y > 85 && paragraph->y < 100);
        // The baselines are (128.8 - 100) / 2 = 14.4 apart. A box that covered just the first line
        // would end far above 128.8.
        QVERIFY(paragraph->y + paragraph->height > 128.8 && paragraph->y + paragraph->height < 133);
    }

    void sentenceEndClosesTheBlock()
    {
        // Were the two lines joined, neither lookup would match, because blockWith compares whole
        // texts.
        QVERIFY(blockWith(m_blocks, QString::fromUtf8("第一行到此结束。")));
        QVERIFY(blockWith(m_blocks, QString::fromUtf8("第二行另起一段")));
    }

    void joinsRectanglesOfOneLine()
    {
        // The Latin words are joined with a space, while the Chinese pieces below are joined
        // without one.
        const TextBlock* latin = blockWith(m_blocks, "left right");
        QVERIFY2(latin, qPrintable(PageTextDump::texts(m_blocks).join(" / ")));
        QCOMPARE(latin->runs.size(), size_t(1));
        QVERIFY(blockWith(m_blocks, QString::fromUtf8("中文测试")));
        // The line box is the union of its rectangles.
        const TextBlock* small = blockWith(m_rects, "small");
        const TextBlock* tall = blockWith(m_rects, "TALL");
        QVERIFY(small && tall);
        // The tops must differ, or the check of line->y could not tell a union from the first
        // word's box.
        QVERIFY(tall->y < small->y);
        // The taller word's centre is higher, so reading order ranks it first;
        // the line still reads left to right.
        const TextBlock* line = blockWith(m_blocks, "small TALL");
        QVERIFY2(line, qPrintable(PageTextDump::texts(m_blocks).join(" / ")));
        QCOMPARE(line->x, small->x);
        // The left edge comes from one word and the top and right edges from the other, so neither
        // rectangle alone passes.
        QCOMPARE(line->y, tall->y);
        QCOMPARE(line->x + line->width, tall->x + tall->width);
        QCOMPARE(line->y + line->height,
                 std::max(small->y + small->height, tall->y + tall->height));
    }

    void splitsRowsAtWideGaps()
    {
        // Two words of one row far apart stay two blocks, left one first,
        // whether their centres differ by 0.4 or by 0.6 points.
        for (const char* row : {"1", "2"}) {
            const int a = indexOf(m_blocks, QStringLiteral("A") + row);
            const int b = indexOf(m_blocks, QStringLiteral("B") + row);
            QVERIFY2(a >= 0 && b >= 0, qPrintable(PageTextDump::texts(m_blocks).join(" / ")));
            // A missing A would give -1 and pass this comparison, which is why both indexes are
            // checked first.
            QVERIFY(a < b);
        }
    }

    void keepsColumnsInSeparateBlocks()
    {
        TestPdfDocument pdf(TextFixtures::geometryPdf("two_columns"));
        TestPdfDocument::Page page(pdf.handle(), 0);
        const std::vector<TextBlock> blocks = extractLayoutBlocks(page);
        // Comparing the complete list rules out extra blocks and rows read across both columns,
        // and it ensures that blocks[0] and blocks[1] exist.
        QCOMPARE(PageTextDump::texts(blocks),
                 QStringList({"Left column one left column two left column three.",
                              "Right column one right column two right column three."}));
        QCOMPARE(blocks[0].x, 72.0);
        QCOMPARE(blocks[1].x, 320.0);
        QCOMPARE(blocks[0].y, blocks[1].y);
        QVERIFY(blocks[0].x + blocks[0].width < 320.0);
    }

    // Short labels and their values about two ems apart, row under row: the
    // white between them lines up, yet they are no columns of running text
    // and read row by row.
    void formRowsKeepTheirOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("form.pdf"));
        QString content;
        const QStringList labels{"Name:", "City:", "Phone:", "Email:"};
        const QStringList values{"Ada Lovelace", "London", "555 0100", "ada@example.org"};
        for (int i = 0; i < labels.size(); ++i) {
            // The rows have baselines 700, 686, 672 and 658. The text goes into the PDF string
            // unescaped, so labels and values must not contain unbalanced parentheses or
            // backslashes.
            content += QStringLiteral("BT /F1 10 Tf 72 %1 Td (%2) Tj ET\n").arg(700 - i * 14).arg(labels[i]);
            content += QStringLiteral("BT /F1 10 Tf 120 %1 Td (%2) Tj ET\n").arg(700 - i * 14).arg(values[i]);
        }
        QVERIFY(PdfFixtures::write(PdfFixtures::singlePage(content), path));
        TestPdfDocument pdf(path);
        TestPdfDocument::Page page(pdf.handle(), 0);
        QStringList expected;
        for (int i = 0; i < labels.size(); ++i)
            expected << labels[i] << values[i];
        // Joining with spaces accepts a label and its value as one block or as two. Reading by
        // columns would start "Name: City:" and fail.
        QCOMPARE(PageTextDump::texts(extractLayoutBlocks(page)).join(' '), expected.join(' '));
    }

    void listItemsAndHyphenatedLines()
    {
        // Two aligned list items, then a paragraph whose first line ends in a
        // hyphenated word, all lines 13.2 points apart except before the paragraph.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lists.pdf"));
        // T* moves down by the TL leading, giving baselines 700 and 686.8, then 660 and 646.8. The
        // gap before the paragraph is 26.8.
        QVERIFY(PdfFixtures::write(PdfFixtures::singlePage(QStringLiteral(
            "BT /F1 11 Tf 13.2 TL 72 700 Td (1. First item) Tj T* (2. Second item) Tj ET "
            "BT /F1 11 Tf 13.2 TL 72 660 Td (The paragraph has a hyphen-) Tj T* (ated word.) Tj ET")), path));
        TestPdfDocument pdf(path);
        TestPdfDocument::Page page(pdf.handle(), 0);
        // Equal line spacing joins the paragraph but not the list items, and the hyphen stays with
        // no space after it.
        QCOMPARE(PageTextDump::texts(extractLayoutBlocks(page)),
                 QStringList({"1. First item", "2. Second item", "The paragraph has a hyphen-ated word."}));
    }

    void keepsSpacesInTextLines()
    {
        TestPdfDocument pdf(TextFixtures::geometryPdf("text_lines"));
        TestPdfDocument::Page page(pdf.handle(), 0);
        const std::vector<TextParagraph> lines = extractTextLines(page);
        QCOMPARE(PageTextDump::texts(lines), QStringList({"two  spaces", "plain bold"}));
        QCOMPARE(lines[0].size(), size_t(1));
        // The space between the words belongs to the plain run, and the bold run carries a
        // trailing b flag.
        QCOMPARE(PageTextDump::runs(lines[1]),
                 QStringLiteral("[plain |Arial|24|000000][bold|Helvetica-Bold|24|000000|b]"));
    }

    void pageWithoutTextGivesNothing()
    {
        QVERIFY(extractTextRects(nullptr).empty());
        QVERIFY(extractLayoutBlocks(nullptr).empty());
        QVERIFY(extractTextLines(nullptr).empty());
        TestPdfDocument pdf(TextFixtures::geometryPdf("empty_page"));
        TestPdfDocument::Page page(pdf.handle(), 0);
        // Without this check a page that failed to load would be null, and the lines below would
        // merely repeat the null case above.
        QVERIFY(page.handle());
        QVERIFY(extractTextRects(page).empty());
        QVERIFY(extractLayoutBlocks(page).empty());
        QVERIFY(extractTextLines(page).empty());
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display. The .moc include is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPositionedText)
#include "test_positioned_text.moc"
