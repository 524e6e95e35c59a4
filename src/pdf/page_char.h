#pragma once

#include <cstdint>
#include <string>

namespace Varnethert {

// One character of a page's text as the text builders read it from the text
// page (page space, points, y up): the flowed paragraphs and the tables found
// by alignment. Each builder keeps the characters its own rules take.
struct PageChar {
    uint32_t codePoint = 0;
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    double centreX = 0;
    double centreY = 0;
    double fontSize = 0; // points
    int halfPoints = 0;  // the size its run is written in
    std::string fontName; // mapped family
    std::string color = "000000";
    bool bold = false;
    bool italic = false;
    bool eastAsian = false;   // joined to its CJK neighbours without a space
    bool spaceBefore = false; // a blank came right before it in the page's text
    bool isBreak = false;     // not a character: a line break of the library
    int quarterTurns = 0;     // its writing direction (text_direction.h)
    int textIndex = -1;       // its index in the text page, where one is kept
};

} // namespace Varnethert
