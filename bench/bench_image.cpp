// One image engine run for bench_image.sh, which times it beside vips,
// ImageMagick and Ghostscript under /usr/bin/time -v.
//
//   bench_image convert FORMAT QUALITY OUTDIR FILE...   the image conversion job per file
//   bench_image merge OUT.pdf FILE...                   all files into one PDF
//   bench_image compress IN.pdf OUT.pdf QUALITY         the PDF compressor

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_options.h"
#include "jobs/conversion_job_service.h"
#include "image/image_to_pdf_converter.h"
#include "image/pdf_compressor.h"
#include "platform/fpdf/fpdf.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Each mode runs one engine and reports through the exit code: 0 for success, 1 when a conversion
// fails, with its message on stderr, and 2 when the arguments fit no mode. main picks the mode
// from the first argument and the argument count and hands the rest on. Converting goes through
// the job service, while merging and compressing call their converters directly. Only the convert
// mode prints a figure, the summed output size.
int convertAll(const QString& format, int quality, const QString& outputDir, const QStringList& files)
{
    qint64 bytes = 0;
    for (const QString& file : files) {
        Varnethert::ConversionJobRequest request;
        request.type = 7; // image format conversion
        request.inputPath = file;
        request.outputDir = outputDir;
        request.outputFormat = format;
        request.qualityPercent = quality;
        const Varnethert::ConversionJobResult result =
            Varnethert::conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        // The first failure ends the run, so output_bytes appears only when every file was
        // converted.
        if (!result.success) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(result.message));
            return 1;
        }
        // The request names just a folder, so the size is read from the path the result reports.
        bytes += QFileInfo(result.outputPath).size();
    }
    std::printf("output_bytes %lld\n", static_cast<long long>(bytes));
    return 0;
}

int mergeAll(const QString& output, const QStringList& files)
{
    const ImageConvert::ImageToPdfResult result =
        ImageConvert::ImageToPdfConverter().convert(files, output, ImageConvert::ImageToPdfOptions{150}, {}, {});
    if (!result.success) {
        std::fprintf(stderr, "%s\n", qPrintable(result.message));
        return 1;
    }
    return 0;
}

int compress(const QString& input, const QString& output, int quality)
{
    // The library has to be up before the compressor runs. The result is kept in a local so that
    // the shutdown happens on success and failure alike, before the message is printed.
    FPDF_InitLibrary();
    const PdfCompressResult result = PdfCompressor().compress(input, output, {}, quality, {}, {});
    FPDF_DestroyLibrary();
    if (!result.success) {
        std::fprintf(stderr, "%s\n", qPrintable(result.message));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QGuiApplication, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // The program name is already cut off, so five means the mode, format, quality, folder and at
    // least one file. Text that is no number gives quality 0.
    if (args.size() >= 5 && args.at(0) == QLatin1String("convert"))
        return convertAll(args.at(1), args.at(2).toInt(), args.at(3), args.mid(4));
    if (args.size() >= 3 && args.at(0) == QLatin1String("merge"))
        return mergeAll(args.at(1), args.mid(2));
    if (args.size() == 4 && args.at(0) == QLatin1String("compress"))
        return compress(args.at(1), args.at(2), args.at(3).toInt());
    std::fprintf(stderr, "usage: bench_image convert FORMAT QUALITY OUTDIR FILE... | merge OUT.pdf FILE... | "
                         "compress IN.pdf OUT.pdf QUALITY\n");
    return 2;
}
