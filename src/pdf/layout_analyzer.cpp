#include "pdf/layout_analyzer.h"

#include <cstdint>

namespace Varnethert {

namespace {

// Length of the valid UTF-8 sequence at `pos` and its code point; 0 when the
// byte does not begin one, or the sequence is cut short or broken.
int validSequenceAt(const std::string& text, std::size_t pos, uint32_t& cp)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char lead = bytes[pos];
    int length = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (pos + length > text.size())
        return 0;
    uint32_t value = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char b = bytes[pos + k];
        if ((b & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (b & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    cp = value;
    return length;
}

} // namespace

std::string LayoutAnalyzer::normalizeSignature(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    bool lastWasDigit = false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        uint32_t cp = 0;
        const int length = validSequenceAt(utf8, i, cp);
        if (length == 0) {
            ++i;
            continue;
        }
        if (cp >= '0' && cp <= '9') {
            if (!lastWasDigit)
                out += '#';
            lastWasDigit = true;
        } else if (cp == '\t' || cp == '\n' || cp == '\r' || cp == ' ' || cp == 0x00A0
                   || cp == 0x3000) {
            lastWasDigit = false;
        } else if (cp < 0x80) {
            out += static_cast<char>(cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp);
            lastWasDigit = false;
        } else {
            out.append(utf8, i, static_cast<std::size_t>(length));
            lastWasDigit = false;
        }
        i += static_cast<std::size_t>(length);
    }
    return out;
}

} // namespace Varnethert
