// Text pages: the characters of the page's text objects in content order,
// with generated spaces and line breaks, their boxes, styles and rectangles.

#include "platform/fpdf/fpdf_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace kfpdf {
namespace {

// Two neighbours from these ranges need a much wider gap in jointBetween before a space is put
// between them. The ranges include kana, Hangul syllables and the full-width and half-width forms.
bool isCjk(unsigned int c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF)
           || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// The no-break space (0xA0) and the ideographic space (0x3000) count as well, so no generated
// space is put next to them.
bool isBlank(unsigned int c)
{
    return c == 32 || c == 9 || c == 10 || c == 13 || c == 0xA0 || c == 0x3000;
}

// What the builder remembers of the last glyph it kept. The pointers lead into the page's objects,
// so those must not change while the text is built.
struct Previous {
    const Glyph* glyph = nullptr;
    const PageObject* object = nullptr;
    // The last code point of that glyph, or 0 when it has no mapping.
    unsigned int lastUnicode = 0;
    // Letter spacing of the object the glyph belongs to, in ems.
    float tracking = 0;
};

// Unit vector along which the text advances, taken from the first row of the matrix. A matrix that
// collapses this axis counts as horizontal, which avoids a division by zero.
fz_point direction(const fz_matrix& m)
{
    float len = std::hypot(m.a, m.b);
    if (len <= 1e-6f)
        return {1, 0};
    return {m.a / len, m.b / len};
}

enum class Joint { Same, Space, Line };

// How two consecutive glyphs stand to each other: the gap from the pen
// position after the first to the origin of the second, along and across the
// writing direction, and whether they run in the same direction at all.
struct Gap {
    bool sameDirection = false;
    float along = 0;
    // Signed distance at right angles to the writing direction; sameLine looks at its size only.
    float across = 0;
    float size = 1;
};

// Projects the step from the first glyph's end to the second's origin onto the first glyph's
// direction. For horizontal text ending at (100, 50) and going on at (103, 50), along is 3 and
// across 0; at size 12 that is a quarter of an em.
Gap gapBetween(const Glyph& prev, const Glyph& next)
{
    Gap gap;
    fz_point d = direction(prev.matrix);
    fz_point dn = direction(next.matrix);
    // The dot product of two unit vectors is the cosine of their angle, so directions up to about
    // 11 degrees apart count as the same.
    gap.sameDirection = d.x * dn.x + d.y * dn.y >= 0.98f;
    gap.size = std::max(prev.effectiveSize, next.effectiveSize);
    // Callers divide by the size, so it must stay above zero.
    if (gap.size <= 0)
        gap.size = 1;
    float vx = next.origin.x - prev.end.x;
    float vy = next.origin.y - prev.end.y;
    gap.along = vx * d.x + vy * d.y;
    gap.across = -vx * d.y + vy * d.x;
    return gap;
}

// Allows half an em of shift across the line, as for superscripts, and 0.6 em backwards, as for
// kerning. At size 10 a glyph starting 6 units back stays on the line and one starting 7 back does
// not. There is no upper limit forwards: a wide gap becomes a space, not a line break.
bool sameLine(const Gap& gap)
{
    return gap.sameDirection && std::fabs(gap.across) <= 0.5f * gap.size && gap.along >= -0.6f * gap.size;
}

// Both ends are checked because a glyph may map to several characters, and a blank at either one
// already separates words.
bool isBlankGlyph(const Glyph& g)
{
    return g.isSpace || (!g.unicode.empty() && (isBlank(g.unicode.front()) || isBlank(g.unicode.back())));
}

// The gap, in ems, that a text object leaves between the letters of its
// words: 0 for ordinary text, the tracking of letter-spaced text, whether
// written as TJ offsets or as character spacing that a producer folded into
// offsets. Taken as the lower quartile of the gaps between neighbouring
// non-blank glyphs, so that word gaps made by offsets (a minority: one per
// word) do not count. Objects with too few pairs, negative tracking and gaps
// too wide to be tracking (columns of figures set by offsets) give 0.
float letterSpacingOf(const PageObject& object)
{
    constexpr size_t kMinPairs = 4;
    constexpr float kMaxTracking = 0.5f;
    const std::vector<Glyph>& glyphs = object.glyphs;
    // Four pairs need at least five glyphs, so shorter objects are turned away before any
    // measuring.
    if (glyphs.size() < kMinPairs + 1)
        return 0;
    std::vector<float> gaps;
    gaps.reserve(glyphs.size());
    for (size_t i = 1; i < glyphs.size(); ++i) {
        const Glyph& prev = glyphs[i - 1];
        const Glyph& next = glyphs[i];
        if (isBlankGlyph(prev) || isBlankGlyph(next) || prev.unicode.empty() || next.unicode.empty())
            continue;
        const Gap gap = gapBetween(prev, next);
        // A jump to another line within the object says nothing about its letter spacing.
        if (!sameLine(gap))
            continue;
        gaps.push_back(gap.along / gap.size);
    }
    if (gaps.size() < kMinPairs)
        return 0;
    // nth_element puts the value of this rank in place without a full sort. With eight gaps, six
    // of 0.1 and two word gaps of 0.4, the rank is 2 and the result 0.1.
    auto quartile = gaps.begin() + std::ptrdiff_t(gaps.size() / 4);
    std::nth_element(gaps.begin(), quartile, gaps.end());
    const float tracking = *quartile;
    return tracking > 0 && tracking <= kMaxTracking ? tracking : 0;
}

// `tracking` is the letter spacing (in ems) around the two glyphs: a gap
// counts as a word space only when it is wider than that spacing by the
// usual margin.
// The gap from the end of `next` back to the origin of `prev`: right-to-left
// text set word by word from the right edge goes on to the left of the word
// before it.
Gap gapBackwards(const Glyph& prev, const Glyph& next)
{
    // Direction and size do not depend on which ends are compared, so they are kept from the
    // forward gap; only the two distances are replaced.
    Gap gap = gapBetween(prev, next);
    const fz_point d = direction(prev.matrix);
    const float vx = next.end.x - prev.origin.x;
    const float vy = next.end.y - prev.origin.y;
    // The sign is turned so that room between the glyphs is positive, as in gapBetween. If the
    // earlier glyph starts at x = 100 and the next one ends at 97, vx is -3 and along is 3, so
    // sameLine and the space margin work unchanged.
    gap.along = -(vx * d.x + vy * d.y);
    gap.across = -vx * d.y + vy * d.x;
    return gap;
}

// Compares the sums of the left and right edges, which orders the boxes by their horizontal
// centres.
bool goesBackwards(const Glyph& prev, const Glyph& next)
{
    return next.looseBox.x0 + next.looseBox.x1 < prev.looseBox.x0 + prev.looseBox.x1;
}

// `rightToLeftLine`: the line so far holds right-to-left letters, so its
// pieces (words, figures, Latin words inside it) may follow each other to the
// left.
Joint jointBetween(const Glyph& prev, unsigned int prevUnicode, const Glyph& next, unsigned int nextUnicode,
                   float tracking, bool rightToLeftLine)
{
    Gap gap = gapBetween(prev, next);
    if (!sameLine(gap)) {
        // The backward reading is tried only after the forward one failed, and only if the line or
        // the next glyph is right-to-left. Otherwise a jump back to the left margin in Latin text
        // could pass for a continued line.
        if (!rightToLeftLine && !isRightToLeftLetter(nextUnicode))
            return Joint::Line;
        gap = gapBackwards(prev, next);
        if (!sameLine(gap))
            return Joint::Line;
    }
    // A blank on either side already parts the words, so a generated space would double it.
    if (isBlank(prevUnicode) || isBlank(nextUnicode) || prev.isSpace || next.isSpace)
        return Joint::Same;
    // Takes the wide margin only when both characters are CJK. At size 10 with tracking 0.1, Latin
    // letters need a gap above (0.15 + 0.1) * 10 = 2.5 units: 2 keeps the word together, 3 gives a
    // space.
    const float margin = (isCjk(prevUnicode) && isCjk(nextUnicode)) ? 0.6f : 0.15f;
    return gap.along > (margin + tracking) * gap.size ? Joint::Space : Joint::Same;
}

// Detects the same characters drawn again almost in place, as for imitated bold. The offset must
// stay below a tenth of an em on each axis, 1.2 units at size 12; sizes under 1 are treated as 1.
// Glyphs without a mapping cannot be compared and are kept.
bool duplicates(const Glyph& a, const Glyph& b)
{
    if (a.unicode != b.unicode || a.unicode.empty())
        return false;
    float tolerance = 0.1f * std::max(a.effectiveSize, 1.0f);
    return std::fabs(a.origin.x - b.origin.x) < tolerance && std::fabs(a.origin.y - b.origin.y) < tolerance;
}

// Flattens the tree of page objects into the character list of one text page. The previous glyph,
// the line number and the right-to-left flag carry over from object to object, so a single builder
// must walk the whole page in content order.
class TextBuilder {
public:
    explicit TextBuilder(TextPage& page) : page_(page) {}

    // Goes into forms at the place where they are drawn, so their text lands between that of its
    // neighbours. Glyph positions are already in displayed page space, so no form matrix is
    // applied here.
    void walk(const std::vector<std::unique_ptr<PageObject>>& objects)
    {
        for (const auto& object : objects) {
            if (object->type == FPDF_PAGEOBJ_TEXT)
                addText(*object);
            else if (object->type == FPDF_PAGEOBJ_FORM)
                walk(object->children);
        }
    }

private:
    void addText(const PageObject& object)
    {
        const float tracking = letterSpacingOf(object);
        for (const Glyph& glyph : object.glyphs) {
            // A skipped glyph leaves previous_ alone, so the next one is measured from the glyph
            // that was kept. Only that last kept glyph is compared.
            if (previous_.glyph && duplicates(*previous_.glyph, glyph))
                continue;
            // 0 stands for a missing mapping; it is neither blank nor CJK, so such a glyph gets
            // the ordinary margin.
            unsigned int first = glyph.unicode.empty() ? 0 : glyph.unicode.front();
            if (previous_.glyph) {
                // Across two objects the smaller spacing holds: a word gap
                // between them is never taken for tracking.
                const float around = previous_.object == &object ? tracking
                                                                 : std::min(tracking, previous_.tracking);
                Joint joint = jointBetween(*previous_.glyph, previous_.lastUnicode, glyph, first, around,
                                           rightToLeftLine_);
                if (joint == Joint::Line) {
                    // Both break characters are added before line_ goes up, so they belong to the
                    // line they end. The flag is cleared before the current glyph is examined
                    // below, so the new line starts with its own letters only.
                    addGenerated(13, glyph);
                    addGenerated(10, glyph);
                    ++line_;
                    rightToLeftLine_ = false;
                } else if (joint == Joint::Space) {
                    addGenerated(32, glyph);
                }
            }
            if (glyph.unicode.empty()) {
                // The glyph keeps an index, a box and a style, but isQueryable leaves its 0 out of
                // rectangle and point queries.
                addChar(0, glyph, object);
            } else {
                // A ligature gives one entry per character, all with the box of the whole glyph.
                for (unsigned int u : glyph.unicode)
                    addChar(u, glyph, object);
            }
            rightToLeftLine_ = rightToLeftLine_
                               || std::any_of(glyph.unicode.begin(), glyph.unicode.end(), isRightToLeftLetter);
            // Updated last, because the joint and the generated characters above still need the
            // glyph before this one.
            previous_.glyph = &glyph;
            previous_.object = &object;
            previous_.lastUnicode = glyph.unicode.empty() ? 0 : glyph.unicode.back();
            previous_.tracking = tracking;
        }
    }

    void addChar(unsigned int unicode, const Glyph& glyph, const PageObject& object)
    {
        TextChar c;
        c.unicode = unicode;
        c.box = glyph.tightBox;
        c.loose = glyph.looseBox;
        // A borrowed pointer: the style getters read through it, so the page must outlive its text
        // page.
        c.object = &object;
        c.line = line_;
        c.fontSize = object.fontSize;
        c.matrix = glyph.matrix;
        page_.chars.push_back(c);
    }

    // A generated character borrows the style of the one before it; a space
    // covers the gap up to the next glyph, a line break sits at the end of
    // the previous glyph.
    void addGenerated(unsigned int unicode, const Glyph& next)
    {
        // Needs a previous glyph; addText calls this only after checking that there is one.
        const Glyph& prev = *previous_.glyph;
        TextChar c;
        c.unicode = unicode;
        c.generated = true;
        c.object = previous_.object;
        c.line = line_;
        c.fontSize = previous_.object->fontSize;
        c.matrix = prev.matrix;
        if (unicode == 32) {
            const fz_rect& before = prev.looseBox;
            // Between the two glyphs, whichever side the next one lies on.
            const float from = goesBackwards(prev, next) ? prev.looseBox.x0 : prev.looseBox.x1;
            const float to = goesBackwards(prev, next) ? next.looseBox.x1 : next.looseBox.x0;
            // Boxes that overlap would give the edges in reverse order, so they are sorted to keep
            // the rectangle valid. The height is that of the glyph before the gap.
            c.box = fz_make_rect(std::min(from, to), before.y0, std::max(from, to), before.y1);
        } else {
            c.box = fz_make_rect(prev.end.x, prev.end.y, prev.end.x, prev.end.y);
        }
        c.loose = c.box;
        page_.chars.push_back(c);
    }

    TextPage& page_;
    Previous previous_;
    int line_ = 0;
    bool rightToLeftLine_ = false;
};

// The common gate of the per-character getters: a null page and an index out of range both give
// null, which each getter turns into its own failure value.
const TextChar* charAt(FPDF_TEXTPAGE handle, int index)
{
    TextPage* page = toTextPage(handle);
    if (!page || index < 0 || size_t(index) >= page->chars.size())
        return nullptr;
    return &page->chars[size_t(index)];
}

// A 13 or 10 that a real glyph maps to is not a line break here; only the generated pair is.
bool isLineBreak(const TextChar& c)
{
    return c.generated && (c.unicode == 13 || c.unicode == 10);
}

// Characters that take part in rectangle and point queries.
bool isQueryable(const TextChar& c)
{
    return c.unicode != 0 && !isLineBreak(c);
}

int cellIndex(const CharGrid& grid, int column, int row)
{
    return row * grid.columns + column;
}

// Visits every cell the rectangle touches, both ends included. Positions outside the grid are
// clamped to its border cells, so a visited cell may hold characters that lie outside the
// rectangle and callers must test each one. The negated comparisons also turn away NaN
// coordinates.
template <typename Visit>
void forEachCell(const CharGrid& grid, double x0, double y0, double x1, double y1, Visit visit)
{
    if (grid.columns == 0 || !(x0 <= x1) || !(y0 <= y1))
        return;
    auto clampColumn = [&grid](double x) {
        // Clamped while still a double, since converting a value too large for int is undefined.
        return int(std::clamp(std::floor((x - grid.x0) / grid.cell), 0.0, double(grid.columns - 1)));
    };
    auto clampRow = [&grid](double y) {
        return int(std::clamp(std::floor((y - grid.y0) / grid.cell), 0.0, double(grid.rows - 1)));
    };
    const int c0 = clampColumn(x0), c1 = clampColumn(x1);
    const int r0 = clampRow(y0), r1 = clampRow(y1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            visit(cellIndex(grid, c, r));
}

// Built by the first query and then reused. It stores indices into page.chars, so the characters
// must already be complete and in their final order.
CharGrid& gridOf(TextPage& page)
{
    CharGrid& grid = page.grid;
    if (grid.built)
        return grid;
    // Set before the early return below, so a page without usable characters is not scanned again;
    // its zero columns make forEachCell visit nothing.
    grid.built = true;
    fz_rect all = fz_empty_rect;
    for (const TextChar& c : page.chars) {
        if (!isQueryable(c))
            continue;
        for (const fz_rect& r : {c.box, c.loose}) {
            // Boxes that are not finite or are inverted must not stretch the grid, as one of them
            // could spoil the cell size for the whole page.
            if (std::isfinite(r.x0) && std::isfinite(r.y0) && std::isfinite(r.x1) && std::isfinite(r.y1)
                && r.x0 <= r.x1 && r.y0 <= r.y1)
                all = fz_include_point_in_rect(fz_include_point_in_rect(all, {r.x0, r.y0}), {r.x1, r.y1});
        }
    }
    if (all.x0 > all.x1)
        return grid;
    constexpr int kMaxSide = 256;
    const double width = double(all.x1) - all.x0, height = double(all.y1) - all.y0;
    // Cells are 16 units or larger, growing so that no side has many more than 256. An extent of
    // 612 by 792 keeps 16 and gives 39 columns and 50 rows; one 8192 wide gets cells of 32. The
    // extra column and row take the points on the far edges.
    grid.cell = std::max({16.0, width / kMaxSide, height / kMaxSide});
    grid.x0 = all.x0;
    grid.y0 = all.y0;
    grid.columns = int(width / grid.cell) + 1;
    grid.rows = int(height / grid.cell) + 1;
    grid.centres.assign(size_t(grid.columns) * size_t(grid.rows), {});
    grid.areas.assign(grid.centres.size(), {});
    grid.stamps.assign(page.chars.size(), 0);
    for (size_t i = 0; i < page.chars.size(); ++i) {
        const TextChar& c = page.chars[i];
        if (!isQueryable(c))
            continue;
        // A centre falls into exactly one cell, so FPDFText_GetBoundedText meets each character
        // once. A NaN centre enters no cell.
        const double cx = (double(c.box.x0) + c.box.x1) / 2, cy = (double(c.box.y0) + c.box.y1) / 2;
        forEachCell(grid, cx, cy, cx, cy, [&](int cell) { grid.centres[size_t(cell)].push_back(int(i)); });
        if (c.generated)
            continue; // generated characters are never hit by a point
        // The hit area may cover several cells and is listed in each of them, which is why point
        // queries need the stamps.
        const fz_rect area = fz_union_rect(c.box, c.loose);
        forEachCell(grid, area.x0, area.y0, area.x1, area.y1,
                    [&](int cell) { grid.areas[size_t(cell)].push_back(int(i)); });
    }
    return grid;
}

} // namespace
} // namespace kfpdf

using namespace kfpdf;

extern "C" {

// The order matters: the objects must be loaded before the walk, and right-to-left lines must be
// reordered before any caller sees an index or a query builds the grid. The caller releases the
// result with FPDFText_ClosePage.
FPDF_TEXTPAGE FPDFText_LoadPage(FPDF_PAGE handle)
{
    Page* page = toPage(handle);
    if (!page)
        return nullptr;
    countTextPageLoad();
    loadPageObjects(*page);
    auto* text = new TextPage;
    text->page = page;
    TextBuilder builder(*text);
    builder.walk(page->objects);
    orderRightToLeftLines(*text);
    return reinterpret_cast<FPDF_TEXTPAGE>(text);
}

void FPDFText_ClosePage(FPDF_TEXTPAGE handle)
{
    // Frees the characters, rectangles and grid only; the page and its objects belong to the page
    // handle. Null is allowed, as delete ignores it.
    delete toTextPage(handle);
}

int FPDFText_CountChars(FPDF_TEXTPAGE handle)
{
    TextPage* page = toTextPage(handle);
    // Generated spaces and line breaks are counted, as are glyphs without a mapping.
    return page ? int(page->chars.size()) : -1;
}

unsigned int FPDFText_GetUnicode(FPDF_TEXTPAGE handle, int index)
{
    const TextChar* c = charAt(handle, index);
    // 0 means either a bad index or a glyph without a mapping; the count tells them apart.
    return c ? c->unicode : 0;
}

FPDF_BOOL FPDFText_GetCharBox(FPDF_TEXTPAGE handle, int index, double* left, double* right, double* bottom,
                              double* top)
{
    const TextChar* c = charAt(handle, index);
    if (!c || !left || !right || !bottom || !top)
        return 0;
    *left = c->box.x0;
    *right = c->box.x1;
    *bottom = c->box.y0;
    *top = c->box.y1;
    return 1;
}

double FPDFText_GetFontSize(FPDF_TEXTPAGE handle, int index)
{
    const TextChar* c = charAt(handle, index);
    // This is the size stored with the text object, not the em height in page space that the glyph
    // holds.
    return c ? c->fontSize : 0.0;
}

FPDF_BOOL FPDFText_GetMatrix(FPDF_TEXTPAGE handle, int index, FS_MATRIX* matrix)
{
    const TextChar* c = charAt(handle, index);
    if (!c || !matrix)
        return 0;
    *matrix = {c->matrix.a, c->matrix.b, c->matrix.c, c->matrix.d, c->matrix.e, c->matrix.f};
    return 1;
}

unsigned long FPDFText_GetFontInfo(FPDF_TEXTPAGE handle, int index, void* buffer, unsigned long bufferLength,
                                   int* flags)
{
    const TextChar* c = charAt(handle, index);
    if (!c || !c->object || !c->object->font)
        return 0;
    const FontInfo& font = *c->object->font;
    if (flags)
        *flags = font.flags;
    // The length includes the terminating zero, so "Helvetica" gives 10. The name is copied whole
    // or not at all, and the length is returned either way, so a caller can ask with a null buffer
    // first and then allocate.
    unsigned long length = font.baseName.size() + 1;
    if (buffer && bufferLength >= length)
        std::memcpy(buffer, font.baseName.c_str(), length);
    return length;
}

FPDF_BOOL FPDFText_GetFillColor(FPDF_TEXTPAGE handle, int index, unsigned int* r, unsigned int* g,
                                unsigned int* b, unsigned int* a)
{
    const TextChar* c = charAt(handle, index);
    if (!c || !c->object || !r || !g || !b || !a)
        return 0;
    unsigned int rgba = c->object->fillRgba;
    *r = (rgba >> 24) & 0xFF;
    *g = (rgba >> 16) & 0xFF;
    *b = (rgba >> 8) & 0xFF;
    *a = rgba & 0xFF;
    return 1;
}

// Joins the range into one rectangle per run of characters from the same object and line, and
// keeps them in the text page for FPDFText_GetRect. Each call replaces the rectangles of the one
// before.
int FPDFText_CountRects(FPDF_TEXTPAGE handle, int startIndex, int count)
{
    TextPage* page = toTextPage(handle);
    if (!page)
        return 0;
    page->rects.clear();
    int total = int(page->chars.size());
    if (startIndex < 0 || startIndex >= total)
        return 0;
    // The count is compared with what remains instead of being added first, so a huge count cannot
    // overflow. With 100 characters and a start of 90, any count above 10 ends at 100, as does a
    // negative one.
    int end = (count < 0 || count > total - startIndex) ? total : startIndex + count;

    const PageObject* object = nullptr;
    int line = -1;
    fz_rect box = fz_empty_rect;
    auto flush = [&]() {
        // The object is null before the first character, so the first flush adds nothing. With y
        // pointing up, y1 is the top.
        if (object)
            page->rects.push_back({box.x0, box.y1, box.x1, box.y0});
        object = nullptr;
        box = fz_empty_rect;
    };
    for (int i = startIndex; i < end; ++i) {
        const TextChar& c = page->chars[size_t(i)];
        // Generated characters neither widen a rectangle nor end one: a run goes on across a
        // generated space if object and line stay the same.
        if (c.generated)
            continue;
        if (c.object != object || c.line != line)
            flush();
        object = c.object;
        line = c.line;
        // An inverted box marks the start of a run, which takes the character's box as it is.
        box = box.x0 > box.x1 ? c.loose : fz_union_rect(box, c.loose);
    }
    flush();
    return int(page->rects.size());
}

FPDF_BOOL FPDFText_GetRect(FPDF_TEXTPAGE handle, int rectIndex, double* left, double* top, double* right,
                           double* bottom)
{
    TextPage* page = toTextPage(handle);
    // The index refers to the latest FPDFText_CountRects on this text page.
    if (!page || rectIndex < 0 || size_t(rectIndex) >= page->rects.size() || !left || !top || !right
        || !bottom)
        return 0;
    const TextRect& r = page->rects[size_t(rectIndex)];
    *left = r.left;
    *top = r.top;
    *right = r.right;
    *bottom = r.bottom;
    return 1;
}

int FPDFText_GetBoundedText(FPDF_TEXTPAGE handle, double left, double top, double right, double bottom,
                            FPDF_WCHAR* buffer, int bufferLength)
{
    TextPage* page = toTextPage(handle);
    if (!page)
        return 0;
    CharGrid& grid = gridOf(*page);
    // The corners may come in either order, so callers with y up or y down both work.
    double x0 = std::min(left, right), x1 = std::max(left, right);
    double y0 = std::min(top, bottom), y1 = std::max(top, bottom);
    // A small allowance keeps characters whose centre lies right on the edge from being lost to
    // rounding.
    const double eps = 1e-3;
    std::vector<int> inside;
    forEachCell(grid, x0 - eps, y0 - eps, x1 + eps, y1 + eps, [&](int cell) {
        for (int i : grid.centres[size_t(cell)]) {
            const TextChar& c = page->chars[size_t(i)];
            const double cx = (c.box.x0 + c.box.x1) / 2;
            const double cy = (c.box.y0 + c.box.y1) / 2;
            // Cells are coarser than the rectangle, so each centre is tested against it here.
            if (cx >= x0 - eps && cx <= x1 + eps && cy >= y0 - eps && cy <= y1 + eps)
                inside.push_back(i);
        }
    });
    // Cells deliver the characters row by row over the page, so the indices must be sorted to read
    // as text.
    std::sort(inside.begin(), inside.end()); // content order
    std::vector<FPDF_WCHAR> units;
    for (int i : inside) {
        const unsigned int u = page->chars[size_t(i)].unicode;
        if (u > 0xFFFF) {
            // Characters above 0xFFFF become a UTF-16 surrogate pair. For 0x1F600, v is 0xF600,
            // which gives 0xD83D and 0xDE00.
            const unsigned int v = u - 0x10000;
            units.push_back(FPDF_WCHAR(0xD800 + (v >> 10)));
            units.push_back(FPDF_WCHAR(0xDC00 + (v & 0x3FF)));
        } else {
            units.push_back(FPDF_WCHAR(u));
        }
    }
    // Without a buffer the result is the number of units needed; with one it is the number
    // written. No terminating zero is counted or added.
    if (!buffer || bufferLength <= 0)
        return int(units.size());
    int n = std::min(bufferLength, int(units.size()));
    std::copy(units.begin(), units.begin() + n, buffer);
    return n;
}

int FPDFText_GetCharIndexAtPos(FPDF_TEXTPAGE handle, double x, double y, double xTolerance, double yTolerance)
{
    TextPage* page = toTextPage(handle);
    if (!page)
        return -3;
    // A null page gives -3, while a point that hits nothing gives -1.
    CharGrid& grid = gridOf(*page);
    xTolerance = std::max(0.0, xTolerance);
    yTolerance = std::max(0.0, yTolerance);
    // Distance from the point to a box, 0 inside it, with the parts along each axis handed back.
    // For a box from 10 to 20 and x = 23, dx is 3.
    auto distance = [x, y](const fz_rect& box, double& dx, double& dy) {
        dx = x < box.x0 ? box.x0 - x : (x > box.x1 ? x - box.x1 : 0);
        dy = y < box.y0 ? box.y0 - y : (y > box.y1 ? y - box.y1 : 0);
        return std::hypot(dx, dy);
    };
    // A point within the em box of a character (what its text rectangle is
    // made of) or within its outline hits it; among several, the outline
    // nearest wins, then the first in content order.
    int best = -1;
    double bestArea = std::numeric_limits<double>::max();
    double bestOutline = std::numeric_limits<double>::max();
    // A new number makes all earlier marks stale without clearing the vector. Queries therefore
    // write to the grid, so two of them must not run on one text page at the same time.
    ++grid.stamp;
    forEachCell(grid, x - xTolerance, y - yTolerance, x + xTolerance, y + yTolerance, [&](int cell) {
        for (int i : grid.areas[size_t(cell)]) {
            if (grid.stamps[size_t(i)] == grid.stamp)
                continue;
            grid.stamps[size_t(i)] = grid.stamp;
            const TextChar& c = page->chars[size_t(i)];
            double dx = 0, dy = 0;
            const double area = distance(fz_union_rect(c.box, c.loose), dx, dy);
            // Each axis has its own limit: with both tolerances at 5, a point 4 away on each axis
            // still hits, though its distance is about 5.7.
            if (dx > xTolerance || dy > yTolerance)
                continue;
            const double outline = distance(c.box, dx, dy);
            // Compares the hit area first, then the outline, then the index, with differences up
            // to 1e-9 taken as ties. A point inside two hit areas has area 0 for both, so outlines
            // 2 and 0.5 away decide for the second. The index test is needed because cells are not
            // visited in content order.
            const bool better = area < bestArea - 1e-9
                                || (area <= bestArea + 1e-9
                                    && (outline < bestOutline - 1e-9 || (outline <= bestOutline + 1e-9 && i < best)));
            if (best < 0 || better) {
                bestArea = area;
                bestOutline = outline;
                best = i;
            }
        }
    });
    return best;
}

} // extern "C"
