#include "support/testing_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace TestEnv {

namespace {
QString fromEnv(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}
} // namespace

QString sourceDir() { return fromEnv("KALEMBRITE_SOURCE_DIR", QDir::currentPath()); }
QString buildDir() { return fromEnv("KALEMBRITE_BUILD_DIR", QDir::currentPath()); }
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
    if (!out.started)
        return out;
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        out.timedOut = true;
        process.kill();
        process.waitForFinished(5000);
    }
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

QString convertWithLibreOffice(const QString& inputPath, const QString& format,
                               const QString& outDir)
{
    QTemporaryDir profile;
    if (!profile.isValid())
        return {};
    QDir().mkpath(outDir);
    const QStringList args{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"),
        QStringLiteral("--convert-to"), format,
        QStringLiteral("--outdir"), outDir, inputPath};
    const ProcessOutput out = run(QStringLiteral("soffice"), args, 240000);
    if (!out.ok())
        return {};
    const QString extension = format.section(QLatin1Char(':'), 0, 0);
    const QString produced = outDir + QLatin1Char('/') + QFileInfo(inputPath).completeBaseName()
                             + QLatin1Char('.') + extension;
    return QFileInfo::exists(produced) ? produced : QString();
}

} // namespace TestEnv
