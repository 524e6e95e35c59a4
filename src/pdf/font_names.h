#pragma once

#include <string>

namespace Varnethert {

// "ABCDEF+SimSun" -> "SimSun": drops the six-letter tag of an embedded subset.
std::string stripSubsetTag(const std::string& name);

// Maps a cleaned PDF base font name to a family the Office formats know
// ("ArialMT" -> "Arial", "STSong" -> "SimSun"); unknown names come back as is.
std::string mapFontFamily(const std::string& name);

// True for the Chinese and Japanese families the run writer treats as east-Asian.
bool isCjkFontName(const std::string& name);

// Sets bold or italic when the name shows that style; never clears a flag.
void parseFontStyle(const std::string& name, bool& bold, bool& italic);

} // namespace Varnethert
