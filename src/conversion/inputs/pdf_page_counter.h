#pragma once

#include <QFutureSynchronizer>
#include <QObject>
#include <QString>

#include <optional>

// Counts the pages of PDF files for the file table, which must never wait for
// the PDF lock: a running PDF conversion holds it for its whole document.
// When the lock is free the count is made at once; otherwise a task of the
// global thread pool waits for the lock and `counted` reports the count.
class PdfPageCounter : public QObject {
    Q_OBJECT
public:
    explicit PdfPageCounter(QObject* parent = nullptr);
    ~PdfPageCounter() override; // waits for the counts still running

    // The page count of `path` (-1 when it does not open: damaged, encrypted),
    // or nothing when the lock is busy; then `counted(key, pages)` follows on
    // the counter's thread.
    std::optional<int> count(quint64 key, const QString& path);

    // Blocks until every count handed to the thread pool has ended.
    void waitForDone();

    // The page count of `path` under the PDF lock, waiting for it.
    static int countPages(const QString& path);

signals:
    void counted(quint64 key, int pages);

private:
    static int countPagesLocked(const QString& path);

    QFutureSynchronizer<void> running;
};
