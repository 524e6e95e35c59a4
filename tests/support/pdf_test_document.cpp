/*
 * Opens a PDF with the PDF mutex already locked by the first initializer; after a failed load the
 * page count is 0 and pages are null.
 */
#include "support/pdf_test_document.h"

#include "pdf/pdf_access.h"

TestPdfDocument::TestPdfDocument(const QString& path)
    : m_lock(&pdfiumMutex())
{
    m_document = Varnethert::PdfDocumentHandle(loadPdfDocument(path, nullptr, &m_bytes, &m_error));
}

int TestPdfDocument::pageCount() const
{
    return m_document ? FPDF_GetPageCount(m_document.get()) : 0;
}

TestPdfDocument::Page::Page(FPDF_DOCUMENT document, int index)
    : m_page(document ? FPDF_LoadPage(document, index) : nullptr)
{
}
