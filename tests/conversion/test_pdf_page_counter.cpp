#include <QtTest>

#include <QTemporaryDir>

#include <sys/stat.h>

#include "conversion/inputs/pdf_page_counter.h"
#include "support/pdf_fixtures.h"
#include "support/pdf_lock_holder.h"

class TestPdfPageCounter : public QObject {
    Q_OBJECT
private slots:
    // The count never happens on the caller's thread: it arrives with its
    // key. A file that does not open, and anything that is not a regular file
    // (a FIFO, which would block an open, a link to a device), count -1.
    void countsOffTheCallersThread()
    {
        QTemporaryDir dir;
        const QString three = dir.filePath("three.pdf");
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(3), three));
        const QString damaged = dir.filePath("damaged.pdf");
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.7 no more");
        file.close();
        const QString fifo = dir.filePath("fifo.pdf");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString zero = dir.filePath("zero.pdf");
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));

        PdfPageCounter counter;
        QSignalSpy counted(&counter, &PdfPageCounter::counted);
        counter.count(1, three);
        counter.count(2, damaged);
        counter.count(3, fifo);
        counter.count(4, zero);
        counter.waitForDone();
        QTRY_COMPARE(counted.size(), 4);
        QMap<quint64, int> pages;
        for (const QVariantList& signal : std::as_const(counted))
            pages.insert(signal.at(0).toULongLong(), signal.at(1).toInt());
        QCOMPARE(pages, (QMap<quint64, int>{{1, 3}, {2, -1}, {3, -1}, {4, -1}}));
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
        counter.count(7, four);
        QCOMPARE(counted.size(), 0);
        converter.release();
        QVERIFY(counted.wait(10000));
        QCOMPARE(counted.first(), (QVariantList{quint64(7), 4}));
        counter.waitForDone();
    }
};

QTEST_GUILESS_MAIN(TestPdfPageCounter)
#include "test_pdf_page_counter.moc"
