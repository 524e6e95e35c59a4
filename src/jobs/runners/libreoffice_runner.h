#pragma once

#include "conversion/office_convert_result.h"

#include <QString>

#include <functional>

namespace Varnethert {

// How long LibreOffice may take. Tests shorten them; the program uses the
// defaults.
struct LibreOfficeLimits {
    int startMs = 10000;     // soffice must run within this
    int pollMs = 200;        // how often the time limit and the stop are looked at
    int totalMs = 180000;    // from the call to the end of the conversion
    int killWaitMs = 5000;   // for the processes to end after a kill
};

// Converts one Office file to PDF with LibreOffice running headless in a
// private profile, in a temporary folder of its own that is removed again.
// The file at outputPath is replaced only by a PDF that has been checked to
// open with at least one page; on any failure it stays as it was. soffice and
// everything it starts are ended when the call returns, also after a time-out
// and when `keepGoing` answers false (the batch was stopped). Progress: 10
// once soffice runs, 90 when it has ended, 100 on success. The messages are
// used as they stand, untranslated.
OfficeConvertResult convertWithLibreOffice(const QString& inputPath, const QString& outputPath,
                                           const std::function<void(int)>& progress,
                                           const std::function<bool()>& keepGoing = {},
                                           const LibreOfficeLimits& limits = {});

} // namespace Varnethert
