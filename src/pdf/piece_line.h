#pragma once

#include "pdf/page_char.h"

#include <string>
#include <vector>

namespace Varnethert {

// A run of characters of one text line without a column gap (page space, y up).
struct TextPiece {
    double left = 0;
    double right = 0;
    double centreY = 0; // of the line's first character, the same for all its pieces
    double fontSize = 0;
    std::string text;
    std::string fontName;
    int halfPoints = 21;
    bool bold = false;
    bool italic = false;
    bool leader = false; // leader dots after it were dropped
};

// The pieces of one text line, left to right.
struct PieceLine {
    std::vector<TextPiece> pieces;
    double bottom = 0;
    double top = 0;
    double height() const { return top - bottom; }
};

// The page's characters as text lines, top to bottom. A character joins the
// line whose glyphs its centre lies among, so that descenders, leader dots
// and raised marks stay on their line. Pieces part where the gap is wider
// than the text page's word spacing allows inside a word.
std::vector<PieceLine> groupIntoPieceLines(std::vector<PageChar>& chars);

// The text of the pieces that make one cell, in their order: a space between
// two pieces where both sides are ASCII, none next to other text (CJK).
std::string joinedText(const std::vector<const TextPiece*>& pieces);

// The line without leader dots: a run of at least three dots (spaced or
// not, or an ellipsis) at the end of a piece belongs to the label before it
// and is no text of a cell; a piece of dots alone goes with it.
PieceLine withLeadersDropped(const PieceLine& line);

} // namespace Varnethert
