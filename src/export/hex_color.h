#pragma once

#include <string>

namespace Varnethert {

// True for exactly six hex digits (RRGGBB, either case): the only colour
// text the writers put into a file, since colours come from the document.
bool isHexColor(const std::string& color);

} // namespace Varnethert
