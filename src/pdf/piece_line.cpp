#include "pdf/piece_line.h"

#include "pdf/footnote_mark.h"
#include "pdf/merge_sort.h"
#include "pdf/unicode_text.h"

#include <algorithm>
#include <cmath>

namespace Varnethert {

namespace {

// A word space between two outlines: the space's advance plus the side
// bearings of a "1" or a "7" on either side of it.
constexpr double kWidestWordSpace = 0.7;

// Whether a gap parts two pieces. Letter-spaced CJK text stays together, but
// a gap of more than two full character widths between CJK characters is a
// column gap. Between other characters the text page's own word marks
// decide, as in the page's flowed text: glyphs it set side by side in one
// word (a letter-spaced date or figure) stay together up to a whole em.
bool isColumnGap(const PageChar& previous, const PageChar& ch)
{
    const double gap = ch.left - previous.right;
    if (previous.eastAsian && ch.eastAsian)
        return gap > 2.0 * ch.fontSize;
    // Measured in the larger size: a small raised mark stays with its figure.
    const double em = std::max(ch.fontSize, previous.fontSize);
    if (gap <= 0.45 * em)
        return false;
    if (isRaisedMark(previous.codePoint, previous.bottom, previous.fontSize, ch.bottom, ch.fontSize))
        return gap > em;
    if (ch.spaceBefore)
        return gap > kWidestWordSpace * em;
    const bool setTogether = ch.textIndex >= 0 && ch.textIndex == previous.textIndex + 1;
    return !setTogether || gap > em;
}

std::vector<TextPiece> splitIntoPieces(std::vector<const PageChar*> chars, double centreY)
{
    mergeSort(chars, [](const PageChar* a, const PageChar* b) { return a->centreX < b->centreX; });
    std::vector<TextPiece> pieces;
    const PageChar* previous = nullptr;
    int leaderDots = 0; // dots just before, a leader from three on
    for (const PageChar* ch : chars) {
        const bool dot = ch->codePoint == '.' || ch->codePoint == 0xB7 || ch->codePoint == 0x2026;
        // A leader set tight against the figure it leads to still parts them.
        const bool afterLeader = !dot && leaderDots >= 3;
        leaderDots = dot ? leaderDots + (ch->codePoint == 0x2026 ? 3 : 1) : 0;
        const bool wideGap = previous && (afterLeader || isColumnGap(*previous, *ch));
        if (pieces.empty() || wideGap) {
            TextPiece piece;
            piece.left = ch->left;
            piece.centreY = centreY;
            piece.fontSize = ch->fontSize;
            piece.fontName = ch->fontName;
            piece.halfPoints = ch->halfPoints > 0 ? ch->halfPoints : 21;
            piece.bold = ch->bold;
            piece.italic = ch->italic;
            pieces.push_back(std::move(piece));
        }
        TextPiece& piece = pieces.back();
        // Spaces are not collected; the word space between two Latin
        // characters of a piece comes back from the space that stood before.
        if (!wideGap && previous && ch->spaceBefore && !previous->eastAsian && !ch->eastAsian
            && !piece.text.empty() && piece.text.back() != ' ')
            piece.text += ' ';
        piece.right = ch->right;
        const bool mark = previous && !wideGap
                       && isRaisedMark(previous->codePoint, previous->bottom, previous->fontSize, ch->bottom, ch->fontSize);
        appendUtf8(piece.text, mark ? superscriptOf(ch->codePoint) : ch->codePoint);
        // A mark of several characters stays raised: compare with the figure.
        if (!mark)
            previous = ch;
    }
    return pieces;
}

PieceLine makeLine(std::vector<TextPiece> pieces)
{
    PieceLine line;
    line.pieces = std::move(pieces);
    bool first = true;
    for (const TextPiece& p : line.pieces) {
        const double bottom = p.centreY - p.fontSize / 2;
        const double top = p.centreY + p.fontSize / 2;
        line.bottom = first ? bottom : std::min(line.bottom, bottom);
        line.top = first ? top : std::max(line.top, top);
        first = false;
    }
    return line;
}

// A leader ends a label: at least three dots (or underscores), with or
// without spaces between them.
std::string withoutLeader(const std::string& text, bool& hadLeader)
{
    std::size_t end = text.size();
    int dots = 0;
    while (end > 0) {
        const unsigned char c = static_cast<unsigned char>(text[end - 1]);
        if (c == '.' || c == '_') {
            ++dots;
            --end;
        } else if (c == ' ') {
            --end;
        } else if (end >= 3 && text.compare(end - 3, 3, "\xE2\x80\xA6") == 0) { // …
            dots += 3;
            end -= 3;
        } else if (end >= 2 && text.compare(end - 2, 2, "\xC2\xB7") == 0) { // ·
            ++dots;
            end -= 2;
        } else {
            break;
        }
    }
    if (dots < 3)
        return text;
    hadLeader = true;
    std::size_t trimmed = end;
    while (trimmed > 0 && text[trimmed - 1] == ' ')
        --trimmed;
    return text.substr(0, trimmed);
}

} // namespace

std::vector<PieceLine> groupIntoPieceLines(std::vector<PageChar>& chars)
{
    // By height alone: an order that treats near heights as equal is not
    // transitive, and a word's low letters ("p" in "duplicate") could sort
    // after the next line's glyphs. Pieces put each line in x order.
    mergeSort(chars, [](const PageChar& a, const PageChar& b) { return a.centreY > b.centreY; });
    std::vector<PieceLine> lines;
    std::vector<const PageChar*> current;
    double refY = 0;
    double refSize = 0;
    double bandBottom = 0;
    double bandTop = 0;
    auto close = [&]() {
        if (current.empty())
            return;
        std::vector<TextPiece> pieces = splitIntoPieces(current, refY);
        if (!pieces.empty())
            lines.push_back(makeLine(std::move(pieces)));
        current.clear();
    };
    for (const PageChar& ch : chars) {
        if (!current.empty()) {
            const double larger = std::max(refSize, ch.fontSize);
            const bool nearReference = std::abs(ch.centreY - refY) < 0.55 * larger;
            // Glyph boxes are outlines: a "g", a comma or a leader dot sits
            // lower than the letters of its line, a raised mark higher, yet
            // all of them lie within the band the line's glyphs cover.
            const double slack = 0.15 * larger;
            const bool amongGlyphs = ch.centreY >= bandBottom - slack && ch.centreY <= bandTop + slack
                                  && ch.fontSize <= 1.5 * refSize;
            if (nearReference || amongGlyphs) {
                current.push_back(&ch);
                // A line that begins with a smaller raised mark is measured
                // by its text.
                if (ch.fontSize > refSize) {
                    refSize = ch.fontSize;
                    refY = ch.centreY;
                }
                // Tall glyphs (brackets, symbols) do not widen the band.
                if (ch.top - ch.bottom <= larger) {
                    bandBottom = std::min(bandBottom, ch.bottom);
                    bandTop = std::max(bandTop, ch.top);
                }
                continue;
            }
        }
        close();
        current.push_back(&ch);
        refY = ch.centreY;
        refSize = ch.fontSize;
        bandBottom = std::max(ch.bottom, ch.centreY - 0.5 * ch.fontSize);
        bandTop = std::min(ch.top, ch.centreY + 0.5 * ch.fontSize);
    }
    close();
    return lines;
}

std::string joinedText(const std::vector<const TextPiece*>& pieces)
{
    std::string text;
    for (const TextPiece* p : pieces) {
        if (!text.empty() && !p->text.empty() && static_cast<unsigned char>(text.back()) < 0x80
            && static_cast<unsigned char>(p->text.front()) < 0x80)
            text += ' ';
        text += p->text;
    }
    return text;
}

PieceLine withLeadersDropped(const PieceLine& line)
{
    // Leader dots set apart by spaces come as pieces of their own: they join
    // the piece before them, which then loses them as one leader.
    std::vector<TextPiece> pieces;
    for (const TextPiece& piece : line.pieces) {
        const bool dots = piece.text.find_first_not_of(". ") == std::string::npos;
        if (dots && !pieces.empty()) {
            pieces.back().text += ' ' + piece.text;
            pieces.back().right = piece.right;
        } else {
            pieces.push_back(piece);
        }
    }
    PieceLine out = line;
    out.pieces.clear();
    for (TextPiece& piece : pieces) {
        bool leader = false;
        piece.text = withoutLeader(piece.text, leader);
        piece.leader = piece.leader || leader;
        if (!piece.text.empty())
            out.pieces.push_back(std::move(piece));
    }
    return out;
}

} // namespace Varnethert
