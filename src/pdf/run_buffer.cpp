/*
 * Collects UTF-16 text that shares one style and, on a flush, turns it into a UTF-8 run with
 * defaults for missing style values.
 */
#include "pdf/run_buffer.h"

#include "pdf/unicode_text.h"

namespace Varnethert {

uint32_t RunBuffer::lastCodePoint() const
{
    const std::size_t n = m_text.size();
    if (n == 0)
        return 0;
    const char16_t last = m_text[n - 1];
    // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; a lone surrogate is returned as it
    // stands.
    if (last >= 0xDC00 && last <= 0xDFFF && n >= 2 && m_text[n - 2] >= 0xD800 && m_text[n - 2] <= 0xDBFF)
        return 0x10000 + ((uint32_t(m_text[n - 2]) - 0xD800) << 10) + (last - 0xDC00);
    return last;
}

void RunBuffer::append(uint32_t codePoint)
{
    appendUtf16(m_text, codePoint);
}

void RunBuffer::flushInto(std::vector<TextRun>& runs)
{
    if (m_text.empty())
        return;
    std::string text = withUnicodeBullets(utf16ToUtf8(m_text), m_style.fontName);
    // Cleared before the next check, so the buffer ends up empty even when no run is added.
    m_text.clear();
    if (text.empty())
        return;
    TextRun run;
    run.fontName = m_style.fontName.empty() ? "Calibri" : m_style.fontName;
    run.fontSize = m_style.fontSize > 0 ? m_style.fontSize : 22;
    run.color = m_style.color.empty() ? "000000" : m_style.color;
    run.bold = m_style.bold;
    run.italic = m_style.italic;
    // Has to read `text` before the move below.
    run.eastAsian = containsCjk(text);
    run.text = std::move(text);
    runs.push_back(std::move(run));
}

} // namespace Varnethert
