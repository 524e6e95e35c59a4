#pragma once

#include <QByteArray>

#include <cstdint>

// Baseline JPEG straight from 8-bit pixels through libjpeg, with Huffman
// tables optimised for the picture (Qt's writer uses the standard tables,
// which cost a third more bytes on a page picture) and colour in YCbCr with
// 4:2:0 chroma. A picture in which every pixel is grey is stored as one grey
// channel. Rows go to the encoder as they are, so no copy of the picture is
// made.
class JpegEncoder {
public:
    // `quality` is libjpeg's scale, clamped to 1..100.
    explicit JpegEncoder(int quality);

    // Opaque pixels stored B, G, R, X (X, the alpha byte, is ignored), rows
    // top down, `stride` bytes apart. Empty when the picture cannot be
    // encoded (no pixels, sides beyond JPEG's 65,500, libjpeg errors).
    QByteArray encodeBgrx(const uint8_t* pixels, int width, int height, int stride) const;

    int quality() const { return jpegQuality; }

private:
    int jpegQuality;
};

// True when blue, green and red are equal in every pixel of the BGRX rows.
bool allPixelsGrey(const uint8_t* pixels, int width, int height, int stride);
