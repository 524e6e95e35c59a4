#pragma once

#include <functional>

namespace Varnethert {

// Progress of a PDF converter: (current page, total pages, percent). May be empty.
using PageProgressCallback = std::function<void(int current, int total, int percent)>;

} // namespace Varnethert
