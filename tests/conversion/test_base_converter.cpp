// The PDF converter framework: page range, messages, stop handling, progress.

#include "pdf/pdf_page_handle.h"
#include "conversion/base_converter.h"
#include "pdf/pdf_access.h"
#include "support/pdf_fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace Varnethert;

namespace {

// A stub converter that keeps what convert hands to doConvert, so a test can compare it
// afterwards. Tests set returns, stopOnPage or cancelled before calling convert; the other fields
// are results, meant to be read once convert has returned.
class RecordingConverter : public BaseConverter {
public:
    QString name() const override { return QStringLiteral("test"); }
    QString extension() const override { return QStringLiteral("txt"); }
    QString description() const override { return QStringLiteral("test (.txt)"); }

    // Arrives with the document already open and the range already narrowed: pageCount is the
    // number of pages to work on, not the size of the document, and options.firstPageIndex is
    // where they begin, counted from 0.
    bool doConvert(FPDF_DOCUMENT document, int pageCount, const QString&, const ConvertOptions& options,
                   PageProgressCallback progress) override
    {
        ++calls;
        seenFirst = options.firstPageIndex;
        seenCount = pageCount;
        // Another thread must find the PDF lock taken.
        std::thread([this] {
            // The attempt runs on a second thread because a recursive mutex would let the thread
            // that holds it lock it again, which would prove nothing. The join makes the write to
            // lockHeld visible before the page loop goes on.
            lockHeld = !pdfiumMutex().tryLock();
            // A successful tryLock means the lock was free and now belongs to this helper thread,
            // so it has to be released here, or later PDF work would block.
            if (!lockHeld)
                pdfiumMutex().unlock();
        }).join();
        for (int i = 0; i < pageCount; ++i) {
            // The loop counter is relative to the range, so the first index is added: for pages 2
            // to 4 the indices are 1, 2 and 3. The handle lives for the if statement alone and is
            // gone before the next page is loaded.
            if (const PdfPageHandle page(FPDF_LoadPage(document, options.firstPageIndex + i)); page)
                ++pagesLoaded;
            // stopOnPage counts from 1 within the range. The loop goes on after setting the flag,
            // as a converter that notices a stop too late would, so convert itself must look at
            // the flag when the page work is over.
            if (stopOnPage == i + 1)
                cancelled = true;
            reportProgress(progress, i + 1, pageCount);
        }
        // Returned whatever cancelled says, which lets a test combine a stop with either result.
        return returns;
    }

    int calls = 0;
    // Minus one is no valid index or count, so a test that reads it knows doConvert was not
    // reached.
    int seenFirst = -1;
    int seenCount = -1;
    int pagesLoaded = 0;
    // Zero never equals a page number counted from 1, so by default no stop is raised.
    int stopOnPage = 0;
    bool returns = true;
    bool lockHeld = false;
};

} // namespace

class TestBaseConverter : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // An unencrypted document of five numbered pages, written once and only read by the tests. The
    // expected counts below rest on its having five.
    QString fivePages_;

private slots:
    // PDFium has to be initialised before anything uses it, and the fixture files must exist
    // before the first test or data row refers to them.
    void initTestCase()
    {
        FPDF_InitLibrary();
        fivePages_ = dir_.filePath("five.pdf");
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(5), fivePages_));
        // "open" is the password rightPasswordOpens uses; the encrypted copy has its own name so
        // that five.pdf stays readable without one.
        QVERIFY(PdfFixtures::encrypt(fivePages_, dir_.filePath("locked.pdf"), "open", "owner", 256));
    }
    void cleanupTestCase() { FPDF_DestroyLibrary(); }

    // start and end are page numbers counted from 1, both included, with 0 for no bound. first is
    // an index counted from 0, and count is what is left after narrowing.
    void narrowsThePageRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("whole document") << 0 << 0 << 0 << 5;
        // Page 3 to the end of five pages: first index 3 - 1 = 2, count 5 - 2 = 3.
        QTest::newRow("from page 3") << 3 << 0 << 2 << 3;
        // An end past the document is cut to its last page instead of being an error, unlike a
        // start past it.
        QTest::newRow("end beyond the last page") << 0 << 99 << 0 << 5;
        QTest::newRow("pages 2 to 4") << 2 << 4 << 1 << 3;
        QTest::newRow("one page") << 5 << 5 << 4 << 1;
    }
    void narrowsThePageRange()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, first);
        QFETCH(int, count);
        RecordingConverter converter;
        ConvertOptions options;
        options.startPage = start;
        options.endPage = end;
        const QString out = dir_.filePath("out.txt");
        const ConvertResult result = converter.convert(fivePages_, out, options, {});
        QVERIFY(result.success);
        QVERIFY(result.message.isEmpty());
        QCOMPARE(result.pageCount, count);
        QCOMPARE(result.outputPath, out);
        QCOMPARE(converter.seenFirst, first);
        QCOMPARE(converter.seenCount, count);
        QCOMPARE(converter.pagesLoaded, count);
        QVERIFY(converter.lockHeld);
    }

    // Each row must be turned down before doConvert is called, so the checks of file, password and
    // range all come ahead of the page work.
    void failsBeforeThePageWork_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        const QString five = dir_.filePath("five.pdf");
        // With five pages, page 7 leaves nothing to convert. A start out of range is refused and
        // not clamped.
        QTest::newRow("start after the last page") << five << 7 << 0 << "" << "页码范围无效";
        QTest::newRow("start after the end") << five << 4 << 2 << "" << "页码范围无效";
        QTest::newRow("wrong password") << dir_.filePath("locked.pdf") << 0 << 0 << "nope"
                                        << "PDF 已加密，请输入正确密码";
        // A missing password gives the same message as a wrong one, so the caller can ask for it
        // in either case.
        QTest::newRow("no password") << dir_.filePath("locked.pdf") << 0 << 0 << "" << "PDF 已加密，请输入正确密码";
        QTest::newRow("missing file") << dir_.filePath("gone.pdf") << 0 << 0 << ""
                                      << "文件不存在：" + dir_.filePath("gone.pdf");
    }
    void failsBeforeThePageWork()
    {
        QFETCH(QString, file);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, password);
        QFETCH(QString, message);
        RecordingConverter converter;
        ConvertOptions options;
        options.startPage = start;
        options.endPage = end;
        options.password = password;
        const ConvertResult result = converter.convert(file, dir_.filePath("out.txt"), options, {});
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        QCOMPARE(result.pageCount, 0);
        // Zero time, zero pages and an empty output path mark a refusal before the work. A run
        // that reached doConvert and failed still carries the page count and the path, as
        // outcomeOfThePageWork shows.
        QCOMPARE(result.elapsedMs, qint64(0));
        QVERIFY(result.outputPath.isEmpty());
        QCOMPARE(converter.calls, 0);
    }

    void documentWithoutPages()
    {
        const QString empty = dir_.filePath("no-pages.pdf");
        QFile file(empty);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A minimal document whose page tree is empty. It has no cross-reference table, so it
        // opens because PDFium rebuilds one; the expected message is about missing pages, not
        // about an unreadable file.
        file.write("%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                   "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\n"
                   "trailer << /Root 1 0 R >>\n%%EOF\n");
        // Closing flushes the buffered bytes; without it the converter could find an empty file.
        file.close();
        RecordingConverter converter;
        const ConvertResult result = converter.convert(empty, dir_.filePath("out.txt"), {}, {});
        QVERIFY(!result.success);
        QCOMPARE(result.message, QString("PDF 文件没有页面"));
        QCOMPARE(converter.calls, 0);
    }

    void rightPasswordOpens()
    {
        RecordingConverter converter;
        ConvertOptions options;
        options.password = "open";
        QVERIFY(converter.convert(dir_.filePath("locked.pdf"), dir_.filePath("out.txt"), options, {}).success);
    }

    void outcomeOfThePageWork_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<int>("stopOnPage");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::newRow("done") << true << 0 << true << "";
        QTest::newRow("failed") << false << 0 << false << "转换失败";
        // The stop is raised during page 5 of 5 and doConvert still returns true. The cancelled
        // flag wins over the return value, so the result is a cancellation and not a success.
        QTest::newRow("stopped on the last page, still returned true") << true << 5 << false << "转换已取消";
        QTest::newRow("stopped and failed") << false << 2 << false << "转换已取消";
    }
    void outcomeOfThePageWork()
    {
        QFETCH(bool, returns);
        QFETCH(int, stopOnPage);
        QFETCH(bool, success);
        QFETCH(QString, message);
        RecordingConverter converter;
        converter.returns = returns;
        converter.stopOnPage = stopOnPage;
        const ConvertResult result = converter.convert(fivePages_, dir_.filePath("out.txt"), {}, {});
        QCOMPARE(result.success, success);
        QCOMPARE(result.message, message);
        // The page count and output path are filled in for failed and cancelled runs too, once the
        // page work has begun.
        QCOMPARE(result.pageCount, 5);
        QCOMPARE(result.outputPath, dir_.filePath("out.txt"));
        QVERIFY(result.elapsedMs >= 0);
    }

    void stopBeforeTheRunIsKept()
    {
        // The stop action may reach a converter after the job has published
        // it but before convert starts.
        RecordingConverter converter;
        converter.cancelled = true;
        const ConvertResult result = converter.convert(fivePages_, dir_.filePath("out.txt"), {}, {});
        QVERIFY(!result.success);
        QCOMPARE(result.message, QString("转换已取消"));
        QCOMPARE(converter.calls, 0);
        // convert must not clear the flag, neither at its start nor at its end. Clearing it at the
        // start would lose a stop that came early.
        QVERIFY(converter.cancelled);
    }

    void reportsProgressInPercent()
    {
        QList<QList<int>> seen;
        const PageProgressCallback record = [&](int current, int total, int percent) {
            seen.append({current, total, percent});
        };
        // The percentage is cut to a whole number: 1 of 3 gives 33.
        BaseConverter::reportProgress(record, 1, 3);
        // A total of 0 has to report 0 percent instead of dividing by it.
        BaseConverter::reportProgress(record, 2, 0);
        // An empty callback is allowed and does nothing, so seen still holds two entries
        // afterwards.
        BaseConverter::reportProgress({}, 1, 1);
        QCOMPARE(seen, (QList<QList<int>>{{1, 3, 33}, {2, 0, 0}}));

        RecordingConverter converter;
        seen.clear();
        ConvertOptions options;
        // Pages 4 and 5 remain, so progress runs over two pages, 50 and then 100 percent, and not
        // from 80 percent of the whole document.
        options.startPage = 4;
        converter.convert(fivePages_, dir_.filePath("out.txt"), options, record);
        QCOMPARE(seen, (QList<QList<int>>{{1, 2, 50}, {2, 2, 100}}));
    }

    void describesItself()
    {
        RecordingConverter converter;
        QVERIFY(converter.isAvailable());
        QVERIFY(!converter.cancelled);
    }
};

QTEST_GUILESS_MAIN(TestBaseConverter)
#include "test_base_converter.moc"
