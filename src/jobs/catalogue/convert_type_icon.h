#pragma once

#include <QString>

#include "conversion/convert_kinds.h"

// ":/resources/icons/<key>.png"; the key is read as Latin-1.
QString iconResourcePath(const char* key);

// The icon of a conversion kind; a value that names no kind gets the image
// conversion icon.
QString convertTypeIcon(KalembriteKinds::ConvertType type);

// The icon key of a conversion kind ("pdf_word", ...); "image_convert" for a
// value that names no kind.
const char* convertTypeIconKey(KalembriteKinds::ConvertType type);

// The icon key of a task group ("video", "pdf", ...); empty for an unknown value.
const char* convertCategoryIconKey(KalembriteKinds::ConvertCategory category);
