#include "support/pdf_test_document.h"

#include "pdf/pdf_access.h"

TestPdfDocument::TestPdfDocument(const QString& path)
    : m_lock(&pdfiumMutex())
{
    m_document = loadPdfDocument(path, nullptr, &m_bytes, &m_error);
}

TestPdfDocument::~TestPdfDocument()
{
    if (m_document)
        FPDF_CloseDocument(m_document);
}

int TestPdfDocument::pageCount() const
{
    return m_document ? FPDF_GetPageCount(m_document) : 0;
}

TestPdfDocument::Page::Page(FPDF_DOCUMENT document, int index)
    : m_page(document ? FPDF_LoadPage(document, index) : nullptr)
{
}

TestPdfDocument::Page::~Page()
{
    if (m_page)
        FPDF_ClosePage(m_page);
}
