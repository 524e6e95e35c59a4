#pragma once

#include "conversion/conversion_job_result.h"
#include "jobs/builtin_office_pdf_engines.h"
#include "jobs/job_context.h"

namespace Varnethert {

// Office to PDF with two engines: LibreOffice first, when the setting asks
// for it and it is installed, and the built-in engine when LibreOffice is
// not used or fails and `builtinAllowed` (false for a Word file that is not
// a package, which only LibreOffice reads). After a stop of the batch the
// built-in engine does not start. `logTag` opens every log line.
ConversionJobResult runOfficeToPdfDualEngine(const ConversionJobRequest& request, const JobContext& job,
                                             const char* logTag, BuiltinOfficePdfEngine builtin,
                                             bool builtinAllowed);

// True when the file at `path` begins with "PK", as every Office package
// does; a file that does not open is no package.
bool startsLikePackage(const QString& path);

} // namespace Varnethert
