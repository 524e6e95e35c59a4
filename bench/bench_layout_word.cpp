// PDF to Word in layout mode (text boxes, tables, pictures), timed per page.
//
//   bench_layout_word [WORKDIR]     make the documents (python-docx, then
//                                   LibreOffice to PDF) and measure each in a
//                                   child process: wall time, ms per page,
//                                   peak memory
//   bench_layout_word convert PDF [OUT.docx]
//                                   one layout run, as the measured child;
//                                   keeps the document when OUT is given
//
// Goal: under 100 ms a page on one core.

#include "conversion/convert_options.h"
#include "export/docx_layout_writer.h"
#include "pdf/pdf_access.h"
#include "pdf/pdf_document_handle.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <sys/resource.h>

namespace {

// Builds two test documents, then starts this same program again for each one and turns the
// child's single status line into time per page and peak memory. Using a child means the peak
// belongs to one conversion and not to the parent. The documents come from Python scripts followed
// by soffice, and a PDF already in the work folder is used as it is. Parent and child both print
// through the stream returned here, and the child's field order has to match what main() splits.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Built from the source path known at compile time, so the source tree must still be in that place
// when the benchmark runs.
QString supportDir() { return QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/../tests/support"); }

// Returns true only if the program started, ended within 15 minutes (900000 ms) and exited
// normally with code 0. Standard error is merged into the text. The output is filled before the
// exit code is checked, so a caller also gets the text of a failed program, but nothing after a
// timeout.
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(900000)) {
        process.kill();
        // Waits for the killed process to end, so the QProcess is not destroyed while it still
        // runs.
        process.waitForFinished();
        return false;
    }
    const QByteArray text = process.readAll();
    if (output)
        *output = text;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        out() << program << " failed:\n" << text << Qt::endl;
        return false;
    }
    return true;
}

// A fresh profile folder keeps this run apart from a LibreOffice that is already open, which would
// otherwise hold the profile. The PDF takes the base name of the input, so text-50.docx becomes
// text-50.pdf in the work folder, the name the callers return. run() waits for the end, so the
// profile is not deleted while in use.
bool toPdf(const QString& docx, const QString& workDir)
{
    QTemporaryDir profile;
    return run(QStringLiteral("soffice"),
               {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                QStringLiteral("pdf"), QStringLiteral("--outdir"), workDir, docx});
}

// 50 pages of English and Chinese text.
QString textDocument(const QString& workDir)
{
    const QString pdf = workDir + QStringLiteral("/text-50.pdf");
    const QString docx = workDir + QStringLiteral("/text-50.docx");
    // After a change to the page generator, delete this PDF, or the old one is measured again.
    if (QFileInfo::exists(pdf))
        return pdf;
    if (!run(QStringLiteral("/usr/bin/python3"),
             {supportDir() + QStringLiteral("/make_word_fixtures.py"), QStringLiteral("pages"), docx,
              QStringLiteral("50")})
        || !toPdf(docx, workDir))
        return {};
    return pdf;
}

// 20 pages, each with a title and a ruled table of 12 rows and 6 columns,
// some cells merged.
QString tableDocument(const QString& workDir)
{
    const QString pdf = workDir + QStringLiteral("/tables-20.pdf");
    const QString docx = workDir + QStringLiteral("/tables-20.docx");
    if (QFileInfo::exists(pdf))
        return pdf;
    QJsonArray tables;
    for (int t = 0; t < 20; ++t) {
        QJsonArray rows;
        for (int r = 0; r < 12; ++r) {
            QJsonArray row;
            // Row 0 holds the headings and the other cells get text that is unique in the
            // document: table 3, row 5, column 2 gives 305.2. Rows stay below 100, so the numbers
            // of two tables cannot meet.
            for (int c = 0; c < 6; ++c)
                row.append(r == 0 ? QStringLiteral("列 %1").arg(c + 1) : QStringLiteral("%1.%2").arg(t * 100 + r).arg(c));
            rows.append(row);
        }
        tables.append(QJsonObject{{"rows", rows}, {"merges", QJsonArray{QJsonArray{2, 0, 3, 0}, QJsonArray{5, 1, 5, 3}}}});
    }
    const QJsonObject description{{"docx", QJsonArray{QJsonObject{
                                        {"out", docx}, {"title", "Bench tables"}, {"tables", tables}, {"pageBreaks", true}}}}};
    const QString descriptionPath = workDir + QStringLiteral("/tables-20.json");
    QFile file(descriptionPath);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QJsonDocument(description).toJson());
    // Closing flushes the description to disk before the Python script opens it.
    file.close();
    if (!run(QStringLiteral("/usr/bin/python3"), {supportDir() + QStringLiteral("/make_table_docs.py"), descriptionPath})
        || !toPdf(docx, workDir))
        return {};
    return pdf;
}

// The measured child: one layout run, then "pages ms peakKiB" on stdout.
int convertOnce(const QString& pdfPath, const QString& keep)
{
    using namespace Varnethert;
    // PDFium is not thread-safe, so the lock covers the whole run. Being declared first, it is
    // released last, after the document has been closed.
    QMutexLocker lock(&pdfiumMutex());
    // A PDFium document opened from memory goes on reading the caller's bytes, so the buffer is
    // declared before the owner and outlives it.
    QByteArray buffer;
    QString error;
    const PdfDocumentHandle owner(loadPdfDocument(pdfPath, nullptr, &buffer, &error));
    const FPDF_DOCUMENT document = owner.get();
    if (!document) {
        out() << "cannot open " << pdfPath << ": " << error << Qt::endl;
        return 1;
    }
    const int pages = FPDF_GetPageCount(document);
    QTemporaryDir dir;
    std::atomic<bool> cancelled{false};
    // The clock starts after the PDF is opened and its pages are counted, so the time covers the
    // layout run alone, while the peak memory covers the whole process.
    QElapsedTimer timer;
    timer.start();
    // Without a path to keep, the result goes to a temporary folder that is removed on return.
    const QString target = keep.isEmpty() ? dir.filePath(QStringLiteral("out.docx")) : keep;
    const bool ok = writeDocxLayout(document, pages, target, ConvertOptions(), {}, cancelled);
    const qint64 ms = timer.elapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in KiB. The parent splits this line at single spaces, so a new field
    // belongs at the end.
    out() << (ok ? "ok " : "failed ") << pages << ' ' << ms << ' ' << usage.ru_maxrss << Qt::endl;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    const QStringList args = app.arguments();
    // value(3) gives an empty string when no output path was passed, which convertOnce() takes as
    // nothing to keep.
    if (args.size() >= 3 && args[1] == QLatin1String("convert"))
        return convertOnce(args[2], args.value(3));

    QTemporaryDir scratch;
    // A folder given by the user keeps the documents for the next run; the scratch folder vanishes
    // with them on exit.
    const QString workDir = args.size() >= 2 ? args[1] : scratch.path();
    QDir().mkpath(workDir);
    const QList<QPair<QString, QString>> cases{{QStringLiteral("50-page text"), textDocument(workDir)},
                                               {QStringLiteral("20 pages, a table on each"), tableDocument(workDir)}};
    for (const auto& [label, pdf] : cases) {
        if (pdf.isEmpty()) {
            out() << label << ": no document" << Qt::endl;
            continue;
        }
        QByteArray result;
        // taskset keeps the child on one core.
        if (!run(QStringLiteral("taskset"), {QStringLiteral("-c"), QStringLiteral("0"), app.applicationFilePath(),
                                             QStringLiteral("convert"), pdf},
                 &result)) {
            out() << label << ": failed" << Qt::endl;
            continue;
        }
        // Other messages may come before the status line in the merged output, so only the last
        // line counts; trimming removes the final newline that would leave it empty. For example,
        // "ok 50 4000 204800" gives 50 pages in 4000 ms, 80 ms a page, and a peak of 200 MB.
        const QStringList f = QString::fromUtf8(result).trimmed().split(QLatin1Char('\n')).last().split(QLatin1Char(' '));
        if (f.size() < 4)
            continue;
        const int pages = f[1].toInt();
        const double ms = f[2].toDouble();
        out() << label << ": " << pages << " pages in " << ms << " ms, " << (pages ? ms / pages : 0)
              << " ms a page, peak " << f[3].toDouble() / 1024.0 << " MB" << Qt::endl;
    }
    return 0;
}
