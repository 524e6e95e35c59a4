#pragma once

#include <QString>

#include <functional>

namespace AVConvert {

// What a transcode is asked to produce; zero or empty leaves the choice to
// the input or to the engine.
struct AVConvertOptions {
    QString videoCodec;       // encoder name; empty lets the container choose
    QString audioCodec;       // encoder name; empty lets the output suffix choose
    int videoBitrateKbps = 0; // 0: quality-based coding where the encoder has it
    int audioBitrateKbps = 128;
    int width = 0;            // 0 keeps the input's
    int height = 0;
    int fps = 0;              // 0 derives it from the input
    int sampleRate = 0;       // 0 keeps the input's
    int crf = 23;             // used when videoBitrateKbps is 0
    // With videoBitrateKbps 0, encoders without a CRF of their own (MPEG-4
    // Part 2, WMV, FLV) code at a fixed quantiser that follows crf instead
    // of at a fixed bit rate.
    bool constantQuality = false;
};

// Position and total duration in microseconds; returns false to cancel.
using AVProgressCallback = std::function<bool(qint64 positionUs, qint64 durationUs)>;

} // namespace AVConvert
