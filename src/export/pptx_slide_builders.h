#pragma once

#include "pdf/detected_table.h"
#include "pdf/header_footer_info.h"
#include "pdf/text_block.h"

#include <cstdint>
#include <string>
#include <vector>

// PresentationML fragments of a slide made from a PDF page, as UTF-8 text.
// Positions and sizes come in points with a top-down y and are written in
// EMU (points x 12700, truncated). Every user text is escaped with
// xmlEscapeText.
namespace Varnethert {

class PdfPageModel;

// A slide's size in EMU and how the page's points map onto it: scaled by
// `scale`, then moved by (offsetX, offsetY) points.
struct SlideGeometry {
    int64_t cx = 0;
    int64_t cy = 0;
    double scale = 1.0;
    double offsetX = 0;
    double offsetY = 0;
};

// The sides a presentation slide may have (ECMA-376 ST_SlideSizeCoordinate).
inline constexpr int64_t kMinSlideSide = 914400;
inline constexpr int64_t kMaxSlideSide = 51206400;

// The slide of a presentation's first page: the page's size and proportions
// where the format allows; a page beyond the largest slide is scaled down,
// one below the smallest scaled up, and a side still out of range clamped.
SlideGeometry slideGeometryForPage(double widthPoints, double heightPoints);

// A later page on the presentation's one slide size (cx, cy): unchanged when
// the page has that size, else scaled to fit and centred.
SlideGeometry fitPageToSlide(double widthPoints, double heightPoints, int64_t cx, int64_t cy);

// One picture of a page and the relationship of its picture part.
struct SlidePicture {
    std::string relId; // "rIdImg%d"
    double x = 0;      // points, top-down
    double y = 0;
    double width = 0;
    double height = 0;
};

// One slide's whole text: the pictures, then the tables, then a text box for
// every line or paragraph of the page's text outside its tables
// (pageTextBoxes) that is no running header or footer, all mapped through
// the geometry's scale.
std::string buildPageSlideXml(const PdfPageModel& page, const std::vector<SlidePicture>& pictures,
                              const std::vector<DetectedTable>& tables, const SlideGeometry& geometry,
                              const HeaderFooterInfo& headerFooter);

// A p:pic stretched over the box; each side at least 100000 EMU.
std::string buildPictureXml(double x, double y, double width, double height, const std::string& relId, int shapeId);

// A p:sp text box holding a line or paragraph of the page, mapped through
// the geometry: its runs in one paragraph, each in its own style; a line
// does not wrap, a paragraph wraps at its box's width; text running up or
// down the page is turned in its box (vert). Empty for a block without text.
std::string buildTextBlockBoxXml(const TextBlock& block, const SlideGeometry& geometry, int shapeId);

// A p:graphicFrame holding the table as a DrawingML table with its merged
// cells; empty for a table without rows or columns.
std::string buildTableGraphicFrameXml(const DetectedTable& table, int shapeId);

// A p:sp text box of one run; each side at least 100000 EMU. fontSize is in
// half-points; the run's size is kept within what the format allows.
std::string buildTextBoxXml(double x, double y, double width, double height, const std::string& text,
                            const std::string& fontName, int fontSize, bool bold, bool italic,
                            const std::string& color, int shapeId);

} // namespace Varnethert
