/*
 * Groups rulings that touch, directly or through others, by a sweep over their widened boxes that
 * feeds a union-find. Sweep and union-find work on positions in the filtered list, not in the
 * input. The box test only picks candidate pairs, and the exact distance tests decide. The groups
 * are read out in input order, so the order of the sweep leaves no trace in the result.
 */
#include "pdf/ruling_sets.h"

#include "pdf/disjoint_sets.h"

#include <algorithm>
#include <cmath>

namespace Varnethert {

namespace {

// The order of the arguments matters: the range in x is taken from the first segment and the range
// in y from the second.
bool crosses(const LineSegment& h, const LineSegment& v, double reach)
{
    const double vx = v.midX();
    const double hy = h.midY();
    return vx >= h.x1 - reach && vx <= h.x2 + reach && hy >= v.y1 - reach && hy <= v.y2 + reach;
}

// Overlapping segments pass too. With a tolerance of 2, spans 0 to 100 and 110 to 200 at one
// height join; a start at 111 would not.
bool continuesHorizontally(const LineSegment& a, const LineSegment& b, double lineGap, double joinGap)
{
    return std::abs(a.midY() - b.midY()) < lineGap && a.x1 <= b.x2 + joinGap && b.x1 <= a.x2 + joinGap;
}

bool continuesVertically(const LineSegment& a, const LineSegment& b, double lineGap, double joinGap)
{
    return std::abs(a.midX() - b.midX()) < lineGap && a.y1 <= b.y2 + joinGap && b.y1 <= a.y2 + joinGap;
}

struct Extent {
    double left;
    double right;
    double bottom;
    double top;
    std::size_t index;
};

} // namespace

std::vector<std::vector<LineSegment>> connectedRulingSets(const std::vector<LineSegment>& rulings, double tolerance)
{
    const double reach = 3 * tolerance;
    const double lineGap = 2 * tolerance;
    const double joinGap = 5 * tolerance;
    const double margin = std::max(reach, joinGap);

    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < rulings.size(); ++i)
        if (rulings[i].isHorizontal() || rulings[i].isVertical())
            kept.push_back(i);

    // Only rulings whose boxes, widened by the largest reach, overlap can be
    // connected: a sweep from left to right compares just those.
    std::vector<Extent> extents;
    extents.reserve(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const LineSegment& s = rulings[kept[k]];
        extents.push_back({std::min(s.x1, s.x2) - margin, std::max(s.x1, s.x2) + margin,
                           std::min(s.y1, s.y2) - margin, std::max(s.y1, s.y2) + margin, k});
    }
    // The sweep relies on this order: a box that ends left of the current one cannot reach any
    // later box either, so it can be dropped for good.
    std::sort(extents.begin(), extents.end(), [](const Extent& a, const Extent& b) { return a.left < b.left; });

    DisjointSets sets(kept.size());
    std::vector<const Extent*> active;
    for (const Extent& e : extents) {
        active.erase(std::remove_if(active.begin(), active.end(), [&](const Extent* a) { return a->right < e.left; }),
                     active.end());
        const LineSegment& s = rulings[kept[e.index]];
        for (const Extent* other : active) {
            if (other->top < e.bottom || other->bottom > e.top)
                continue;
            const LineSegment& t = rulings[kept[other->index]];
            bool connected = false;
            if (s.isHorizontal() && t.isHorizontal())
                connected = continuesHorizontally(s, t, lineGap, joinGap);
            else if (s.isVertical() && t.isVertical())
                connected = continuesVertically(s, t, lineGap, joinGap);
            else
                connected = s.isHorizontal() ? crosses(s, t, reach) : crosses(t, s, reach);
            if (connected)
                sets.join(e.index, other->index);
        }
        // Added only after the comparisons, so no ruling meets itself and each pair is looked at
        // once at most.
        active.push_back(&e);
    }

    std::vector<std::vector<LineSegment>> result;
    // Maps a root to its place in the result, -1 until its first member comes up: roots 2, 1, 2
    // get places 0, 1, 0.
    std::vector<std::ptrdiff_t> slotOfRoot(kept.size(), -1);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const std::size_t root = sets.root(k);
        if (slotOfRoot[root] < 0) {
            slotOfRoot[root] = std::ptrdiff_t(result.size());
            result.emplace_back();
        }
        result[std::size_t(slotOfRoot[root])].push_back(rulings[kept[k]]);
    }
    return result;
}

} // namespace Varnethert
