/*
 * Sorts a page into text, scanned or mixed by counting its visible characters and summing the
 * clipped areas of its pictures as a share of the page.
 */
#include "pdf/page_classification.h"

#include "pdf/pdf_page_model.h"

#include <algorithm>

namespace Varnethert {

namespace {

int countVisibleCharacters(FPDF_TEXTPAGE text)
{
    if (!text)
        return 0;
    int visible = 0;
    const int count = FPDFText_CountChars(text);
    for (int i = 0; i < count; ++i) {
        switch (FPDFText_GetUnicode(text, i)) {
        case 0: case 9: case 10: case 13: case 32: case 160: case 12288:
            break;
        default:
            ++visible;
        }
    }
    return visible;
}

// Area of one picture, clipped to the page.
double imageArea(FPDF_PAGEOBJECT object, double width, double height)
{
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!FPDFPageObj_GetBounds(object, &left, &bottom, &right, &top))
        return 0;
    // std::clamp needs a lower bound that is not above the upper one; the caller's check for
    // positive sides ensures that.
    const double x0 = std::clamp<double>(left, 0, width);
    const double x1 = std::clamp<double>(right, 0, width);
    const double y0 = std::clamp<double>(bottom, 0, height);
    const double y1 = std::clamp<double>(top, 0, height);
    if (x1 <= x0 || y1 <= y0)
        return 0;
    return (x1 - x0) * (y1 - y0);
}

} // namespace

PageContentKind classifyPageContent(const PdfPageModel& page, int minTextChars)
{
    const double width = page.width();
    const double height = page.height();
    int characters = 0;
    double coverage = 0;
    // A page without a positive size keeps both values at 0 and ends up Scanned.
    if (width > 0 && height > 0) {
        characters = countVisibleCharacters(page.textPage());
        double area = 0;
        for (const PageObjectEntry& entry : page.objects()) {
            if (entry.type == FPDF_PAGEOBJ_IMAGE)
                area += imageArea(entry.object, width, height);
        }
        // Overlapping pictures are each counted in full, so the sum can exceed the page.
        coverage = std::min(area / (width * height), 1.0);
    }
    const int minimum = minTextChars < 1 ? 16 : minTextChars;
    // With the default minimum, 100 characters give Scanned at coverage 0.7 but Mixed at 0.3; 200
    // give Text at 0.3 and Mixed at 0.7.
    if (characters >= 150 && coverage < 0.5)
        return PageContentKind::Text;
    if (characters < minimum || (coverage > 0.6 && characters < 150))
        return PageContentKind::Scanned;
    return PageContentKind::Mixed;
}

} // namespace Varnethert
