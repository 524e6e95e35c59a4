#pragma once

#include <QString>
#include <QStringList>

#include "media/av_convert_options.h"
#include "media/av_convert_result.h"

namespace AVConvert {

// ffmpeg's name for the audio codec of an audio-only job: the requested
// codec ("mp3" meaning libmp3lame), else the one the suffix implies.
QString externalAudioCodecFor(const QString& suffix, const AVConvertOptions& options);

// The external ffmpeg's arguments for a job, or the reason it cannot run it.
struct ExternalCommand {
    QStringList arguments;
    QString error; // translated; set when there is no command
};
// With an input format (the demuxer the file was probed as), ffmpeg reads
// the input as that format only, its decoders held to the image engine's
// pixel limit.
ExternalCommand externalFfmpegCommand(const QString& inputPath, const QString& outputPath,
                                      const AVConvertOptions& options, bool videoEnabled, bool audioEnabled,
                                      const QString& inputFormat = {});

// The demuxer the input is read with, as the built-in pipeline opens it
// (the file alone, nothing it names); empty with the reason in *error when
// it cannot be opened, declares a picture beyond the limit, or is a
// playlist or list of files, which the external program would follow.
QString externalInputFormat(const QString& inputPath, QString* error);

// The position of the first "time=HH:MM:SS.ss" in a chunk of ffmpeg's output,
// in microseconds; -1 when there is none.
qint64 progressPositionUs(const QString& chunk);

// How long ffmpeg may go without printing anything before it counts as hung.
constexpr int defaultExternalStallLimitMs = 120000;

// Runs the program with the arguments in a process group of its own, reports
// its "time=" progress and ends the group on cancel or after stallLimitMs
// without output. A failure carries ffmpeg's last error lines. Deletes the
// output unless the run succeeded.
AVConvertResult runExternalFfmpeg(const QString& program, const QStringList& arguments, const QString& outputPath,
                                  qint64 durationUs, const AVProgressCallback& progress,
                                  int stallLimitMs = defaultExternalStallLimitMs);

// The last lines of ffmpeg's output that are not progress lines.
class OutputTail {
public:
    explicit OutputTail(int keep = 5) : keep_(keep) {}
    void add(const QString& text);
    QString text() const; // the kept lines joined by line feeds

private:
    void addLine(const QString& line);
    int keep_;
    QString pending_;
    QStringList lines_;
};

} // namespace AVConvert
