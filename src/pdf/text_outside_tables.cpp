/*
 * Takes the characters that belong to detected tables out of a page's text rectangles. The page's
 * characters are read once, flipped to the rectangles' top-down y, and compared by centre with the
 * tables' text areas. Only a rectangle whose box meets a table goes through this; it is then left
 * alone, shrunk to what lies outside, or dropped. The layout variant passes the remaining
 * rectangles on to layoutBlocksOf.
 */
#include "pdf/text_outside_tables.h"

#include "pdf/overprint_filter.h"
#include "pdf/pdf_page_model.h"
#include "pdf/positioned_text.h"
#include "pdf/unicode_text.h"
#include "platform/fpdf/fpdf.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Varnethert {

namespace {

// A character of the page, top-down like TextBlock.
struct PlacedChar {
    uint32_t code = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double centreX() const { return (left + right) / 2; }
    double centreY() const { return (top + bottom) / 2; }
};

std::vector<PlacedChar> placedChars(FPDF_TEXTPAGE textPage, double pageHeight)
{
    std::vector<PlacedChar> chars;
    const int count = FPDFText_CountChars(textPage);
    OverprintFilter overprints;
    for (int i = 0; i < count; ++i) {
        const uint32_t code = FPDFText_GetUnicode(textPage, i);
        double left = 0, right = 0, bottom = 0, top = 0;
        // Control codes such as line breaks, and characters without a box, would add nothing
        // visible to a rebuilt text.
        if (code < ' ' || !FPDFText_GetCharBox(textPage, i, &left, &right, &bottom, &top))
            continue;
        if (overprints.isOverprint(code, left, bottom, right, top))
            continue;
        // With a page height of 800, a top of 700 and a bottom of 690 become 100 and 110, so top
        // is the smaller value from here on.
        chars.push_back({code, left, pageHeight - top, right, pageHeight - bottom});
    }
    return chars;
}

bool holds(const DetectedTable& table, double x, double y)
{
    return textAreaOf(table).holds(x, y);
}

bool overlaps(const TextBlock& rect, const DetectedTable& table)
{
    const PageArea a = textAreaOf(table);
    // Touching edges count too: this is a coarse test, and keepOutside decides by character
    // centres.
    return rect.x <= a.x + a.width && a.x <= rect.x + rect.width && rect.y <= a.y + a.height && a.y <= rect.y + rect.height;
}

bool isBlank(uint32_t code)
{
    return code == ' ' || code == 0xA0 || code == 0x3000;
}

// The part of `rect` outside the tables; false when nothing but blanks is left.
bool keepOutside(TextBlock& rect, const std::vector<PlacedChar>& chars, const std::vector<DetectedTable>& tables)
{
    constexpr double eps = 1e-3;
    std::string text;
    // The box starts inside out, so that min and max draw it around the kept characters. If no
    // visible one is kept, it stays inverted.
    double left = rect.x + rect.width, top = rect.y + rect.height, right = rect.x, bottom = rect.y;
    bool cut = false;
    for (const PlacedChar& ch : chars) {
        const double x = ch.centreX();
        const double y = ch.centreY();
        if (x < rect.x - eps || x > rect.x + rect.width + eps || y < rect.y - eps || y > rect.y + rect.height + eps)
            continue;
        if (std::any_of(tables.begin(), tables.end(), [&](const DetectedTable& t) { return holds(t, x, y); })) {
            cut = true;
            continue;
        }
        // Blanks go into the text to keep words apart but do not widen the box.
        appendUtf8(text, ch.code);
        if (isBlank(ch.code))
            continue;
        left = std::min(left, ch.left);
        top = std::min(top, ch.top);
        right = std::max(right, ch.right);
        bottom = std::max(bottom, ch.bottom);
    }
    // No character fell in a table, so the runs and box stay as read and the text gathered here is
    // discarded.
    if (!cut)
        return true;
    if (right <= left || bottom <= top)
        return false;
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    rect.x = left;
    rect.y = top;
    rect.width = right - left;
    rect.height = bottom - top;
    // The kept text takes the first run's style. There must be a first run, which the caller
    // checks before the call.
    rect.runs.front().text = std::move(text);
    return true;
}

} // namespace

std::vector<TextBlock> textRectsOutside(const PdfPageModel& page, const std::vector<DetectedTable>& tables)
{
    std::vector<TextBlock> rects = extractTextRects(page);
    const FPDF_TEXTPAGE textPage = page.textPage();
    if (tables.empty() || !textPage)
        return rects;
    // Most rectangles lie clear of every table and keep their text as read.
    const std::vector<PlacedChar> chars = placedChars(textPage, page.height());
    std::erase_if(rects, [&](TextBlock& rect) {
        const bool near = std::any_of(tables.begin(), tables.end(), [&](const DetectedTable& t) { return overlaps(rect, t); });
        return near && !rect.runs.empty() && !keepOutside(rect, chars, tables);
    });
    return rects;
}

std::vector<TextBlock> layoutBlocksOutside(const PdfPageModel& page, const std::vector<DetectedTable>& tables)
{
    return layoutBlocksOf(textRectsOutside(page, tables), page.height());
}

} // namespace Varnethert
