// The page-reading steps of table detection: rulings from the page's paths
// (inside forms too) and the characters for the cell text and for the
// text-aligned tables.
#include "pdf/table_detector.h"

#include "pdf/char_style.h"
#include "pdf/font_names.h"
#include "pdf/overprint_filter.h"
#include "pdf/pdf_page_model.h"
#include "pdf/text_direction.h"
#include "pdf/unicode_text.h"
#include "platform/files/run_stop_scope.h"
#include "platform/fpdf/fpdf.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace Varnethert {

namespace {

// Both masks test the font flags that fontInfo passes on, which follow the PDF font descriptor:
// force-bold is bit 19 (1 << 18 = 0x40000) and italic is bit 7 (1 << 6 = 0x40).
constexpr int kForceBold = 0x40000;
constexpr int kItalic = 0x40;

// Feeds only the log line in extractLines; detection doesn't depend on these numbers.
struct TypeCensus {
    int text = 0;
    int path = 0;
    int image = 0;
    int shading = 0;
    int form = 0;
    int unknown = 0;
};

TypeCensus countTypes(const std::vector<PageObjectEntry>& objects)
{
    TypeCensus census;
    for (const PageObjectEntry& entry : objects) {
        switch (entry.type) {
        case FPDF_PAGEOBJ_TEXT: ++census.text; break;
        case FPDF_PAGEOBJ_PATH: ++census.path; break;
        case FPDF_PAGEOBJ_IMAGE: ++census.image; break;
        case FPDF_PAGEOBJ_SHADING: ++census.shading; break;
        case FPDF_PAGEOBJ_FORM: ++census.form; break;
        default: ++census.unknown; break;
        }
    }
    return census;
}

// Returns the font name of one character and puts its descriptor flags in `flags`, which are
// zeroed first so that a failed call leaves no bits from an earlier character. The reported length
// includes the terminating zero, so names of up to 255 bytes fit. A longer name gives an empty
// string rather than a cut one, and callers must cope with that.
std::string fontInfo(FPDF_TEXTPAGE textPage, int index, int& flags)
{
    char buffer[256] = {};
    flags = 0;
    const unsigned long length = FPDFText_GetFontInfo(textPage, index, buffer, sizeof buffer, &flags);
    if (length == 0 || length > sizeof buffer)
        return {};
    buffer[sizeof buffer - 1] = 0;
    return std::string(buffer);
}

// Whether the rulings of a table divide text into cells. A grid without text
// is a drawing (a chart's axes and gridlines, a form's empty boxes); a frame
// that holds all its text in one cell, or a page-sized frame whose column
// rules part whole columns of running text, encloses the text without
// making it a table.
bool dividesText(const DetectedTable& table, double pageWidth, double pageHeight)
{
    int filled = 0;
    int lines = 0;
    for (const TableCell& cell : table.cells) {
        if (cell.text.empty())
            continue;
        ++filled;
        // A filled cell counts as one line plus one for each newline, so "a\nb\nc" counts as
        // three.
        lines += 1 + int(std::count(cell.text.begin(), cell.text.end(), '\n'));
    }
    if (filled < 2)
        return false;
    constexpr double kPageShare = 0.6;
    constexpr int kRunningTextLines = 8;
    // Both limits must be passed to reject a table. On a 600 x 800 page a frame counts as
    // page-sized from 288000 square points, and with two filled cells it is dropped from 17 lines
    // on. A smaller table may hold cells of any length.
    const bool pageSized = table.width * table.height >= kPageShare * pageWidth * pageHeight;
    return !(pageSized && lines > kRunningTextLines * filled);
}

} // namespace

std::vector<DetectedTable> TableDetector::detect(FPDF_PAGE page) const
{
    if (!page)
        return {};
    return detect(PdfPageModel(page));
}

std::vector<DetectedTable> TableDetector::detect(const PdfPageModel& page) const
{
    std::vector<DetectedTable> result;
    if (!page.loaded())
        return result;
    const double pageHeight = page.height();
    qDebug() << "[TableDetector] ========== Detecting tables ==========";

    // Receives the rulings of sets without a vertical line, which can't form a grid by themselves.
    // They are turned into tables further down, by horizontalRuleTables.
    std::vector<LineSegment> looseRules;
    result = ruledTables(extractLines(page), pageHeight, &looseRules);
    // The characters are read only for a page with rulings.
    const FPDF_TEXTPAGE textPage = result.empty() && looseRules.empty() ? nullptr : page.textPage();
    const std::vector<TableChar> chars = textPage ? collectTableChars(textPage) : std::vector<TableChar>();
    // The text has to be in the cells before the filter below runs, because dividesText judges a
    // grid by its filled cells and their line counts.
    for (DetectedTable& table : result)
        fillCellText(chars, pageHeight, table);
    // Frames are judged on their drawn grid, before a band of value lines
    // becomes rows: page-sized frames hold running text in long cells.
    std::erase_if(result, [&](const DetectedTable& table) { return !dividesText(table, page.width(), pageHeight); });
    for (DetectedTable& table : result)
        splitRowsAtTextLines(chars, pageHeight, table, false);
    std::vector<DetectedTable> aligned;
    // The aligned tables are found before the horizontal-rule candidates are judged, since those
    // are compared with them. The stop request is asked again ahead of each later step, so a
    // stopped run still returns the tables gathered so far.
    if (detectBorderless && !RunStopScope::stopRequested())
        aligned = detectBorderlessTables(page);
    if (!RunStopScope::stopRequested()) {
        for (DetectedTable& candidate : horizontalRuleTables(std::move(looseRules), chars, pageHeight)) {
            // `result` grows inside this loop, so a candidate is tested against the fully ruled
            // grids and also against the candidates accepted before it.
            const bool overlaps = std::any_of(result.begin(), result.end(), [&](const DetectedTable& t) {
                return overlapShareOf(candidate, t) > 0.3;
            });
            // Rules above and below a header (and under the body) frame a
            // table that its alignment reads better: a header spanning
            // groups of columns and labels with leaders stay whole there.
            // The table keeps its drawn rules.
            const auto reading = std::find_if(aligned.begin(), aligned.end(), [&](const DetectedTable& t) {
                // The overlap may pass the limit in either argument order, but the aligned table
                // must have at least as many rows and columns. For a 4 x 3 candidate, an aligned 5
                // x 3 table takes its place, while a 6 x 2 one does not.
                return (overlapShareOf(candidate, t) > 0.3 || overlapShareOf(t, candidate) > 0.3)
                    && t.rows >= candidate.rows && t.cols >= candidate.cols;
            });
            if (overlaps)
                continue;
            if (reading != aligned.end()) {
                // Copied, not moved: `aligned` is searched again for the next candidates and
                // walked once more below, where the overlap test against `result` keeps the same
                // table from being added again.
                result.push_back(*reading);
                result.back().hasBorders = true;
            } else {
                result.push_back(std::move(candidate));
            }
        }
    }

    if (detectBorderless && !RunStopScope::stopRequested()) {
        // Aligned tables come last, so where one overlaps a table already found from rulings, the
        // ruled one wins.
        for (DetectedTable& candidate : aligned) {
            const bool overlaps = std::any_of(result.begin(), result.end(), [&](const DetectedTable& t) {
                return overlapShareOf(candidate, t) > 0.3;
            });
            if (!overlaps)
                result.push_back(std::move(candidate));
        }
    }
    qDebug() << "[TableDetector] Result:" << result.size() << "tables detected";
    return result;
}

// Gathers the rulings of all path objects in page space. The merge done here serves only the
// logged counts; the unmerged segments are returned because buildTable merges them itself, with
// two different gaps.
std::vector<LineSegment> TableDetector::extractLines(const PdfPageModel& page) const
{
    const std::vector<PageObjectEntry>& objects = page.objects();
    qDebug() << "[TableDetector] Page has" << FPDFPage_CountObjects(page.page()) << "objects";

    std::vector<LineSegment> segments;
    PathCounters counters;
    for (const PageObjectEntry& entry : objects) {
        // The entry's form matrix takes the path's coordinates to page space, so rulings drawn
        // inside a form line up with those drawn directly on the page.
        if (entry.type == FPDF_PAGEOBJ_PATH)
            addPathSegments(entry.object, entry.formMatrix, segments, counters);
    }

    const TypeCensus census = countTypes(objects);
    qDebug() << "[TableDetector] Types: text=" << census.text << "path=" << census.path << "image=" << census.image
             << "shading=" << census.shading << "form=" << census.form << "unknown=" << census.unknown;
    qDebug() << "[TableDetector] Found" << counters.paths << "paths," << counters.thinBoxes << "rects,"
             << segments.size() << "lines";

    const std::vector<LineSegment> merged = mergeLines(segments);
    int horizontal = 0;
    int vertical = 0;
    for (const LineSegment& s : merged) {
        if (s.isHorizontal())
            ++horizontal;
        else if (s.isVertical())
            ++vertical;
    }
    qDebug().nospace() << "[TableDetector] After merge: " << merged.size() << " lines (H=" << horizontal
                       << ", V=" << vertical << ")";
    return segments;
}

// Adds the rulings of one path. A thin path becomes a single centre line; a larger one is split
// into its straight edges, of which the long, nearly axis-parallel ones are kept.
void TableDetector::addPathSegments(FPDF_PAGEOBJECT path, const PageMatrix& m, std::vector<LineSegment>& segments,
                                    PathCounters& counters) const
{
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!FPDFPageObj_GetBounds(path, &left, &bottom, &right, &top))
        return;
    ++counters.paths;

    // All four corners are mapped, as the matrix may turn or mirror the box. After a quarter turn
    // a 200 x 1 box is 1 wide and 200 high, and its left bottom corner need not be the smallest
    // one.
    double cx[4], cy[4];
    m.map(left, bottom, cx[0], cy[0]);
    m.map(right, bottom, cx[1], cy[1]);
    m.map(right, top, cx[2], cy[2]);
    m.map(left, top, cx[3], cy[3]);
    const double minX = *std::min_element(cx, cx + 4);
    const double maxX = *std::max_element(cx, cx + 4);
    const double minY = *std::min_element(cy, cy + 4);
    const double maxY = *std::max_element(cy, cy + 4);
    const double width = maxX - minX;
    const double height = maxY - minY;

    // Rules are often drawn as thin filled boxes. One from y 500 to 501 becomes a ruling at y
    // 500.5. Returning here keeps its two long edges from being added as two separate rulings. The
    // limits apply to the mapped size, not to the size in the form's own units.
    if (width > 5 && height < 3) {
        const double midY = (minY + maxY) / 2;
        segments.push_back({minX, midY, maxX, midY});
        ++counters.thinBoxes;
        return;
    }
    if (height > 5 && width < 3) {
        const double midX = (minX + maxX) / 2;
        segments.push_back({midX, minY, midX, maxY});
        ++counters.thinBoxes;
        return;
    }

    // A single point has no edge.
    const int n = FPDFPath_CountSegments(path);
    if (n <= 1)
        return;
    std::vector<std::pair<double, double>> polyline;
    // Turns the collected points into rulings and empties the list for the next subpath. An edge
    // must be longer than 10 and drift less than 2 across its direction: (100, 200) to (300, 201)
    // is kept, (0, 0) to (8, 0) is not. The ends are sorted so that the smaller coordinates come
    // first, whichever way the edge was drawn.
    auto endPolyline = [&]() {
        for (std::size_t i = 1; i < polyline.size(); ++i) {
            const auto [x0, y0] = polyline[i - 1];
            const auto [x1, y1] = polyline[i];
            const double dx = x1 - x0;
            const double dy = y1 - y0;
            if (std::hypot(dx, dy) > 10 && (std::abs(dy) < 2 || std::abs(dx) < 2))
                segments.push_back({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)});
        }
        polyline.clear();
    };
    for (int i = 0; i < n; ++i) {
        FPDF_PATHSEGMENT segment = FPDFPath_GetPathSegment(path, i);
        float px = 0, py = 0;
        if (!segment || !FPDFPathSegment_GetPoint(segment, &px, &py))
            continue;
        double x = 0, y = 0;
        m.map(px, py, x, y);
        switch (FPDFPathSegment_GetType(segment)) {
        // A move starts a new subpath. Without ending the old one first, its last point would be
        // joined to the new start by an edge that was never drawn.
        case FPDF_SEGMENT_MOVETO:
            endPolyline();
            polyline.emplace_back(x, y);
            break;
        case FPDF_SEGMENT_LINETO: polyline.emplace_back(x, y); break;
        default: break;
        }
    }
    // No move follows the last subpath, so its edges are added here.
    endPolyline();
}

std::vector<TableDetector::TableChar> TableDetector::collectTableChars(FPDF_TEXTPAGE textPage)
{
    const int count = FPDFText_CountChars(textPage);
    qDebug() << "[TableDetector] Total characters on page:" << count;
    std::vector<TableChar> chars;
    // The count is negative when PDFium fails; cast unclamped to an unsigned size it would ask for
    // an enormous reservation.
    chars.reserve(std::size_t(std::max(count, 0)));
    OverprintFilter overprints;
    for (int i = 0; i < count; ++i) {
        const unsigned int code = FPDFText_GetUnicode(textPage, i);
        // Control characters such as line breaks are dropped, but a tab is kept, as are spaces, so
        // that they can reach the cell text.
        if (code < 0x20 && code != 9)
            continue;
        double left = 0, right = 0, bottom = 0, top = 0;
        if (!FPDFText_GetCharBox(textPage, i, &left, &right, &bottom, &top))
            continue;
        // Spaces bypass the overprint filter.
        if (code != ' ' && overprints.isOverprint(code, left, bottom, right, top))
            continue;
        TableChar ch;
        ch.centreX = (left + right) / 2;
        ch.centreY = (bottom + top) / 2;
        ch.left = left;
        ch.right = right;
        ch.bottom = bottom;
        ch.top = top;
        ch.quarterTurns = quarterTurnsOf(textPage, i);
        // The position in the text page, not in `chars`: the two drift apart as soon as a
        // character is skipped.
        ch.index = i;
        // Going through UCS-4 lets a code point above U+FFFF become a surrogate pair, so `ch` may
        // hold two UTF-16 units.
        const char32_t ucs4 = code;
        ch.ch = QString::fromUcs4(&ucs4, 1);
        ch.fontSize = scaledFontSize(textPage, i);
        ch.fontName = fontInfo(textPage, i, ch.fontFlags);
        chars.push_back(std::move(ch));
    }
    qDebug() << "[TableDetector] Valid characters collected:" << chars.size();
    return chars;
}

void TableDetector::fillCellText(const std::vector<TableChar>& chars, double pageHeight, DetectedTable& table)
{
    if (chars.empty())
        return;
    fillCellTextFromChars(chars, pageHeight, table);
    const auto filled = std::count_if(table.cells.begin(), table.cells.end(),
                                      [](const TableCell& c) { return !c.text.empty(); });
    qDebug() << "[TableDetector] Filled" << filled << "/" << table.cells.size() << "cells with content";
}

// Unlike collectTableChars, this leaves spaces out of the list and records them as a flag on the
// next character kept.
std::vector<TableDetector::BorderlessChar> TableDetector::collectBorderlessChars(FPDF_TEXTPAGE textPage)
{
    const int count = FPDFText_CountChars(textPage);
    std::vector<BorderlessChar> chars;
    chars.reserve(std::size_t(std::max(count, 0)));
    OverprintFilter overprints;
    bool afterSpace = false;
    for (int i = 0; i < count; ++i) {
        const unsigned int code = FPDFText_GetUnicode(textPage, i);
        if (code == 0x20 || code == 0xA0 || code == 0x3000) {
            afterSpace = true;
            continue;
        }
        // A control character cancels a pending space, so the first character after "space, line
        // break" isn't marked as following a space.
        if (code < 0x20) {
            afterSpace = false;
            continue;
        }
        double left = 0, right = 0, bottom = 0, top = 0;
        if (!FPDFText_GetCharBox(textPage, i, &left, &right, &bottom, &top))
            continue;
        // Characters skipped from here on leave `afterSpace` set, so the space still counts for
        // the next one that is kept.
        if (overprints.isOverprint(code, left, bottom, right, top))
            continue;
        double size = scaledFontSize(textPage, i);
        // A size under 4 is replaced by the height of the character's box: size 1 with a box 9
        // high gives 9. A box that is practically flat says nothing about the size and gets 11,
        // and one between 0.1 and 4 high drops the character.
        if (size < 4) {
            const double boxHeight = std::abs(top - bottom);
            if (boxHeight <= 0.1)
                size = 11.0;
            else if (boxHeight < 4)
                continue;
            else
                size = boxHeight;
        }
        BorderlessChar ch;
        ch.left = left;
        ch.right = right;
        ch.bottom = bottom;
        ch.top = top;
        ch.centreX = (left + right) / 2;
        ch.centreY = (bottom + top) / 2;
        ch.fontSize = size;
        // Rounded to the nearest half point: 10.5 gives 21, and so does 10.26.
        ch.halfPoints = int(std::lround(2 * size));
        ch.codePoint = code;
        ch.eastAsian = isCjkCodePoint(code);
        ch.spaceBefore = afterSpace;
        ch.textIndex = i;
        ch.quarterTurns = quarterTurnsOf(textPage, i);
        afterSpace = false;
        int flags = 0;
        const std::string raw = fontInfo(textPage, i, flags);
        const std::string stripped = raw.empty() ? std::string() : stripSubsetTag(raw);
        // The subset tag, as in "ABCDEF+Name", is removed before the family is mapped. Calibri
        // stands in when there is no name, and again below when the mapping yields nothing, so
        // `fontName` is never empty.
        ch.fontName = stripped.empty() ? std::string("Calibri") : mapFontFamily(stripped);
        if (ch.fontName.empty())
            ch.fontName = "Calibri";
        // The descriptor flags give the starting values, and parseFontStyle then gets them along
        // with the name before and after mapping. The unmapped name is passed too because a family
        // name alone may no longer carry the style.
        ch.bold = (flags & kForceBold) != 0;
        ch.italic = (flags & kItalic) != 0;
        parseFontStyle(stripped, ch.bold, ch.italic);
        parseFontStyle(ch.fontName, ch.bold, ch.italic);
        chars.push_back(std::move(ch));
    }
    return chars;
}

std::vector<DetectedTable> TableDetector::detectBorderlessTables(const PdfPageModel& page) const
{
    const FPDF_TEXTPAGE textPage = page.textPage();
    if (!textPage)
        return {};
    return borderlessTablesFromChars(collectBorderlessChars(textPage), page.height());
}

} // namespace Varnethert
