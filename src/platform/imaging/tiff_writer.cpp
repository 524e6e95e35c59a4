// TIFF through libtiff: one directory per frame, 8-bit RGB, or RGBA with
// unassociated alpha when any pixel is not opaque.
#include "platform/imaging/imaging_internal.h"

#include "platform/imaging/tiff_handle.h"

#include <tiffio.h>

#include <unistd.h>

namespace Imaging {

namespace {

// Looks at the alpha bytes alone, at offsets 3, 7, 11 and so on, and stops at the first that is
// not 255. A frame without pixels counts as opaque.
bool isOpaque(const RasterFrame& frame)
{
    for (std::size_t i = 3; i < frame.bgra.size(); i += 4)
        if (frame.bgra[i] != 0xFF)
            return false;
    return true;
}

uint16_t compressionTag(TiffCompression compression)
{
    switch (compression) {
    case TiffCompression::None: return COMPRESSION_NONE;
    case TiffCompression::Deflate: return COMPRESSION_ADOBE_DEFLATE;
    case TiffCompression::Default:
    case TiffCompression::Lzw: break;
    }
    // Default and Lzw both leave the switch and end here, so LZW is what a frame gets when it asks
    // for nothing special.
    return COMPRESSION_LZW;
}

// Writes one frame as a complete directory: tags first, then rows from the top, then the directory
// itself. The tags fix the row size and codec, so they must all be set before the first scanline.
bool writeDirectory(TIFF* tiff, const RasterFrame& frame)
{
    const bool opaque = isOpaque(frame);
    const uint16_t samples = opaque ? 3 : 4;
    // The casts on the values below matter because TIFFSetField is variadic: libtiff takes each
    // argument with the type it expects for the tag, and the compiler does not convert for it.
    const uint16_t compression = compressionTag(frame.options.tiffCompression);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(frame.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(frame.height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, uint16_t(ORIENTATION_TOPLEFT));
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
    // The predictor tag belongs to the LZW and Deflate codecs, so it can be set only once the
    // compression tag has chosen one of them.
    if (compression != COMPRESSION_NONE)
        TIFFSetField(tiff, TIFFTAG_PREDICTOR, uint16_t(PREDICTOR_HORIZONTAL));
    if (!opaque) {
        // Tells readers that the fourth sample is alpha and that the colours are not multiplied by
        // it.
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), extra);
    }
    if (frame.dpiX > 0 && frame.dpiY > 0) {
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(frame.dpiX));
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(frame.dpiY));
    }
    const tmsize_t rowBytes = tmsize_t(frame.width) * samples;
    // The argument asks libtiff for its own default. That depends on the bytes in a row, so the
    // width, sample and bit tags have to be set earlier.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, uint32_t(-1)));

    const QByteArray& profile = frame.options.iccProfile;
    if (!profile.isEmpty() &&
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(profile.size()), profile.constData()) != 1)
        return false;
    // One row is reused for the whole frame. Two pixels take 6 bytes when opaque and 8 with alpha,
    // and the target pointer advances by the same sample count.
    std::vector<uint8_t> row(static_cast<std::size_t>(rowBytes));
    for (int y = 0; y < frame.height; ++y) {
        const uint8_t* source = frame.row(y);
        uint8_t* target = row.data();
        for (int x = 0; x < frame.width; ++x, source += 4, target += samples) {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
            if (!opaque)
                target[3] = source[3];
        }
        if (TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) < 0)
            return false;
    }
    // Ends this directory and readies the handle for the next frame, whose tags start afresh.
    return TIFFWriteDirectory(tiff) == 1;
}

} // namespace

// At four bytes a pixel, 23170 by 23170 comes to 2147395600 bytes and passes, while 23171 by 23171
// comes to 2147580964 and is refused. The product is taken in 64 bits so that it cannot wrap
// first.
bool tiffAcceptsSize(int width, int height)
{
    // Classic TIFF offsets are 32-bit: keep the raw data well below 4 GiB.
    return int64_t(width) * int64_t(height) * 4 < (int64_t(1) << 31);
}

bool writeTiff(const OutputFile& file, const std::vector<RasterFrame>& frames)
{
    silenceLibtiff();
    // libtiff closes the descriptor it is given, so it gets its own copy.
    const int descriptor = ::dup(file.descriptor());
    if (descriptor < 0)
        return false;
    // From here the handle owns the copied descriptor, so a failing frame below closes it on
    // return. The name is just a label for libtiff.
    TiffHandle tiff(TIFFFdOpen(descriptor, "output", "w"));
    if (!tiff.get()) {
        ::close(descriptor);
        return false;
    }
    for (const RasterFrame& frame : frames)
        if (!writeDirectory(tiff.get(), frame))
            return false;
    // Closed here rather than left to the destructor, because the destructor cannot report that
    // the final flush failed.
    return tiff.close();
}

} // namespace Imaging
