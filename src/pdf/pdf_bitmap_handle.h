#pragma once

#include "pdf/pdf_owner.h"
#include "platform/fpdf/fpdf.h"

namespace Varnethert {

// Owns a bitmap of the library (its pixels too, unless they were the caller's).
using PdfBitmapHandle = PdfOwner<FPDF_BITMAP, FPDFBitmap_Destroy>;

} // namespace Varnethert
