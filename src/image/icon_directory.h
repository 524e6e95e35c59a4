#pragma once

#include <QByteArray>

// The entry of a Windows icon or cursor file that shows best: the largest
// picture, then the one of most bits per pixel, the first of equals. -1 when
// `file` is not an icon directory.
int bestIconEntry(const QByteArray& file);
