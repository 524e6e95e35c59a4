#pragma once

#include <QJsonObject>
#include <QList>

#include "ocr/ocr_line.h"

namespace Varnethert {

// The lines of a successful worker reply: every element of "lines" with its
// "text", "confidence" (0 when absent) and the "box" points that are arrays
// of at least two numbers; lines whose text is blank are dropped, the rest
// sorted by centerY, top first.
QList<OcrLine> ocrLinesFromReply(const QJsonObject& reply);

} // namespace Varnethert
