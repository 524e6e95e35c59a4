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
// by an empty paragraph.
std::string buildTableXml(const DetectedTable& table, double scale);

// One paragraph holding a text box anchored to the page at the block's place.
std::string buildAnchoredTextBoxXml(const TextBlock& block, int drawingId, double scale);

// One paragraph holding a picture anchored to the page behind the text.
std::string buildAnchoredImageXml(const PlacedImage& image, int drawingId, double scale);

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
