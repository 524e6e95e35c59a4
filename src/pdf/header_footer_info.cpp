/*
 * Tells whether a text is a running header or footer by normalising it and looking it up among the
 * detected signatures, either anywhere on the page or only near its edges.
 */
#include "pdf/header_footer_info.h"

#include "pdf/layout_analyzer.h"

namespace Varnethert {

bool HeaderFooterInfo::isHeaderFooter(const std::string& utf8) const
{
    if (!detected || signatures.empty())
        return false;
    const std::string signature = LayoutAnalyzer::normalizeSignature(utf8);
    return !signature.empty() && signatures.count(signature) > 0;
}

bool HeaderFooterInfo::isHeaderFooterAt(const std::string& utf8, double top, double bottom,
                                        double pageHeight) const
{
    if (!detected || signatures.empty())
        return false;
    // On a page 800 high the bands are above 96 and below 704. Text reaching into both is looked
    // up in both sets.
    const bool inHeader = top < kBand * pageHeight;
    const bool inFooter = bottom > (1 - kBand) * pageHeight;
    if (!inHeader && !inFooter)
        return false;
    const std::string signature = LayoutAnalyzer::normalizeSignature(utf8);
    if (signature.empty())
        return false;
    return (inHeader && headerSignatures.count(signature) > 0)
        || (inFooter && footerSignatures.count(signature) > 0);
}

} // namespace Varnethert
