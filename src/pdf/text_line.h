#pragma once

#include "pdf/text_run.h"

#include <string>
#include <vector>

namespace Varnethert {

// One text line of a page, in page space (points, y up), with the style of
// its first character.
struct TextLine {
    std::vector<TextRun> runs;
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    int fontSize = 22; // half-points
    std::string fontName;
    std::string color = "000000";
    bool bold = false;
    bool italic = false;
    bool paragraphBreak = false; // an empty marker for a line break of the PDF library
    // The line's writing direction (text_direction.h); its box is then in
    // that direction's reading frame.
    int quarterTurns = 0;
};

// Whether `next` goes on the paragraph that `previous` belongs to: same style
// and writing direction,
// a line step between 0.5 and 1.9 line heights, no sentence end, horizontal
// overlap and a shared left or right edge; a line that starts with a list
// marker (bullet, "1.", "2)", "(3)", "a)", "一、") begins a paragraph of its own.
bool lineContinuesParagraph(const TextLine& previous, const TextLine& next);

// Joins a line's runs to a paragraph, with a space between Latin words and
// none between CJK characters or after a word hyphenated at the line end (a
// soft hyphen there is dropped), merging runs of the same style.
void appendLineToParagraph(TextParagraph& paragraph, std::vector<TextRun> lineRuns);

} // namespace Varnethert
