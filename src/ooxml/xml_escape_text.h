#pragma once

#include <string>

// Escapes UTF-8 text for XML content and attribute values: the five markup
// characters become entities; control bytes other than TAB and LF, U+FFFE,
// U+FFFF and malformed UTF-8 are dropped, so the result is always well-formed
// XML 1.0 text.
std::string xmlEscapeText(const std::string& text);
