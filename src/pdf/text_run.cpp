/*
 * Reads and joins runs of UTF-8 text. The code point functions return 0 and clear `found` when
 * there is nothing valid to report, so callers test the flag and not the value. The paragraph
 * checks build on them: reading direction rests on the first letter, a sentence end on the last
 * code point.
 */
#include "pdf/text_run.h"

#include "pdf/unicode_text.h"

#include <QString>

#include <cstdlib>

namespace Varnethert {

namespace {

bool isSentenceEnd(uint32_t cp)
{
    // Closing quotes and brackets count because they can follow the full stop.
    switch (cp) {
    case '!': case '"': case ')': case '.': case ';': case '?': case ']': case '}':
    case 0x201D: case 0x2026: case 0x3002: case 0xFF01: case 0xFF09: case 0xFF0E:
    case 0xFF1B: case 0xFF1F:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TextRun::sameStyle(const TextRun& other) const
{
    // Sizes may differ by one, so the match does not carry over: 20 matches 21 and 21 matches 22,
    // but 20 does not match 22.
    return fontName == other.fontName && std::abs(fontSize - other.fontSize) <= 1
        && color == other.color && bold == other.bold && italic == other.italic;
}

uint32_t firstCodePoint(const TextRun& run, bool& found)
{
    found = false;
    if (run.text.empty())
        return 0;
    int length = 0;
    const uint32_t cp = decodeUtf8At(run.text, 0, length);
    found = length > 0;
    return found ? cp : 0;
}

uint32_t lastCodePoint(const TextRun& run, bool& found)
{
    found = false;
    const std::string& text = run.text;
    if (text.empty())
        return 0;
    std::size_t pos = text.size() - 1;
    // Steps back over continuation bytes to the lead byte. For the bytes 61 C3 A9 it goes from
    // index 2 to 1, decodes two bytes, and 1 + 2 equals the size.
    while ((static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) {
        if (pos == 0)
            return 0;
        --pos;
    }
    int length = 0;
    const uint32_t cp = decodeUtf8At(text, pos, length);
    // The sequence must end the text: a stray continuation byte after a
    // complete character means the last character itself is broken.
    if (length == 0 || pos + length != text.size())
        return 0;
    found = true;
    return cp;
}

namespace {

bool isLetterOfAnyScript(uint32_t cp)
{
    if (cp < 0x80)
        return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
    // Works by exclusion: above 0xBF, whatever is not a listed sign, digit or punctuation range
    // counts as a letter.
    return cp > 0xBF && cp != 0xD7 && cp != 0xF7 && !(cp >= 0x0660 && cp <= 0x0669)
        && !(cp >= 0x06F0 && cp <= 0x06F9) && !(cp >= 0x2000 && cp <= 0x2BFF) && !(cp >= 0x3000 && cp <= 0x303F);
}

} // namespace

uint32_t firstLetter(const TextParagraph& paragraph, bool& found)
{
    found = false;
    for (const TextRun& run : paragraph) {
        for (std::size_t pos = 0; pos < run.text.size();) {
            int length = 0;
            const uint32_t cp = decodeUtf8At(run.text, pos, length);
            // A broken sequence ends the whole search as not found; going on with a length of 0
            // would loop forever.
            if (length <= 0)
                return 0;
            if (isLetterOfAnyScript(cp)) {
                found = true;
                return cp;
            }
            pos += std::size_t(length);
        }
    }
    return 0;
}

bool readsRightToLeft(const TextParagraph& paragraph)
{
    bool found = false;
    const uint32_t letter = firstLetter(paragraph, found);
    // Digits and punctuation before the first letter have no say, and a paragraph without letters
    // gives false.
    return found && isRightToLeftCodePoint(letter);
}

bool holdsVisibleText(const std::vector<TextParagraph>& paragraphs)
{
    for (const TextParagraph& paragraph : paragraphs) {
        for (const TextRun& run : paragraph) {
            if (!QString::fromStdString(run.text).trimmed().isEmpty())
                return true;
        }
    }
    return false;
}

bool endsWithSentencePunctuation(const TextParagraph& paragraph)
{
    for (auto it = paragraph.rbegin(); it != paragraph.rend(); ++it) {
        // Empty runs at the end are passed over; the last run with text decides alone, and a
        // trailing space there gives false.
        if (it->text.empty())
            continue;
        bool found = false;
        const uint32_t cp = lastCodePoint(*it, found);
        return found && isSentenceEnd(cp);
    }
    return false;
}

void appendMergedRun(TextParagraph& paragraph, const TextRun& run)
{
    // Only the last run is compared. The joined text keeps that run's style, so size 21 added to
    // size 20 becomes 20.
    if (!paragraph.empty() && paragraph.back().sameStyle(run)) {
        TextRun& last = paragraph.back();
        last.text += run.text;
        last.eastAsian = last.eastAsian || run.eastAsian;
        return;
    }
    paragraph.push_back(run);
}

} // namespace Varnethert
