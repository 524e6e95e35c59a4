// The OCR engine against stand-in workers (fake_ocr_worker.py): how it
// starts, reads, fails and recovers.
#include "ocr/paddle_ocr_engine.h"

#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using Varnethert::OcrResult;
using Varnethert::PaddleOcrEngine;

// The tests steer the worker script through environment variables and judge the engine from two
// sides: by the OcrResult it returns, and by the log in which the script notes its start, the
// requests it got and its end.
class TestOcrWorkerProtocol : public QObject {
    Q_OBJECT

private:
    // Shared by all tests here, so files put into it stay until the object is destroyed. The
    // worker log is the exception: useFake() removes it.
    QTemporaryDir m_dir;
    QString m_image;
    // PATH as it was before the first test; cleanup() puts it back because one test replaces it.
    QByteArray m_path;

    QString logPath() const { return m_dir.filePath(QStringLiteral("worker.log")); }

    // Call this before the request that starts a worker, since a process gets its environment when
    // it is started. The lines argument is the text of a JSON array which the script is to return
    // as recognised lines.
    void useFake(const QByteArray& mode, const QByteArray& lines = "[]")
    {
        qputenv("KALEMBRITE_OCR_WORKER",
                QFile::encodeName(TestEnv::sourceDir() + QStringLiteral("/tests/ocr/fake_ocr_worker.py")));
        qputenv("FAKE_OCR_MODE", mode);
        qputenv("FAKE_OCR_LINES", lines);
        qputenv("FAKE_OCR_LOG", QFile::encodeName(logPath()));
        // The log starts afresh for each call, so starts() and fixed positions in logLines() count
        // only the current test.
        QFile::remove(logPath());
    }

    // Gives an empty list while there is no log yet, which lets a test poll it before the worker
    // has written anything.
    QStringList logLines() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Each worker process logs one "start <pid>" line, so this number tells a reused worker from a
    // restarted one.
    int starts() const { return int(logLines().filter(QRegularExpression(QStringLiteral("^start "))).size()); }

    // Keeps the failure tests quick: a worker that hangs costs 1.5 s here instead of the default
    // 300 s. The time to become ready stays long, as a script interpreter has to start within it.
    static PaddleOcrEngine::Limits shortLimits()
    {
        PaddleOcrEngine::Limits limits;
        limits.readyMs = 20000;
        limits.replyMs = 1500; // only the hanging worker ever waits this long
        limits.replyLineMs = 1000; // a garbage line is followed by nothing
        limits.quitMs = 500;
        return limits;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = qgetenv("PATH");
        // The picture has to be a real file, because the engine refuses a missing one before it
        // talks to a worker.
        m_image = m_dir.filePath(QStringLiteral("page.png"));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(m_image));
    }

    // Runs after each test, also after a failed one, so that no test inherits the worker script,
    // mode or PATH of the one before.
    void cleanup()
    {
        qunsetenv("KALEMBRITE_OCR_WORKER");
        qunsetenv("FAKE_OCR_MODE");
        qputenv("PATH", m_path);
    }

    void repliesAreParsedAfterLogLines_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::newRow("log lines before the ready line and the reply") << QByteArray("log-lines");
        QTest::newRow("blank lines before the reply") << QByteArray("blank-lines");
        QTest::newRow("plain") << QByteArray("ok");
    }

    void repliesAreParsedAfterLogLines()
    {
        QFETCH(QByteArray, mode);
        // The four entries are out of order on purpose. The blank text is dropped, and the other
        // three come back sorted by centerY, whatever their order in the reply.
        useFake(mode, R"([{"text":"lower","confidence":0.9,"box":[[0,50],[10,50],[10,60],[0,60]]},
                         {"text":"   ","box":[[0,0],[1,1]]},
                         {"text":" upper ","box":[[0,10],7,[10,20]]},
                         {"text":"no box"}])");
        PaddleOcrEngine engine(shortLimits());
        const OcrResult result = engine.recognize(m_image, QString());
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.lines.size(), 3);
        QCOMPARE(result.lines[0].text, QStringLiteral("no box"));
        // A line without a box gets the centre 0 and so sorts first; a missing confidence also
        // reads as 0.
        QCOMPARE(result.lines[0].centerY, 0.0);
        QCOMPARE(result.lines[0].confidence, 0.0f);
        QCOMPARE(result.lines[1].text, QStringLiteral(" upper ")); // kept untrimmed
        QCOMPARE(result.lines[1].box.size(), 2);                   // the lone number is no point
        // The centre is the average of the valid points: (10 + 20) / 2 = 15. For "lower" below it
        // is (50 + 50 + 60 + 60) / 4 = 55.
        QCOMPARE(result.lines[1].centerY, 15.0);
        QCOMPARE(result.lines[2].confidence, 0.9f);
        QCOMPARE(result.lines[2].centerY, 55.0);
    }

    void requestsAndQuitAreSentAsJsonLines()
    {
        useFake("ok");
        {
            // The inner block ends the engine before the log is read, so the lines about quitting
            // are already there.
            PaddleOcrEngine engine(shortLimits());
            QVERIFY(engine.recognize(m_image, QString()).ok);
            QVERIFY(engine.recognize(m_image, QStringLiteral("japan")).ok);
            engine.shutdown();
        }
        const QStringList log = logLines();
        // One start for two requests: the worker is kept between them, even though the language
        // changes.
        QCOMPARE(log.size(), 5);
        QVERIFY(log[0].startsWith(QLatin1String("start ")));
        // A request without a language is sent as "ch". The comparison is on the exact text, so it
        // also fixes the compact form and the order of the keys.
        QCOMPARE(log[1], QStringLiteral("{\"cmd\":\"ocr\",\"image\":\"%1\",\"lang\":\"ch\"}").arg(m_image));
        QCOMPARE(log[2], QStringLiteral("{\"cmd\":\"ocr\",\"image\":\"%1\",\"lang\":\"japan\"}").arg(m_image));
        QCOMPARE(log[3], QStringLiteral("{\"cmd\":\"quit\"}"));
        // The worker's own note that it handled the quit request, which it could not leave if it
        // had simply been killed.
        QCOMPARE(log[4], QStringLiteral("quit"));
    }

    void aReplySplitAcrossWritesIsReadWhole()
    {
        useFake("split");
        PaddleOcrEngine engine(shortLimits());
        const OcrResult result = engine.recognize(m_image, QStringLiteral("en"));
        QVERIFY2(result.ok, qPrintable(result.error.left(300)));
        // A reply this long arrives in several reads. The count and the last line, numbered from
        // 0, show that the engine waited for the end of the line before parsing.
        QCOMPARE(result.lines.size(), 2000);
        QVERIFY(result.lines.last().text.startsWith(QLatin1String("line 01999 ")));
    }

    void anOkFalseReplyKeepsTheWorker()
    {
        useFake("ok-false");
        PaddleOcrEngine engine(shortLimits());
        // A reply that says "not ok" is still a well-formed reply, so the worker is healthy and
        // serves the second request too. Restarting it would load the models again for nothing.
        for (int i = 0; i < 2; ++i) {
            const OcrResult result = engine.recognize(m_image, QString());
            QVERIFY(!result.ok);
            QCOMPARE(result.error, QStringLiteral("model says no"));
        }
        QCOMPARE(starts(), 1);
    }

    // Every transport failure gives its message, and the next request starts
    // a fresh worker.
    void transportFailuresRestartTheWorker_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("garbage, latest stderr shown")
            << QByteArray("garbage") << QStringLiteral("PaddleOCR 返回无效数据: ");
        QTest::newRow("exits mid-reply") << QByteArray("crash") << QStringLiteral("PaddleOCR 返回无效数据: ");
        QTest::newRow("hangs") << QByteArray("hang")
                               << QStringLiteral("PaddleOCR 响应超时，请确认已安装: pip install paddleocr paddlepaddle");
    }

    void transportFailuresRestartTheWorker()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QString, message);
        useFake(mode);
        PaddleOcrEngine engine(shortLimits());
        const OcrResult first = engine.recognize(m_image, QString());
        QVERIFY(!first.ok);
        QVERIFY2(first.error.startsWith(message), qPrintable(first.error.left(200)));
        // Checked from both ends: the text must finish with the newest stderr line, and the whole
        // message must stay short however much the worker has written.
        if (mode == "garbage") {
            // The end of a long stderr, not its beginning.
            QVERIFY(first.error.endsWith(QLatin1String("Traceback: the latest error")));
            QVERIFY(first.error.size() < 400);
        }
        if (mode == "crash")
            QVERIFY(first.error.endsWith(QLatin1String("worker crashed")));
        // The new worker misbehaves in the same way, so this result is ignored. What counts is
        // that a second process was started.
        engine.recognize(m_image, QString());
        QCOMPARE(starts(), 2);
    }

    void aWorkerThatEndedIsReplacedAtTheNextRequest()
    {
        useFake("crash-once");
        PaddleOcrEngine engine(shortLimits());
        // The request that meets the dying worker fails and is not silently repeated; only the
        // following one gets a new process.
        QVERIFY(!engine.recognize(m_image, QString()).ok);
        const OcrResult second = engine.recognize(m_image, QString());
        QVERIFY2(second.ok, qPrintable(second.error));
        QCOMPARE(starts(), 2);
    }

    void aStraySecondReplyIsNeverTheNextResult()
    {
        useFake("stray", R"([{"text":"real","box":[[0,0],[1,1]]}])");
        PaddleOcrEngine engine(shortLimits());
        // A reply left over from one round could only show in the next, so a single request would
        // prove nothing.
        for (int i = 0; i < 3; ++i) {
            const OcrResult result = engine.recognize(m_image, QString());
            QVERIFY2(result.ok, qPrintable(result.error));
            QCOMPARE(result.lines.size(), 1);
            QCOMPARE(result.lines[0].text, QStringLiteral("real"));
        }
    }

    void aFailedStartReportsTheWorkersError()
    {
        useFake("fail-start");
        PaddleOcrEngine engine(shortLimits());
        const OcrResult result = engine.recognize(m_image, QString());
        QVERIFY(!result.ok);
        // The worker's error arrives whole, with its line break, and not as a general start-up
        // message.
        QCOMPARE(result.error, QStringLiteral("init broke\ncannot load the model"));
    }

    void missingPiecesAreReportedBeforeAnyStart()
    {
        useFake("ok");
        PaddleOcrEngine engine(shortLimits());
        // The picture is checked while the worker script is still in place, so nothing else can be
        // the cause of this error.
        QCOMPARE(engine.recognize(m_dir.filePath(QStringLiteral("none.png")), QString()).error,
                 QStringLiteral("OCR 图片不存在"));
        // The engine already exists at this point, so the variable must be read at each check and
        // not just once in the constructor.
        qputenv("KALEMBRITE_OCR_WORKER", QFile::encodeName(m_dir.filePath(QStringLiteral("none.py"))));
        QString why;
        QVERIFY(!engine.isAvailable(&why));
        QCOMPARE(why, QStringLiteral("未找到 paddle_ocr_worker.py"));
        QCOMPARE(engine.recognize(m_image, QString()).error, why);
        QCOMPARE(engine.name(), QStringLiteral("PaddleOCR"));

        // A script in the current directory is never taken: only the
        // executable's folder and its ocr/ count.
        qunsetenv("KALEMBRITE_OCR_WORKER");
        QVERIFY(QFile::copy(TestEnv::sourceDir() + QStringLiteral("/tests/ocr/fake_ocr_worker.py"),
                            m_dir.filePath(QStringLiteral("paddle_ocr_worker.py"))));
        // The current directory belongs to the whole process, so it is put back right after the
        // check; later tests would otherwise run inside m_dir.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QVERIFY(!engine.isAvailable(&why));
        QDir::setCurrent(previous);
        QCOMPARE(why, QStringLiteral("未找到 paddle_ocr_worker.py"));

        // Nor an interpreter there, whatever PATH says.
        QFile fakePython(m_dir.filePath(QStringLiteral("python3")));
        QVERIFY(fakePython.open(QIODevice::WriteOnly));
        // It answers like a version that would be accepted (3.9 or newer), so the only ground for
        // refusing it is where it lies.
        fakePython.write("#!/bin/sh\necho Python 3.11\n");
        fakePython.close();
        // Without the execute bit it would be passed over for that reason, and the test would show
        // nothing about the search path.
        fakePython.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // None of these entries is absolute. The empty one after the last colon also means the
        // current directory under the usual PATH rules.
        qputenv("PATH", "relative/bin:.:");
        QDir::setCurrent(m_dir.path());
        QVERIFY(!engine.isAvailable(&why));
        QDir::setCurrent(previous);
        // The script cannot be found here either, yet the message is about Python: the interpreter
        // is looked for first.
        QCOMPARE(why, QStringLiteral("未找到 Python，请安装 Python 3.9+ 并加入 PATH"));
    }

    // A request from another thread, then the shut-down from this one, as the
    // batch thread and main() do: no cross-thread use of the process.
    void aWorkerStartedOnAnotherThreadStopsFromThisOne()
    {
        useFake("ok");
        // Qt reports the use of a process or its notifiers from a wrong thread only as a warning.
        // This turns any warning during the test into a failure.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".+")));
        PaddleOcrEngine engine(shortLimits());
        OcrResult result;
        QThread* thread = QThread::create([&] { result = engine.recognize(m_image, QString()); });
        thread->start();
        // Waiting for the thread also makes it correct to read result here, since the other thread
        // wrote it.
        QVERIFY(thread->wait(60000));
        delete thread;
        QVERIFY2(result.ok, qPrintable(result.error));
        engine.shutdown();
        QVERIFY(logLines().contains(QStringLiteral("quit")));
        const QString pid = logLines().first().section(QLatin1Char(' '), 1);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + pid)); // ended and reaped
    }

    void aStopEndsTheWorkerAndItsChildren_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<bool>("shutDown"); // closing the window rather than Stop
        QTest::newRow("never ready, stopped") << QByteArray("silent-start") << false;
        QTest::newRow("never answers, stopped") << QByteArray("hang") << false;
        QTest::newRow("never ready, closed") << QByteArray("silent-start") << true;
        QTest::newRow("never answers, closed") << QByteArray("hang") << true;
    }

    // With the worker's own limits at minutes, a stop or a close as soon as
    // the worker and its child run ends both, and the request fails with the
    // stop's message.
    void aStopEndsTheWorkerAndItsChildren()
    {
        QFETCH(QByteArray, mode);
        QFETCH(bool, shutDown);
        useFake(mode);
        // Makes the script start a child process of its own and log it as "child <pid>". The child
        // shows whether a stop reaches further than the direct process.
        qputenv("FAKE_OCR_CHILD", "1");
        PaddleOcrEngine engine; // the default limits: 120 s to be ready, 300 s to answer
        OcrResult result;
        QThread* thread = QThread::create([&] { result = engine.recognize(m_image, QString()); });
        thread->start();
        // Finds the process number behind the first "start" or "child" line, or gives an empty
        // string as long as that line is not there.
        const auto pidOf = [this](const char* what) {
            const QStringList found = logLines().filter(QRegularExpression(QStringLiteral("^%1 ").arg(what)));
            return found.isEmpty() ? QString() : found.first().section(QLatin1Char(' '), 1);
        };
        // Stopping earlier could hit a moment when there is no child to end, and the test would
        // pass without checking anything.
        QTRY_VERIFY_WITH_TIMEOUT(!pidOf("child").isEmpty(), 60000);
        // Start, child and request make three lines. The silent worker is never sent a request, so
        // waiting for a third line there would time out.
        if (mode == "hang")
            QTRY_VERIFY_WITH_TIMEOUT(logLines().size() >= 3, 60000); // the request has reached it
        if (shutDown)
            engine.shutdown();
        else
            engine.interrupt();
        // 60 s is well below the default limits of 120 s and 300 s, so only the stop can have
        // ended the request in time.
        QVERIFY(thread->wait(60000));
        delete thread;
        qunsetenv("FAKE_OCR_CHILD");
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("用户已取消"));
        // The engine is the worker's parent and must collect it, so its /proc entry has to vanish.
        // The child passes to another parent, so for it a zombie is enough.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/") + pidOf("start")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(processEnded(pidOf("child")), 10000);
    }

    // An interruption between requests changes nothing for the next one.
    void anInterruptionWithoutARequestIsForgotten()
    {
        useFake("ok");
        PaddleOcrEngine engine(shortLimits());
        engine.interrupt();
        const OcrResult result = engine.recognize(m_image, QString());
        QVERIFY2(result.ok, qPrintable(result.error));
    }

private:
    // Gone, or a zombie its new parent has not collected yet.
    static bool processEnded(const QString& pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray fields = stat.readAll();
        // The state letter follows the program name, which stands in parentheses and may itself
        // contain spaces or parentheses; hence the search for the last one. In "42 (python3) Z 1"
        // it is at index 11 and the state at 13.
        return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
    }
};

QTEST_GUILESS_MAIN(TestOcrWorkerProtocol)
#include "test_ocr_worker_protocol.moc"
