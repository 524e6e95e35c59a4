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
    Bucket& bucket = m_buckets[codePoint % kBuckets];
    for (const Glyph& g : bucket.glyphs) {
        if (!g.used || g.codePoint != codePoint)
            continue;
        // The characters of one glyph (a ligature "ff") share its box
        // exactly and follow each other.
        if (&g == m_latest && g.left == left && g.right == right && g.bottom == bottom && g.top == top)
            continue;
        if (std::abs(g.left - left) <= tolerance && std::abs(g.right - right) <= tolerance
            && std::abs(g.bottom - bottom) <= tolerance && std::abs(g.top - top) <= tolerance)
            return true;
    }
    Glyph& slot = bucket.glyphs[std::size_t(bucket.next)];
    slot = {codePoint, left, bottom, right, top, true};
    bucket.next = (bucket.next + 1) % kDepth;
    m_latest = &slot;
    return false;
}

} // namespace Varnethert
