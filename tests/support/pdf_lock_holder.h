#pragma once

#include <QSemaphore>

#include <thread>

// Holds the process-wide PDF lock on a thread of its own, as a running PDF
// conversion does, until release() (or its end).
class PdfLockHolder {
public:
    PdfLockHolder();
    ~PdfLockHolder();
    PdfLockHolder(const PdfLockHolder&) = delete;
    PdfLockHolder& operator=(const PdfLockHolder&) = delete;

    // True once the other thread holds the lock (within `milliseconds`).
    bool waitUntilHeld(int milliseconds);
    // Lets the lock go and waits for the thread to end.
    void release();

private:
    QSemaphore held;
    QSemaphore letGo;
    std::thread holder;
};
