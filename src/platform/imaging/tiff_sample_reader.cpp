// TIFF pages of samples that Qt's reader leaves out: 32-bit integers and
// 32- or 64-bit floating point, grey or RGB, with or without alpha. Integer
// samples keep their top 8 bits; floating-point samples map 0..1 to 0..255,
// or their own lowest..highest value when they leave that range.
#include "platform/imaging/imaging_internal.h"
#include "platform/imaging/tiff_handle.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Imaging {

namespace {

// The tags that decide whether and how a page is decoded. The initial values stand for tags a page
// leaves out, so a missing photometric tag reads as grey with black at zero.
struct SampleLayout {
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t samplesPerPixel = 1;
    uint16_t bitsPerSample = 0;
    uint16_t sampleFormat = SAMPLEFORMAT_UINT;
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    uint16_t planar = PLANARCONFIG_CONTIG;
};

// Fills the layout and tells whether the functions below can decode it. They need interleaved
// samples in scanlines, so separate planes and tiled pages are refused here, as are empty pages.
bool readLayout(TIFF* tiff, SampleLayout& layout)
{
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout.width) ||
        !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout.height))
        return false;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &layout.samplesPerPixel);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &layout.bitsPerSample);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &layout.sampleFormat);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &layout.planar);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &layout.photometric);
    const bool floating = layout.sampleFormat == SAMPLEFORMAT_IEEEFP &&
                          (layout.bitsPerSample == 32 || layout.bitsPerSample == 64);
    const bool wideInteger = layout.sampleFormat == SAMPLEFORMAT_UINT && layout.bitsPerSample == 32;
    const bool grey = layout.photometric == PHOTOMETRIC_MINISBLACK || layout.photometric == PHOTOMETRIC_MINISWHITE;
    const bool rgb = layout.photometric == PHOTOMETRIC_RGB;
    return (floating || wideInteger) && layout.planar == PLANARCONFIG_CONTIG && !TIFFIsTiled(tiff) &&
           ((grey && layout.samplesPerPixel >= 1) || (rgb && layout.samplesPerPixel >= 3)) &&
           layout.width > 0 && layout.height > 0;
}

// Every sample of the page as a double, rows top down.
bool readSamples(TIFF* tiff, const SampleLayout& layout, std::vector<double>& samples)
{
    // Counted in samples, not bytes: an RGB page 100 wide with alpha has 400 samples a row, which
    // is 1600 bytes at 32 bits.
    const std::size_t perRow = std::size_t(layout.width) * layout.samplesPerPixel;
    const tmsize_t scanline = TIFFScanlineSize(tiff);
    // The loops below index a whole row of samples, so a scanline shorter than the tags imply
    // would be read past its end.
    if (scanline < tmsize_t(perRow * (layout.bitsPerSample / 8)))
        return false;
    std::vector<uint8_t> row(static_cast<std::size_t>(scanline));
    samples.resize(perRow * layout.height);
    for (uint32_t y = 0; y < layout.height; ++y) {
        // Rows are asked for in rising order because compressed strips decode sequentially.
        if (TIFFReadScanline(tiff, row.data(), y, 0) < 0)
            return false;
        double* to = samples.data() + perRow * y;
        for (std::size_t i = 0; i < perRow; ++i) {
            if (layout.sampleFormat == SAMPLEFORMAT_UINT) {
                uint32_t value;
                std::memcpy(&value, row.data() + 4 * i, 4);
                // The top byte is divided by 255 so that toByte gives it back unchanged over the
                // range 0..1: 0x80FFFFFF becomes 128/255 and then 128 again. Integer pages
                // therefore stay within 0..1 and are not stretched by displayRange.
                to[i] = double(value >> 24) / 255.0;
            } else if (layout.bitsPerSample == 32) {
                float value;
                std::memcpy(&value, row.data() + 4 * i, 4);
                to[i] = value;
            } else {
                std::memcpy(&to[i], row.data() + 8 * i, 8);
            }
        }
    }
    return true;
}

// The range that becomes 0..255: 0..1 when every finite sample lies in it.
void displayRange(const std::vector<double>& samples, double& low, double& high)
{
    low = 0;
    high = 1;
    // Starting from the infinities lets the first finite value set both ends. A page with no
    // finite value passes neither test below and keeps 0..1.
    double least = INFINITY;
    double most = -INFINITY;
    for (double value : samples)
        if (std::isfinite(value)) {
            least = std::min(least, value);
            most = std::max(most, value);
        }
    // Samples from -2 to 6 give that range, so 0 becomes 0.25 and then byte 64. When one value
    // fills the page, say 5, the range is 5..6 and every such sample maps to 0.
    if (least < 0 || most > 1) {
        low = least;
        high = most > least ? most : least + 1;
    }
}

TiffHandle openForReading(const QString& path)
{
    // Set before the open, since opening a damaged file can already raise libtiff messages.
    silenceLibtiff();
    return TiffHandle(TIFFOpen(QFile::encodeName(path).constData(), "r"));
}

uint8_t toByte(double value, double low, double high)
{
    // NaN has no order, so clamping would not remove it, and it is turned into 0 first. Infinities
    // do clamp, to 0 or 255. A value of 0.5 in 0..1 gives 127.5, which rounds to 128.
    if (std::isnan(value))
        return 0;
    return uint8_t(std::lround(std::clamp((value - low) / (high - low), 0.0, 1.0) * 255.0));
}

} // namespace

bool readTiffPageLayout(const QString& path, int index, TiffPageLayout& layout)
{
    // Describes one directory without decoding it. The index counts all directories, as
    // tiffPageDirectories returns them, and the output is left untouched on failure.
    const TiffHandle tiff = openForReading(path);
    if (!tiff || index < 0 || !TIFFSetDirectory(tiff.get(), tdir_t(index)))
        return false;
    uint16_t bits = 1, samples = 1, format = SAMPLEFORMAT_UINT, compression = COMPRESSION_NONE, photometric = 0;
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_COMPRESSION, &compression);
    // This tag has no default in libtiff, so the plain getter is used and the 0 set above remains
    // when it is absent.
    TIFFGetField(tiff.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    layout = {bits, samples, format, compression, photometric};
    return true;
}

std::vector<int> tiffPageDirectories(const QString& path)
{
    std::vector<int> pages;
    const TiffHandle tiff = openForReading(path);
    if (!tiff)
        return pages;
    int index = 0;
    // Opening has already loaded the first directory, so it is examined before moving on. The walk
    // ends at the last directory or at one that cannot be read, keeping the pages found so far.
    do {
        uint32_t subfileType = 0;
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SUBFILETYPE, &subfileType);
        if (!(subfileType & FILETYPE_REDUCEDIMAGE))
            pages.push_back(index);
        // Counted for reduced images too, so the results are directory numbers and not page
        // ordinals: page, thumbnail, page gives 0 and 2.
        ++index;
    } while (TIFFReadDirectory(tiff.get()) == 1);
    return pages;
}

bool readWideSampleTiffPage(const QString& path, int index, std::vector<uint8_t>& bgra, int& width, int& height)
{
    const TiffHandle tiff = openForReading(path);
    SampleLayout layout;
    if (!tiff || !TIFFSetDirectory(tiff.get(), tdir_t(index)) || !readLayout(tiff.get(), layout))
        return false;
    // The decoded page stays within what Qt's readers would allocate for it.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // Four bytes a pixel are compared with the limit, which Qt gives in megabytes; a limit of 0
    // means none. This comes before the sample and pixel buffers are sized from the file's own
    // tags.
    if (limit > 0 && qint64(layout.width) * layout.height * 4 > limit)
        return false;
    std::vector<double> samples;
    try {
        if (!readSamples(tiff.get(), layout, samples))
            return false;
        bgra.resize(std::size_t(layout.width) * layout.height * 4);
    } catch (const std::bad_alloc&) {
        return false;
    }
    double low = 0;
    double high = 1;
    displayRange(samples, low, high);
    const bool grey = layout.photometric != PHOTOMETRIC_RGB;
    const bool inverted = layout.photometric == PHOTOMETRIC_MINISWHITE;
    const int colourSamples = grey ? 1 : 3;
    // The first sample after the colours is taken as alpha: the second for grey, the fourth for
    // RGB. Further samples are skipped by the stride but not used.
    const bool withAlpha = layout.samplesPerPixel > colourSamples;
    const std::size_t pixels = std::size_t(layout.width) * layout.height;
    for (std::size_t p = 0; p < pixels; ++p) {
        const double* s = samples.data() + p * layout.samplesPerPixel;
        uint8_t* to = bgra.data() + 4 * p;
        if (grey) {
            const uint8_t value = toByte(s[0], low, high);
            // With white at zero the scale runs backwards, so a sample that maps to 0 is written
            // as 255.
            to[0] = to[1] = to[2] = inverted ? uint8_t(255 - value) : value;
        } else {
            // Samples come as red, green, blue and leave as blue, green, red, to match the BGRA
            // buffer.
            to[0] = toByte(s[2], low, high);
            to[1] = toByte(s[1], low, high);
            to[2] = toByte(s[0], low, high);
        }
        // Alpha is a coverage from 0 to 1 whatever range the colours use.
        to[3] = withAlpha ? toByte(s[colourSamples], 0, 1) : 0xFF;
    }
    width = int(layout.width);
    height = int(layout.height);
    return true;
}

} // namespace Imaging
