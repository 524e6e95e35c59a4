#pragma once

#include <QByteArray>
#include <QImage>

// Windows bitmaps of 16 bits per pixel: 5-5-5 (no bit fields) and any bit
// fields, such as 5-6-5 or 4-4-4-4 with alpha. Each field is widened to
// 8 bits by repeating its bits, so that its largest value becomes 255.

// True when `file` is a Windows bitmap of 16 bits per pixel.
bool isRgb16Bitmap(const QByteArray& file);

// The bitmap as a 32-bit ARGB image (RGB32 when it holds no alpha field);
// null when the file is cut short, its fields are not 16-bit masks, or the
// image would pass the allocation limit.
QImage decodeRgb16Bitmap(const QByteArray& file);
