#pragma once

#include "pdf/detected_table.h"
#include "pdf/line_segment.h"
#include "pdf/page_char.h"
#include "pdf/page_matrix.h"
#include "pdf/pdf_handles.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

typedef struct fpdf_textpage_t__* FPDF_TEXTPAGE;
typedef struct fpdf_pageobject_t__* FPDF_PAGEOBJECT;

namespace Varnethert {

class PdfPageModel;

// Finds the tables of one PDF page: one grid for each connected set of the
// page's rulings, with its cell text and merged cells, then tables laid out
// by text alignment alone. A plain value; keeps no state between calls. The
// caller holds the PDF lock.
class TableDetector {
public:
    int minRows = 2;
    int minCols = 2;
    double tolerance = 3.0;      // points; used as 2x, 3x and 5x below
    bool detectBorderless = true;

    // Ruled table first, then the borderless ones. Never fails.
    std::vector<DetectedTable> detect(const PdfPageModel& page) const;
    std::vector<DetectedTable> detect(FPDF_PAGE page) const;

    // One page character as the cell filler sees it (page space, y up).
    struct TableChar {
        double centreX = 0;
        double centreY = 0;
        double left = 0;
        double right = 0;
        double bottom = 0;
        double top = 0;
        int quarterTurns = 0; // writing direction (text_direction.h)
        int index = 0;        // in the text page, which gives right-to-left text in reading order
        QString ch;
        std::string fontName;
        double fontSize = 0; // points, text matrix applied
        int fontFlags = 0;
    };

    // One page character as the borderless step sees it.
    using BorderlessChar = PageChar;

private:
    friend struct TableDetectorTestAccess;

    struct PathCounters {
        int paths = 0;
        int thinBoxes = 0;
    };
    using GridPoint = std::pair<long long, long long>;

    // The page's rulings as drawn; logs how they merge.
    std::vector<LineSegment> extractLines(const PdfPageModel& page) const;
    void addPathSegments(FPDF_PAGEOBJECT path, const PageMatrix& matrix, std::vector<LineSegment>& segments,
                         PathCounters& counters) const;
    // Joins collinear rulings whose gap is at most `joinGap` (5 x tolerance
    // when negative).
    std::vector<LineSegment> mergeLines(const std::vector<LineSegment>& segments, double joinGap = -1) const;
    std::vector<GridPoint> findIntersections(const std::vector<LineSegment>& horizontal,
                                             const std::vector<LineSegment>& vertical) const;
    // The grid of the rulings, which are merged here: widely for the grid
    // lines, tightly for telling drawn borders from missing ones.
    std::vector<DetectedTable> buildTable(const std::vector<LineSegment>& rulings, double pageHeight) const;
    // One grid for each connected set of rulings, top to bottom, then left
    // to right: separately ruled tables of a page stay separate tables.
    // Rulings of sets without a vertical one go to `looseRules` (merged).
    std::vector<DetectedTable> ruledTables(const std::vector<LineSegment>& rulings, double pageHeight,
                                           std::vector<LineSegment>* looseRules = nullptr) const;
    // Tables drawn with horizontal rules alone: rows from the rules and the
    // text lines between them, columns from the gaps down their body lines.
    std::vector<DetectedTable> horizontalRuleTables(std::vector<LineSegment> rules, const std::vector<TableChar>& chars,
                                                    double pageHeight) const;
    // Gives each text line of a band its own row where the band's lines are
    // rows of values (`rulesOnly`: columns that no rule divides); refills
    // the cells' text.
    static void splitRowsAtTextLines(const std::vector<TableChar>& chars, double pageHeight, DetectedTable& table,
                                     bool rulesOnly);
    void inferMergedCells(DetectedTable& table, const std::vector<double>& xs, const std::vector<double>& ys,
                          const std::vector<LineSegment>& horizontal, const std::vector<LineSegment>& vertical,
                          double pageHeight) const;

    static void fillCellText(const std::vector<TableChar>& chars, double pageHeight, DetectedTable& table);
    static std::vector<TableChar> collectTableChars(FPDF_TEXTPAGE textPage);
    static void fillCellTextFromChars(const std::vector<TableChar>& chars, double pageHeight, DetectedTable& table);

    std::vector<DetectedTable> detectBorderlessTables(const PdfPageModel& page) const;
    static std::vector<BorderlessChar> collectBorderlessChars(FPDF_TEXTPAGE textPage);
    static std::vector<DetectedTable> borderlessTablesFromChars(std::vector<BorderlessChar> chars, double pageHeight);
};

} // namespace Varnethert
