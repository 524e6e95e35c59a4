#pragma once

// Still-image codecs behind one small interface, in the shape of an imaging
// component: an encoder writes frames of 32-bit BGRA pixels (straight alpha,
// rows top down) into a container file, and a decoder opens any image file
// that the codecs know and hands out its frames as 32-bit BGRA.
//
// The steps mirror each other: create an encoder for a container format,
// initialise it on an output file, then for each frame create it, initialise
// it with its options, set its size, optionally its resolution, write its
// pixels and commit it; commit the encoder last, which writes the file and
// only then puts it in place. Each step answers false when it cannot be done.
//
// Everything runs on the calling thread; objects are move-only and belong to
// one thread at a time. No function throws.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Imaging {

enum class ContainerFormat { Tiff, Webp, Gif, Ico };

enum class TiffCompression { Default, None, Lzw, Deflate };

// Encoder options of one frame; a codec ignores those that are not its own.
struct FrameOptions {
    float imageQuality = -1;                                // WebP, 0..1; below 0 the codec's default
    TiffCompression tiffCompression = TiffCompression::Default; // TIFF
    QByteArray iccProfile;                                  // TIFF, WebP: stored with the frame when not empty
};

struct EncoderState;

class FrameEncoder {
public:
    FrameEncoder() = default;
    FrameEncoder(FrameEncoder&&) noexcept;
    FrameEncoder& operator=(FrameEncoder&&) noexcept;
    FrameEncoder(const FrameEncoder&) = delete;
    FrameEncoder& operator=(const FrameEncoder&) = delete;
    ~FrameEncoder();

    explicit operator bool() const { return owner != nullptr; }

    bool initialize(const FrameOptions& options);
    // False when the container cannot hold a frame of that size.
    bool setSize(int width, int height);
    bool setResolution(double dpiX, double dpiY);
    // `bgra` holds lineCount rows of `stride` bytes, bufferSize bytes in all.
    bool writePixels(int lineCount, int stride, std::size_t bufferSize, const uint8_t* bgra);
    bool commit();

private:
    friend class Encoder;
    struct Frame;
    EncoderState* owner = nullptr;
    std::unique_ptr<Frame> frame;
};

class Encoder {
public:
    Encoder();
    Encoder(Encoder&&) noexcept;
    Encoder& operator=(Encoder&&) noexcept;
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder();

    // An encoder of the format, or an empty one when no codec writes it.
    static Encoder create(ContainerFormat format);
    explicit operator bool() const { return state != nullptr; }

    // Prepares the output at `path`: a hidden file beside it that the frames
    // are encoded into; `path` itself is not touched before the commit.
    bool initialize(const QString& path);
    // An empty frame encoder when the encoder is not initialised, already
    // committed, or holds as many frames as its container can.
    FrameEncoder createNewFrame();
    // Encodes the committed frames and moves the finished file onto the
    // output path, replacing what stands there (a link is replaced, not
    // followed; a stopped run keeps an existing file). False, with the output
    // path unchanged and nothing left behind, when any of it fails; an
    // encoder dropped before its commit leaves nothing behind either.
    bool commit();

private:
    std::unique_ptr<EncoderState> state;
};

// What a TIFF page holds, so that a reader that refuses it can say which
// variant it is. The values are those of the TIFF tags.
struct TiffPageLayout {
    int bitsPerSample = 0;
    int samplesPerPixel = 0;
    int sampleFormat = 0; // 1 unsigned, 2 signed, 3 floating point, ...
    int compression = 0;
    int photometric = 0;
};

// False when the file is not a TIFF or has no page `index`.
bool readTiffPageLayout(const QString& path, int index, TiffPageLayout& layout);

// The directories of a TIFF that are pages, in order: those marked as a
// reduced-resolution copy of another (a thumbnail) are left out. Empty when
// the file is not a TIFF.
std::vector<int> tiffPageDirectories(const QString& path);

class Decoder {
public:
    Decoder();
    Decoder(Decoder&&) noexcept;
    Decoder& operator=(Decoder&&) noexcept;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    // A decoder of the file, or an empty one when no codec recognises it.
    static Decoder fromFilename(const QString& path);
    explicit operator bool() const { return source != nullptr; }

    int frameCount() const;
    // False when the frame cannot be reached or measured.
    bool frameSize(int index, int& width, int& height) const;
    // The frame's pixels as 32-bit BGRA, width * 4 bytes per row. False when
    // it cannot be decoded, also when it is larger than the decoders allow.
    bool copyFrame(int index, std::vector<uint8_t>& bgra, int& width, int& height) const;

private:
    struct Source;
    std::unique_ptr<Source> source;
};

} // namespace Imaging
