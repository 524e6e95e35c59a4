#pragma once

#include <QImage>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace ImageConvert {

struct ImageToPdfOptions {
    int dpi = 150; // writer resolution, clamped to 50..600
};

struct ImageToPdfResult {
    bool success = false;
    QString message;    // translated; empty on success
    QString outputPath; // the output path passed in
    int pageCount = 0;  // pages drawn, also when the run fails later
};

// Writes images into one PDF, one page per image, each page sized after its
// image with the image centred on white. The PDF appears only once it is
// complete: a failed or cancelled run leaves no file and keeps an existing
// one as it was. Stateless; never throws.
class ImageToPdfConverter {
public:
    using PercentProgress = std::function<void(int percent)>;
    // current counts images from 1; percent = images done * 100 / images in all.
    using PageProgress = std::function<void(int current, int total, int percent)>;
    using CancelPredicate = std::function<bool()>; // true = stop

    ImageToPdfResult convert(const QString& inputPath, const QString& outputPath, const ImageToPdfOptions& options,
                             const PercentProgress& progress) const;
    // `cancel` is asked before every image; either callback may be empty.
    ImageToPdfResult convert(const QStringList& inputPaths, const QString& outputPath,
                             const ImageToPdfOptions& options, const PageProgress& progress,
                             const CancelPredicate& cancel) const;
};

// Page `page` of an image file (ImageFileReader: orientation applied, every
// TIFF page reachable) in sRGB, the colour space a PDF page's pictures are
// shown in; null with a translated reason in `error` (when given) on failure.
QImage loadImageFile(const QString& path, QString* error, int page = 0);

// The page of an image at `dpi`: each side image pixels * 72 / dpi points,
// clamped to 72..3600.
QPageSize imagePageSize(double dpi, const QImage& image);

} // namespace ImageConvert
