/*
 * Converts text between code points, UTF-8 and UTF-16, tests code points against script ranges,
 * and replaces symbol-font bullets with ordinary Unicode characters. appendUtf8 and decodeUtf8At
 * do the encoding and checked decoding that the conversions build on. Bad input raises no error:
 * the decoder reports length 0, and withUnicodeBullets then carries the byte over unchanged, while
 * unpaired UTF-16 surrogates become a replacement character. The only shared data are the constant
 * bullet tables.
 */
#include "pdf/unicode_text.h"

#include <cctype>
#include <cstring>
#include <iterator>

namespace Varnethert {

namespace {

// Kana, U+3040 to U+30FF, lie outside these blocks but inside isCjkCodePoint, so the two tests are
// not interchangeable.
bool inCjkBlocks(uint32_t cp)
{
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF)
        || (cp >= 0x2E80 && cp <= 0x2EFF) || (cp >= 0x3000 && cp <= 0x303F)
        || (cp >= 0xFF00 && cp <= 0xFFEF);
}

} // namespace

void appendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // The lead byte takes the bits above the low six: U+00E9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+2022 becomes E2 80 A2.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // The number of leading one bits gives the length; each mask also checks the zero bit that
    // ends them.
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Decodes the sequence starting at `pos`; length 0 when it is invalid or cut.
uint32_t decodeUtf8At(const std::string& text, std::size_t pos, int& length)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    length = utf8SequenceLength(bytes[pos]);
    // This must come before the loop below, which reads up to length - 1 bytes past `pos`.
    if (length == 0 || pos + length > text.size()) {
        length = 0;
        return 0;
    }
    // The shift leaves only the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    uint32_t cp = length == 1 ? bytes[pos] : (bytes[pos] & (0x7F >> length));
    for (int k = 1; k < length; ++k) {
        const unsigned char b = bytes[pos + k];
        // A byte not of the form 10xxxxxx makes the whole sequence invalid, and the caller chooses
        // how far to move on.
        if ((b & 0xC0) != 0x80) {
            length = 0;
            return 0;
        }
        // For E2 80 A2 the value grows from 0x2 to 0x80 to 0x2022.
        cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
}

bool containsCjk(const std::string& utf8)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    std::size_t i = 0;
    while (i < size) {
        const int length = utf8SequenceLength(bytes[i]);
        if (length == 0 || i + length > size) {
            // Moving on a single byte finds the next lead byte again after a broken one.
            ++i;
            continue;
        }
        uint32_t cp = length == 1 ? bytes[i] : (bytes[i] & (0x7F >> length));
        for (int k = 1; k < length; ++k)
            cp = (cp << 6) | (bytes[i + k] & 0x3F);
        if (inCjkBlocks(cp))
            return true;
        i += length;
    }
    return false;
}

bool isCjkCodePoint(uint32_t cp)
{
    // The first range runs unbroken from the radicals to the ideographs and so takes in kana,
    // which are also joined without spaces.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF)
        || (cp >= 0xFF00 && cp <= 0xFFEF);
}

bool isRightToLeftCodePoint(uint32_t cp)
{
    // The third range stops at U+FEFE because U+FEFF is the byte order mark, not a letter.
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFE)
        || (cp >= 0x10800 && cp <= 0x10FFF) || (cp >= 0x1E800 && cp <= 0x1EFFF);
}

std::string utf16ToUtf8(const char16_t* units, int count)
{
    std::string out;
    if (!units || count <= 0)
        return out;
    // Two bytes per unit is only a starting size; CJK text needs three, and the string then grows.
    out.reserve(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        const uint32_t unit = units[i];
        // A high surrogate counts only with a low one right after it; the test of i + 1 keeps that
        // look ahead inside `count`.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count
            && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            const uint32_t low = units[i + 1];
            // Each half gives ten bits: D83D DE00 yields 0x10000 + 0xF400 + 0x200, which is
            // U+1F600.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            // The low surrogate is used up and must not be read again as an unpaired one.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::string utf16ToUtf8(const std::u16string& units)
{
    return utf16ToUtf8(units.data(), static_cast<int>(units.size()));
}

void appendUtf16(std::u16string& buffer, uint32_t cp)
{
    if (cp >= 0x10000) {
        // The reverse of the pairing in utf16ToUtf8: U+1F600 leaves 0xF600, whose upper ten bits
        // give D83D and lower ten DE00.
        cp -= 0x10000;
        buffer += static_cast<char16_t>(0xD800 + (cp >> 10));
        buffer += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
        buffer += static_cast<char16_t>(cp);
    }
}

namespace {

struct BulletMapping {
    uint32_t symbolCode;
    uint32_t unicode;
};

constexpr BulletMapping kSymbolBullets[] = {
    {0xF0B7, 0x2022}, // bullet
    {0xF0A8, 0x2666}, // black diamond suit
    {0xF0AE, 0x2192}, // rightwards arrow
    {0xF0E0, 0x25CA}, // lozenge
};

// Codes can appear in both tables with different shapes, such as 0xF0A8, so a lookup must pick the
// table by font first.
constexpr BulletMapping kWingdingsBullets[] = {
    {0xF06C, 0x25CF}, // black circle
    {0xF06E, 0x25A0}, // black square
    {0xF06F, 0x25A1}, // white square
    {0xF071, 0x2751}, // shadowed white square
    {0xF075, 0x25C6}, // black diamond
    {0xF076, 0x2756}, // black diamond minus white X
    {0xF0A7, 0x25AA}, // black small square
    {0xF0A8, 0x25FB}, // white medium square
    {0xF0D8, 0x27A2}, // arrowhead
    {0xF0FC, 0x2713}, // check mark
};

// Only `text` is folded to lower case, so `part` has to be given in lower case.
bool containsAsciiNoCase(const std::string& text, const char* part)
{
    const std::size_t n = std::strlen(part);
    if (text.size() < n)
        return false;
    for (std::size_t i = 0; i + n <= text.size(); ++i) {
        std::size_t k = 0;
        // The cast matters because tolower is undefined for negative values, which bytes above
        // 0x7F may be as plain char.
        while (k < n && std::tolower(static_cast<unsigned char>(text[i + k])) == part[k])
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

} // namespace

uint32_t unicodeForSymbolBullet(uint32_t codePoint, const std::string& fontName)
{
    if (codePoint < 0xF020 || codePoint > 0xF0FF)
        return codePoint;
    // Webdings draws other pictures at these codes, so neither table fits it.
    if (containsAsciiNoCase(fontName, "webdings"))
        return codePoint;
    const bool wingdings = containsAsciiNoCase(fontName, "wingdings");
    // Any font not named as Wingdings falls back to the Symbol table.
    const BulletMapping* first = wingdings ? std::begin(kWingdingsBullets) : std::begin(kSymbolBullets);
    const BulletMapping* last = wingdings ? std::end(kWingdingsBullets) : std::end(kSymbolBullets);
    for (const BulletMapping* m = first; m != last; ++m) {
        if (m->symbolCode == codePoint)
            return m->unicode;
    }
    // A code without an entry stays in the private-use area.
    return codePoint;
}

// In a Symbol run the bytes EF 82 B7 (U+F0B7) come out as E2 80 A2 (U+2022).
std::string withUnicodeBullets(const std::string& utf8, const std::string& fontName)
{
    // The private-use codes are three bytes long, EF 80 A0 to EF 83 BF.
    if (utf8.find('\xEF') == std::string::npos)
        return utf8;
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        int length = 0;
        const uint32_t cp = decodeUtf8At(utf8, pos, length);
        if (length == 0) {
            // A broken byte is copied as it is, so no input is lost and the loop still advances.
            out += utf8[pos++];
            continue;
        }
        const uint32_t mapped = unicodeForSymbolBullet(cp, fontName);
        if (mapped == cp)
            out.append(utf8, pos, std::size_t(length));
        else
            appendUtf8(out, mapped);
        pos += std::size_t(length);
    }
    return out;
}

} // namespace Varnethert
