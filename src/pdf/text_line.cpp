#include "pdf/text_line.h"

#include "pdf/unicode_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Varnethert {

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
    return std::abs(b.left - a.left) <= m || std::abs(b.right - a.right) <= m;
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
            if (!lastCjk && !firstCjk && last.text.back() != ' ' && first.text.front() != ' ')
                last.text += ' ';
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
