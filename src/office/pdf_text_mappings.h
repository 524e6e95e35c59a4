#pragma once

#include <QByteArray>

// Qt's PDF writer maps each glyph back to the lowest code point that a font
// draws with it, so a PDF reader gets a tab for every space; from CJK
// fonts, Kangxi radicals or compatibility ideographs in place of the common
// ideographs they share a glyph with; and for shaped Arabic, the
// presentation forms whose code points reach the contextual glyphs (one
// "لا" ligature glyph for lam and alef); and it maps no glyph back to a
// character beyond the first plane (an emoji, a mathematical letter), which
// is found again by its outline in the installed font and added to the
// map. Rewrites those targets of the
// ToUnicode maps of `pdf` to the characters that were written, a ligature
// glyph to all of its letters in order, and keeps every stream length and
// cross-reference offset valid.
QByteArray withPlainTextMappings(QByteArray pdf);
