#pragma once

#include <QStringView>

#include <string>

// Escapes UTF-8 text for XML content and attribute values: the five markup
// characters become entities; control bytes other than TAB and LF, U+FFFE,
// U+FFFF and malformed UTF-8 are dropped, so the result is always well-formed
// XML 1.0 text.
std::string xmlEscapeText(const std::string& text);

// Appends the escape of UTF-16 text to `out` as UTF-8, exactly as
// xmlEscapeText(text.toStdString()) would give it (an unpaired surrogate
// becomes '?'), without the two temporary strings.
void appendXmlEscapedText(std::string& out, QStringView text);
