// The Office family of the job service: Office files to PDF and to each other.
#include "jobs/conversion_job_service.h"

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "jobs/job_results.h"
#include "jobs/office_to_pdf_dual_engine.h"
#include "conversion/output_naming.h"
#include "office/docx_to_html_converter.h"
#include "office/docx_to_pptx_converter.h"
#include "office/docx_to_xlsx_converter.h"
#include "office/pptx_to_docx_converter.h"
#include "office/xlsx_to_docx_converter.h"

namespace Varnethert {

// Office files to PDF: LibreOffice, else or after its failure the built-in
// engine of the kind.

ConversionJobResult ConversionJobService::runWordToPdf(const ConversionJobRequest& request,
                                                       const JobContext& job) const
{
    // The built-in Word engine reads packages only; an old .doc needs LibreOffice.
    return runOfficeToPdfDualEngine(request, job, "[runWordToPdf]", convertDocxToPdfBuiltin,
                                    startsLikePackage(request.inputPath));
}

// Passes true for the argument where runWordToPdf tests the file, so the built-in Excel engine is
// offered whatever the input starts with.
ConversionJobResult ConversionJobService::runExcelToPdf(const ConversionJobRequest& request,
                                                        const JobContext& job) const
{
    return runOfficeToPdfDualEngine(request, job, "[runExcelToPdf]", convertXlsxToPdfBuiltin, true);
}

// As for Excel, the built-in engine is offered without a look at the file's first bytes. The label
// in brackets names this job to the shared dual-engine run.
ConversionJobResult ConversionJobService::runPptToPdf(const ConversionJobRequest& request,
                                                      const JobContext& job) const
{
    return runOfficeToPdfDualEngine(request, job, "[runPptToPdf]", convertPptxToPdfBuiltin, true);
}

// Office files to each other: the built-in engines.

namespace {

// An Office-to-Office engine run: the output beside the request's folder
// under the input's base name, the engine's percents passed on unchanged.
template <typename Converter, typename Options>
ConversionJobResult runOfficeEngine(const ConversionJobRequest& request, const JobContext& job,
                                    const char* extension, const Options& options)
{
    // Converter is named by the caller and Options is deduced from the argument. A new engine fits
    // if it can be default-constructed and its convert takes input path, output path, options and
    // a percent callback, and returns an OfficeConvertResult.
    const QString outputPath = outputPathFor(request, QString::fromLatin1(extension));
    // The engine must not start when the output would name the input, or it would write over the
    // document it is reading. This can happen when the extension stays the same, for example with
    // a file of another kind already named .docx.
    if (outputNamesInput(request.inputPath, outputPath))
        return invalidPathFailure();
    // The converter is a temporary that lives until the end of this statement, and the callback
    // refers to the caller's job context, so neither may be kept for later use. Only progress is
    // handed over; the engine gets no way to ask whether the batch still runs.
    const OfficeConvertResult converted =
        Converter().convert(request.inputPath, outputPath, options, [&job](int percent) { job.report(percent); });
    return jobResult(converted.success, converted.message, outputPath);
}

} // namespace

ConversionJobResult ConversionJobService::runWordToExcel(const ConversionJobRequest& request,
                                                         const JobContext& job) const
{
    DocxToXlsxOptions options;
    // Set here for every run; the request cannot change it.
    options.includeParagraphs = true;
    return runOfficeEngine<DocxToXlsxConverter>(request, job, "xlsx", options);
}

ConversionJobResult ConversionJobService::runWordToPpt(const ConversionJobRequest& request,
                                                       const JobContext& job) const
{
    DocxToPptxOptions options;
    // The page is 4 to 3, and each margin is a twentieth of its width. The five numbers share one
    // unit, so they must be changed together: the margins leave 8229600 by 5943600 for content.
    options.slideWidth = 9144000;
    options.slideHeight = 6858000;
    options.marginLeft = options.marginTop = options.marginRight = options.marginBottom = 457200;
    return runOfficeEngine<DocxToPptxConverter>(request, job, "pptx", options);
}

ConversionJobResult ConversionJobService::runWordToHtml(const ConversionJobRequest& request,
                                                        const JobContext& job) const
{
    DocxToHtmlOptions options;
    // Both switches are fixed for this kind, and the job returns a single output path for the one
    // HTML file.
    options.embedCss = true;
    options.keepFormatting = true;
    return runOfficeEngine<DocxToHtmlConverter>(request, job, "html", options);
}

ConversionJobResult ConversionJobService::runExcelToWord(const ConversionJobRequest& request,
                                                         const JobContext& job) const
{
    XlsxToDocxOptions options;
    // Applies to every workbook alike, because nothing in the request says whether a sheet really
    // starts with a header row.
    options.firstRowHeader = true;
    options.sheetHeadings = true;
    return runOfficeEngine<XlsxToDocxConverter>(request, job, "docx", options);
}

// Shares the docx extension with runExcelToWord, so a workbook and a presentation with the same
// base name ask outputPathFor for the same kind of name in the same folder.
ConversionJobResult ConversionJobService::runPptToWord(const ConversionJobRequest& request,
                                                       const JobContext& job) const
{
    PptxToDocxOptions options;
    options.addSlideHeadings = true;
    options.keepFormatting = true;
    return runOfficeEngine<PptxToDocxConverter>(request, job, "docx", options);
}

} // namespace Varnethert
