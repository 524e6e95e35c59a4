#pragma once

#include <string>
#include <unordered_set>

namespace Varnethert {

// The running headers and footers of one conversion, as normalised texts
// (see LayoutAnalyzer::normalizeSignature).
struct HeaderFooterInfo {
    bool detected = false;
    std::unordered_set<std::string> signatures; // top and bottom together
    std::unordered_set<std::string> headerSignatures;
    std::unordered_set<std::string> footerSignatures;

    // Share of the page height, from the top and from the bottom edge, in
    // which running headers and footers are looked for.
    static constexpr double kBand = 0.12;

    // True when the text of a paragraph or block normalises to a signature.
    bool isHeaderFooter(const std::string& utf8) const;
    // The same, but only where the text lies in the band its signature was
    // found in: a date or a repeated word in the body or a table is data,
    // whatever the header shows. top and bottom are measured down from the
    // page's top edge.
    bool isHeaderFooterAt(const std::string& utf8, double top, double bottom, double pageHeight) const;
};

} // namespace Varnethert
