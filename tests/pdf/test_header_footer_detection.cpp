/*
 * Checks that texts repeated at the top or bottom of pages are found and then kept out of the
 * body, and that nothing else is lost. detectHeaderFooter looks at a range of pages and returns
 * the running texts as signatures, in which a number is replaced by # so that "Page 1" and "Page
 * 2" are the same. The later tests hand that result to bodyParagraphs or isHeaderFooter, page by
 * page, and compare what remains with the known content. The PDFs come from the text fixtures.
 */
#include <QtTest>

#include "pdf/flow_text.h"
#include "export/pdf_page_helpers.h"
#include "pdf/layout_analyzer.h"
#include "pdf/pdf_page_model.h"
#include "support/page_text_dump.h"
#include "support/pdf_test_document.h"
#include "support/testing_env.h"
#include "support/text_fixture_files.h"

using namespace Varnethert;

namespace {

// Sorting makes the comparison independent of the order in the container. Expected lists must be
// written in this order, by character code: # and - come before letters, and letters before
// Chinese characters.
QStringList sorted(const HeaderFooterInfo& info)
{
    QStringList out;
    for (const std::string& s : info.signatures)
        out << QString::fromStdString(s);
    out.sort();
    return out;
}

} // namespace

class TestHeaderFooterDetection : public QObject {
    Q_OBJECT
private slots:
    // The first page is counted from 0, and the second number is how many pages to look at, not
    // the last page.
    void findsRunningTexts_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("firstPage");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QStringList>("signatures");
        QTest::newRow("title, date and 第 N 页")
            << "running_styles" << 0 << 10
            << QStringList({"#-#-#", "quarterlyreport", "quarterlyreport#-#-#",
                            QString::fromUtf8("第#页")});
        QTest::newRow("- N -") << "page_dash" << 0 << 6 << QStringList{"-#-"};
        QTest::newRow("Page N") << "page_word" << 0 << 5 << QStringList{"page#"};
        // The signature would be just "#", which is too short to be used.
        QTest::newRow("a bare page number is one byte") << "number_only" << 0 << 6 << QStringList{};
        QTest::newRow("two pages never") << "two_pages" << 0 << 2 << QStringList{};
        QTest::newRow("only the first 20 pages are sampled") << "late_footer" << 0 << 50
                                                             << QStringList{};
        // The same file as in the row above. Starting at page 24 brings the footer into the
        // sample, so the 20 pages are counted from the start of the range.
        QTest::newRow("sampling starts at the range") << "late_footer" << 24 << 26
                                                      << QStringList{"latefooter#"};
        // 12 of 20 pages are 60 percent and enough; 11 of 20 in the next row are 55 percent and
        // too few.
        QTest::newRow("title on 12 of 20 pages") << "title_12_of_20" << 0 << 20
                                                 << QStringList{"repeatedtitle"};
        QTest::newRow("title on 11 of 20 pages") << "title_11_of_20" << 0 << 20 << QStringList{};
    }
    void findsRunningTexts()
    {
        QFETCH(QString, fixture);
        QFETCH(int, firstPage);
        QFETCH(int, pageCount);
        QFETCH(QStringList, signatures);
        TestPdfDocument pdf(TextFixtures::geometryPdf(fixture));
        QVERIFY2(pdf.isOpen(), qPrintable(pdf.error()));
        const HeaderFooterInfo info = LayoutAnalyzer::detectHeaderFooter(pdf.handle(), firstPage,
                                                                         pageCount);
        QCOMPARE(sorted(info), signatures);
        // The flag must be set exactly when at least one signature was found.
        QCOMPARE(info.detected, !signatures.isEmpty());
    }

    // Dates and repeated words of a table that starts in the header band are
    // data: only the title and "Page N" go, and every cell stays.
    void keepsTableCellsThatRepeatNearTheEdge()
    {
        TestPdfDocument pdf(TextFixtures::geometryPdf("table_report"));
        QVERIFY2(pdf.isOpen(), qPrintable(pdf.error()));
        const HeaderFooterInfo info = LayoutAnalyzer::detectHeaderFooter(pdf.handle(), 0, 4);
        QCOMPARE(sorted(info), QStringList({"layoffreport", "page#"}));
        // Puts the header signatures into an info of their own so that `sorted` can list them.
        // "page#" is missing because it is not a header text.
        QCOMPARE(sorted(HeaderFooterInfo{true, info.headerSignatures, {}, {}}), QStringList{"layoffreport"});
        for (int i = 0; i < pdf.pageCount(); ++i) {
            TestPdfDocument::Page handle(pdf.handle(), i);
            const PdfPageModel page(handle);
            QString body;
            // The page height is passed along with the signatures, and the placed paragraphs carry
            // their positions, so a text can be judged by where it stands as well as by what it
            // says.
            for (const TextParagraph& p : bodyParagraphs(extractPlacedParagraphs(page), info, page.height()))
                body += PageTextDump::text(p) + '\n';
            // Checked on every page: a repeated cell taken for running text would lower one of
            // these two counts.
            QCOMPARE(body.count("Layoff Permanent"), 8);
            QCOMPARE(body.count("2015-07-"), 8);
            QVERIFY2(body.contains("2015-07-01"), qPrintable(body));
            QVERIFY2(!body.contains("Layoff Report") && !body.contains("Page "), qPrintable(body));
        }
    }

    // A null document is allowed and gives an empty result.
    void withoutDocumentFindsNothing()
    {
        const HeaderFooterInfo info = LayoutAnalyzer::detectHeaderFooter(nullptr, 0, 10);
        QVERIFY(!info.detected);
        QVERIFY(info.signatures.empty());
    }

    // LibreOffice output: a Chinese header and a "第 N 页" footer on 5 pages.
    void findsWordHeaderAndFooter()
    {
        const QString path = TextFixtures::wordPdf("chinese");
        QVERIFY(!path.isEmpty());
        TestPdfDocument pdf(path);
        QVERIFY(pdf.isOpen());
        QCOMPARE(pdf.pageCount(), 5);
        const HeaderFooterInfo info = LayoutAnalyzer::detectHeaderFooter(pdf.handle(), 0, 5);
        // The footer comes as three text objects, "第", the number and "页":
        // the two one-character pieces repeat as well.
        QCOMPARE(sorted(info), QStringList({QString::fromUtf8("年度工作报告"), QString::fromUtf8("第"),
                                            QString::fromUtf8("第#页"), QString::fromUtf8("页")}));

        // Every page loses exactly its header and its footer, and keeps its body.
        const QStringList source = TextFixtures::wordText("chinese").split('\n', Qt::SkipEmptyParts);
        QString body;
        for (int i = 0; i < pdf.pageCount(); ++i) {
            TestPdfDocument::Page page(pdf.handle(), i);
            // Counts whole paragraphs. The footer has to arrive as one, because its pieces are
            // signatures too: the header with "第" and "页" apart would already make 3.
            int dropped = 0;
            for (const TextParagraph& p : extractParagraphs(page)) {
                const QString text = PageTextDump::text(p);
                if (info.isHeaderFooter(text.toStdString()))
                    ++dropped;
                else
                    body += text;
            }
            QCOMPARE(dropped, 2);
        }
        // Both sides are joined without separators, so different line breaks do not lower the
        // value.
        const double similarity = TestEnv::textSimilarity(body, source.join(QString()));
        // Latin words inside Chinese text keep their spaces.
        QVERIFY2(body.contains(QString::fromUtf8("使用 Qt 6 和")), qPrintable(body));
        // After a Latin run, Chinese characters with wide glyph gaps stay joined.
        QVERIFY2(body.contains(QString::fromUtf8("一二三小人八入上下")), qPrintable(body));
        // Checked after the two exact phrases, so a spacing mistake is reported by its own text
        // first.
        QVERIFY2(similarity >= 0.98, qPrintable(QString::number(similarity)));
    }
};

QTEST_GUILESS_MAIN(TestHeaderFooterDetection)
#include "test_header_footer_detection.moc"
