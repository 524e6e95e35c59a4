// PDF to Word through the job service, for looking at the result by eye:
//
//   bench_word_round_trip MODE OUTDIR PDF...
//
// MODE is 1 (layout) or 0 (flow); each PDF becomes OUTDIR/<name>.docx, and
// the time of each run is printed.

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "jobs/conversion_job_service.h"
#include "conversion/convert_kinds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace Varnethert;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.size() < 4) {
        out << "usage: bench_word_round_trip MODE OUTDIR PDF..." << Qt::endl;
        return 2;
    }
    int failures = 0;
    for (int i = 3; i < args.size(); ++i) {
        ConversionJobRequest request;
        request.type = KalembriteKinds::PdfToWord;
        request.inputPath = args[i];
        request.outputDir = args[2];
        request.pdfToWordMode = args[1].toInt();
        QElapsedTimer timer;
        timer.start();
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        out << args[i] << ": " << (result.success ? "ok " : "FAILED ") << result.message << " "
            << result.outputPath << " " << timer.elapsed() << " ms" << Qt::endl;
        failures += result.success ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
