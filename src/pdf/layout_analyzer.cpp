#include "pdf/layout_analyzer.h"

#include "pdf/merge_sort.h"
#include "pdf/pdf_document_model.h"
#include "pdf/positioned_text.h"
#include "pdf/unicode_text.h"
#include "platform/files/run_stop_scope.h"
#include "platform/fpdf/fpdf.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace Varnethert {

namespace {

// Length of the valid UTF-8 sequence at `pos` and its code point; 0 when the
// byte does not begin one, or the sequence is cut short or broken.
int validSequenceAt(const std::string& text, std::size_t pos, uint32_t& cp)
{
    static const uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    int length = 0;
    const uint32_t value = decodeUtf8At(text, pos, length);
    if (length == 0 || value < kShortest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    cp = value;
    return length;
}

std::string blockText(const TextBlock& block)
{
    std::string text;
    for (const TextRun& run : block.runs)
        text += run.text;
    return text;
}

int blockSize(const TextBlock& block)
{
    return block.runs.empty() ? 22 : block.runs.front().fontSize;
}

// Texts of a band that producers often split over several text objects
// ("Page ", "3", " of ", "10" when the number is a field): each row of
// rectangles joined left to right, whole and split at gaps wider than two
// ems, as the flow text and the layout blocks of the page will show them.
std::vector<std::string> joinedRowTexts(std::vector<TextBlock> blocks)
{
    std::vector<std::string> texts;
    sortByReadingOrder(blocks);
    std::size_t start = 0;
    while (start < blocks.size()) {
        const double centre = blocks[start].y + blocks[start].height / 2;
        const int size = blockSize(blocks[start]);
        std::size_t end = start + 1;
        while (end < blocks.size()) {
            const TextBlock& b = blocks[end];
            const double tolerance = std::max(1.0, std::max(blockSize(b), size) / 2.0) * 0.45;
            if (!(tolerance > std::abs(b.y + b.height / 2 - centre)))
                break;
            ++end;
        }
        if (end - start > 1) {
            std::vector<const TextBlock*> row;
            for (std::size_t i = start; i < end; ++i)
                row.push_back(&blocks[i]);
            mergeSort(row, [](const TextBlock* a, const TextBlock* b) { return a->x < b->x; });
            std::string whole;
            std::string segment;
            double right = row.front()->x;
            for (const TextBlock* b : row) {
                const std::string text = blockText(*b);
                if (b->x - right > 2 * (blockSize(*b) / 2.0) && !segment.empty()) {
                    texts.push_back(segment);
                    segment.clear();
                }
                segment += text;
                whole += text;
                right = std::max(right, b->x + b->width);
            }
            texts.push_back(segment);
            texts.push_back(whole);
        }
        start = end;
    }
    return texts;
}

// The first byte of the text's signature, without building it: a blank is
// skipped, a digit stands for '#', ASCII is lower-cased; 0 for none.
char firstSignatureByte(const std::string& text)
{
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if (c >= '0' && c <= '9')
            return '#';
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    return 0;
}

// The texts of the rows that the body's rectangles form where they follow
// each other in content order: cheaper than joinedRowTexts, and enough to
// recognise a table row that also reaches into a band.
std::vector<std::string> consecutiveRowTexts(const std::vector<const TextBlock*>& blocks)
{
    std::vector<std::string> texts;
    std::size_t start = 0;
    while (start < blocks.size()) {
        const double centre = blocks[start]->y + blocks[start]->height / 2;
        const double tolerance = std::max(1.0, blockSize(*blocks[start]) / 2.0) * 0.45;
        std::string whole = blockText(*blocks[start]);
        std::size_t end = start + 1;
        while (end < blocks.size() && std::abs(blocks[end]->y + blocks[end]->height / 2 - centre) < tolerance)
            whole += blockText(*blocks[end++]);
        if (end - start > 1)
            texts.push_back(std::move(whole));
        start = end;
    }
    return texts;
}

} // namespace

std::string LayoutAnalyzer::normalizeSignature(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    bool lastWasDigit = false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        uint32_t cp = 0;
        const int length = validSequenceAt(utf8, i, cp);
        if (length == 0) {
            ++i;
            continue;
        }
        if (cp >= '0' && cp <= '9') {
            if (!lastWasDigit)
                out += '#';
            lastWasDigit = true;
        } else if (cp == '\t' || cp == '\n' || cp == '\r' || cp == ' ' || cp == 0x00A0
                   || cp == 0x3000) {
            lastWasDigit = false;
        } else if (cp < 0x80) {
            out += static_cast<char>(cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp);
            lastWasDigit = false;
        } else {
            out.append(utf8, i, static_cast<std::size_t>(length));
            lastWasDigit = false;
        }
        i += static_cast<std::size_t>(length);
    }
    return out;
}

HeaderFooterInfo LayoutAnalyzer::detectHeaderFooter(FPDF_DOCUMENT document, int firstPage,
                                                    int pageCount)
{
    if (!document || pageCount < 3)
        return {};
    PdfDocumentModel pages(document, firstPage, std::min(pageCount, kSampledPages));
    return sampleHeaderFooter(pages, false);
}

HeaderFooterInfo LayoutAnalyzer::detectHeaderFooter(PdfDocumentModel& pages)
{
    return sampleHeaderFooter(pages, true);
}

HeaderFooterInfo LayoutAnalyzer::sampleHeaderFooter(PdfDocumentModel& pages, bool keepSampledPages)
{
    HeaderFooterInfo info;
    const int pageCount = pages.pageCount();
    if (!pages.document() || pageCount < 3)
        return info;
    const int sampled = std::min(pageCount, kSampledPages);
    const int need = static_cast<int>(std::ceil(0.6 * sampled));

    std::unordered_map<std::string, int> headerCounts;
    std::unordered_map<std::string, int> footerCounts;
    for (int index = 0; index < sampled; ++index) {
        if (RunStopScope::stopRequested())
            return {};
        const PdfPageModel& page = pages.page(index);
        if (!page.loaded())
            continue;
        const double height = page.height();
        std::unordered_set<std::string> headers;
        std::unordered_set<std::string> footers;
        std::vector<TextBlock> headerBlocks;
        std::vector<TextBlock> footerBlocks;
        const auto note = [](std::unordered_set<std::string>& set, const std::string& text) {
            std::string signature = normalizeSignature(text);
            if (signature.size() > 1)
                set.insert(std::move(signature));
        };
        std::unordered_set<std::string> body;
        std::vector<const TextBlock*> bodyBlocks;
        for (const TextBlock& block : page.textRects()) {
            const bool inHeader = block.y < HeaderFooterInfo::kBand * height;
            const bool inFooter = block.y + block.height > (1 - HeaderFooterInfo::kBand) * height;
            if (!inHeader && !inFooter) {
                bodyBlocks.push_back(&block);
                continue;
            }
            const std::string text = blockText(block);
            if (inHeader) {
                note(headers, text);
                headerBlocks.push_back(block);
            }
            if (inFooter) {
                note(footers, text);
                footerBlocks.push_back(block);
            }
        }
        for (const std::string& text : joinedRowTexts(std::move(headerBlocks)))
            note(headers, text);
        for (const std::string& text : joinedRowTexts(std::move(footerBlocks)))
            note(footers, text);
        if (!headers.empty() || !footers.empty()) {
            // Only a body text that begins like a candidate can match one.
            std::string starts;
            for (const auto* set : {&headers, &footers})
                for (const std::string& signature : *set)
                    starts += signature.front();
            const auto noteBody = [&](const std::string& text) {
                if (starts.find(firstSignatureByte(text)) != std::string::npos)
                    note(body, text);
            };
            for (const TextBlock* block : bodyBlocks)
                noteBody(blockText(*block));
            for (const std::string& text : consecutiveRowTexts(bodyBlocks))
                noteBody(text);
        }
        // Nobody reads a page again after a one-off detection; a page
        // closed at once keeps the working set small.
        if (!keepSampledPages)
            pages.release(index);
        // A text that the page also shows between the bands is data that
        // happens to reach an edge (a date column, a repeated table cell),
        // not a running header.
        for (const std::string& signature : headers) {
            if (!body.count(signature))
                ++headerCounts[signature];
        }
        for (const std::string& signature : footers) {
            if (!body.count(signature))
                ++footerCounts[signature];
        }
    }

    for (const auto& [signature, count] : headerCounts) {
        if (count >= need)
            info.headerSignatures.insert(signature);
    }
    for (const auto& [signature, count] : footerCounts) {
        if (count >= need)
            info.footerSignatures.insert(signature);
    }
    info.signatures = info.headerSignatures;
    info.signatures.insert(info.footerSignatures.begin(), info.footerSignatures.end());
    info.detected = !info.signatures.empty();
    if (info.detected) {
        qDebug().noquote() << "[LayoutAnalyzer] header/footer detected:" << info.signatures.size()
                           << "signatures";
    }
    return info;
}

} // namespace Varnethert
