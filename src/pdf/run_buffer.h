#pragma once

#include "pdf/text_run.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Varnethert {

// The text of the run being collected from a text page, in UTF-16, with the
// style it is collected in.
class RunBuffer {
public:
    struct Style {
        std::string fontName;
        int fontSize = -1; // half-points; -1 before the first character
        std::string color;
        bool bold = false;
        bool italic = false;
        bool operator==(const Style& other) const = default;
    };

    const Style& style() const { return m_style; }
    void setStyle(Style style) { m_style = std::move(style); }
    void forgetSize() { m_style.fontSize = -1; }

    bool empty() const { return m_text.empty(); }
    bool endsWithSpace() const { return !m_text.empty() && m_text.back() == u' '; }
    // The last code point collected (a surrogate pair read as one); 0 when empty.
    uint32_t lastCodePoint() const;
    void append(uint32_t codePoint);

    // Appends the collected text to `runs` as one run in the current style,
    // "Calibri", 22 half-points and black standing in for what is missing, and
    // empties the buffer. Bullets of symbol fonts become their Unicode
    // characters. Nothing is appended for an empty text.
    void flushInto(std::vector<TextRun>& runs);
    void clear() { m_text.clear(); }

private:
    std::u16string m_text;
    Style m_style;
};

} // namespace Varnethert
