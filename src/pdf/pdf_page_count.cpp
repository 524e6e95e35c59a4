/*
 * Counts a PDF's pages only if the lock is free at once.
 */
#include "pdf/pdf_page_count.h"

#include "pdf/pdf_access.h"
#include "pdf/pdf_document_handle.h"

#include <QByteArray>

namespace Varnethert {

std::optional<int> tryCountPdfPages(const QString& path)
{
    QRecursiveMutex& lock = pdfiumMutex();
    if (!lock.tryLock())
        return std::nullopt;
    int pages = -1;
    {
        // This scope ends before the unlock, and the document, declared last, closes before its
        // buffer goes.
        QByteArray buffer;
        const PdfDocumentHandle document(loadPdfDocument(path, nullptr, &buffer, nullptr));
        if (document)
            pages = FPDF_GetPageCount(document.get());
    }
    lock.unlock();
    return pages;
}

} // namespace Varnethert
