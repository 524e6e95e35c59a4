#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Truevision TGA, uncompressed (type 2) and run-length (type 10) true colour
// of 24 or 32 bits. Errors are translated texts written into `error` when it
// is not null.

// Where the pixels of an uncompressed TGA lie in its file's bytes.
struct TgaPixelSource {
    const QByteArray* file = nullptr;
    qint64 pixelOffset = 0;
    int width = 0;
    int height = 0;
    bool topDown = false; // the first stored row is the top row
};

// On success `image` holds a 32-bit ARGB image.
bool readTga(const QString& path, QImage& image, QString* error);

// The uncompressed pixels as a 32-bit ARGB image; null when the file holds
// too few pixel bytes or the image cannot be allocated.
QImage copyTgaPixels(const TgaPixelSource& source, int bytesPerPixel);

// Writes an uncompressed 32-bit TGA with its rows top down.
bool writeTga(const QImage& image, const QString& path, QString* error);
