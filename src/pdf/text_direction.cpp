/*
 * Rounds a character's matrix to a quarter-turn direction and turns boxes into and out of the
 * frame where such text reads as horizontal.
 */
#include "pdf/text_direction.h"

#include "platform/fpdf/fpdf.h"

#include <cmath>

namespace Varnethert {

int quarterTurnsOf(double a, double b)
{
    // With a and b both zero this also holds and gives 0.
    if (std::abs(b) <= 1e-6 * std::abs(a))
        return a < 0 ? 2 : 0;
    const double quarters = std::atan2(b, a) / (M_PI / 2);
    // The rounded value lies between -2 and 2: a = 0, b = -1 gives -1, returned as 3.
    const int turns = int(std::lround(quarters)) % 4;
    return turns < 0 ? turns + 4 : turns;
}

int quarterTurnsOf(FPDF_TEXTPAGE textPage, int index)
{
    FS_MATRIX m{1, 0, 0, 1, 0, 0};
    if (!FPDFText_GetMatrix(textPage, index, &m))
        return 0;
    return quarterTurnsOf(m.a, m.b);
}

BoxEdges toReadingFrame(const BoxEdges& box, int turns)
{
    // Turned clockwise by `turns` quarters: (x, y) goes to (y, -x) per turn.
    switch (turns & 3) {
    case 1: return {box.bottom, box.top, -box.right, -box.left};
    case 2: return {-box.right, -box.left, -box.top, -box.bottom};
    case 3: return {-box.top, -box.bottom, box.left, box.right};
    default: return box;
    }
}

BoxEdges fromReadingFrame(const BoxEdges& box, int turns)
{
    // One turn is undone by three more; 0 becomes 4, which the mask there takes back to 0.
    return toReadingFrame(box, 4 - (turns & 3));
}

} // namespace Varnethert
