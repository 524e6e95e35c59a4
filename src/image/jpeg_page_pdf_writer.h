#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include "platform/files/output_file_device.h"

#include <vector>

// Writes a PDF whose every page is one JPEG picture, stored as the JPEG
// bytes it is given (no second encoding), scaled to fit the page and centred
// on white. Pages go to the file as they come, so memory holds one page's
// picture at a time; the page tree, the document information, the cross-
// reference table and the trailer follow in finish(). A file that was not
// finished is incomplete: the caller removes it.
class JpegPagePdfWriter {
public:
    JpegPagePdfWriter(const QString& path, const QString& creator);
    JpegPagePdfWriter(const JpegPagePdfWriter&) = delete;
    JpegPagePdfWriter& operator=(const JpegPagePdfWriter&) = delete;

    // Creates the file and writes the header.
    bool open();
    // Adds a page of `pageSize` points showing `jpeg` (baseline or
    // progressive, 8 bits, gray or RGB). False when the bytes are not such a
    // JPEG or the page could not be written.
    bool addPage(const QByteArray& jpeg, const QSizeF& pageSize);
    // Writes what makes the file a document; false when any write failed.
    bool finish();

    int pageCount() const { return int(pageObjects.size()); }

private:
    int reserveObject();
    void beginObject(int number);
    void writeStreamObject(int number, const QByteArray& dictionary, const QByteArray& data);
    void write(const QByteArray& bytes);

    OutputFileDevice file; // keeps the cause of a failed write
    QString creator;
    std::vector<qint64> offsets; // by object number - 1; -1 until written
    std::vector<int> pageObjects;
    qint64 written = 0;
    bool healthy = false;
};
