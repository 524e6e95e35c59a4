/*
 * Turns the JSON of a worker reply into OcrLine values in reading order from the top. Missing or
 * mistyped fields become defaults rather than errors, so one bad element does not lose the others.
 */
#include "ocr/ocr_reply.h"

#include <QJsonArray>

#include <algorithm>

namespace Varnethert {

namespace {

// A malformed point is skipped by itself: of four points with one too short, three remain and the
// mean is taken over those.
QList<QPointF> boxPoints(const QJsonArray& box)
{
    QList<QPointF> points;
    for (const QJsonValue& value : box) {
        const QJsonArray point = value.toArray();
        if (!value.isArray() || point.size() < 2)
            continue;
        points.append(QPointF(point.at(0).toDouble(0), point.at(1).toDouble(0)));
    }
    return points;
}

double meanY(const QList<QPointF>& points)
{
    if (points.isEmpty())
        return 0;
    double sum = 0;
    for (const QPointF& p : points)
        sum += p.y();
    return sum / double(points.size());
}

} // namespace

QList<OcrLine> ocrLinesFromReply(const QJsonObject& reply)
{
    QList<OcrLine> lines;
    for (const QJsonValue& value : reply.value(QLatin1String("lines")).toArray()) {
        const QJsonObject object = value.toObject();
        OcrLine line;
        line.text = object.value(QLatin1String("text")).toString();
        if (line.text.trimmed().isEmpty())
            continue;
        line.confidence = float(object.value(QLatin1String("confidence")).toDouble(0));
        line.box = boxPoints(object.value(QLatin1String("box")).toArray());
        line.centerY = meanY(line.box);
        lines.append(line);
    }
    // Stable, so lines of equal centerY keep the order in which the worker sent them.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const OcrLine& a, const OcrLine& b) { return a.centerY < b.centerY; });
    return lines;
}

} // namespace Varnethert
