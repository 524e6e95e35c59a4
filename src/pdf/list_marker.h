#pragma once

#include <string>

namespace Varnethert {

// The one rule for what stands before a list item, shared by the paragraph
// builders and the table detector. A list marker is
//  - a bullet: one of the usual bullet shapes (•, ▪, ◦, ❖, ✓, a symbol font's
//    bullet, ...), or any other lone mark (ASCII punctuation, U+00A1-U+00BF,
//    U+2000-U+2BFF, a symbol font's private glyph), or
//  - an enumerator: an optional "(", then up to three digits, a roman numeral
//    of up to four letters, one letter or a Chinese numeral (一 to 十), then
//    its closer: ")" (the only one after "("); "." after digits, a roman
//    numeral or a lower-case letter; "、" after digits or a Chinese numeral.
//    "1.", "12)", "(3)", "a)", "b.", "iv.", "一、", "2、".

// True when the whole (UTF-8) text is one list marker.
bool isListMarker(const std::string& text);

// True when the text, leading blanks skipped, begins with a list marker that
// a blank (space or TAB) follows; a bullet shape and a marker closed by "、"
// need none: "• item", "•item", "1. item", "二、内容". "3.5 percent",
// "(see above)" and "A. Smith" begin none.
bool startsWithListMarker(const std::string& text);

} // namespace Varnethert
