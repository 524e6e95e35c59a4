#pragma once

#include <QString>

namespace Varnethert {

// Writes `text` as UTF-8 without a byte-order mark, in text mode (line feeds
// become the platform's line end), through a temporary file that replaces
// `path` only once it is complete: a failed write leaves no partial file and
// keeps whatever was there. False, with a warning under `logTag`, on failure.
bool writeTextOutputFile(const QString& path, const QString& text, const char* logTag);

} // namespace Varnethert
