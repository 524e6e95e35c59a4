/*
 * Reads a stream's rotation from its display matrix and works out the size its pictures are shown
 * at.
 */
#include "media/display_rotation.h"

extern "C" {
#include <libavutil/display.h>
}

#include <cmath>

namespace AVConvert {

int displayRotationDegrees(const AVStream* stream)
{
    size_t size = 0;
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!matrix || size < 9 * sizeof(int32_t))
        return 0;
    // FFmpeg gives the counter-clockwise angle the matrix turns by.
    const double clockwise = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    if (std::isnan(clockwise))
        return 0;
    const long quarters = std::lround(clockwise / 90.0);
    // The double modulo lifts negative turns into 0..3: a clockwise angle of -90 gives quarters =
    // -1, then 3, so 270.
    return int(((quarters % 4) + 4) % 4) * 90;
}

void displayedSize(int codedWidth, int codedHeight, int rotation, int* width, int* height)
{
    const bool sideways = rotation == 90 || rotation == 270;
    *width = sideways ? codedHeight : codedWidth;
    *height = sideways ? codedWidth : codedHeight;
}

} // namespace AVConvert
