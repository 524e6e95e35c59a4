// PDF to Word through the job service, timed against LibreOffice's own PDF
// import on the same files.
//
//   bench_pdf_to_word [WORKDIR]          make the documents (python-docx, then
//                                        LibreOffice to PDF), run both
//                                        converters under /usr/bin/time -v and
//                                        print wall time and peak memory
//   bench_pdf_to_word convert PDF OUTDIR [MODE]
//                                        one runJob, as the measured child;
//                                        prints its time and how many pages
//                                        it loaded, read and rendered
//
// Goals: at least five times faster than LibreOffice's import, peak memory
// under 300 MB.

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "jobs/conversion_job_service.h"
#include "conversion/convert_kinds.h"
#include "platform/fpdf/fpdf_call_counts.h"

#include "support/bench_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <cstdio>

namespace {

using BenchProcess::Measured;
using BenchProcess::out;
using BenchProcess::sofficeArguments;
using BenchProcess::timed;

// The program plays two roles, parent and measured child. Without the convert word, main makes
// each test PDF, starts its own executable again with convert on that PDF, then runs soffice on
// the same file and prints one row for the pair. A separate process per conversion keeps the
// parent's own work out of the measured time and memory. The child runs this function and passes
// success back as exit code 0.
int convertOnce(const QString& pdf, const QString& outputDir, int mode)
{
    Varnethert::ConversionJobRequest request;
    request.type = KalembriteKinds::PdfToWord;
    request.inputPath = pdf;
    request.outputDir = outputDir;
    request.pdfToWordMode = mode;
    QElapsedTimer timer;
    timer.start();
    const Varnethert::ConversionJobResult result =
        Varnethert::conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
    // Read after the job has finished. No earlier reading is subtracted, so the figures stand for
    // this job because the child runs just one.
    const FPDF_CALL_COUNTS work = FPDF_GetCallCounts();
    std::fprintf(stderr, "runJob %s: %s in %lld ms; pages loaded %ld, text pages %ld, renders %ld\n",
                 qPrintable(QFileInfo(pdf).fileName()), result.success ? "ok" : qPrintable(result.message),
                 static_cast<long long>(timer.elapsed()), work.pageLoads, work.textPageLoads, work.pageRenders);
    return result.success ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Handled before any folder or document is made, so the child does nothing but convert. MODE
    // falls back to 1 when left out, and text that is no number gives 0.
    if (args.size() >= 4 && args.at(1) == QStringLiteral("convert"))
        return convertOnce(args.at(2), args.at(3), args.size() >= 5 ? args.at(4).toInt() : 1);

    // Removed with its contents when main returns, so documents and results outlast the run only
    // when WORKDIR is given.
    QTemporaryDir scratch;
    const QString workDir = args.size() >= 2 ? args.at(1) : scratch.path();
    QDir().mkpath(workDir);
    struct Case {
        QString kind;
        int pages;
        QString label;
    };
    // The kind and page count go to makeWordPdf; the label is only for the printed table.
    const QList<Case> cases{{QStringLiteral("pages"), 50, QStringLiteral("50-page text")},
                            {QStringLiteral("pictures"), 20, QStringLiteral("20 pages with pictures")}};

    // A negative width aligns a column to the left, a positive one to the right.
    out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                 .arg(QStringLiteral("document"), -24)
                 .arg(QStringLiteral("runJob s"), 9)
                 .arg(QStringLiteral("peak MB"), 8)
                 .arg(QStringLiteral("LibreOffice s"), 13)
                 .arg(QStringLiteral("peak MB"), 8)
                 .arg(QStringLiteral("speed-up"), 8);
    int failures = 0;
    for (const Case& c : cases) {
        const QString pdf = BenchProcess::makeWordPdf(workDir, c.kind, c.pages);
        // An empty path means the document could not be made. It counts as a failure, and the next
        // document is still tried.
        if (pdf.isEmpty()) {
            out() << c.label << ": could not make the PDF" << Qt::endl;
            ++failures;
            continue;
        }
        // Separate folders keep one converter's result from overwriting the other's; both
        // documents use the same pair.
        const QString ours = workDir + QStringLiteral("/ours");
        const QString theirs = workDir + QStringLiteral("/libreoffice");
        QDir().mkpath(ours);
        QDir().mkpath(theirs);
        // Mode 0 is passed explicitly, since the child would otherwise take 1.
        const Measured job = timed(app.applicationFilePath(),
                                   {QStringLiteral("convert"), pdf, ours, QStringLiteral("0")});
        // A new profile folder for each document. It must outlive the soffice run below and is
        // deleted at the end of this pass of the loop.
        QTemporaryDir profile;
        // The filter makes soffice open the PDF as a Writer document; by default it goes to Draw,
        // which has no docx export.
        const Measured office = timed(QStringLiteral("soffice"),
                                      sofficeArguments(profile.path())
                                          + QStringList{QStringLiteral("--infilter=writer_pdf_import"),
                                                        QStringLiteral("--convert-to"), QStringLiteral("docx"),
                                                        QStringLiteral("--outdir"), theirs, pdf});
        // Only our own job decides the exit code; a failed soffice run still gets its row.
        failures += job.ok ? 0 : 1;
        // The last column is soffice's time over ours: 30 s against 4 s prints 7.5. A job time of
        // zero prints 0.0 instead of dividing by it.
        out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                     .arg(c.label, -24)
                     .arg(job.seconds, 9, 'f', 2)
                     .arg(job.peakMb, 8, 'f', 1)
                     .arg(office.seconds, 13, 'f', 2)
                     .arg(office.peakMb, 8, 'f', 1)
                     .arg(job.seconds > 0 ? office.seconds / job.seconds : 0.0, 7, 'f', 1)
              << Qt::flush;
    }
    return failures == 0 ? 0 : 1;
}
