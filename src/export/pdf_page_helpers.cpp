/*
 * Helpers that filter and join page text and work out a document's scale. The header and footer
 * filters glue a paragraph's runs into one string and ask HeaderFooterInfo about it, by position
 * as well where one is known. Joining across pages builds on appendLineRuns, which decides about
 * the space at the seam.
 */
#include "export/pdf_page_helpers.h"

#include "conversion/convert_options.h"
#include "pdf/pdf_page_model.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Varnethert {

namespace {

std::string paragraphText(const std::vector<TextRun>& runs)
{
    std::string text;
    for (const TextRun& run : runs)
        text += run.text;
    return text;
}

// Bytes of non-ASCII UTF-8 characters fail all three ranges, so Chinese text is joined without a
// space.
bool isAsciiAlphanumeric(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Sizes may differ by up to 1, so 11 and 12 match but 10 and 12 do not; everything else must be
// equal.
bool continuesInSameStyle(const TextRun& last, const TextRun& first)
{
    return std::abs(last.fontSize - first.fontSize) <= 1 && last.fontName == first.fontName
        && last.color == first.color && last.bold == first.bold && last.italic == first.italic;
}

} // namespace

PageContentKind classifyPageContent(FPDF_PAGE page, const ConvertOptions& options)
{
    return classifyPageContent(PdfPageModel(page), options.minTextChars);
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
        // The limits are A4 plus half a point, but the scale is taken from A4 itself. A 612 x 792
        // page gives min(0.973, 1.063), so 0.973; the smallest value over all pages wins.
        if (shortSide > 595.78 || longSide > 842.39)
            scale = std::min({scale, 595.28 / shortSide, 841.89 / longSide});
    }
    return scale;
}

std::vector<TextParagraph> bodyParagraphs(std::vector<PlacedParagraph> paragraphs, const HeaderFooterInfo& info,
                                          double pageHeight)
{
    std::vector<TextParagraph> body;
    body.reserve(paragraphs.size());
    for (PlacedParagraph& paragraph : paragraphs) {
        // The text is read before the runs are moved out; after the move there would be nothing to
        // compare.
        if (!info.isHeaderFooterAt(paragraphText(paragraph.runs), paragraph.top, paragraph.bottom, pageHeight))
            body.push_back(std::move(paragraph.runs));
    }
    return body;
}

void removeHeaderFooterParagraphs(std::vector<TextParagraph>& paragraphs, const HeaderFooterInfo& info)
{
    if (!info.detected)
        return;
    std::erase_if(paragraphs, [&](const TextParagraph& paragraph) {
        return info.isHeaderFooter(paragraphText(paragraph));
    });
}

void removeHeaderFooterBlocks(std::vector<TextBlock>& blocks, const HeaderFooterInfo& info, double pageHeight)
{
    if (!info.detected)
        return;
    // The block's y and y + height serve as the top and bottom for the band test.
    std::erase_if(blocks, [&](const TextBlock& block) {
        return info.isHeaderFooterAt(paragraphText(block.runs), block.y, block.y + block.height, pageHeight);
    });
}

void appendLineRuns(TextParagraph& target, const TextParagraph& source)
{
    if (target.empty()) {
        // With nothing to join to, the source is copied and no space is added.
        target = source;
        return;
    }
    std::string& tail = target.back().text;
    // The space goes into the last existing run and so takes that run's style. "end" and "of"
    // become "end of", while "end-" and "of" stay unspaced.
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
        // The seam is judged by the last run before it and the first run after it; styles
        // elsewhere in the paragraphs do not count.
        if (last.empty() || first.empty() || endsWithSentencePunctuation(last)
            || !continuesInSameStyle(last.back(), first.front()))
            continue;
        // `first` refers into `current`, so its runs must be copied before the erase.
        appendLineRuns(last, first);
        current.erase(current.begin());
    }
}

} // namespace Varnethert
