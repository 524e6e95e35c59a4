#pragma once

#include "pdf/pdf_owner.h"
#include "platform/fpdf/fpdf.h"

namespace Varnethert {

// Owns the text page of a page; TextPageHandle(page) builds it (none for a
// null page).
class TextPageHandle : public PdfOwner<FPDF_TEXTPAGE, FPDFText_ClosePage> {
public:
    TextPageHandle() = default;
    explicit TextPageHandle(FPDF_PAGE page) : PdfOwner(page ? FPDFText_LoadPage(page) : nullptr) {}
};

} // namespace Varnethert
