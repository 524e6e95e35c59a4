#pragma once

#include <QString>

namespace Varnethert {

// True when the PDF at `pdfPath` shows no text and no picture on any of its
// pages while the Word, Excel or PowerPoint package at `sourcePath` holds
// text or pictures: the engine that made it drew nothing of the document.
// False whenever either file cannot be read.
bool officePdfLostAllContent(const QString& sourcePath, const QString& pdfPath);

} // namespace Varnethert
