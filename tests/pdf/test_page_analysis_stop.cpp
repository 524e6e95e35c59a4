#include "pdf/flow_text.h"
#include "pdf/layout_analyzer.h"
#include "pdf/pdf_document_handle.h"
#include "pdf/pdf_document_model.h"
#include "pdf/pdf_page_model.h"
#include "pdf/pdf_page_handle.h"
#include "pdf/table_detector.h"
#include "platform/files/run_stop_scope.h"
#include "platform/fpdf/fpdf.h"
#include "support/pdf_fixtures.h"

#include <QJsonArray>
#include <QtTest>

#include <atomic>

using namespace Varnethert;

namespace {

// A dense page: a 40 x 40 ruled grid with a word in every cell, and the same
// header line at the top.
QString denseContent()
{
    QString s = QStringLiteral("0.5 w\n");
    for (int i = 0; i <= 40; ++i) {
        const double y = 100 + i * 15;
        const double x = 50 + i * 12.5;
        s += QStringLiteral("50 %1 m 550 %1 l S\n").arg(y);
        s += QStringLiteral("%1 100 m %1 700 l S\n").arg(x);
    }
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 40; ++c)
            s += QStringLiteral("BT /F1 4 Tf %1 %2 Td (w%3) Tj ET\n").arg(52 + c * 12.5).arg(104 + r * 15).arg(c);
    s += QStringLiteral("BT /F1 10 Tf 50 770 Td (Running header) Tj ET\n");
    return s;
}

struct DensePages {
    QByteArray bytes;
    PdfDocumentHandle document;
    bool load(int pages)
    {
        QJsonObject description = PdfFixtures::singlePage(denseContent());
        QJsonArray all;
        const QJsonValue page = description.value("pages").toArray().first();
        for (int i = 0; i < pages; ++i)
            all.append(page);
        description["pages"] = all;
        bytes = PdfFixtures::bytes(description);
        document = PdfDocumentHandle(FPDF_LoadMemDocument(bytes.constData(), int(bytes.size()), nullptr));
        return document.get() != nullptr;
    }
};

struct AnalysisWork {
    std::size_t tables = 0;
    std::size_t paragraphs = 0;
    std::size_t headers = 0;
};

// What the analyses of the dense pages find, with the run's stop flag at `stopped`.
AnalysisWork analyse(FPDF_DOCUMENT document, bool stopped)
{
    const std::atomic<bool> flag(stopped);
    const RunStopScope scope(flag);
    AnalysisWork work;
    const PdfPageHandle page(FPDF_LoadPage(document, 0));
    const PdfPageModel model(page.get());
    work.tables = TableDetector().detect(model).size();
    work.paragraphs = extractParagraphs(model).size();
    work.headers = LayoutAnalyzer::detectHeaderFooter(document, 0, FPDF_GetPageCount(document)).headerSignatures.size();
    return work;
}

} // namespace

class PageAnalysisStopTest : public QObject {
    Q_OBJECT
private slots:
    // The page's content is read in full (only the analysis sees the stop):
    // a stop requested before the analyses makes each of them end with nothing.
    void stopEndsTheAnalysesOfADensePage()
    {
        DensePages pages;
        QVERIFY(pages.load(3));
        const AnalysisWork running = analyse(pages.document.get(), false);
        QVERIFY(running.tables >= 1);
        QVERIFY(running.paragraphs >= 40);
        QVERIFY(running.headers >= 1);

        const AnalysisWork stopped = analyse(pages.document.get(), true);
        QCOMPARE(stopped.tables, 0u);
        QCOMPARE(stopped.paragraphs, 0u);
        QCOMPARE(stopped.headers, 0u);
    }
};

QTEST_GUILESS_MAIN(PageAnalysisStopTest)
#include "test_page_analysis_stop.moc"
