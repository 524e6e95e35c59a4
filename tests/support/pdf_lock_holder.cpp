/*
 * Parks a thread that owns the PDF mutex between two semaphores: one reports that the lock is
 * taken, the other tells the thread to unlock and end.
 */
#include "support/pdf_lock_holder.h"

#include "pdf/pdf_access.h"

PdfLockHolder::PdfLockHolder()
    : holder([this] {
          pdfiumMutex().lock();
          held.release();
          letGo.acquire();
          pdfiumMutex().unlock();
      })
{
}

PdfLockHolder::~PdfLockHolder()
{
    release();
}

bool PdfLockHolder::waitUntilHeld(int milliseconds)
{
    return held.tryAcquire(1, milliseconds);
}

void PdfLockHolder::release()
{
    // The destructor calls this again after an explicit release(); the joined thread makes that a
    // no-op.
    if (!holder.joinable())
        return;
    letGo.release();
    holder.join();
}
