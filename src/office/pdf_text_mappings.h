#pragma once

#include <QByteArray>

// Qt's PDF writer maps each glyph back to the lowest code point that a font
// draws with it, so a PDF reader gets a tab for every space and, from CJK
// fonts, Kangxi radicals or compatibility ideographs in place of the common
// ideographs they share a glyph with. Rewrites those targets of the
// ToUnicode maps of `pdf` to the characters that were written (same length,
// so every offset stays valid).
QByteArray withPlainTextMappings(QByteArray pdf);
