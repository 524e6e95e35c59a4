// The page-reading steps of table detection: rulings from the page's paths
// (inside forms too) and the characters for the cell text and for the
// text-aligned tables.
#include "pdf/table_detector.h"

#include "pdf/char_style.h"
#include "pdf/font_names.h"
#include "pdf/text_page_handle.h"
#include "pdf/unicode_text.h"
#include "platform/fpdf/fpdf.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace Varnethert {

namespace {

using Matrix = TableDetector::Matrix;
constexpr int kForceBold = 0x40000;
constexpr int kItalic = 0x40;
constexpr int kMaxFormDepth = 8;

// The form's matrix applied first, then the current one.
Matrix concat(const Matrix& m, const Matrix& cur)
{
    Matrix r;
    r.a = m.a * cur.a + m.b * cur.c;
    r.b = m.a * cur.b + m.b * cur.d;
    r.c = m.c * cur.a + m.d * cur.c;
    r.d = m.c * cur.b + m.d * cur.d;
    r.e = m.e * cur.a + m.f * cur.c + cur.e;
    r.f = m.e * cur.b + m.f * cur.d + cur.f;
    return r;
}

void apply(const Matrix& m, double x, double y, double& outX, double& outY)
{
    outX = m.a * x + m.c * y + m.e;
    outY = m.b * x + m.d * y + m.f;
}

struct TypeCensus {
    int text = 0;
    int path = 0;
    int image = 0;
    int shading = 0;
    int form = 0;
    int unknown = 0;
};

void countTypes(FPDF_PAGEOBJECT object, int depth, TypeCensus& census)
{
    if (!object || depth > kMaxFormDepth)
        return;
    switch (FPDFPageObj_GetType(object)) {
    case FPDF_PAGEOBJ_TEXT: ++census.text; break;
    case FPDF_PAGEOBJ_PATH: ++census.path; break;
    case FPDF_PAGEOBJ_IMAGE: ++census.image; break;
    case FPDF_PAGEOBJ_SHADING: ++census.shading; break;
    case FPDF_PAGEOBJ_FORM: {
        ++census.form;
        const int n = FPDFFormObj_CountObjects(object);
        for (int i = 0; i < n; ++i)
            countTypes(FPDFFormObj_GetObject(object, static_cast<unsigned long>(i)), depth + 1, census);
        break;
    }
    default: ++census.unknown; break;
    }
}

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

} // namespace

std::vector<DetectedTable> TableDetector::detect(FPDF_PAGE page) const
{
    std::vector<DetectedTable> result;
    if (!page)
        return result;
    const double pageHeight = FPDF_GetPageHeightF(page);
    qDebug() << "[TableDetector] ========== Detecting tables ==========";

    const std::vector<LineSegment> rulings = extractLines(page);
    result = buildTable(rulings, pageHeight);
    for (DetectedTable& table : result)
        fillCellText(page, table);

    if (detectBorderless) {
        for (DetectedTable& candidate : detectBorderlessTables(page)) {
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

std::vector<LineSegment> TableDetector::extractLines(FPDF_PAGE page) const
{
    const int count = FPDFPage_CountObjects(page);
    qDebug() << "[TableDetector] Page has" << count << "objects";

    std::vector<LineSegment> segments;
    PathCounters counters;
    struct Walker {
        const TableDetector& detector;
        std::vector<LineSegment>& segments;
        PathCounters& counters;
        void visit(FPDF_PAGEOBJECT object, const Matrix& matrix, int depth)
        {
            if (!object)
                return;
            const int type = FPDFPageObj_GetType(object);
            if (type == FPDF_PAGEOBJ_FORM) {
                // Deeply nested forms are malformed or hostile; stop descending.
                if (depth >= 64)
                    return;
                FS_MATRIX raw{1, 0, 0, 1, 0, 0};
                Matrix own;
                if (FPDFPageObj_GetMatrix(object, &raw))
                    own = Matrix{raw.a, raw.b, raw.c, raw.d, raw.e, raw.f};
                const Matrix combined = concat(own, matrix);
                const int n = FPDFFormObj_CountObjects(object);
                for (int i = 0; i < n; ++i)
                    visit(FPDFFormObj_GetObject(object, static_cast<unsigned long>(i)), combined, depth + 1);
            } else if (type == FPDF_PAGEOBJ_PATH) {
                detector.addPathSegments(object, matrix, segments, counters);
            }
        }
    } walker{*this, segments, counters};
    for (int i = 0; i < count; ++i)
        walker.visit(FPDFPage_GetObject(page, i), Matrix(), 0);

    TypeCensus census;
    for (int i = 0; i < count; ++i)
        countTypes(FPDFPage_GetObject(page, i), 0, census);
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

void TableDetector::addPathSegments(FPDF_PAGEOBJECT path, const Matrix& m, std::vector<LineSegment>& segments,
                                    PathCounters& counters) const
{
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!FPDFPageObj_GetBounds(path, &left, &bottom, &right, &top))
        return;
    ++counters.paths;

    double cx[4], cy[4];
    apply(m, left, bottom, cx[0], cy[0]);
    apply(m, right, bottom, cx[1], cy[1]);
    apply(m, right, top, cx[2], cy[2]);
    apply(m, left, top, cx[3], cy[3]);
    const double minX = *std::min_element(cx, cx + 4);
    const double maxX = *std::max_element(cx, cx + 4);
    const double minY = *std::min_element(cy, cy + 4);
    const double maxY = *std::max_element(cy, cy + 4);
    const double width = maxX - minX;
    const double height = maxY - minY;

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

    const int n = FPDFPath_CountSegments(path);
    if (n <= 1)
        return;
    std::vector<std::pair<double, double>> polyline;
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
        apply(m, px, py, x, y);
        switch (FPDFPathSegment_GetType(segment)) {
        case FPDF_SEGMENT_MOVETO:
            endPolyline();
            polyline.emplace_back(x, y);
            break;
        case FPDF_SEGMENT_LINETO: polyline.emplace_back(x, y); break;
        default: break;
        }
    }
    endPolyline();
}

std::vector<TableDetector::TableChar> TableDetector::collectTableChars(FPDF_TEXTPAGE textPage)
{
    const int count = FPDFText_CountChars(textPage);
    qDebug() << "[TableDetector] Total characters on page:" << count;
    std::vector<TableChar> chars;
    chars.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const unsigned int code = FPDFText_GetUnicode(textPage, i);
        if (code < 0x20 && code != 9)
            continue;
        double left = 0, right = 0, bottom = 0, top = 0;
        if (!FPDFText_GetCharBox(textPage, i, &left, &right, &bottom, &top))
            continue;
        TableChar ch;
        ch.centreX = (left + right) / 2;
        ch.centreY = (bottom + top) / 2;
        ch.left = left;
        ch.right = right;
        const char32_t ucs4 = code;
        ch.ch = QString::fromUcs4(&ucs4, 1);
        ch.fontSize = scaledFontSize(textPage, i);
        ch.fontName = fontInfo(textPage, i, ch.fontFlags);
        chars.push_back(std::move(ch));
    }
    qDebug() << "[TableDetector] Valid characters collected:" << chars.size();
    return chars;
}

void TableDetector::fillCellText(FPDF_PAGE page, DetectedTable& table) const
{
    const double pageHeight = FPDF_GetPageHeightF(page);
    const TextPageHandle textPage(page);
    if (!textPage.get())
        return;
    fillCellTextFromChars(collectTableChars(textPage.get()), pageHeight, table);
    const auto filled = std::count_if(table.cells.begin(), table.cells.end(),
                                      [](const TableCell& c) { return !c.text.empty(); });
    qDebug() << "[TableDetector] Filled" << filled << "/" << table.cells.size() << "cells with content";
}

std::vector<TableDetector::BorderlessChar> TableDetector::collectBorderlessChars(FPDF_TEXTPAGE textPage)
{
    const int count = FPDFText_CountChars(textPage);
    std::vector<BorderlessChar> chars;
    chars.reserve(std::size_t(std::max(count, 0)));
    bool afterSpace = false;
    for (int i = 0; i < count; ++i) {
        const unsigned int code = FPDFText_GetUnicode(textPage, i);
        if (code == 0x20 || code == 0xA0 || code == 0x3000) {
            afterSpace = true;
            continue;
        }
        if (code < 0x20) {
            afterSpace = false;
            continue;
        }
        double left = 0, right = 0, bottom = 0, top = 0;
        if (!FPDFText_GetCharBox(textPage, i, &left, &right, &bottom, &top))
            continue;
        double size = scaledFontSize(textPage, i);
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
        ch.halfPoints = int(std::lround(2 * size));
        appendUtf8(ch.text, code);
        ch.eastAsian = isCjkCodePoint(code);
        ch.spaceBefore = afterSpace;
        afterSpace = false;
        int flags = 0;
        const std::string raw = fontInfo(textPage, i, flags);
        const std::string stripped = raw.empty() ? std::string() : stripSubsetTag(raw);
        ch.fontName = stripped.empty() ? std::string("Calibri") : mapFontFamily(stripped);
        if (ch.fontName.empty())
            ch.fontName = "Calibri";
        ch.bold = (flags & kForceBold) != 0;
        ch.italic = (flags & kItalic) != 0;
        parseFontStyle(stripped, ch.bold, ch.italic);
        parseFontStyle(ch.fontName, ch.bold, ch.italic);
        chars.push_back(std::move(ch));
    }
    return chars;
}

std::vector<DetectedTable> TableDetector::detectBorderlessTables(FPDF_PAGE page) const
{
    const TextPageHandle textPage(page);
    if (!textPage.get())
        return {};
    return borderlessTablesFromChars(collectBorderlessChars(textPage.get()), FPDF_GetPageHeightF(page));
}

} // namespace Varnethert
