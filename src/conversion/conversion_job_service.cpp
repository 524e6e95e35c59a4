#include "conversion/conversion_job_service.h"

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"

#include <QCoreApplication>
#include <QDebug>

#include <exception>

namespace Varnethert {

namespace {

ConversionJobResult failure(const char* message)
{
    ConversionJobResult result;
    result.success = false;
    result.message = QCoreApplication::translate("Varnethert", message);
    return result;
}

ConversionJobResult unsupportedKind()
{
    return failure(QT_TRANSLATE_NOOP("Varnethert", "不支持的转换类型"));
}

} // namespace

ConversionJobResult ConversionJobService::runJob(const ConversionJobRequest& request,
                                                 const ProgressCallback& progress,
                                                 const KeepGoingPredicate& keepGoing,
                                                 IConverter** currentConverter,
                                                 QMutex* converterMutex) const
{
    if (request.inputPath.isEmpty() || request.outputDir.isEmpty())
        return failure(QT_TRANSLATE_NOOP("Varnethert", "输入或输出路径无效"));
    try {
        return dispatch(request, progress, keepGoing, currentConverter, converterMutex);
    } catch (const std::exception& error) {
        qWarning() << "[ConversionJobService] job of type" << request.type
                   << "ended with an exception:" << error.what();
    } catch (...) {
        qWarning() << "[ConversionJobService] job of type" << request.type
                   << "ended with an unknown exception";
    }
    return failure(QT_TRANSLATE_NOOP("Varnethert", "转换失败"));
}

ConversionJobResult ConversionJobService::dispatch(const ConversionJobRequest& request,
                                                   const ProgressCallback& progress,
                                                   const KeepGoingPredicate& keepGoing,
                                                   IConverter** currentConverter,
                                                   QMutex* converterMutex) const
{
    switch (request.type) {
    default:
        return unsupportedKind();
    }
}

ConversionJobService& conversionJobService()
{
    static ConversionJobService service;
    return service;
}

} // namespace Varnethert
