#pragma once

#include "platform/fpdf/fpdf.h"

#include <QByteArray>
#include <QRecursiveMutex>
#include <QString>

// The one lock that serialises every use of the PDF library in the process.
// It is recursive, so a holder may call code that takes it again.
QRecursiveMutex& pdfiumMutex();

// Reads the whole file at `path` into `buffer` and opens it as a PDF with the
// UTF-8 `password` (null for none). The buffer must outlive the document,
// which the caller owns through a PdfDocumentHandle (pdf_document_handle.h)
// and lets go of while holding pdfiumMutex().
// On failure returns null and, when `error` is not null, stores a translated
// reason there.
FPDF_DOCUMENT loadPdfDocument(const QString& path, const char* password, QByteArray* buffer, QString* error);
