// The outside PDF-to-Word script runner against a fake script run by /bin/sh:
// where script and interpreter are looked for, the command line, the success
// rule (an output of this run, not one left from before), the password that
// never shows, and the stop that ends the script with what it started.

#include "jobs/runners/pdf2docx_script_location.h"
#include "jobs/runners/pdf2docx_script_runner.h"
#include "platform/process/process_group.h"
#include "support/fake_programs.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Varnethert;
using FakePrograms::EnvironmentGuard;

namespace {

// A Qt message handler is a plain function pointer and cannot capture anything, so the collected
// lines have to live at file scope. The test that reads them clears the list first.
QStringList loggedMessages;

void collectMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    loggedMessages << message;
}

} // namespace

class TestPdf2docxScript : public QObject {
    Q_OBJECT

    QTemporaryDir work;
    // Lies in a folder whose name has a space and non-ASCII letters, so quoting or encoding
    // mistakes on the way to the script show up.
    QString input;
    QString output;

    // Points the runner at the fake script. The guard belongs to the calling test, which can
    // therefore override a single variable afterwards, as missingPiecesAreNamed() does.
    void useFake(EnvironmentGuard& env, const QString& mode)
    {
        env.set("KALEMBRITE_PDF2DOCX_PYTHON", QStringLiteral("/bin/sh"));
        env.set("KALEMBRITE_PDF2DOCX_SCRIPT", FakePrograms::fakePdf2docxScript());
        env.set("FAKE_SCRIPT_MODE", mode);
        env.set("FAKE_ARGS_FILE", work.filePath(QStringLiteral("args.txt")));
        env.set("FAKE_PID_FILE", work.filePath(QStringLiteral("helper.pid")));
    }

    // Lists hidden files too: the runner's temporary output starts with a dot, and without
    // QDir::Hidden a leftover one would go unseen on Unix.
    QStringList outputFolderEntries() const
    {
        return QDir(QFileInfo(output).path()).entryList(QDir::Files | QDir::Hidden);
    }

private slots:
    // QtTest calls this before each test function and each data row. The temporary folder is
    // shared by them, so what one run wrote is still there for the next unless it is removed here.
    void init()
    {
        QVERIFY(work.isValid());
        QDir().mkpath(work.filePath(QStringLiteral("in 文件")));
        QDir().mkpath(work.filePath(QStringLiteral("out")));
        input = work.filePath(QStringLiteral("in 文件/report.pdf"));
        QVERIFY(TestFiles::write(input, "%PDF-1.4 stand-in"));
        output = work.filePath(QStringLiteral("out/report.docx"));
        QFile::remove(output);
        // A pid left by an earlier run would make the stop test act on a helper that is not its
        // own.
        QFile::remove(work.filePath(QStringLiteral("helper.pid")));
    }

    void scriptAndInterpreterAreFound()
    {
        EnvironmentGuard env;
        env.set("KALEMBRITE_PDF2DOCX_SCRIPT", FakePrograms::fakePdf2docxScript());
        env.set("KALEMBRITE_PDF2DOCX_PYTHON", QStringLiteral("/bin/sh"));
        QString python;
        QString script;
        QVERIFY(isPdf2docxAvailable(&python, &script));
        QCOMPARE(python, QStringLiteral("/bin/sh"));
        QCOMPARE(script, FakePrograms::fakePdf2docxScript());
        // Both out parameters may be null when the caller wants only the yes or no.
        QVERIFY(isPdf2docxAvailable(nullptr, nullptr));

        // Nothing beside the test program: no script, and the interpreter
        // falls back to a name the search path resolves.
        env.set("KALEMBRITE_PDF2DOCX_SCRIPT", work.filePath(QStringLiteral("missing.py")));
        env.set("KALEMBRITE_PDF2DOCX_PYTHON", work.filePath(QStringLiteral("missing-python")));
        QVERIFY(!isPdf2docxAvailable(&python, &script));
        // The variable still holds the path from the first call, so an empty value proves that a
        // failed lookup clears it.
        QVERIFY(script.isEmpty());
        QVERIFY2(python == QLatin1String("python") || python == QLatin1String("python3"), qPrintable(python));
    }

    void commandLine_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("no password") << QString();
        QTest::newRow("password") << QStringLiteral("s3cret pw");
    }

    void commandLine()
    {
        QFETCH(QString, password);
        EnvironmentGuard env;
        useFake(env, QStringLiteral("write"));
        QString error;
        QVERIFY2(runPdf2docx(input, output, password, &error), qPrintable(error));
        // The fake script records one argument per line. A path or password with a space must come
        // back as one entry; had it been split, the list compared below would be longer.
        QStringList arguments = QString::fromLocal8Bit(TestFiles::bytes(work.filePath(QStringLiteral("args.txt"))))
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The script writes a hidden file beside the output, which only a
        // finished run puts in place.
        QVERIFY(arguments.size() >= 2);
        // Taking out the temporary name, which differs from run to run, leaves a list that can be
        // compared exactly: input, temporary file, --password, password becomes input, --password,
        // password. The size check above keeps the index valid.
        const QFileInfo written(arguments.takeAt(1));
        QCOMPARE(written.absolutePath(), QFileInfo(output).absolutePath());
        QVERIFY2(written.fileName().startsWith(QLatin1String(".km_")) && written.fileName().endsWith(QLatin1String(".tmp.docx")),
                 qPrintable(written.fileName()));
        // After a good run the temporary file is gone, and its content is found under the output
        // name.
        QVERIFY(!written.exists());
        QStringList expected{QDir::toNativeSeparators(input)};
        if (!password.isEmpty())
            expected << QStringLiteral("--password") << password;
        QCOMPARE(arguments, expected);
        QCOMPARE(TestFiles::bytes(output), QByteArray("fresh output"));
    }

    void passwordNeverShowsInTheLogOrTheMessage()
    {
        EnvironmentGuard env;
        useFake(env, QStringLiteral("fail"));
        const QString password = QStringLiteral("Tiger-7781");
        loggedMessages.clear();
        // The handler applies to the whole process. It is put back before the first QVERIFY,
        // because a failing check returns from the function at once and would leave the collector
        // installed.
        const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
        QString error;
        const bool ok = runPdf2docx(input, output, password, &error);
        qInstallMessageHandler(previous);
        QVERIFY(!ok);
        QVERIFY2(error.startsWith(QStringLiteral("script failed: ")), qPrintable(error));
        // The fake's failure text repeats its command line, so the option is expected to survive
        // with only its value masked.
        QVERIFY(error.contains(QStringLiteral("--password ***")));
        QVERIFY(!error.contains(password));
        // With nothing logged, the loop below would pass without having checked a single line.
        QVERIFY(!loggedMessages.isEmpty());
        for (const QString& message : std::as_const(loggedMessages))
            QVERIFY2(!message.contains(password), qPrintable(message));
    }

    void onlyThisRunsOutputCounts_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("oldOutput");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::newRow("writes, replacing the old file") << "write" << true << true << QString();
        // A runner that only looked for a file at the output path would take the old one for a
        // success here.
        QTest::newRow("exit 0, nothing written, old file there") << "silent" << true << false << "pdf2docx 转换失败";
        QTest::newRow("exit 0, nothing written") << "silent" << false << false << "pdf2docx 转换失败";
        // The data function runs before init() prepares the row, so the paths go in as
        // placeholders that the test fills in. The two-argument arg() replaces both markers in one
        // pass.
        QTest::newRow("half an output, then exit 1")
            << "partial" << true << false
            << QStringLiteral("stopped midway: %1 %2")
                   .arg(QDir::toNativeSeparators(QStringLiteral("%IN%")), QStringLiteral("%OUT%/.km_"));
    }

    void onlyThisRunsOutputCounts()
    {
        QFETCH(QString, mode);
        QFETCH(bool, oldOutput);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        error.replace(QStringLiteral("%IN%"), QDir::toNativeSeparators(input))
            .replace(QStringLiteral("%OUT%"), QDir::toNativeSeparators(QFileInfo(output).absolutePath()));
        EnvironmentGuard env;
        useFake(env, mode);
        if (oldOutput)
            QVERIFY(TestFiles::write(output, "an older conversion"));
        QString message;
        QCOMPARE(runPdf2docx(input, output, QString(), &message), ok);
        // The row that names the temporary file can be compared only up to its changing part; the
        // others must match in full. For the successful row that means an empty message.
        QVERIFY2(error.contains(QLatin1String("/.km_")) ? message.startsWith(error) : message == error,
                 qPrintable(message));
        if (ok)
            QCOMPARE(TestFiles::bytes(output), QByteArray("fresh output"));
        else if (oldOutput)
            QCOMPARE(TestFiles::bytes(output), QByteArray("an older conversion"));
        else
            QVERIFY(!QFileInfo::exists(output));
        // Catches temporary files left behind. With "silent" and no old file the folder must be
        // empty; with an old file only report.docx may be there.
        QCOMPARE(outputFolderEntries(), ok || oldOutput ? QStringList{QStringLiteral("report.docx")} : QStringList());
    }

    void stopEndsTheScriptAndWhatItStarted()
    {
        EnvironmentGuard env;
        useFake(env, QStringLiteral("hang"));
        QVERIFY(TestFiles::write(output, "an older conversion"));
        const QString pidFile = work.filePath(QStringLiteral("helper.pid"));
        QString error;
        // The callback answers true to go on and false to stop. It turns false once the helper's
        // pid can be read, so the stop comes when the script has already started its helper.
        const bool ok = runPdf2docx(input, output, QString(), &error,
                                    [&] { return FakePrograms::waitForPidFile(pidFile) == 0; });
        QVERIFY(!ok);
        QCOMPARE(error, QStringLiteral("PDF 增强转换超时或已取消"));
        // The pid is that of the process the script started, not of the script, so ending the
        // script alone would not pass.
        QVERIFY(!PlatformProcess::isProcessRunning(FakePrograms::waitForPidFile(pidFile)));
        QCOMPARE(TestFiles::bytes(output), QByteArray("an older conversion"));
    }

    void missingPiecesAreNamed_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("error");
        QTest::newRow("no script") << "script" << "未找到 PDF 增强转换脚本（tools/pdf2docx_convert.py）或 Python。";
        QTest::newRow("no input") << "input" << "输入 PDF 不存在";
        // Only the start of the text is fixed, so the test compares prefixes.
        QTest::newRow("interpreter does not start") << "python" << "无法启动 Python：";
    }

    void missingPiecesAreNamed()
    {
        QFETCH(QString, what);
        QFETCH(QString, error);
        EnvironmentGuard env;
        // Starts from a setup that works and then breaks exactly one piece per row, so the message
        // can have only one cause.
        useFake(env, QStringLiteral("write"));
        QString source = input;
        if (what == QLatin1String("script"))
            env.set("KALEMBRITE_PDF2DOCX_SCRIPT", work.filePath(QStringLiteral("missing.py")));
        else if (what == QLatin1String("input"))
            source = work.filePath(QStringLiteral("missing.pdf"));
        else // a file that is not a program
            env.set("KALEMBRITE_PDF2DOCX_PYTHON", FakePrograms::fakePdf2docxScript());
        QString message;
        QVERIFY(!runPdf2docx(source, output, QString(), &message));
        QVERIFY2(message.startsWith(error), qPrintable(message));
        QVERIFY(!QFileInfo::exists(output));
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display. The moc include after
// it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPdf2docxScript)
#include "test_pdf2docx_script.moc"
