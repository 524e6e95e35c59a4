#pragma once

#include <QString>

// A file written beside its target under a temporary name and renamed over
// the target only once it is finished, so that a failed or stopped run leaves
// nothing behind and an existing target stays whole until a complete file
// replaces it. The temporary file is removed when it was not committed.
// Built on the shared output placement: the same hidden names, stale-file
// sweep, trash, link and stop rules as every other output.
class StagedOutputFile {
public:
    // `suffix` ends the temporary name, for writers that choose their format
    // by the file name (".tmp.mp4").
    explicit StagedOutputFile(const QString& targetPath, const QString& suffix = QStringLiteral(".tmp"));
    StagedOutputFile(const StagedOutputFile&) = delete;
    StagedOutputFile& operator=(const StagedOutputFile&) = delete;
    ~StagedOutputFile();

    // Where the writers write; empty when the folder takes no new file.
    const QString& path() const { return stagingPath; }
    // Moves the finished file onto the target (placeOutputFile); false, with
    // the target unchanged, when it could not be placed.
    bool commit();
    // Removes what was written so far.
    void discard();

private:
    QString targetPath;
    QString stagingPath;
    bool committed = false;
};
