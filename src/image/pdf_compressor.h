#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace Varnethert {
struct ConvertOptions;
}

struct PdfCompressResult {
    bool success = false;
    QString message;    // translated; empty on success
    QString outputPath; // the output path passed in
    int pageCount = 0;  // pages written, also when the run fails later
};

// Makes a PDF smaller by rebuilding it from pictures: each page of the range
// is rendered at a resolution that follows the quality, passed once through
// JPEG at a quality that follows it too, and stored, as those JPEG bytes, as
// the whole content of a page of the same size. When the rebuilt file of a whole, unprotected
// document comes out larger than the input, the input's own bytes are kept.
// The output appears only once it is complete. Stateless; never throws.
class PdfCompressor {
public:
    using PercentProgress = std::function<void(int percent)>;
    using CancelPredicate = std::function<bool()>; // true = stop

    // Reads the page range and the password of `options`; quality in percent
    // (clamped to 1..100). `cancel` is asked before every page.
    PdfCompressResult compress(const QString& inputPath, const QString& outputPath,
                               const Varnethert::ConvertOptions& options, int quality,
                               const PercentProgress& progress, const CancelPredicate& cancel) const;
};

// The image encoded as JPEG at `quality` (clamped to 20..95), on white where
// it was transparent; empty when encoding failed.
QByteArray jpegBytes(const QImage& image, int quality);

// The image as it looks after JPEG encoding at `quality` (clamped to 20..95)
// and decoding, on white where it was transparent.
QImage jpegRoundTrip(const QImage& image, int quality);

// What a quality percent (clamped to 1..100) asks of the compressor.
struct PdfCompressSettings {
    int jpegQuality = 0;
    double renderDpi = 0;
};
PdfCompressSettings pdfCompressSettings(int quality);
