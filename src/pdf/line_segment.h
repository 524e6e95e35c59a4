#pragma once

namespace Varnethert {

// One ruling of a page, in PDF page space (points, y up).
struct LineSegment {
    double x1 = 0; // left end (smaller x)
    double y1 = 0; // lower end (smaller y)
    double x2 = 0; // right end
    double y2 = 0; // upper end

    double midX() const { return (x1 + x2) / 2; }
    double midY() const { return (y1 + y2) / 2; }
    // The horizontal test comes first, so a segment shorter than 1 pt both
    // ways counts as horizontal.
    bool isHorizontal() const;
    bool isVertical() const;
};

inline bool LineSegment::isHorizontal() const
{
    const double dy = y2 - y1;
    return (dy < 0 ? -dy : dy) < 1;
}

inline bool LineSegment::isVertical() const
{
    const double dx = x2 - x1;
    return !isHorizontal() && (dx < 0 ? -dx : dx) < 1;
}

} // namespace Varnethert
