/*
 * Runs outside programs for the benchmarks and turns the report of /usr/bin/time into numbers. A
 * benchmark first asks for its PDF, which is built in two quiet steps, Python writing a docx and
 * LibreOffice printing it, unless the file is already there. It then has its commands timed, once
 * or three times, and gets back wall time and peak memory, with `ok` telling whether the command
 * succeeded. Messages about failed commands go through one shared stdout stream, the same one the
 * benchmarks use for their tables.
 */
#include "bench_process.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

namespace BenchProcess {

QTextStream& out()
{
    // One stream for the whole program: two QTextStreams on stdout would each buffer on their own
    // and could mix up the order of lines.
    static QTextStream stream(stdout);
    return stream;
}

namespace {

QString fixtureScript()
{
    // Found from the source path compiled in, not from the working directory, so the source tree
    // must still be in place when the benchmark runs.
    return QFileInfo(QString::fromUtf8(__FILE__)).absolutePath()
           + QStringLiteral("/../../tests/support/make_word_fixtures.py");
}

} // namespace

bool runQuietly(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(timeoutMs)) {
        // Waiting after the kill lets the child be reaped before the QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        out() << program << " failed:\n" << process.readAll() << Qt::endl;
        return false;
    }
    return true;
}

QStringList sofficeArguments(const QString& profile)
{
    // A profile of its own lets soffice run as a separate instance even when the user has
    // LibreOffice open. The option takes a file URL, not a plain path.
    return {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
            QStringLiteral("--headless"), QStringLiteral("--norestore")};
}

Measured fastestOfThree(const QString& program, const QStringList& arguments)
{
    Measured best = timed(program, arguments);
    // A failed first run ends the matter and is returned as it is. A later failure is ignored:
    // 0.30 s, a failure and 0.25 s give 0.25 s.
    for (int k = 0; k < 2 && best.ok; ++k) {
        const Measured again = timed(program, arguments);
        if (again.ok && again.seconds < best.seconds)
            best = again;
    }
    return best;
}

Measured timed(const QString& program, const QStringList& arguments)
{
    Measured measured;
    QProcess process;
    process.start(QStringLiteral("/usr/bin/time"), QStringList{QStringLiteral("-v"), program} + arguments);
    if (!process.waitForStarted() || !process.waitForFinished(900000))
        return measured;
    const QString report = QString::fromLocal8Bit(process.readAllStandardError());
    // GNU time exits with the status of the command it ran, so this reflects the measured program.
    measured.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const QRegularExpressionMatch wall =
        QRegularExpression(QStringLiteral("Elapsed \\(wall clock\\) time.*: (?:(\\d+):)?(\\d+):([\\d.]+)")).match(report);
    if (wall.hasMatch())
        measured.seconds = wall.captured(1).toDouble() * 3600 + wall.captured(2).toDouble() * 60
                           + wall.captured(3).toDouble();
    const QRegularExpressionMatch rss =
        QRegularExpression(QStringLiteral("Maximum resident set size \\(kbytes\\): (\\d+)")).match(report);
    // The report counts in kilobytes: 307200 becomes 300 MB.
    if (rss.hasMatch())
        measured.peakMb = rss.captured(1).toDouble() / 1024.0;
    if (!measured.ok)
        out() << report << Qt::endl;
    return measured;
}

QString makeWordPdf(const QString& workDir, const QString& kind, int pages)
{
    const QString name = QStringLiteral("%1-%2").arg(kind).arg(pages);
    const QString pdf = workDir + QLatin1Char('/') + name + QStringLiteral(".pdf");
    // Matched by name alone, so after a change to the fixture script the old PDF must be deleted
    // to be made again.
    if (QFileInfo::exists(pdf))
        return pdf;
    const QString docx = workDir + QLatin1Char('/') + name + QStringLiteral(".docx");
    if (!runQuietly(QStringLiteral("/usr/bin/python3"), {fixtureScript(), kind, docx, QString::number(pages)}))
        return {};
    QTemporaryDir profile;
    if (!runQuietly(QStringLiteral("soffice"), sofficeArguments(profile.path())
                                                   + QStringList{QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                                                 QStringLiteral("--outdir"), workDir, docx}))
        return {};
    // A zero exit status does not prove that soffice wrote the file, so its presence is checked
    // too. It names the PDF after the docx, which is why both share `name`.
    return QFileInfo::exists(pdf) ? pdf : QString();
}

} // namespace BenchProcess
