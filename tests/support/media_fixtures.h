#pragma once

#include <QString>
#include <QList>
#include <QStringList>

// Small audio and video files made with the ffmpeg command from its lavfi
// test sources, kept in the shared fixture cache, and ffprobe's reading of
// an output.
namespace MediaFixtures {

// The path of a cached fixture made by `ffmpeg -y <arguments> <path>`; empty
// when ffmpeg fails.
QString made(const QString& key, const QStringList& arguments);

// Two seconds each unless said otherwise, 160 x 120 at 25 fps, 44.1 kHz stereo.
QString h264AacMp4();   // H.264 + AAC
QString vp9OpusWebm();  // VP9 + Opus (48 kHz)
QString pcmWav();       // PCM 16-bit stereo
QString aiff();         // PCM big-endian stereo
QString gif();          // 10 fps, no audio
QString silentMp4();    // H.264, no audio stream
QString surround71Wav(); // 7.1, one second
QString variableRateMkv(); // frames at uneven intervals
QString subtitleOnlyMkv(); // no audio or video stream
QString truncatedTs();  // the first 1,128 bytes of an MPEG-TS file
QString resolutionChangeTs(); // 2 s at 160 x 120, then 2 s at 320 x 240
// H.264 of `size` (160 x 120 unless said), one second, blue with a red
// top-left quarter, shown turned clockwise by `degrees` (90, 180 or 270)
// through its display matrix.
QString rotatedMp4(int degrees, const QString& size = QStringLiteral("160x120"));
// One second of a tone in PCM of `codec` (pcm_s24le, pcm_f32le, ...) at
// `sampleRate` with `layout` (mono, stereo, 5.1, 7.1).
QString toneWav(const QString& codec, int sampleRate, const QString& layout);

// The colour at the centre of each quarter of a video's first picture, as
// ffmpeg decodes it (a player's view: a display matrix is applied), in the
// order top-left, top-right, bottom-right, bottom-left; each 0xRRGGBB.
QList<unsigned> quarterColours(const QString& path);

// What ffprobe reads from a media file.
struct Probe {
    bool ok = false;
    QString container;   // format_name
    double durationS = 0;
    QString videoCodec;
    int width = 0;
    int height = 0;
    int videoFrames = 0; // packets read
    QString audioCodec;
    int channels = 0;
    int sampleRate = 0;
    int audioStreams = 0;
    int audioBits = 0;     // bits_per_raw_sample, else bits_per_sample
    QString sampleFormat; // sample_fmt
    int rotation = 0;      // the display matrix's rotation, as ffprobe says
    int videoStreams = 0;
};
Probe probe(const QString& path);

} // namespace MediaFixtures
