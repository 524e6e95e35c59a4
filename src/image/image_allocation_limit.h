#pragma once

#include <QtGlobal>

// True when a 32-bit image of that size stays within the allocation limit
// that Qt's image readers keep, so that a small file header cannot make a
// decoder ask for gigabytes.
bool fitsImageAllocationLimit(qint64 width, qint64 height);

// The most pixels such an image may have.
qint64 imagePixelLimit();
