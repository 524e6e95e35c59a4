#pragma once

#include <QString>

#include <optional>

namespace Varnethert {

// The page count of the PDF at `path` (no password), for a file list that
// must not wait: empty when the PDF lock is taken (a conversion holds it for
// its whole document; ask again later), -1 when the file does not open as a
// PDF. Takes and releases the lock itself.
std::optional<int> tryCountPdfPages(const QString& path);

} // namespace Varnethert
