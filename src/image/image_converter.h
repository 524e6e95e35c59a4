#pragma once

#include <QByteArray>
#include <QString>

// Options of one image conversion; the caller fills them.
struct ImageConvertOptions {
    int quality = 95;            // JPEG and WebP writer quality, percent (clamped to 1..100)
    int pngCompressionLevel = 6; // 0 (none) .. 9 (smallest file)
    int scalePercent = 100;      // 10..200 rescales both sides; other values keep the size
    int dpi = 0;                 // above 0: written into the image; else the input's is kept
};

struct ImageConvertResult {
    bool success = false;
    QString message;    // translated; empty on success
    QString outputPath; // the requested output path, whatever the outcome
};

// Turns one image file into another: loads it with whichever decoder reads
// it, optionally rescales it and stamps a resolution into it, flattens
// transparency for formats that cannot hold it, and writes the format asked
// for. Every page of a many-page TIFF is converted: into one TIFF, or into
// "<base>_page001.<ext>", ... beside the output for a format of one picture.
// The output appears only once it is complete: a failure leaves no file
// behind and keeps an existing one as it was. Stateless; never throws.
class ImageConverter {
public:
    ImageConvertResult convert(const QString& inputPath, const QString& outputPath, const QString& format,
                               const ImageConvertOptions& options) const;
};

// The output file extension of a format name (any case, not trimmed).
QString extensionForFormat(const QString& format);

// The Qt image writer's format name for an extension.
QByteArray qtFormatForExtension(const QString& extension);

// The Qt PNG writer quality for a compression level: level 9 compresses
// most (Qt reads quality 0 as the strongest compression).
int pngWriterQuality(int compressionLevel);
