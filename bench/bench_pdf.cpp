// Renders every page of a PDF at 150 dpi and builds every text page, and
// reports the wall time of each pass (best of several runs).
//
//   bench_pdf FILE.pdf [runs]
//
// bench_pdf.sh beside this file makes a 50-page text document and runs the
// same passes with mutool draw and pdftotext for comparison.

#include "pdf/page_rendering.h"
#include "pdf/pdf_access.h"
#include "pdf/pdf_document_handle.h"
#include "pdf/pdf_page_handle.h"
#include "pdf/text_page_handle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

using namespace Varnethert;

qint64 renderAll(FPDF_DOCUMENT document, int pages)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<uint8_t> pixels;
    for (int i = 0; i < pages; ++i) {
        const PdfPageHandle page(FPDF_LoadPage(document, i));
        if (!page)
            continue;
        int width = 0, height = 0, stride = 0;
        renderPageBgra(page.get(), 150.0, pixels, width, height, stride);
    }
    return timer.nsecsElapsed();
}

qint64 textAll(FPDF_DOCUMENT document, int pages, long long& characters)
{
    QElapsedTimer timer;
    timer.start();
    characters = 0;
    for (int i = 0; i < pages; ++i) {
        const PdfPageHandle page(FPDF_LoadPage(document, i));
        if (!page)
            continue;
        const TextPageHandle text(page.get());
        const int n = FPDFText_CountChars(text.get());
        for (int c = 0; c < n; ++c)
            characters += FPDFText_GetUnicode(text.get(), c) != 0;
    }
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_pdf FILE.pdf [runs]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    FPDF_InitLibrary();
    QMutexLocker lock(&pdfiumMutex());
    QByteArray bytes;
    QString error;
    Varnethert::PdfDocumentHandle owner(loadPdfDocument(QString::fromLocal8Bit(argv[1]), nullptr, &bytes, &error));
    const FPDF_DOCUMENT document = owner.get();
    if (!document) {
        std::fprintf(stderr, "cannot open: %s\n", qPrintable(error));
        return 1;
    }
    const int pages = FPDF_GetPageCount(document);
    qint64 bestRender = std::numeric_limits<qint64>::max();
    qint64 bestText = std::numeric_limits<qint64>::max();
    qint64 firstRender = 0, firstText = 0;
    long long characters = 0;
    for (int run = 0; run < runs; ++run) {
        const qint64 render = renderAll(document, pages);
        const qint64 text = textAll(document, pages, characters);
        if (run == 0) {
            firstRender = render; // cold caches, as a fresh mutool process sees them
            firstText = text;
        }
        bestRender = std::min(bestRender, render);
        bestText = std::min(bestText, text);
    }
    owner.reset();
    std::printf("pages %d\n", pages);
    std::printf("render_150dpi_ms first %.1f best %.1f\n", firstRender / 1e6, bestRender / 1e6);
    std::printf("text_pages_ms first %.1f best %.1f\n", firstText / 1e6, bestText / 1e6);
    std::printf("characters %lld\n", characters);
    FPDF_DestroyLibrary();
    return 0;
}
