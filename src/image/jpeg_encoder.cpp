#include "image/jpeg_encoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// libjpeg ends a failed call through error_exit, which by default ends the
// process; here it jumps back to the encoding call, which then fails.
struct ErrorTrap {
    jpeg_error_mgr manager; // first: libjpeg hands back its address
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

void dropMessage(j_common_ptr) {}

// Compressed bytes go into a QByteArray that doubles when full.
struct ByteArrayDestination {
    jpeg_destination_mgr manager; // first: libjpeg hands back its address
    QByteArray* bytes = nullptr;
};

constexpr qsizetype kFirstChunk = 64 * 1024;

ByteArrayDestination& destinationOf(j_compress_ptr info)
{
    return *reinterpret_cast<ByteArrayDestination*>(info->dest);
}

void startDestination(j_compress_ptr info)
{
    ByteArrayDestination& destination = destinationOf(info);
    destination.bytes->resize(kFirstChunk);
    destination.manager.next_output_byte = reinterpret_cast<JOCTET*>(destination.bytes->data());
    destination.manager.free_in_buffer = size_t(kFirstChunk);
}

boolean growDestination(j_compress_ptr info)
{
    ByteArrayDestination& destination = destinationOf(info);
    // libjpeg calls this with the whole buffer full.
    const qsizetype used = destination.bytes->size();
    bool grown = false;
    try {
        destination.bytes->resize(used * 2);
        grown = true;
    } catch (...) {
    }
    if (!grown) // outside the handler: the error jumps
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    destination.manager.next_output_byte = reinterpret_cast<JOCTET*>(destination.bytes->data() + used);
    destination.manager.free_in_buffer = size_t(used);
    return TRUE;
}

void endDestination(j_compress_ptr info)
{
    ByteArrayDestination& destination = destinationOf(info);
    destination.bytes->resize(destination.bytes->size() - qsizetype(destination.manager.free_in_buffer));
}

struct Picture {
    const uint8_t* pixels;
    int width;
    int height;
    int stride;
    bool grey;
};

// Runs libjpeg from creation to the last marker. No object with a destructor
// lives in this frame, so the jump back from an error skips nothing; the
// caller destroys the compressor whichever way this ends.
bool compress(jpeg_compress_struct& info, ErrorTrap& trap, ByteArrayDestination& destination,
              const Picture& picture, int quality, uint8_t* greyRow)
{
    if (setjmp(trap.jump))
        return false;
    jpeg_create_compress(&info);
    destination.manager.init_destination = startDestination;
    destination.manager.empty_output_buffer = growDestination;
    destination.manager.term_destination = endDestination;
    info.dest = &destination.manager;
    info.image_width = JDIMENSION(picture.width);
    info.image_height = JDIMENSION(picture.height);
    info.input_components = picture.grey ? 1 : 4;
    info.in_color_space = picture.grey ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    // YCbCr with luma sampled 2 x 2 against chroma: 4:2:0.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const uint8_t* row = picture.pixels + size_t(info.next_scanline) * size_t(picture.stride);
        JSAMPROW rowPointer = const_cast<JSAMPROW>(row);
        if (picture.grey) {
            for (int x = 0; x < picture.width; ++x)
                greyRow[x] = row[size_t(x) * 4 + 1];
            rowPointer = greyRow;
        }
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

} // namespace

bool allPixelsGrey(const uint8_t* pixels, int width, int height, int stride)
{
    for (int y = 0; y < height; ++y) {
        const uint8_t* pixel = pixels + size_t(y) * size_t(stride);
        for (int x = 0; x < width; ++x, pixel += 4) {
            if (pixel[0] != pixel[1] || pixel[1] != pixel[2])
                return false;
        }
    }
    return true;
}

JpegEncoder::JpegEncoder(int quality)
    : jpegQuality(std::clamp(quality, 1, 100))
{
}

QByteArray JpegEncoder::encodeBgrx(const uint8_t* pixels, int width, int height, int stride) const
{
    if (!pixels || width <= 0 || height <= 0 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION
        || stride < width * 4)
        return {};
    const Picture picture{pixels, width, height, stride, allPixelsGrey(pixels, width, height, stride)};
    std::vector<uint8_t> greyRow(picture.grey ? size_t(width) : 0);

    QByteArray bytes;
    ErrorTrap trap{};
    jpeg_compress_struct info{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = jumpBack;
    trap.manager.output_message = dropMessage;
    ByteArrayDestination destination{};
    destination.bytes = &bytes;
    const bool encoded = compress(info, trap, destination, picture, jpegQuality, greyRow.data());
    jpeg_destroy_compress(&info);
    return encoded ? bytes : QByteArray();
}
