/*
 * Looks up the script and its interpreter separately, each from an environment variable first and
 * then from fixed places near the application. The availability check joins the two answers.
 * Nothing is cached or started here, so each call looks at the environment and the disk again.
 */
#include "jobs/runners/pdf2docx_script_location.h"

#include "jobs/runners/program_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace Varnethert {

namespace {

// The file an environment variable names, with forward slashes; empty when
// it is unset or names no file.
QString fileFromEnvironment(const char* name)
{
    const QString path = qEnvironmentVariable(name);
    return isExistingFile(path) ? QDir::fromNativeSeparators(path) : QString();
}

QString interpreterOnSearchPath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("python");
#else
    // Debian and others ship python3 alone.
    if (QStandardPaths::findExecutable(QStringLiteral("python")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        return QStringLiteral("python3");
    // Also the answer when neither name is found, so the result is never empty and a missing
    // interpreter shows only when the script is started.
    return QStringLiteral("python");
#endif
}

} // namespace

QString findPdf2docxScript()
{
    const QString fromEnvironment = fileFromEnvironment("KALEMBRITE_PDF2DOCX_SCRIPT");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("/tools/pdf2docx_convert.py");
    // The first hit wins, nearest folder first. With the application in /src/build/app/bin, the
    // folders tried are /src/build/app/bin/tools, /src/build/tools and /src/tools.
    return QDir::fromNativeSeparators(firstExistingFile({dir + name, cleanAbsolutePath(dir + QStringLiteral("/../..") + name),
                                                     cleanAbsolutePath(dir + QStringLiteral("/../../..") + name)}));
}

QString findPdf2docxPython()
{
    const QString fromEnvironment = fileFromEnvironment("KALEMBRITE_PDF2DOCX_PYTHON");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString shipped = firstExistingFile({
#ifdef Q_OS_WIN
        dir + QStringLiteral("/tools/python/python.exe"),
        dir + QStringLiteral("/pythonmodel64/python.exe"),
#else
        dir + QStringLiteral("/tools/python/bin/python3"),
        dir + QStringLiteral("/pythonmodel64/bin/python3"),
#endif
    });
    return shipped.isEmpty() ? interpreterOnSearchPath() : shipped;
}

bool isPdf2docxAvailable(QString* python, QString* script)
{
    const QString foundPython = findPdf2docxPython();
    const QString foundScript = findPdf2docxScript();
    if (python)
        *python = foundPython;
    if (script)
        *script = foundScript;
    // A bare name such as "python" passes the first test, so in practice the script's presence
    // decides, and true does not prove that the interpreter can run.
    return !foundPython.isEmpty() && !foundScript.isEmpty() && QFileInfo::exists(foundScript);
}

} // namespace Varnethert
