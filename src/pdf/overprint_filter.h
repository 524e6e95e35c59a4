#pragma once

#include <array>
#include <cstdint>

namespace Varnethert {

// Recognises a glyph drawn again over itself: producers fake a bold face by
// drawing the same text several times a fraction of a point apart, and the
// text page then holds every copy. Fed the characters of a page in content
// order; a copy follows its original within a line or so.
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
        bool used = false;
    };
    // The latest glyphs of each code point bucket: a copy is compared with a
    // handful of candidates only, whatever the length of the line between.
    static constexpr int kBuckets = 64;
    static constexpr int kDepth = 4;
    struct Bucket {
        std::array<Glyph, kDepth> glyphs{};
        int next = 0;
    };
    std::array<Bucket, kBuckets> m_buckets{};
    const Glyph* m_latest = nullptr;
};

} // namespace Varnethert
