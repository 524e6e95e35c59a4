#include "pdf/footnote_mark.h"

namespace Varnethert {

namespace {

bool endsFigure(uint32_t code)
{
    return (code >= '0' && code <= '9') || code == '%' || code == ')';
}

} // namespace

bool isRaisedMark(uint32_t previousCode, double previousBottom, double previousSize, double bottom, double size)
{
    constexpr double kSmaller = 0.85;
    constexpr double kRaised = 0.25;
    return endsFigure(previousCode) && previousSize > 0 && size < kSmaller * previousSize
        && bottom > previousBottom + kRaised * previousSize;
}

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
    if (codePoint >= '4' && codePoint <= '9')
        return 0x2074 + (codePoint - '4');
    return codePoint;
}

} // namespace Varnethert
