/*
 * Walks a page's object tree by recursion: walk starts each top-level object with an identity
 * matrix and depth 0, Walk::object reports it and then descends into forms, and collect is walk
 * with a visitor that stores copies.
 */
#include "pdf/page_object_visitor.h"

#include <algorithm>

namespace Varnethert {

namespace {

class Walk {
public:
    explicit Walk(const std::function<void(const PageObjectEntry&)>& visit) : m_visit(visit) {}

    void object(FPDF_PAGEOBJECT object, const PageMatrix& formMatrix, int depth)
    {
        if (!object)
            return;
        const PageObjectEntry entry{object, FPDFPageObj_GetType(object), formMatrix, depth};
        m_visit(entry);
        // m_openForms holds just the forms on the current path, so a form met again beside an
        // earlier one is still entered.
        if (entry.type != FPDF_PAGEOBJ_FORM || depth >= PageObjectVisitor::kMaxFormDepth
            || std::find(m_openForms.begin(), m_openForms.end(), object) != m_openForms.end())
            return;
        FS_MATRIX raw{1, 0, 0, 1, 0, 0};
        const PageMatrix own = FPDFPageObj_GetMatrix(object, &raw) ? PageMatrix::from(raw) : PageMatrix{};
        // Own matrix first, then the surrounding ones: the contents of a form shifted by 10 inside
        // one shifted by 5 end up shifted by 15.
        const PageMatrix inner = own.then(formMatrix);
        m_openForms.push_back(object);
        const int count = FPDFFormObj_CountObjects(object);
        for (int i = 0; i < count; ++i)
            this->object(FPDFFormObj_GetObject(object, static_cast<unsigned long>(i)), inner, depth + 1);
        m_openForms.pop_back();
    }

private:
    // Held by reference, so the callable must outlive the Walk.
    const std::function<void(const PageObjectEntry&)>& m_visit;
    std::vector<FPDF_PAGEOBJECT> m_openForms;
};

} // namespace

void PageObjectVisitor::walk(FPDF_PAGE page, const std::function<void(const PageObjectEntry&)>& visit)
{
    if (!page)
        return;
    Walk walk(visit);
    const int count = FPDFPage_CountObjects(page);
    for (int i = 0; i < count; ++i)
        walk.object(FPDFPage_GetObject(page, i), PageMatrix{}, 0);
}

std::vector<PageObjectEntry> PageObjectVisitor::collect(FPDF_PAGE page)
{
    std::vector<PageObjectEntry> entries;
    walk(page, [&](const PageObjectEntry& entry) { entries.push_back(entry); });
    return entries;
}

} // namespace Varnethert
