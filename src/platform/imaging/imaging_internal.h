#pragma once

// Shared by the codec files of this folder only.

#include "platform/imaging/imaging.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Imaging {

// One committed frame: tightly packed straight BGRA, rows top down.
struct RasterFrame {
    int width = 0;
    int height = 0;
    double dpiX = 0;
    double dpiY = 0;
    FrameOptions options;
    std::vector<uint8_t> bgra;

    const uint8_t* row(int y) const { return bgra.data() + std::size_t(y) * std::size_t(width) * 4; }
};

// Owns a file descriptor opened for reading and writing; closing it reports whether
// everything reached the file.
class OutputFile {
public:
    OutputFile() = default;
    explicit OutputFile(int descriptor) : fd(descriptor) {}
    OutputFile(OutputFile&& other) noexcept : fd(other.fd) { other.fd = -1; }
    OutputFile& operator=(OutputFile&& other) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // Opens an existing staging file (createHiddenTempFile) for writing.
    static OutputFile openStaging(const QString& path);
    bool isOpen() const { return fd >= 0; }
    int descriptor() const { return fd; }
    bool writeAll(const void* data, std::size_t size) const;
    bool close();

private:
    int fd = -1;
};

// Per container: its frame limits and its writer.
bool tiffAcceptsSize(int width, int height);
bool writeTiff(const OutputFile& file, const std::vector<RasterFrame>& frames);
bool webpAcceptsSize(int width, int height);
bool writeWebp(const OutputFile& file, const std::vector<RasterFrame>& frames);
bool gifAcceptsSize(int width, int height);
bool writeGif(const OutputFile& file, const std::vector<RasterFrame>& frames);
bool icoAcceptsSize(int width, int height);
bool writeIco(const OutputFile& file, const std::vector<RasterFrame>& frames);

// A page of a TIFF whose samples are 32-bit integers or floating point, as
// straight BGRA; false for every other TIFF and every other file.
bool readWideSampleTiffPage(const QString& path, int index, std::vector<uint8_t>& bgra, int& width, int& height);

} // namespace Imaging
