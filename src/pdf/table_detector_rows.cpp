// Rows and columns that the rulings leave open: a ruled band that holds one
// line of values per text line, and tables drawn with horizontal rules only,
// whose columns are the gaps that run down all their body lines.
#include "pdf/table_detector.h"

#include "pdf/merge_sort.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Varnethert {

namespace {

using TableChar = TableDetector::TableChar;

// Top-down vertical extent and horizontal extent of one text line.
struct TextLine {
    std::vector<const TableChar*> chars;
    double top = 0;    // top-down
    double bottom = 0; // top-down
};

bool isBlank(const TableChar& ch)
{
    return ch.ch.trimmed().isEmpty();
}

// The non-blank characters whose centre lies inside the rectangle (top-down
// y), grouped into lines from the top: a character joins a line whose first
// centre lies within 0.55 of the larger size.
std::vector<TextLine> linesIn(const std::vector<TableChar>& chars, double pageHeight, double left, double right,
                              double top, double bottom)
{
    std::vector<const TableChar*> inside;
    for (const TableChar& ch : chars) {
        const double y = pageHeight - ch.centreY;
        if (ch.centreX >= left && ch.centreX <= right && y >= top && y <= bottom && !isBlank(ch))
            inside.push_back(&ch);
    }
    mergeSort(inside, [](const TableChar* a, const TableChar* b) {
        if (std::abs(a->centreY - b->centreY) > 0.5)
            return a->centreY > b->centreY;
        return a->centreX < b->centreX;
    });
    std::vector<TextLine> lines;
    double refY = 0;
    double refSize = 0;
    for (const TableChar* ch : inside) {
        if (lines.empty() || std::abs(ch->centreY - refY) >= 0.55 * std::max(refSize, ch->fontSize)) {
            lines.emplace_back();
            refY = ch->centreY;
            refSize = ch->fontSize;
            lines.back().top = pageHeight - ch->top;
            lines.back().bottom = pageHeight - ch->bottom;
        }
        TextLine& line = lines.back();
        line.chars.push_back(ch);
        line.top = std::min(line.top, pageHeight - ch->top);
        line.bottom = std::max(line.bottom, pageHeight - ch->bottom);
    }
    return lines;
}

std::vector<double> columnEdges(const DetectedTable& table)
{
    std::vector<double> xs{table.x};
    for (double w : table.colWidths)
        xs.push_back(xs.back() + w);
    return xs;
}

std::vector<double> rowEdges(const DetectedTable& table)
{
    std::vector<double> ys{table.y};
    for (double h : table.rowHeights)
        ys.push_back(ys.back() + h);
    return ys;
}

int columnOf(const std::vector<double>& xs, double x)
{
    const auto it = std::upper_bound(xs.begin(), xs.end(), x);
    return int(it - xs.begin()) - 1;
}

// Per column of the grid: the horizontal extent of the line's text there.
struct ColumnExtent {
    bool filled = false;
    double left = 0;
    double right = 0;
};

std::vector<ColumnExtent> columnExtents(const TextLine& line, const std::vector<double>& xs)
{
    std::vector<ColumnExtent> extents(xs.size() - 1);
    for (const TableChar* ch : line.chars) {
        const int c = columnOf(xs, ch->centreX);
        if (c < 0 || c >= int(extents.size()))
            continue;
        ColumnExtent& e = extents[std::size_t(c)];
        e.left = e.filled ? std::min(e.left, ch->left) : ch->left;
        e.right = e.filled ? std::max(e.right, ch->right) : ch->right;
        e.filled = true;
    }
    return extents;
}

int filledColumns(const std::vector<ColumnExtent>& extents)
{
    return int(std::count_if(extents.begin(), extents.end(), [](const ColumnExtent& e) { return e.filled; }));
}

// Whether a band's lines are rows of values rather than wrapped cell text.
// Between column rules, every line must fill several columns and one column
// must hold a short value on every line: wrapped text fills its cell's width
// on all lines but the last. Between horizontal rules alone the columns come
// from the lines themselves, so several lines across columns are enough.
bool linesAreRows(const std::vector<TextLine>& lines, const std::vector<double>& xs, bool rulesOnly)
{
    if (lines.size() < 2)
        return false;
    std::vector<std::vector<ColumnExtent>> extents;
    int acrossColumns = 0;
    for (const TextLine& line : lines) {
        extents.push_back(columnExtents(line, xs));
        acrossColumns += filledColumns(extents.back()) >= 2 ? 1 : 0;
    }
    if (rulesOnly)
        return acrossColumns >= 2;
    if (acrossColumns != int(lines.size()))
        return false;
    // A wrapped line holds at least half its cell's width, or the next word
    // would have fitted.
    constexpr double kShortValue = 0.5;
    for (std::size_t c = 0; c + 1 < xs.size(); ++c) {
        const double width = xs[c + 1] - xs[c];
        const bool shortEverywhere = std::all_of(extents.begin(), extents.end(), [&](const auto& line) {
            return line[c].filled && line[c].right - line[c].left < kShortValue * width;
        });
        if (shortEverywhere)
            return true;
    }
    return false;
}

// Text that runs up or down the page (or CJK written in columns) has no
// baselines across the row: its characters each stand at a height of their own.
bool holdsTurnedText(const DetectedTable& table, int row)
{
    return std::any_of(table.cells.begin(), table.cells.end(), [&](const TableCell& cell) {
        return cell.quarterTurns != 0 && !cell.text.empty() && cell.row <= row && row < cell.row + cell.rowSpan;
    });
}

// Row edges between the lines of a band: midway between one line's glyphs
// and the next one's.
std::vector<double> edgesBetween(const std::vector<TextLine>& lines)
{
    std::vector<double> edges;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const double upper = lines[i - 1].bottom;
        const double lower = lines[i].top;
        edges.push_back(upper <= lower ? (upper + lower) / 2 : (lines[i - 1].top + lines[i].bottom) / 2);
    }
    return edges;
}

std::size_t codePoints(const std::string& utf8)
{
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Merged horizontal extent of the characters of some lines.
std::vector<std::pair<double, double>> coveredSpans(const std::vector<TextLine>& lines)
{
    std::vector<std::pair<double, double>> spans;
    for (const TextLine& line : lines)
        for (const TableChar* ch : line.chars)
            spans.emplace_back(ch->left, ch->right);
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<double, double>> merged;
    for (const auto& s : spans) {
        if (!merged.empty() && s.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    return merged;
}

// Column edges of rule-only tables: a gap of at least `minGap` that no body
// line's glyph covers. The edge goes where the header lines leave room too,
// so a header wider than its column is not cut in two.
std::vector<double> gapEdges(const std::vector<TextLine>& body, const std::vector<TextLine>& all, double minGap)
{
    const auto bodySpans = coveredSpans(body);
    const auto allSpans = coveredSpans(all);
    std::vector<double> edges;
    for (std::size_t i = 1; i < bodySpans.size(); ++i) {
        const double gapLeft = bodySpans[i - 1].second;
        const double gapRight = bodySpans[i].first;
        if (gapRight - gapLeft < minGap)
            continue;
        double best = (gapLeft + gapRight) / 2;
        double bestWidth = 0;
        double freeFrom = gapLeft;
        for (const auto& span : allSpans) {
            if (span.second <= gapLeft)
                continue;
            const double freeTo = std::min(span.first, gapRight);
            if (freeTo - freeFrom > bestWidth) {
                bestWidth = freeTo - freeFrom;
                best = (freeFrom + freeTo) / 2;
            }
            freeFrom = std::max(freeFrom, span.second);
            if (freeFrom >= gapRight)
                break;
        }
        if (gapRight - freeFrom > bestWidth)
            best = (freeFrom + gapRight) / 2;
        edges.push_back(best);
    }
    return edges;
}

double medianSize(const std::vector<TextLine>& lines)
{
    std::vector<double> sizes;
    for (const TextLine& line : lines)
        for (const TableChar* ch : line.chars)
            sizes.push_back(ch->fontSize);
    if (sizes.empty())
        return 0;
    std::nth_element(sizes.begin(), sizes.begin() + std::ptrdiff_t(sizes.size() / 2), sizes.end());
    return sizes[sizes.size() / 2];
}

DetectedTable gridOf(const std::vector<double>& xs, const std::vector<double>& ys)
{
    DetectedTable table;
    table.x = xs.front();
    table.y = ys.front();
    table.width = xs.back() - xs.front();
    table.height = ys.back() - ys.front();
    table.rows = int(ys.size()) - 1;
    table.cols = int(xs.size()) - 1;
    table.hasBorders = true;
    for (std::size_t i = 1; i < xs.size(); ++i)
        table.colWidths.push_back(xs[i] - xs[i - 1]);
    for (std::size_t i = 1; i < ys.size(); ++i)
        table.rowHeights.push_back(ys[i] - ys[i - 1]);
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < table.cols; ++c) {
            TableCell cell;
            cell.row = r;
            cell.col = c;
            cell.x = xs[std::size_t(c)];
            cell.width = xs[std::size_t(c) + 1] - xs[std::size_t(c)];
            cell.y = ys[std::size_t(r)];
            cell.height = ys[std::size_t(r) + 1] - ys[std::size_t(r)];
            table.cells.push_back(cell);
        }
    }
    return table;
}

// A grid of rule-only rows holds values, not running text: several rows
// with values in more than one column, and short cells.
bool holdsValues(const DetectedTable& table)
{
    std::vector<int> filledPerRow(std::size_t(table.rows), 0);
    std::size_t filled = 0;
    std::size_t length = 0;
    for (const TableCell& cell : table.cells) {
        if (cell.text.empty())
            continue;
        ++filled;
        length += codePoints(cell.text);
        ++filledPerRow[std::size_t(cell.row)];
    }
    constexpr double kLongestMeanCell = 30;
    const auto valueRows = std::count_if(filledPerRow.begin(), filledPerRow.end(), [](int n) { return n >= 2; });
    return valueRows >= 2 && filled >= 4 && double(length) / double(filled) <= kLongestMeanCell;
}

} // namespace

void TableDetector::splitRowsAtTextLines(const std::vector<TableChar>& chars, double pageHeight, DetectedTable& table,
                                         bool rulesOnly)
{
    if (table.rows <= 0 || table.cols <= 0 || int(table.rowHeights.size()) != table.rows
        || int(table.colWidths.size()) != table.cols)
        return;
    const std::vector<double> xs = columnEdges(table);
    const std::vector<double> ys = rowEdges(table);

    // New row edges, and where each old row starts among the new ones.
    std::vector<double> newYs{ys.front()};
    std::vector<int> firstRow;
    bool split = false;
    for (int r = 0; r < table.rows; ++r) {
        firstRow.push_back(int(newYs.size()) - 1);
        const std::vector<TextLine> lines =
            linesIn(chars, pageHeight, xs.front() + 1, xs.back() - 1, ys[std::size_t(r)] + 1, ys[std::size_t(r) + 1] - 1);
        if (!holdsTurnedText(table, r) && linesAreRows(lines, xs, rulesOnly)) {
            for (double edge : edgesBetween(lines))
                newYs.push_back(edge);
            split = true;
        }
        newYs.push_back(ys[std::size_t(r) + 1]);
    }
    firstRow.push_back(int(newYs.size()) - 1);
    if (!split)
        return;

    std::vector<TableCell> cells;
    for (const TableCell& old : table.cells) {
        if (old.row < 0 || old.row + old.rowSpan > table.rows)
            continue;
        const int from = firstRow[std::size_t(old.row)];
        const int to = firstRow[std::size_t(old.row + old.rowSpan)];
        // A cell of one row becomes one cell per line; a merged block keeps
        // all the lines of its rows.
        const bool perLine = old.rowSpan == 1;
        for (int r = from; r < to; r += perLine ? 1 : to - from) {
            TableCell cell = old;
            cell.row = r;
            cell.rowSpan = perLine ? 1 : to - from;
            cell.y = newYs[std::size_t(r)];
            cell.height = newYs[std::size_t(r + cell.rowSpan)] - cell.y;
            cell.text.clear();
            cell.fontName.clear();
            cell.fontSize = 21;
            cell.bold = cell.italic = false;
            cells.push_back(std::move(cell));
        }
    }
    mergeSort(cells, [](const TableCell& a, const TableCell& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    table.cells = std::move(cells);
    table.rows = int(newYs.size()) - 1;
    table.rowHeights.clear();
    for (std::size_t i = 1; i < newYs.size(); ++i)
        table.rowHeights.push_back(newYs[i] - newYs[i - 1]);
    fillCellTextFromChars(chars, pageHeight, table);
    qDebug() << "[TableDetector] Rows split at text lines:" << table.rows << "x" << table.cols;
}

std::vector<DetectedTable> TableDetector::horizontalRuleTables(std::vector<LineSegment> rules,
                                                               const std::vector<TableChar>& chars,
                                                               double pageHeight) const
{
    constexpr double kShortestRule = 40;
    constexpr std::size_t kMostRulesTried = 40;
    constexpr int kMostColumns = 20;
    std::erase_if(rules, [](const LineSegment& s) { return !s.isHorizontal() || s.x2 - s.x1 < kShortestRule; });
    if (rules.size() < 2 || chars.empty())
        return {};
    // Top down.
    mergeSort(rules, [](const LineSegment& a, const LineSegment& b) { return a.midY() > b.midY(); });

    // Stacks of rules over one another: each overlaps the first rule of its
    // stack by half the shorter length.
    std::vector<std::vector<LineSegment>> stacks;
    for (const LineSegment& rule : rules) {
        if (!stacks.empty() && stacks.back().size() < kMostRulesTried) {
            const LineSegment& first = stacks.back().front();
            const double overlap = std::min(first.x2, rule.x2) - std::max(first.x1, rule.x1);
            if (overlap >= 0.5 * std::min(first.x2 - first.x1, rule.x2 - rule.x1)
                && std::abs(first.midY() - rule.midY()) > 2 * tolerance) {
                stacks.back().push_back(rule);
                continue;
            }
        }
        stacks.push_back({rule});
    }

    // The table between rules i and j, when its lines hold values in columns.
    std::vector<TableChar> stackChars;
    auto tableBetween = [&](const std::vector<LineSegment>& stack, std::size_t i, std::size_t j, DetectedTable& out) {
        double left = stack[i].x1;
        double right = stack[i].x2;
        for (std::size_t k = i; k <= j; ++k) {
            left = std::min(left, stack[k].x1);
            right = std::max(right, stack[k].x2);
        }
        std::vector<double> ys;
        for (std::size_t k = i; k <= j; ++k)
            ys.push_back(pageHeight - stack[k].midY());
        const std::vector<TextLine> all = linesIn(stackChars, pageHeight, left, right, ys.front(), ys.back());
        if (all.size() < 2)
            return false;
        // Body lines lie below the rule under the header, when there is one.
        std::vector<TextLine> body;
        if (ys.size() > 2)
            for (const TextLine& line : all)
                if (line.top >= ys[1])
                    body.push_back(line);
        if (body.size() < 2)
            body = all;
        std::vector<double> xs{left};
        for (double edge : gapEdges(body, all, medianSize(body)))
            xs.push_back(edge);
        xs.push_back(right);
        if (xs.size() < 3 || int(xs.size()) - 1 > kMostColumns)
            return false;
        DetectedTable table = gridOf(xs, ys);
        fillCellTextFromChars(stackChars, pageHeight, table);
        splitRowsAtTextLines(stackChars, pageHeight, table, true);
        if (!holdsValues(table))
            return false;
        out = std::move(table);
        return true;
    };

    std::vector<DetectedTable> tables;
    for (const std::vector<LineSegment>& stack : stacks) {
        if (stack.size() < 2)
            continue;
        // Every window of the stack reads only the characters around it.
        double left = stack.front().x1;
        double right = stack.front().x2;
        for (const LineSegment& rule : stack) {
            left = std::min(left, rule.x1);
            right = std::max(right, rule.x2);
        }
        stackChars.clear();
        std::copy_if(chars.begin(), chars.end(), std::back_inserter(stackChars), [&](const TableChar& ch) {
            return ch.centreX >= left && ch.centreX <= right && ch.centreY <= stack.front().midY()
                && ch.centreY >= stack.back().midY();
        });
        if (stackChars.empty())
            continue;
        for (std::size_t i = 0; i + 1 < stack.size();) {
            std::size_t j = stack.size() - 1;
            DetectedTable table;
            while (j > i && !tableBetween(stack, i, j, table))
                --j;
            if (j == i) {
                ++i;
                continue;
            }
            qDebug() << "[TableDetector] Table between horizontal rules:" << table.rows << "x" << table.cols;
            tables.push_back(std::move(table));
            i = j + 1;
        }
    }
    return tables;
}

} // namespace Varnethert
