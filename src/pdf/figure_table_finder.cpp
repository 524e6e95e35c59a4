#include "pdf/figure_table_finder.h"

#include "pdf/unicode_text.h"

#include <QDebug>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Varnethert {

namespace {

// Fewest lines of figures that make a table; shorter aligned groups are left
// to the general alignment step.
constexpr int kFewestBodyLines = 3;
constexpr int kMostHeaderLines = 3;
constexpr int kMostColumns = 20;

// A figure as statistical tables print it: grouped digits, decimals, signs,
// currency, percent, negatives in brackets, footnote marks after it, and the
// usual marks for a missing value; dates in figures too.
bool isFigureText(const std::string& utf8)
{
    static const QRegularExpression figure(QStringLiteral(
        "^[(\\[]?[+\\-\\x{2212}\\x{2013}]?(?:[$\\x{20AC}\\x{00A3}\\x{00A5}]\\s?)?"
        "(\\d{1,4}[/.\\-]\\d{1,2}[/.\\-]\\d{2,4}|\\d[\\d,.']*|\\d{1,3}(?:[ \\x{00A0}\\x{2009}\\x{202F}]\\d{3})+(?:[.,]\\d+)?)"
        "\\s?%?[)\\]]?[*\\x{2020}\\x{2021}\\x{00B9}\\x{00B2}\\x{00B3}\\x{2070}\\x{2074}-\\x{2079}]*$"));
    static const QRegularExpression missing(QStringLiteral(
        "^([\\-\\x{2013}\\x{2014}\\x{2026}]|\\.\\.|[xX]|n/?a|N/?A|\\((NA|X|D|Z|S)\\))$"));
    const QString text = QString::fromStdString(utf8).trimmed();
    return !text.isEmpty() && (figure.match(text).hasMatch() || missing.match(text).hasMatch());
}

// A caption, source or note line: it parts two tables even where it is
// short enough to stand in the label column.
bool isCaptionText(const std::string& utf8)
{
    static const QRegularExpression caption(QStringLiteral(
        "^(Table|TABLE|Tab\\.|Figure|Fig\\.|Source|SOURCE|Sources|Note|NOTE|Notes|\\x{8868}|\\x{56FE}|"
        "\\x{6765}\\x{6E90}|\\x{8CC7}\\x{6599}\\x{4F86}\\x{6E90}|\\x{6CE8})"
        "(\\s|:|\\x{FF1A}|\\d|$)"));
    return caption.match(QString::fromStdString(utf8)).hasMatch();
}

struct Span {
    double lo = 0;
    double hi = 0;
    double centre() const { return (lo + hi) / 2; }
};

// One line as this step reads it.
struct FigureLine {
    const PieceLine* source = nullptr;
    std::vector<TextPiece> pieces; // leaders dropped
    std::vector<TextPiece> label;  // the pieces before the trailing figures
    std::vector<TextPiece> figures;
    bool body = false;      // a label (or none) followed by figures
    bool labelOnly = false; // a single piece of text
    double size = 0;
};

FigureLine readLine(const PieceLine& line)
{
    FigureLine out;
    out.source = &line;
    out.pieces = withLeadersDropped(line).pieces;
    if (out.pieces.empty())
        return out;
    out.size = out.pieces.front().fontSize;
    std::size_t firstFigure = out.pieces.size();
    while (firstFigure > 0 && isFigureText(out.pieces[firstFigure - 1].text))
        --firstFigure;
    out.label.assign(out.pieces.begin(), out.pieces.begin() + std::ptrdiff_t(firstFigure));
    out.figures.assign(out.pieces.begin() + std::ptrdiff_t(firstFigure), out.pieces.end());
    out.body = !out.figures.empty() && out.label.size() <= 1 && (out.label.size() == 1 || out.figures.size() >= 2);
    out.labelOnly = out.pieces.size() == 1 && out.figures.empty();
    return out;
}

double gapBelow(const FigureLine& upper, const FigureLine& lower)
{
    return upper.source->bottom - lower.source->top;
}

bool closeEnough(const FigureLine& upper, const FigureLine& lower)
{
    return gapBelow(upper, lower) <= 2.2 * std::max(lower.source->height(), 1.0);
}

double medianSize(const std::vector<FigureLine>& lines, std::size_t from, std::size_t to)
{
    std::vector<double> sizes;
    for (std::size_t i = from; i <= to; ++i)
        for (const TextPiece& p : lines[i].pieces)
            sizes.push_back(p.fontSize);
    if (sizes.empty())
        return 10;
    std::nth_element(sizes.begin(), sizes.begin() + std::ptrdiff_t(sizes.size() / 2), sizes.end());
    return std::max(sizes[sizes.size() / 2], 1.0);
}

// Figure columns: the spans that no gap between the body lines' figures
// parts. Where one line puts two figures into one span (columns set out of
// line with each other), the span parts again at the figures' right edges.
std::vector<Span> figureColumns(const std::vector<FigureLine>& lines, std::size_t from, std::size_t to, double m)
{
    std::vector<Span> spans;
    for (std::size_t i = from; i <= to; ++i)
        if (lines[i].body)
            for (const TextPiece& p : lines[i].figures)
                spans.push_back({p.left, p.right});
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.lo < b.lo; });
    std::vector<Span> merged;
    for (const Span& s : spans) {
        if (!merged.empty() && s.lo <= merged.back().hi + 0.1 * m)
            merged.back().hi = std::max(merged.back().hi, s.hi);
        else
            merged.push_back(s);
    }
    std::vector<Span> columns;
    for (const Span& group : merged) {
        bool crowded = false;
        std::vector<const TextPiece*> members;
        for (std::size_t i = from; i <= to; ++i) {
            if (!lines[i].body)
                continue;
            int inGroup = 0;
            for (const TextPiece& p : lines[i].figures) {
                if (p.left >= group.lo && p.right <= group.hi) {
                    ++inGroup;
                    members.push_back(&p);
                }
            }
            crowded = crowded || inGroup > 1;
        }
        if (!crowded) {
            columns.push_back(group);
            continue;
        }
        std::sort(members.begin(), members.end(), [](const TextPiece* a, const TextPiece* b) { return a->right < b->right; });
        for (std::size_t k = 0; k < members.size(); ++k) {
            if (k == 0 || members[k]->right - members[k - 1]->right > m)
                columns.push_back({members[k]->left, members[k]->right});
            columns.back().lo = std::min(columns.back().lo, members[k]->left);
            columns.back().hi = std::max(columns.back().hi, members[k]->right);
        }
    }
    return columns;
}

int columnOfFigure(const std::vector<Span>& columns, const TextPiece& p)
{
    const double centre = (p.left + p.right) / 2;
    int best = 0;
    double bestDistance = 1e300;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (centre >= columns[k].lo && centre <= columns[k].hi)
            return int(k);
        const double d = std::min(std::abs(centre - columns[k].lo), std::abs(centre - columns[k].hi));
        if (d < bestDistance) {
            bestDistance = d;
            best = int(k);
        }
    }
    return best;
}

// The figure columns a header piece stands over. Each column owns the room
// up to halfway to its neighbours; the piece covers a column when a good part
// of the piece, or most of the column's room, lies there. A header centred
// over a group of columns thus spans them all, however narrow it is, and a
// wide header over one column stays there.
std::pair<int, int> columnsUnder(const std::vector<Span>& columns, const TextPiece& p)
{
    const double width = std::max(p.right - p.left, 0.1);
    int first = -1;
    int last = -1;
    int best = 0;
    double bestOverlap = -1;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const double lo = k == 0 ? -1e300 : (columns[k - 1].hi + columns[k].lo) / 2;
        const double hi = k + 1 == columns.size() ? 1e300 : (columns[k].hi + columns[k + 1].lo) / 2;
        const double overlap = std::min(p.right, hi) - std::max(p.left, lo);
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = int(k);
        }
        const bool boundedRoom = k > 0 && k + 1 < columns.size();
        if (overlap >= 0.3 * width || (boundedRoom && overlap >= 0.5 * (hi - lo))) {
            if (first < 0)
                first = int(k);
            last = int(k);
        }
    }
    if (first < 0)
        first = last = best;
    // Over right-aligned figures a header centred on its cells is centred on
    // the right edge of the first figures of a pair: it spans the pair,
    // unless it is set flush with that edge.
    const std::size_t k = std::size_t(last);
    const double centre = (p.left + p.right) / 2;
    if (first == last && k + 1 < columns.size() && std::abs(centre - columns[k].hi) <= 0.25 * width
        && p.right > columns[k].hi + 0.25 * width)
        ++last;
    return {first, last};
}

struct HeaderCell {
    int first = 0;
    int last = 0;
    std::vector<const TextPiece*> pieces;
};

// The cells of a header line, or nothing when the line is no header of the
// table: a line that starts among the labels and runs on over the figures
// (a caption, a sentence) ends the header.
bool headerCells(const FigureLine& line, const std::vector<Span>& columns, bool hasLabel, double m,
                 std::vector<HeaderCell>& cells)
{
    cells.clear();
    const double firstLo = columns.front().lo;
    const double lastHi = columns.back().hi;
    bool overFigures = false;
    for (const TextPiece& p : line.pieces) {
        const bool stub = p.left < firstLo - m && p.right <= firstLo + 0.25 * m;
        const bool overColumns = (p.left + p.right) / 2 >= firstLo - 0.5 * m && p.left >= firstLo - 3 * m
                              && p.right <= lastHi + 4 * m;
        if (stub && hasLabel) {
            if (!cells.empty() && cells.back().last == -1) {
                cells.back().pieces.push_back(&p);
            } else {
                cells.push_back({-1, -1, {&p}});
            }
            continue;
        }
        if (!overColumns)
            return false;
        overFigures = true;
        const auto [first, last] = columnsUnder(columns, p);
        if (!cells.empty() && cells.back().last >= first) {
            cells.back().last = std::max(cells.back().last, last);
            cells.back().pieces.push_back(&p);
        } else {
            cells.push_back({first, last, {&p}});
        }
    }
    return overFigures;
}

TableCell cellOf(const std::vector<const TextPiece*>& pieces, int row, int col, int colSpan)
{
    TableCell cell;
    cell.row = row;
    cell.col = col;
    cell.colSpan = colSpan;
    cell.text = joinedText(pieces);
    cell.fontName = pieces.front()->fontName;
    cell.fontSize = pieces.front()->halfPoints;
    cell.bold = pieces.front()->bold;
    cell.italic = pieces.front()->italic;
    return cell;
}

class RunReader {
public:
    RunReader(const std::vector<FigureLine>& lines, double pageHeight, std::size_t headerFloor)
        : m_lines(lines), m_pageHeight(pageHeight), m_headerFloor(headerFloor)
    {
    }

    // The table of the body lines from..to (inclusive), or none.
    bool read(std::size_t from, std::size_t to, DetectedTable& table)
    {
        while (to > from && !m_lines[to].body)
            --to;
        int bodyLines = 0;
        for (std::size_t i = from; i <= to; ++i)
            bodyLines += m_lines[i].body ? 1 : 0;
        if (bodyLines < kFewestBodyLines)
            return false;
        const double m = medianSize(m_lines, from, to);
        const std::vector<Span> columns = figureColumns(m_lines, from, to, m);
        if (columns.empty())
            return false;
        if (isContentsList(from, to, columns))
            return false;
        bool hasLabel = false;
        for (std::size_t i = from; i <= to; ++i)
            hasLabel = hasLabel || !m_lines[i].label.empty() || m_lines[i].labelOnly;
        const int labelCols = hasLabel ? 1 : 0;
        const int cols = labelCols + int(columns.size());
        if (cols < 2 || cols > kMostColumns)
            return false;

        std::vector<std::vector<HeaderCell>> header;
        const std::size_t top = headerAbove(from, columns, hasLabel, m, header);
        const std::vector<double> xs = columnEdges(top, to, columns, hasLabel, m);
        const std::vector<std::pair<std::size_t, std::size_t>> rows = rowsOf(top, from, to, m);
        const std::vector<double> ys = rowEdges(rows);

        table = emptyGrid(xs, ys);
        auto place = [&](TableCell cell) {
            cell.x = xs[std::size_t(cell.col)];
            cell.width = xs[std::size_t(cell.col + cell.colSpan)] - cell.x;
            cell.y = ys[std::size_t(cell.row)];
            cell.height = ys[std::size_t(cell.row) + 1] - cell.y;
            table.cells.push_back(std::move(cell));
        };
        int row = 0;
        for (const std::vector<HeaderCell>& line : header) {
            for (const HeaderCell& hc : line) {
                const int col = hc.first < 0 ? 0 : labelCols + hc.first;
                const int span = hc.first < 0 ? 1 : hc.last - hc.first + 1;
                place(cellOf(hc.pieces, row, col, span));
            }
            ++row;
        }
        for (std::size_t r = header.size(); r < rows.size(); ++r, ++row) {
            // The row's label from all its lines, its figures from the one
            // line that holds them.
            std::vector<const TextPiece*> label;
            const FigureLine* figures = nullptr;
            for (std::size_t i = rows[r].first; i <= rows[r].second; ++i) {
                if (const TextPiece* piece = labelOf(m_lines[i]))
                    label.push_back(piece);
                if (m_lines[i].body)
                    figures = &m_lines[i];
            }
            if (!label.empty())
                place(cellOf(label, row, 0, 1));
            if (!figures)
                continue;
            std::vector<std::vector<const TextPiece*>> perColumn(columns.size());
            for (const TextPiece& p : figures->figures)
                perColumn[std::size_t(columnOfFigure(columns, p))].push_back(&p);
            for (std::size_t k = 0; k < columns.size(); ++k)
                if (!perColumn[k].empty())
                    place(cellOf(perColumn[k], row, labelCols + int(k), 1));
        }
        if (table.cells.size() < 4)
            return false;
        fillGridHoles(table);
        qDebug() << "[TableDetector] Table of figures:" << table.rows << "x" << table.cols;
        return true;
    }

    // The header lines right above `from` (their cells in `header`, top
    // first) and the first line they take.
    std::size_t headerAbove(std::size_t from, const std::vector<Span>& columns, bool hasLabel, double m,
                            std::vector<std::vector<HeaderCell>>& header) const
    {
        std::size_t top = from;
        std::vector<HeaderCell> cells;
        while (top > m_headerFloor && int(header.size()) < kMostHeaderLines
               && closeEnough(m_lines[top - 1], m_lines[top]) && !m_lines[top - 1].pieces.empty()
               && headerCells(m_lines[top - 1], columns, hasLabel, m, cells)) {
            header.insert(header.begin(), cells);
            --top;
        }
        return top;
    }

    // Column edges: the label column up to just before the first figures,
    // then midway between the figure columns.
    std::vector<double> columnEdges(std::size_t top, std::size_t to, const std::vector<Span>& columns, bool hasLabel,
                                    double m) const
    {
        double left = columns.front().lo;
        double right = columns.back().hi;
        for (std::size_t i = top; i <= to; ++i) {
            for (const TextPiece& p : m_lines[i].pieces) {
                left = std::min(left, p.left);
                right = std::max(right, p.right);
            }
        }
        std::vector<double> xs{left};
        if (hasLabel)
            xs.push_back(std::max(left + 1, columns.front().lo - 0.25 * m));
        for (std::size_t k = 1; k < columns.size(); ++k)
            xs.push_back((columns[k - 1].hi + columns[k].lo) / 2);
        xs.push_back(std::max(right, xs.back() + 1));
        return xs;
    }

    // Rows as first and last line: each header line, then each body line
    // with the lines of its label that wrapped before it.
    std::vector<std::pair<std::size_t, std::size_t>> rowsOf(std::size_t top, std::size_t from, std::size_t to,
                                                            double m) const
    {
        std::vector<std::pair<std::size_t, std::size_t>> rows;
        for (std::size_t i = top; i < from; ++i)
            rows.emplace_back(i, i);
        for (std::size_t i = from; i <= to; ++i) {
            std::size_t last = i;
            bool figures = m_lines[i].body;
            while (last < to && continuesLabel(m_lines[last], m_lines[last + 1], m)
                   && !(figures && m_lines[last + 1].body)) {
                ++last;
                figures = figures || m_lines[last].body;
            }
            rows.emplace_back(i, last);
            i = last;
        }
        return rows;
    }

    // Row edges (top-down), midway between the rows' lines.
    std::vector<double> rowEdges(const std::vector<std::pair<std::size_t, std::size_t>>& rows) const
    {
        std::vector<double> ys{m_pageHeight - m_lines[rows.front().first].source->top};
        for (std::size_t r = 1; r < rows.size(); ++r)
            ys.push_back(m_pageHeight
                         - (m_lines[rows[r - 1].second].source->bottom + m_lines[rows[r].first].source->top) / 2);
        ys.push_back(m_pageHeight - m_lines[rows.back().second].source->bottom);
        return ys;
    }

    static DetectedTable emptyGrid(const std::vector<double>& xs, const std::vector<double>& ys)
    {
        DetectedTable table;
        table.x = xs.front();
        table.y = ys.front();
        table.width = xs.back() - xs.front();
        table.height = ys.back() - ys.front();
        table.rows = int(ys.size()) - 1;
        table.cols = int(xs.size()) - 1;
        table.hasBorders = false;
        for (std::size_t k = 1; k < xs.size(); ++k)
            table.colWidths.push_back(xs[k] - xs[k - 1]);
        for (std::size_t r = 1; r < ys.size(); ++r)
            table.rowHeights.push_back(std::max(4.0, ys[r] - ys[r - 1]));
        return table;
    }

    // The label piece of a line: its only piece or the one before its figures.
    static const TextPiece* labelOf(const FigureLine& line)
    {
        if (line.labelOnly)
            return &line.pieces.front();
        return line.label.empty() ? nullptr : &line.label.front();
    }

    // Whether a label goes on in the next line: it ends with a comma or a
    // word that cannot end a label, the next line's label starts no further
    // left, and the two lines hold one row's figures at most (a label wraps
    // before its figures or after them). A group heading ends otherwise.
    static bool continuesLabel(const FigureLine& line, const FigureLine& next, double m)
    {
        const TextPiece* label = labelOf(line);
        const TextPiece* nextLabel = labelOf(next);
        if (!label || !nextLabel || (line.body && next.body) || nextLabel->left < label->left - 0.1 * m)
            return false;
        const std::string& text = label->text;
        if (!text.empty() && text.back() == ',')
            return true;
        static const char* const kConnectors[] = {"and", "or", "of", "for", "in", "the", "to", "with", "by", "from", "on", "at"};
        const std::size_t space = text.find_last_of(' ');
        const std::string lastWord = space == std::string::npos ? text : text.substr(space + 1);
        return std::any_of(std::begin(kConnectors), std::end(kConnectors),
                           [&](const char* word) { return lastWord == word; });
    }

    // How far right a line of text between the body lines from..to may
    // reach and still stay inside the label column (a group heading) rather
    // than run over the figures.
    double labelColumnEnd(std::size_t from, std::size_t to) const
    {
        const double m = medianSize(m_lines, from, to);
        const std::vector<Span> columns = figureColumns(m_lines, from, to, m);
        return columns.empty() ? std::numeric_limits<double>::infinity() : columns.front().lo - 0.25 * m;
    }

private:
    // Titles with page numbers (a table of contents, an index): one column
    // of whole numbers that never decrease down the lines.
    bool isContentsList(std::size_t from, std::size_t to, const std::vector<Span>& columns) const
    {
        if (columns.size() != 1)
            return false;
        long long previous = -1;
        for (std::size_t i = from; i <= to; ++i) {
            if (!m_lines[i].body)
                continue;
            const std::string& text = m_lines[i].figures.back().text;
            if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return false;
            const long long page = std::stoll(text);
            if (page < previous)
                return false;
            previous = page;
        }
        return true;
    }

    const std::vector<FigureLine>& m_lines;
    double m_pageHeight;
    std::size_t m_headerFloor;
};

} // namespace

std::vector<DetectedTable> FigureTableFinder::find(const std::vector<PieceLine>& pieceLines, double pageHeight)
{
    std::vector<FigureLine> lines;
    lines.reserve(pieceLines.size());
    for (const PieceLine& line : pieceLines)
        lines.push_back(readLine(line));

    std::vector<DetectedTable> tables;
    std::size_t floor = 0; // lines above it belong to an earlier table
    std::size_t i = 0;
    while (i < lines.size()) {
        if (!lines[i].body) {
            ++i;
            continue;
        }
        // Body lines and group headings, close together.
        std::size_t end = i;
        while (end + 1 < lines.size() && (lines[end + 1].body || lines[end + 1].labelOnly)
               && closeEnough(lines[end], lines[end + 1]))
            ++end;
        // A line of text that runs over the figures (a caption, a note, a
        // sentence) parts the lines into two tables.
        RunReader reader(lines, pageHeight, floor);
        std::size_t stop = end;
        const double labelsEnd = reader.labelColumnEnd(i, end);
        for (std::size_t k = i + 1; k <= end; ++k) {
            if (lines[k].labelOnly
                && (isCaptionText(lines[k].pieces.front().text) || lines[k].pieces.front().right > labelsEnd)) {
                stop = k - 1;
                break;
            }
        }
        // Label lines right above the first figures (a group heading, a
        // label that wraps) belong to the body too.
        std::size_t begin = i;
        const double bodyLabelsEnd = stop == end ? labelsEnd : reader.labelColumnEnd(i, stop);
        while (begin > floor && lines[begin - 1].labelOnly && closeEnough(lines[begin - 1], lines[begin])
               && !isCaptionText(lines[begin - 1].pieces.front().text)
               && lines[begin - 1].pieces.front().right <= bodyLabelsEnd)
            --begin;
        DetectedTable table;
        if (reader.read(begin, stop, table)) {
            tables.push_back(std::move(table));
            floor = stop + 1;
        }
        i = stop + 1;
    }
    return tables;
}

} // namespace Varnethert
