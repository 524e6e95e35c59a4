#pragma once

#include <QByteArray>
#include <QImage>

// The EXIF orientation of formats whose Qt reader does not apply it.

// The Orientation tag (1..8) of a WebP file's EXIF chunk; 1 when the file
// holds none or it cannot be read.
int webpExifOrientation(const QByteArray& file);

// The Orientation tag (1..8) of an EXIF block (a TIFF header and its first
// directory, optionally after "Exif\0\0"); 1 when it holds none.
int exifOrientation(const QByteArray& exif);

// `image` turned and mirrored so that it shows as the orientation says.
QImage orientedImage(const QImage& image, int orientation);
