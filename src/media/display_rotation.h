#pragma once

#include "media/ffmpeg_handles.h"

namespace AVConvert {

// How far a video stream's pictures must be turned clockwise to show as its
// display matrix says (phones record portrait video as landscape pictures
// with such a matrix): 0, 90, 180 or 270 degrees.
int displayRotationDegrees(const AVStream* stream);

// The width and height of a stream's pictures as they are shown.
void displayedSize(int codedWidth, int codedHeight, int rotation, int* width, int* height);

} // namespace AVConvert
