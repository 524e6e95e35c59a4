#pragma once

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
    ~TestPdfDocument();
    TestPdfDocument(const TestPdfDocument&) = delete;
    TestPdfDocument& operator=(const TestPdfDocument&) = delete;

    bool isOpen() const { return m_document != nullptr; }
    QString error() const { return m_error; }
    FPDF_DOCUMENT handle() const { return m_document; }
    int pageCount() const;

    // A loaded page, closed when the value goes away.
    class Page {
    public:
        Page(FPDF_DOCUMENT document, int index);
        ~Page();
        Page(const Page&) = delete;
        Page& operator=(const Page&) = delete;
        FPDF_PAGE handle() const { return m_page; }
        operator FPDF_PAGE() const { return m_page; }

    private:
        FPDF_PAGE m_page = nullptr;
    };

private:
    QMutexLocker<QRecursiveMutex> m_lock;
    QByteArray m_bytes;
    QString m_error;
    FPDF_DOCUMENT m_document = nullptr;
};
