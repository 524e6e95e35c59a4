#pragma once

#include <string>

typedef struct fpdf_textpage_t__* FPDF_TEXTPAGE;

namespace Varnethert {

// The style of one character of a text page, as the page-text extractors
// read it: mapped family, emphasis from the font flags and names, fill colour.
struct CharStyle {
    std::string fontName; // mapped family; empty when the PDF names no font
    bool bold = false;
    bool italic = false;
    std::string color = "000000";
};

// Reads font and colour of characters. Consecutive characters nearly always
// share a font, so the last name's mapping is kept.
class CharStyleReader {
public:
    explicit CharStyleReader(FPDF_TEXTPAGE textPage) : m_textPage(textPage) {}

    // `emptyFamily` is the family used when the PDF gives no font name.
    CharStyle read(int index, const char* emptyFamily);

    // scaledFontSize() of the character.
    double scaledFontSize(int index) const;

private:
    FPDF_TEXTPAGE m_textPage;
    std::string m_lastRawName;
    int m_lastFlags = -1;
    bool m_cached = false;
    CharStyle m_lastStyle;
};

// The library's font size of a character times the scale of its matrix, when
// that scale is above 0.01; the bare font size otherwise.
double scaledFontSize(FPDF_TEXTPAGE textPage, int index);

// "%02X%02X%02X" of the components.
std::string hexColor(unsigned r, unsigned g, unsigned b);

} // namespace Varnethert
