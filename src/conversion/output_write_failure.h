#pragma once

#include <QString>

namespace Varnethert {

// What the user reads when an output could not be written, for the errno of
// the write that failed: a full disk, a read-only folder, a name too long
// for the file system, a folder that is gone, or the system's own words.
// Translated.
QString outputWriteFailureMessage(int errorCode);

} // namespace Varnethert
