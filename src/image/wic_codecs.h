#pragma once

#include "platform/imaging/imaging.h"

#include <QImage>
#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// Reading any image file the imaging codecs know, and writing TIFF, WebP, GIF
// and ICO through them. Errors are translated texts written into `error`
// when it is not null.

// The file's largest frame (the first on a tie) as a 32-bit ARGB image.
bool readImageWic(const QString& path, QImage& image, QString* error);

// Rows of 32-bit BGRA pixels, as the imaging decoders copy a frame, as a
// 32-bit ARGB image; null when it cannot be allocated.
QImage argbImageFromBgra(const std::vector<uint8_t>& pixels, int width, int height);

bool writeTiffWic(const QImage& image, const QString& path, QString* error);
// One TIFF page per image, in order.
bool writeTiffPagesWic(const QList<QImage>& pages, const QString& path, QString* error);
// quality in percent, clamped to 1..100.
bool writeWebpWic(const QImage& image, const QString& path, int quality, QString* error);
bool writeGifWic(const QImage& image, const QString& path, QString* error);
// Four frames: 16, 32, 48 and 256 pixels square.
bool writeIcoWic(const QImage& image, const QString& path, QString* error);

// Adds one frame of `image` to an initialised encoder and commits it.
bool encodeWicFrame(Imaging::Encoder& encoder, const QImage& image, QString* error);

// A transparent side x side 32-bit ARGB square with the image centred on it,
// shrunk to fit when larger, never enlarged.
QImage iconCanvas(const QImage& image, int side);
