#pragma once

#include <QString>

namespace Varnethert {

// The outside PDF-to-Word script "pdf2docx_convert.py": KALEMBRITE_PDF2DOCX_SCRIPT
// when it names an existing file, else the first existing copy in a "tools"
// folder beside the application or up to three levels above it. Forward
// slashes; empty when there is none.
QString findPdf2docxScript();

// The interpreter for that script: KALEMBRITE_PDF2DOCX_PYTHON when it names an
// existing file, else one shipped beside the application, else a name that
// the search path resolves when the script starts ("python", or on systems
// that have only "python3", that one).
QString findPdf2docxPython();

// True when an interpreter and the script are there. Either out-parameter
// may be null; those given are filled whatever the answer.
bool isPdf2docxAvailable(QString* python, QString* script);

} // namespace Varnethert
