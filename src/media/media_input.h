#pragma once

#include <QString>

#include "media/ffmpeg_handles.h"

namespace AVConvert {

// Opens a media file for reading with the container guessed from its
// contents. Only the file itself may be read: the file protocol is the only
// one allowed and every further file a demuxer tries to open (a playlist's
// entries, a concat list, an image sequence) is refused, so a crafted
// playlist renamed to .mp4 cannot pull in other files. Returns 0 or FFmpeg's
// error code.
int openMediaInput(const QString& path, InputFormatHandle* input);

// openMediaInput, then the stream information read. On failure *error says
// which of the two failed, with FFmpeg's text, or that a video stream
// declares a picture beyond the image engine's pixel limit.
bool openMediaWithStreams(const QString& path, InputFormatHandle* input, QString* error);

// Reads the stream information with every decoder it opens held to the
// image engine's pixel limit, after refusing a video stream whose header
// already declares more (AVERROR(ERANGE)). Returns 0 or FFmpeg's error code.
int findBoundedStreamInfo(AVFormatContext* input);

// The message for a picture of that size beyond the limit, when it is
// beyond; empty when it fits or the size is unknown.
QString oversizedPictureError(int width, int height);

// oversizedPictureError for the first video stream of `input` whose declared
// picture is beyond the limit; empty when none is.
QString oversizedVideoError(const AVFormatContext* input);

// The container duration in microseconds; 0 when it is unknown.
qint64 containerDurationUs(const AVFormatContext* input);

// Where a packet with a timestamp lies, in microseconds from the input's start.
qint64 packetPositionUs(const AVFormatContext* input, const AVPacket* packet);

// The first stream of the given type, or -1.
int firstStreamOf(const AVFormatContext* input, AVMediaType type);

} // namespace AVConvert
