/*
 * Works out where the model files, the Python interpreter and the worker script are, from
 * environment variables, the executable's directory and PATH. Nothing is cached, so a changed
 * variable or a newly installed file counts from the next call. The directory functions build on
 * one another, so moving the models directory also moves the OCR directory unless that has its own
 * variable. Model paths come back even when no file is there, whereas the two finders return an
 * empty string.
 */
#include "ocr/ocr_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace Varnethert {

namespace {

constexpr int kPythonProbeMs = 5000;
const char kWorkerScript[] = "paddle_ocr_worker.py";

QString environmentPath(const char* name)
{
    const QString value = QString::fromLocal8Bit(qgetenv(name));
    return value.isEmpty() ? QString() : QDir::cleanPath(value);
}

QString executableDir()
{
    // Without an application object there is no installation to look in;
    // the current directory never stands in for it.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

// The first candidate that exists, else the fallback unchanged.
QString firstExisting(const QStringList& candidates, const QString& fallback)
{
    // An empty candidate is an unset variable. A variable naming a missing file is passed over
    // too, so the next place gets its turn.
    for (const QString& candidate : candidates)
        if (!candidate.isEmpty() && QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    return fallback;
}

// `name` in the absolute entries of PATH; relative and empty entries (which
// mean the current directory) are passed over.
QString findOnSearchPath(const QString& name)
{
    const QStringList entries = QString::fromLocal8Bit(qgetenv("PATH")).split(QDir::listSeparator());
    for (const QString& entry : entries) {
        if (entry.isEmpty() || QDir::isRelativePath(entry))
            continue;
        // The bare name is tried before the one with the suffix, within one directory before the
        // next: "python", then "python.exe".
        for (const QString& suffix : {QString(), QStringLiteral(".exe")}) {
            const QFileInfo file(QDir(entry).filePath(name + suffix));
            if (file.isFile() && file.isExecutable())
                return file.absoluteFilePath();
        }
    }
    return {};
}

// Starting the program proves more than finding it: only a normal exit with code 0 counts.
bool answersVersion(const QString& program)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(program, {QStringLiteral("--version")}, QIODevice::ReadOnly);
    if (!probe.waitForStarted(kPythonProbeMs))
        return false;
    if (!probe.waitForFinished(kPythonProbeMs)) {
        probe.kill();
        // The short wait lets the killed process be reaped before probe is destroyed.
        probe.waitForFinished(1000);
        return false;
    }
    return probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

} // namespace

QString modelsDir()
{
    const QString fromEnvironment = environmentPath("KALEMBRITE_MODELS_DIR");
    return fromEnvironment.isEmpty() ? QDir::cleanPath(executableDir() + QStringLiteral("/models"))
                                     : fromEnvironment;
}

QString ocrModelsDir()
{
    const QString fromEnvironment = environmentPath("KALEMBRITE_OCR_MODELS");
    return fromEnvironment.isEmpty() ? QDir::cleanPath(modelsDir() + QStringLiteral("/ocr")) : fromEnvironment;
}

bool OcrModelPaths::allExist() const
{
    return QFileInfo::exists(detection) && QFileInfo::exists(recognition) && QFileInfo::exists(dictionary);
}

// Each file is looked for on its own, so the three may come from different directories. When none
// of its places has it, the path is the one in ocrModelsDir(), which allExist then finds missing.
OcrModelPaths ocrModelPaths()
{
    const QString models = modelsDir();
    const QString ocr = ocrModelsDir();
    OcrModelPaths paths;
    const QString det = ocr + QStringLiteral("/det.onnx");
    paths.detection = firstExisting(
        {environmentPath("KALEMBRITE_OCR_DET"), det, models + QStringLiteral("/paddleocr_v4_det.onnx")}, det);
    const QString rec = ocr + QStringLiteral("/rec.onnx");
    paths.recognition = firstExisting(
        {environmentPath("KALEMBRITE_OCR_REC"), rec, models + QStringLiteral("/paddleocr_v4_rec.onnx")}, rec);
    const QString dict = ocr + QStringLiteral("/ppocr_keys_v1.txt");
    paths.dictionary = firstExisting({environmentPath("KALEMBRITE_OCR_DICT"), dict}, dict);
    return paths;
}

QString findPython()
{
    for (const char* name : {"python", "python3", "py"}) {
        const QString program = findOnSearchPath(QString::fromLatin1(name));
        // A program that is found but gives no good answer does not end the search; the next name
        // is tried.
        if (!program.isEmpty() && answersVersion(program))
            return program;
    }
    return {};
}

QString findOcrWorkerScript()
{
    const QString fromEnvironment = environmentPath("KALEMBRITE_OCR_WORKER");
    if (!fromEnvironment.isEmpty()) {
        const QFileInfo file(fromEnvironment);
        // A set variable is final: if it names no file the result is empty, with no fall-back to
        // the executable's directory.
        return file.isFile() ? file.absoluteFilePath() : QString();
    }
    const QString dir = executableDir();
    // An empty directory would make QDir look in the current one.
    if (dir.isEmpty())
        return {};
    for (const QString& folder : {dir, dir + QStringLiteral("/ocr")}) {
        const QFileInfo file(QDir(folder).filePath(QLatin1String(kWorkerScript)));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

} // namespace Varnethert
