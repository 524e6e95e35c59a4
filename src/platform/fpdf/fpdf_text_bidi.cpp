// Right-to-left text in logical order: a text page reports the characters
// of Arabic and Hebrew lines in the order they are read, as PDFium's text
// page does, whichever order the content shows their glyphs in. Producers
// that shape the text write its glyphs in visual order, left to right.

#include "platform/fpdf/fpdf_internal.h"

#include <algorithm>
#include <cmath>

namespace kfpdf {

bool isRightToLeftLetter(unsigned int c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE)
           || (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

namespace {

enum class Strength { Left, Right, Number, Neutral };

bool isFigure(unsigned int c)
{
    return (c >= '0' && c <= '9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// Blanks, punctuation and symbols take the direction of the text around them.
bool isNeutral(unsigned int c)
{
    if (c < 0x80)
        return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    return c <= 0xBF || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F)
           || (c >= 0xFE30 && c <= 0xFE6F) || (c >= 0xFF00 && c <= 0xFF0F);
}

// The bidirectional class of a character, as far as the order of a line
// needs it (the Arabic and Hebrew blocks, figures, neutrals, the rest is
// left-to-right).
Strength strengthOf(unsigned int c)
{
    if (isFigure(c))
        return Strength::Number;
    if (isRightToLeftLetter(c))
        return Strength::Right;
    return isNeutral(c) ? Strength::Neutral : Strength::Left;
}

bool isLineBreakChar(const TextChar& c)
{
    return c.generated && (c.unicode == 13 || c.unicode == 10);
}

// The characters of one glyph (a ligature) stay together and in order.
struct Cluster {
    size_t first = 0;
    size_t count = 0;
    double position = 0; // along the line, from its left end as shown
    Strength strength = Strength::Neutral;
    int level = 0;
};

bool sameGlyph(const TextChar& a, const TextChar& b)
{
    return !a.generated && !b.generated && a.object == b.object && a.box.x0 == b.box.x0 && a.box.y0 == b.box.y0
           && a.box.x1 == b.box.x1 && a.box.y1 == b.box.y1;
}

// The strength that decides a neutral or a number: the nearest strong
// cluster on one side; numbers count as right-to-left for the neutrals
// beside them, as in the Unicode bidirectional algorithm.
Strength nearestStrong(const std::vector<Cluster>& clusters, size_t from, int step, Strength none)
{
    for (long i = long(from) + step; i >= 0 && i < long(clusters.size()); i += step) {
        const Strength s = clusters[size_t(i)].strength;
        if (s == Strength::Left || s == Strength::Right)
            return s;
        if (s == Strength::Number)
            return Strength::Right;
    }
    return none;
}

void assignLevels(std::vector<Cluster>& clusters, bool rightToLeft)
{
    const int base = rightToLeft ? 1 : 0;
    const Strength sides = rightToLeft ? Strength::Right : Strength::Left;
    for (size_t i = 0; i < clusters.size(); ++i) {
        Cluster& c = clusters[i];
        switch (c.strength) {
        case Strength::Right: c.level = 1; break;
        case Strength::Left: c.level = rightToLeft ? 2 : 0; break;
        case Strength::Number: {
            // Figures read left to right inside right-to-left text.
            const bool besideRight = nearestStrong(clusters, i, -1, sides) == Strength::Right
                                     || nearestStrong(clusters, i, 1, sides) == Strength::Right;
            c.level = rightToLeft || besideRight ? 2 : 0;
            break;
        }
        case Strength::Neutral: {
            const Strength before = nearestStrong(clusters, i, -1, sides);
            const Strength after = nearestStrong(clusters, i, 1, sides);
            if (before != after)
                c.level = base;
            else
                c.level = before == Strength::Right ? 1 : (rightToLeft ? 2 : 0);
            break;
        }
        }
    }
}

// Reverses every stretch at or above each level, from the highest down: the
// reordering that turns reading order into the order shown turns the shown
// order back into reading order.
void reverseByLevels(std::vector<Cluster>& clusters)
{
    int highest = 0;
    for (const Cluster& c : clusters)
        highest = std::max(highest, c.level);
    for (int level = highest; level >= 1; --level) {
        size_t i = 0;
        while (i < clusters.size()) {
            if (clusters[i].level < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < clusters.size() && clusters[end].level >= level)
                ++end;
            std::reverse(clusters.begin() + long(i), clusters.begin() + long(end));
            i = end;
        }
    }
}

// Puts the characters [begin, end) of one line, its line break excluded,
// into reading order when the line holds right-to-left letters.
void orderLine(std::vector<TextChar>& chars, size_t begin, size_t end)
{
    while (end > begin && isLineBreakChar(chars[end - 1]))
        --end;
    int right = 0;
    int left = 0;
    for (size_t i = begin; i < end; ++i) {
        const Strength s = strengthOf(chars[i].unicode);
        right += s == Strength::Right;
        left += s == Strength::Left;
    }
    if (right == 0)
        return;

    const TextChar* shaped = nullptr;
    for (size_t i = begin; i < end && !shaped; ++i)
        shaped = chars[i].generated ? nullptr : &chars[i];
    double dx = 1, dy = 0;
    if (shaped) {
        const double length = std::hypot(shaped->matrix.a, shaped->matrix.b);
        if (length > 1e-6) {
            dx = shaped->matrix.a / length;
            dy = shaped->matrix.b / length;
        }
    }
    std::vector<Cluster> clusters;
    for (size_t i = begin; i < end; ++i) {
        if (!clusters.empty() && sameGlyph(chars[clusters.back().first], chars[i])) {
            ++clusters.back().count;
            continue;
        }
        const fz_rect& box = chars[i].box;
        Cluster c;
        c.first = i;
        c.count = 1;
        c.position = (double(box.x0) + box.x1) / 2 * dx + (double(box.y0) + box.y1) / 2 * dy;
        c.strength = strengthOf(chars[i].unicode);
        clusters.push_back(c);
    }
    std::stable_sort(clusters.begin(), clusters.end(),
                     [](const Cluster& a, const Cluster& b) { return a.position < b.position; });
    assignLevels(clusters, right >= left);
    reverseByLevels(clusters);

    std::vector<TextChar> ordered;
    ordered.reserve(end - begin);
    for (const Cluster& c : clusters)
        ordered.insert(ordered.end(), chars.begin() + long(c.first), chars.begin() + long(c.first + c.count));
    std::copy(ordered.begin(), ordered.end(), chars.begin() + long(begin));
}

bool mayBeRightToLeft(unsigned int c)
{
    return c >= 0x0590 && strengthOf(c) == Strength::Right;
}

} // namespace

void orderRightToLeftLines(TextPage& page)
{
    std::vector<TextChar>& chars = page.chars;
    if (std::none_of(chars.begin(), chars.end(), [](const TextChar& c) { return mayBeRightToLeft(c.unicode); }))
        return;
    size_t begin = 0;
    while (begin < chars.size()) {
        size_t end = begin + 1;
        while (end < chars.size() && chars[end].line == chars[begin].line)
            ++end;
        orderLine(chars, begin, end);
        begin = end;
    }
}

} // namespace kfpdf
