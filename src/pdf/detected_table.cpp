#include "pdf/detected_table.h"

#include <algorithm>

namespace Varnethert {

PageArea textAreaOf(const DetectedTable& t)
{
    if (t.turnedTextWidth > 0 && t.turnedTextHeight > 0)
        return {t.turnedTextX, t.turnedTextY, t.turnedTextWidth, t.turnedTextHeight};
    return {t.x, t.y, t.width, t.height};
}

double overlapShareOf(const DetectedTable& c, const DetectedTable& t)
{
    const double overlapX = std::min(c.x + c.width, t.x + t.width) - std::max(c.x, t.x);
    const double overlapY = std::min(c.y + c.height, t.y + t.height) - std::max(c.y, t.y);
    if (overlapX <= 0 || overlapY <= 0)
        return 0;
    return overlapX * overlapY / std::max(c.width * c.height, 1.0);
}

std::vector<DetectedTable> mergeTables(const std::vector<DetectedTable>& existing,
                                       const std::vector<DetectedTable>& candidates, double threshold)
{
    std::vector<DetectedTable> result = existing;
    for (const DetectedTable& candidate : candidates) {
        const bool covered = std::any_of(existing.begin(), existing.end(), [&](const DetectedTable& t) {
            return overlapShareOf(candidate, t) > threshold;
        });
        if (!covered)
            result.push_back(candidate);
    }
    return result;
}

} // namespace Varnethert
