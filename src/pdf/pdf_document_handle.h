#pragma once

#include "pdf/pdf_owner.h"
#include "platform/fpdf/fpdf.h"

namespace Varnethert {

// Owns an open document and closes it (under the PDF lock the holder keeps).
using PdfDocumentHandle = PdfOwner<FPDF_DOCUMENT, FPDF_CloseDocument>;

} // namespace Varnethert
