#pragma once

#include <QList>
#include <QString>

// What the outputs placed on this thread did while a record lives: where
// each one went (a file that stood at its name and could not go to the
// trash makes the new output take the next free name) and why the first
// write that failed did so. The job around an engine opens one record, so
// that the engine keeps naming its output as before and the job still
// reports the file that exists and the cause of a failed write. Records
// nest; the innermost one hears everything.
class OutputPlacementRecord {
public:
    OutputPlacementRecord();
    ~OutputPlacementRecord();
    OutputPlacementRecord(const OutputPlacementRecord&) = delete;
    OutputPlacementRecord& operator=(const OutputPlacementRecord&) = delete;

    // Where the output meant for `target` stands; `target` itself when it
    // was placed there or not placed at all.
    QString placedPath(const QString& target) const;
    // The errno of the first write of an output that failed; 0 when none did.
    int writeError() const { return m_writeError; }

    // placedPath of the innermost record open on this thread; `target` when
    // none is open. For a job that goes on working on the output it placed.
    static QString currentPlacedPath(const QString& target);

    // Called by the placement and by writers that report errors themselves.
    static void notePlaced(const QString& target, const QString& placedAt);
    static void noteWriteError(int errorCode);

private:
    struct Moved {
        QString target;
        QString placedAt;
    };
    QList<Moved> m_moved;
    int m_writeError = 0;
    OutputPlacementRecord* m_previous;
};
