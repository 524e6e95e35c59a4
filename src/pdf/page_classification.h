#pragma once

#include "pdf/page_content_kind.h"

namespace Varnethert {

class PdfPageModel;

// Tells a text page from a scanned one by its visible characters and the
// share of the page that pictures cover (objects inside forms with the bounds
// the library reports for them). `minTextChars` below 1 stands for 16.
PageContentKind classifyPageContent(const PdfPageModel& page, int minTextChars);

} // namespace Varnethert
