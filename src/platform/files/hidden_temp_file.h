#pragma once

#include <QString>

// A new, empty file under a hidden name in `folder` (".km_<pid>_<uuid>" +
// suffix), created exclusively with mode 0600 so nothing else can have put
// a link there and nobody else can read what is written into it. Empty when
// it cannot be created (the errno goes to the thread's
// OutputPlacementRecord).
QString createHiddenTempFile(const QString& folder, const QString& suffix);

// Removes the hidden temporary files in `folder` whose writing process no
// longer runs: what a crash or a kill left behind. Files of live processes
// (this one included) are left alone.
void removeStaleTempFiles(const QString& folder);
