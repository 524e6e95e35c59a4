#include "pdf/overprint_filter.h"

#include <algorithm>
#include <cmath>

namespace Varnethert {

bool OverprintFilter::isOverprint(uint32_t codePoint, double left, double bottom, double right, double top)
{
    // A fifth of the glyph's larger side: two equal letters side by side
    // ("ll", "00") are a whole advance apart, a faux-bold copy a few tenths
    // of a point. An "l" or an "i" is tall but narrow.
    const double tolerance = std::max(0.2, 0.2 * std::max(std::abs(right - left), std::abs(top - bottom)));
    const double across = tolerance;
    const double up = tolerance;
    // The characters of one glyph (a ligature "ff") share its box exactly
    // and follow each other.
    const int latest = (m_next + kRemembered - 1) % kRemembered;
    for (int i = 0; i < m_count; ++i) {
        const Glyph& g = m_recent[std::size_t(i)];
        if (i == latest && g.left == left && g.right == right && g.bottom == bottom && g.top == top)
            continue;
        if (g.codePoint == codePoint && std::abs(g.left - left) <= across && std::abs(g.right - right) <= across
            && std::abs(g.bottom - bottom) <= up && std::abs(g.top - top) <= up)
            return true;
    }
    m_recent[std::size_t(m_next)] = {codePoint, left, bottom, right, top};
    m_next = (m_next + 1) % kRemembered;
    m_count = std::min(m_count + 1, kRemembered);
    return false;
}

} // namespace Varnethert
