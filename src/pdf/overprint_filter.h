#pragma once

#include <array>
#include <cstdint>

namespace Varnethert {

// Recognises a glyph drawn again over itself: producers fake a bold face by
// drawing the same text several times a fraction of a point apart, and the
// text page then holds every copy. Fed the characters of a page in content
// order; a copy lies close to its original in that order.
class OverprintFilter {
public:
    // True when the character repeats one of the recently seen glyphs at
    // nearly the same place (page space); otherwise it is remembered.
    bool isOverprint(uint32_t codePoint, double left, double bottom, double right, double top);

private:
    struct Glyph {
        uint32_t codePoint = 0;
        double left = 0;
        double bottom = 0;
        double right = 0;
        double top = 0;
    };
    static constexpr int kRemembered = 64; // a heading line drawn again as a whole
    std::array<Glyph, kRemembered> m_recent{};
    int m_count = 0;
    int m_next = 0;
};

} // namespace Varnethert
