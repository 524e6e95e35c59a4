#include "pdf/text_line.h"

#include "pdf/unicode_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Varnethert {

namespace {

constexpr uint32_t kSoftHyphen = 0x00AD;

bool isLetter(uint32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
        || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7)
        || (c >= 0x0370 && c <= 0x03FF) || (c >= 0x0400 && c <= 0x04FF);
}

bool isBulletMark(uint32_t c)
{
    switch (c) {
    case 0x2022: case 0x2023: case 0x2043: case 0x25A0: case 0x25A1: case 0x25AA: case 0x25AB:
    case 0x25C6: case 0x25C7: case 0x25CB: case 0x25CF: case 0x25E6: case 0x2756: case 0x27A2:
    case 0x2713: case 0x2714:
    // Bullets of symbol fonts, as their private-use codes come out of the PDF.
    case 0xF06E: case 0xF076: case 0xF0A7: case 0xF0A8: case 0xF0B7: case 0xF0D8: case 0xF0FC:
        return true;
    default:
        return false;
    }
}

bool isChineseNumeral(uint32_t c)
{
    switch (c) {
    case 0x4E00: case 0x4E8C: case 0x4E09: case 0x56DB: case 0x4E94: case 0x516D: case 0x4E03:
    case 0x516B: case 0x4E5D: case 0x5341:
        return true;
    default:
        return false;
    }
}

// The first `count` code points of the runs' text, leading blanks skipped.
std::u32string leadingCodePoints(const std::vector<TextRun>& runs, std::size_t count)
{
    std::u32string out;
    for (const TextRun& run : runs) {
        std::size_t pos = 0;
        while (pos < run.text.size() && out.size() < count) {
            int length = 0;
            const uint32_t c = decodeUtf8At(run.text, pos, length);
            if (length == 0)
                return out;
            pos += std::size_t(length);
            if (!(out.empty() && (c == ' ' || c == '\t' || c == 0x00A0 || c == 0x3000)))
                out += char32_t(c);
        }
    }
    return out;
}

// "• item", "1. item", "12) item", "(3) item", "a) item", "一、item", "2、item".
bool startsWithListMarker(const std::vector<TextRun>& runs)
{
    const std::u32string head = leadingCodePoints(runs, 6);
    if (head.empty())
        return false;
    if (isBulletMark(head[0]))
        return true;
    std::size_t i = 0;
    const bool parenthesised = head[0] == '(';
    if (parenthesised)
        ++i;
    const std::size_t start = i;
    while (i < head.size() && i - start < 3 && head[i] >= '0' && head[i] <= '9')
        ++i;
    const bool digits = i > start;
    if (!digits && i < head.size() && head[i] >= 'a' && head[i] <= 'z' && (parenthesised
        || (i + 1 < head.size() && head[i + 1] == ')')))
        ++i;
    if (i == start) {
        if (isChineseNumeral(head[0]) && head.size() > 1 && head[1] == 0x3001)
            return true;
        return false;
    }
    if (i >= head.size())
        return false;
    const char32_t mark = head[i];
    if (parenthesised)
        return mark == ')' && i + 1 < head.size() && (head[i + 1] == ' ' || head[i + 1] == '\t');
    if (digits && mark == 0x3001)
        return true;
    if (mark != ')' && !(digits && mark == '.'))
        return false;
    return i + 1 < head.size() && (head[i + 1] == ' ' || head[i + 1] == '\t');
}

// The run ends in a hyphen (hyphen-minus, hyphen or soft hyphen) that follows a letter.
bool endsInWordBreakHyphen(const TextRun& run)
{
    bool found = false;
    const uint32_t last = lastCodePoint(run, found);
    if (!found || !(last == '-' || last == 0x2010 || last == kSoftHyphen))
        return false;
    const std::size_t hyphenBytes = last == '-' ? 1 : (last == kSoftHyphen ? 2 : 3);
    if (run.text.size() <= hyphenBytes)
        return false;
    TextRun before;
    before.text = run.text.substr(0, run.text.size() - hyphenBytes);
    const uint32_t c = lastCodePoint(before, found);
    return found && isLetter(c);
}

} // namespace

bool lineContinuesParagraph(const TextLine& a, const TextLine& b)
{
    if (std::abs(a.fontSize - b.fontSize) > 1 || a.fontName != b.fontName || a.color != b.color
        || a.bold != b.bold || a.italic != b.italic)
        return false;
    const double h = std::max(1.0, a.top - a.bottom);
    const double step = a.top - b.top;
    if (step < 0.5 * h || step > 1.9 * h)
        return false;
    if (endsWithSentencePunctuation(a.runs))
        return false;
    const double fs = a.fontSize / 2.0;
    const double g = 0.25 * fs;
    if (!(a.right - g > b.left && b.right > a.left + g))
        return false;
    const double m = 1.5 * fs;
    if (!(std::abs(b.left - a.left) <= m || std::abs(b.right - a.right) <= m))
        return false;
    // A list item is a paragraph of its own even where the items line up.
    return !startsWithListMarker(b.runs);
}

void appendLineToParagraph(TextParagraph& paragraph, std::vector<TextRun> lineRuns)
{
    if (lineRuns.empty())
        return;
    if (!paragraph.empty()) {
        TextRun& last = paragraph.back();
        const TextRun& first = lineRuns.front();
        if (!last.text.empty() && !first.text.empty()) {
            bool lastFound = false;
            bool firstFound = false;
            const uint32_t lastCp = lastCodePoint(last, lastFound);
            const uint32_t firstCp = firstCodePoint(first, firstFound);
            const bool lastCjk = lastFound && isCjkCodePoint(lastCp);
            const bool firstCjk = firstFound && isCjkCodePoint(firstCp);
            if (endsInWordBreakHyphen(last) && firstFound && isLetter(firstCp)) {
                // A word hyphenated at the line end goes on without a space;
                // a soft hyphen, which only shows at a break, goes away.
                if (lastCp == kSoftHyphen)
                    last.text.resize(last.text.size() - 2);
            } else if (!lastCjk && !firstCjk && last.text.back() != ' ' && first.text.front() != ' ') {
                last.text += ' ';
            }
        }
        if (last.sameStyle(first)) {
            last.text += first.text;
            last.eastAsian = last.eastAsian || first.eastAsian;
            lineRuns.erase(lineRuns.begin());
        }
    }
    for (const TextRun& run : lineRuns)
        appendMergedRun(paragraph, run);
}

} // namespace Varnethert
