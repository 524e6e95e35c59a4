#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Varnethert {

// A stretch of text with one font family, size, colour and emphasis.
struct TextRun {
    std::string text;           // UTF-8
    std::string fontName;       // family as given by mapFontFamily
    int fontSize = 22;          // half-points (22 = 11 pt)
    std::string color = "000000"; // RRGGBB, upper-case hex, no '#'
    bool bold = false;
    bool italic = false;
    bool eastAsian = false;     // the run holds CJK text

    // Same family, colour and emphasis, sizes at most one half-point apart.
    bool sameStyle(const TextRun& other) const;
};

// One paragraph (or one text line where a producer says so).
using TextParagraph = std::vector<TextRun>;

// First and last code point of a run's UTF-8 text; 0 and found = false when
// the text is empty or the sequence there is broken.
uint32_t firstCodePoint(const TextRun& run, bool& found);
uint32_t lastCodePoint(const TextRun& run, bool& found);

// True when some run of the paragraphs holds a character other than white
// space.
bool holdsVisibleText(const std::vector<TextParagraph>& paragraphs);

// True when the last non-empty run ends in a sentence-ending mark (". ! ? ;",
// closing brackets and quotes, "。" and the full-width forms). Colons and
// commas do not end a sentence.
bool endsWithSentencePunctuation(const TextParagraph& paragraph);

// The paragraph's first letter, blanks, figures and punctuation passed over;
// 0 and found = false when it has none.
uint32_t firstLetter(const TextParagraph& paragraph, bool& found);

// True when the paragraph's first letter belongs to a right-to-left script:
// its text then reads from the right.
bool readsRightToLeft(const TextParagraph& paragraph);

// Appends the run's text to the paragraph's last run when both share a style,
// else appends a copy of the run.
void appendMergedRun(TextParagraph& paragraph, const TextRun& run);

} // namespace Varnethert
