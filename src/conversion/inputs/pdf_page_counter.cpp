/*
 * Counts PDF pages on the threads of a BackgroundProbe and turns each result into the counted
 * signal on the counter's own thread.
 */
#include "conversion/inputs/pdf_page_counter.h"

#include <QByteArray>
#include <QMutexLocker>

#include "pdf/pdf_access.h"
#include "pdf/pdf_document_handle.h"

PdfPageCounter::PdfPageCounter(QObject* parent) : QObject(parent) {}

void PdfPageCounter::count(quint64 key, const QString& path)
{
    probe.run<int>(key, [path] { return countPages(path); }, [this, key](int pages) { emit counted(key, pages); });
}

void PdfPageCounter::waitForDone()
{
    probe.waitForDone();
}

int PdfPageCounter::countPages(const QString& path)
{
    QMutexLocker lock(&pdfiumMutex());
    QByteArray buffer;
    // Declared after the lock and the buffer, so it is destroyed first: the document closes while
    // the mutex is still held and the buffer still exists.
    const Varnethert::PdfDocumentHandle document(loadPdfDocument(path, nullptr, &buffer, nullptr));
    return document ? FPDF_GetPageCount(document.get()) : -1;
}
