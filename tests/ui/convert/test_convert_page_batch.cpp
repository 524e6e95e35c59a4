/*
 * Runs whole batches on a ConvertPage whose job runner, merge runner, OCR check and message
 * display are replaced by lambdas, so outcomes and timing are under the test's control. A test
 * adds small files, calls onStartConvert() and waits for conversionBatchFinished, then looks at
 * the progress bars, the collected messages and the requests the runner saw. The runners work on
 * another thread than the page, hence the atomics, mutexes and semaphores: "entered" tells the
 * test that a job is under way, "release" lets it end. Stop tests act between those two moments.
 * The temporary folder is shared by all tests.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

#include "conversion/i_converter.h"
#include "support/testing_env.h"
#include "ui/convert/convert_page.h"

using Varnethert::ConversionJobRequest;
using Varnethert::ConversionJobResult;

// Start, run, stop and finish of a batch, with the job runner replaced.
class TestConvertPageBatch : public QObject {
    Q_OBJECT

    struct Shown {
        // One entry for each call of the message sink, in the order of arrival; the tests address
        // them by index or take the last.
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    // Created once for the whole class and deleted with it. The subfolder in each file name keeps
    // the tests apart; the two that both use "note" write the same images again.
    QTemporaryDir dir;

    // Makes the parent folder first, since QImage::save() does not create it. The format follows
    // from the file extension, and a failed save gives an empty path.
    QString writeImage(const QString& name)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::gray);
        return image.save(path) ? path : QString();
    }
    // A file with the right extension and no real content. That is enough where the runner is
    // replaced, because those lambdas never open their input.
    QString writeFile(const QString& name)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
        return path;
    }
    static void select(ConvertPage& page, int category, int type)
    {
        page.currentCategory = category;
        page.currentType = type;
        page.applyConvertType();
    }
    // Sends the page's messages to the list instead of a dialog, which would block the test until
    // someone closed it. The sink holds a reference, so the list has to exist for as long as
    // messages can arrive.
    static void collectMessages(ConvertPage& page, QList<Shown>& shown)
    {
        page.setMessageSink([&shown](QMessageBox::Icon icon, const QString& title, const QString& text) {
            shown.append({icon, title, text});
        });
    }
    // Leaves the message empty on purpose: a message on a successful result counts as a note and
    // changes how the row is shown.
    static ConversionJobResult succeeded()
    {
        ConversionJobResult result;
        result.success = true;
        return result;
    }
    // Sets only the message and relies on success being false in a fresh result.
    static ConversionJobResult failed(const QString& message)
    {
        ConversionJobResult result;
        result.message = message;
        return result;
    }

private slots:
    // Qt Test calls this before the other tests, and a failure here skips them all, as none can
    // work without the folder.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
    }

    // Walks through the reasons for which a start is refused, in one page so that the message
    // count tells which call produced which message: no files, none ticked, then OCR missing. A
    // final start that is allowed shows that the refused ones ran no job.
    void startGuards()
    {
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        // Atomic because the runner increments it on the batch's thread while the test reads it on
        // its own.
        std::atomic<int> jobs{0};
        page.setJobRunner([&](const ConversionJobRequest&, const std::function<void(int)>&,
                              const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            ++jobs;
            return succeeded();
        });

        page.onStartConvert();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).title, QStringLiteral("提示"));
        QCOMPARE(shown.at(0).text, QStringLiteral("请先添加要转换的文件"));

        page.addFiles({writeImage("guards/a.png")});
        page.onDeselectAll();
        page.onStartConvert();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).text, QStringLiteral("请先勾选列表中要转换的文件（或添加新文件）"));

        // OCR ticked for a kind that uses it: the engine's reason stops the batch.
        select(page, ConvertPage::PdfToFile, ConvertPage::PdfToTxt);
        // Drops the image left from the step before, so the list holds only the scan that belongs
        // to the new kind.
        page.fileTable->setRowCount(0);
        page.addFiles({writeFile("guards/scan.pdf")});
        page.ocrCheck->setChecked(true);
        // The shared engine finds no worker beside the test program.
        page.onStartConvert();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(2).title, QStringLiteral("OCR 不可用"));
        QVERIFY(shown.at(2).text.endsWith(QStringLiteral("（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）")));
        // The message is the reason, an empty line and the install hint. An empty reason would
        // therefore leave a text that starts with a line break.
        QVERIFY(!shown.at(2).text.startsWith(QStringLiteral("\n")));
        QVERIFY(!page.isBatchRunning());
        // Takes the count back to 2, so the next message lands at index 2 again and can be
        // compared there.
        shown.removeLast();
        // Replaces the shared engine's answer with a fixed reason, which makes it possible to
        // compare the complete text below.
        page.setOcrAvailability([](QString* why) {
            *why = QStringLiteral("未找到 paddle_ocr_worker.py");
            return false;
        });
        page.onStartConvert();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(2).icon, QMessageBox::Warning);
        QCOMPARE(shown.at(2).title, QStringLiteral("OCR 不可用"));
        QCOMPARE(shown.at(2).text,
                 QStringLiteral("未找到 paddle_ocr_worker.py\n\n请安装依赖后重试：\npython3，以及 tesseract 与所需语言包\n"
                                "（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）"));
        QVERIFY(!page.isBatchRunning());

        // The same tick does not matter to a kind without OCR.
        select(page, ConvertPage::PdfToFile, ConvertPage::PdfToExcel);
        page.onStartConvert();
        // A start that is accepted returns before the batch has ended; QTRY_COMPARE keeps the
        // event loop running until the summary arrives as the fourth message.
        QTRY_COMPARE(shown.size(), 4);
        QCOMPARE(shown.at(3).title, QStringLiteral("转换结果"));
        // One job in total: the refused starts above never reached the runner.
        QCOMPARE(jobs.load(), 1);
    }

    void batchConvertsTickedRowsAndSummarises()
    {
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        const QString a = writeImage("run/a.png");
        const QString b = writeImage("run/b.png");
        const QString c = writeImage("run/c.png");
        const QString skipped = writeImage("run/skipped.png");
        // Four rows, of which row 2 gets unticked. The runner should see rows 0, 1 and 3, so the
        // third request belongs to row 3 and positions in "seen" are not row numbers.
        page.addFiles({a, b, skipped, c});
        page.fileTable->item(2, 0)->setCheckState(Qt::Unchecked);
        page.outputDirEdit->setText(dir.filePath("out"));

        // Guards "seen", which the runner fills on the batch's thread.
        QMutex seenMutex;
        QList<ConversionJobRequest> seen;
        page.setJobRunner([&](const ConversionJobRequest& request, const std::function<void(int)>& progress,
                              const std::function<bool()>& keepGoing, Varnethert::IConverter** converter,
                              QMutex* mutex) {
            {
                QMutexLocker lock(&seenMutex);
                seen.append(request);
            }
            // QVERIFY returns without a value, so it does not fit into a lambda that returns a
            // result. Missing callbacks are turned into a failed job instead, and the success
            // count below would then be wrong.
            if (!keepGoing() || !converter || !mutex)
                return failed(QStringLiteral("bad callbacks"));
            progress(55);
            if (request.inputPath == b)
                return failed(QStringLiteral("不支持的转换类型"));
            return succeeded();
        });
        // Set up before the start, so the signal cannot come before the spy listens. The same
        // order is kept in the other tests.
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        // wait() runs the event loop, through which the batch thread's results reach the page. It
        // gives up after ten seconds, so a batch that hangs fails the test.
        QVERIFY(finished.wait(10000));
        // The argument tells whether the batch was stopped by the user. A failed file does not
        // make it true.
        QCOMPARE(finished.at(0).at(0).toBool(), false);

        // The batch is over, so the list can be read without taking the mutex.
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.at(0).inputPath, a);
        QCOMPARE(seen.at(1).inputPath, b);
        QCOMPARE(seen.at(2).inputPath, c);
        QCOMPARE(seen.at(0).outputDir, dir.filePath("out"));
        QCOMPARE(seen.at(0).type, int(ConvertPage::ImageToImage));
        QCOMPARE(seen.at(0).outputFormat, QStringLiteral("jpg"));

        QCOMPARE(page.rowProgressBar(0)->value(), 100);
        QCOMPARE(page.rowProgressBar(0)->format(), QStringLiteral("✓ 完成"));
        QCOMPARE(page.rowProgressBar(1)->format(), QStringLiteral("失败"));
        QCOMPARE(page.rowProgressBar(1)->toolTip(), QStringLiteral("不支持的转换类型"));
        // A failed row keeps the last progress it reached, here the 55 reported just before the
        // failure, while a finished one goes to 100.
        QCOMPARE(page.rowProgressBar(1)->value(), 55);
        // The unticked row was never touched, and the summary below counts it neither as success
        // nor as failure.
        QCOMPARE(page.rowProgressBar(2)->value(), 0);
        QCOMPARE(page.rowProgressBar(3)->format(), QStringLiteral("✓ 完成"));

        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).title, QStringLiteral("转换结果"));
        QCOMPARE(shown.at(0).text, QStringLiteral("转换完成。\n成功: 2 个\n失败: 1 个"));
        QCOMPARE(page.startButton->text(), QStringLiteral("开始转换"));
        QVERIFY(page.fileTable->isEnabled());
    }

    // A failed row run again (the password typed in this time) shows its new
    // outcome only, not the old failure's tooltip.
    void aRowRunAgainDropsItsLastOutcome()
    {
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        page.addFiles({writeImage("again/a.png")});
        std::atomic<int> runs{0};
        page.setJobRunner([&](const ConversionJobRequest&, const std::function<void(int)>&,
                              const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            // Fails on the first call and succeeds from the second on, so the two runs of the same
            // row end differently.
            return ++runs == 1 ? failed(QStringLiteral("PDF 已加密，请输入正确密码")) : succeeded();
        });
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        // Fetched once and used for both runs, so the row has to keep its bar when it is started
        // again.
        QProgressBar* bar = page.rowProgressBar(0);
        page.onStartConvert();
        QVERIFY(finished.wait(10000));
        QCOMPARE(bar->format(), QStringLiteral("失败"));
        QVERIFY(!bar->toolTip().isEmpty());

        page.onStartConvert();
        QVERIFY(finished.wait(10000));
        QCOMPARE(bar->format(), QStringLiteral("✓ 完成"));
        QCOMPARE(bar->toolTip(), QString());
        // A language change writes the row texts anew from the stored state; a leftover of the
        // first failure would come back here.
        page.retranslateUi();
        QCOMPARE(bar->toolTip(), QString());
    }

    // A done job's note (content its engine could not draw) stays on the
    // row: the done bar's tooltip says it, also after a language change;
    // a row done without a note has no tooltip.
    void aDoneRowKeepsItsNote()
    {
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        page.addFiles({writeImage("note/a.png"), writeImage("note/b.png")});
        const QString note = QStringLiteral("部分内容未能绘制（WMF/EMF 图片、图表或绘图）");
        page.setJobRunner([&](const ConversionJobRequest& request, const std::function<void(int)>&,
                              const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            // Success together with a message is what makes a note. Only a.png gets one, which
            // leaves b.png as the row to compare with.
            ConversionJobResult result = succeeded();
            if (request.inputPath.endsWith(QLatin1String("a.png")))
                result.message = note;
            return result;
        });
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        QVERIFY(finished.wait(10000));
        // A note also replaces the check mark by a warning sign, so the row can be told from a
        // plain success without opening the tooltip.
        QCOMPARE(page.rowProgressBar(0)->format(), QStringLiteral("⚠ 完成"));
        QCOMPARE(page.rowProgressBar(0)->toolTip(), note);
        QCOMPARE(page.rowProgressBar(1)->toolTip(), QString());
        page.retranslateUi();
        QCOMPARE(page.rowProgressBar(0)->toolTip(), note);
        QCOMPARE(page.rowProgressBar(1)->toolTip(), QString());
    }

    // The folder field stays empty, so the page has to pick a folder itself: the saved default if
    // there is one, otherwise the folder of the source file. The first run covers the second case,
    // the next run the first.
    void outputFolderFallsBackToSettingsThenSourceFolder()
    {
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        const QString a = writeImage("fallback/a.png");
        page.addFiles({a});
        QMutex seenMutex;
        QStringList folders;
        page.setJobRunner([&](const ConversionJobRequest& request, const std::function<void(int)>&,
                              const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            QMutexLocker lock(&seenMutex);
            folders.append(request.outputDir);
            return succeeded();
        });
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        QVERIFY(finished.wait(10000));
        // The key is written between the two runs, so the page must read the setting at each start
        // and not once when it is built. The temporary object stores the value when it is
        // destroyed at the end of the statement.
        QSettings(QStringLiteral("Tovik"), QStringLiteral("Kalembrite"))
            .setValue(QStringLiteral("settings/defaultOutputDir"), dir.filePath("settings-out"));
        page.onStartConvert();
        QVERIFY(finished.wait(10000));
        // Removed only after the second batch has ended, so that later tests find no default
        // folder again.
        QSettings(QStringLiteral("Tovik"), QStringLiteral("Kalembrite")).remove(QStringLiteral("settings/defaultOutputDir"));
        QCOMPARE(folders, QStringList({dir.filePath("fallback"), dir.filePath("settings-out")}));
    }

    // A row's bar never moves back within its file, whatever the engine
    // reports, and reaches 100 (shown complete) only when the file is done.
    void progressMarksOfOneFile_data()
    {
        QTest::addColumn<QList<int>>("reported");
        QTest::addColumn<QString>("shown");
        // Traced: 10 and 30 appear before the engine has any effect. Its own 10 lies below 30 and
        // is dropped, 90 is shown, its 100 is held at 90, and the real 100 comes with the result.
        QTest::newRow("LibreOffice 10, 90, 100") << QList<int>{10, 90, 100} << QStringLiteral("10 30 90 100");
        QTest::newRow("engine reaches 100 early") << QList<int>{40, 100} << QStringLiteral("10 30 40 90 100");
        // The 20 after 60 is ignored and 70 moves the bar on; without that rule the bar would jump
        // back in the middle of a file.
        QTest::newRow("engine starts over") << QList<int>{60, 20, 70} << QStringLiteral("10 30 60 70 90 100");
        // With no report at all only the page's own marks remain: 10, 30, 90 and 100.
        QTest::newRow("silent engine") << QList<int>{} << QStringLiteral("10 30 90 100");
    }

    void progressMarksOfOneFile()
    {
        QFETCH(QList<int>, reported);
        QFETCH(QString, shown);
        ConvertPage page;
        QList<Shown> messages;
        collectMessages(page, messages);
        page.addFiles({writeImage("marks/a.png")});
        page.setJobRunner([reported](const ConversionJobRequest&, const std::function<void(int)>& progress,
                                     const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            for (int percent : reported)
                progress(percent);
            return succeeded();
        });
        QStringList marks;
        QProgressBar* bar = page.rowProgressBar(0);
        // valueChanged is sent only when the value really changes, so repeating a value adds no
        // mark. Reports of 90 and 100, both shown as 90, therefore leave a single 90.
        connect(bar, &QProgressBar::valueChanged, this, [&](int value) { marks << QString::number(value); });
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        QVERIFY(finished.wait(10000));
        QCOMPARE(marks.join(' '), shown);
        QCOMPARE(bar->format(), QStringLiteral("✓ 完成"));
    }

    // A job that succeeded with something to say shows it on its done row,
    // also after a change of language; a plain success shows nothing.
    void doneRowsCarryTheJobsNote()
    {
        ConvertPage page;
        QList<Shown> messages;
        collectMessages(page, messages);
        page.addFiles({writeImage("note/a.png"), writeImage("note/b.png")});
        const QString note = QStringLiteral("压缩后的文件（12 KB）没有比原文件（10 KB）更小");
        page.setJobRunner([&](const ConversionJobRequest& request, const std::function<void(int)>&,
                              const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            ConversionJobResult result = succeeded();
            if (request.inputPath.endsWith(QStringLiteral("a.png")))
                result.message = note;
            return result;
        });
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        QVERIFY(finished.wait(10000));
        QCOMPARE(page.rowProgressBar(0)->format(), QStringLiteral("⚠ 完成"));
        QCOMPARE(page.rowProgressBar(0)->toolTip(), note);
        QCOMPARE(page.rowProgressBar(1)->format(), QStringLiteral("✓ 完成"));
        QCOMPARE(page.rowProgressBar(1)->toolTip(), QString());
        // A job with a note is still a success, so both files are counted as such.
        QCOMPARE(messages.last().text, QStringLiteral("转换完成。\n成功: 2 个\n失败: 0 个"));
        // Calls the table's own refresh directly, whereas aDoneRowKeepsItsNote() goes through the
        // whole page. Either way the sign and the tooltip must be rebuilt with the note.
        page.fileTable->retranslateRowStates();
        QCOMPARE(page.rowProgressBar(0)->format(), QStringLiteral("⚠ 完成"));
        QCOMPARE(page.rowProgressBar(0)->toolTip(), note);
    }

    // Follows one batch through its three states: running, stopping and idle. The first job is
    // held at a semaphore, so the widgets can be examined in each state without depending on
    // timing.
    void runningAndStoppingStates()
    {
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        const QString a = writeImage("stop/a.png");
        const QString b = writeImage("stop/b.png");
        const QString c = writeImage("stop/c.png");
        page.addFiles({a, b, c});
        // "entered" is released by the job once it runs, "release" holds it until the test has
        // finished looking. Swapping the two calls in the runner would leave both threads waiting.
        QSemaphore entered;
        QSemaphore release;
        std::atomic<int> jobs{0};
        page.setJobRunner([&](const ConversionJobRequest&, const std::function<void(int)>&,
                              const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            ++jobs;
            entered.release();
            release.acquire();
            return succeeded(); // finishes its file although a stop came meanwhile
        });
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        // Blocks the test thread without running the event loop, which works because the job runs
        // on another thread. From here on the first job is known to sit at its semaphore.
        QVERIFY(entered.tryAcquire(1, 10000));

        QVERIFY(page.isBatchRunning());
        QCOMPARE(page.startButton->text(), QStringLiteral("停止转换"));
        QVERIFY(page.startButton->isEnabled());
        QVERIFY(!page.backButton->isEnabled());
        QVERIFY(!page.formatCombo->isEnabled());
        QVERIFY(!page.fileTable->isEnabled());
        // The panel stays usable during a batch although format and file list are locked;
        // optionChangesDuringABatchDoNotReachIt() shows why that does no harm.
        QVERIFY(page.optionsPanel->isEnabled());
        page.onStartConvert(); // ignored while running
        QCOMPARE(jobs.load(), 1);

        // The start button doubles as the stop button.
        page.startButton->click();
        // No longer counted as running although the first job is still held. Stopping is a state
        // of its own, and the disabled button keeps the user from starting or stopping again until
        // the batch has ended.
        QVERIFY(!page.isBatchRunning());
        QCOMPARE(page.startButton->text(), QStringLiteral("正在停止..."));
        QVERIFY(page.startButton->icon().isNull());
        QVERIFY(!page.startButton->isEnabled());
        page.onStartConvert(); // the stopped batch has not ended yet
        page.onStopConvert();  // and a second stop does nothing
        QCOMPARE(jobs.load(), 1);

        // Lets the held job end. One release is enough, because the stop keeps the other two files
        // from being started.
        release.release();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(jobs.load(), 1);
        // The job ended with success after the stop, so its file is complete and counts as done;
        // the rows not yet started stay at 0 and are not counted.
        QCOMPARE(page.rowProgressBar(0)->format(), QStringLiteral("✓ 完成"));
        QCOMPARE(page.rowProgressBar(0)->value(), 100);
        QCOMPARE(page.rowProgressBar(1)->value(), 0);
        QCOMPARE(shown.last().text, QStringLiteral("转换已停止。\n成功: 1 个\n失败: 0 个"));
        QCOMPARE(page.startButton->text(), QStringLiteral("开始转换"));
        QVERIFY(page.startButton->isEnabled());
        QVERIFY(page.backButton->isEnabled());
        QVERIFY(page.formatCombo->isEnabled());
        QVERIFY(page.fileTable->isEnabled());
        page.onStopConvert(); // idle: nothing happens
        QCOMPARE(page.startButton->text(), QStringLiteral("开始转换"));
    }

    // The counterpart to runningAndStoppingStates(): here the job notices the stop and gives up,
    // and its row must show the failure and be counted.
    void failedJobAfterStopCountsAsFailure()
    {
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        page.addFiles({writeImage("stopfail/a.png"), writeImage("stopfail/b.png")});
        QSemaphore entered;
        page.setJobRunner([&](const ConversionJobRequest&, const std::function<void(int)>&,
                              const std::function<bool()>& keepGoing, Varnethert::IConverter**, QMutex*) {
            entered.release();
            // keepGoing() turns false once onStopConvert() has been called, which ends the loop.
            // It is polled every 5 ms, much as a real job would look at it between steps.
            while (keepGoing())
                QThread::msleep(5);
            return failed(QStringLiteral("转换已取消"));
        });
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        QVERIFY(entered.tryAcquire(1, 10000));
        page.onStopConvert();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(page.rowProgressBar(0)->toolTip(), QStringLiteral("转换已取消"));
        QCOMPARE(page.rowProgressBar(1)->value(), 0);
        // Only the file that was under way is a failure. The second was never started, so the two
        // numbers do not add up to the size of the batch.
        QCOMPARE(shown.last().text, QStringLiteral("转换已停止。\n成功: 0 个\n失败: 1 个"));
    }

    // A converter that looks only at its own flag does not see keepGoing(). The runner therefore
    // publishes its converter through the slot, and the stop has to set the flag on it.
    void stopReachesThePublishedConverter()
    {
        // Stands in for a PDF converter: it polls its cancelled flag once per "page".
        class PollingConverter : public Varnethert::IConverter {
        public:
            // The overrides give fixed answers and the runner below calls none of them; what
            // matters is the inherited cancelled flag.
            QString name() const override { return QStringLiteral("polling"); }
            QString extension() const override { return QStringLiteral("docx"); }
            QString description() const override { return {}; }
            Varnethert::ConvertResult convert(const QString&, const QString&, const Varnethert::ConvertOptions&,
                                              Varnethert::PageProgressCallback) override { return {}; }
            bool isAvailable() const override { return true; }
            bool doConvert(FPDF_DOCUMENT, int, const QString&, const Varnethert::ConvertOptions&,
                           Varnethert::PageProgressCallback) override { return false; }
        };
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        select(page, ConvertPage::PdfToFile, ConvertPage::PdfToWord);
        page.addFiles({writeFile("cancel/a.pdf"), writeFile("cancel/b.pdf")});
        QSemaphore published;
        std::atomic<bool> sawCancel{false};
        std::atomic<int> jobs{0};
        page.setJobRunner([&](const ConversionJobRequest&, const std::function<void(int)>&,
                              const std::function<bool()>&, Varnethert::IConverter** slot, QMutex* mutex) {
            ++jobs;
            PollingConverter converter;
            {
                // The slot is written here and read when the stop arrives from the page's thread,
                // so both sides have to hold this mutex.
                QMutexLocker lock(mutex);
                *slot = &converter;
            }
            // Comes after the converter has been published, so a stop made once this is acquired
            // is sure to find it.
            published.release();
            // At most 2000 rounds of 5 ms, about ten seconds. A flag that is never set thus ends
            // the loop as well, and sawCancel then stays false and fails the test.
            for (int page = 0; page < 2000 && !converter.cancelled; ++page)
                QThread::msleep(5);
            sawCancel = converter.cancelled.load();
            {
                // The converter lives on this function's stack, so the slot must be emptied before
                // it goes. Doing so under the mutex keeps a late stop from using a converter that
                // no longer exists.
                QMutexLocker lock(mutex);
                *slot = nullptr;
            }
            return failed(QStringLiteral("转换已取消"));
        });
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        QVERIFY(published.tryAcquire(1, 10000));
        page.onStopConvert();
        QVERIFY(finished.wait(10000));
        QVERIFY(sawCancel.load());
        // The second PDF must not be started, even though the first one ended with a failure and
        // not with a success.
        QCOMPARE(jobs.load(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(page.rowProgressBar(0)->format(), QStringLiteral("失败"));
        QCOMPARE(page.rowProgressBar(0)->toolTip(), QStringLiteral("转换已取消"));
        QCOMPARE(shown.last().text, QStringLiteral("转换已停止。\n成功: 0 个\n失败: 1 个"));
    }

    // Rows may be removed and added while a batch runs, so an outcome has to be tied to the row
    // itself. Matching by index or by path would both mark a wrong row here.
    void rowsKeepTheirOwnOutcomeWhenTheListChanges()
    {
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        const QString a = writeImage("identity/a.png");
        const QString b = writeImage("identity/b.png");
        page.addFiles({a, b});
        QSemaphore entered;
        QSemaphore release;
        QMutex seenMutex;
        QStringList converted;
        page.setJobRunner([&](const ConversionJobRequest& request, const std::function<void(int)>& progress,
                              const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            {
                QMutexLocker lock(&seenMutex);
                converted.append(request.inputPath);
            }
            entered.release();
            release.acquire();
            // Reported after the list has changed, so this progress is meant for a row that is
            // gone and must not move the bar now at its index.
            progress(70);
            return succeeded();
        });
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        QVERIFY(entered.tryAcquire(1, 10000));

        // The main window's clear and add actions stay available during a batch.
        page.onClearAll();
        const QString x = writeImage("identity/x.png");
        const QString y = writeImage("identity/y.png");
        // Takes b a second time. The path equals one in the batch, but the row is new.
        page.addFiles({x, y, b});
        // Two permits, one for each file of the batch. The first job is waiting already and the
        // second finds its permit when it gets there.
        release.release(2);
        QVERIFY(finished.wait(10000));

        // The batch works on the list as it was at the start: the cleared files are still
        // converted, the new ones are not.
        QCOMPARE(converted, QStringList({a, b}));
        // x and y took the row indexes of a and b: they must not show a's or b's outcome.
        QCOMPARE(page.rowProgressBar(0)->value(), 0);
        QCOMPARE(page.rowProgressBar(1)->value(), 0);
        // "%p%" is the format a QProgressBar starts with, so no state text has been written to
        // this row.
        QCOMPARE(page.rowProgressBar(0)->format(), QStringLiteral("%p%"));
        // The new row of b is another row than the batch's, so it stays untouched too.
        QCOMPARE(page.rowProgressBar(2)->value(), 0);
        // The summary counts the files of the batch, although their rows are no longer in the
        // table.
        QCOMPARE(shown.last().text, QStringLiteral("转换完成。\n成功: 2 个\n失败: 0 个"));
    }

    void optionChangesDuringABatchDoNotReachIt()
    {
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        page.addFiles({writeImage("late/a.png"), writeImage("late/b.png")});
        // Set before the start and different from both the default of 95 and the 90 set later, so
        // the value seen tells when the options were read.
        page.qualitySpin->setValue(40);
        QSemaphore entered;
        QSemaphore release;
        QMutex seenMutex;
        QList<int> qualities;
        page.setJobRunner([&](const ConversionJobRequest& request, const std::function<void(int)>&,
                              const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            {
                QMutexLocker lock(&seenMutex);
                qualities.append(request.qualityPercent);
            }
            entered.release();
            release.acquire();
            return succeeded();
        });
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        // The first job is now held, and the second file has not reached the runner yet. Options
        // read for each file separately would give it the 90 set below.
        QVERIFY(entered.tryAcquire(1, 10000));
        page.qualitySpin->setValue(90);
        page.outputDirEdit->setText(dir.filePath("late-out"));
        release.release(2);
        QVERIFY(finished.wait(10000));
        // Both files have 40, so the options were fixed at the start for the whole batch.
        QCOMPARE(qualities, QList<int>({40, 40}));
    }

    // Covers the way out of the program: stopAndWait() has to return only after the running job
    // has ended, and then without a summary or a finished signal. The page must remain usable, and
    // its destructor must wait in the same way.
    void stopAndWaitEndsTheBatchWithoutSummary()
    {
        // Held by pointer so that the test can destroy the page while a batch is running.
        auto page = std::make_unique<ConvertPage>();
        QList<Shown> shown;
        collectMessages(*page, shown);
        page->addFiles({writeImage("exit/a.png"), writeImage("exit/b.png")});
        QSemaphore entered;
        std::atomic<int> jobs{0};
        std::atomic<bool> jobEnded{false};
        page->setJobRunner([&](const ConversionJobRequest&, const std::function<void(int)>&,
                               const std::function<bool()>& keepGoing, Varnethert::IConverter**, QMutex*) {
            ++jobs;
            entered.release();
            while (keepGoing())
                QThread::msleep(5);
            // Keeps the job alive a little after it has seen the stop. If stopAndWait() did not
            // wait, it would return in this gap and jobEnded would still be false.
            QThread::msleep(50);
            jobEnded = true;
            return failed(QStringLiteral("转换已取消"));
        });
        QSignalSpy finished(page.get(), &ConvertPage::conversionBatchFinished);
        page->stopAndWait(); // no batch: returns at once
        page->onStartConvert();
        QVERIFY(entered.tryAcquire(1, 10000));
        page->stopAndWait();
        QVERIFY(jobEnded.load());
        // Delivers whatever the batch may have queued for the page, so a summary or signal that
        // came late would be caught by the next checks.
        QCoreApplication::processEvents();
        QVERIFY(shown.isEmpty());
        QCOMPARE(finished.size(), 0);
        QCOMPARE(jobs.load(), 1);

        // The page serves later batches with their summary as before.
        page->setJobRunner([](const ConversionJobRequest&, const std::function<void(int)>&,
                              const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            return succeeded();
        });
        // The earlier stop must not stick: this batch runs to its end, sends its signal and shows
        // one summary.
        page->onStartConvert();
        QVERIFY(finished.wait(10000));
        QCOMPARE(shown.size(), 1);

        // Destroying the page during a batch waits for the task as well.
        jobEnded = false;
        // Reports through jobEnded again, which was set back to false just before; otherwise the
        // value of the first batch would satisfy the final check.
        page->setJobRunner([&](const ConversionJobRequest&, const std::function<void(int)>&,
                               const std::function<bool()>& keepGoing, Varnethert::IConverter**, QMutex*) {
            entered.release();
            while (keepGoing())
                QThread::msleep(5);
            jobEnded = true;
            return failed(QStringLiteral("转换已取消"));
        });
        page->onStartConvert();
        QVERIFY(entered.tryAcquire(1, 10000));
        // The runner uses locals of this test by reference, so the task must be over when the
        // destructor returns. The check after it shows that.
        page.reset();
        QVERIFY(jobEnded.load());
    }

    // With the merge box ticked and several images, the page makes one call to the merge runner in
    // place of a job for each file. Checks where the PDF goes, how the rows move, and that a
    // single image takes the ordinary way.
    void mergedImagesToPdf()
    {
        // Set to show that a merge does not use it: without a folder in the field, the PDF goes
        // beside the first image, as the expected path below says.
        QSettings(QStringLiteral("Tovik"), QStringLiteral("Kalembrite"))
            .setValue(QStringLiteral("settings/defaultOutputDir"), dir.filePath("never-here"));
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        select(page, ConvertPage::FileToPdf, ConvertPage::ImageToPdf);
        // The dot inside the name is deliberate. Only the last suffix may be cut off, which gives
        // "first.page_merged.pdf"; cutting at the first dot would give "first_merged.pdf".
        const QString a = writeImage("merge/first.page.png");
        const QString b = writeImage("merge/b.png");
        const QString c = writeImage("merge/c.png");
        page.addFiles({a, b, c});
        page.mergeCheck->setChecked(true);
        std::atomic<int> jobs{0};
        page.setJobRunner([&](const ConversionJobRequest&, const std::function<void(int)>&,
                              const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            ++jobs;
            return succeeded();
        });
        QMutex seenMutex;
        QStringList outputs;
        page.setMergedImagesRunner([&](const QStringList& images, const QString& output,
                                       const ImageConvert::MergedImagesProgress& progress,
                                       const std::function<bool()>& cancel) {
            {
                QMutexLocker lock(&seenMutex);
                outputs.append(output);
            }
            for (int i = 1; i <= images.size(); ++i) {
                // cancel() has the opposite sense of keepGoing() in the job runner: true means
                // stop.
                if (cancel())
                    break;
                // Passes the image number, the total and a percentage in whole numbers, for three
                // images 33, 66 and 100.
                progress(i, int(images.size()), i * 100 / int(images.size()));
            }
            ImageConvert::MergedImagesPdfResult result;
            result.success = true;
            return result;
        });
        QList<QStringList> marks(3);
        for (int row = 0; row < 3; ++row) {
            // The row is captured by value because the loop variable changes, while the list is
            // captured by reference so that all three handlers write into the same one.
            connect(page.rowProgressBar(row), &QProgressBar::valueChanged, this,
                    [&marks, row](int value) { marks[row].append(QString::number(value)); });
        }
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        QVERIFY(finished.wait(10000));
        QCOMPARE(jobs.load(), 0);
        QCOMPARE(outputs, QStringList({dir.filePath("merge/first.page_merged.pdf")}));
        // Each row moves from 10 once, when its own image is reported, and to 100 when the whole
        // PDF is done. The middle values fit 20 + 70 * i / 3 in whole numbers: 43, 66 and 90.
        QCOMPARE(marks[0].join(' '), QStringLiteral("10 43 100"));
        QCOMPARE(marks[1].join(' '), QStringLiteral("10 66 100"));
        QCOMPARE(marks[2].join(' '), QStringLiteral("10 90 100"));
        QCOMPARE(shown.last().text, QStringLiteral("转换完成。\n成功: 3 个\n失败: 0 个"));

        // With an output folder set, the merged file goes there.
        page.outputDirEdit->setText(dir.filePath("merged-out"));
        page.onStartConvert();
        QVERIFY(finished.wait(10000));
        // The folder in the field takes precedence over the one of the first image; the file name
        // is formed as before.
        QCOMPARE(outputs.last(), dir.filePath("merged-out/first.page_merged.pdf"));

        // One ticked image goes through the job service instead.
        page.fileTable->item(1, 0)->setCheckState(Qt::Unchecked);
        page.fileTable->item(2, 0)->setCheckState(Qt::Unchecked);
        page.onStartConvert();
        QVERIFY(finished.wait(10000));
        // Only the first image is still ticked, so there is nothing to merge: one ordinary job
        // runs and the list of merged outputs stays at two.
        QCOMPARE(jobs.load(), 1);
        QCOMPARE(outputs.size(), 2);
        QSettings(QStringLiteral("Tovik"), QStringLiteral("Kalembrite")).remove(QStringLiteral("settings/defaultOutputDir"));
    }

    // A merge that completed while the stop was on its way has its whole
    // PDF: its rows are done and counted.
    void mergedImagesThatFinishedBeforeTheStopAreDone()
    {
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        select(page, ConvertPage::FileToPdf, ConvertPage::ImageToPdf);
        page.addFiles({writeImage("mergedone/a.png"), writeImage("mergedone/b.png")});
        page.mergeCheck->setChecked(true);
        QSemaphore entered;
        QSemaphore release;
        // Ignores its cancel callback and reports success, as a merge does that was past its last
        // check when the stop came.
        page.setMergedImagesRunner([&](const QStringList&, const QString&, const ImageConvert::MergedImagesProgress&,
                                       const std::function<bool()>&) {
            entered.release();
            release.acquire();
            return ImageConvert::MergedImagesPdfResult{true, QString()};
        });
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        QVERIFY(entered.tryAcquire(1, 10000));
        page.onStopConvert();
        release.release();
        QVERIFY(finished.wait(10000));
        // The batch still counts as stopped, which also chooses the wording of the summary, while
        // the rows follow the result of the merge.
        QCOMPARE(finished.last().at(0).toBool(), true);
        QCOMPARE(page.rowProgressBar(0)->format(), QStringLiteral("✓ 完成"));
        QCOMPARE(page.rowProgressBar(1)->format(), QStringLiteral("✓ 完成"));
        QCOMPARE(shown.last().text, QStringLiteral("转换已停止。\n成功: 2 个\n失败: 0 个"));
    }

    // Runs the same two images three times: a merge that is stopped, the real merge, and the real
    // merge with a broken image. The order matters, since the last step needs the PDF written by
    // the second.
    void mergedImagesStoppedOrFailed()
    {
        ConvertPage page;
        QList<Shown> shown;
        collectMessages(page, shown);
        select(page, ConvertPage::FileToPdf, ConvertPage::ImageToPdf);
        page.addFiles({writeImage("mergestop/a.png"), writeImage("mergestop/b.png")});
        page.mergeCheck->setChecked(true);
        QSemaphore entered;
        page.setMergedImagesRunner([&](const QStringList&, const QString&, const ImageConvert::MergedImagesProgress&,
                                       const std::function<bool()>& cancel) {
            entered.release();
            while (!cancel())
                QThread::msleep(5);
            return ImageConvert::MergedImagesPdfResult{false, QStringLiteral("已取消")};
        });
        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        QVERIFY(entered.tryAcquire(1, 10000));
        page.onStopConvert();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.last().at(0).toBool(), true);
        // The rows show the page's own text for a stop and not the message returned by the runner.
        QCOMPARE(page.rowProgressBar(0)->toolTip(), QStringLiteral("已停止"));
        QCOMPARE(page.rowProgressBar(1)->toolTip(), QStringLiteral("已停止"));
        // A stopped merge counts neither as success nor as failure, unlike a single job, which is
        // counted as failed when it ends that way.
        QCOMPARE(shown.last().text, QStringLiteral("转换已停止。\n成功: 0 个\n失败: 0 个"));

        // The real merge writes one PDF with a page per image.
        page.setMergedImagesRunner({});
        // Starts again on the same rows, which are still ticked, so the "stopped" outcome has to
        // give way to the new one.
        page.onStartConvert();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.last().at(0).toBool(), false);
        QCOMPARE(shown.last().text, QStringLiteral("转换完成。\n成功: 2 个\n失败: 0 个"));
        const QString merged = dir.filePath("mergestop/a_merged.pdf");
        // Needs the pdfinfo program on the test machine. The text compared next includes the
        // spacing of its output.
        const TestEnv::ProcessOutput info = TestEnv::run(QStringLiteral("pdfinfo"), {merged});
        QVERIFY(info.standardOutput.contains("Pages:           2"));

        // A failing merge marks every row with its message and keeps the earlier PDF.
        QFile broken(dir.filePath("mergestop/b.png"));
        // Overwrites the second image in place, so its row stays in the list and the error appears
        // only when the merge loads it.
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not an image");
        broken.close();
        // Taken before the failing run, as the reference for the last check: a PDF that was opened
        // and cut short, or replaced, would have another size.
        const qint64 mergedSize = QFileInfo(merged).size();
        page.onStartConvert();
        QVERIFY(finished.wait(10000));
        QCOMPARE(page.rowProgressBar(0)->format(), QStringLiteral("失败"));
        QVERIFY(page.rowProgressBar(1)->toolTip().startsWith(QStringLiteral("无法加载图片: b.png")));
        // There is one result for the whole merge, so the good image's row gets the same message,
        // naming b.png, as the broken one.
        QCOMPARE(page.rowProgressBar(0)->toolTip(), page.rowProgressBar(1)->toolTip());
        QCOMPARE(shown.last().text, QStringLiteral("转换完成。\n成功: 0 个\n失败: 2 个"));
        QCOMPARE(QFileInfo(merged).size(), mergedSize);
    }

    // Texts without a translation pass through unchanged, so an unexpected message from an engine
    // still reaches the user, and an empty one stays empty.
    void displayErrorTranslation()
    {
        QCOMPARE(ConvertPage::trDisplayError(QString()), QString());
        QCOMPARE(ConvertPage::trDisplayError(QStringLiteral("没有谁认识的文字")), QStringLiteral("没有谁认识的文字"));
    }
};

// Supplies main() with a QApplication for the widgets; the moc output has to be included after the
// class, as the class is defined in this source file.
QTEST_MAIN(TestConvertPageBatch)
#include "test_convert_page_batch.moc"
