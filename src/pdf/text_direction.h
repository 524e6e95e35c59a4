#pragma once

typedef struct fpdf_textpage_t__* FPDF_TEXTPAGE;

namespace Varnethert {

// The way a character's text runs on the displayed page, in quarter turns
// counter-clockwise from left to right: 0 across, 1 upwards, 2 upside down,
// 3 downwards. Taken from the character's matrix, which holds the page's
// rotation too.
int quarterTurnsOf(double a, double b);
int quarterTurnsOf(FPDF_TEXTPAGE textPage, int index);

// A box in page space (points, y up).
struct BoxEdges {
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
};

// The box turned into the reading frame of text that runs `turns` quarter
// turns: there the text runs left to right and its lines follow each other
// downwards, so that the line and word rules of horizontal text apply.
BoxEdges toReadingFrame(const BoxEdges& box, int turns);
// The inverse: a box of the reading frame back in page space.
BoxEdges fromReadingFrame(const BoxEdges& box, int turns);

} // namespace Varnethert
