#pragma once

#include "platform/fpdf/fpdf.h"

#include <memory>

// Owns an open PDF document and closes it when it goes. Close it while
// holding pdfiumMutex(), as every use of the PDF library.
struct PdfDocumentCloser {
    void operator()(fpdf_document_t__* document) const { FPDF_CloseDocument(document); }
};
using PdfDocumentOwner = std::unique_ptr<fpdf_document_t__, PdfDocumentCloser>;
