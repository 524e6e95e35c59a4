/*
 * Turns text into UTF-8 that can stand in XML content or in a quoted attribute value. Both
 * functions replace the five special characters by their entities and drop control characters
 * other than tab and line feed. They differ in their input: xmlEscapeText checks bytes that claim
 * to be UTF-8 and copies the well-formed sequences, while appendXmlEscapedText encodes UTF-16
 * itself and adds to what the string already holds.
 */
#include "ooxml/xml_escape_text.h"

#include <cstdint>

namespace {

// Length of the well-formed UTF-8 sequence of a character XML 1.0 allows at
// `i`, or 0 when the bytes there are malformed or name a character it
// excludes (surrogates, U+FFFE, U+FFFF).
size_t validSequenceLength(const std::string& s, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t lead = byte(i);
    size_t length;
    uint32_t cp;
    // C0 and C1 could start only overlong forms, and F5 upwards only values beyond Unicode, so
    // they fall through to 0 like stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        uint8_t b = byte(i + k);
        if ((b & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0; // overlong or beyond Unicode
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)
        return 0;
    return length;
}

} // namespace

std::string xmlEscapeText(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            size_t length = validSequenceLength(text, i);
            if (length == 0) {
                // Moving on by one byte keeps what follows a broken sequence: in E2 41 the E2 is
                // dropped and the "A" stays.
                ++i; // drop the stray byte and look again at the next one
                continue;
            }
            out.append(text, i, length);
            i += length;
            continue;
        }
        switch (c) {
        case '"': out += "&quot;"; break;
        case '&': out += "&amp;"; break;
        case '\'': out += "&apos;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default:
            // A carriage return is dropped too, so CR LF comes out as LF.
            if (c >= 0x20 || c == '\t' || c == '\n')
                out.push_back(static_cast<char>(c));
            break;
        }
        ++i;
    }
    return out;
}

void appendXmlEscapedText(std::string& out, QStringView text)
{
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c < 0x80) {
            switch (c) {
            case u'"': out += "&quot;"; break;
            case u'&': out += "&amp;"; break;
            case u'\'': out += "&apos;"; break;
            case u'<': out += "&lt;"; break;
            case u'>': out += "&gt;"; break;
            default:
                if (c >= 0x20 || c == u'\t' || c == u'\n')
                    out.push_back(char(c));
                break;
            }
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            // ++i takes the low surrogate here and the loop then steps past it. D83D DE00 becomes
            // U+1F600, written as F0 9F 98 80.
            const char32_t cp = QChar::surrogateToUcs4(c, s[++i]);
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (QChar::isSurrogate(c)) {
            // An unpaired surrogate has no UTF-8 form, so it leaves a visible mark, whereas
            // xmlEscapeText removes malformed bytes.
            out.push_back('?');
        } else if (c != 0xFFFE && c != 0xFFFF) {
            // U+FFFE and U+FFFF do not get here and are dropped, since XML 1.0 excludes them.
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
}
