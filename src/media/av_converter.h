#pragma once

#include <QObject>
#include <QString>

#include "media/av_convert_options.h"
#include "media/av_convert_result.h"
#include "media/media_info.h"

namespace AVConvert {

// Converts audio and video files in-process through the FFmpeg libraries and,
// where those cannot do a job, through an external ffmpeg program. Holds no
// state: the job service makes one on its stack per job. Every operation is
// synchronous, never throws and reports through its result; progress goes
// through the callback, which can also cancel.
class AVConverter : public QObject {
    Q_OBJECT
public:
    explicit AVConverter(QObject* parent = nullptr);
    ~AVConverter() override;

    // Duration, picture and sound of a media file; an empty record when the
    // file cannot be opened.
    static MediaInfo getMediaInfo(const QString& path);

    // Into the container the output's suffix names. Without videoEnabled the
    // output has no video; an input without a video or audio stream gives an
    // output without it. Like every operation here it writes beside the
    // output under a hidden name and puts the file in place only once the
    // run succeeded.
    AVConvertResult transcode(const QString& inputPath, const QString& outputPath,
                              const AVConvertOptions& options, bool videoEnabled, bool audioEnabled,
                              const AVProgressCallback& progress) const;

    // An endlessly looping GIF of the first video stream; width 0 keeps the
    // input's (at most 800), fps 0 means 10.
    AVConvertResult videoToGif(const QString& inputPath, const QString& outputPath, int width, int fps,
                               const AVProgressCallback& progress) const;

    // The same job through the external ffmpeg program.
    AVConvertResult transcodeExternal(const QString& inputPath, const QString& outputPath,
                                      const AVConvertOptions& options, bool videoEnabled,
                                      bool audioEnabled, const AVProgressCallback& progress) const;

    // The external ffmpeg: beside the program, in its "tools" or "FFmpeg"
    // folder, else on PATH; empty when there is none.
    static QString findFfmpegExecutable();

private:
    AVConvertResult transcodeInto(const QString& inputPath, const QString& stagingPath,
                                  const AVConvertOptions& options, bool videoEnabled, bool audioEnabled,
                                  const AVProgressCallback& progress) const;
    AVConvertResult transcodeExternalInto(const QString& inputPath, const QString& stagingPath,
                                          const AVConvertOptions& options, bool videoEnabled,
                                          bool audioEnabled, const AVProgressCallback& progress) const;
    AVConvertResult videoToGifInto(const QString& inputPath, const QString& stagingPath, int width, int fps,
                                   const AVProgressCallback& progress) const;

signals:
    void progressChanged(int percent);
    void statusChanged(const QString& status);
};

} // namespace AVConvert
