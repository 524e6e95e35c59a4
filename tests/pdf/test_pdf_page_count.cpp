// The page count the file list shows: read only when the PDF lock is free.

#include "pdf/pdf_access.h"
#include "pdf/pdf_page_count.h"
#include "support/pdf_fixtures.h"

#include <QFile>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace Varnethert;

class TestPdfPageCount : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void countsPagesOrSaysWhyNot()
    {
        const QString pdf = dir_.filePath(QStringLiteral("three.pdf"));
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(3), pdf));
        const QString text = dir_.filePath(QStringLiteral("notes.pdf"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a PDF");
        file.close();

        QCOMPARE(tryCountPdfPages(pdf), std::optional<int>(3));
        QCOMPARE(tryCountPdfPages(text), std::optional<int>(-1));
        QCOMPARE(tryCountPdfPages(dir_.filePath(QStringLiteral("missing.pdf"))), std::optional<int>(-1));

        // While a conversion holds the lock on another thread, nothing is read.
        std::optional<int> whileLocked = 7;
        {
            QMutexLocker lock(&pdfiumMutex());
            std::thread([&] { whileLocked = tryCountPdfPages(pdf); }).join();
        }
        QVERIFY(!whileLocked.has_value());
        QCOMPARE(tryCountPdfPages(pdf), std::optional<int>(3));
    }
};

QTEST_GUILESS_MAIN(TestPdfPageCount)
#include "test_pdf_page_count.moc"
