#pragma once

#include <QString>

// True when the JPEG, GIF or BMP file at `path` ends before the picture its
// header describes: a decoder would fill the missing rows with grey or black
// and call the picture read. Other formats, and files that cannot be read,
// are not judged here (their decoders report what is missing themselves).
bool isCutShortPicture(const QString& path);
