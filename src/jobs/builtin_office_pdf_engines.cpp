/*
 * Puts three document engines behind one function signature, so a job can call whichever suits its
 * input in the same way. Each converter fills its engine's options, runs a temporary engine and
 * hands the result to withContentShown, which can still turn a reported success into a failure.
 */
#include "jobs/builtin_office_pdf_engines.h"

#include "office/docx_to_pdf_engine.h"
#include "office/pptx_to_pdf_engine.h"
#include "office/xlsx_to_pdf_engine.h"

#include "app/tr_conv_error.h"
#include "jobs/office_pdf_content_check.h"

#include <QDebug>
#include <QFile>

namespace Varnethert {

namespace {

// A PDF of blank pages from a document with text or pictures is no
// conversion of it, however well-formed the file is.
OfficeConvertResult withContentShown(OfficeConvertResult result, const QString& inputPath,
                                     const QString& outputPath)
{
    // A failed result goes back untouched with the engine's own message; the content check runs
    // only after a success, when there is an output to compare with the input.
    if (!result.success || !officePdfLostAllContent(inputPath, outputPath))
        return result;
    qWarning().noquote() << "[OfficeToPdf] The built-in engine drew nothing of" << inputPath;
    // The blank PDF goes too, so that a failed result does not leave a file that looks converted.
    QFile::remove(outputPath);
    result.success = false;
    result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "内置引擎未能绘制文档中的任何文字或图片"));
    return result;
}

} // namespace

OfficeConvertResult convertDocxToPdfBuiltin(const ConversionJobRequest&, const QString& inputPath,
                                            const QString& outputPath, const std::function<void(int)>& progress,
                                            const std::function<bool()>& keepGoing)
{
    DocxToPdfOptions options;
    options.marginLeft = options.marginRight = options.marginTop = options.marginBottom = 72;
    // Sizes are in points, 72 to the inch: A4 is 595 x 842, so these margins leave 451 x 698 for
    // content.
    options.pageWidth = 595;
    options.pageHeight = 842;
    options.keepGoing = keepGoing;
    return withContentShown(DocxToPdfEngine().convert(inputPath, outputPath, options, progress), inputPath,
                            outputPath);
}

OfficeConvertResult convertXlsxToPdfBuiltin(const ConversionJobRequest&, const QString& inputPath,
                                            const QString& outputPath, const std::function<void(int)>& progress,
                                            const std::function<bool()>&)
{
    XlsxToPdfOptions options;
    options.marginLeft = options.marginRight = options.marginTop = options.marginBottom = 36;
    // The A4 sides swapped; 36-point margins leave 770 x 523.
    options.pageWidth = 842;
    options.pageHeight = 595;
    return withContentShown(XlsxToPdfEngine().convert(inputPath, outputPath, options, progress), inputPath,
                            outputPath);
}

OfficeConvertResult convertPptxToPdfBuiltin(const ConversionJobRequest& request, const QString& inputPath,
                                            const QString& outputPath, const std::function<void(int)>& progress,
                                            const std::function<bool()>&)
{
    PptxToPdfOptions options;
    options.defaultWidthPt = 960;
    options.defaultHeightPt = 540;
    // An end page of 5 gives 5; zero or a negative one gives 0.
    options.maxSlides = request.endPage >= 1 ? request.endPage : 0;
    return withContentShown(PptxToPdfEngine().convert(inputPath, outputPath, options, progress), inputPath,
                            outputPath);
}

} // namespace Varnethert
