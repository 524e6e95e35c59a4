#pragma once

#include <cstdint>
#include <string>

// The frame of one slide part: the caller puts the shapes between the
// opening and the closing. Sizes in EMU.

// Shape ids of a slide start here; 1 is the slide's own group.
inline constexpr int kFirstSlideShapeId = 2;

// Declaration, p:sld and the shape tree's group, whose extent and child
// extent are the slide size.
std::string slideFrameOpening(int64_t cx, int64_t cy);

// Closes the shape tree and the slide, after the master's colour mapping.
std::string slideFrameClosing();
