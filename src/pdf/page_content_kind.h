#pragma once

namespace Varnethert {

// What a page of a PDF mostly is, for the converters that send scanned pages
// to OCR.
enum class PageContentKind : int {
    Text = 0,    // enough selectable text
    Scanned = 1, // an image of a page, for OCR
    Mixed = 2,   // text and a large picture
};

} // namespace Varnethert
