/*
 * Decides whether a UTF-8 text is a list marker or begins with one. Both tests decode the text
 * into code points and let markerAt measure the marker at index 0. They differ in what may follow:
 * isListMarker wants the marker to end the text, startsWithListMarker wants a blank unless the
 * marker needs none. Nothing is kept between calls.
 */
#include "pdf/list_marker.h"

#include "pdf/unicode_text.h"

#include <cstdint>

namespace Varnethert {

namespace {

constexpr char32_t kIdeographicComma = 0x3001;

bool isBulletShape(char32_t c)
{
    switch (c) {
    case 0x2022: case 0x2023: case 0x2043: case 0x25A0: case 0x25A1: case 0x25AA: case 0x25AB:
    case 0x25C6: case 0x25C7: case 0x25CB: case 0x25CF: case 0x25E6: case 0x2756: case 0x27A2:
    case 0x2713: case 0x2714:
    // Bullets of symbol fonts, as their private-use codes come out of the PDF.
    case 0xF06E: case 0xF076: case 0xF0A7: case 0xF0A8: case 0xF0B7: case 0xF0D8: case 0xF0FC:
        return true;
    default:
        return false;
    }
}

bool isAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isLower(char32_t c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char32_t c) { return c >= 'A' && c <= 'Z'; }

bool isLoneMark(char32_t c)
{
    return (c > 0x20 && c < 0x7F && !isAsciiDigit(c) && !isLower(c) && !isUpper(c)) || (c >= 0xA1 && c <= 0xBF)
        || (c >= 0x2000 && c <= 0x2BFF)  // punctuation, arrows, shapes, dingbats
        || (c >= 0xE000 && c <= 0xF8FF); // a symbol font's own glyphs
}

// Only i, v and x count, in either case, and their order goes unchecked, so "iiv." passes; another
// letter, such as c or m, can only be a one-letter label.
bool isRomanLetter(char32_t c)
{
    return c == 'i' || c == 'v' || c == 'x' || c == 'I' || c == 'V' || c == 'X';
}

bool isChineseNumeral(char32_t c)
{
    switch (c) {
    case 0x4E00: case 0x4E8C: case 0x4E09: case 0x56DB: case 0x4E94: case 0x516D: case 0x4E03:
    case 0x516B: case 0x4E5D: case 0x5341:
        return true;
    default:
        return false;
    }
}

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x00A0 || c == 0x3000; }

// Up to `limit` code points of the text from the first that is not a blank
// (with `skipBlanks`); decoding stops at a broken sequence.
std::u32string codePoints(const std::string& text, std::size_t limit, bool skipBlanks)
{
    std::u32string out;
    std::size_t pos = 0;
    while (pos < text.size() && out.size() < limit) {
        int length = 0;
        const uint32_t c = decodeUtf8At(text, pos, length);
        if (length == 0)
            break;
        pos += std::size_t(length);
        if (!(skipBlanks && out.empty() && isBlank(c)))
            out += char32_t(c);
    }
    return out;
}

struct Marker {
    std::size_t length = 0;   // code points; 0 for none
    bool needsBlank = true;   // a blank must follow before the item's text
};

Marker enumeratorAt(const std::u32string& t)
{
    std::size_t i = 0;
    const bool parenthesised = !t.empty() && t[0] == '(';
    if (parenthesised)
        ++i;
    const std::size_t start = i;
    enum class Label { None, Digits, Roman, Lower, Upper, Chinese } label = Label::None;
    if (i < t.size() && isAsciiDigit(t[i])) {
        while (i < t.size() && isAsciiDigit(t[i]))
            ++i;
        // Four digits or more, as in "2024.", make no enumerator.
        if (i - start > 3)
            return {};
        label = Label::Digits;
    } else if (i < t.size() && isRomanLetter(t[i])) {
        while (i < t.size() && isRomanLetter(t[i]))
            ++i;
        if (i - start > 4)
            return {};
        label = Label::Roman;
    } else if (i < t.size() && (isLower(t[i]) || isUpper(t[i]))) {
        label = isLower(t[i]) ? Label::Lower : Label::Upper;
        ++i;
    } else if (i < t.size() && isChineseNumeral(t[i])) {
        label = Label::Chinese;
        ++i;
    }
    if (label == Label::None || i >= t.size())
        return {};
    const char32_t closer = t[i];
    bool closes = false;
    // The label decides which closers fit: "I." passes as a roman numeral, while "A." fails as an
    // upper-case letter.
    if (parenthesised)
        closes = closer == ')' && label != Label::Chinese;
    else if (closer == ')')
        closes = label != Label::Chinese;
    else if (closer == '.')
        closes = label == Label::Digits || label == Label::Roman || label == Label::Lower;
    else if (closer == kIdeographicComma)
        closes = label == Label::Digits || label == Label::Chinese;
    if (!closes)
        return {};
    // i stands on the closer, so i + 1 also counts an opening bracket: "(3)" gives 3.
    return {i + 1, closer != kIdeographicComma};
}

Marker markerAt(const std::u32string& t)
{
    if (t.empty())
        return {};
    if (isBulletShape(t[0]))
        return {1, false};
    // Enumerators are tried before lone marks because "(" is itself a lone mark: "(3) x" would
    // otherwise yield length 1, with "3" after it instead of a blank.
    const Marker enumerator = enumeratorAt(t);
    if (enumerator.length > 0)
        return enumerator;
    if (isLoneMark(t[0]))
        return {1, true};
    return {};
}

} // namespace

bool isListMarker(const std::string& text)
{
    // The byte count is an upper bound on the code points, so the limit cuts nothing off. Leading
    // blanks stay, which makes " 1." no marker.
    const std::u32string t = codePoints(text, text.size(), false);
    const Marker marker = markerAt(t);
    return marker.length > 0 && marker.length == t.size();
}

bool startsWithListMarker(const std::string& text)
{
    // Eight is enough: the longest marker, such as "(viii)", takes six code points, and one more
    // shows the blank.
    const std::u32string t = codePoints(text, 8, true);
    const Marker marker = markerAt(t);
    if (marker.length == 0)
        return false;
    if (!marker.needsBlank)
        return true;
    // "3.5" has marker length 2 and then "5", so it fails; so does a bare "1.", with nothing after
    // it.
    return marker.length < t.size() && (t[marker.length] == ' ' || t[marker.length] == '\t');
}

} // namespace Varnethert
