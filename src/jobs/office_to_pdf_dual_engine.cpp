/*
 * Tries up to two engines in turn on one file and folds their outcomes into a single job result.
 * Both are given the same output path, progress bar and stop check. The first engine's error text
 * is kept: it is the whole answer when no second engine may run, and half of it when both fail.
 */
#include "jobs/office_to_pdf_dual_engine.h"

#include "app/app_settings.h"
#include "jobs/forward_progress.h"
#include "conversion/output_naming.h"
#include "jobs/runners/libreoffice_runner.h"
#include "jobs/runners/soffice_location.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>

namespace Varnethert {

ConversionJobResult runOfficeToPdfDualEngine(const ConversionJobRequest& request, const JobContext& job,
                                             const char* logTag, BuiltinOfficePdfEngine builtin,
                                             bool builtinAllowed)
{
    const QString outputPath = outputPathFor(request, QStringLiteral("pdf"));
    // Refused before an engine starts, since either one would write its PDF over the source.
    if (outputNamesInput(request.inputPath, outputPath))
        return invalidPathFailure();
    ConversionJobResult result;
    result.outputPath = outputPath;
    // LibreOffice can report 90 and still fail on its output; sharing this object keeps the bar
    // from falling back when the second engine starts.
    ForwardProgress progress(job.progress);

    // Stays empty when LibreOffice is not tried, which the messages below depend on.
    QString libreOfficeError;
    if (preferLibreOfficeForOfficeToPdf() && !findSoffice().isEmpty()) {
        QElapsedTimer timer;
        timer.start();
        const OfficeConvertResult converted =
            convertWithLibreOffice(request.inputPath, outputPath, progress.callback(), job.keepGoing);
        if (converted.success) {
            qDebug() << logTag << "LibreOffice engine ok in" << timer.elapsed() << "ms";
            progress.complete();
            result.success = true;
            return result;
        }
        libreOfficeError = converted.message;
        qWarning().noquote() << logTag << "LibreOffice failed:" << libreOfficeError;
        // The user stopped the batch: no second engine for this file.
        if (!job.shouldGoOn()) {
            result.message = libreOfficeError;
            return result;
        }
    }

    if (!builtinAllowed) {
        result.message = !libreOfficeError.isEmpty()
            ? libreOfficeError
            : QCoreApplication::translate("Varnethert", "老式 .doc 需要 LibreOffice，但 LibreOffice 不可用："
                                                        "请安装 LibreOffice，或在 Word 中另存为 .docx 后再转 PDF");
        return result;
    }
    qWarning() << logTag << "fallback to builtin engine";
    const OfficeConvertResult converted = builtin(request, request.inputPath, outputPath, progress.callback(), job.keepGoing);
    result.success = converted.success;
    // On success the message carries the engine's notice, not an error.
    result.message = converted.success ? converted.notice : converted.message;
    if (converted.success)
        progress.complete();
    if (!converted.success && !libreOfficeError.isEmpty())
        result.message = QCoreApplication::translate("Varnethert", "LibreOffice: %1\n内置引擎: %2")
                             .arg(libreOfficeError, converted.message);
    // The built-in engine may name another output path; an empty one keeps the planned path.
    if (converted.success && !converted.outputPath.isEmpty())
        result.outputPath = converted.outputPath;
    return result;
}

bool startsLikePackage(const QString& path)
{
    QFile file(path);
    // An empty or one-byte file yields fewer than two bytes and so compares unequal.
    return file.open(QIODevice::ReadOnly) && file.peek(2) == "PK";
}

} // namespace Varnethert
