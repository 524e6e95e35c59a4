/*
 * Builds the result objects the job families return. jobFailure translates its argument at run
 * time, so it needs a source text marked with QT_TRANSLATE_NOOP, while jobResult stores a finished
 * message unchanged.
 */
#include "jobs/job_results.h"

#include <QCoreApplication>

namespace Varnethert {

ConversionJobResult jobFailure(const char* message)
{
    ConversionJobResult result;
    result.success = false;
    result.message = QCoreApplication::translate("Varnethert", message);
    return result;
}

ConversionJobResult unsupportedKindResult()
{
    return jobFailure(QT_TRANSLATE_NOOP("Varnethert", "不支持的转换类型"));
}

ConversionJobResult jobResult(bool success, const QString& message, const QString& outputPath)
{
    ConversionJobResult result;
    result.success = success;
    result.message = message;
    result.outputPath = outputPath;
    return result;
}

} // namespace Varnethert
