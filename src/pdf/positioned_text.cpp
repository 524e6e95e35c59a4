#include "pdf/positioned_text.h"

#include "pdf/char_style.h"
#include "pdf/merge_sort.h"
#include "pdf/overprint_filter.h"
#include "pdf/run_buffer.h"
#include "pdf/text_direction.h"
#include "pdf/text_line.h"
#include "pdf/pdf_page_model.h"
#include "pdf/unicode_text.h"
#include "platform/fpdf/fpdf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Varnethert {

namespace {

// A line of joined text rectangles, top-down like TextBlock.
struct LayoutLine {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::vector<TextRun> runs;
    double centerY = 0;
    int fontSize = 22;
    std::string fontName;
    std::string color = "000000";
    bool bold = false;
    bool italic = false;
};

bool isBlankText(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string boundedText(FPDF_TEXTPAGE textPage, double left, double top, double right, double bottom)
{
    const int count = FPDFText_GetBoundedText(textPage, left, top, right, bottom, nullptr, 0);
    if (count <= 0)
        return {};
    std::vector<FPDF_WCHAR> units(static_cast<std::size_t>(count) + 1, 0);
    const int written = FPDFText_GetBoundedText(textPage, left, top, right, bottom, units.data(),
                                                count + 1);
    const int used = std::clamp(written, 0, count);
    std::u16string text(units.begin(), units.begin() + used);
    return utf16ToUtf8(text);
}

TextRun rectangleRun(FPDF_TEXTPAGE textPage, CharStyleReader& styles, int styleChar,
                     std::string text)
{
    const CharStyle style = styles.read(styleChar, "SimSun");
    double s = styles.scaledFontSize(styleChar);
    if (s < 6 || s > 100 || std::isnan(s))
        s = 10.5;
    TextRun run;
    run.fontName = style.fontName;
    run.fontSize = static_cast<int>(std::round(2 * s));
    run.color = style.color;
    run.bold = style.bold;
    run.italic = style.italic;
    run.text = withUnicodeBullets(text, style.fontName);
    run.eastAsian = containsCjk(run.text);
    return run;
}

LayoutLine startLine(const TextBlock& block, double centerY)
{
    LayoutLine line;
    line.x = block.x;
    line.y = block.y;
    line.width = block.width;
    line.height = block.height;
    line.runs = block.runs;
    line.centerY = centerY;
    if (!block.runs.empty()) {
        const TextRun& first = block.runs.front();
        line.fontSize = first.fontSize;
        line.fontName = first.fontName;
        line.color = first.color;
        line.bold = first.bold;
        line.italic = first.italic;
    }
    return line;
}

// `gap` is the white between the line and the block, in the row's reading
// direction.
void joinBlockToLine(LayoutLine& line, const TextBlock& block, int size, double gap)
{
    if (!block.runs.empty()) {
        bool found = false;
        bool endCjk = false;
        if (!line.runs.empty()) {
            const uint32_t cp = lastCodePoint(line.runs.back(), found);
            endCjk = found && isCjkCodePoint(cp);
        }
        const uint32_t cp = firstCodePoint(block.runs.front(), found);
        const bool startCjk = found && isCjkCodePoint(cp);
        const bool startsWithSpace = !block.runs.front().text.empty() && block.runs.front().text.front() == ' ';
        if (gap > size / 2.0 * 0.25 && !(endCjk && startCjk) && !line.runs.empty() && !startsWithSpace) {
            std::string& text = line.runs.back().text;
            if (!text.empty() && text.back() != ' ')
                text += ' ';
        }
        for (const TextRun& run : block.runs)
            appendMergedRun(line.runs, run);
    }
    const double right = std::max(line.x + line.width, block.x + block.width);
    const double bottom = std::max(line.y + line.height, block.y + block.height);
    line.x = std::min(line.x, block.x);
    line.y = std::min(line.y, block.y);
    line.width = right - line.x;
    line.height = bottom - line.y;
}

// The rectangles whose vertical centres agree with a row's first one, in
// reading order.
struct Row {
    double centerY = 0;
    int fontSize = 22;
    std::vector<const TextBlock*> members;
};

int firstRunSize(const TextBlock& block)
{
    return block.runs.empty() ? 22 : block.runs.front().fontSize;
}

std::vector<Row> groupIntoRows(const std::vector<TextBlock>& sorted)
{
    std::vector<Row> rows;
    for (const TextBlock& block : sorted) {
        const double cy = block.y + block.height / 2;
        const int size = firstRunSize(block);
        if (!rows.empty()) {
            Row& last = rows.back();
            const double tolerance = std::max(1.0, std::max(size, last.fontSize) / 2.0) * 0.45;
            if (tolerance > std::abs(cy - last.centerY)) {
                last.members.push_back(&block);
                continue;
            }
        }
        rows.push_back(Row{cy, size, {&block}});
    }
    return rows;
}

// A strip of white that runs down the page between the text of several rows
// in a row: a column gutter, or the gap between two columns of a table.
struct Gutter {
    std::size_t firstRow = 0;
    std::size_t lastRow = 0;
    double left = 0;
    double right = 0;
    double top = 0; // top-down, the extent of the rows it runs down
    double bottom = 0;
};

struct Span {
    double left = 0;
    double right = 0;
    bool between = false; // white between two pieces of the row's text, not beside it
};

// The white of a row (its members sorted by x): the gaps between its text
// and the open space on either side. A gap counts as between columns only
// when the text on both sides of it runs on for a few ems, as the lines of
// running text do; a form's short labels beside their values are no columns.
std::vector<Span> whiteOf(const Row& row)
{
    constexpr double kFar = 1e9;
    constexpr double kColumnEms = 4;
    std::vector<Span> white;
    double reached = row.members.front()->x;
    white.push_back({-kFar, reached, false});
    for (const TextBlock* block : row.members) {
        if (block->x > reached)
            white.push_back({reached, block->x, true});
        reached = std::max(reached, block->x + block->width);
    }
    white.push_back({reached, kFar, false});
    const double column = kColumnEms * (row.fontSize / 2.0);
    for (std::size_t i = 1; i + 1 < white.size(); ++i) {
        const double before = white[i].left - white[i - 1].right;
        const double after = white[i + 1].left - white[i].right;
        white[i].between = before >= column && after >= column;
    }
    return white;
}

double overlapOf(const Span& a, double left, double right)
{
    return std::min(a.right, right) - std::max(a.left, left);
}

// Gaps that line up down at least three rows of text on both sides, with
// their common part at least half an em wide; a row without text on one side
// (a paragraph ending in one column) carries the strip on without counting.
std::vector<Gutter> findGutters(const std::vector<Row>& rows)
{
    constexpr int kSupportingRows = 3;
    std::vector<std::vector<Span>> white;
    white.reserve(rows.size());
    for (const Row& row : rows)
        white.push_back(whiteOf(row));
    std::vector<Gutter> gutters;
    const auto covered = [&](std::size_t row, const Span& gap, double minWidth) {
        return std::any_of(gutters.begin(), gutters.end(), [&](const Gutter& g) {
            return g.firstRow <= row && row <= g.lastRow && overlapOf(gap, g.left, g.right) >= minWidth;
        });
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double minWidth = 0.5 * (rows[r].fontSize / 2.0);
        for (const Span& gap : white[r]) {
            if (!gap.between || gap.right - gap.left < minWidth || covered(r, gap, minWidth))
                continue;
            Gutter strip{r, r, gap.left, gap.right};
            int support = 1;
            for (std::size_t next = r + 1; next < rows.size(); ++next) {
                const Span* best = nullptr;
                for (const Span& free : white[next]) {
                    if (overlapOf(free, strip.left, strip.right) >= minWidth
                        && (!best || overlapOf(free, strip.left, strip.right) > overlapOf(*best, strip.left, strip.right)))
                        best = &free;
                }
                if (!best)
                    break;
                strip.left = std::max(strip.left, best->left);
                strip.right = std::min(strip.right, best->right);
                if (best->between) {
                    ++support;
                    strip.lastRow = next;
                }
            }
            if (support >= kSupportingRows) {
                strip.top = rows[strip.firstRow].members.front()->y;
                strip.bottom = strip.top;
                for (std::size_t k = strip.firstRow; k <= strip.lastRow; ++k) {
                    for (const TextBlock* block : rows[k].members) {
                        strip.top = std::min(strip.top, block->y);
                        strip.bottom = std::max(strip.bottom, block->y + block->height);
                    }
                }
                gutters.push_back(strip);
            }
        }
    }
    return gutters;
}

bool crossesGutter(const std::vector<Gutter>& gutters, std::size_t row, double from, double to)
{
    constexpr double eps = 1e-6;
    return std::any_of(gutters.begin(), gutters.end(), [&](const Gutter& g) {
        return g.firstRow <= row && row <= g.lastRow && g.left >= from - eps && g.right <= to + eps;
    });
}

// A row of Hebrew or Arabic words is read from its right end: most of its
// rectangles that hold letters begin with right-to-left ones (figures and
// Latin words may stand among them).
bool readsRightToLeft(const std::vector<const TextBlock*>& members)
{
    std::size_t rightToLeft = 0;
    std::size_t lettered = 0;
    for (const TextBlock* block : members) {
        bool found = false;
        const uint32_t letter = firstLetter(block->runs, found);
        lettered += found;
        rightToLeft += found && isRightToLeftCodePoint(letter);
    }
    return 2 * rightToLeft > lettered;
}

std::vector<LayoutLine> joinIntoLines(std::vector<TextBlock> blocks, std::vector<Gutter>& gutters)
{
    sortByReadingOrder(blocks);
    std::vector<Row> rows = groupIntoRows(blocks);
    // Reading order ranks rectangles by their centres first, so a taller
    // word can precede the words left of it; within a row the text runs
    // left to right.
    for (Row& row : rows)
        mergeSort(row.members, [](const TextBlock* a, const TextBlock* b) { return a->x < b->x; });
    gutters = findGutters(rows);
    std::vector<LayoutLine> lines;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        bool open = false;
        LayoutLine line;
        std::vector<const TextBlock*> members = rows[r].members;
        const bool rightToLeft = readsRightToLeft(members);
        if (rightToLeft)
            std::reverse(members.begin(), members.end());
        for (const TextBlock* block : members) {
            const int size = firstRunSize(*block);
            if (open) {
                // A gap of more than two ems is a column gutter or a table
                // gap, not a word space: joining across it would interleave
                // the rows of side-by-side columns. A narrower gap that lines
                // up down the page is a gutter too.
                const double lineRight = line.x + line.width;
                const double blockRight = block->x + block->width;
                const double gap = rightToLeft ? line.x - blockRight : block->x - lineRight;
                const bool gutter = rightToLeft ? crossesGutter(gutters, r, blockRight, line.x)
                                                : crossesGutter(gutters, r, lineRight, block->x);
                if (gap <= 2 * (std::max(size, line.fontSize) / 2.0) && !gutter) {
                    joinBlockToLine(line, *block, size, gap);
                    continue;
                }
                lines.push_back(std::move(line));
            }
            line = startLine(*block, rows[r].centerY);
            open = true;
        }
        if (open)
            lines.push_back(std::move(line));
    }
    return lines;
}

TextLine asTextLine(const LayoutLine& line)
{
    TextLine t;
    t.runs = line.runs;
    t.left = line.x;
    t.right = line.x + line.width;
    t.top = -line.y;
    t.bottom = -(line.y + line.height);
    t.fontSize = line.fontSize;
    t.fontName = line.fontName;
    t.color = line.color;
    t.bold = line.bold;
    t.italic = line.italic;
    return t;
}

struct OpenBlock {
    TextBlock block;
    TextLine lastLine;
};

// Finds the block that `line` continues: the previous line's block, or, on a
// page of side-by-side columns, where reading order alternates between the
// columns row by row, the block whose last line lies in another column than
// the previous line.
int continuedBlock(const std::vector<OpenBlock>& blocks, int previous, const TextLine& line)
{
    if (previous < 0)
        return -1;
    const TextLine& before = blocks[std::size_t(previous)].lastLine;
    if (lineContinuesParagraph(before, line))
        return previous;
    constexpr int kLookBack = 32;
    const int stop = std::max(0, int(blocks.size()) - kLookBack);
    for (int i = int(blocks.size()) - 1; i >= stop; --i) {
        if (i == previous)
            continue;
        const TextLine& candidate = blocks[std::size_t(i)].lastLine;
        const bool otherColumn = candidate.right <= before.left || candidate.left >= before.right;
        if (otherColumn && lineContinuesParagraph(candidate, line))
            return i;
    }
    return -1;
}

std::vector<TextBlock> joinIntoParagraphs(const std::vector<LayoutLine>& lines)
{
    std::vector<OpenBlock> blocks;
    int previous = -1;
    for (const LayoutLine& line : lines) {
        TextLine t = asTextLine(line);
        const int target = continuedBlock(blocks, previous, t);
        if (target >= 0) {
            TextBlock& current = blocks[std::size_t(target)].block;
            appendLineToParagraph(current.runs, line.runs);
            const double right = std::max(line.x + line.width, current.x + current.width);
            current.x = std::min(line.x, current.x);
            current.width = right - current.x;
            current.height = std::max(line.y + line.height, current.y + current.height) - current.y;
            previous = target;
        } else {
            blocks.push_back({TextBlock{line.x, line.y, line.width, line.height, line.runs}, {}});
            previous = int(blocks.size()) - 1;
        }
        OpenBlock& open = blocks[std::size_t(previous)];
        for (TextRun& run : open.block.runs)
            run.eastAsian = containsCjk(run.text);
        open.lastLine = std::move(t);
    }
    std::vector<TextBlock> paragraphs;
    paragraphs.reserve(blocks.size());
    for (OpenBlock& open : blocks)
        paragraphs.push_back(std::move(open.block));
    return paragraphs;
}

// The column of a block among the gutters that run beside it: 0 left of
// them all, one more right of each; -1 when no gutter runs down beside it or
// it spans one.
int columnOf(const TextBlock& block, const std::vector<Gutter>& gutters)
{
    constexpr double eps = 1e-6;
    int column = 0;
    bool beside = false;
    for (const Gutter& g : gutters) {
        if (block.y + block.height < g.top - eps || block.y > g.bottom + eps)
            continue;
        if (block.x + block.width <= g.left + eps) {
            beside = true;
        } else if (block.x >= g.right - eps) {
            beside = true;
            ++column;
        } else {
            return -1;
        }
    }
    return beside ? column : -1;
}

// Columns of running text hold paragraphs of several lines; white that parts
// single lines row by row (a form's labels and values, a table by alignment)
// is read row by row.
bool isRunningText(const std::vector<TextBlock>& blocks, std::size_t start, std::size_t end)
{
    std::size_t paragraphs = 0;
    for (std::size_t i = start; i < end; ++i) {
        const TextBlock& block = blocks[i];
        const double em = block.runs.empty() ? 11 : block.runs.front().fontSize / 2.0;
        paragraphs += block.height >= 1.8 * em;
    }
    return 2 * paragraphs >= end - start;
}

// Paragraphs come top to bottom; where gutters run down the page beside
// running text, each column is read to its end before the next one (a heading
// across the columns ends the stretch).
void readColumnsInTurn(std::vector<TextBlock>& blocks, const std::vector<Gutter>& gutters)
{
    if (gutters.empty())
        return;
    std::vector<int> columns;
    columns.reserve(blocks.size());
    for (const TextBlock& block : blocks)
        columns.push_back(columnOf(block, gutters));
    std::size_t start = 0;
    while (start < blocks.size()) {
        std::size_t end = start;
        while (end < blocks.size() && columns[end] >= 0)
            ++end;
        if (end - start > 1 && isRunningText(blocks, start, end)) {
            std::vector<std::size_t> order(end - start);
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = start + i;
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return columns[a] < columns[b]; });
            std::vector<TextBlock> stretch;
            stretch.reserve(order.size());
            for (std::size_t i : order)
                stretch.push_back(std::move(blocks[i]));
            std::move(stretch.begin(), stretch.end(), blocks.begin() + std::ptrdiff_t(start));
        }
        start = std::max(end, start + 1);
    }
}

bool goesIntoTextLine(uint32_t c)
{
    return c == '\t' || (c >= 32 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Several characters, most of them CJK.
bool isCjkText(const std::string& text)
{
    int count = 0;
    int cjk = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        int length = 0;
        const uint32_t cp = decodeUtf8At(text, pos, length);
        if (length <= 0)
            break;
        count += cp > ' ';
        cjk += isCjkCodePoint(cp);
        pos += std::size_t(length);
    }
    return count >= 2 && 2 * cjk > count;
}

// The writing direction of a rectangle's text. A line across the page is
// wider than tall and its top-left character tells; in a taller one (a line
// up or down the page) that corner may touch the line beside it, and the
// character at its middle, which lies on its own line, tells. Upright CJK
// characters stacked in a tall rectangle are written in columns: down the
// page, the columns from right to left, as text turned downwards.
int rectangleTurns(FPDF_TEXTPAGE textPage, double left, double top, double right, double bottom, int styleChar,
                   const std::string& text)
{
    if (top - bottom <= right - left)
        return quarterTurnsOf(textPage, styleChar);
    const double reach = std::min(right - left, top - bottom) / 2;
    const int middle = FPDFText_GetCharIndexAtPos(textPage, (left + right) / 2, (top + bottom) / 2, reach, reach);
    const int turns = quarterTurnsOf(textPage, middle >= 0 ? middle : styleChar);
    return turns == 0 && isCjkText(text) ? 3 : turns;
}

// A block of turned text in the reading frame of its direction (top-down
// there too, measured from the frame's origin), and back.
TextBlock turnedUpright(const TextBlock& block, double pageHeight)
{
    const BoxEdges page{block.x, block.x + block.width, pageHeight - block.y - block.height, pageHeight - block.y};
    const BoxEdges frame = toReadingFrame(page, block.quarterTurns);
    TextBlock turned = block;
    turned.x = frame.left;
    turned.y = -frame.top;
    turned.width = frame.right - frame.left;
    turned.height = frame.top - frame.bottom;
    return turned;
}

TextBlock turnedBack(const TextBlock& turned, int quarterTurns, double pageHeight)
{
    const BoxEdges frame{turned.x, turned.x + turned.width, -turned.y - turned.height, -turned.y};
    const BoxEdges page = fromReadingFrame(frame, quarterTurns);
    TextBlock block = turned;
    block.x = page.left;
    block.y = pageHeight - page.top;
    block.width = page.right - page.left;
    block.height = page.top - page.bottom;
    block.quarterTurns = quarterTurns;
    return block;
}

std::vector<TextBlock> paragraphsOf(std::vector<TextBlock> rects)
{
    std::vector<Gutter> gutters;
    std::vector<TextBlock> paragraphs = joinIntoParagraphs(joinIntoLines(std::move(rects), gutters));
    readColumnsInTurn(paragraphs, gutters);
    return paragraphs;
}

} // namespace

// The rectangles of each writing direction are joined into lines and
// paragraphs of their own, upright in their reading frame: across text
// first, then the turned text.
std::vector<TextBlock> layoutBlocksOf(std::vector<TextBlock> rects, double pageHeight)
{
    if (std::all_of(rects.begin(), rects.end(), [](const TextBlock& r) { return r.quarterTurns == 0; }))
        return rects.empty() ? rects : paragraphsOf(std::move(rects));
    std::vector<TextBlock> blocks;
    for (int turns = 0; turns < 4; ++turns) {
        std::vector<TextBlock> upright;
        for (const TextBlock& rect : rects) {
            if (rect.quarterTurns == turns)
                upright.push_back(turnedUpright(rect, pageHeight));
        }
        if (upright.empty())
            continue;
        for (const TextBlock& block : paragraphsOf(std::move(upright)))
            blocks.push_back(turnedBack(block, turns, pageHeight));
    }
    return blocks;
}

// Marks the overprinted copies among the page's characters; empty when the
// page has none, as most pages.
std::vector<bool> overprintedCopies(FPDF_TEXTPAGE textPage, int count)
{
    std::vector<bool> copies;
    OverprintFilter overprints;
    for (int i = 0; i < count; ++i) {
        const uint32_t c = FPDFText_GetUnicode(textPage, i);
        double left = 0, right = 0, bottom = 0, top = 0;
        if (c < ' ' || !FPDFText_GetCharBox(textPage, i, &left, &right, &bottom, &top))
            continue;
        if (overprints.isOverprint(c, left, bottom, right, top)) {
            copies.resize(std::size_t(count), false);
            copies[std::size_t(i)] = true;
        }
    }
    return copies;
}

// The rectangle's text as the library bounds it (characters whose centre
// lies inside, in content order), without the overprinted copies.
std::string textWithoutCopies(FPDF_TEXTPAGE textPage, const std::vector<bool>& copies, double left, double top,
                              double right, double bottom)
{
    constexpr double eps = 1e-3;
    std::string text;
    for (int i = 0; i < int(copies.size()); ++i) {
        double l = 0, r = 0, b = 0, t = 0;
        // Line breaks between the copies fall inside the original's box.
        const uint32_t c = FPDFText_GetUnicode(textPage, i);
        if (copies[std::size_t(i)] || c < ' ' || !FPDFText_GetCharBox(textPage, i, &l, &r, &b, &t))
            continue;
        const double cx = (l + r) / 2;
        const double cy = (b + t) / 2;
        if (cx >= left - eps && cx <= right + eps && cy >= bottom - eps && cy <= top + eps)
            appendUtf8(text, c);
    }
    return text;
}

bool sameBox(const TextBlock& a, const TextBlock& b)
{
    const double tolerance = std::max(0.3, 0.25 * std::min(a.height, b.height));
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance
        && std::abs(a.width - b.width) <= tolerance && std::abs(a.height - b.height) <= tolerance;
}

std::vector<TextBlock> readTextRects(const PdfPageModel& page)
{
    std::vector<TextBlock> blocks;
    const FPDF_TEXTPAGE textPage = page.textPage();
    if (!textPage)
        return blocks;
    const int count = FPDFText_CountChars(textPage);
    if (count <= 0)
        return blocks;
    const double pageHeight = page.height();
    const std::vector<bool> copies = overprintedCopies(textPage, count);
    const int rectCount = FPDFText_CountRects(textPage, 0, count);
    CharStyleReader styles(textPage);
    for (int i = 0; i < rectCount; ++i) {
        double left = 0, top = 0, right = 0, bottom = 0;
        if (!FPDFText_GetRect(textPage, i, &left, &top, &right, &bottom))
            continue;
        std::string text = copies.empty() ? boundedText(textPage, left, top, right, bottom)
                                          : textWithoutCopies(textPage, copies, left, top, right, bottom);
        if (text.empty() || isBlankText(text))
            continue;
        // The rectangle of a copy drawn over its original holds the same text.
        const TextBlock here{left, pageHeight - top, right - left, top - bottom, {}};
        if (!copies.empty() && std::any_of(blocks.begin(), blocks.end(), [&](const TextBlock& kept) {
                return sameBox(kept, here) && kept.runs.front().text == withUnicodeBullets(text, kept.runs.front().fontName);
            }))
            continue;
        int styleChar = FPDFText_GetCharIndexAtPos(textPage, left, top, 5, 5);
        if (styleChar < 0)
            styleChar = 0;
        TextBlock block;
        block.x = left;
        block.y = pageHeight - top;
        block.width = right - left;
        block.height = top - bottom;
        block.runs.push_back(rectangleRun(textPage, styles, styleChar, std::move(text)));
        block.quarterTurns = rectangleTurns(textPage, left, top, right, bottom, styleChar, block.runs.front().text);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::vector<TextBlock> extractTextRects(const PdfPageModel& page)
{
    return page.textRects();
}

std::vector<TextBlock> extractTextRects(FPDF_PAGE page)
{
    return readTextRects(PdfPageModel(page));
}

std::vector<TextBlock> extractLayoutBlocks(const PdfPageModel& page)
{
    return layoutBlocksOf(extractTextRects(page), page.height());
}

std::vector<TextBlock> extractLayoutBlocks(FPDF_PAGE page)
{
    return layoutBlocksOf(extractTextRects(page), FPDF_GetPageHeightF(page));
}

std::vector<TextParagraph> extractTextLines(const PdfPageModel& page)
{
    std::vector<TextParagraph> lines;
    const FPDF_TEXTPAGE textPage = page.textPage();
    if (!textPage)
        return lines;
    const int count = FPDFText_CountChars(textPage);
    CharStyleReader styles(textPage);

    TextParagraph line;
    RunBuffer run;
    OverprintFilter overprints;
    // A line of copies drawn over an earlier line keeps only its blanks.
    bool onlyBlanksLeft = false;
    bool glyphKept = false;

    for (int i = 0; i < count; ++i) {
        const uint32_t c = FPDFText_GetUnicode(textPage, i);
        if (c == 0)
            continue;
        if (c == '\r' || c == '\n') {
            run.flushInto(line);
            if (!line.empty() && !(onlyBlanksLeft && !glyphKept))
                lines.push_back(std::move(line));
            line.clear();
            onlyBlanksLeft = glyphKept = false;
            continue;
        }
        if (!goesIntoTextLine(c))
            continue;
        double left = 0, right = 0, bottom = 0, top = 0;
        const bool boxed = FPDFText_GetCharBox(textPage, i, &left, &right, &bottom, &top);
        if (boxed && c > ' ' && overprints.isOverprint(c, left, bottom, right, top)) {
            onlyBlanksLeft = true;
            continue;
        }
        glyphKept = glyphKept || c > ' ';

        double s = styles.scaledFontSize(i);
        if (!(s >= 4 && s <= 100)) {
            // Without a box (a generated space, say) the size falls back to 11 pt.
            s = boxed ? std::abs(top - bottom) : 0;
            if (!(s > 0.1))
                s = 11;
        }
        int halfPoints = static_cast<int>(std::round(std::max(8.0, s) * 2));
        const int size = run.style().fontSize;
        if (size > 0 && std::abs(halfPoints - size) <= 2)
            halfPoints = size;
        CharStyle style = styles.read(i, "Calibri");
        RunBuffer::Style next{std::move(style.fontName), halfPoints, std::move(style.color), style.bold,
                              style.italic};
        if (next != run.style()) {
            run.flushInto(line);
            run.setStyle(std::move(next));
        }
        run.append(c);
    }
    run.flushInto(line);
    if (!line.empty() && !(onlyBlanksLeft && !glyphKept))
        lines.push_back(std::move(line));
    return lines;
}

std::vector<TextParagraph> extractTextLines(FPDF_PAGE page)
{
    return extractTextLines(PdfPageModel(page));
}

} // namespace Varnethert
