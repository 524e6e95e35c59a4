#pragma once

#include <QStringList>

#include "jobs/catalogue/conversion_option.h"
#include "jobs/conversion_job_service.h"

namespace Varnethert {

// One conversion kind: everything the home page, the conversion page, the
// icons and the job service know about it. Texts are source texts; the page
// and the home page translate them in their own contexts ("ConvertPage",
// "HomePage").
struct ConversionKind {
    int type = -1;              // a ConvertType value
    int category = -1;          // its ConvertCategory
    const char* iconKey = "";   // ":/resources/icons/<key>.png"
    const char* pageTitle = ""; // the conversion page's task title
    const char* homeLabel = ""; // the text of its button on the home page
    QStringList outputFormats;  // as the format list shows them
    QStringList extensions;     // accepted input suffixes, lower case
    const char* dialogFilter = nullptr; // the file dialog's filter; null: the generic one
    unsigned options = 0;       // ConversionOption flags
    ConversionJobService::Job job = nullptr;
    FileDetail detail = FileDetail::PageCount;
    // Values the kind sets on the page when it is chosen; 0 leaves them.
    int presetQuality = 0;
    int presetScale = 0;
    bool compression = false;   // its quality is a compression quality
    const char* mergeText = nullptr; // the merge option's text; null: the usual one
    // With the merge option on, a batch of two or more files goes to the
    // merged images-to-PDF run at once instead of one job per file.
    bool mergesBatchIntoOnePdf = false;
};

} // namespace Varnethert
