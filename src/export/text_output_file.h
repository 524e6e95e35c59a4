#pragma once

#include <QString>

namespace Varnethert {

// Writes `text` as UTF-8 without a byte-order mark through a hidden
// temporary file beside `path` that replaces it only once it is complete
// (writeOutputFile): a failed write leaves no partial file and keeps whatever
// was there, and a stopped run never replaces an existing file. False, with a warning under `logTag`, on failure.
bool writeTextOutputFile(const QString& path, const QString& text, const char* logTag);

} // namespace Varnethert
