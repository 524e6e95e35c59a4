// PDF to Excel on the 50-page document and on a 20-page document with two
// ruled tables a page, each timed in one run beside pdftotext -layout on the
// same file (no program here turns a PDF into a workbook; pdftotext reads the
// same pages' text and is the floor for that work).
//
//   bench_pdf_to_excel [WORKDIR]         make both documents, run ours and
//                                        the peer under /usr/bin/time -v,
//                                        print wall time, peak memory, the
//                                        ratio and our time a page
//   bench_pdf_to_excel convert PDF OUT   one conversion, as the measured child
//
// Every figure is the fastest of three runs. Goal: under 100 ms a page.

#include "conversion/convert_options.h"
#include "export/pdf2xlsx_converter.h"

#include "support/bench_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using BenchProcess::Measured;
using BenchProcess::out;
using BenchProcess::fastestOfThree;

// Twenty pages, each with two ruled tables of 12 rows by 5 columns: words,
// numbers, percentages and dates.
const char kTablesScript[] = R"PY(
import sys, fitz
doc = fitz.open()
values = ["1,200", "12.5%", "2024-01-15", "-42", "0.75", "98.6", "Alpha", "北京"]
for p in range(20):
    page = doc.new_page(width=595, height=842)
    for t in range(2):
        top = 60 + t * 380
        xs = [40 + 100 * c for c in range(6)]
        ys = [top + 24 * r for r in range(13)]
        for y in ys:
            page.draw_line((xs[0], y), (xs[-1], y), width=0.5)
        for x in xs:
            page.draw_line((x, ys[0]), (x, ys[-1]), width=0.5)
        for r in range(12):
            for c in range(5):
                text = "Head %d" % c if r == 0 else values[(p + t + r * 5 + c) % len(values)]
                font = "china-s" if text == "北京" else "helv"
                page.insert_text((xs[c] + 4, ys[r] + 15), text, fontname=font, fontsize=9)
doc.save(sys.argv[1])
)PY";

QString makeTablesPdf(const QString& workDir)
{
    const QString path = workDir + QStringLiteral("/tables-20pages.pdf");
    if (QFile::exists(path))
        return path;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kTablesScript), path});
    python.waitForFinished(120000);
    return python.exitCode() == 0 && QFile::exists(path) ? path : QString();
}

int convertOnce(const QString& pdf, const QString& output)
{
    Varnethert::Pdf2XlsxConverter converter;
    const Varnethert::ConvertResult result = converter.convert(pdf, output, {}, {});
    std::fprintf(stderr, "xlsx: %s in %lld ms\n", result.success ? "ok" : qPrintable(result.message),
                 static_cast<long long>(result.elapsedMs));
    return result.success ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args.at(1) == QStringLiteral("convert"))
        return convertOnce(args.at(2), args.at(3));

    QTemporaryDir scratch;
    const QString workDir = args.size() >= 2 ? args.at(1) : scratch.path();
    QDir().mkpath(workDir);
    struct Document {
        QString label;
        QString pdf;
        int pages;
    };
    const QList<Document> documents{
        {QStringLiteral("50 pages"), BenchProcess::makeWordPdf(workDir, QStringLiteral("pages"), 50), 50},
        {QStringLiteral("20 x 2 tables"), makeTablesPdf(workDir), 20},
    };

    out() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                 .arg(QStringLiteral("document"), -14)
                 .arg(QStringLiteral("ours s"), 8)
                 .arg(QStringLiteral("peak MB"), 8)
                 .arg(QStringLiteral("peer s"), 8)
                 .arg(QStringLiteral("peak MB"), 8)
                 .arg(QStringLiteral("ours/peer"), 9)
                 .arg(QStringLiteral("ms a page"), 9);
    int failures = 0;
    for (const Document& d : documents) {
        if (d.pdf.isEmpty()) {
            out() << "could not make " << d.label << Qt::endl;
            ++failures;
            continue;
        }
        const Measured ours = fastestOfThree(app.applicationFilePath(),
                                             {QStringLiteral("convert"), d.pdf, workDir + QStringLiteral("/out.xlsx")});
        const Measured peer = fastestOfThree(QStringLiteral("pdftotext"),
                                             {QStringLiteral("-layout"), d.pdf, workDir + QStringLiteral("/peer.txt")});
        failures += ours.ok ? 0 : 1;
        out() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                     .arg(d.label, -14)
                     .arg(ours.seconds, 8, 'f', 2)
                     .arg(ours.peakMb, 8, 'f', 1)
                     .arg(peer.seconds, 8, 'f', 2)
                     .arg(peer.peakMb, 8, 'f', 1)
                     .arg(peer.seconds > 0 ? ours.seconds / peer.seconds : 0.0, 9, 'f', 2)
                     .arg(ours.seconds * 1000.0 / d.pages, 9, 'f', 1)
              << Qt::flush;
    }
    return failures == 0 ? 0 : 1;
}
