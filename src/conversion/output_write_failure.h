#pragma once

#include <QString>

class OutputPlacementRecord;

namespace Varnethert {

// What the user reads when an output could not be written, for the errno of
// the write that failed: a full disk, a read-only folder, a name too long
// for the file system, a folder that is gone, or the system's own words.
// Translated.
QString outputWriteFailureMessage(int errorCode);

// The message above for the first write that failed while `placements` was
// open; `otherwise` when none did.
QString outputWriteFailureOr(const OutputPlacementRecord& placements, const QString& otherwise);

} // namespace Varnethert
