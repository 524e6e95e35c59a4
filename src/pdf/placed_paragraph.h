#pragma once

#include "pdf/text_run.h"

namespace Varnethert {

// A flowed paragraph with the box of its lines: points from the page's left
// edge, and measured down from its top edge.
struct PlacedParagraph {
    TextParagraph runs;
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
};

} // namespace Varnethert
