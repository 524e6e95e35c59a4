/*
 * Tests the length, then each character, cast to unsigned char because isxdigit is undefined for
 * other negative values.
 */
#include "export/hex_color.h"

#include <algorithm>
#include <cctype>

namespace Varnethert {

bool isHexColor(const std::string& color)
{
    return color.size() == 6 && std::all_of(color.begin(), color.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

} // namespace Varnethert
