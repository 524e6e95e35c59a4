#pragma once

#include "pdf/text_run.h"

namespace Varnethert {

// A flowed paragraph with the vertical extent of its lines, in points
// measured down from the page's top edge.
struct PlacedParagraph {
    TextParagraph runs;
    double top = 0;
    double bottom = 0;
};

} // namespace Varnethert
