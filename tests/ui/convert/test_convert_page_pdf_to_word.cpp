/*
 * Runs PDF to Word conversions from the page's start button handler down to the written file, with
 * PDFs generated through Python. preparePage redirects the page's messages into a list and sets
 * type and output directory; the tests then add files, start the batch and wait for
 * conversionBatchFinished. The second test wraps the job service in its own runner, which holds
 * the job at a progress report until the stop has arrived.
 */
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "jobs/conversion_job_service.h"
#include "support/testing_env.h"
#include "ui/convert/convert_page.h"

// The page driving the real job service: a PDF made at test time becomes a
// Word document, and a stop reaches the converter that the job publishes.
class TestConvertPagePdfToWord : public QObject {
    Q_OBJECT

    struct Shown {
        QString title;
        QString text;
    };

    QTemporaryDir dir;

    // A PDF of `pages` pages, each with a heading and a few lines of text.
    bool makePdf(const QString& path, int pages)
    {
        // The script gets the path as argv[1] and the page count as argv[2]. It needs the fitz
        // module; if the import fails, so does the run, and the function returns false.
        const TestEnv::ProcessOutput made = TestEnv::runPythonCode(QStringLiteral(R"(
import sys, fitz
doc = fitz.open()
for n in range(int(sys.argv[2])):
    page = doc.new_page(width=595, height=842)
    page.insert_text((72, 90), "Quarterly report, page %d" % (n + 1), fontsize=18)
    for line in range(12):
        page.insert_text((72, 140 + line * 22), "Line %d of page %d: revenue grew in every region." % (line + 1, n + 1), fontsize=11)
doc.save(sys.argv[1])
)"), {path, QString::number(pages)});
        return made.ok() && QFile::exists(path);
    }

    static void preparePage(ConvertPage& page, QList<Shown>& shown, const QString& outputDir)
    {
        // Messages go into `shown` in the order they appear, so the tests can compare their texts
        // and no dialog waits for a click.
        page.setMessageSink([&shown](QMessageBox::Icon, const QString& title, const QString& text) {
            shown.append({title, text});
        });
        page.currentCategory = ConvertPage::PdfToFile;
        page.currentType = ConvertPage::PdfToWord;
        page.applyConvertType();
        page.outputDirEdit->setText(outputDir);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
    }

    void convertsAPdfToWord()
    {
        const QString pdf = dir.filePath("report.pdf");
        QVERIFY(makePdf(pdf, 2));
        const QString out = dir.filePath("out");
        QDir().mkpath(out);
        ConvertPage page;
        QList<Shown> shown;
        preparePage(page, shown, out);
        page.addFiles({pdf});
        QTRY_COMPARE(page.fileTable->item(0, 2)->text(), QStringLiteral("2"));

        // The spy is created before the start, so the signal cannot be missed however quickly the
        // batch ends.
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        QVERIFY(finished.wait(120000));
        // The signal's first argument tells whether the batch was stopped.
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QProgressBar* bar = page.rowProgressBar(0);
        QCOMPARE(bar->value(), 100);
        QCOMPARE(bar->format(), QStringLiteral("✓ 完成"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).title, QStringLiteral("转换结果"));
        QCOMPARE(shown.at(0).text, QStringLiteral("转换完成。\n成功: 1 个\n失败: 0 个"));

        QFile docx(out + QStringLiteral("/report.docx"));
        QVERIFY(docx.open(QIODevice::ReadOnly));
        // A .docx file is a ZIP archive, and those begin with the letters PK.
        QCOMPARE(docx.read(2), QByteArray("PK"));
    }

    // The real job service runs, but at its first page report the job asks
    // the page to stop and waits until the stop has arrived, so a fast
    // converter cannot finish first: the converter is cancelled
    // mid-document, whatever the machine's speed.
    void stopReachesTheRunningConverter()
    {
        const QString pdf = dir.filePath("long.pdf");
        QVERIFY(makePdf(pdf, 30));
        const QString out = dir.filePath("out-stopped");
        QDir().mkpath(out);
        ConvertPage page;
        QList<Shown> shown;
        preparePage(page, shown, out);
        // Atomic because the runner works on another thread than the test function, which reads
        // the flag at the end.
        std::atomic<bool> heldForTheStop{false};
        page.setJobRunner([&heldForTheStop, &page](const Varnethert::ConversionJobRequest& request,
                                            const std::function<void(int)>& progress,
                                            const std::function<bool()>& keepGoing,
                                            Varnethert::IConverter** converter, QMutex* mutex) {
            const auto holdingProgress = [&](int percent) {
                // The report is passed on first, so the page sees this percentage before the job
                // is held.
                progress(percent);
                // Holds once, at the first report from 21 to 89: 20 passes through, 35 holds, and
                // exchange makes later reports return at once.
                if (percent > 20 && percent < 90 && !heldForTheStop.exchange(true)) {
                    // Queued, so the stop runs in the page's thread while this one waits. Called
                    // directly, it would touch widgets from the job's thread.
                    QMetaObject::invokeMethod(&page, [&page] { page.onStopConvert(); }, Qt::QueuedConnection);
                    while (keepGoing())
                        QThread::msleep(5);
                }
            };
            // The converter pointer and its mutex are handed on unchanged, so the page can reach
            // the running converter and cancel it.
            return Varnethert::conversionJobService().runJob(request, holdingProgress, keepGoing, converter,
                                                             mutex);
        });
        // report.pdf comes from convertsAPdfToWord, which runs earlier because QtTest calls the
        // slots in the order of their declaration.
        page.addFiles({pdf, dir.filePath("report.pdf")});
        QCOMPARE(page.fileTable->rowCount(), 2);

        QProgressBar* bar = page.rowProgressBar(0);
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        QVERIFY(finished.wait(300000));
        // Proves that the stop came from the hold and not from a job that ended by itself.
        QVERIFY(heldForTheStop.load());
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(bar->format(), QStringLiteral("失败"));
        QVERIFY(bar->value() < 90);
        QCOMPARE(bar->toolTip(), QStringLiteral("转换已取消"));
        QCOMPARE(page.rowProgressBar(1)->value(), 0); // the next file never started
        // The file that never started counts neither as a success nor as a failure, so two files
        // give 0 and 1.
        QCOMPARE(shown.last().text, QStringLiteral("转换已停止。\n成功: 0 个\n失败: 1 个"));
    }
};

QTEST_MAIN(TestConvertPagePdfToWord)
#include "test_convert_page_pdf_to_word.moc"
