#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole text file through a hidden temporary file beside `path`
// (writeOutputFile) that replaces it, link or file,
// only when every byte was written, so a failed write leaves neither a
// partial file nor a changed old one. False when the file cannot be created
// or written.
bool writeWholeFile(const QString& path, const QByteArray& bytes);
