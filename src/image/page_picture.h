#pragma once

#include <QImage>
#include <QPageSize>

class QPainter;

// Fills the painter's whole page with white and draws `picture` on it,
// scaled to fit and centred. Pictures in a format other than 32-bit ARGB,
// 32-bit RGB or 24-bit RGB are converted to `fallbackFormat` first.
void paintPictureOnPage(QPainter& painter, const QImage& picture, QImage::Format fallbackFormat);

// A page of width x height points, without a name; Qt snaps a size within
// its tolerance of a standard paper size to that size.
QPageSize pointPageSize(double width, double height);
