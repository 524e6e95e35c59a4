#pragma once

#include <cstdint>
#include <string>

namespace Varnethert {

// Length of the UTF-8 sequence that `lead` begins (1-4), read from the lead
// byte alone; 0 for a byte that begins none (a continuation byte, 0xF8-0xFF).
int utf8SequenceLength(unsigned char lead);

// Decodes the UTF-8 sequence that starts at `pos` (< text.size()), checking
// its continuation bytes; `length` is 0 when it is invalid or cut short.
uint32_t decodeUtf8At(const std::string& text, std::size_t pos, int& length);

// True at the first code point in the CJK ideograph, radical, CJK symbol and
// full-width form blocks. Used for a run's east-Asian flag.
bool containsCjk(const std::string& utf8);

// The wider test that decides whether neighbouring characters are joined
// without a space: U+2E80-U+9FFF, U+F900-U+FAFF, U+FF00-U+FFEF.
bool isCjkCodePoint(uint32_t codePoint);

// Hebrew, Arabic and the other right-to-left scripts' letters.
bool isRightToLeftCodePoint(uint32_t codePoint);

// UTF-16 to UTF-8; unpaired surrogates become U+FFFD. count <= 0 gives "".
std::string utf16ToUtf8(const char16_t* units, int count);
std::string utf16ToUtf8(const std::u16string& units);

// Symbol fonts (Symbol, OpenSymbol, Wingdings) place their glyphs at
// U+F000 + the character code, where nothing else reads them. The common list
// bullets among them become the Unicode characters they draw (U+F0B7 of
// Symbol is U+2022); `fontName` (as the run names it) tells Wingdings, whose
// codes draw other shapes, from the Symbol layout. Other code points are kept.
uint32_t unicodeForSymbolBullet(uint32_t codePoint, const std::string& fontName);
std::string withUnicodeBullets(const std::string& utf8, const std::string& fontName);

// Appends one code point as UTF-8 (1-4 bytes; the value is not checked).
void appendUtf8(std::string& out, uint32_t codePoint);

// Appends one code point as UTF-16 (a surrogate pair above U+FFFF).
void appendUtf16(std::u16string& buffer, uint32_t codePoint);

} // namespace Varnethert
