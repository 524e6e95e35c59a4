#pragma once

#include <string>

// A colour from an outside document as six hex digits, or empty when it is
// anything else, so that only a plain hex value reaches the markup.
std::string hexColorOrEmpty(const std::string& color);
