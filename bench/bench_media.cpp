// Runs one media job the way the conversion page does, or probes every file
// of a folder the way the file table does, and prints the time taken.
//   bench_media job KIND INPUT OUTPUT_DIR FORMAT
//     KIND: video, gif or audio
//   bench_media probe FOLDER
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "jobs/conversion_job_service.h"
#include "media/av_converter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Two ways of timing media work share this program: one conversion through the job service, or
// reading the media information of a folder's files one after another. main chooses by the first
// word and an exact argument count. A job's exit code follows its result, while a probe returns 0
// whatever it finds.
int runJob(const QString& kind, const QString& input, const QString& outputDir, const QString& format)
{
    Varnethert::ConversionJobRequest request;
    // Anything other than gif or audio, a misspelt kind included, runs as a video conversion.
    request.type = kind == QLatin1String("gif")     ? KalembriteKinds::VideoToGif
        : kind == QLatin1String("audio")            ? KalembriteKinds::AudioToAudio
                                                    : KalembriteKinds::VideoToVideo;
    request.inputPath = input;
    request.outputDir = outputDir;
    request.outputFormat = format;
    // Started once the request is filled, so the figure covers the job and whatever the service
    // sets up on first use.
    QElapsedTimer timer;
    timer.start();
    const Varnethert::ConversionJobResult result =
        Varnethert::conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
    std::printf("%s %s: %s in %lld ms\n", qPrintable(kind), qPrintable(format), result.success ? "ok" : "failed",
                static_cast<long long>(timer.elapsed()));
    if (!result.success)
        std::printf("%s\n", qPrintable(result.message));
    return result.success ? 0 : 1;
}

int probeFolder(const QString& folder)
{
    // Takes files directly in the folder, in name order, without descending into subfolders. The
    // listing is done before the timer starts, so it is not measured. An empty folder gives 0
    // files and still counts as success.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    QElapsedTimer timer;
    timer.start();
    // The sum is printed beside the time, so two runs over the same folder can be checked for
    // having read the same durations.
    qint64 totalMs = 0;
    for (const QFileInfo& file : files)
        totalMs += AVConvert::AVConverter::getMediaInfo(file.absoluteFilePath()).durationMs;
    std::printf("probe: %lld files in %lld ms (durations sum %lld ms)\n", static_cast<long long>(files.size()),
                static_cast<long long>(timer.elapsed()), static_cast<long long>(totalMs));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name is counted here, so six means it, the word job and the four values that
    // runJob takes.
    if (args.size() == 6 && args[1] == QLatin1String("job"))
        return runJob(args[2], args[3], args[4], args[5]);
    if (args.size() == 3 && args[1] == QLatin1String("probe"))
        return probeFolder(args[2]);
    std::fprintf(stderr, "usage: bench_media job video|gif|audio INPUT OUTPUT_DIR FORMAT | probe FOLDER\n");
    return 2;
}
