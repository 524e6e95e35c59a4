#pragma once

#include <QList>
#include <QString>

#include "ocr/ocr_line.h"

namespace Varnethert {

// The outcome of one recognition.
struct OcrResult {
    bool ok = false;
    QString error;          // translated message when ok is false
    QList<OcrLine> lines;   // sorted by centerY, top first
};

} // namespace Varnethert
