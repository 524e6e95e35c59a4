#pragma once

#include <string>

// Colours come from outside documents; the only colour text any writer puts
// into a file is a plain six-digit hex value (RRGGBB, either case).
namespace Varnethert {

bool isHexColor(const std::string& color);

// The colour itself when it is six hex digits, else empty.
std::string hexColorOrEmpty(const std::string& color);

} // namespace Varnethert
