#include "jobs/builtin_office_pdf_engines.h"

#include "office/docx_to_pdf_engine.h"
#include "office/pptx_to_pdf_engine.h"
#include "office/xlsx_to_pdf_engine.h"

namespace Varnethert {

OfficeConvertResult convertDocxToPdfBuiltin(const ConversionJobRequest&, const QString& inputPath,
                                            const QString& outputPath, const std::function<void(int)>& progress,
                                            const std::function<bool()>& keepGoing)
{
    DocxToPdfOptions options;
    options.marginLeft = options.marginRight = options.marginTop = options.marginBottom = 72;
    options.pageWidth = 595;
    options.pageHeight = 842;
    options.keepGoing = keepGoing;
    return DocxToPdfEngine().convert(inputPath, outputPath, options, progress);
}

OfficeConvertResult convertXlsxToPdfBuiltin(const ConversionJobRequest&, const QString& inputPath,
                                            const QString& outputPath, const std::function<void(int)>& progress,
                                            const std::function<bool()>&)
{
    XlsxToPdfOptions options;
    options.marginLeft = options.marginRight = options.marginTop = options.marginBottom = 36;
    options.pageWidth = 842;
    options.pageHeight = 595;
    return XlsxToPdfEngine().convert(inputPath, outputPath, options, progress);
}

OfficeConvertResult convertPptxToPdfBuiltin(const ConversionJobRequest& request, const QString& inputPath,
                                            const QString& outputPath, const std::function<void(int)>& progress,
                                            const std::function<bool()>&)
{
    PptxToPdfOptions options;
    options.defaultWidthPt = 960;
    options.defaultHeightPt = 540;
    options.maxSlides = request.endPage >= 1 ? request.endPage : 0;
    return PptxToPdfEngine().convert(inputPath, outputPath, options, progress);
}

} // namespace Varnethert
