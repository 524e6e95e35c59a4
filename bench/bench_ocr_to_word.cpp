// PDF to Word with OCR on, as the conversion page runs it: one scanned
// document through the job service (layout mode, language "ch"), the OCR
// worker started once for the whole document.
//   bench_ocr_to_word FILE.pdf OUTPUT_DIR [MODE [OCR]]
// MODE 1 layout (default), 0 flow; OCR 0 converts without recognition (to
// tell the writer's own share of the time from the recognition's).
// BENCH_OCR_KIND = txt, html or xlsx converts to that format instead (MODE
// is then ignored).
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "jobs/conversion_job_service.h"
#include "ocr/ocr_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace Varnethert;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_ocr_to_word FILE.pdf OUTPUT_DIR [MODE]\n");
        return 2;
    }
    ConversionJobRequest request;
    const QByteArray kind = qgetenv("BENCH_OCR_KIND");
    request.type = kind == "txt"    ? KalembriteKinds::PdfToTxt
                   : kind == "html" ? KalembriteKinds::PdfToHtml
                   : kind == "xlsx" ? KalembriteKinds::PdfToExcel
                                    : KalembriteKinds::PdfToWord;
    request.inputPath = QString::fromLocal8Bit(argv[1]);
    request.outputDir = QString::fromLocal8Bit(argv[2]);
    request.pdfToWordMode = argc > 3 ? std::atoi(argv[3]) : 1;
    request.ocrEnabled = argc > 4 ? std::atoi(argv[4]) != 0 : true;
    request.ocrLanguage = QStringLiteral("ch");
    QElapsedTimer timer;
    timer.start();
    const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
    ocrEngine().shutdown();
    const double seconds = double(timer.elapsed()) / 1000.0;
    if (!result.success) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(result.message));
        return 1;
    }
    std::printf("ours_seconds %.2f\noutput %s\n", seconds, qPrintable(result.outputPath));
    return 0;
}
