#include "jobs/conversion_job_service.h"

#include "app/tr_conv_error.h"
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "conversion/inputs/damaged_office_package_probe.h"
#include "conversion/inputs/encrypted_office_probe.h"
#include "conversion/output_naming.h"
#include "conversion/output_write_failure.h"
#include "jobs/catalogue/conversion_catalogue.h"
#include "jobs/job_results.h"

#include "platform/files/output_placement_record.h"
#include "platform/files/regular_file_read.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <exception>

namespace Varnethert {

namespace {

// The result names the file that now exists, also when the output had to
// take the next free name beside a file that could not go to the trash,
// and a failed write says why it failed, not only that the job did.
ConversionJobResult withPlacementSeen(ConversionJobResult result, const OutputPlacementRecord& placements,
                                      const JobContext& context)
{
    result.outputPath = placements.placedPath(result.outputPath);
    if (!result.success && context.shouldGoOn())
        result.message = outputWriteFailureOr(placements, result.message);
    return result;
}

// Word, Excel and PowerPoint documents are the inputs of these kinds only;
// another kind may be given a file of another format under such a name.
bool takesOfficeDocuments(int type)
{
    using KK = KalembriteKinds;
    switch (type) {
    case KK::WordToPdf:
    case KK::ExcelToPdf:
    case KK::PptToPdf:
    case KK::WordToExcel:
    case KK::WordToPpt:
    case KK::WordToHtml:
    case KK::ExcelToWord:
    case KK::PptToWord:
        return true;
    default:
        return false;
    }
}

// What no engine could convert, said before one is asked: an engine would
// report only that it cannot read the file.
QString unconvertibleInputReason(const QString& inputPath, int type)
{
    const QFileInfo input(inputPath);
    if (!input.exists())
        return {};
    // No engine reads anything but a regular file: a FIFO would block the
    // batch, a link to a device would be read until memory runs out.
    if (!isRegularFile(inputPath))
        return QCoreApplication::translate("Varnethert", "无法读取文件：%1").arg(QCoreApplication::translate("Varnethert", "不是普通文件"));
    if (input.size() == 0)
        return QCoreApplication::translate("Varnethert", "文件为空（0 字节），无法转换");
    if (isPasswordProtectedOfficeFile(inputPath))
        return QCoreApplication::translate("Varnethert", "文件受密码保护，无法转换");
    if (takesOfficeDocuments(type) && isDamagedOfficePackage(inputPath))
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "文件不完整或已损坏"));
    return {};
}

} // namespace

ConversionJobService::Job ConversionJobService::jobForKind(int type)
{
    const ConversionKind* kind = conversionKind(type);
    return kind ? kind->job : nullptr;
}

ConversionJobResult ConversionJobService::runJob(const ConversionJobRequest& request,
                                                 const ProgressCallback& progress,
                                                 const KeepGoingPredicate& keepGoing,
                                                 IConverter** currentConverter,
                                                 QMutex* converterMutex) const
{
    if (request.inputPath.isEmpty() || request.outputDir.isEmpty())
        return invalidPathFailure();
    const Job job = jobForKind(request.type);
    if (!job)
        return unsupportedKindResult();
    const QString unconvertible = unconvertibleInputReason(request.inputPath, request.type);
    if (!unconvertible.isEmpty())
        return jobResult(false, unconvertible, QString());
    const JobContext context{progress, keepGoing, currentConverter, converterMutex};
    try {
        const OutputPlacementRecord placements;
        return withPlacementSeen((this->*job)(request, context), placements, context);
    } catch (const std::exception& error) {
        qWarning() << "[ConversionJobService] job of type" << request.type
                   << "ended with an exception:" << error.what();
    } catch (...) {
        qWarning() << "[ConversionJobService] job of type" << request.type
                   << "ended with an unknown exception";
    }
    return jobFailure(QT_TRANSLATE_NOOP("Varnethert", "转换失败"));
}

ConversionJobService& conversionJobService()
{
    static ConversionJobService service;
    return service;
}

} // namespace Varnethert
