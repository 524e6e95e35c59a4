/*
 * Works out from a PDF font name which family to write and whether the face is bold or italic. The
 * searches run on an ASCII lower-case copy of the name and mostly look for parts of it, so the
 * order of the tests matters. A name should lose its subset tag before it is mapped, because some
 * families are matched by the whole name.
 */
#include "pdf/font_names.h"

#include <initializer_list>
#include <string_view>

namespace Varnethert {

namespace {

std::string asciiLower(const std::string& text)
{
    std::string out = text;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool containsAny(const std::string& text, std::initializer_list<std::string_view> needles)
{
    for (std::string_view needle : needles) {
        if (text.find(needle) != std::string::npos)
            return true;
    }
    return false;
}

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A free-standing three-digit weight such as "Source-600" or "Font 700".
bool hasHeavyNumericWeight(const std::string& lower)
{
    const std::size_t size = lower.size();
    std::size_t i = 0;
    while (i < size) {
        if (lower[i] < '0' || lower[i] > '9') {
            ++i;
            continue;
        }
        // Takes the whole digit run at once, so "1700" counts as four digits and is not read as a
        // weight of 700.
        std::size_t end = i;
        while (end < size && lower[end] >= '0' && lower[end] <= '9')
            ++end;
        const bool boundedBefore = i == 0 || !isAsciiAlnum(lower[i - 1]);
        const bool boundedAfter = end == size || !isAsciiAlnum(lower[end]);
        // Accepts 600 to 999 standing alone: "font-700" passes, while "font-500" and "font700" do
        // not.
        if (end - i == 3 && boundedBefore && boundedAfter && lower[i] != '0'
            && lower[i] >= '6')
            return true;
        i = end;
    }
    return false;
}

} // namespace

std::string stripSubsetTag(const std::string& name)
{
    // A bare "ABCDEF+" is returned unchanged, so a name that is not empty never becomes empty.
    if (name.size() <= 7 || name[6] != '+')
        return name;
    for (int i = 0; i < 6; ++i) {
        if (name[i] < 'A' || name[i] > 'Z')
            return name;
    }
    return name.substr(7);
}

std::string mapFontFamily(const std::string& name)
{
    if (name.empty())
        return name;
    const std::string n = asciiLower(name);
    const auto has = [&n](std::string_view part) { return n.find(part) != std::string::npos; };
    if (n == "helvetica" || n == "helveticaneue" || n == "arialmt")
        return "Arial";
    if (has("times") && has("roman"))
        return "Times New Roman";
    // Matching a part drops any style words in the name, so emphasis has to be read from the name
    // before mapping as well.
    if (has("courier"))
        return "Courier New";
    // Has to come before the "song" test, which "fangsong" would also pass. For the same reason
    // "yahei" is tested before "hei".
    if (has("fangsong"))
        return "FangSong";
    if (has("song") || has("simsun"))
        return "SimSun";
    if (has("yahei") || n == "msyh" || n == "msyhbd")
        return "Microsoft YaHei";
    if (has("hei"))
        return "SimHei";
    if (has("kaiti"))
        return "KaiTi";
    if (has("mincho"))
        return "MS Mincho";
    if (has("mingliu"))
        return "MingLiU";
    if (has("meiryo"))
        return "Meiryo";
    return name;
}

bool isCjkFontName(const std::string& name)
{
    return containsAny(asciiLower(name),
        {"simsun", "simhei", "kaiti", "fangsong", "yahei", "mingliu", "mincho", "meiryo"});
}

void parseFontStyle(const std::string& name, bool& bold, bool& italic)
{
    const std::string n = asciiLower(name);
    if (!bold) {
        bold = containsAny(n, {"bold", "black", "heavy", "demibold", "semibold"})
            || hasHeavyNumericWeight(n);
    }
    if (!italic)
        italic = containsAny(n, {"italic", "oblique"});
}

} // namespace Varnethert
