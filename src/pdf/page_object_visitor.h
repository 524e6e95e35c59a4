#pragma once

#include "pdf/page_object_entry.h"

#include <functional>
#include <vector>

namespace Varnethert {

// The one walk over a page's objects, forms included, depth first in the
// order of the tree: every object is met once, a form before its contents.
// Forms nested deeper than kMaxFormDepth are met but not entered (deep nesting
// is malformed or hostile), and a form that turns up inside itself is not
// entered again.
class PageObjectVisitor {
public:
    static constexpr int kMaxFormDepth = 64;

    static void walk(FPDF_PAGE page, const std::function<void(const PageObjectEntry&)>& visit);

    // Every object of the page, in the order walk meets them.
    static std::vector<PageObjectEntry> collect(FPDF_PAGE page);
};

} // namespace Varnethert
