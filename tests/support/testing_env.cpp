/*
 * Finds the directories tests use, runs outside programs to their end and keeps the files they
 * make in a shared cache. Directory lookups read environment variables and fall back to paths
 * derived from one another. Python and LibreOffice calls go through one blocking runner, which
 * reports start failure, timeout, exit code and output in a single struct. Cached fixtures are
 * built under a scratch name and then renamed, and the Python variant only supplies the maker for
 * that. The text comparison stands apart and uses none of the rest.
 */
#include "support/testing_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <vector>

namespace TestEnv {

namespace {
QString fromEnv(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    // A variable that is set but empty counts as unset.
    return value.isEmpty() ? fallback : value;
}
} // namespace

QString sourceDir() { return fromEnv("KALEMBRITE_SOURCE_DIR", QDir::currentPath()); }
QString buildDir() { return fromEnv("KALEMBRITE_BUILD_DIR", QDir::currentPath()); }
// The fallback goes through buildDir(), so setting the build directory alone moves this one too;
// dataDir() follows sourceDir() the same way.
QString binDir() { return fromEnv("KALEMBRITE_BIN_DIR", buildDir() + QStringLiteral("/bin")); }
QString dataDir() { return fromEnv("KALEMBRITE_TEST_DATA", sourceDir() + QStringLiteral("/tests/data")); }

QString fixtureCache()
{
    const QString dir = fromEnv("KALEMBRITE_FIXTURE_CACHE", buildDir() + QStringLiteral("/tests/fixture-cache"));
    QDir().mkpath(dir);
    return dir;
}

QString python() { return QStringLiteral("/usr/bin/python3"); }

ProcessOutput run(const QString& program, const QStringList& arguments, int timeoutMs,
                  const QByteArray& input)
{
    ProcessOutput out;
    QProcess process;
    process.start(program, arguments);
    out.started = process.waitForStarted(30000);
    // A program that cannot start leaves exitCode at -1 and started false, so ok() is false.
    if (!out.started)
        return out;
    if (!input.isEmpty())
        process.write(input);
    // Closing standard input gives the child its end of file; a program that reads to the end
    // would otherwise sit there until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        out.timedOut = true;
        process.kill();
        // The second wait lets the killed process end, so that what it printed before can still be
        // read below.
        process.waitForFinished(5000);
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash or a kill is
    // reported as -1.
    out.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    out.standardOutput = process.readAllStandardOutput();
    out.standardError = process.readAllStandardError();
    return out;
}

ProcessOutput runPython(const QString& scriptPath, const QStringList& arguments, int timeoutMs)
{
    return run(python(), QStringList{scriptPath} + arguments, timeoutMs);
}

ProcessOutput runPythonCode(const QString& code, const QStringList& arguments, int timeoutMs)
{
    return run(python(), QStringList{QStringLiteral("-c"), code} + arguments, timeoutMs);
}

namespace {
ProcessOutput runLibreOfficeOnce(const QString& inputPath, const QString& format, const QString& outDir)
{
    // The profile folder is deleted on return, which is late enough because run() blocks until the
    // program has ended.
    QTemporaryDir profile;
    if (!profile.isValid())
        return {};
    const QStringList args{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"),
        QStringLiteral("--convert-to"), format,
        QStringLiteral("--outdir"), outDir, inputPath};
    return run(QStringLiteral("soffice"), args, 240000);
}
} // namespace

QString convertWithLibreOffice(const QString& inputPath, const QString& format,
                               const QString& outDir)
{
    QDir().mkpath(outDir);
    // The format may name a filter after a colon: "pdf:writer_pdf_Export" gives "pdf". With
    // "a.b.docx" as input the expected output is then "a.b.pdf", since only the last suffix is
    // dropped.
    const QString extension = format.section(QLatin1Char(':'), 0, 0);
    const QString produced = outDir + QLatin1Char('/') + QFileInfo(inputPath).completeBaseName()
                             + QLatin1Char('.') + extension;
    // A LibreOffice freshly installed, or started by many tests at once, now and then
    // gives up at once on its first start; a second start has always worked.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const ProcessOutput out = runLibreOfficeOnce(inputPath, format, outDir);
        // The file is checked as well as the exit code, because soffice can exit with 0 without
        // having written anything.
        if (out.ok() && QFileInfo::exists(produced))
            return produced;
        qWarning("soffice --convert-to %s %s: exit %d%s, %s", qPrintable(format), qPrintable(inputPath),
                 out.exitCode, out.timedOut ? " (timed out)" : "", out.standardError.constData());
        // A timeout has already cost four minutes, so only quick failures get the second attempt.
        if (out.timedOut)
            break;
    }
    return {};
}

QString cachedFixture(const QString& key, const std::function<bool(const QString& path)>& make)
{
    const QString target = fixtureCache() + QLatin1Char('/') + key;
    if (QFileInfo::exists(target))
        return target;
    const QFileInfo info(target);
    QDir().mkpath(info.absolutePath());
    // The scratch file sits in the target's own folder, so the rename stays on one file system.
    // The UUID keeps programs making the same fixture apart, and the file name at the end keeps
    // its suffix.
    const QString scratch = info.absolutePath() + QStringLiteral("/.partial-")
                            + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('-')
                            + info.fileName();
    if (!make(scratch)) {
        QFile::remove(scratch);
        return {};
    }
    // Another program may have won the race; its copy is as good as ours.
    if (!QFile::rename(scratch, target))
        QFile::remove(scratch);
    // The target's existence decides, not the rename's result, because QFile::rename refuses to
    // replace a file that is already there.
    return QFileInfo::exists(target) ? target : QString();
}

QString cachedPythonFixture(const QString& key, const QString& code)
{
    return cachedFixture(key, [&](const QString& path) {
        const ProcessOutput out = runPythonCode(code, {path});
        if (!out.ok())
            qWarning("fixture %s: %s", qPrintable(key), out.standardError.constData());
        return out.ok() && QFileInfo::exists(path);
    });
}

double textSimilarity(const QString& a, const QString& b)
{
    auto squeeze = [](const QString& text) {
        std::u32string out;
        // Counting in UTF-32 makes a character outside the basic plane one edit, not two.
        for (char32_t c : text.toUcs4())
            if (!QChar::isSpace(c))
                out.push_back(c);
        return out;
    };
    const std::u32string x = squeeze(a);
    const std::u32string y = squeeze(b);
    if (x.empty() && y.empty())
        return 1.0;
    // Two rows are enough for the edit distance: previous[j] is the cost of turning the first i-1
    // characters of x into the first j of y. For "a b" and "abc" the distance is 1 and the longer
    // length 3, giving about 0.67.
    std::vector<int> previous(y.size() + 1), current(y.size() + 1);
    for (size_t j = 0; j <= y.size(); ++j)
        previous[j] = int(j);
    for (size_t i = 1; i <= x.size(); ++i) {
        current[0] = int(i);
        for (size_t j = 1; j <= y.size(); ++j) {
            const int substitution = previous[j - 1] + (x[i - 1] == y[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        // After the swap the newest row is in previous, which is why the result is read from
        // there. With x empty the loop never runs, and the starting row gives y.size() edits, so
        // 0.0.
        std::swap(previous, current);
    }
    const double longest = double(std::max(x.size(), y.size()));
    return 1.0 - previous[y.size()] / longest;
}

} // namespace TestEnv
