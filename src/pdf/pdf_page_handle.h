#pragma once

#include "pdf/pdf_owner.h"
#include "platform/fpdf/fpdf.h"

namespace Varnethert {

// Owns a loaded page: PdfPageHandle(FPDF_LoadPage(document, index)).
using PdfPageHandle = PdfOwner<FPDF_PAGE, FPDF_ClosePage>;

} // namespace Varnethert
