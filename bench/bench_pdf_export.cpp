// PDF to text, HTML, page images and PowerPoint, each timed against its peer
// on the same 50-page document in one run: pdftotext, pdftohtml and
// `mutool draw -r 150`; PowerPoint has no peer and is reported per page.
//
//   bench_pdf_export [WORKDIR]               make the document (python-docx,
//                                            then LibreOffice to PDF), run
//                                            ours and the peers under
//                                            /usr/bin/time -v, print wall
//                                            time, peak memory and the ratio
//   bench_pdf_export convert KIND PDF OUTDIR one conversion (txt, html, pptx,
//                                            or images at 150 dpi: png, jpg,
//                                            bmp, tiff, webp), as the
//                                            measured child
//
// Every figure is the fastest of three runs. Goals: text and HTML no slower than their peers, PNG within 1.2 times
// mutool, PowerPoint under 100 ms a page.

#include "conversion/convert_options.h"
#include "export/html_converter.h"
#include "export/pdf2pptx_converter.h"
#include "export/pdf2txt_converter.h"
#include "export/png_converter.h"

#include "support/bench_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

using BenchProcess::Measured;
using BenchProcess::out;
using BenchProcess::fastestOfThree;

constexpr int kPages = 50;

std::unique_ptr<Varnethert::IConverter> converterFor(const QString& kind)
{
    if (kind == QLatin1String("txt"))
        return std::make_unique<Varnethert::Pdf2TxtConverter>();
    if (kind == QLatin1String("html"))
        return std::make_unique<Varnethert::HtmlConverter>();
    if (QStringList{"png", "jpg", "bmp", "tiff", "webp"}.contains(kind))
        return std::make_unique<Varnethert::PngConverter>();
    if (kind == QLatin1String("pptx"))
        return std::make_unique<Varnethert::Pdf2PptxConverter>();
    return nullptr;
}

int convertOnce(const QString& kind, const QString& pdf, const QString& outputDir)
{
    const std::unique_ptr<Varnethert::IConverter> converter = converterFor(kind);
    if (!converter)
        return 2;
    Varnethert::ConvertOptions options;
    options.dpi = 150.0;
    const Varnethert::ConvertResult result =
        converter->convert(pdf, outputDir + QStringLiteral("/out.") + kind, options, {});
    std::fprintf(stderr, "%s: %s in %lld ms\n", qPrintable(kind), result.success ? "ok" : qPrintable(result.message),
                 static_cast<long long>(result.elapsedMs));
    return result.success ? 0 : 1;
}

struct Case {
    QString kind;
    QString label;
    QString peer;
    QStringList peerArguments; // %PDF% and %OUT% are filled in
};

QStringList filled(QStringList arguments, const QString& pdf, const QString& outDir)
{
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("%PDF%"), pdf).replace(QStringLiteral("%OUT%"), outDir);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 5 && args.at(1) == QStringLiteral("convert"))
        return convertOnce(args.at(2), args.at(3), args.at(4));

    QTemporaryDir scratch;
    const QString workDir = args.size() >= 2 ? args.at(1) : scratch.path();
    QDir().mkpath(workDir);
    const QString pdf = BenchProcess::makeWordPdf(workDir, QStringLiteral("pages"), kPages);
    if (pdf.isEmpty()) {
        out() << "could not make the PDF" << Qt::endl;
        return 1;
    }

    const QList<Case> cases{
        {QStringLiteral("txt"), QStringLiteral("text"), QStringLiteral("pdftotext"),
         {QStringLiteral("%PDF%"), QStringLiteral("%OUT%/peer.txt")}},
        {QStringLiteral("html"), QStringLiteral("HTML"), QStringLiteral("pdftohtml"),
         {QStringLiteral("-q"), QStringLiteral("-s"), QStringLiteral("-i"), QStringLiteral("-noframes"),
          QStringLiteral("%PDF%"), QStringLiteral("%OUT%/peer.html")}},
        {QStringLiteral("png"), QStringLiteral("PNG 150 dpi"), QStringLiteral("mutool"),
         {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("150"),
          QStringLiteral("-o"), QStringLiteral("%OUT%/peer%03d.png"), QStringLiteral("%PDF%")}},
        {QStringLiteral("pptx"), QStringLiteral("PowerPoint"), QString(), {}},
    };

    out() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                 .arg(QStringLiteral("50 pages"), -12)
                 .arg(QStringLiteral("ours s"), 8)
                 .arg(QStringLiteral("peak MB"), 8)
                 .arg(QStringLiteral("peer"), -10)
                 .arg(QStringLiteral("peer s"), 8)
                 .arg(QStringLiteral("peak MB"), 8)
                 .arg(QStringLiteral("ours/peer"), 9);
    int failures = 0;
    for (const Case& c : cases) {
        const QString outDir = workDir + QLatin1Char('/') + c.kind;
        QDir(outDir).removeRecursively();
        QDir().mkpath(outDir);
        const Measured ours =
            fastestOfThree(app.applicationFilePath(), {QStringLiteral("convert"), c.kind, pdf, outDir});
        failures += ours.ok ? 0 : 1;
        if (c.peer.isEmpty()) {
            out() << QStringLiteral("%1 %2 %3   %4 ms a page\n")
                         .arg(c.label, -12)
                         .arg(ours.seconds, 8, 'f', 2)
                         .arg(ours.peakMb, 8, 'f', 1)
                         .arg(ours.seconds * 1000.0 / kPages, 0, 'f', 1)
                  << Qt::flush;
            continue;
        }
        const Measured peer = fastestOfThree(c.peer, filled(c.peerArguments, pdf, outDir));
        out() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                     .arg(c.label, -12)
                     .arg(ours.seconds, 8, 'f', 2)
                     .arg(ours.peakMb, 8, 'f', 1)
                     .arg(c.peer, -10)
                     .arg(peer.seconds, 8, 'f', 2)
                     .arg(peer.peakMb, 8, 'f', 1)
                     .arg(peer.seconds > 0 ? ours.seconds / peer.seconds : 0.0, 9, 'f', 2)
              << Qt::flush;
    }
    return failures == 0 ? 0 : 1;
}
