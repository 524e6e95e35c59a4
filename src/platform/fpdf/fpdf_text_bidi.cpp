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
    const TextChar* first = nullptr;
    size_t count = 0;
    double left = 0; // along the line, as shown
    double right = 0;
    Strength strength = Strength::Neutral;
    int level = 0;
    double position() const { return (left + right) / 2; }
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

bool isGeneratedSpace(const TextChar& c)
{
    return c.generated && c.unicode == 32;
}

bool isBlankChar(unsigned int c)
{
    return c == 32 || c == 9 || c == 0xA0 || c == 0x3000;
}

// The line's direction, from its first glyph's matrix.
void lineDirection(const std::vector<TextChar>& chars, size_t begin, size_t end, double& dx, double& dy)
{
    dx = 1;
    dy = 0;
    for (size_t i = begin; i < end; ++i) {
        if (chars[i].generated)
            continue;
        const double length = std::hypot(chars[i].matrix.a, chars[i].matrix.b);
        if (length > 1e-6) {
            dx = chars[i].matrix.a / length;
            dy = chars[i].matrix.b / length;
        }
        return;
    }
}

// The glyphs of the line as shown, left to right along it. The spaces made
// between glyphs that follow each other in the content are left out: where
// the pieces of a line come in another order than shown, they stand between
// the wrong glyphs.
std::vector<Cluster> shownClusters(const std::vector<TextChar>& chars, size_t begin, size_t end)
{
    double dx = 1, dy = 0;
    lineDirection(chars, begin, end, dx, dy);
    std::vector<Cluster> clusters;
    for (size_t i = begin; i < end; ++i) {
        const TextChar& c = chars[i];
        if (isGeneratedSpace(c))
            continue;
        if (!clusters.empty() && sameGlyph(*clusters.back().first, c)) {
            ++clusters.back().count;
            continue;
        }
        // The advance box: neighbouring glyphs of a word touch there, while
        // their outlines leave side bearings between them.
        const double a = c.loose.x0 * dx + c.loose.y0 * dy;
        const double b = c.loose.x1 * dx + c.loose.y1 * dy;
        Cluster cluster;
        cluster.first = &c;
        cluster.count = 1;
        cluster.left = std::min(a, b);
        cluster.right = std::max(a, b);
        cluster.strength = strengthOf(c.unicode);
        clusters.push_back(cluster);
    }
    std::stable_sort(clusters.begin(), clusters.end(),
                     [](const Cluster& x, const Cluster& y) { return x.position() < y.position(); });
    return clusters;
}

// Word spaces between neighbours as shown: a gap wider than the usual letter
// gap, where neither side is a blank of its own. `spaces` holds the made
// characters (reserved, so the clusters may point into it).
std::vector<Cluster> withWordSpaces(const std::vector<Cluster>& shown, std::vector<TextChar>& spaces)
{
    constexpr double kWordGapEms = 0.15;
    std::vector<Cluster> out;
    out.reserve(2 * shown.size());
    spaces.reserve(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i > 0) {
            const Cluster& before = shown[i - 1];
            const Cluster& after = shown[i];
            const double em = std::max(before.first->loose.y1 - before.first->loose.y0,
                                       after.first->loose.y1 - after.first->loose.y0);
            if (after.left - before.right > kWordGapEms * em && !isBlankChar(before.first->unicode)
                && !isBlankChar(after.first->unicode)) {
                TextChar space = *before.first;
                space.unicode = 32;
                space.generated = true;
                space.box = fz_make_rect(before.first->loose.x1, before.first->box.y0, after.first->loose.x0,
                                         before.first->box.y1);
                space.loose = space.box;
                spaces.push_back(space);
                Cluster gap;
                gap.first = &spaces.back();
                gap.count = 1;
                gap.left = before.right;
                gap.right = after.left;
                out.push_back(gap);
            }
        }
        out.push_back(shown[i]);
    }
    return out;
}

// Appends the characters [begin, end) of one line to `out`, in reading order
// when the line holds right-to-left letters.
void orderLine(const std::vector<TextChar>& chars, size_t begin, size_t end, std::vector<TextChar>& out)
{
    size_t textEnd = end;
    while (textEnd > begin && isLineBreakChar(chars[textEnd - 1]))
        --textEnd;
    int right = 0;
    int left = 0;
    for (size_t i = begin; i < textEnd; ++i) {
        const Strength s = strengthOf(chars[i].unicode);
        right += s == Strength::Right;
        left += s == Strength::Left;
    }
    if (right == 0) {
        out.insert(out.end(), chars.begin() + long(begin), chars.begin() + long(end));
        return;
    }
    std::vector<TextChar> spaces;
    std::vector<Cluster> clusters = withWordSpaces(shownClusters(chars, begin, textEnd), spaces);
    assignLevels(clusters, right >= left);
    reverseByLevels(clusters);
    for (const Cluster& c : clusters)
        out.insert(out.end(), c.first, c.first + c.count);
    out.insert(out.end(), chars.begin() + long(textEnd), chars.begin() + long(end));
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
    std::vector<TextChar> ordered;
    ordered.reserve(chars.size());
    size_t begin = 0;
    while (begin < chars.size()) {
        size_t end = begin + 1;
        while (end < chars.size() && chars[end].line == chars[begin].line)
            ++end;
        orderLine(chars, begin, end, ordered);
        begin = end;
    }
    chars = std::move(ordered);
}

} // namespace kfpdf
