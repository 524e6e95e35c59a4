/*
 * Keeps one slot per page of the range: page() fills an empty slot and release() empties it, which
 * ends every reference page() gave out for it.
 */
#include "pdf/pdf_document_model.h"

#include <algorithm>

namespace Varnethert {

PdfDocumentModel::PdfDocumentModel(FPDF_DOCUMENT document, int firstPage, int pageCount)
    : m_document(document), m_firstPage(firstPage), m_pages(std::size_t(std::max(pageCount, 0)))
{
}

const PdfPageModel& PdfDocumentModel::page(int i)
{
    // at() throws for an index outside the range.
    std::unique_ptr<PdfPageModel>& slot = m_pages.at(std::size_t(i));
    if (!slot)
        slot = std::make_unique<PdfPageModel>(m_document, m_firstPage + i);
    return *slot;
}

void PdfDocumentModel::release(int i)
{
    m_pages.at(std::size_t(i)).reset();
}

} // namespace Varnethert
