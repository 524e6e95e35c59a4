#pragma once

#include "pdf/page_matrix.h"
#include "platform/fpdf/fpdf.h"

namespace Varnethert {

// One object of a page's object tree as the walk over it met the object.
struct PageObjectEntry {
    FPDF_PAGEOBJECT object = nullptr;
    int type = FPDF_PAGEOBJ_UNKNOWN;
    // The matrices of the forms around the object, innermost first, so that
    // the object's own bounds map to page space; identity at the top level.
    PageMatrix formMatrix;
    int depth = 0; // 0 on the page itself, 1 inside one form, ...
};

} // namespace Varnethert
