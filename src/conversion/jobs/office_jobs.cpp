// The Office family of the job service: Office files to PDF and to each other.
#include "conversion/jobs/conversion_job_service.h"

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/jobs/job_results.h"
#include "conversion/jobs/office_to_pdf_dual_engine.h"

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

// The last argument says whether the built-in engine may be used for this input. Here it is fixed
// at true: the file is not examined with startsLikePackage first, as it is for Word, so the
// built-in engine itself has to accept or refuse whatever reaches it.
ConversionJobResult ConversionJobService::runExcelToPdf(const ConversionJobRequest& request,
                                                        const JobContext& job) const
{
    return runOfficeToPdfDualEngine(request, job, "[runExcelToPdf]", convertXlsxToPdfBuiltin, true);
}

// Works as for Excel, with the PowerPoint engine. The slide limit from the request's end page is
// set inside convertPptxToPdfBuiltin, not here.
ConversionJobResult ConversionJobService::runPptToPdf(const ConversionJobRequest& request,
                                                      const JobContext& job) const
{
    return runOfficeToPdfDualEngine(request, job, "[runPptToPdf]", convertPptxToPdfBuiltin, true);
}

// Kinds whose engines have not landed yet.

ConversionJobResult ConversionJobService::runWordToExcel(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runWordToPpt(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runWordToHtml(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runExcelToWord(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

ConversionJobResult ConversionJobService::runPptToWord(const ConversionJobRequest&, const JobContext&) const
{
    return unsupportedKindResult();
}

} // namespace Varnethert
