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

} // namespace Varnethert
