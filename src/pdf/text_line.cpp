#include "pdf/text_line.h"

#include "pdf/list_marker.h"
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

// The start of the line's text, long enough for any list marker and what
// follows it.
std::string leadingText(const std::vector<TextRun>& runs)
{
    std::string text;
    for (const TextRun& run : runs) {
        text += run.text;
        if (text.size() >= 48)
            break;
    }
    return text;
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
        || a.bold != b.bold || a.italic != b.italic || a.quarterTurns != b.quarterTurns)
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
    return !startsWithListMarker(leadingText(b.runs));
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
