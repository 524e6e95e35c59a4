/*
 * Returns a string of exactly six hex digits unchanged, and an empty one for anything else.
 */
#include "office/hex_color.h"

#include <cctype>

std::string hexColorOrEmpty(const std::string& color)
{
    if (color.size() != 6)
        return {};
    for (const char c : color)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
    return color;
}
