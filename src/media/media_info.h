#pragma once

#include <QString>
#include <QtGlobal>

namespace AVConvert {

// What the media probe reads from an audio or video file; every field is zero
// or empty when unknown.
struct MediaInfo {
    qint64 durationMs = 0;
    int width = 0;
    int height = 0;
    double fps = 0.0;
    qint64 videoBitrate = 0; // bit/s
    qint64 audioBitrate = 0; // bit/s
    int sampleRate = 0;
    int channels = 0;
    QString videoCodec;
    QString audioCodec;
};

} // namespace AVConvert
