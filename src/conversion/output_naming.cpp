#include "conversion/output_naming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace Varnethert {

namespace {

QString comparablePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toCaseFolded();
}

bool reservedInThisBatch(const ConversionJobRequest& request, const QString& path)
{
    const QString wanted = comparablePath(path);
    for (const QString& reserved : request.batchReservedPaths) {
        if (comparablePath(reserved) == wanted)
            return true;
    }
    return false;
}

// Two sources of one batch with the same base name (a/report.pdf and
// b/report.pdf) never share an output: the later one gets the next free
// "report (2).docx".
QString outputPathWithSuffix(const ConversionJobRequest& request, const QString& suffix,
                             const QString& extension)
{
    const QString stem = request.outputDir + QLatin1Char('/') + QFileInfo(request.inputPath).completeBaseName() + suffix;
    const QString tail = QLatin1Char('.') + extension;
    QString path = stem + tail;
    for (int n = 2; reservedInThisBatch(request, path); ++n)
        path = stem + QStringLiteral(" (%1)").arg(n) + tail;
    return path;
}

std::filesystem::path toFsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

QString outputPathFor(const ConversionJobRequest& request, const QString& extension)
{
    return outputPathWithSuffix(request, QString(), extension);
}

QString compressedOutputPathFor(const ConversionJobRequest& request, const QString& extension)
{
    return outputPathWithSuffix(request, QStringLiteral("_compressed"), extension);
}

bool outputNamesInput(const QString& inputPath, const QString& outputPath)
{
    if (inputPath.isEmpty() || outputPath.isEmpty())
        return false;
    const QString cleanInput = QDir::cleanPath(QFileInfo(inputPath).absoluteFilePath());
    const QString cleanOutput = QDir::cleanPath(QFileInfo(outputPath).absoluteFilePath());
    if (cleanInput.compare(cleanOutput, Qt::CaseInsensitive) == 0)
        return true;
    // Another name for the same file: a symbolic link on either side, a link
    // in a parent folder, or a hard link. Only existing files can be compared.
    std::error_code error;
    return std::filesystem::equivalent(toFsPath(cleanInput), toFsPath(cleanOutput), error)
        && !error;
}

ConversionJobResult invalidPathFailure()
{
    ConversionJobResult result;
    result.success = false;
    result.message = QCoreApplication::translate("Varnethert", "输入或输出路径无效");
    return result;
}

} // namespace Varnethert
