#pragma once

#include <QString>

namespace Varnethert {

// Keeps a file that a run is about to write over out of its way: an existing
// file at `path` is moved aside (in its own folder) on construction. Unless
// the run is accepted, the destructor gives `path` back what it held before:
// whatever the run left there is removed and the old file returns.
class SetAsideFile {
public:
    explicit SetAsideFile(const QString& path);
    ~SetAsideFile();
    SetAsideFile(const SetAsideFile&) = delete;
    SetAsideFile& operator=(const SetAsideFile&) = delete;

    // False when a file was there and could not be moved: the run must not
    // start, or it could not tell its own output from the old file.
    bool isClear() const { return m_clear; }

    // The run succeeded: its output stays and the old file is dropped.
    void accept();

private:
    QString m_path;
    QString m_asidePath; // empty when nothing was there
    bool m_clear = true;
    bool m_accepted = false;
};

} // namespace Varnethert
