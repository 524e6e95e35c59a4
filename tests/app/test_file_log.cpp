/*
 * Tests the log message handler by following messages to both of their destinations: today's log
 * file and the handler that was installed before it. init puts captureHandler in front of Qt
 * Test's own handler, and a test then installs the log handler on top. File contents are read back
 * through logLines, forwarded messages through capturedMessages. cleanup takes the handlers off in
 * reverse order, so Qt Test gets its own handler back after each test.
 */
#include <QtTest>

#include <QMutex>
#include <QThread>

#include "app/app_settings.h"
#include "app/file_log.h"

namespace {

// Guards captured, because threadsWriteWholeLines logs from two threads at once and both reach
// captureHandler.
QMutex capturedMutex;
QStringList captured;
QtMessageHandler testFrameworkHandler = nullptr;

void captureHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&capturedMutex);
    captured.append(message);
}

// Returns a copy made under the lock, so the caller can inspect it while other threads go on
// logging.
QStringList capturedMessages()
{
    QMutexLocker lock(&capturedMutex);
    return captured;
}

QString todaysLogFile()
{
    return QDir(logDirectory()).filePath(logFileName(QDate::currentDate()));
}

// A file that cannot be opened gives an empty list, the same result as an empty file. Tests that
// must tell the two apart check the folder itself.
QStringList logLines()
{
    QFile file(todaysLogFile());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Matches the start of a line, such as "2026-03-04T05:06:07 [INFO] ", and leaves the message after
// it unchecked.
const QRegularExpression linePattern(
    QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2} \\[(DEBUG|INFO|WARN|ERROR|FATAL)\\] "));

} // namespace

class TestFileLog : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        appSettings().clear();
        // This program has its own folder, so the log folder is its own.
        QDir(logDirectory()).removeRecursively();
        // unusableFolderDropsLinesQuietly leaves a plain file at this path. removeRecursively
        // deals with a folder, so the file needs its own removal or later tests could not create
        // their log folder.
        QFile::remove(logDirectory());
        {
            QMutexLocker lock(&capturedMutex);
            captured.clear();
        }
        // Every test starts with the capturing handler in front, so it is
        // the handler logMessageHandler passes messages on to.
        testFrameworkHandler = qInstallMessageHandler(captureHandler);
    }

    // Also runs after tests that never installed the log handler, and after one that has already
    // restored it, so the restore call has to tolerate both.
    void cleanup()
    {
        restorePreviousMessageHandler();
        qInstallMessageHandler(testFrameworkHandler);
    }

    void logFolderIsBesideTheExecutable()
    {
        QCOMPARE(logDirectory(), QCoreApplication::applicationDirPath() + QStringLiteral("/logs"));
    }

    void dailyFileName()
    {
        QCOMPARE(logFileName(QDate(2026, 1, 5)), QStringLiteral("Kalembrite-2026-01-05.log"));
        QCOMPARE(logFileName(QDate(1999, 12, 31)), QStringLiteral("Kalembrite-1999-12-31.log"));
    }

    void lineFormat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("debug") << int(QtDebugMsg) << "[PdfToWord] page 1"
                               << "2026-03-04T05:06:07 [DEBUG] [PdfToWord] page 1";
        QTest::newRow("info") << int(QtInfoMsg) << "hello" << "2026-03-04T05:06:07 [INFO] hello";
        QTest::newRow("warning") << int(QtWarningMsg) << "w" << "2026-03-04T05:06:07 [WARN] w";
        QTest::newRow("critical") << int(QtCriticalMsg) << "c" << "2026-03-04T05:06:07 [ERROR] c";
        QTest::newRow("fatal") << int(QtFatalMsg) << "f" << "2026-03-04T05:06:07 [FATAL] f";
        // If the line were built by chained arg() calls with the message inserted early, a later
        // call would replace the message's own %1. The row demands that such text comes through
        // unchanged.
        QTest::newRow("placeholders kept") << int(QtInfoMsg) << "%1 and %2 and %3"
                                           << "2026-03-04T05:06:07 [INFO] %1 and %2 and %3";
        QTest::newRow("chinese") << int(QtInfoMsg) << "转换完成" << "2026-03-04T05:06:07 [INFO] 转换完成";
    }

    void lineFormat()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        // The single digits check zero padding (5:6:7 becomes 05:06:07), and the 890 ms check that
        // the fraction is cut off, not rounded up to 08.
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7, 890));
        QTEST(formatLogLine(QtMsgType(type), message, when), "expected");
    }

    void linesGoToTodaysFileAndOnToThePreviousHandler()
    {
        QVERIFY(installLogMessageHandler());
        // A second install is refused. It must not log another start line either, or the count of
        // three below would be four.
        QVERIFY(!installLogMessageHandler());
        qWarning("[Test] %s", "a warning with %2 inside");
        qDebug() << "[Test] debug" << 42;

        const QStringList lines = logLines();
        // The start line plus the two messages sent above.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).endsWith(QStringLiteral(" [INFO] Kalembrite logging started")));
        QVERIFY(lines.at(1).endsWith(QStringLiteral(" [WARN] [Test] a warning with %2 inside")));
        QVERIFY(lines.at(2).endsWith(QStringLiteral(" [DEBUG] [Test] debug 42")));
        for (const QString& line : lines)
            QVERIFY2(linePattern.match(line).hasMatch(), qPrintable(line));
        // The previous handler gets the bare text, without the time and level that the file lines
        // carry.
        QCOMPARE(capturedMessages(),
                 (QStringList{QStringLiteral("Kalembrite logging started"),
                              QStringLiteral("[Test] a warning with %2 inside"),
                              QStringLiteral("[Test] debug 42")}));

        // From here a message goes to captureHandler alone: the file stays at three lines while
        // the captured list grows.
        restorePreviousMessageHandler();
        qInfo("after restore");
        QCOMPARE(logLines().size(), 3);
        QCOMPARE(capturedMessages().last(), QStringLiteral("after restore"));
    }

    void fileLoggingOffWritesNothing()
    {
        appSettings().setValue(QLatin1String(SettingsKeys::fileLogging), false);
        installLogMessageHandler();
        qInfo("not in any file");
        // Not even the folder may appear while logging is off, although the install has already
        // sent its start message.
        QVERIFY(!QFileInfo::exists(logDirectory()));
        // The start message and the one above: switching the file off does not stop the
        // forwarding.
        QCOMPARE(capturedMessages().size(), 2);

        // The setting is read for every line.
        appSettings().setValue(QLatin1String(SettingsKeys::fileLogging), true);
        qInfo("now in the file");
        const QStringList lines = logLines();
        // One line, not three: messages sent while the setting was off are not written afterwards.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().endsWith(QStringLiteral("now in the file")));
    }

    void unusableFolderDropsLinesQuietly()
    {
        // A plain file with the folder's name makes it impossible to create the folder.
        QFile blocker(logDirectory());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        installLogMessageHandler();
        qWarning("still reaches the previous handler");
        // The handler must leave the obstacle in place and not replace it with a folder.
        QVERIFY(QFileInfo(logDirectory()).isFile());
        QCOMPARE(capturedMessages().last(), QStringLiteral("still reaches the previous handler"));
    }

    void threadsWriteWholeLines()
    {
        installLogMessageHandler();
        const int perThread = 300;
        const QString filler(200, QLatin1Char('x'));
        // The thread's lambda copies what it uses, because tag is a parameter of writer and is
        // gone by the time the thread runs.
        auto writer = [&](QChar tag) {
            return QThread::create([=] {
                for (int i = 0; i < perThread; ++i)
                    qInfo().noquote() << QStringLiteral("[T%1] %2 %3 end").arg(tag).arg(i).arg(filler);
            });
        };
        std::unique_ptr<QThread> a(writer(QLatin1Char('a')));
        std::unique_ptr<QThread> b(writer(QLatin1Char('b')));
        a->start();
        b->start();
        QVERIFY(a->wait(60000));
        QVERIFY(b->wait(60000));

        const QStringList lines = logLines();
        // One start line and 300 from each thread, 601 in total; a lost or split line changes the
        // count.
        QCOMPARE(lines.size(), 1 + 2 * perThread);
        // Requires a number, exactly 200 x and a final "end", so a line with text from the other
        // thread mixed into it does not match.
        const QRegularExpression whole(QStringLiteral("\\[INFO\\] \\[T[ab]\\] \\d+ x{200} end$"));
        int seen[2] = {0, 0};
        for (const QString& line : lines.mid(1)) {
            QVERIFY2(linePattern.match(line).hasMatch() && whole.match(line).hasMatch(), qPrintable(line));
            // The pattern above admits just the tags a and b, so a line without [Ta] belongs to
            // the second thread.
            ++seen[line.contains(QStringLiteral("[Ta]")) ? 0 : 1];
        }
        QCOMPARE(seen[0], perThread);
        QCOMPARE(seen[1], perThread);
    }
};

QTEST_GUILESS_MAIN(TestFileLog)
#include "test_file_log.moc"
