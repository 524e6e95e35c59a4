/*
 * Builds a PDF by hand with one page per JPEG, embedding the compressed bytes unchanged. The calls
 * go open(), addPage() for each picture, then finish(). Objects are numbered from 1, and offsets[n
 * - 1] keeps the byte position of object n for the cross-reference table that finish() writes.
 * Output goes through write(), which counts the bytes and, after a first failure, clears healthy
 * and drops whatever follows, so a whole object can be emitted before the flag is looked at.
 */
#include "image/jpeg_page_pdf_writer.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>

namespace {

// These numbers are fixed in advance because each page names its parent object long before
// finish() can write it.
constexpr int kCatalogObject = 1;
constexpr int kPagesObject = 2;
constexpr int kInfoObject = 3;

struct JpegFrame {
    int width = 0;
    int height = 0;
    int components = 0;
};

bool isStartOfFrame(uint8_t marker)
{
    // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The frame header of a JPEG stream, walking the marker segments up to the
// first start of frame; false when the bytes are no JPEG a PDF reader can
// take as they are (8 bits per sample, gray or RGB).
bool readJpegFrame(const QByteArray& jpeg, JpegFrame& frame)
{
    // Unsigned, so that bytes from 0x80 up compare and shift correctly.
    const auto* bytes = reinterpret_cast<const uint8_t*>(jpeg.constData());
    const qsizetype size = jpeg.size();
    if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return false;
    qsizetype at = 2;
    // Two marker bytes and two length bytes must be there to be read.
    while (at + 4 <= size) {
        if (bytes[at] != 0xFF)
            return false;
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) { // fill byte
            // Moves by one byte only, so the last 0xFF of a run still pairs with the marker code
            // after it.
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // end of image or scan before any frame
            return false;
        // Big-endian, counting its own two bytes but not the marker: FF E0 00 10 has length 16,
        // and the next marker is 18 bytes on.
        const int length = (bytes[at + 2] << 8) | bytes[at + 3];
        if (length < 2 || at + 2 + length > size)
            return false;
        if (isStartOfFrame(marker)) {
            // Length (2), sample precision (1), height (2), width (2) and component count (1) make
            // 8.
            if (length < 8)
                return false;
            // Precision, height, width, components: 08 04 B0 06 40 03 is 8 bits, 1200 high, 1600
            // wide, 3 components.
            const uint8_t* header = bytes + at + 4;
            frame.height = (header[1] << 8) | header[2];
            frame.width = (header[3] << 8) | header[4];
            frame.components = header[5];
            return header[0] == 8 && frame.width > 0 && frame.height > 0
                   && (frame.components == 1 || frame.components == 3);
        }
        at += 2 + length;
    }
    return false;
}

// A number as PDF writes it: no exponent, no trailing zeros, '.' whatever
// the locale.
QByteArray pdfNumber(double value)
{
    // Four decimals guarantee a point at which the stripping of zeros stops: 100 goes from
    // "100.0000" to "100", never to "1".
    QByteArray text = QByteArray::number(value, 'f', 4);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    // A tiny negative such as -0.00001 rounds to "-0.0000" and would be left as "-0".
    return text == "-0" ? QByteArray("0") : text;
}

// A text string: literal when it is printable ASCII, UTF-16 with a byte
// order mark otherwise.
QByteArray pdfTextString(const QString& text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    if (ascii) {
        QByteArray literal = "(";
        for (const QChar c : text) {
            // Brackets and backslashes have a meaning inside a literal, so a(b) becomes (a\(b\)).
            if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('\\'))
                literal += '\\';
            literal += char(c.unicode());
        }
        return literal + ')';
    }
    // Four hex digits per UTF-16 unit, high byte first: é gives <FEFF00E9>. A surrogate pair goes
    // out as its two units.
    QByteArray utf16 = "<FEFF";
    for (const QChar c : text)
        utf16 += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return utf16 + '>';
}

QByteArray reference(int number)
{
    return QByteArray::number(number) + " 0 R";
}

} // namespace

JpegPagePdfWriter::JpegPagePdfWriter(const QString& path, const QString& creator)
    : file(path)
    , creator(creator)
{
}

bool JpegPagePdfWriter::open()
{
    healthy = file.openForWriting();
    if (!healthy)
        return false;
    // Slots for the three fixed objects, so the first reserved number is 4; -1 means not written
    // yet.
    offsets.assign(kInfoObject, -1);
    // The second line's high bytes mark the file as binary for transfer tools.
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    return healthy;
}

bool JpegPagePdfWriter::addPage(const QByteArray& jpeg, const QSizeF& pageSize)
{
    JpegFrame frame;
    // Everything is checked before the first byte goes out, so a refused picture leaves the file
    // intact and other pages can still follow.
    if (!healthy || pageSize.isEmpty() || !readJpegFrame(jpeg, frame))
        return false;

    // Each page takes three numbers, for image, content and page: 4, 5, 6 for the first, then 7,
    // 8, 9.
    const int image = reserveObject();
    writeStreamObject(image,
                      "/Type /XObject /Subtype /Image /Width " + QByteArray::number(frame.width) + " /Height "
                          + QByteArray::number(frame.height) + " /ColorSpace "
                          + (frame.components == 1 ? "/DeviceGray" : "/DeviceRGB")
                          + " /BitsPerComponent 8 /Filter /DCTDecode",
                      jpeg);

    const double pageWidth = pageSize.width();
    const double pageHeight = pageSize.height();
    // The smaller ratio fits the whole picture: 1000 x 500 on a 500 x 500 page scales by 0.5 to
    // 500 x 250, placed 125 above the bottom edge.
    const double scale = std::min(pageWidth / frame.width, pageHeight / frame.height);
    const double width = frame.width * scale;
    const double height = frame.height * scale;
    // Paints the page white, then draws the image. PDF draws an image into a unit square, so the
    // matrix before "cm" carries its size and position; q and Q confine that matrix.
    const QByteArray content = "1 g 0 0 " + pdfNumber(pageWidth) + ' ' + pdfNumber(pageHeight) + " re f\nq "
                               + pdfNumber(width) + " 0 0 " + pdfNumber(height) + ' '
                               + pdfNumber((pageWidth - width) / 2) + ' ' + pdfNumber((pageHeight - height) / 2)
                               + " cm /Im0 Do Q\n";
    const int contents = reserveObject();
    writeStreamObject(contents, QByteArray(), content);

    const int page = reserveObject();
    beginObject(page);
    write("<< /Type /Page /Parent " + reference(kPagesObject) + " /MediaBox [0 0 " + pdfNumber(pageWidth) + ' '
          + pdfNumber(pageHeight) + "] /Resources << /XObject << /Im0 " + reference(image) + " >> >> /Contents "
          + reference(contents) + " >>\nendobj\n");
    pageObjects.push_back(page);
    return healthy;
}

bool JpegPagePdfWriter::finish()
{
    if (!healthy || pageObjects.empty())
        return false;

    // Written last because the list of pages is complete only now; the cross-reference table lets
    // objects stand in any order.
    beginObject(kPagesObject);
    QByteArray kids;
    for (const int page : pageObjects)
        kids += reference(page) + ' ';
    write("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageCount()) + " >>\nendobj\n");

    beginObject(kCatalogObject);
    write("<< /Type /Catalog /Pages " + reference(kPagesObject) + " >>\nendobj\n");

    beginObject(kInfoObject);
    // UTC, to agree with the Z written after it.
    const QByteArray now = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    write("<< /Creator " + pdfTextString(creator) + " /CreationDate (D:" + now + "Z) >>\nendobj\n");

    // Taken before the table is written, since startxref must point at its first byte.
    const qint64 xref = written;
    // One more than the objects written: entry 0 is the head of the free list.
    QByteArray table = "xref\n0 " + QByteArray::number(qsizetype(offsets.size()) + 1) + "\n0000000000 65535 f \n";
    for (const qint64 offset : offsets) {
        // An entry must be exactly 20 bytes, hence the space before the newline; the 21st holds
        // the terminator.
        char entry[21];
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(offset));
        table += entry;
    }
    write(table);
    write("trailer\n<< /Size " + QByteArray::number(qsizetype(offsets.size()) + 1) + " /Root "
          + reference(kCatalogObject) + " /Info " + reference(kInfoObject) + " >>\nstartxref\n"
          + QByteArray::number(xref) + "\n%%EOF\n");
    // The device is finished first, even if an earlier write failed.
    return file.finish() == 0 && healthy;
}

int JpegPagePdfWriter::reserveObject()
{
    offsets.push_back(-1);
    // The size after appending is the new number, as numbers start at 1.
    return int(offsets.size());
}

void JpegPagePdfWriter::beginObject(int number)
{
    // Recorded before the header line goes out, because the table must point at the object's
    // number.
    offsets[size_t(number - 1)] = written;
    write(QByteArray::number(number) + " 0 obj\n");
}

void JpegPagePdfWriter::writeStreamObject(int number, const QByteArray& dictionary, const QByteArray& data)
{
    beginObject(number);
    // The length covers the data alone, not the newline put before endstream.
    write("<< " + dictionary + (dictionary.isEmpty() ? "" : " ") + "/Length " + QByteArray::number(data.size())
          + " >>\nstream\n");
    write(data);
    write("\nendstream\nendobj\n");
}

void JpegPagePdfWriter::write(const QByteArray& bytes)
{
    if (!healthy)
        return;
    // A short write counts as a failure too.
    healthy = file.write(bytes) == bytes.size();
    // The offsets rest on this count, so bytes written to the file by another way would shift
    // them.
    written += bytes.size();
}
