#pragma once

#include "pdf/pdf_document_handle.h"
#include "pdf/pdf_page_handle.h"
#include "platform/fpdf/fpdf.h"

#include <QByteArray>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QString>

// An opened PDF for page-level tests. Holds the PDF lock for its whole life,
// so tests may call the page functions directly.
class TestPdfDocument {
public:
    explicit TestPdfDocument(const QString& path);
    TestPdfDocument(const TestPdfDocument&) = delete;
    TestPdfDocument& operator=(const TestPdfDocument&) = delete;

    bool isOpen() const { return bool(m_document); }
    QString error() const { return m_error; }
    FPDF_DOCUMENT handle() const { return m_document.get(); }
    int pageCount() const;

    // A loaded page, closed when the value goes away.
    class Page {
    public:
        Page(FPDF_DOCUMENT document, int index);
        FPDF_PAGE handle() const { return m_page.get(); }
        operator FPDF_PAGE() const { return m_page.get(); }

    private:
        Varnethert::PdfPageHandle m_page;
    };

private:
    QMutexLocker<QRecursiveMutex> m_lock;
    QByteArray m_bytes;
    QString m_error;
    Varnethert::PdfDocumentHandle m_document; // closed before the lock goes
};
