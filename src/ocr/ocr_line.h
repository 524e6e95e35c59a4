#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace Varnethert {

// One recognised line of text.
struct OcrLine {
    QString text;
    float confidence = 0.0f;
    QList<QPointF> box;    // polygon in pixels of the recognised image, origin top-left
    double centerY = 0.0;  // mean y of box; 0 when box is empty
};

} // namespace Varnethert
