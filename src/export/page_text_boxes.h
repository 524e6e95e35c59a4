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

} // namespace Varnethert
