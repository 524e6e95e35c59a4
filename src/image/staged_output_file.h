#pragma once

#include <QString>

// A file written beside its target under a temporary name and renamed over
// the target only once it is finished, so that a failed or stopped run leaves
// nothing behind and an existing target stays whole until a complete file
// replaces it. The temporary file is removed when it was not committed.
class StagedOutputFile {
public:
    explicit StagedOutputFile(const QString& targetPath);
    StagedOutputFile(const StagedOutputFile&) = delete;
    StagedOutputFile& operator=(const StagedOutputFile&) = delete;
    ~StagedOutputFile();

    // Where the writers write.
    const QString& path() const { return stagingPath; }
    // Moves the finished file onto the target, replacing what is there.
    bool commit();
    // Removes what was written so far.
    void discard();

private:
    QString targetPath;
    QString stagingPath;
    bool committed = false;
};
