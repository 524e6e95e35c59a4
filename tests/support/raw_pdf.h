#pragma once

#include <QByteArray>
#include <QList>

// A PDF written byte by byte, for fixtures that no well-behaved writer would
// make (a page tree that lies about its size, forms drawn by forms, a huge
// /UserUnit). `objects` are the bodies of objects 1..n ("<< ... >>", or a
// dictionary followed by "stream ... endstream"); object 1 is the catalogue.
// The cross-reference table is exact, so no reader has to repair the file.
namespace RawPdf {

QByteArray build(const QList<QByteArray>& objects);

// A stream object body: the dictionary entries `dict` (without << >>) and
// the data, with /Length filled in.
QByteArray stream(const QByteArray& dict, const QByteArray& data);

} // namespace RawPdf
