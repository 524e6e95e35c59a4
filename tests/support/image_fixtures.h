#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Image fixtures made with PIL at test time, and PIL's view of image files
// (image_fixtures.py documents the kinds and the probe's fields). Both take
// many files at once: one interpreter start serves a whole table.
namespace ImageFixtures {

struct Fixture {
    QString kind; // "png", "png-alpha", "jpg-cmyk", "tga-10-32-top", "heic", ...
    QString path;
    int width = 40;
    int height = 30;
};

// Writes every fixture; false (and a warning) when one fails.
bool make(const QList<Fixture>& fixtures);
bool make(const QString& kind, const QString& path, int width = 40, int height = 30);

// By path: format, width, height, mode, frames, dpi, pixels {topLeft,
// topRight, bottomRight, bottomLeft: [r, g, b, a]} and, for icons, sizes; an
// "error" field when PIL cannot open the file.
QHash<QString, QJsonObject> probe(const QStringList& paths);
QJsonObject probe(const QString& path);

// By output path: the PSNR in dB of each output against its reference as
// PIL shows both (orientation applied, every page), 99 when identical, -1
// when sizes or page counts differ or either cannot be read.
QHash<QString, double> psnr(const QList<QPair<QString, QString>>& referenceAndOutput);
double psnr(const QString& reference, const QString& output);

// The channel values (r, g, b, a) of one probed pixel.
QList<int> pixel(const QJsonObject& probed, const char* where);

} // namespace ImageFixtures
