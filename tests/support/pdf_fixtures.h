#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// PDF fixtures with exact geometry: pages whose content streams are given
// verbatim, described as JSON (make_pdf.py documents the layout).
namespace PdfFixtures {

// One page of `width` x `height` points with the standard Helvetica as /F1,
// Times-Bold as /F2, and `content` as its content stream.
QJsonObject singlePage(const QString& content, double width = 612, double height = 792);

// Writes the PDF described by `description` to `path`; false (and a warning) on failure.
bool write(const QJsonObject& description, const QString& path);

// Writes the described PDF into a fresh file of the test's temporary folder
// and returns its bytes (empty on failure).
QByteArray bytes(const QJsonObject& description);

// `count` pages of `width` x `height` points, page i showing "Page i" (1-based).
QJsonObject numberedPages(int count, double width = 612, double height = 792);

// Encrypts `input` into `output` with qpdf: `--encrypt USER OWNER BITS [extra] --`.
bool encrypt(const QString& input, const QString& output, const QString& user, const QString& owner, int bits,
             const QStringList& extra = {});

// Resource dictionary text with the two standard fonts of singlePage.
QString standardFontResources();

} // namespace PdfFixtures
