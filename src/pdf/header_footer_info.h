#pragma once

#include <string>
#include <unordered_set>

namespace Varnethert {

// The running headers and footers of one conversion, as normalised texts
// (see LayoutAnalyzer::normalizeSignature).
struct HeaderFooterInfo {
    bool detected = false;
    std::unordered_set<std::string> signatures;

    // True when the text of a paragraph or block normalises to a signature.
    bool isHeaderFooter(const std::string& utf8) const;
};

} // namespace Varnethert
