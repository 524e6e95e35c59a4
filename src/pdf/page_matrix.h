#pragma once

#include "platform/fpdf/fpdf.h"

namespace Varnethert {

// The one page-space transform of the page analysis, the library's FS_MATRIX
// in double precision: x' = a·x + c·y + e, y' = b·x + d·y + f.
struct PageMatrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static PageMatrix from(const FS_MATRIX& m) { return {m.a, m.b, m.c, m.d, m.e, m.f}; }

    // This transform applied first, then `outer` (a form's own matrix
    // followed by the matrix of what holds the form).
    PageMatrix then(const PageMatrix& outer) const
    {
        return {a * outer.a + b * outer.c,
                a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,
                e * outer.a + f * outer.c + outer.e,
                e * outer.b + f * outer.d + outer.f};
    }

    void map(double x, double y, double& outX, double& outY) const
    {
        outX = a * x + c * y + e;
        outY = b * x + d * y + f;
    }
};

} // namespace Varnethert
