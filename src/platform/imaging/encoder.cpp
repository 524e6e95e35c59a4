/*
 * Collects frames in memory and encodes them into one TIFF, WebP, GIF or ICO file when the encoder
 * is committed. The calls go in order: create, initialize with a path, then for a frame
 * createNewFrame, initialize, setSize, writePixels and commit, and last the encoder's own commit.
 * A frame encoder borrows the encoder's state and moves its raster into the frame list there, so
 * the state must outlive it. A frame not committed by then is missing from the file.
 */
#include "platform/imaging/imaging.h"
#include "platform/imaging/imaging_internal.h"

#include "platform/files/output_placement.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <limits>

namespace Imaging {

// The encoded file is built under a hidden name beside the target and
// renamed onto it only once it is complete: the target is never written
// through (a link there is replaced, not followed), and an encoder that fails
// or is dropped before its commit leaves the old target as it was and no
// temporary file.
struct EncoderState {
    ContainerFormat format = ContainerFormat::Tiff;
    QString target;
    // Empty when there is no temporary file to remove, which is what discardStaging tests.
    QString staging;
    OutputFile file;
    std::vector<RasterFrame> frames;
    bool committed = false;

    EncoderState() = default;
    EncoderState(const EncoderState&) = delete;
    EncoderState& operator=(const EncoderState&) = delete;
    ~EncoderState() { discardStaging(); }

    bool openStaging(const QString& path)
    {
        // The temporary file lies in the target's own directory, so that placing it stays within
        // one volume.
        staging = createStagingFile(QFileInfo(path).absolutePath());
        if (staging.isEmpty())
            return false;
        file = OutputFile::openStaging(staging);
        if (!file.isOpen()) {
            discardStaging();
            return false;
        }
        target = path;
        return true;
    }

    // Closes before removing, since some platforms refuse to delete an open file. Once place has
    // cleared the name, the call from the destructor removes nothing.
    void discardStaging()
    {
        file.close();
        if (!staging.isEmpty())
            QFile::remove(staging);
        staging.clear();
    }

    // Moves the finished file onto the target; the staging file is gone
    // afterwards either way.
    bool place()
    {
        const bool placed = placeOutputFile(staging, target) == Placement::Placed;
        // Cleared on failure too, so the destructor does not try to remove a name this state no
        // longer owns.
        staging.clear();
        return placed;
    }

    bool acceptsSize(int width, int height) const
    {
        switch (format) {
        case ContainerFormat::Tiff: return tiffAcceptsSize(width, height);
        case ContainerFormat::Webp: return webpAcceptsSize(width, height);
        case ContainerFormat::Gif: return gifAcceptsSize(width, height);
        case ContainerFormat::Ico: return icoAcceptsSize(width, height);
        }
        // Reached only by a value outside the enumerators; such a format accepts no size.
        return false;
    }

    // WebP files of this encoder hold one still picture; the other
    // containers take any number of frames.
    bool hasRoomForFrame() const { return format != ContainerFormat::Webp || frames.empty(); }

    bool write() const
    {
        switch (format) {
        case ContainerFormat::Tiff: return writeTiff(file, frames);
        case ContainerFormat::Webp: return writeWebp(file, frames);
        case ContainerFormat::Gif: return writeGif(file, frames);
        case ContainerFormat::Ico: return writeIco(file, frames);
        }
        return false;
    }
};

// Exists from createNewFrame until commit; the methods take a null pointer to it as a spent or
// refused frame.
struct FrameEncoder::Frame {
    bool initialized = false;
    bool pixelsWritten = false;
    RasterFrame raster;
};

FrameEncoder::FrameEncoder(FrameEncoder&&) noexcept = default;
FrameEncoder& FrameEncoder::operator=(FrameEncoder&&) noexcept = default;
FrameEncoder::~FrameEncoder() = default;

bool FrameEncoder::initialize(const FrameOptions& options)
{
    if (!frame || frame->initialized)
        return false;
    frame->raster.options = options;
    frame->initialized = true;
    return true;
}

bool FrameEncoder::setSize(int width, int height)
{
    // The owner needs no check of its own: createNewFrame sets it together with the frame, and
    // commit clears both.
    if (!frame || !frame->initialized || width <= 0 || height <= 0 || !owner->acceptsSize(width, height))
        return false;
    frame->raster.width = width;
    frame->raster.height = height;
    return true;
}

bool FrameEncoder::setResolution(double dpiX, double dpiY)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!frame || !frame->initialized || !(dpiX > 0) || !(dpiY > 0))
        return false;
    frame->raster.dpiX = dpiX;
    frame->raster.dpiY = dpiY;
    return true;
}

// Takes the whole picture in one call and drops the row padding, so the stored rows are tightly
// packed.
bool FrameEncoder::writePixels(int lineCount, int stride, std::size_t bufferSize, const uint8_t* bgra)
{
    if (!frame || !bgra)
        return false;
    RasterFrame& raster = frame->raster;
    const std::size_t rowBytes = std::size_t(raster.width) * 4;
    // The last row needs no padding: 3 by 2 pixels at stride 16 need 16 + 12 = 28 bytes, not 32.
    if (raster.width <= 0 || lineCount != raster.height || stride < 0 || std::size_t(stride) < rowBytes
        || bufferSize < std::size_t(stride) * std::size_t(lineCount - 1) + rowBytes)
        return false;
    try {
        raster.bgra.resize(rowBytes * std::size_t(lineCount));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int y = 0; y < lineCount; ++y)
        std::memcpy(raster.bgra.data() + rowBytes * std::size_t(y), bgra + std::size_t(stride) * std::size_t(y),
                    rowBytes);
    frame->pixelsWritten = true;
    return true;
}

bool FrameEncoder::commit()
{
    // Room is checked again here because two WebP frames can be created before either is
    // committed; the second is then refused.
    if (!frame || !frame->pixelsWritten || owner->committed || !owner->hasRoomForFrame())
        return false;
    owner->frames.push_back(std::move(frame->raster));
    frame.reset();
    owner = nullptr;
    return true;
}

Encoder::Encoder() = default;
Encoder::Encoder(Encoder&&) noexcept = default;
Encoder& Encoder::operator=(Encoder&&) noexcept = default;
Encoder::~Encoder() = default;

Encoder Encoder::create(ContainerFormat format)
{
    Encoder encoder;
    encoder.state = std::make_unique<EncoderState>();
    encoder.state->format = format;
    return encoder;
}

bool Encoder::initialize(const QString& path)
{
    if (!state || state->file.isOpen() || state->committed)
        return false;
    return state->openStaging(path);
}

FrameEncoder Encoder::createNewFrame()
{
    FrameEncoder frame;
    if (!state || !state->file.isOpen() || state->committed || !state->hasRoomForFrame())
        return frame;
    // The state lives on the heap, so this pointer stays valid when the Encoder itself is moved.
    frame.owner = state.get();
    frame.frame = std::make_unique<FrameEncoder::Frame>();
    return frame;
}

bool Encoder::commit()
{
    if (!state || !state->file.isOpen() || state->committed || state->frames.empty())
        return false;
    // Set before writing, so a failed commit cannot be repeated and no more frames are taken.
    state->committed = true;
    const bool written = state->write();
    // Closed even after a failed write, and before placing; a failed close counts as a failed
    // file.
    const bool closed = state->file.close();
    state->frames.clear();
    if (!written || !closed) {
        state->discardStaging();
        return false;
    }
    return state->place();
}

} // namespace Imaging
