#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Truevision TGA: colour-mapped (types 1 and 9), true colour (2 and 10) of
// 15, 16, 24 or 32 bits and greyscale (3 and 11) of 8 bits or 8 bits with
// alpha, uncompressed or run-length, from any of the four origin corners.
// Errors are translated texts written into `error` when it is not null.

// Where the pixels of an uncompressed TGA lie in its file's bytes.
struct TgaPixelSource {
    const QByteArray* file = nullptr;
    qint64 pixelOffset = 0;
    int width = 0;
    int height = 0;
    bool topDown = false;        // the first stored row is the top row
    bool rightToLeft = false;    // each stored row starts at the right edge
    bool attributeAlpha = false; // 16-bit pixels: the top bit is alpha
};

// On success `image` holds a 32-bit ARGB image.
bool readTga(const QString& path, QImage& image, QString* error);

// The uncompressed true-colour pixels (2, 3 or 4 bytes each) as a 32-bit
// ARGB image; null when the file holds too few pixel bytes or the image
// cannot be allocated.
QImage copyTgaPixels(const TgaPixelSource& source, int bytesPerPixel);

// Writes an uncompressed 32-bit TGA with its rows top down.
bool writeTga(const QImage& image, const QString& path, QString* error);
