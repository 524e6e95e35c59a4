#include <QtTest>

#include <QTemporaryDir>

#include "conversion/inputs/pdf_page_counter.h"
#include "support/pdf_fixtures.h"
#include "support/pdf_lock_holder.h"

class TestPdfPageCounter : public QObject {
    Q_OBJECT
private slots:
    // With the PDF lock free the count comes at once; a file that does not
    // open counts -1.
    void countsAtOnceWhenTheLockIsFree()
    {
        QTemporaryDir dir;
        const QString three = dir.filePath("three.pdf");
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(3), three));
        const QString damaged = dir.filePath("damaged.pdf");
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.7 no more");
        file.close();

        PdfPageCounter counter;
        QCOMPARE(counter.count(1, three), std::optional<int>(3));
        QCOMPARE(counter.count(2, damaged), std::optional<int>(-1));
    }

    // While another thread holds the lock the count waits off the caller's
    // thread and arrives, with its key, once the lock is free.
    void countsLaterWhileTheLockIsHeld()
    {
        QTemporaryDir dir;
        const QString four = dir.filePath("four.pdf");
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(4), four));

        PdfLockHolder converter;
        QVERIFY(converter.waitUntilHeld(5000));
        PdfPageCounter counter;
        QSignalSpy counted(&counter, &PdfPageCounter::counted);
        QCOMPARE(counter.count(7, four), std::nullopt);
        QCOMPARE(counted.size(), 0);
        converter.release();
        QVERIFY(counted.wait(10000));
        QCOMPARE(counted.first(), (QVariantList{quint64(7), 4}));
        counter.waitForDone();
    }
};

QTEST_GUILESS_MAIN(TestPdfPageCounter)
#include "test_pdf_page_counter.moc"
