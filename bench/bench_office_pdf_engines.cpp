// The built-in Office-to-PDF engines on their own, one file after another:
//
//   bench_office_pdf_engines OUTDIR FILE...
//
// The engine follows the suffix (docx, pptx, xlsx); the options are the
// jobs'. Prints the time of each run in milliseconds.

#include "office/docx_to_pdf_engine.h"
#include "office/pptx_to_pdf_engine.h"
#include "office/xlsx_to_pdf_engine.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

OfficeConvertResult convert(const QString& input, const QString& output)
{
    const QString suffix = QFileInfo(input).suffix().toLower();
    if (suffix == u"pptx")
        return PptxToPdfEngine().convert(input, output, {}, {});
    if (suffix == u"xlsx")
        return XlsxToPdfEngine().convert(input, output, {}, {});
    return DocxToPdfEngine().convert(input, output, {}, {});
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.size() < 3) {
        out << "usage: bench_office_pdf_engines OUTDIR FILE..." << Qt::endl;
        return 2;
    }
    int failures = 0;
    for (int i = 2; i < args.size(); ++i) {
        const QString output = args[1] + QLatin1Char('/') + QFileInfo(args[i]).completeBaseName() + QStringLiteral(".pdf");
        QElapsedTimer timer;
        timer.start();
        const OfficeConvertResult result = convert(args[i], output);
        out << QFileInfo(args[i]).fileName() << ' ' << (result.success ? "ok" : "FAILED") << ' ' << timer.elapsed()
            << " ms " << result.message << Qt::endl;
        failures += result.success ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
