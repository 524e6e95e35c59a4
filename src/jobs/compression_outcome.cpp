#include "jobs/compression_outcome.h"

#include "platform/files/output_placement.h"
#include "platform/files/output_placement_record.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace Varnethert {

namespace {

// Puts a copy of the input in place of the job's own output, through a
// staging file so that the compressed output stays whole until the copy is
// complete.
bool replaceWithCopyOfInput(const QString& inputPath, const QString& outputPath)
{
    const QString staging = createStagingFile(QFileInfo(outputPath).absolutePath());
    if (staging.isEmpty())
        return false;
    if (!QFile::remove(staging) || !QFile::copy(inputPath, staging)) {
        QFile::remove(staging);
        return false;
    }
    return replacePlacedOutput(staging, outputPath) == Placement::Placed;
}

} // namespace

ConversionJobResult compressionOutcome(const ConversionJobResult& written, const QString& inputPath,
                                       bool sameFormat)
{
    if (!written.success)
        return written;
    // Beside a file of the user's that could not go to the trash, the output
    // stands under the next free name; that file is never touched here.
    const QString outputPath = OutputPlacementRecord::currentPlacedPath(written.outputPath);
    const qint64 inputSize = QFileInfo(inputPath).size();
    const qint64 outputSize = QFileInfo(outputPath).size();
    if (outputSize < inputSize)
        return written;
    if (sameFormat && replaceWithCopyOfInput(inputPath, outputPath)) {
        qDebug().noquote() << "[Compress] Output is not smaller (" << outputSize << ">=" << inputSize
                           << "bytes), keeping a copy of the input:" << inputPath;
        return written;
    }
    qDebug().noquote() << "[Compress] Output is larger than the input:" << outputSize << ">=" << inputSize;
    ConversionJobResult larger = written;
    const QLocale locale;
    larger.message = QCoreApplication::translate("Varnethert", "压缩后的文件（%1）没有比原文件（%2）更小")
                         .arg(locale.formattedDataSize(outputSize), locale.formattedDataSize(inputSize));
    return larger;
}

} // namespace Varnethert
