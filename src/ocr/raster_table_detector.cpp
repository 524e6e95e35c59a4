#include "ocr/raster_table_detector.h"

#include "pdf/disjoint_sets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace Varnethert {

namespace {

// A run being followed along a row or a column. It ends where more than
// maxGapPx light pixels follow its last dark one, which is only known at the
// next dark pixel or at the end of the line; its last pixel is lastDark
// either way.
struct OpenRun {
    // first and lastDark mean something only while open is true.
    int first = 0;
    int lastDark = 0;
    bool open = false;
};

void endRun(OpenRun& run, int position, const RasterTableParams& params, std::vector<RasterRun>& runs)
{
    // Both ends are dark pixels, so a kept run covers at least minRunPx + 1 of them: with 40,
    // first 10 and last 50 is kept, last 49 is dropped.
    if (run.lastDark - run.first >= params.minRunPx)
        runs.push_back({position, run.first, run.lastDark});
    run.open = false;
}

// Dark pixel i of the line at `position`.
inline void addDark(OpenRun& run, int position, int i, const RasterTableParams& params, std::vector<RasterRun>& runs)
{
    // The difference less one counts the light pixels in between. With maxGapPx 2, dark pixels at
    // 10 and 13 stay in one run, while 10 and 14 have three light ones between them and start a
    // new run.
    if (run.open && i - run.lastDark - 1 > params.maxGapPx)
        endRun(run, position, params, runs);
    if (!run.open) {
        run.open = true;
        run.first = i;
    }
    run.lastDark = i;
}

// The horizontal and vertical runs in one pass over the rows, in memory
// order: each row is turned into a dark mask, and only its dark pixels (a
// few in a hundred on a page of text) are visited, each extending the run of
// its row and that of its column.
void scanRuns(const unsigned char* pixels, int width, int height, int stride, const RasterTableParams& params,
              std::vector<RasterRun>& horizontal, std::vector<RasterRun>& vertical)
{
    std::vector<OpenRun> columns(static_cast<std::size_t>(width));
    // The extra eight bytes stay zero, so the eight-byte read below stays inside the buffer even
    // from the last column.
    std::vector<uint8_t> dark(static_cast<std::size_t>(width) + sizeof(uint64_t), 0);
    for (int y = 0; y < height; ++y) {
        const unsigned char* p = pixels + std::size_t(y) * std::size_t(stride);
        // The weights add up to 256, so the shift by 8 gives a luminance of 0 to 255. The fourth
        // byte, alpha, plays no part.
        for (int x = 0; x < width; ++x, p += 4)
            dark[std::size_t(x)] = ((150 * p[1] + 77 * p[2] + 29 * p[0]) >> 8) < params.darkThreshold;
        OpenRun row;
        for (int x = 0; x < width;) {
            uint64_t eight = 0;
            std::memcpy(&eight, dark.data() + x, sizeof eight);
            if (eight == 0) { // the padding past the row's end is light
                x += int(sizeof eight);
                continue;
            }
            // With a dark pixel somewhere in the eight, the walk goes on one pixel at a time, so
            // none is missed or counted twice.
            if (dark[std::size_t(x)]) {
                addDark(row, y, x, params, horizontal);
                addDark(columns[std::size_t(x)], x, y, params, vertical);
            }
            ++x;
        }
        if (row.open)
            endRun(row, y, params, horizontal);
    }
    // A column's run that reaches the bottom row has no later dark pixel to close it, so it is
    // closed here. The vertical runs are not in column order; mergeRasterRuns sorts them.
    for (int x = 0; x < width; ++x)
        if (columns[std::size_t(x)].open)
            endRun(columns[std::size_t(x)], x, params, vertical);
}

// On a tie the lower index wins. The result is a valid index only when positions is not empty.
std::size_t nearestIndex(const std::vector<double>& positions, double value)
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < positions.size(); ++i)
        if (std::abs(positions[i] - value) < std::abs(positions[best] - value))
            best = i;
    return best;
}

// borders[g][k]: grid line g covers edge k (a column for horizontal lines,
// a row for vertical ones).
std::vector<std::vector<bool>> markBorders(const std::vector<RasterLine>& lines, const std::vector<double>& grid,
                                           const std::vector<double>& across, const RasterTableParams& params)
{
    // across must hold at least one position, or the subtraction wraps round; detectRasterTables
    // makes sure of two in both directions first.
    std::vector<std::vector<bool>> borders(grid.size(), std::vector<bool>(across.size() - 1, false));
    for (const RasterLine& line : lines) {
        const std::size_t g = nearestIndex(grid, line.position);
        if (std::abs(grid[g] - line.position) > 1.5 * params.clusterTolPx)
            continue;
        for (std::size_t k = 0; k + 1 < across.size(); ++k) {
            const double from = across[k];
            const double to = across[k + 1];
            // Negative when the line lies wholly beside the edge. For an edge from 100 to 200 and
            // a coverage of 0.8, a line from 110 to 195 covers 85 and marks it. Shares of several
            // lines are not added up: one line must cover enough alone.
            const double covered = std::min(to, double(line.end)) - std::max(from, double(line.start));
            if (covered >= (to - from) * params.edgeCoverage)
                borders[g][k] = true;
        }
    }
    return borders;
}

std::vector<double> linePositions(const std::vector<RasterLine>& lines)
{
    std::vector<double> positions;
    positions.reserve(lines.size());
    for (const RasterLine& line : lines)
        positions.push_back(line.position);
    return positions;
}

// The rulings that meet one another, directly or through others: a table's
// own lines, apart from a page frame, a rule under a heading or the
// underline of a word that none of them touches.
struct RulingGroup {
    std::vector<RasterLine> horizontal;
    std::vector<RasterLine> vertical;
};

bool rulingsMeet(const RasterLine& h, const RasterLine& v, int tol)
{
    return v.position >= h.start - tol && v.position <= h.end + tol && h.position >= v.start - tol
        && h.position <= v.end + tol;
}

// The groups that hold lines of both directions, in the order of their
// first horizontal line.
std::vector<RulingGroup> connectedRulings(const std::vector<RasterLine>& horizontal,
                                          const std::vector<RasterLine>& vertical, int tol)
{
    const std::size_t nh = horizontal.size();
    DisjointSets sets(nh + vertical.size());
    // Only the vertical lines within a horizontal line's extent can meet it.
    std::vector<std::size_t> byColumn(vertical.size());
    for (std::size_t v = 0; v < vertical.size(); ++v)
        byColumn[v] = v;
    std::sort(byColumn.begin(), byColumn.end(),
              [&vertical](std::size_t a, std::size_t b) { return vertical[a].position < vertical[b].position; });
    for (std::size_t h = 0; h < nh; ++h) {
        auto v = std::lower_bound(byColumn.begin(), byColumn.end(), double(horizontal[h].start - tol),
                                  [&vertical](std::size_t i, double x) { return vertical[i].position < x; });
        for (; v != byColumn.end() && vertical[*v].position <= horizontal[h].end + tol; ++v)
            if (rulingsMeet(horizontal[h], vertical[*v], tol))
                sets.join(h, nh + *v);
    }

    std::vector<RulingGroup> groups;
    std::vector<int> groupOfRoot(nh + vertical.size(), -1);
    auto groupOf = [&](std::size_t i) -> RulingGroup& {
        const std::size_t root = sets.root(i);
        if (groupOfRoot[root] < 0) {
            groupOfRoot[root] = int(groups.size());
            groups.emplace_back();
        }
        return groups[std::size_t(groupOfRoot[root])];
    };
    for (std::size_t h = 0; h < nh; ++h)
        groupOf(h).horizontal.push_back(horizontal[h]);
    for (std::size_t v = 0; v < vertical.size(); ++v)
        groupOf(nh + v).vertical.push_back(vertical[v]);
    std::erase_if(groups, [](const RulingGroup& g) { return g.horizontal.empty() || g.vertical.empty(); });
    return groups;
}

// Whether an inner horizontal and an inner vertical grid line cross, each
// running on both sides of the crossing: rulings that divide an area into
// rows and columns. A frame, a frame with a rule under its heading, or a box
// whose heading is split in two meets its inner lines only at T joints.
bool innerRulingsCross(const std::vector<std::vector<bool>>& top, const std::vector<std::vector<bool>>& left,
                       int rows, int cols)
{
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < cols; ++c)
            if (top[r][c - 1] && top[r][c] && left[c][r - 1] && left[c][r])
                return true;
    return false;
}

// The table that one group of rulings forms, if it forms one.
std::optional<DetectedTable> gridTable(const std::vector<RasterLine>& horizontal,
                                       const std::vector<RasterLine>& vertical, const RasterTableParams& params)
{
    const std::vector<double> rowPos = clusterPositions(linePositions(horizontal), params.clusterTolPx);
    const std::vector<double> colPos = clusterPositions(linePositions(vertical), params.clusterTolPx);
    const int rows = int(rowPos.size()) - 1;
    const int cols = int(colPos.size()) - 1;
    if (rows < params.minRows || cols < params.minCols || rows < 1 || cols < 1)
        return std::nullopt;

    // top[r][c]: the top border of column c on grid line r; left[c][r]: the
    // left border of row r on grid line c.
    const std::vector<std::vector<bool>> top = markBorders(horizontal, rowPos, colPos, params);
    const std::vector<std::vector<bool>> left = markBorders(vertical, colPos, rowPos, params);
    if (!innerRulingsCross(top, left, rows, cols))
        return std::nullopt;

    const double s = 72.0 / (params.dpi <= 1 ? 200.0 : params.dpi);
    DetectedTable table;
    std::vector<std::vector<bool>> covered(std::size_t(rows), std::vector<bool>(std::size_t(cols), false));
    int bordered = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (covered[r][c])
                continue;
            const bool hasTop = top[r][c];
            const bool hasLeft = left[c][r];
            if (!hasTop && !hasLeft) {
                covered[r][c] = true;
                continue;
            }
            int colSpan = 1;
            while (c + colSpan < cols && !left[c + colSpan][r])
                ++colSpan;
            int rowSpan = 1;
            while (r + rowSpan < rows) {
                bool anyTop = false;
                for (int k = c; k < c + colSpan; ++k)
                    anyTop = anyTop || top[r + rowSpan][k];
                if (anyTop)
                    break;
                ++rowSpan;
            }
            for (int rr = r; rr < r + rowSpan; ++rr)
                for (int cc = c; cc < c + colSpan; ++cc)
                    covered[rr][cc] = true;
            if (hasTop && hasLeft && top[r + rowSpan][c] && left[c + colSpan][r])
                ++bordered;
            TableCell cell;
            cell.row = r;
            cell.col = c;
            cell.rowSpan = rowSpan;
            cell.colSpan = colSpan;
            cell.x = colPos[c] * s;
            cell.y = rowPos[r] * s;
            cell.width = (colPos[c + colSpan] - colPos[c]) * s;
            cell.height = (rowPos[r + rowSpan] - rowPos[r]) * s;
            table.cells.push_back(std::move(cell));
        }
    }
    if (bordered < params.minBorderedCells)
        return std::nullopt;
    table.x = colPos.front() * s;
    table.y = rowPos.front() * s;
    table.width = (colPos.back() - colPos.front()) * s;
    table.height = (rowPos.back() - rowPos.front()) * s;
    table.rows = rows;
    table.cols = cols;
    for (int r = 0; r < rows; ++r)
        table.rowHeights.push_back((rowPos[r + 1] - rowPos[r]) * s);
    for (int c = 0; c < cols; ++c)
        table.colWidths.push_back((colPos[c + 1] - colPos[c]) * s);
    table.hasBorders = true;
    return table;
}

} // namespace

std::vector<RasterLine> mergeRasterRuns(std::vector<RasterRun> runs, int posTol, int overlapTol)
{
    // The loop below compares a run only with the line being built, so runs that belong together
    // must be neighbours in this order.
    std::sort(runs.begin(), runs.end(), [](const RasterRun& a, const RasterRun& b) {
        return a.position != b.position ? a.position < b.position : a.first < b.first;
    });
    std::vector<RasterLine> lines;
    std::size_t i = 0;
    while (i < runs.size()) {
        int start = runs[i].first;
        int end = runs[i].last;
        int lowest = runs[i].position;
        int highest = runs[i].position;
        int lastJoined = runs[i].position;
        std::size_t j = i + 1;
        for (; j < runs.size(); ++j) {
            const RasterRun& run = runs[j];
            // The position is compared with the last joined run, not the first, so a thick ruling
            // on rows 10, 11, 12 and 13 stays one line at a tolerance of 2. Along the line a gap
            // shows as a negative overlap: an end at 100 and a start at 108 give -8, which a
            // tolerance of 8 still joins.
            if (std::abs(run.position - lastJoined) > posTol
                || std::min(run.last, end) - std::max(run.first, start) < -overlapTol)
                break;
            start = std::min(start, run.first);
            end = std::max(end, run.last);
            lowest = std::min(lowest, run.position);
            highest = std::max(highest, run.position);
            lastJoined = run.position;
        }
        // The middle of the outermost positions: rows 10 and 11 give 10.5.
        lines.push_back({(lowest + highest) / 2.0, start, end});
        i = j;
    }
    return lines;
}

// The tolerance counts from the cluster's first position, so clusters cannot creep: with tol 3,
// the positions 10, 12, 13 and 14 give one cluster of the first three and another for 14. tol must
// not be negative, or a position would fail its own test and the loop would not advance.
std::vector<double> clusterPositions(std::vector<double> positions, int tol)
{
    std::sort(positions.begin(), positions.end());
    std::vector<double> means;
    std::size_t i = 0;
    while (i < positions.size()) {
        const double first = positions[i];
        double sum = 0;
        std::size_t j = i;
        for (; j < positions.size() && positions[j] <= first + tol; ++j)
            sum += positions[j];
        means.push_back(sum / double(j - i));
        i = j;
    }
    return means;
}

std::vector<DetectedTable> detectRasterTables(const unsigned char* pixels, int width, int height, int stride,
                                              const RasterTableParams& params)
{
    if (!pixels || width < 2 * params.minRunPx || height < 2 * params.minRunPx || stride < 4 * width)
        return {};
    std::vector<RasterRun> horizontalRuns;
    std::vector<RasterRun> verticalRuns;
    scanRuns(pixels, width, height, stride, params, horizontalRuns, verticalRuns);
    if (horizontalRuns.empty() || verticalRuns.empty())
        return {};
    const std::vector<RasterLine> horizontal =
        mergeRasterRuns(std::move(horizontalRuns), params.mergePosTolPx, params.mergeOverlapTolPx);
    const std::vector<RasterLine> vertical =
        mergeRasterRuns(std::move(verticalRuns), params.mergePosTolPx, params.mergeOverlapTolPx);

    std::vector<DetectedTable> tables;
    for (const RulingGroup& group : connectedRulings(horizontal, vertical, params.mergeOverlapTolPx)) {
        std::optional<DetectedTable> table = gridTable(group.horizontal, group.vertical, params);
        if (table)
            tables.push_back(std::move(*table));
    }
    std::sort(tables.begin(), tables.end(), [](const DetectedTable& a, const DetectedTable& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    return tables;
}

} // namespace Varnethert
