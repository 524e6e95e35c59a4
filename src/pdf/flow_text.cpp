/*
 * Turns a page's characters into flowed paragraphs in three passes. The first collects the visible
 * characters in the library's order and keeps a blank only as a flag on the character after it.
 * The second groups neighbouring characters into lines and their styled runs, and the third joins
 * lines into paragraphs. Line breaks travel through the first two passes as marker entries and end
 * a paragraph in the third. Boxes of turned text stay in an upright reading frame until the third
 * pass turns them back and flips y to run down from the page top.
 */
#include "pdf/flow_text.h"

#include "pdf/char_style.h"
#include "pdf/overprint_filter.h"
#include "pdf/page_char.h"
#include "pdf/run_buffer.h"
#include "pdf/text_direction.h"
#include "pdf/text_line.h"
#include "pdf/pdf_page_model.h"
#include "pdf/unicode_text.h"
#include "platform/files/run_stop_scope.h"
#include "platform/fpdf/fpdf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Varnethert {

namespace {

constexpr int kStopCheckInterval = 1024; // characters between two looks at the stop flag

bool isBlank(uint32_t c)
{
    return c == '\t' || c == ' ' || c == 0x00A0 || c == 0x3000;
}

// Blanks are skipped here too, so the caller must test isBlank() itself to remember them. The
// other values are control characters, surrogates, noncharacters and numbers beyond Unicode, none
// of which may reach the runs.
bool isSkippedInFlow(uint32_t c)
{
    return isBlank(c) || c < 32 || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF;
}

std::vector<PageChar> collectCharacters(FPDF_TEXTPAGE textPage, int count)
{
    std::vector<PageChar> chars;
    chars.reserve(static_cast<std::size_t>(count));
    CharStyleReader styles(textPage);
    OverprintFilter overprints;
    bool blankPending = false;
    for (int i = 0; i < count; ++i) {
        // A stopped run discards the page: give up on it.
        if (i % kStopCheckInterval == 0 && RunStopScope::stopRequested())
            return {};
        const uint32_t c = FPDFText_GetUnicode(textPage, i);
        if (c == 0)
            continue;
        if (c == '\r' || c == '\n') {
            PageChar marker;
            marker.isBreak = true;
            chars.push_back(std::move(marker));
            // A blank before a line break must not become a space at the start of the next line.
            blankPending = false;
            continue;
        }
        if (isSkippedInFlow(c)) {
            // A control character leaves a pending blank as it is. The flag lasts until a
            // character is kept or a break comes, so characters dropped below for a missing box or
            // as overprints do not lose the word space.
            blankPending = blankPending || isBlank(c);
            continue;
        }
        PageChar ch;
        if (!FPDFText_GetCharBox(textPage, i, &ch.left, &ch.right, &ch.bottom, &ch.top))
            continue;
        if (overprints.isOverprint(c, ch.left, ch.bottom, ch.right, ch.top))
            continue;
        // Lines and words are found along the text's own direction: a
        // turned character takes part in them with its box turned upright.
        ch.quarterTurns = quarterTurnsOf(textPage, i);
        // The box has to be turned before the size is worked out, since the fallback below takes
        // the box height as the font size.
        if (ch.quarterTurns != 0) {
            const BoxEdges frame = toReadingFrame({ch.left, ch.right, ch.bottom, ch.top}, ch.quarterTurns);
            ch.left = frame.left;
            ch.right = frame.right;
            ch.bottom = frame.bottom;
            ch.top = frame.top;
        }
        ch.codePoint = c;
        ch.spaceBefore = blankPending;
        blankPending = false;

        double s = styles.scaledFontSize(i);
        // Written as a negated range so that NaN also takes the fallback. A reported size of 1
        // with a box 9.2 high gives 9.2, stored as 18 half-points; a box with almost no height
        // gives 11, stored as 22.
        if (!(s >= 4 && s <= 100)) {
            s = std::abs(ch.top - ch.bottom);
            if (!(s > 0.1))
                s = 11;
        }
        ch.halfPoints = static_cast<int>(std::round(std::max(8.0, s) * 2));
        // Takes over the previous size when the two differ by at most one point, so that rounding
        // noise does not split a run. The comparison is with the size already adjusted: 22, 24, 26
        // become 22, 22, 26.
        if (!chars.empty() && !chars.back().isBreak) {
            const int p = chars.back().halfPoints;
            if (p > 0 && std::abs(ch.halfPoints - p) <= 2)
                ch.halfPoints = p;
        }

        CharStyle style = styles.read(i, "Calibri");
        ch.fontName = std::move(style.fontName);
        ch.color = std::move(style.color);
        ch.bold = style.bold;
        ch.italic = style.italic;
        ch.eastAsian = isCjkCodePoint(c);
        chars.push_back(std::move(ch));
    }
    return chars;
}

// Builds the lines of pass 2 from the collected characters.
class LineBuilder {
public:
    // Moves the finished lines out, so a builder serves one call. The last run is still in the
    // buffer when the loop ends and has to be flushed first.
    std::vector<TextLine> build(const std::vector<PageChar>& chars)
    {
        for (const PageChar& ch : chars) {
            if (ch.isBreak)
                addBreak();
            else
                addCharacter(ch);
        }
        flushRun();
        return std::move(m_lines);
    }

private:
    void addBreak()
    {
        flushRun();
        TextLine marker;
        marker.paragraphBreak = true;
        // A size that is not positive keeps addCharacter() from joining the next character to the
        // marker, so a new line starts after it.
        marker.fontSize = -1;
        m_lines.push_back(std::move(marker));
        m_run.forgetSize();
    }

    // Compares the character with the last line only, so content order decides what can share a
    // line. The line keeps the size and style of its first character, while its box grows with
    // each one added.
    void addCharacter(const PageChar& ch)
    {
        if (!m_lines.empty() && m_lines.back().fontSize > 0 && isOnLine(ch, m_lines.back())) {
            TextLine& line = m_lines.back();
            if (!m_run.empty()) {
                // The character before this one is the buffer's last.
                const bool previousCjk = isCjkCodePoint(m_run.lastCodePoint());
                // The space goes in before the style is compared, so it belongs to the run that
                // ends here. This test also needs line.right as it was before the box grows below.
                if (isWordGap(ch, line) && !(previousCjk && ch.eastAsian) && !m_run.endsWithSpace())
                    m_run.append(' ');
                if (m_run.style() != styleOf(ch)) {
                    flushRun();
                    takeStyle(ch);
                }
            } else {
                takeStyle(ch);
            }
            line.left = std::min(line.left, ch.left);
            line.right = std::max(line.right, ch.right);
            line.top = std::max(line.top, ch.top);
            line.bottom = std::min(line.bottom, ch.bottom);
            m_run.append(ch.codePoint);
            return;
        }
        // Must come before the new line is added: flushRun() writes to the last line, and the
        // buffered text belongs to the old one.
        flushRun();
        TextLine line;
        line.left = ch.left;
        line.right = ch.right;
        line.top = ch.top;
        line.bottom = ch.bottom;
        line.fontSize = ch.halfPoints;
        line.fontName = ch.fontName;
        line.color = ch.color;
        line.bold = ch.bold;
        line.italic = ch.italic;
        line.quarterTurns = ch.quarterTurns;
        m_lines.push_back(std::move(line));
        takeStyle(ch);
        m_run.append(ch.codePoint);
    }

    // Glyph boxes are outlines: an italic "f" or "d" reaches past its advance
    // and a "p" or "j" starts before its origin, while a "1" or a monospaced
    // "." leaves wide margins, so the gap between outlines misses word spaces
    // after overhangs and invents them between narrow glyphs. The library's
    // blanks, real or made from the glyph advances, mark the words; only a gap
    // wider than any glyph margin (a whole em) counts without one.
    static bool isWordGap(const PageChar& ch, const TextLine& line)
    {
        if (ch.spaceBefore)
            return true;
        const double em = ch.halfPoints / 2.0;
        return ch.left - line.right > em;
    }

    // The vertical centres may differ by less than 0.6 of the larger font size: at 22 half-points,
    // 11 points, that is 6.6 points. Horizontal position plays no part, so texts far apart at one
    // height share a line if they follow each other.
    static bool isOnLine(const PageChar& ch, const TextLine& line)
    {
        if (ch.quarterTurns != line.quarterTurns)
            return false;
        const double larger = std::max(ch.halfPoints, line.fontSize) / 2.0;
        const double distance = std::abs((ch.top + ch.bottom) / 2 - (line.top + line.bottom) / 2);
        return std::max(1.0, larger) * 0.6 > distance;
    }

    static RunBuffer::Style styleOf(const PageChar& ch)
    {
        return {ch.fontName, ch.halfPoints, ch.color, ch.bold, ch.italic};
    }

    void takeStyle(const PageChar& ch) { m_run.setStyle(styleOf(ch)); }

    void flushRun()
    {
        if (m_lines.empty())
            m_run.clear();
        else
            m_run.flushInto(m_lines.back().runs);
    }

    std::vector<TextLine> m_lines;
    RunBuffer m_run;
};

// Boxes come in with y running up in the reading frame and leave with y running down on the page.
// `previous` points into `lines`, which must not change meanwhile.
std::vector<PlacedParagraph> linesToParagraphs(const std::vector<TextLine>& lines, double pageHeight)
{
    std::vector<PlacedParagraph> paragraphs;
    PlacedParagraph current;
    const TextLine* previous = nullptr;
    const auto emit = [&]() {
        if (!current.runs.empty())
            paragraphs.push_back(std::move(current));
        current = {};
    };
    for (const TextLine& line : lines) {
        if (line.paragraphBreak) {
            emit();
            previous = nullptr;
            continue;
        }
        // A line without runs is passed over and does not become `previous`, so the lines around
        // it are compared directly.
        if (line.runs.empty())
            continue;
        if (!previous || (!current.runs.empty() && !lineContinuesParagraph(*previous, line)))
            emit();
        const BoxEdges box = fromReadingFrame({line.left, line.right, line.bottom, line.top}, line.quarterTurns);
        // On a page 792 high, an upper edge at 720 becomes a top of 72. Larger values now lie
        // lower, hence min for the top and max for the bottom.
        const double top = pageHeight - box.top;
        const double bottom = pageHeight - box.bottom;
        if (current.runs.empty()) {
            current.top = top;
            current.bottom = bottom;
            current.left = box.left;
            current.right = box.right;
        } else {
            current.top = std::min(current.top, top);
            current.bottom = std::max(current.bottom, bottom);
            current.left = std::min(current.left, box.left);
            current.right = std::max(current.right, box.right);
        }
        appendLineToParagraph(current.runs, line.runs);
        previous = &line;
    }
    emit();
    return paragraphs;
}

} // namespace

std::vector<PlacedParagraph> extractPlacedParagraphs(const PdfPageModel& page)
{
    const FPDF_TEXTPAGE textPage = page.textPage();
    if (!textPage)
        return {};
    const int count = FPDFText_CountChars(textPage);
    if (count <= 0)
        return {};
    // A stopped run also ends here with no characters, so callers can't tell it from a page
    // without text.
    const std::vector<PageChar> chars = collectCharacters(textPage, count);
    if (chars.empty())
        return {};
    return linesToParagraphs(LineBuilder().build(chars), page.height());
}

std::vector<TextParagraph> extractParagraphs(const PdfPageModel& page)
{
    std::vector<TextParagraph> paragraphs;
    for (PlacedParagraph& placed : extractPlacedParagraphs(page))
        paragraphs.push_back(std::move(placed.runs));
    return paragraphs;
}

std::vector<TextParagraph> extractParagraphs(FPDF_PAGE page)
{
    return extractParagraphs(PdfPageModel(page));
}

bool isFragmentedTextPage(const PdfPageModel& page)
{
    const FPDF_TEXTPAGE textPage = page.textPage();
    if (!textPage)
        return false;
    const int count = FPDFText_CountChars(textPage);
    // At 200 characters more than 100 rectangles are needed. A failed count is negative and falls
    // below the minimum.
    return count >= 100 && FPDFText_CountRects(textPage, 0, count) > 0.5 * count;
}

bool isFragmentedTextPage(FPDF_PAGE page)
{
    return isFragmentedTextPage(PdfPageModel(page));
}

} // namespace Varnethert
