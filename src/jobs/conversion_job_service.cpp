#include "jobs/conversion_job_service.h"

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "jobs/catalogue/conversion_catalogue.h"
#include "jobs/job_results.h"
#include "conversion/output_naming.h"

#include "platform/files/regular_file_read.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <exception>

namespace Varnethert {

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
    // No engine reads anything but a regular file: a FIFO would block the
    // batch, a link to a device would be read until memory runs out.
    if (QFileInfo::exists(request.inputPath) && !isRegularFile(request.inputPath))
        return jobResult(false,
                         QCoreApplication::translate("Varnethert", "无法读取文件：%1")
                             .arg(QCoreApplication::translate("Varnethert", "不是普通文件")),
                         QString());
    const JobContext context{progress, keepGoing, currentConverter, converterMutex};
    try {
        return (this->*job)(request, context);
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
