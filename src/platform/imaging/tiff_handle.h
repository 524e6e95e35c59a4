#pragma once

// Shared by the TIFF files of this folder only.

#include <tiffio.h>

namespace Imaging {

// Owns an open libtiff handle.
class TiffHandle {
public:
    explicit TiffHandle(TIFF* handle) : tiff(handle) {}
    TiffHandle(TiffHandle&& other) noexcept : tiff(other.tiff) { other.tiff = nullptr; }
    TiffHandle& operator=(TiffHandle&&) = delete;
    TiffHandle(const TiffHandle&) = delete;
    TiffHandle& operator=(const TiffHandle&) = delete;
    ~TiffHandle()
    {
        if (tiff)
            TIFFClose(tiff);
    }
    TIFF* get() const { return tiff; }
    explicit operator bool() const { return tiff != nullptr; }
    // Closing flushes the last directory; only then is the file complete.
    bool close()
    {
        if (!tiff)
            return false;
        const bool flushed = TIFFFlush(tiff) == 1;
        TIFFClose(tiff);
        tiff = nullptr;
        return flushed;
    }

private:
    TIFF* tiff = nullptr;
};

// libtiff's warnings and errors go nowhere: every caller reports its own.
inline void silenceLibtiff()
{
    static const bool silenced = [] {
        TIFFSetWarningHandler(nullptr);
        TIFFSetErrorHandler(nullptr);
        return true;
    }();
    (void)silenced;
}

} // namespace Imaging
