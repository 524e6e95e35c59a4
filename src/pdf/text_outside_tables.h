#pragma once

#include "pdf/detected_table.h"
#include "pdf/text_block.h"

#include <vector>

namespace Varnethert {

class PdfPageModel;

// The page's text rectangles (extractTextRects) without the characters that
// lie in one of `tables`: their text is written in the tables' cells. A
// rectangle that reaches into a table keeps the characters outside it, in a
// box around them; one wholly inside is dropped.
std::vector<TextBlock> textRectsOutside(const PdfPageModel& page, const std::vector<DetectedTable>& tables);

// The positioned paragraphs of that text (extractLayoutBlocks).
std::vector<TextBlock> layoutBlocksOutside(const PdfPageModel& page, const std::vector<DetectedTable>& tables);

} // namespace Varnethert
