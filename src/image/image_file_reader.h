#pragma once

#include <QImage>
#include <QString>

// Reads the pictures of one image file with whichever decoder knows it:
// HEIC/HEIF through libheif, TGA with the built-in reader, 16-bit bitmaps
// with their fields widened by bit replication, the best entry of an icon,
// TIFF pages one by one (also those of floating-point samples), and every
// other format through Qt's readers with the orientation a file records
// applied (WebP's EXIF orientation too). Text chunks and comments of the
// file are not carried into the picture; its colour space is. Stateless
// beyond its path; never throws.
class ImageFileReader {
public:
    explicit ImageFileReader(const QString& path);

    // The pictures a converter writes one by one: every page of a TIFF
    // (its thumbnails are not pages), 1 for every other file (an icon's
    // entries and an animation's frames are one picture).
    int pageCount() const;

    // Page `page` (0-based), or a null image with the translated reason in
    // `error` (when it is not null): too large (with its pixel size),
    // damaged or cut short, not a picture this build reads, or the reason
    // the format's own reader gave.
    QImage read(int page, QString* error) const;

private:
    QString path;
};
