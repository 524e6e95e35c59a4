#pragma once

#include "pdf/detected_table.h"
#include "pdf/text_block.h"

#include <vector>

namespace Varnethert {

class PdfPageModel;

// The page's text outside its tables as positioned lines and paragraphs,
// for the writers that place text where the page has it. The cells' text
// is in the tables to the character (layoutBlocksOutside). A page whose
// glyphs are set one by one gives no usable lines from its text
// rectangles; it reads as flowed paragraphs, each in the box of its lines,
// and one centred in a table is the table's text.
std::vector<TextBlock> pageTextBoxes(const PdfPageModel& page, const std::vector<DetectedTable>& tables);

// The DrawingML text direction that keeps a block's text running as on the
// page: "vert" turns it a quarter clockwise (read downwards), "vert270" the
// other way; CJK text down the page keeps its characters upright
// ("eaVert"); "horz" for text across the page.
const char* textBoxDirection(const TextBlock& block);

} // namespace Varnethert
