#pragma once

#include <QString>
#include <QStringList>

#include "conversion/convert_kinds.h"

namespace Varnethert {

// One conversion of one file. The conversion page fills a fresh request on
// its stack for every file and the job service reads it; nobody keeps it.
struct ConversionJobRequest {
    int type = KalembriteKinds::ImageToImage; // a ConvertType value
    QString inputPath;
    // The page's folder field, else the default output folder, else the
    // source file's absolute folder. Used unchanged by the output naming.
    QString outputDir;
    QString outputFormat;      // lower-case target format (AV, image, PDF to images)
    int qualityLevel = 1;      // 0, 1 or 2: rendering resolution of PDF to images
    bool mergePages = false;   // PDF to images: all pages into one image
    bool ocrEnabled = false;
    QString ocrLanguage = QStringLiteral("ch");
    int pdfToWordMode = 1;     // 1 layout writer, 0 flow writer
    QString pdfPassword;
    int startPage = 0;         // 1-based; below 1 means the first page
    int endPage = 0;           // 1-based; below 1 means the last page
    int gifWidth = 480;        // pixels
    int gifFps = 15;
    int audioBitrateKbps = 128;
    int qualityPercent = 95;   // 1-100
    int scalePercent = 100;
    int imageDpi = 0;          // 0 keeps the source resolution
    // Paths the batch must not write over: the outputs that earlier jobs of
    // the same batch wrote and the batch's other sources. The output naming
    // never hands out one of them.
    QStringList batchReservedPaths;
};

} // namespace Varnethert
