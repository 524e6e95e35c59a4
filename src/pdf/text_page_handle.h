#pragma once

#include "platform/fpdf/fpdf.h"

namespace Varnethert {

// Owns the text page of a page (none for a null page) and closes it when it
// goes out of scope.
class TextPageHandle {
public:
    explicit TextPageHandle(FPDF_PAGE page) : m_textPage(page ? FPDFText_LoadPage(page) : nullptr) {}
    ~TextPageHandle()
    {
        if (m_textPage)
            FPDFText_ClosePage(m_textPage);
    }
    TextPageHandle(const TextPageHandle&) = delete;
    TextPageHandle& operator=(const TextPageHandle&) = delete;
    FPDF_TEXTPAGE get() const { return m_textPage; }

private:
    FPDF_TEXTPAGE m_textPage;
};

} // namespace Varnethert
