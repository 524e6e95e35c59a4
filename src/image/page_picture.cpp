/*
 * Fits one picture onto a painter's page and builds point-based page sizes, both without keeping
 * state between calls.
 */
#include "image/page_picture.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

void paintPictureOnPage(QPainter& painter, const QImage& picture, QImage::Format fallbackFormat)
{
    const QImage::Format format = picture.format();
    const bool drawable =
        format == QImage::Format_ARGB32 || format == QImage::Format_RGB32 || format == QImage::Format_RGB888;
    const QImage image = drawable ? picture : picture.convertToFormat(fallbackFormat);

    const double pageWidth = painter.device()->width();
    const double pageHeight = painter.device()->height();
    painter.fillRect(QRectF(0, 0, pageWidth, pageHeight), Qt::white);
    // The smaller ratio keeps both sides on the page: a 200 x 100 picture on a 600 x 800 page gets
    // min(3, 8) = 3, is drawn 600 x 300 and starts at y = 250.
    const double scale = std::min(pageWidth / image.width(), pageHeight / image.height());
    const double width = image.width() * scale;
    const double height = image.height() * scale;
    painter.drawImage(QRectF((pageWidth - width) / 2, (pageHeight - height) / 2, width, height), image);
}

QPageSize pointPageSize(double width, double height)
{
    return QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
}
