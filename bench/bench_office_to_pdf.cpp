// Office files to PDF through the job service (LibreOffice in a private
// profile, with the output check), one file after another:
//
//   bench_office_to_pdf OUTDIR FILE...
//
// The kind follows the suffix (doc/docx Word, xls/xlsx Excel, ppt/pptx
// PowerPoint); the time of each run is printed in milliseconds.

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "jobs/conversion_job_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

using namespace Varnethert;

namespace {

int kindForSuffix(const QString& suffix)
{
    if (suffix.startsWith(QLatin1String("xls")))
        return KalembriteKinds::ExcelToPdf;
    if (suffix.startsWith(QLatin1String("ppt")))
        return KalembriteKinds::PptToPdf;
    return KalembriteKinds::WordToPdf;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.size() < 3) {
        out << "usage: bench_office_to_pdf OUTDIR FILE..." << Qt::endl;
        return 2;
    }
    int failures = 0;
    for (int i = 2; i < args.size(); ++i) {
        ConversionJobRequest request;
        request.type = kindForSuffix(QFileInfo(args[i]).suffix().toLower());
        request.inputPath = args[i];
        request.outputDir = args[1];
        QElapsedTimer timer;
        timer.start();
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        out << QFileInfo(args[i]).fileName() << ' ' << (result.success ? "ok" : "FAILED") << ' ' << timer.elapsed()
            << " ms " << result.message << Qt::endl;
        failures += result.success ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
