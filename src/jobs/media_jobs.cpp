// The media family of the job service: every audio and video kind.
#include "jobs/conversion_job_service.h"

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "jobs/compression_outcome.h"
#include "jobs/job_results.h"
#include "jobs/media_jobs.h"
#include "conversion/output_naming.h"
#include "media/av_converter.h"

#include <QFileInfo>
#include <QtGlobal>

namespace Varnethert {

using KK = KalembriteKinds;
using AVConvert::AVConvertOptions;

namespace {

// One row of encoder names shared by the listed formats. The names must be lower case, since the
// lookup lowers only the requested format.
struct AvPreset {
    std::initializer_list<const char*> formats;
    const char* videoCodec; // null: unchanged
    // Needed in every row: unlike videoCodec it is copied without a null check.
    const char* audioCodec;
};

// An initializer_list does not own its elements; the name lists stay valid because these rows live
// for the whole program.
const AvPreset avPresets[] = {
    {{"mp4", "mov", "mkv"}, "libx264", "aac"},
    {{"avi"}, "mpeg4", "mp3"},
    {{"webm"}, "libvpx-vp8", "libvorbis"},
    {{"wmv"}, "wmv2", "wmav2"},
    {{"flv"}, "flv", "mp3"},
    {{"mp3"}, nullptr, "libmp3lame"},
    {{"aac", "m4a"}, nullptr, "aac"},
    {{"wav"}, nullptr, "pcm_s16le"},
    {{"flac"}, nullptr, "flac"},
    {{"ogg"}, nullptr, "libvorbis"},
};

// Progress of the engine mapped into the job's 30 to 90; the answer is
// whether the batch still runs.
AVConvert::AVProgressCallback mappedAvProgress(const JobContext& job)
{
    // Holds the job context by reference, so the callback must not be used after runAv has
    // returned. With an unknown duration no percent is reported, but the stop question is still
    // answered.
    return [&job](qint64 positionUs, qint64 durationUs) {
        // The position is clamped first, so the percent cannot leave 30 to 90. It is multiplied
        // before the integer division: 45 s of 60 s gives 30 + 45 * 60 / 60 = 75.
        if (durationUs > 0 && job.progress)
            job.progress(int(30 + qBound<qint64>(0, positionUs, durationUs) * 60 / durationUs));
        return job.shouldGoOn();
    };
}

// A compressed sound never asks for more bits than the source has: an MP3
// of 64 kbit/s at 224 kbit/s is larger and sounds no better.
int atMostSourceBitrate(int kbps, const QString& inputPath)
{
    // The division brings the source's rate to kbit/s. A source rate that comes out as 0 sets no
    // limit, and the requested rate stands.
    const qint64 sourceKbps = AVConvert::AVConverter::getMediaInfo(inputPath).audioBitrate / 1000;
    return sourceKbps > 0 ? int(qMin<qint64>(kbps, sourceKbps)) : kbps;
}

} // namespace

void avPresetForFormat(AVConvertOptions& options, const QString& format)
{
    const QString lower = format.toLower();
    for (const AvPreset& preset : avPresets) {
        for (const char* name : preset.formats) {
            if (lower != QLatin1String(name))
                continue;
            // Audio formats leave the video codec in the options untouched; only the audio codec
            // is replaced.
            if (preset.videoCodec)
                options.videoCodec = QString::fromLatin1(preset.videoCodec);
            options.audioCodec = QString::fromLatin1(preset.audioCodec);
            return;
        }
    }
}

ConversionJobResult ConversionJobService::runAv(const ConversionJobRequest& request, const JobContext& job) const
{
    AVConvert::AVConverter converter;
    const QString format = request.outputFormat.toLower();
    AVConvertOptions options;
    const bool gif = request.type == KK::VideoToGif;
    const bool audioOnly = request.type == KK::VideoToAudio || request.type == KK::AudioToAudio
        || request.type == KK::AudioCompress;
    // The order matters: GIF wins over any requested format, then the request's own format counts,
    // and only an empty one falls back to mp3 or mp4.
    const QString extension = gif ? QStringLiteral("gif")
        : !format.isEmpty()       ? format
        : audioOnly               ? QStringLiteral("mp3")
                                  : QStringLiteral("mp4");
    // Uses the settled extension, not the request's format, so an empty format still gets the
    // encoders of its fallback, such as libx264 and aac for mp4.
    if (!gif)
        avPresetForFormat(options, extension);
    if (request.type == KK::VideoToAudio || request.type == KK::AudioToAudio) {
        options.audioBitrateKbps = request.audioBitrateKbps;
    } else if (request.type == KK::VideoCompress) {
        // A lower CRF means better quality, so the percent is subtracted: 100 gives 21, 50 gives
        // 36, and 0 gives 51, which is held to 40.
        options.crf = qBound(18, 51 - request.qualityPercent * 30 / 100, 40);
        options.constantQuality = true;
    } else if (request.type == KK::AudioCompress) {
        // The percent is taken of 320 kbit/s: 70 gives 224, and 10 or less ends at the floor of
        // 32.
        options.audioBitrateKbps = qMax(32, request.qualityPercent * 320 / 100);
    }
    const bool compress = request.type == KK::VideoCompress || request.type == KK::AudioCompress;
    // Has to follow the branches above, which set the rate it limits. For video compression it
    // limits the rate the options already hold.
    if (compress)
        options.audioBitrateKbps = atMostSourceBitrate(options.audioBitrateKbps, request.inputPath);

    QString outputPath = outputPathFor(request, extension);
    // Compressing a file into its own folder and format is the usual case;
    // the result then gets the compressed name instead of the source's.
    if (compress && outputNamesInput(request.inputPath, outputPath))
        outputPath = compressedOutputPathFor(request, extension);
    // Checked again because the path may have just changed, and because kinds that do not compress
    // get no second name and must fail here.
    if (outputNamesInput(request.inputPath, outputPath))
        return invalidPathFailure();
    const AVConvert::AVProgressCallback progress = mappedAvProgress(job);
    // The GIF run takes its width and frame rate straight from the request; the options built
    // above reach only transcode.
    const AVConvert::AVConvertResult converted = gif
        ? converter.videoToGif(request.inputPath, outputPath, request.gifWidth, request.gifFps, progress)
        : converter.transcode(request.inputPath, outputPath, options, !audioOnly, true, progress);
    const ConversionJobResult written = jobResult(converted.success, converted.message, outputPath);
    if (!compress)
        return written;
    // Compares by suffix, unlike the image job, which asks for the real format. The extension is
    // already lower case, so clip.MP4 matches mp4, while an m4a input with an aac output does not.
    const bool sameFormat = QFileInfo(request.inputPath).suffix().toLower() == extension;
    return compressionOutcome(written, request.inputPath, sameFormat);
}

} // namespace Varnethert
