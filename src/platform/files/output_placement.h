#pragma once

#include <QString>

enum class Placement {
    Placed,       // the finished file now stands at the target
    KeptExisting, // the run was stopped and a file stood there: it stays, the new one is gone
    Failed,       // nothing changed at the target; `why` says what went wrong
};

// Moves the finished temporary file `temp` (made by createHiddenTempFile in
// the target's folder) to `target` and gives it the mode a new file of this
// process would have. A regular file that stands at the target goes to the
// desktop's trash just before (logged); where there is no trash it stays and
// the new output takes the next free name "NAME (2).ext" instead, which the
// thread's OutputPlacementRecord hears. A rename replaces any other entry at
// the target, so a symbolic link there is replaced, never followed. When the
// rename cannot work across file systems the bytes are copied as the last
// resort, again refusing to write through a link. Under a stopped
// RunStopScope an existing target is never replaced. A failure's errno goes
// to the record. `temp` is gone afterwards in every case.
Placement placeOutputFile(const QString& temp, const QString& target, QString* why = nullptr);

// Puts the finished temporary file `temp` in place of this run's own output
// at `target`, which placeOutputFile placed there a moment before: one
// rename, and nothing goes to the trash, as that file was never the user's.
// `temp` is gone afterwards in every case.
Placement replacePlacedOutput(const QString& temp, const QString& target, QString* why = nullptr);

// A new, empty hidden temporary file in `folder` (createHiddenTempFile) for
// a writer that fills it and a later placeOutputFile, made after sweeping
// the folder's stale temporary files. `suffix` ends its name, for writers
// that choose their format by the file name. Empty when it cannot be created.
QString createStagingFile(const QString& folder, const QString& suffix = QStringLiteral(".tmp"));

// Writes `bytes` into a new hidden temporary file in `folder`, for a later
// placeOutputFile, after sweeping the folder's stale temporary files. Empty
// (with `why`) when it cannot be written; nothing is left behind then.
QString stageOutputFile(const QString& folder, const QByteArray& bytes, QString* why = nullptr);

// Writes `bytes` to `target` through a hidden temporary file in its folder
// and placeOutputFile. Sweeps the folder's stale temporary files first.
Placement writeOutputFile(const QString& target, const QByteArray& bytes, QString* why = nullptr);
