/*
 * Supplies the built-in engines that the Word, Excel and PowerPoint to PDF jobs pass to the
 * dual-engine runner. Each one reports through the shared helper that it is not available, without
 * opening the input, writing a file or calling the progress function.
 */
#include "conversion/jobs/builtin_office_pdf_engines.h"

#include "app/tr_conv_error.h"

namespace Varnethert {

namespace {

OfficeConvertResult engineNotAvailable(const QString& outputPath)
{
    OfficeConvertResult result;
    // The macro only marks the literal for translation under the context ConvErrors; trConvError
    // receives the untranslated text at run time.
    result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "内置的 Office 转 PDF 引擎尚未提供"));
    result.outputPath = outputPath;
    return result;
}

} // namespace

OfficeConvertResult convertDocxToPdfBuiltin(const ConversionJobRequest&, const QString&, const QString& outputPath,
                                            const std::function<void(int)>&)
{
    return engineNotAvailable(outputPath);
}

OfficeConvertResult convertXlsxToPdfBuiltin(const ConversionJobRequest&, const QString&, const QString& outputPath,
                                            const std::function<void(int)>&)
{
    return engineNotAvailable(outputPath);
}

OfficeConvertResult convertPptxToPdfBuiltin(const ConversionJobRequest&, const QString&, const QString& outputPath,
                                            const std::function<void(int)>&)
{
    return engineNotAvailable(outputPath);
}

} // namespace Varnethert
