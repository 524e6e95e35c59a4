/*
 * Builds output paths for a job and tells whether a path would name the job's own input. The three
 * path functions share one helper, which joins folder, base name, suffix and extension and then
 * counts up until no reserved path matches. Only the batch's reserved list is consulted, not the
 * disk, so a file already present there does not change the name.
 */
#include "conversion/output_naming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace Varnethert {

namespace {

// Letter case is folded and "." or ".." parts are resolved, so "Out/A.docx" and "out/x/../a.docx"
// compare equal even where the file system tells case apart.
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
                             const QString& extension, const QStringList& setTails = {})
{
    // Only the last extension is dropped: "data.v1.pdf" gives the stem "data.v1".
    const QString stem = request.outputDir + QLatin1Char('/') + QFileInfo(request.inputPath).completeBaseName() + suffix;
    const QString dotted = QLatin1Char('.') + extension;
    const auto taken = [&](const QString& candidateStem) {
        if (reservedInThisBatch(request, candidateStem + dotted))
            return true;
        for (const QString& tail : setTails) {
            if (reservedInThisBatch(request, candidateStem + tail + dotted))
                return true;
        }
        return false;
    };
    QString candidate = stem;
    // Each try starts again from stem, so numbers never pile up, and the finite reserved list ends
    // the loop. With "report_compressed.pdf" reserved, the result is "report_compressed (2).pdf".
    for (int n = 2; taken(candidate); ++n)
        candidate = stem + QStringLiteral(" (%1)").arg(n);
    return candidate + dotted;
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

QString fileSetOutputPathFor(const ConversionJobRequest& request, const QString& extension,
                             const QStringList& tails)
{
    return outputPathWithSuffix(request, QString(), extension, tails);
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
    // The error_code overload reports a failed lookup without throwing, and a failure counts as
    // not the same file.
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
