// How much work PDF to Word asks of the PDF library: every page of a
// conversion is loaded once and its text page built once, in both modes, and
// a document of text alone is never rendered.

#include "conversion/convert_options.h"
#include "export/pdf2docx_converter.h"
#include "pdf/page_object_visitor.h"
#include "platform/fpdf/fpdf_call_counts.h"
#include "support/pdf_fixtures.h"
#include "support/pdf_test_document.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Varnethert;

namespace {

// Holds differences between two readings of the counters, not totals.
struct Work {
    long pageLoads = 0;
    long textPageLoads = 0;
    long pageRenders = 0;
};

// The library's counters keep running through the whole process, so only the growth since an
// earlier reading belongs to one conversion. The values are filled in by position and must follow
// the field order of Work.
Work workSince(const FPDF_CALL_COUNTS& before)
{
    const FPDF_CALL_COUNTS now = FPDF_GetCallCounts();
    return {now.pageLoads - before.pageLoads, now.textPageLoads - before.textPageLoads,
            now.pageRenders - before.pageRenders};
}

// Ten pages of ordinary text with a running header, enough of it on each page
// for the writers to take it as text.
QJsonObject textDocument()
{
    // Sixteen words, picked below by (page * 7 + line * 3 + k * 5) mod 16. As 5 shares no factor
    // with 16, the nine words of a line differ; page 0 starts with entries 0, 5, 10, 15. As 7
    // shares none either, lines at the same height differ between the ten pages.
    static const QStringList words = QStringLiteral("analysis market growth river signal harvest quantum lantern "
                                                    "orbit meadow circuit beacon harbor velvet summit prism")
                                         .split(QLatin1Char(' '));
    QJsonArray pages;
    for (int i = 0; i < 10; ++i) {
        // The same words at the same place on each page make this the repeated header, set apart
        // at 760 from the body that starts at 700.
        QString content = QStringLiteral("BT /F1 9 Tf 72 760 Td (Quarterly review) Tj ET\n");
        for (int line = 0; line < 12; ++line) {
            QStringList text;
            for (int k = 0; k < 9; ++k)
                text << words.at((i * 7 + line * 3 + k * 5) % words.size());
            content += QStringLiteral("BT /F1 11 Tf 72 %1 Td (%2.) Tj ET\n").arg(700 - line * 14).arg(text.join(' '));
        }
        // The fixture helper describes a whole document, so its one page is taken out and
        // collected here.
        pages.append(PdfFixtures::singlePage(content).value(QStringLiteral("pages")).toArray().first());
    }
    return QJsonObject{{QStringLiteral("pages"), pages}};
}

} // namespace

class TestPdfToWordPageWork : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Written once before the tests and then only read, so both modes convert the same input.
    QString pdf_;

private slots:
    // A failure here makes Qt Test skip the test functions, so none of them runs on a missing
    // file.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        pdf_ = dir_.filePath(QStringLiteral("text10.pdf"));
        QVERIFY(PdfFixtures::write(textDocument(), pdf_));
    }

    void eachPageLoadedOnce_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("layout") << 1;
        QTest::newRow("flow") << 0;
    }

    void eachPageLoadedOnce()
    {
        QFETCH(int, mode);
        ConvertOptions options;
        options.pdfToWordMode = mode;
        Pdf2DocxConverter converter;
        const QString out = dir_.filePath(QStringLiteral("text10-%1.docx").arg(mode));
        // Read directly before the conversion, and again directly after it, so that no other
        // library call is counted.
        const FPDF_CALL_COUNTS before = FPDF_GetCallCounts();
        const ConvertResult result = converter.convert(pdf_, out, options, {});
        const Work work = workSince(before);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.pageCount, 10);
        // Ten pages give ten loads. A second pass that opened the pages again, say to look for
        // headers, would bring 20.
        QCOMPARE(work.pageLoads, 10L);
        QCOMPARE(work.textPageLoads, 10L);
        QCOMPARE(work.pageRenders, 0L);
        QVERIFY(QFileInfo(out).size() > 0);
    }

    // A form that draws itself again must not take the walk round forever,
    // and forms nested without end are entered only so deep.
    void objectWalkStopsAtCyclesAndDepth()
    {
        QJsonObject description = PdfFixtures::singlePage(QStringLiteral("/Loop Do /Deep0 Do"));
        QJsonObject objects;
        // The form fills a rectangle and then draws itself through its own resources. @loop refers
        // to the entry of that name in this map.
        objects.insert(QStringLiteral("loop"),
                       QJsonObject{{QStringLiteral("dict"),
                                    QStringLiteral("<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] "
                                                   "/Resources << /XObject << /Loop @loop >> >> >>")},
                                   {QStringLiteral("stream"), QStringLiteral("0 0 5 5 re f /Loop Do")}});
        // Six forms more than the limit, so a walk without a limit would go clearly deeper than
        // the check at the end allows.
        const int depth = PageObjectVisitor::kMaxFormDepth + 6;
        for (int i = 0; i < depth; ++i) {
            // Each form draws the next one. The last, at i = depth - 1, paints a rectangle and
            // needs no resources, so the chain is finite and tests depth alone, not a cycle.
            const QString next = i + 1 < depth ? QStringLiteral("/Deep%1 Do").arg(i + 1) : QStringLiteral("0 0 1 1 re f");
            const QString resources = i + 1 < depth
                ? QStringLiteral("/Resources << /XObject << /Deep%1 @deep%1 >> >>").arg(i + 1)
                : QString();
            objects.insert(QStringLiteral("deep%1").arg(i),
                           QJsonObject{{QStringLiteral("dict"),
                                        QStringLiteral("<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] %1 >>")
                                            .arg(resources)},
                                       {QStringLiteral("stream"), next}});
        }
        description.insert(QStringLiteral("objects"), objects);
        QJsonArray pages = description.value(QStringLiteral("pages")).toArray();
        QJsonObject page = pages.first().toObject();
        page.insert(QStringLiteral("resources"),
                    QStringLiteral("<< /XObject << /Loop @loop /Deep0 @deep0 >> >>"));
        // Qt's JSON values are copies: the changed page has to go back into the array, and the
        // array into the description, or the new resources would be lost.
        pages[0] = page;
        description.insert(QStringLiteral("pages"), pages);
        const QString path = dir_.filePath(QStringLiteral("forms.pdf"));
        QVERIFY(PdfFixtures::write(description, path));

        // Declared before the page, so the page is closed first and the document after it.
        TestPdfDocument document(path);
        QVERIFY2(document.isOpen(), qPrintable(document.error()));
        const TestPdfDocument::Page loaded(document.handle(), 0);
        QVERIFY(loaded.handle());
        int deepest = 0;
        int objectsMet = 0;
        PageObjectVisitor::walk(loaded.handle(), [&](const PageObjectEntry& entry) {
            ++objectsMet;
            deepest = std::max(deepest, entry.depth);
        });
        QVERIFY(objectsMet > 0);
        // A generous bound that catches a walk running away without fixing the exact number of
        // objects.
        QVERIFY(objectsMet < 10000);
        QVERIFY(deepest <= PageObjectVisitor::kMaxFormDepth + 1);
    }
};

QTEST_GUILESS_MAIN(TestPdfToWordPageWork)
#include "test_pdf_to_word_page_work.moc"
