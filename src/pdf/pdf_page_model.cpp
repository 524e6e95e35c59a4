/*
 * Wraps one page, owned or borrowed, and caches what is read from it. The const getters fill their
 * mutable members on first use without any locking of their own, and later calls return the same
 * data.
 */
#include "pdf/pdf_page_model.h"

#include "pdf/page_object_visitor.h"
#include "pdf/positioned_text.h"

#include <algorithm>

namespace Varnethert {

PdfPageModel::PdfPageModel(FPDF_DOCUMENT document, int pageIndex)
    : m_owned(document && pageIndex >= 0 ? FPDF_LoadPage(document, pageIndex) : nullptr)
{
    // The other methods use m_page alone; m_owned only closes the page and stays empty for a
    // borrowed one.
    m_page = m_owned.get();
    if (m_page) {
        m_width = FPDF_GetPageWidthF(m_page);
        m_height = FPDF_GetPageHeightF(m_page);
    }
}

PdfPageModel::PdfPageModel(FPDF_PAGE borrowedPage) : m_page(borrowedPage)
{
    if (m_page) {
        m_width = FPDF_GetPageWidthF(m_page);
        m_height = FPDF_GetPageHeightF(m_page);
    }
}

FPDF_TEXTPAGE PdfPageModel::textPage() const
{
    // The flag records the attempt, since a null text page is a valid result that must not be
    // retried.
    if (!m_textPageBuilt) {
        m_textPage = TextPageHandle(m_page);
        m_textPageBuilt = true;
    }
    return m_textPage.get();
}

const std::vector<PageObjectEntry>& PdfPageModel::objects() const
{
    if (!m_objects)
        m_objects = PageObjectVisitor::collect(m_page);
    return *m_objects;
}

bool PdfPageModel::holdsImages() const
{
    const std::vector<PageObjectEntry>& entries = objects();
    return std::any_of(entries.begin(), entries.end(),
                       [](const PageObjectEntry& entry) { return entry.type == FPDF_PAGEOBJ_IMAGE; });
}

const std::vector<TextBlock>& PdfPageModel::textRects() const
{
    if (!m_textRects)
        m_textRects = readTextRects(*this);
    return *m_textRects;
}

} // namespace Varnethert
