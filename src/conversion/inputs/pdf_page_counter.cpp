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

void PdfPageCounter::count(quint64 key, const QString& path)
{
    // The destructor waits for the task, so the counter outlives it.
    running.addFuture(QtConcurrent::run(QThreadPool::globalInstance(), [this, key, path] {
        const int pages = countPages(path);
        QMetaObject::invokeMethod(this, [this, key, pages] { emit counted(key, pages); }, Qt::QueuedConnection);
    }));
}

void PdfPageCounter::waitForDone()
{
    running.waitForFinished();
    running.clearFutures();
}

int PdfPageCounter::countPages(const QString& path)
{
    QMutexLocker lock(&pdfiumMutex());
    QByteArray buffer;
    const Varnethert::PdfDocumentHandle document(loadPdfDocument(path, nullptr, &buffer, nullptr));
    return document ? FPDF_GetPageCount(document.get()) : -1;
}
