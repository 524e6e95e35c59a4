#pragma once

#include <QObject>
#include <QString>

#include "conversion/inputs/background_probe.h"

// Counts the pages of PDF files for the file table, whose thread must never
// open a file (a FIFO would block it for good) nor wait for the PDF lock (a
// running PDF conversion holds it for its whole document). Every count is a
// task of the counter's own probe threads, and `counted` reports it.
class PdfPageCounter : public QObject {
    Q_OBJECT
public:
    explicit PdfPageCounter(QObject* parent = nullptr);

    // Counts the pages of `path` off the calling thread; `counted(key,
    // pages)` follows on the counter's thread, -1 when the file does not open
    // (damaged, encrypted, not a regular file).
    void count(quint64 key, const QString& path);

    // Blocks until every count handed to the probe threads has ended.
    void waitForDone();

    // The page count of `path` under the PDF lock, waiting for it.
    static int countPages(const QString& path);

signals:
    void counted(quint64 key, int pages);

private:
    BackgroundProbe probe;
};
