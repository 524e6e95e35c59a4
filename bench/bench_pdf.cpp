// Renders every page of a PDF at 150 dpi and builds every text page, and
// reports the wall time of each pass (best of several runs).
//
//   bench_pdf FILE.pdf [runs]
//
// bench_pdf.sh beside this file makes a 50-page text document and runs the
// same passes with mutool draw and pdftotext for comparison.

#include "pdf/page_rendering.h"
#include "pdf/pdf_access.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

qint64 renderAll(FPDF_DOCUMENT document, int pages)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<uint8_t> pixels;
    for (int i = 0; i < pages; ++i) {
        FPDF_PAGE page = FPDF_LoadPage(document, i);
        if (!page)
            continue;
        int width = 0, height = 0, stride = 0;
        renderPageBgra(page, 150.0, pixels, width, height, stride);
        FPDF_ClosePage(page);
    }
    return timer.nsecsElapsed();
}

qint64 textAll(FPDF_DOCUMENT document, int pages, long long& characters)
{
    QElapsedTimer timer;
    timer.start();
    characters = 0;
    for (int i = 0; i < pages; ++i) {
        FPDF_PAGE page = FPDF_LoadPage(document, i);
        if (!page)
            continue;
        FPDF_TEXTPAGE text = FPDFText_LoadPage(page);
        const int n = FPDFText_CountChars(text);
        for (int c = 0; c < n; ++c)
            characters += FPDFText_GetUnicode(text, c) != 0;
        FPDFText_ClosePage(text);
        FPDF_ClosePage(page);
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
    FPDF_DOCUMENT document = loadPdfDocument(QString::fromLocal8Bit(argv[1]), nullptr, &bytes, &error);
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
    FPDF_CloseDocument(document);
    std::printf("pages %d\n", pages);
    std::printf("render_150dpi_ms first %.1f best %.1f\n", firstRender / 1e6, bestRender / 1e6);
    std::printf("text_pages_ms first %.1f best %.1f\n", firstText / 1e6, bestText / 1e6);
    std::printf("characters %lld\n", characters);
    FPDF_DestroyLibrary();
    return 0;
}
