#pragma once

#include "export/placed_image.h"
#include "pdf/detected_table.h"
#include "pdf/text_block.h"
#include "pdf/text_run.h"

#include <string>

// WordprocessingML fragments for "word/document.xml", as UTF-8 text. `scale`
// is the factor in (0, 1] that fits the page into A4; positions, sizes and
// most font sizes are multiplied by it. `drawingId` counts anchored objects of
// the document from 1. Every user text is escaped with xmlEscapeText.
namespace Varnethert {

// One w:r with fonts, size, colour, bold and italic.
std::string buildRunXml(const TextRun& run);

// One w:tbl (grid, merged cells, borders when the table has them) followed
// by an empty paragraph. With `keepPageGeometry` every row keeps the height
// of the page's row instead of growing with its text, and the cells' text
// has the width of its column, less a point on each side.
std::string buildTableXml(const DetectedTable& table, double scale, bool keepPageGeometry = false);

// One paragraph holding a text box anchored to the page at the block's place.
std::string buildAnchoredTextBoxXml(const TextBlock& block, int drawingId, double scale);
// The same text box as one w:r, for a paragraph that anchors several.
std::string buildAnchoredTextBoxRunXml(const TextBlock& block, int drawingId, double scale);

// One paragraph holding a picture anchored to the page behind the text.
std::string buildAnchoredImageXml(const PlacedImage& image, int drawingId, double scale);
// The same picture as one w:r.
std::string buildAnchoredImageRunXml(const PlacedImage& image, int drawingId, double scale);

// A paragraph of next to no height (1 pt, exact): it holds anchors, follows
// a table or ends a section without taking room on the page. `content` goes
// after its properties; `sectPr` (may be empty) into them.
std::string buildHairlineParagraphXml(const std::string& content, const std::string& sectPr = std::string());

// One w:sectPr: page size in points (already scaled), landscape = 1 for
// landscape, the same margin in twips on every side (negative counts as 0).
std::string buildSectPrXml(double width, double height, int landscape, int margin);

// "word/styles.xml" of the flow writer (document defaults only) and of the
// layout writer (defaults and the "TableGrid" table style).
extern const char* const kDocxFlowStylesXml;
extern const char* const kDocxLayoutStylesXml;

// Start of "word/document.xml" up to and including <w:body>; the layout
// writer also declares the word-processing-shape prefix wps.
std::string docxDocumentOpening(bool declareWordShapes);
// End of "word/document.xml", without a final line feed.
extern const char* const kDocxDocumentClosing;

} // namespace Varnethert
