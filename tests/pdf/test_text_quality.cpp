/*
 * Runs the PDF text extractors over fixture documents and compares what comes back with text known
 * beforehand. initTestCase fetches the report's PDF and its source text once; the tests share only
 * those two strings, and each opens the document for itself. The whole-text tests first detect the
 * running header and footer over all ten pages, then turn each page's paragraphs or blocks into
 * plain text and leave out what matches, so that only body text meets the source. Two measures are
 * used: a similarity of at least 0.98, and an exact comparison word by word.
 */
#include <QtTest>

#include "pdf/flow_text.h"
#include "pdf/layout_analyzer.h"
#include "pdf/positioned_text.h"
#include "support/page_text_dump.h"
#include "support/pdf_test_document.h"
#include "support/testing_env.h"
#include "support/text_fixture_files.h"

using namespace Varnethert;

// A ten-page LibreOffice document of known paragraphs: headings, bold,
// italic and coloured runs, justified text, Chinese in Noto CJK, a running
// header and a "Page N of M" footer.
class TestTextQuality : public QObject {
    Q_OBJECT
private:
    // Both strings are filled by initTestCase, which QtTest runs before the first test. If it
    // fails, the other tests don't run, so they may take these as set.
    QString m_pdf;
    QString m_source;

private slots:
    void initTestCase()
    {
        m_pdf = TextFixtures::wordPdf("report");
        QVERIFY(!m_pdf.isEmpty());
        m_source = TextFixtures::wordText("report");
        QVERIFY(!m_source.isEmpty());
    }

    void flowTextMatchesTheSource()
    {
        TestPdfDocument pdf(m_pdf);
        QVERIFY2(pdf.isOpen(), qPrintable(pdf.error()));
        QCOMPARE(pdf.pageCount(), 10);
        const HeaderFooterInfo info = LayoutAnalyzer::detectHeaderFooter(pdf.handle(), 0, 10);
        QVERIFY(info.detected);
        QVERIFY(info.signatures.count("kalembritequarterlyreview"));
        // A signature is the text in lower case without spaces, each number reduced to one #:
        // "Page 3 of 10" and "Page 4 of 10" both give "page#of#", which is how a changing footer
        // is known as one.
        QVERIFY(info.signatures.count("page#of#"));

        QString body;
        int dropped = 0;
        for (int i = 0; i < pdf.pageCount(); ++i) {
            TestPdfDocument::Page page(pdf.handle(), i);
            for (const TextParagraph& p : extractParagraphs(page)) {
                const QString text = PageTextDump::text(p);
                if (info.isHeaderFooter(text.toStdString()))
                    ++dropped;
                else
                    body += text + QLatin1Char('\n');
            }
        }
        // One header and one footer on each of ten pages make 20. A larger count would mean body
        // text was taken for a header, a smaller one that some page kept its own.
        QCOMPARE(dropped, 20);
        const double similarity = TestEnv::textSimilarity(body, m_source);
        QVERIFY2(similarity >= 0.98, qPrintable(QStringLiteral("similarity %1").arg(similarity)));
    }

    // A heading drawn four times over itself reads once in every view of
    // the page; doubled letters of ordinary words stay.
    void overprintedGlyphsReadOnce()
    {
        TestPdfDocument pdf(TextFixtures::geometryPdf("faux_bold"));
        QVERIFY2(pdf.isOpen(), qPrintable(pdf.error()));
        TestPdfDocument::Page page(pdf.handle(), 0);
        // Joined with a bar between the pieces, the texts also show a heading split in two or
        // lines run together. The third line holds doubled letters and zeros that a removal by
        // equal neighbours alone would eat.
        const QStringList expected{"Faux Bold Heading", QString::fromUtf8("구분"),
                                   "All letters stay: bookkeeper 1000 llama."};
        QCOMPARE(PageTextDump::texts(extractParagraphs(page)).join('|'), expected.join('|'));
        QCOMPARE(PageTextDump::texts(extractTextLines(page)).join('|'), expected.join('|'));
        QCOMPARE(PageTextDump::texts(extractLayoutBlocks(page)).join('|'), expected.join('|'));
        QCOMPARE(PageTextDump::texts(extractTextRects(page)).join('|'), expected.join('|'));
    }

    void flowTextKeepsTheWordSpaces()
    {
        // The similarity above ignores white space; a dropped or invented
        // space shows in the words.
        TestPdfDocument pdf(m_pdf);
        const HeaderFooterInfo info = LayoutAnalyzer::detectHeaderFooter(pdf.handle(), 0, 10);
        QStringList body;
        for (int i = 0; i < pdf.pageCount(); ++i) {
            TestPdfDocument::Page page(pdf.handle(), i);
            for (const TextParagraph& p : extractParagraphs(page)) {
                const QString text = PageTextDump::text(p);
                if (!info.isHeaderFooter(text.toStdString()))
                    body << latinWords(text);
            }
        }
        const QStringList source = latinWords(m_source);
        // Without this floor, a source with hardly any Latin words would let the comparison pass
        // while proving nothing.
        QVERIFY(source.size() > 1000);
        // The common part is compared before the sizes, so one lost space is reported as the first
        // word that differs and not as a bare difference in counts. The size check after the loop
        // catches words missing or added at the end.
        for (qsizetype i = 0; i < std::min(body.size(), source.size()); ++i)
            QVERIFY2(body[i] == source[i], qPrintable(QStringLiteral("word %1: \"%2\", expected \"%3\"")
                                                          .arg(i).arg(body[i], source[i])));
        QCOMPARE(body.size(), source.size());
    }

    void runsKeepTheirStyles()
    {
        TestPdfDocument pdf(m_pdf);
        TestPdfDocument::Page page(pdf.handle(), 0);
        const std::vector<TextParagraph> paragraphs = extractParagraphs(page);
        // Each flag needs one matching run somewhere on the first page; runs that match none of
        // the conditions are ignored.
        bool sawHeading = false, sawBold = false, sawItalicColour = false, sawChinese = false;
        for (const TextParagraph& p : paragraphs) {
            for (const TextRun& run : p) {
                const QString text = QString::fromStdString(run.text);
                // Font sizes are in half-points: 32 is a 16 pt heading, 22 is 11 pt body text.
                if (text.startsWith("Chapter 1") && run.bold && run.fontSize == 32)
                    sawHeading = true;
                if (run.bold && run.fontSize == 22 && !text.startsWith("Chapter"))
                    sawBold = true;
                if (run.italic && run.color == "1F4E79")
                    sawItalicColour = true;
                if (run.eastAsian && containsChinese(text))
                    sawChinese = true;
            }
        }
        QVERIFY(sawHeading);
        QVERIFY(sawBold);
        QVERIFY(sawItalicColour);
        QVERIFY(sawChinese);
    }

    void layoutBlocksCoverTheText()
    {
        TestPdfDocument pdf(m_pdf);
        const HeaderFooterInfo info = LayoutAnalyzer::detectHeaderFooter(pdf.handle(), 0, 10);
        QString body;
        for (int i = 0; i < pdf.pageCount(); ++i) {
            TestPdfDocument::Page page(pdf.handle(), i);
            const double width = FPDF_GetPageWidthF(page);
            const double height = FPDF_GetPageHeightF(page);
            for (const TextBlock& block : extractLayoutBlocks(page)) {
                // The bounds are checked before headers and footers are left out, so their blocks
                // must lie within the page too.
                QVERIFY(block.x >= 0 && block.x + block.width <= width);
                QVERIFY(block.y >= 0 && block.y + block.height <= height);
                const QString text = PageTextDump::text(block.runs);
                if (!info.isHeaderFooter(text.toStdString()))
                    body += text + QLatin1Char('\n');
            }
        }
        const double similarity = TestEnv::textSimilarity(body, m_source);
        QVERIFY2(similarity >= 0.98, qPrintable(QStringLiteral("similarity %1").arg(similarity)));
    }

private:
    // Drops a whole word if it holds a single ideograph: "abc中文 def" gives only "def". Both sides
    // of the comparison go through here, so they lose the same words.
    static QStringList latinWords(const QString& text)
    {
        QStringList words;
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (!containsChinese(word))
                words << word;
        }
        return words;
    }

    static bool containsChinese(const QString& text)
    {
        // The range lies below U+10000, so looking at single UTF-16 units is enough. Punctuation
        // such as U+3002 is outside it, and a word made only of that stays in latinWords.
        for (QChar c : text) {
            if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
                return true;
        }
        return false;
    }
};

// The guiless main needs no display. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestTextQuality)
#include "test_text_quality.moc"
