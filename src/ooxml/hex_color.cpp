/*
 * Lets a colour through only as exactly six hex digits: "1A2b3C" passes, "#1A2B3C" and "FFF"
 * become empty.
 */
#include "ooxml/hex_color.h"

#include <algorithm>
#include <cctype>

namespace Varnethert {

bool isHexColor(const std::string& color)
{
    // isxdigit() is undefined for negative values, hence the cast.
    return color.size() == 6 && std::all_of(color.begin(), color.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

std::string hexColorOrEmpty(const std::string& color)
{
    return isHexColor(color) ? color : std::string();
}

} // namespace Varnethert
