#include "export/pdf_page_helpers.h"

#include "conversion/convert_options.h"
#include "pdf/text_page_handle.h"
#include "platform/fpdf/fpdf.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Varnethert {

namespace {

int countVisibleCharacters(FPDF_PAGE page)
{
    const TextPageHandle textPage(page);
    const FPDF_TEXTPAGE text = textPage.get();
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

// Area of the pictures on the page, each clipped to the page. Objects inside
// forms are taken with the bounds the library reports for them.
double objectImageArea(FPDF_PAGEOBJECT object, double width, double height)
{
    if (!object)
        return 0;
    switch (FPDFPageObj_GetType(object)) {
    case FPDF_PAGEOBJ_FORM: {
        double area = 0;
        const int children = FPDFFormObj_CountObjects(object);
        for (int i = 0; i < children; ++i)
            area += objectImageArea(FPDFFormObj_GetObject(object, static_cast<unsigned long>(i)), width, height);
        return area;
    }
    case FPDF_PAGEOBJ_IMAGE: {
        float left = 0, bottom = 0, right = 0, top = 0;
        if (!FPDFPageObj_GetBounds(object, &left, &bottom, &right, &top))
            return 0;
        const double x0 = std::clamp<double>(left, 0, width);
        const double x1 = std::clamp<double>(right, 0, width);
        const double y0 = std::clamp<double>(bottom, 0, height);
        const double y1 = std::clamp<double>(top, 0, height);
        if (x1 <= x0 || y1 <= y0)
            return 0;
        return (x1 - x0) * (y1 - y0);
    }
    default:
        return 0;
    }
}

std::string paragraphText(const std::vector<TextRun>& runs)
{
    std::string text;
    for (const TextRun& run : runs)
        text += run.text;
    return text;
}

bool isAsciiAlphanumeric(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool continuesInSameStyle(const TextRun& last, const TextRun& first)
{
    return std::abs(last.fontSize - first.fontSize) <= 1 && last.fontName == first.fontName
        && last.color == first.color && last.bold == first.bold && last.italic == first.italic;
}

} // namespace

PageContentKind classifyPageContent(FPDF_PAGE page, const ConvertOptions& options)
{
    const double width = page ? FPDF_GetPageWidthF(page) : 0;
    const double height = page ? FPDF_GetPageHeightF(page) : 0;
    int characters = 0;
    double coverage = 0;
    if (width > 0 && height > 0) {
        characters = countVisibleCharacters(page);
        double area = 0;
        const int objects = FPDFPage_CountObjects(page);
        for (int i = 0; i < objects; ++i)
            area += objectImageArea(FPDFPage_GetObject(page, i), width, height);
        coverage = std::min(area / (width * height), 1.0);
    }
    const int minimum = options.minTextChars < 1 ? 16 : options.minTextChars;
    if (characters >= 150 && coverage < 0.5)
        return PageContentKind::Text;
    if (characters < minimum || (coverage > 0.6 && characters < 150))
        return PageContentKind::Scanned;
    return PageContentKind::Mixed;
}

double fitToA4Scale(const std::vector<PageSize>& pages)
{
    // A landscape page is measured against A4 turned on its side: its own
    // section keeps its orientation, and an A4 landscape page shrunk to fit
    // A4 upright would shrink the whole document to 70 %.
    double scale = 1.0;
    for (const PageSize& page : pages) {
        const double shortSide = std::min(page.width, page.height);
        const double longSide = std::max(page.width, page.height);
        if (shortSide > 595.78 || longSide > 842.39)
            scale = std::min({scale, 595.28 / shortSide, 841.89 / longSide});
    }
    return scale;
}

void removeHeaderFooterParagraphs(std::vector<TextParagraph>& paragraphs, const HeaderFooterInfo& info)
{
    if (!info.detected)
        return;
    std::erase_if(paragraphs, [&](const TextParagraph& paragraph) {
        return info.isHeaderFooter(paragraphText(paragraph));
    });
}

void removeHeaderFooterBlocks(std::vector<TextBlock>& blocks, const HeaderFooterInfo& info)
{
    if (!info.detected)
        return;
    std::erase_if(blocks, [&](const TextBlock& block) {
        return info.isHeaderFooter(paragraphText(block.runs));
    });
}

void appendLineRuns(TextParagraph& target, const TextParagraph& source)
{
    if (target.empty()) {
        target = source;
        return;
    }
    std::string& tail = target.back().text;
    if (!source.empty() && !tail.empty() && !source.front().text.empty()
        && isAsciiAlphanumeric(tail.back()) && isAsciiAlphanumeric(source.front().text.front()))
        tail += ' ';
    target.insert(target.end(), source.begin(), source.end());
}

void joinParagraphsAcrossPages(std::vector<std::vector<TextParagraph>>& pages)
{
    for (size_t i = 1; i < pages.size(); ++i) {
        std::vector<TextParagraph>& previous = pages[i - 1];
        std::vector<TextParagraph>& current = pages[i];
        if (previous.empty() || current.empty())
            continue;
        TextParagraph& last = previous.back();
        const TextParagraph& first = current.front();
        if (last.empty() || first.empty() || endsWithSentencePunctuation(last)
            || !continuesInSameStyle(last.back(), first.front()))
            continue;
        appendLineRuns(last, first);
        current.erase(current.begin());
    }
}

} // namespace Varnethert
