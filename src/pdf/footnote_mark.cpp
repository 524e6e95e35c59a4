/*
 * Decides by size and height whether a character is a raised mark, and maps marks to superscript
 * code points and back. The letter table serves both directions, so a change to it alters what is
 * written and what is recognised.
 */
#include "pdf/footnote_mark.h"

namespace Varnethert {

namespace {

// A figure, a word or a closing bracket: what a mark is set after.
bool takesMark(uint32_t code)
{
    // The multiplication and division signs, 0xD7 and 0xF7, are cut out of the letter range
    // because a mark does not follow an operator.
    return (code >= '0' && code <= '9') || code == '%' || code == ')' || (code >= 'A' && code <= 'Z')
        || (code >= 'a' && code <= 'z') || (code >= 0xC0 && code != 0xD7 && code != 0xF7 && code < 0x2000)
        || (code >= 0x2E80 && code <= 0x9FFF);
}

} // namespace

bool isRaisedMark(uint32_t previousCode, double previousBottom, double previousSize, double bottom, double size)
{
    constexpr double kSmaller = 0.85;
    constexpr double kRaised = 0.25;
    // After a character of size 10 with its bottom at 100, a mark must be smaller than 8.5 and
    // start above 102.5; a previous size of zero never matches.
    return takesMark(previousCode) && previousSize > 0 && size < kSmaller * previousSize
        && bottom > previousBottom + kRaised * previousSize;
}

namespace {
// The raised small letters superscriptOf writes for 'a' to 'z'; "q" has none.
constexpr char32_t kRaisedLetters[26] = {0x1D43, 0x1D47, 0x1D9C, 0x1D48, 0x1D49, 0x1DA0, 0x1D4D, 0x02B0, 0x2071,
                                         0x02B2, 0x1D4F, 0x02E1, 0x1D50, 0x207F, 0x1D52, 0x1D56, 'q',    0x02B3,
                                         0x02E2, 0x1D57, 0x1D58, 0x1D5B, 0x02B7, 0x02E3, 0x02B8, 0x1DBB};
} // namespace

uint32_t superscriptOf(uint32_t codePoint)
{
    switch (codePoint) {
    case '0': return 0x2070;
    case '1': return 0x00B9;
    case '2': return 0x00B2;
    case '3': return 0x00B3;
    case '+': return 0x207A;
    case '-': return 0x207B;
    case '(': return 0x207D;
    case ')': return 0x207E;
    default: break;
    }
    // Only 4 to 9 are contiguous, so '5' gives 0x2075, while 1 to 3 need their own cases.
    if (codePoint >= '4' && codePoint <= '9')
        return 0x2074 + (codePoint - '4');
    if (codePoint >= 'a' && codePoint <= 'z')
        return kRaisedLetters[codePoint - 'a'];
    return codePoint;
}

bool isSuperscriptForm(uint32_t codePoint)
{
    if (codePoint == 0x00B9 || codePoint == 0x00B2 || codePoint == 0x00B3 || codePoint == 0x2070
        || (codePoint >= 0x2074 && codePoint <= 0x207E))
        return true;
    for (const char32_t letter : kRaisedLetters) {
        // The table holds a plain 'q', which would otherwise make every ordinary "q" count as a
        // mark.
        if (letter != 'q' && codePoint == letter)
            return true;
    }
    return false;
}

} // namespace Varnethert
