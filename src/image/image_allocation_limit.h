#pragma once

#include <QtGlobal>

// True when a 32-bit image of that size stays within the allocation limit
// that Qt's image readers keep, so that a small file header cannot make a
// decoder ask for gigabytes.
bool fitsImageAllocationLimit(qint64 width, qint64 height);

// The most pixels such an image may have.
qint64 imagePixelLimit();

class QImageReader;

// True when the reader has taken the file for a TGA by its content. Qt's
// TGA reader believes a header that claims tens of millions of pixels in a
// file of a few bytes and reads them one byte at a time for seconds; TGA
// files go to the TGA codec instead.
bool readsAsQtTga(QImageReader& reader);
