// Page text analysis speed: flow paragraphs and positioned blocks of every
// page of a 50-page text document, on one core. Goal: at least 100 pages a
// second. Usage: bench_text_analysis [document.pdf]; without an argument a
// 50-page document of ordinary paragraphs is written with python3-fitz.

#include "pdf/flow_text.h"
#include "pdf/layout_analyzer.h"
#include "pdf/pdf_access.h"
#include "pdf/pdf_document_handle.h"
#include "pdf/pdf_document_model.h"
#include "pdf/positioned_text.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Each page starts at word n, so no two neighbouring pages open with the same line. k grows by 3 a
// line, which makes it divisible by 7 once in seven lines; there the step is 21.2 points instead
// of 13.2, and that gap is what separates paragraphs. On page one k reaches 21 after the seventh
// line. The title at y 40 and the page number at y 815 lie outside the body, one repeated
// unchanged and the other counting up, which gives the header and footer detection something to
// find.
const char* kMakeDocument = R"(
import sys, fitz
words = ("analysis of the page text runs lines paragraphs blocks header footer "
         "documents conversion quality speed measure 中文 段落").split()
doc = fitz.open()
for n in range(50):
    page = doc.new_page(width=595, height=842)
    page.insert_text((72, 40), "Benchmark Document", fontname="helv", fontsize=9)
    y, k = 80, n
    while y < 780:
        line = " ".join(words[(k + i) % len(words)] for i in range(11))
        page.insert_text((72, y), line, fontname="china-s" if k % 5 == 0 else "helv", fontsize=11)
        y += 13.2
        k += 3
        if k % 7 == 0:
            y += 8
    page.insert_text((280, 815), "Page %d" % (n + 1), fontname="helv", fontsize=9)
doc.save(sys.argv[1])
)";

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath("bench-text-50.pdf");
    if (argc <= 1) {
        QProcess python;
        python.start("/usr/bin/python3", {"-c", QString::fromUtf8(kMakeDocument), path});
        // A process that could not start also makes waitForFinished return false, so this one test
        // covers a missing Python, a run over two minutes, a script error and a file that was
        // never written.
        if (!python.waitForFinished(120000) || python.exitCode() != 0 || !QFileInfo::exists(path)) {
            std::fprintf(stderr, "could not write the benchmark document: %s\n",
                         python.readAllStandardError().constData());
            return 1;
        }
    }

    // Held until main returns, since PDFium is not thread-safe. Locals are destroyed in reverse
    // order, so `owner` goes first, while `bytes` still exists and the mutex is still locked; keep
    // the three declarations in this order.
    QMutexLocker lock(&pdfiumMutex());
    QByteArray bytes;
    QString error;
    const Varnethert::PdfDocumentHandle owner(loadPdfDocument(path, nullptr, &bytes, &error));
    const FPDF_DOCUMENT document = owner.get();
    if (!document) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    const int pages = FPDF_GetPageCount(document);

    // Holds a rate, not a time, so the fastest round is the largest value and max is the right
    // choice.
    double best = 0;
    long paragraphs = 0, blocks = 0;
    for (int round = 0; round < 5; ++round) {
        // Reset in each round, so the totals printed at the end are those of one pass over the
        // document, not the sum of five.
        paragraphs = blocks = 0;
        QElapsedTimer timer;
        timer.start();
        // As a converter reads them: each page loaded once, its text page
        // built once for both analyses.
        Varnethert::PdfDocumentModel model(document, 0, pages);
        // The model is built inside the timed part and dropped after each round, so no round gains
        // from pages an earlier model had loaded.
        for (int i = 0; i < pages; ++i) {
            const Varnethert::PdfPageModel& page = model.page(i);
            if (!page.loaded())
                continue;
            paragraphs += long(Varnethert::extractParagraphs(page).size());
            blocks += long(Varnethert::extractLayoutBlocks(page).size());
            // Gives the page back once both analyses have used it. `page` refers into the model
            // and must not be touched after this call.
            model.release(i);
        }
        // 50 pages in 0.25 s make 200 pages a second. Pages that did not load are skipped above
        // but still counted here.
        const double seconds = timer.nsecsElapsed() / 1e9;
        best = std::max(best, pages / seconds);
    }

    // Timed apart from the rounds and run once, straight on the document, so its cost is not part
    // of the pages per second.
    QElapsedTimer timer;
    timer.start();
    const Varnethert::HeaderFooterInfo info = Varnethert::LayoutAnalyzer::detectHeaderFooter(document, 0, pages);
    const double detectMs = timer.nsecsElapsed() / 1e6;

    std::printf("pages: %d, paragraphs: %ld, blocks: %ld\n", pages, paragraphs, blocks);
    std::printf("paragraphs + blocks: %.1f pages/s (best of 5 rounds; goal 100)\n", best);
    std::printf("header/footer detection over %d pages: %.1f ms, %zu signatures\n",
                std::min(pages, 20), detectMs, info.signatures.size());
    return 0;
}
