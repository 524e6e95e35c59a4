/*
 * Reads the font family, emphasis, colour and size of single characters through PDFium. read()
 * fetches the raw font name and flags for each character, but reruns the name mapping only when
 * one of them differs from the previous call. The fallback family and the colour go into a copy,
 * so they never enter the kept style.
 */
#include "pdf/char_style.h"

#include "pdf/font_names.h"
#include "platform/fpdf/fpdf.h"

#include <cmath>
#include <cstring>

namespace Varnethert {

std::string hexColor(unsigned r, unsigned g, unsigned b)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out(6, '0');
    const unsigned parts[3] = {r & 0xFF, g & 0xFF, b & 0xFF};
    for (int i = 0; i < 3; ++i) {
        out[2 * i] = digits[parts[i] >> 4];
        out[2 * i + 1] = digits[parts[i] & 0xF];
    }
    return out;
}

CharStyle CharStyleReader::read(int index, const char* emptyFamily)
{
    char name[256];
    std::memset(name, 0, sizeof name);
    int flags = 0;
    const unsigned long length = FPDFText_GetFontInfo(m_textPage, index, name, sizeof name, &flags);
    // A name that does not fit the buffer counts as no name, so the caller's fallback family is
    // used.
    if (length == 0 || length > sizeof name)
        name[0] = '\0';
    name[sizeof name - 1] = '\0';

    if (!m_cached || m_lastFlags != flags || m_lastRawName != name) {
        CharStyle style;
        std::string cleaned;
        if (name[0] != '\0') {
            cleaned = stripSubsetTag(name);
            style.fontName = mapFontFamily(cleaned);
        }
        style.bold = (flags & (1 << 18)) != 0;
        style.italic = (flags & (1 << 6)) != 0;
        // Both names are searched because the mapping can lose style words: "Courier-Bold" becomes
        // "Courier New". The flags are set first, and the names can only add to them.
        parseFontStyle(cleaned, style.bold, style.italic);
        parseFontStyle(style.fontName, style.bold, style.italic);
        m_lastStyle = style;
        m_lastRawName = name;
        m_lastFlags = flags;
        m_cached = true;
    }

    CharStyle style = m_lastStyle;
    if (style.fontName.empty()) {
        style.fontName = emptyFamily;
        // The fallback family is still checked for style words, as a named one is.
        parseFontStyle(style.fontName, style.bold, style.italic);
    }
    unsigned r = 0, g = 0, b = 0, a = 0;
    if (FPDFText_GetFillColor(m_textPage, index, &r, &g, &b, &a))
        style.color = hexColor(r, g, b);
    return style;
}

double CharStyleReader::scaledFontSize(int index) const
{
    return Varnethert::scaledFontSize(m_textPage, index);
}

double scaledFontSize(FPDF_TEXTPAGE textPage, int index)
{
    double size = FPDFText_GetFontSize(textPage, index);
    FS_MATRIX matrix{1, 0, 0, 1, 0, 0};
    if (FPDFText_GetMatrix(textPage, index, &matrix)) {
        // The length of (a, b) ignores rotation: size 1 with a = 0 and b = 12 gives 12.
        const double scale = std::hypot(double(matrix.a), double(matrix.b));
        if (scale > 0.01)
            size *= scale;
    }
    return size;
}

} // namespace Varnethert
