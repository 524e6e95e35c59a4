#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace ImageConvert {

struct MergedImagesPdfResult {
    bool success = false;
    QString message; // translated; empty on success
};

// current counts images from 1; percent = images done * 100 / images in all.
using MergedImagesProgress = std::function<void(int current, int total, int percent)>;

// Draws every listed image as one page (150 dpi) of one PDF at outputPath.
// cancel is asked before every page; either callback may be empty. The
// conversion page calls this for images to PDF with the merge option on.
MergedImagesPdfResult mergeImagesIntoPdf(const QStringList& images, const QString& outputPath,
                                         const MergedImagesProgress& progress,
                                         const std::function<bool()>& cancel);

} // namespace ImageConvert
