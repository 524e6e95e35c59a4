#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Varnethert {

// One picture to anchor on a Word page: an extracted image or a whole
// rendered page.
struct PlacedImage {
    std::string relId;         // relationship id of the picture part, e.g. "rIdImg3"
    double x = 0;              // points, y measured down from the top of the page
    double y = 0;
    double width = 0;
    double height = 0;
    std::vector<uint8_t> png;  // the picture bytes; the builders do not read them
    int64_t cx = 0;            // EMU; below 1: derived from width (height)
    int64_t cy = 0;
};

} // namespace Varnethert
