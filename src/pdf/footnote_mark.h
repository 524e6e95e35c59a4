#pragma once

#include <cstdint>

namespace Varnethert {

// A footnote mark set after a figure or a word: a smaller character whose
// foot stands well above the baseline of the one before ("8,935,112"
// followed by a raised "3", "Total" by a raised "a").
// Boxes are in page space, y up, in the reading frame of the text.
bool isRaisedMark(uint32_t previousCode, double previousBottom, double previousSize, double bottom, double size);

// The superscript form of a mark's character where Unicode has one (digits,
// signs, brackets, small letters but "q"), so that the mark stays visibly
// apart from the figure or word before it; other characters (*, †, capitals)
// are returned unchanged.
uint32_t superscriptOf(uint32_t codePoint);

// True for the characters superscriptOf turns a mark into (not for those it
// returns unchanged), so that a reader of a cell's text can set the mark
// apart again.
bool isSuperscriptForm(uint32_t codePoint);

} // namespace Varnethert
