// The page-independent steps of table detection: rulings to a grid, merged
// cells, cell text from collected characters, and text-aligned tables.
#include "pdf/table_detector.h"

#include "pdf/figure_table_finder.h"
#include "pdf/font_names.h"
#include "pdf/footnote_mark.h"
#include "pdf/list_marker.h"
#include "pdf/merge_sort.h"
#include "pdf/piece_line.h"
#include "pdf/ruling_sets.h"
#include "pdf/text_direction.h"
#include "pdf/unicode_text.h"
#include "platform/files/run_stop_scope.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <set>

namespace Varnethert {

namespace {

// Segments that are neither horizontal nor vertical are dropped here, so slanted strokes never
// reach the grid. The horizontal test comes first: a segment short enough to pass both tests
// counts as horizontal only.
void splitByDirection(const std::vector<LineSegment>& lines, std::vector<LineSegment>& horizontal,
                      std::vector<LineSegment>& vertical)
{
    for (const LineSegment& s : lines) {
        if (s.isHorizontal())
            horizontal.push_back(s);
        else if (s.isVertical())
            vertical.push_back(s);
    }
}

// Keeps the first value of each cluster of ascending values closer than `gap`.
std::vector<double> thinOut(std::vector<double> values, double gap)
{
    std::sort(values.begin(), values.end());
    std::vector<double> kept;
    for (double v : values) {
        // Distance is measured from the last value kept, not from the last value seen, so a long
        // chain of close values does not collapse into one. With a gap of 6, the values 0, 5, 10
        // keep 0 and 10: 5 is within 6 of 0, 10 is not.
        if (kept.empty() || v > kept.back() + gap)
            kept.push_back(v);
    }
    return kept;
}

// Negative when the two ranges are apart, the size being the distance between them; callers
// compare it with a positive share of a border's length, so separate ranges fail without a test of
// their own. Both ranges must be given low end first.
double overlapLength(double lowA, double highA, double lowB, double highB)
{
    return std::min(highA, highB) - std::max(lowA, lowB);
}

} // namespace

// Joins broken or doubled rulings into whole ones. Each direction is sorted so that pieces of one
// ruling follow each other, then swept once, comparing a piece only with the last merged one. The
// result holds all horizontals first, then all verticals. A negative `joinGap` selects 5
// tolerances.
std::vector<LineSegment> TableDetector::mergeLines(const std::vector<LineSegment>& segments, double joinGap) const
{
    const double gap = joinGap < 0 ? 5 * tolerance : joinGap;
    std::vector<LineSegment> horizontal;
    std::vector<LineSegment> vertical;
    splitByDirection(segments, horizontal, vertical);

    // The 2 pt of these orderings is fixed; it does not follow `tolerance`.
    mergeSort(horizontal, [](const LineSegment& a, const LineSegment& b) {
        // Being within 2 is not transitive: heights 0, 1.5 and 3 are near in pairs, yet the outer
        // two are not. That is no strict weak ordering, which std::sort requires, so these lists
        // go through mergeSort instead.
        if (std::abs(a.midY() - b.midY()) > 2)
            return a.midY() < b.midY();
        return a.x1 < b.x1;
    });
    mergeSort(vertical, [](const LineSegment& a, const LineSegment& b) {
        if (std::abs(a.midX() - b.midX()) > 2)
            return a.midX() < b.midX();
        return a.y1 < b.y1;
    });

    std::vector<LineSegment> merged;
    merged.reserve(horizontal.size() + vertical.size());
    for (const LineSegment& s : horizontal) {
        if (!merged.empty()) {
            LineSegment& last = merged.back();
            // Both conditions are needed: nearly the same height, and a start no further right
            // than `gap` past the end reached so far. With a gap of 15, a ruling ending at 100
            // takes in one starting at 115 but not one at 116.
            if (std::abs(last.midY() - s.midY()) < 2 * tolerance && s.x1 <= last.x2 + gap) {
                // The maximum matters when a short piece lies within a longer one; taking its end
                // directly would cut the ruling back.
                last.x2 = std::max(last.x2, s.x2);
                // The height moves halfway towards each piece that joins, so later pieces weigh
                // more than in a plain mean: 10, then 12, then 13 gives 11 and then 12. Setting
                // both ends to it keeps the ruling exactly level.
                const double y = (s.midY() + last.midY()) / 2;
                last.y1 = y;
                last.y2 = y;
                continue;
            }
        }
        merged.push_back(s);
    }
    // Marks where the verticals start, so that the first of them is not compared with, and
    // stretched into, the last horizontal.
    const std::size_t firstVertical = merged.size();
    for (const LineSegment& s : vertical) {
        if (merged.size() > firstVertical) {
            LineSegment& last = merged.back();
            if (std::abs(last.midX() - s.midX()) < 2 * tolerance && s.y1 <= last.y2 + gap) {
                last.y2 = std::max(last.y2, s.y2);
                const double x = (s.midX() + last.midX()) / 2;
                last.x1 = x;
                last.x2 = x;
                continue;
            }
        }
        merged.push_back(s);
    }
    return merged;
}

// Tests each horizontal against each vertical and returns the crossings in ascending order of x,
// then y. Coordinates are rounded to whole units, and the set removes crossings that round to the
// same point. Segments must have x1 <= x2 and y1 <= y2 for the range tests to work.
std::vector<TableDetector::GridPoint> TableDetector::findIntersections(const std::vector<LineSegment>& horizontal,
                                                                       const std::vector<LineSegment>& vertical) const
{
    // Corners drawn slightly short still count: a vertical that stops 2 tolerances below a
    // horizontal crosses it, one that stops 4 tolerances below does not.
    const double reach = 3 * tolerance;
    std::set<GridPoint> points;
    for (const LineSegment& h : horizontal) {
        // Thousands of rulings make this loop long: a stop ends it with no grid.
        if (RunStopScope::stopRequested())
            return {};
        const double hy = h.midY();
        for (const LineSegment& v : vertical) {
            const double vx = v.midX();
            if (vx >= h.x1 - reach && vx <= h.x2 + reach && hy >= v.y1 - reach && hy <= v.y2 + reach)
                points.insert({std::llround(vx), std::llround(hy)});
        }
    }
    return {points.begin(), points.end()};
}

// Turns one connected set of rulings into at most one table: join the rulings, find their
// crossings, take the distinct x and y values as grid lines, lay out one cell per grid position,
// then merge cells where borders are missing. An empty result means the set is no grid of the
// minimum size.
std::vector<DetectedTable> TableDetector::buildTable(const std::vector<LineSegment>& rulings, double pageHeight) const
{
    std::vector<LineSegment> horizontal;
    std::vector<LineSegment> vertical;
    splitByDirection(mergeLines(rulings), horizontal, vertical);
    if (horizontal.size() < 2 || vertical.size() < 2)
        return {};

    const std::vector<GridPoint> points = findIntersections(horizontal, vertical);
    // One cell already has four corners, so fewer crossings cannot enclose anything.
    if (points.size() < 4)
        return {};

    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(points.size());
    ys.reserve(points.size());
    for (const GridPoint& p : points) {
        xs.push_back(double(p.first));
        ys.push_back(double(p.second));
    }
    // Grid lines come from the crossings and not from the rulings, so a ruling that meets no other
    // adds no row or column. Thinning removes near-duplicates left by slightly offset rulings,
    // which would otherwise become very narrow rows or columns.
    xs = thinOut(std::move(xs), 2 * tolerance);
    ys = thinOut(std::move(ys), 2 * tolerance);

    // Four grid lines enclose three rows, hence the minus one. `xs` and `ys` are not empty here,
    // as at least four points went into them.
    const int rows = int(ys.size()) - 1;
    const int cols = int(xs.size()) - 1;
    if (rows < minRows || cols < minCols)
        return {};
    qDebug() << "[TableDetector] Detected table:" << rows << "x" << cols;

    DetectedTable table;
    table.x = xs.front();
    table.width = xs.back() - xs.front();
    // Rulings are measured upwards from the bottom of the page, tables downwards from its top. On
    // a page 800 high, a top border at 700 gives a table y of 100.
    table.y = pageHeight - ys.back();
    table.height = ys.back() - ys.front();
    table.rows = rows;
    table.cols = cols;
    table.hasBorders = true;
    for (int i = 0; i < cols; ++i)
        table.colWidths.push_back(xs[i + 1] - xs[i]);
    // `ys` ascends from the bottom of the page while rows count from the top, so the heights are
    // gathered backwards.
    for (int i = rows - 1; i >= 0; --i)
        table.rowHeights.push_back(ys[i + 1] - ys[i]);

    table.cells.reserve(std::size_t(rows) * std::size_t(cols));
    for (int r = 0; r < rows; ++r) {
        // Row r lies between ys[rows - r - 1] and ys[rows - r]. With ys = {100, 120, 150} and two
        // rows, row 0 runs from 120 to 150 and is 30 high; row 1 runs from 100 to 120 and is 20
        // high.
        const double top = ys[rows - r];
        for (int c = 0; c < cols; ++c) {
            TableCell cell;
            cell.row = r;
            cell.col = c;
            cell.x = xs[c];
            cell.width = xs[c + 1] - xs[c];
            cell.y = pageHeight - top;
            cell.height = top - ys[rows - r - 1];
            table.cells.push_back(cell);
        }
    }

    // Bridging gaps of up to 5 tolerances finds the grid lines of broken
    // rulings, but a missing border of a row lower than that gap would be
    // bridged too and its merged cell lost. Borders are therefore judged on
    // rulings joined only across gaps of one tolerance.
    std::vector<LineSegment> borderH;
    // As an example, a vertical rule that breaks off for a row 4 tolerances high is whole again
    // after the first joining but keeps its break in this one, so the merged cell in that row is
    // found.
    std::vector<LineSegment> borderV;
    splitByDirection(mergeLines(rulings, tolerance), borderH, borderV);
    inferMergedCells(table, xs, ys, borderH, borderV, pageHeight);
    return {table};
}

// Treats each connected group of rulings by itself, so that several tables on a page do not share
// one grid. Groups with fewer than two vertical segments go to `looseRules` when the caller passes
// it; with null, they go to buildTable like the others. A stop discards the tables found so far,
// but what was already added to `looseRules` stays there.
std::vector<DetectedTable> TableDetector::ruledTables(const std::vector<LineSegment>& rulings, double pageHeight,
                                                      std::vector<LineSegment>* looseRules) const
{
    std::vector<DetectedTable> tables;
    for (const std::vector<LineSegment>& set : connectedRulingSets(rulings, tolerance)) {
        if (RunStopScope::stopRequested())
            return {};
        // Fewer than two column rules make no grid; the rows may still be a
        // table between horizontal rules.
        if (looseRules && std::count_if(set.begin(), set.end(), [](const LineSegment& s) { return s.isVertical(); }) < 2) {
            const std::vector<LineSegment> merged = mergeLines(set);
            looseRules->insert(looseRules->end(), merged.begin(), merged.end());
            continue;
        }
        for (DetectedTable& table : buildTable(set, pageHeight))
            tables.push_back(std::move(table));
    }
    // Order down the page, then from left to right. The heights are compared exactly, since a
    // tolerance here would break the ordering that std::stable_sort requires.
    std::stable_sort(tables.begin(), tables.end(), [](const DetectedTable& a, const DetectedTable& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    return tables;
}

// Finds merged cells from borders that are absent between neighbouring grid positions, then
// rebuilds the cell list with one cell per merged block. It expects cols + 1 ascending values in
// `xs` and rows + 1 in `ys`, as buildTable makes them; the grid itself, with its column widths and
// row heights, stays unchanged.
void TableDetector::inferMergedCells(DetectedTable& table, const std::vector<double>& xs, const std::vector<double>& ys,
                                     const std::vector<LineSegment>& horizontal,
                                     const std::vector<LineSegment>& vertical, double pageHeight) const
{
    const int rows = table.rows;
    const int cols = table.cols;
    if (rows <= 1 && cols <= 1)
        return;
    const double d = 2 * tolerance;
    // Row-major index shared by the flag and span arrays below; the column count is its stride.
    auto at = [cols](int r, int c) { return std::size_t(r) * std::size_t(cols) + std::size_t(c); };

    // missingRight[r, k]: no vertical border between columns k and k+1 in row r.
    std::vector<bool> missingRight(std::size_t(rows) * std::size_t(cols), false);
    for (int r = 0; r < rows; ++r) {
        const double bottom = ys[rows - r - 1];
        const double top = ys[rows - r];
        // The last column is left out because its right edge is the outside of the table; its flag
        // stays false, so no block can grow past the grid.
        for (int k = 0; k + 1 < cols; ++k) {
            const double x = xs[k + 1];
            const bool present = std::any_of(vertical.begin(), vertical.end(), [&](const LineSegment& v) {
                // One ruling alone must cover 80 percent of the row's height: for a row 20 high,
                // at least 16. Two rulings that cover half of it each do not add up. The slack
                // allows for borders that stop short of the corner.
                return std::abs(v.midX() - x) <= d && overlapLength(bottom, top, v.y1, v.y2) >= 0.8 * (top - bottom);
            });
            missingRight[at(r, k)] = !present;
        }
    }
    // missingBelow[r, c]: no horizontal border between rows r and r+1 in column c.
    std::vector<bool> missingBelow(std::size_t(rows) * std::size_t(cols), false);
    for (int r = 0; r + 1 < rows; ++r) {
        const double y = ys[rows - r - 1];
        for (int c = 0; c < cols; ++c) {
            const double left = xs[c];
            const double right = xs[c + 1];
            const bool present = std::any_of(horizontal.begin(), horizontal.end(), [&](const LineSegment& h) {
                // Same test turned sideways: within 2 tolerances of the grid line and over at
                // least 80 percent of the column's width.
                return std::abs(h.midY() - y) <= d && overlapLength(left, right, h.x1, h.x2) >= 0.8 * (right - left);
            });
            missingBelow[at(r, c)] = !present;
        }
    }

    // Blocks of positions joined by missing borders. A block never reaches
    // into a position an earlier block already covers: overlapping spans
    // would give one grid position to two cells.
    std::vector<bool> covered(std::size_t(rows) * std::size_t(cols), false);
    // Spans are kept at a block's top-left position only; positions inside a block keep 1 here and
    // are recognised by `covered`.
    std::vector<int> rowSpan(std::size_t(rows) * std::size_t(cols), 1);
    std::vector<int> colSpan(std::size_t(rows) * std::size_t(cols), 1);
    bool anyBlock = false;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // The scan goes row by row from the left, so the first position met in a block is its
            // top-left corner, and the rest is skipped here.
            if (covered[at(r, c)])
                continue;
            int spanC = 1;
            // The width is settled first, from the borders of the top row alone. For missingRight
            // true at columns 0 and 1 of a row, the span starting at column 0 grows to 3.
            while (c + spanC < cols && missingRight[at(r, c + spanC - 1)] && !covered[at(r, c + spanC)])
                ++spanC;
            int spanR = 1;
            while (r + spanR < rows) {
                const int below = r + spanR;
                bool open = true;
                // A further row joins only if the border above it is missing under the full width
                // of the block. One present border in one column stops the growth, which keeps
                // each block a rectangle.
                for (int k = c; k < c + spanC && open; ++k)
                    open = missingBelow[at(below - 1, k)] && !covered[at(below, k)];
                if (!open)
                    break;
                ++spanR;
            }
            if (spanR == 1 && spanC == 1)
                continue;
            anyBlock = true;
            rowSpan[at(r, c)] = spanR;
            colSpan[at(r, c)] = spanC;
            for (int j = r; j < r + spanR; ++j) {
                for (int k = c; k < c + spanC; ++k) {
                    // The corner itself stays uncovered, as it is the cell that stands for the
                    // block.
                    if (j != r || k != c)
                        covered[at(j, k)] = true;
                }
            }
        }
    }
    // Without a block the cells from buildTable are already right and stay as they are.
    if (!anyBlock)
        return;

    std::vector<TableCell> rebuilt;
    rebuilt.reserve(table.cells.size());
    int merged = 0;
    for (TableCell cell : table.cells) {
        if (cell.row < 0 || cell.row >= rows || cell.col < 0 || cell.col >= cols)
            continue;
        const std::size_t p = at(cell.row, cell.col);
        // Positions swallowed by a block lose their own cell; the block's corner cell takes over
        // their area below.
        if (covered[p])
            continue;
        cell.rowSpan = rowSpan[p];
        cell.colSpan = colSpan[p];
        const double top = ys[rows - cell.row];
        cell.x = xs[cell.col];
        cell.width = xs[cell.col + cell.colSpan] - xs[cell.col];
        cell.y = pageHeight - top;
        // A span of n rows reaches down n grid lines. With three rows, a cell in row 0 with
        // rowSpan 2 is ys[3] - ys[1] high.
        cell.height = top - ys[rows - cell.row - cell.rowSpan];
        if (cell.rowSpan > 1 || cell.colSpan > 1)
            ++merged;
        rebuilt.push_back(std::move(cell));
    }
    table.cells = std::move(rebuilt);
    qDebug() << "[TableDetector] Inferred" << merged << "merged cells";
}

namespace {

// Plain space, no-break space (U+00A0) and ideographic space (U+3000). The whole string must be
// that one character, so a string of two spaces does not count.
bool isBlankChar(const TableDetector::TableChar& ch)
{
    return ch.ch == QStringLiteral(" ") || ch.ch == QString(QChar(0xA0)) || ch.ch == QString(QChar(0x3000));
}

// A blank is a word space only between glyphs: one that lies over a glyph of
// its line pads a neighbouring column's text (right-aligned numbers, filled
// forms) and would be sorted in among the cell's characters.
void dropPaddingBlanks(std::vector<const TableDetector::TableChar*>& selected)
{
    // The predicate reads `selected` while std::erase_if is shifting its elements. That works
    // because they are raw pointers, which keep their value after a move; with owning pointers the
    // inner loop could meet emptied ones.
    std::erase_if(selected, [&](const TableDetector::TableChar* blank) {
        if (!isBlankChar(*blank))
            return false;
        // The lower limit keeps the threshold above zero for blanks without width. For a blank 3
        // wide, a glyph must cover more than 0.9 of it; one that merely touches it leaves it in
        // place.
        const double width = std::max(blank->right - blank->left, 0.1);
        return std::any_of(selected.begin(), selected.end(), [&](const TableDetector::TableChar* glyph) {
            // Skipping blanks also keeps a blank from being compared with itself, where the
            // overlap would be complete and each blank would go.
            if (isBlankChar(*glyph)
                || std::abs(glyph->centreY - blank->centreY) > std::max(glyph->fontSize, blank->fontSize) / 2)
                return false;
            const double overlap = std::min(glyph->right, blank->right) - std::max(glyph->left, blank->left);
            return overlap > 0.3 * width;
        });
    });
}

// Upright CJK characters that follow each other down the cell: text written
// in columns, read like text turned downwards.
bool isWrittenInColumns(const std::vector<const TableDetector::TableChar*>& selected)
{
    // Characters must still be in the order they were collected, because each is compared with the
    // one before it; sorting by position first would change the answer.
    int cjk = 0;
    int stacked = 0;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const TableDetector::TableChar& ch = *selected[i];
        cjk += !ch.ch.isEmpty() && isCjkCodePoint(ch.ch.at(0).unicode());
        if (i == 0)
            continue;
        const TableDetector::TableChar& before = *selected[i - 1];
        const double half = std::max(ch.fontSize, before.fontSize) / 2;
        // A step counts when the character sits at least half a font size lower and less than half
        // a font size to the side. At size 12 that means 6 or more down and under 6 across.
        stacked += before.centreY - ch.centreY >= half && std::abs(before.centreX - ch.centreX) < half;
    }
    const int count = int(selected.size());
    // More than half of the characters must be CJK and at least half of the steps must go down.
    // Four characters need three CJK ones and two downward steps out of three; a single character
    // is never a column.
    return count >= 2 && 2 * cjk > count && 2 * stacked >= count - 1;
}

// A character's box and centre in the reading frame of text turned by
// `turns` quarter turns.
template <class Char>
void turnIntoReadingFrame(Char& ch, int turns)
{
    const BoxEdges box = toReadingFrame({ch.left, ch.right, ch.bottom, ch.top}, turns);
    ch.left = box.left;
    ch.right = box.right;
    ch.bottom = box.bottom;
    ch.top = box.top;
    ch.centreX = (box.left + box.right) / 2;
    ch.centreY = (box.bottom + box.top) / 2;
}

// A cell of text that runs up or down the page is read along its lines:
// its characters are turned upright (copies in `upright`) before they are
// put in reading order. The first character's direction stands for the cell.
void turnUpright(std::vector<const TableDetector::TableChar*>& selected,
                 std::vector<TableDetector::TableChar>& upright)
{
    upright.clear();
    if (selected.empty())
        return;
    int turns = selected.front()->quarterTurns;
    if (turns == 0 && isWrittenInColumns(selected))
        turns = 3;
    if (turns == 0)
        return;
    upright.reserve(selected.size());
    for (const TableDetector::TableChar* ch : selected) {
        TableDetector::TableChar turned = *ch;
        turnIntoReadingFrame(turned, turns);
        turned.quarterTurns = turns;
        upright.push_back(std::move(turned));
    }
    for (std::size_t i = 0; i < selected.size(); ++i)
        selected[i] = &upright[i];
}

// The characters of a cell in reading order, and where each of its lines
// starts. A character joins the line whose reference (its largest glyph so
// far) lies within half the larger size, so that a raised mark or a comma
// below the baseline stays on its line; each line reads left to right.
std::vector<std::size_t> orderInLines(std::vector<const TableDetector::TableChar*>& selected)
{
    using Char = TableDetector::TableChar;
    mergeSort(selected, [](const Char* a, const Char* b) { return a->centreY > b->centreY; });
    std::vector<std::size_t> starts;
    double refY = 0;
    double refSize = 0;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const Char& ch = *selected[i];
        if (starts.empty() || std::abs(refY - ch.centreY) > std::max(refSize, ch.fontSize) / 2) {
            starts.push_back(i);
            refY = ch.centreY;
            refSize = ch.fontSize;
        } else if (ch.fontSize > refSize) {
            refY = ch.centreY;
            refSize = ch.fontSize;
        }
    }
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const auto begin = selected.begin() + std::ptrdiff_t(starts[k]);
        const auto end = k + 1 < starts.size() ? selected.begin() + std::ptrdiff_t(starts[k + 1]) : selected.end();
        std::vector<const Char*> line(begin, end);
        // A line that holds Hebrew or Arabic letters is shown right to left;
        // the text page gives its characters in reading order, so the line
        // keeps that order instead of the one by position.
        const bool rightToLeft = std::any_of(line.begin(), line.end(), [](const Char* c) {
            return !c->ch.isEmpty() && isRightToLeftCodePoint(c->ch.at(0).unicode());
        });
        if (rightToLeft)
            mergeSort(line, [](const Char* a, const Char* b) { return a->index < b->index; });
        else
            mergeSort(line, [](const Char* a, const Char* b) { return a->centreX < b->centreX; });
        std::copy(line.begin(), line.end(), begin);
    }
    return starts;
}

} // namespace

void TableDetector::fillCellTextFromChars(const std::vector<TableChar>& chars, double pageHeight,
                                          DetectedTable& table)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    std::vector<const TableChar*> selected;
    std::vector<TableChar> upright;
    for (TableCell& cell : table.cells) {
        const double left = cell.x + 1;
        const double right = cell.x + cell.width - 1;
        const double bottom = pageHeight - cell.y - cell.height + 1;
        const double top = pageHeight - cell.y - 1;
        selected.clear();
        for (const TableChar& ch : chars) {
            if (ch.centreX >= left && ch.centreX <= right && ch.centreY >= bottom && ch.centreY <= top)
                selected.push_back(&ch);
        }
        turnUpright(selected, upright);
        dropPaddingBlanks(selected);
        if (selected.empty())
            continue;

        const std::vector<std::size_t> lineStarts = orderInLines(selected);
        std::size_t nextLine = 1;

        QString text = selected.front()->ch;
        const TableChar* figure = selected.front(); // what a raised mark is measured against
        for (std::size_t i = 1; i < selected.size(); ++i) {
            const TableChar& prev = *selected[i - 1];
            const TableChar& ch = *selected[i];
            // The blanks of the text page mark the words, as in the page's
            // flowed text; an outline gap alone parts words only beyond an
            // em, so a letter-spaced date or figure stays whole.
            if (nextLine < lineStarts.size() && lineStarts[nextLine] == i) {
                ++nextLine;
                text += QLatin1Char('\n');
            } else if (ch.left - prev.right > ch.fontSize && !text.isEmpty() && !text.endsWith(QLatin1Char(' '))
                       && !text.endsWith(QLatin1Char('\n'))) {
                text += QLatin1Char(' ');
            }
            const uint32_t figureCode = figure->ch.isEmpty() ? 0 : figure->ch.at(0).unicode();
            const uint32_t code = ch.ch.isEmpty() ? 0 : ch.ch.at(0).unicode();
            if (ch.ch.size() == 1 && isRaisedMark(figureCode, figure->bottom, figure->fontSize, ch.bottom, ch.fontSize)) {
                text += QChar(char16_t(superscriptOf(code)));
                continue;
            }
            text += ch.ch;
            figure = &ch;
        }
        text = text.trimmed();
        text.replace(blanks, QStringLiteral(" "));
        cell.text = text.toStdString();

        const TableChar& first = *selected.front();
        // The name as the text runs have it: "ABCDEF+Arial-BoldMT" is no
        // font Word knows, and most embedded bold fonts set no ForceBold
        // flag, only a bold name.
        const std::string stripped = first.fontName.empty() ? std::string() : stripSubsetTag(first.fontName);
        cell.fontName = stripped.empty() ? std::string() : mapFontFamily(stripped);
        const int halfPoints = int(std::lround(2 * first.fontSize));
        cell.fontSize = halfPoints < 16 ? 21 : halfPoints;
        cell.bold = (first.fontFlags & 0x40000) != 0;
        cell.italic = (first.fontFlags & 0x40) != 0;
        cell.quarterTurns = first.quarterTurns;
        parseFontStyle(stripped, cell.bold, cell.italic);
        parseFontStyle(cell.fontName, cell.bold, cell.italic);
    }
}

// ---- text-aligned tables ----

namespace {

using BorderlessChar = TableDetector::BorderlessChar;

std::size_t wordCount(const std::string& text)
{
    std::size_t words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        words += !blank && !inWord ? 1 : 0;
        inWord = !blank;
    }
    return words;
}

bool isRunningText(const DetectedTable& table)
{
    constexpr double kWordsOfProse = 3;
    std::vector<std::size_t> words(std::size_t(table.cols), 0);
    std::vector<std::size_t> cells(std::size_t(table.cols), 0);
    for (const TableCell& cell : table.cells) {
        words[std::size_t(cell.col)] += wordCount(cell.text);
        ++cells[std::size_t(cell.col)];
    }
    for (std::size_t k = 0; k < words.size(); ++k)
        if (cells[k] == 0 || double(words[k]) / double(cells[k]) < kWordsOfProse)
            return false;
    return true;
}

bool isPageNumber(const std::string& text)
{
    return !text.empty() && text.size() <= 4
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Titles with leader dots and page numbers, in one pair of columns or more:
// a table of contents or an index. `titlesWithLeader` of the cells lost
// their leaders.
bool isContentsList(const DetectedTable& table, int titlesWithLeader)
{
    int titles = 0;
    int pages = 0;
    for (const TableCell& cell : table.cells)
        ++(isPageNumber(cell.text) ? pages : titles);
    return pages > 0 && titles > 0 && 2 * titlesWithLeader >= titles;
}

// The table of one block of lines, when its pieces line up in columns.
bool tableOfBlock(const std::vector<PieceLine>& block, double pageHeight, DetectedTable& table)
{
    std::vector<double> sizes;
    std::vector<double> lefts;
    for (const PieceLine& line : block) {
        for (const TextPiece& p : line.pieces) {
            sizes.push_back(p.fontSize);
            lefts.push_back(p.left);
        }
    }
    if (sizes.empty())
        return false;
    std::sort(sizes.begin(), sizes.end());
    const double m = sizes[sizes.size() / 2];

    std::sort(lefts.begin(), lefts.end());
    std::vector<double> columns;
    for (std::size_t i = 0; i < lefts.size();) {
        const double start = lefts[i];
        std::size_t j = i;
        double sum = 0;
        while (j < lefts.size() && lefts[j] <= start + 0.6 * m)
            sum += lefts[j++];
        const std::size_t members = j - i;
        if (members >= 2) {
            const double position = sum / double(members);
            if (columns.empty() || position >= columns.back() + 1.5 * m)
                columns.push_back(position);
        }
        i = j;
    }
    if (columns.size() < 2)
        return false;

    // Pieces per line and column.
    const std::size_t cols = columns.size();
    std::vector<std::vector<std::vector<const TextPiece*>>> placed(block.size(),
                                                                   std::vector<std::vector<const TextPiece*>>(cols));
    std::vector<bool> tableLine(block.size(), false);
    std::size_t total = 0;
    std::size_t assigned = 0;
    for (std::size_t li = 0; li < block.size(); ++li) {
        int currentColumn = -1;
        for (const TextPiece& p : block[li].pieces) {
            ++total;
            std::size_t nearest = 0;
            for (std::size_t k = 1; k < cols; ++k) {
                if (std::abs(columns[k] - p.left) < std::abs(columns[nearest] - p.left))
                    nearest = k;
            }
            if (std::abs(columns[nearest] - p.left) <= 0.8 * m) {
                placed[li][nearest].push_back(&p);
                ++assigned;
                currentColumn = int(nearest);
            } else if (currentColumn >= 0 && p.left > columns[std::size_t(currentColumn)]) {
                placed[li][std::size_t(currentColumn)].push_back(&p);
            }
        }
        int filled = 0;
        for (const auto& column : placed[li])
            filled += column.empty() ? 0 : 1;
        tableLine[li] = filled >= 2;
    }

    std::size_t bestStart = 0;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < block.size();) {
        if (!tableLine[i]) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < block.size() && tableLine[j])
            ++j;
        if (j - i > bestLength) {
            bestStart = i;
            bestLength = j - i;
        }
        i = j;
    }
    if (bestLength < 2 || total == 0 || float(assigned) / float(total) < 0.6f)
        return false;

    double tableTop = block[bestStart].top;
    double tableBottom = block[bestStart].bottom;
    for (std::size_t i = bestStart; i < bestStart + bestLength; ++i) {
        tableTop = std::max(tableTop, block[i].top);
        tableBottom = std::min(tableBottom, block[i].bottom);
    }

    // The last column reaches as far as its widest text: a fixed three
    // characters would wrap every longer last cell into a narrow strip.
    double lastWidth = 3 * m;
    for (std::size_t i = bestStart; i < bestStart + bestLength; ++i) {
        for (const TextPiece* p : placed[i][columns.size() - 1])
            lastWidth = std::max(lastWidth, p->right - columns.back());
    }

    table = DetectedTable();
    table.x = columns.front();
    table.width = columns.back() + lastWidth - columns.front();
    table.y = pageHeight - tableTop;
    table.height = tableTop - tableBottom;
    table.rows = int(bestLength);
    table.cols = int(cols);
    table.hasBorders = false;
    for (std::size_t k = 0; k < cols; ++k)
        table.colWidths.push_back(k + 1 < cols ? columns[k + 1] - columns[k] : lastWidth);
    std::size_t textBytes = 0;
    int titlesWithLeader = 0;
    for (std::size_t r = 0; r < bestLength; ++r) {
        const PieceLine& line = block[bestStart + r];
        const double rowHeight = std::max(4.0, line.height());
        table.rowHeights.push_back(rowHeight);
        for (std::size_t k = 0; k < cols; ++k) {
            const auto& pieces = placed[bestStart + r][k];
            if (pieces.empty())
                continue;
            TableCell cell;
            cell.row = int(r);
            cell.col = int(k);
            cell.x = columns[k];
            cell.width = table.colWidths[k];
            cell.y = pageHeight - line.top;
            cell.height = rowHeight;
            cell.text = joinedText(pieces);
            titlesWithLeader += pieces.back()->leader ? 1 : 0;
            cell.fontName = pieces.front()->fontName;
            cell.fontSize = pieces.front()->halfPoints;
            cell.bold = pieces.front()->bold;
            cell.italic = pieces.front()->italic;
            textBytes += cell.text.size();
            table.cells.push_back(std::move(cell));
        }
    }
    if (table.cells.size() < 4 || cols > 12 || double(textBytes) / double(table.cells.size()) < 3.5)
        return false;
    // A column may owe its position to pieces of lines outside the table
    // rows; one that holds a single cell of the table is no column, and the
    // "table" is usually two lines of running text that happen to share a
    // word gap.
    std::vector<int> cellsPerColumn(cols, 0);
    for (const TableCell& cell : table.cells)
        ++cellsPerColumn[std::size_t(cell.col)];
    if (std::any_of(cellsPerColumn.begin(), cellsPerColumn.end(), [](int n) { return n < 2; }))
        return false;
    // Columns of running text (a newspaper or register page) share their
    // left edges line after line, yet every column holds sentences: a table
    // has at least one column of short entries.
    if (isRunningText(table) || isContentsList(table, titlesWithLeader))
        return false;
    // Bullets, numbers or capital letters before one column of text are a
    // list, not a table ("A." alone is no list marker in running text, where
    // it is an initial).
    if (cols == 2 && std::all_of(table.cells.begin(), table.cells.end(), [](const TableCell& cell) {
            return cell.col != 0 || isListMarker(cell.text)
                || (cell.text.size() == 2 && cell.text[0] >= 'A' && cell.text[0] <= 'Z'
                    && (cell.text[1] == '.' || cell.text[1] == ')'));
        }))
        return false;
    // Entries with leaders inside them (an index set in columns, each entry
    // "name ...... page") are lists too.
    const auto dotted = std::count_if(table.cells.begin(), table.cells.end(), [](const TableCell& cell) {
        return cell.text.find("....") != std::string::npos || cell.text.find(". . . .") != std::string::npos;
    });
    if (5 * std::size_t(dotted) >= 3 * table.cells.size())
        return false;
    fillGridHoles(table);
    qDebug() << "[TableDetector] Borderless table:" << table.rows << "x" << table.cols
             << "conf=" << float(assigned) / float(total);
    return true;
}

} // namespace

namespace {

// The aligned tables of characters that all run left to right: tables of
// figures first, then groups of lines that share column starts. Where both
// readings claim the same lines, the one with more rows stands.
std::vector<DetectedTable> uprightTables(std::vector<BorderlessChar> chars, double pageHeight)
{
    if (chars.size() < 8)
        return {};
    const std::vector<PieceLine> lines = groupIntoPieceLines(chars);
    if (lines.size() < 2)
        return {};
    std::vector<DetectedTable> tables = FigureTableFinder::find(lines, pageHeight);

    std::vector<std::vector<PieceLine>> blocks;
    for (const PieceLine& line : lines) {
        if (blocks.empty() || blocks.back().back().bottom - line.top > 2.2 * std::max(line.height(), 1.0))
            blocks.emplace_back();
        PieceLine kept = withLeadersDropped(line);
        if (!kept.pieces.empty())
            blocks.back().push_back(std::move(kept));
    }
    std::erase_if(blocks, [](const std::vector<PieceLine>& block) { return block.empty(); });
    const std::size_t figureTables = tables.size();
    std::vector<bool> dropped(figureTables, false);
    for (const auto& block : blocks) {
        if (block.size() < 2)
            continue;
        DetectedTable table;
        if (!tableOfBlock(block, pageHeight, table))
            continue;
        bool stands = true;
        for (std::size_t k = 0; k < figureTables; ++k) {
            if (dropped[k] || (overlapShareOf(table, tables[k]) <= 0.3 && overlapShareOf(tables[k], table) <= 0.3))
                continue;
            if (table.rows > tables[k].rows)
                dropped[k] = true;
            else
                stands = false;
        }
        if (stands)
            tables.push_back(std::move(table));
    }
    std::vector<DetectedTable> kept;
    for (std::size_t k = 0; k < tables.size(); ++k)
        if (k >= figureTables || !dropped[k])
            kept.push_back(std::move(tables[k]));
    std::stable_sort(kept.begin(), kept.end(), [](const DetectedTable& a, const DetectedTable& b) { return a.y < b.y; });
    return kept;
}

// A table found in the reading frame of turned text (built with a page
// height of 0) placed back on the page. Its rows and columns are those a
// reader sees, so its grid and cells stand upright from the top-left corner
// of the page area its text covers, which the table keeps.
void placeOnPage(DetectedTable& table, int turns, double pageHeight)
{
    const BoxEdges page = fromReadingFrame({table.x, table.x + table.width, -table.y - table.height, -table.y}, turns);
    const double dx = page.left - table.x;
    const double dy = pageHeight - page.top - table.y;
    table.x += dx;
    table.y += dy;
    table.turnedTextX = page.left;
    table.turnedTextY = pageHeight - page.top;
    table.turnedTextWidth = page.right - page.left;
    table.turnedTextHeight = page.top - page.bottom;
    for (TableCell& cell : table.cells) {
        cell.x += dx;
        cell.y += dy;
    }
}

} // namespace

std::vector<DetectedTable> TableDetector::borderlessTablesFromChars(std::vector<BorderlessChar> chars,
                                                                    double pageHeight)
{
    std::vector<BorderlessChar> turned[4];
    for (BorderlessChar& ch : chars)
        turned[ch.quarterTurns & 3].push_back(std::move(ch));
    std::vector<DetectedTable> tables = uprightTables(std::move(turned[0]), pageHeight);
    for (int turns = 1; turns < 4; ++turns) {
        if (turned[turns].size() < 8)
            continue;
        for (BorderlessChar& ch : turned[turns])
            turnIntoReadingFrame(ch, turns);
        for (DetectedTable& table : uprightTables(std::move(turned[turns]), 0)) {
            placeOnPage(table, turns, pageHeight);
            tables.push_back(std::move(table));
        }
    }
    return tables;
}

} // namespace Varnethert
