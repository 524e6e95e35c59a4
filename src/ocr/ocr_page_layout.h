#pragma once

#include <QList>
#include <QRectF>

#include <vector>

#include "ocr/ocr_line.h"
#include "pdf/detected_table.h"
#include "pdf/text_run.h"

namespace Varnethert {

// A scanned page as recognised: the raster tables with their cells' text,
// and the lines that fall into no cell.
struct OcrPageLayout {
    QList<OcrLine> lines;                  // outside every table cell, by ocrLineMeanY
    QList<QRectF> lineBoxes;               // one per line, points, top-down y
    std::vector<TextParagraph> paragraphs; // ocrLinesToParagraphs(lines)
    std::vector<DetectedTable> tables;     // raster tables, cell text from OCR
    bool ok = false;                       // recognition succeeded
};

} // namespace Varnethert
