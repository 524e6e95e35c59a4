#include "conversion/inputs/pdf_page_counter.h"

#include <QByteArray>
#include <QMutexLocker>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "pdf/pdf_access.h"
#include "pdf/pdf_document_handle.h"

PdfPageCounter::PdfPageCounter(QObject* parent) : QObject(parent) {}

PdfPageCounter::~PdfPageCounter()
{
    waitForDone();
}

std::optional<int> PdfPageCounter::count(quint64 key, const QString& path)
{
    QRecursiveMutex& lock = pdfiumMutex();
    if (lock.tryLock()) {
        const int pages = countPagesLocked(path);
        lock.unlock();
        return pages;
    }
    // The destructor waits for the task, so the counter outlives it.
    running.addFuture(QtConcurrent::run(QThreadPool::globalInstance(), [this, key, path] {
        const int pages = countPages(path);
        QMetaObject::invokeMethod(this, [this, key, pages] { emit counted(key, pages); }, Qt::QueuedConnection);
    }));
    return std::nullopt;
}

void PdfPageCounter::waitForDone()
{
    running.waitForFinished();
    running.clearFutures();
}

int PdfPageCounter::countPages(const QString& path)
{
    QMutexLocker lock(&pdfiumMutex());
    return countPagesLocked(path);
}

int PdfPageCounter::countPagesLocked(const QString& path)
{
    QByteArray buffer;
    const Varnethert::PdfDocumentHandle document(loadPdfDocument(path, nullptr, &buffer, nullptr));
    return document ? FPDF_GetPageCount(document.get()) : -1;
}
