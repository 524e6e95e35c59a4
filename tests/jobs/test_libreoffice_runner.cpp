// The LibreOffice runner against a fake soffice: its command line and
// environment, the checks of what soffice produced, the time limit and the
// stop, and that neither a failure nor anything soffice started outlives the
// call or touches an existing output.

#include "jobs/runners/libreoffice_runner.h"
#include "jobs/runners/soffice_location.h"
#include "platform/process/process_group.h"
#include "support/fake_programs.h"
#include "support/test_files.h"
#include "support/pdf_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Varnethert;
using FakePrograms::EnvironmentGuard;

namespace {

// Empty parts are dropped, so the newline at the end of the file adds no entry and the indexes
// used below match the lines written.
QStringList lines(const QString& path)
{
    return QString::fromLocal8Bit(TestFiles::bytes(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The fixtures are written once and only read afterwards. Output, pid and argument files go to
// folders local to each test, so no test sees what another one left.
class TestLibreOfficeRunner : public QObject {
    Q_OBJECT

    QTemporaryDir fixtures;
    // Also the expected result: a successful run must deliver exactly these bytes.
    QString pdf;     // what the fake "converts" to
    QString source;  // an Office file the fake never reads

    // One fake run in `mode`; the pid and argument files go to `work`.
    void useFake(EnvironmentGuard& env, const QString& mode, const QTemporaryDir& work)
    {
        // Has to be set before the conversion starts, because the program is looked up through
        // this variable. A test may set it again afterwards to replace the fake.
        env.set("KALEMBRITE_SOFFICE", FakePrograms::fakeSoffice());
        env.set("FAKE_SOFFICE_MODE", mode);
        env.set("FAKE_PDF", pdf);
        env.set("FAKE_PID_FILE", work.filePath(QStringLiteral("helper.pid")));
        env.set("FAKE_ARGS_FILE", work.filePath(QStringLiteral("args.txt")));
    }

private slots:
    void initTestCase()
    {
        pdf = fixtures.filePath(QStringLiteral("two-pages.pdf"));
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(2), pdf));
        // The capital suffix is deliberate: the command line test expects the private copy to be
        // called "input.docx", in lower case.
        source = fixtures.filePath(QStringLiteral("Report.DOCX"));
        // The content only has to be non-empty, since an empty source is refused before soffice
        // runs.
        QVERIFY(TestFiles::write(source, "PK not really a package"));
    }

    void convertsWithTheFixedCommandLineInAPrivateFolder()
    {
        QTemporaryDir work;
        EnvironmentGuard env;
        useFake(env, QStringLiteral("pdf"), work);
        const QString output = work.filePath(QStringLiteral("Report.pdf"));
        // A file already stands at the output name, so this run also shows that a successful
        // conversion replaces it.
        QVERIFY(TestFiles::write(output, "an older conversion"));
        QList<int> progress;
        const OfficeConvertResult result =
            convertWithLibreOffice(source, output, [&](int percent) { progress << percent; });
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.outputPath, output);
        QCOMPARE(TestFiles::bytes(output), TestFiles::bytes(pdf));
        // 100 comes last and belongs to success alone; the failure test below checks that it is
        // never reported there.
        QCOMPARE(progress, (QList<int>{10, 90, 100}));

        const QStringList args = lines(work.filePath(QStringLiteral("args.txt")));
        // Twelve arguments for soffice, indexes 0 to 11, and two lines that the fake adds about
        // itself: its working folder and its search path.
        QCOMPARE(args.size(), 14);
        // A profile of its own keeps the run apart from the user's LibreOffice settings and from
        // an instance that is already open.
        QVERIFY2(args[0].startsWith(QStringLiteral("-env:UserInstallation=file:///")), qPrintable(args[0]));
        QVERIFY(args[0].endsWith(QStringLiteral("/profile")));
        // mid(1, 9) covers indexes 1 to 9. The last of them is "--outdir", so index 10 has to be
        // the folder it names.
        QCOMPARE(args.mid(1, 9), (QStringList{"--headless", "--norestore", "--nolockcheck", "--nodefault", "--nologo",
                                              "--nofirststartwizard", "--convert-to", "pdf", "--outdir"}));
        const QString outFolder = args[10];
        QVERIFY(outFolder.endsWith(QStringLiteral("/out")));
        // The profile, the "out" folder and the copied input all go into the private folder, so
        // the parent of "out" is where the copy must be. The original path never reaches soffice.
        QCOMPARE(args[11], QFileInfo(outFolder).path() + QStringLiteral("/input.docx"));
        const QString fakeFolder = QFileInfo(FakePrograms::fakeSoffice()).absolutePath();
        QCOMPARE(args[12], QStringLiteral("cwd=") + fakeFolder);
        // The search path is the program's own folder followed by the two system folders, whatever
        // PATH this test was started with.
        QCOMPARE(args[13], QStringLiteral("path=") + fakeFolder + QStringLiteral(":/usr/bin:/bin"));
        // The private folder and the helper soffice left running are gone.
        QVERIFY(!QFileInfo::exists(QFileInfo(outFolder).path()));
        QVERIFY(!PlatformProcess::isProcessRunning(
            FakePrograms::waitForPidFile(work.filePath(QStringLiteral("helper.pid")))));
    }

    void failuresLeaveTheOldOutputAndNoProcess_data()
    {
        // "mode" selects how the fake misbehaves, "totalMs" is the time limit and "stop" makes the
        // caller cancel. An empty "logged" means that no warning is expected.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("totalMs");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("message");
        // What LibreOffice prints goes to the log; the reason is this program's own.
        QTest::addColumn<QString>("logged");
        QTest::newRow("cannot load the file") << "nothing" << 180000 << false
                                              << "LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）"
                                              << "Error: source file could not be loaded";
        // The expected warning holds exactly 1000 characters of error output, so a longer or
        // shorter excerpt fails.
        QTest::newRow("long error output") << "noisy" << 180000 << false << "LibreOffice 未生成输出文件"
                                           << QString(1000, QLatin1Char('x'));
        QTest::newRow("non-zero exit") << "fail" << 180000 << false << "LibreOffice 未生成输出文件"
                                       << "fatal: cannot convert";
        QTest::newRow("not a PDF") << "garbage" << 180000 << false << "LibreOffice 输出不是有效 PDF" << QString();
        QTest::newRow("too short") << "short" << 180000 << false << "LibreOffice 输出不是有效 PDF" << QString();
        // This output gets past the check that turns down the two rows above and fails when the
        // PDF is opened, hence its own message.
        QTest::newRow("PDF that does not open") << "broken" << 180000 << false << "LibreOffice 生成的 PDF 无法打开"
                                                << QString();
        // The limit of 0 has already run out when it is first compared, so the row needs no real
        // waiting time.
        QTest::newRow("hangs past the time limit") << "hang" << 0 << false << "LibreOffice 转换超时" << QString();
        QTest::newRow("hangs until stopped") << "hang" << 180000 << true << "LibreOffice 转换已取消" << QString();
    }

    void failuresLeaveTheOldOutputAndNoProcess()
    {
        QFETCH(QString, mode);
        QFETCH(int, totalMs);
        QFETCH(bool, stop);
        QFETCH(QString, message);
        QFETCH(QString, logged);
        QTemporaryDir work;
        EnvironmentGuard env;
        useFake(env, mode, work);
        // ignoreMessage() does more than silence the warning: the test fails if this exact text
        // never arrives. It has to be registered before the conversion runs.
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("[LibreOffice] error output: ") + logged));
        // Separate from "work", where the fake writes its pid and argument files; otherwise the
        // folder listing below would find those too.
        QTemporaryDir outputFolder;
        const QString output = outputFolder.filePath(QStringLiteral("Report.pdf"));
        QVERIFY(TestFiles::write(output, "an older conversion"));
        const QString pidFile = work.filePath(QStringLiteral("helper.pid"));
        const bool hangs = mode == QLatin1String("hang");
        // A hanging fake is stopped or timed out only once its helper runs.
        auto keepGoing = [&] { return (!hangs || FakePrograms::waitForPidFile(pidFile) > 0) && !stop; };
        // Just the total time is changed; the other limits keep their defaults.
        LibreOfficeLimits limits;
        limits.totalMs = totalMs;
        QList<int> progress;
        const OfficeConvertResult result = convertWithLibreOffice(
            source, output, [&](int percent) { progress << percent; }, keepGoing, limits);
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        // The output path is filled in on failure too, so a caller cannot take it as a sign of
        // success.
        QCOMPARE(result.outputPath, output);
        QCOMPARE(TestFiles::bytes(output), QByteArray("an older conversion"));
        // Just the old file may be there: a partly written or temporary file beside it would fail
        // the comparison.
        QCOMPARE(QDir(outputFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Report.pdf")});
        // Earlier steps such as 10 or 90 may have been reported before the failure, but completion
        // must not be.
        QVERIFY(!progress.contains(100));
        if (hangs)
            QVERIFY(!PlatformProcess::isProcessRunning(FakePrograms::waitForPidFile(pidFile)));
        const QStringList args = lines(work.filePath(QStringLiteral("args.txt")));
        // Guards the access to index 10 below, which would be out of range if the fake had never
        // written its arguments.
        QVERIFY(args.size() > 10);
        // The private folder has to go after a failure, a timeout and a stop just as it does after
        // success.
        QVERIFY(!QFileInfo::exists(QFileInfo(args[10]).path()));
    }

    void sourcesItCannotUse_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("soffice");
        QTest::addColumn<QString>("message");
        // An empty file would come back as a blank page.
        QTest::newRow("empty source") << QByteArray() << "fake" << "无法读取输入文件";
        // Here the source is usable and the configured program is the problem, so the message must
        // be about starting it and not about the input.
        QTest::newRow("soffice does not start") << QByteArray("PK") << "not executable" << "LibreOffice 启动失败";
    }

    void sourcesItCannotUse()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, soffice);
        QFETCH(QString, message);
        QTemporaryDir work;
        EnvironmentGuard env;
        // Mode "pdf" would succeed, so a failure here comes from the source or the program under
        // test.
        useFake(env, QStringLiteral("pdf"), work);
        if (soffice != QLatin1String("fake"))
            env.set("KALEMBRITE_SOFFICE", FakePrograms::fakePdf2docxScript());
        const QString input = work.filePath(QStringLiteral("in.docx"));
        QVERIFY(TestFiles::write(input, content));
        const QString output = work.filePath(QStringLiteral("in.pdf"));
        // The progress callback is empty and the last two arguments are left out, which the runner
        // has to accept.
        const OfficeConvertResult result = convertWithLibreOffice(input, output, {});
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        // Nothing stood at this name before, so an existing file could only come from the failed
        // run.
        QVERIFY(!QFileInfo::exists(output));
    }

    void sourceWithoutSuffixIsCopiedAsInputDot()
    {
        QTemporaryDir work;
        EnvironmentGuard env;
        useFake(env, QStringLiteral("pdf"), work);
        // With no suffix there is nothing to put after the dot: "input." plus an empty suffix
        // gives "input.".
        const QString input = work.filePath(QStringLiteral("README"));
        QVERIFY(TestFiles::write(input, "PK"));
        const OfficeConvertResult result = convertWithLibreOffice(input, work.filePath(QStringLiteral("README.pdf")), {});
        QVERIFY2(result.success, qPrintable(result.message));
        QVERIFY(lines(work.filePath(QStringLiteral("args.txt")))[11].endsWith(QStringLiteral("/input.")));
    }

    void unwritableOutputFails()
    {
        QTemporaryDir work;
        EnvironmentGuard env;
        useFake(env, QStringLiteral("pdf"), work);
        // Neither "missing" nor "folder" exists, and the runner is not expected to create them.
        // The fake itself converts normally, so the failure belongs to the last step, writing the
        // result.
        const OfficeConvertResult result =
            convertWithLibreOffice(source, work.filePath(QStringLiteral("missing/folder/Report.pdf")), {});
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("无法写出输出文件"));
    }

    // A link at the output name is replaced by the output; its target stays.
    void linkAtTheOutputNameIsReplaced()
    {
        QTemporaryDir work;
        QTemporaryDir outside;
        EnvironmentGuard env;
        useFake(env, QStringLiteral("pdf"), work);
        // The target lies in a different folder, so writing through the link would damage a file
        // outside the output folder.
        const QString victim = outside.filePath(QStringLiteral("victim.txt"));
        QVERIFY(TestFiles::write(victim, "keep me"));
        const QString output = work.filePath(QStringLiteral("Report.pdf"));
        // QFile::link() takes the target first and the name of the new link second.
        QVERIFY(QFile::link(victim, output));
        const OfficeConvertResult result = convertWithLibreOffice(source, output, {});
        QVERIFY2(result.success, qPrintable(result.message));
        // Checked apart from the content, because output written through the link would read back
        // correctly as well.
        QVERIFY(!QFileInfo(output).isSymLink());
        QCOMPARE(TestFiles::bytes(output), TestFiles::bytes(pdf));
        QCOMPARE(TestFiles::bytes(victim), QByteArray("keep me"));
    }

    void sofficeIsFoundAndRunsWithASmallSearchPath()
    {
        EnvironmentGuard env;
        env.set("KALEMBRITE_SOFFICE", FakePrograms::fakeSoffice());
        QCOMPARE(findSoffice(), FakePrograms::fakeSoffice());
        // A path that names no program means no LibreOffice, not some
        // other copy of it.
        env.set("KALEMBRITE_SOFFICE", QStringLiteral("/nonexistent/soffice"));
        QTest::ignoreMessage(QtWarningMsg, "[LibreOffice] KALEMBRITE_SOFFICE names no program, LibreOffice not used: "
                                           "/nonexistent/soffice");
        QCOMPARE(findSoffice(), QString());
        // The variable can be changed between calls in one process, so findSoffice() has to read
        // it anew and may not remember an earlier answer.
        env.unset("KALEMBRITE_SOFFICE");
        // The expected path is worked out from what this machine has, /usr/bin first, so the test
        // passes with LibreOffice installed in either place or not at all.
        const QString system = QFileInfo::exists(QStringLiteral("/usr/bin/soffice"))
            ? QStringLiteral("/usr/bin/soffice")
            : QFileInfo::exists(QStringLiteral("/usr/lib/libreoffice/program/soffice"))
                ? QStringLiteral("/usr/lib/libreoffice/program/soffice")
                : QString();
        QCOMPARE(findSoffice(), system);

        // Nothing needs to exist at this path: the environment is built from the text, and its
        // folder "/opt/lo/program" goes first in PATH.
        const QProcessEnvironment environment = sofficeEnvironment(QStringLiteral("/opt/lo/program/soffice"));
        QCOMPARE(environment.value(QStringLiteral("PATH")), QStringLiteral("/opt/lo/program:/usr/bin:/bin"));
        // HOME is passed on unchanged; the search path is what gets replaced.
        QCOMPARE(environment.value(QStringLiteral("HOME")), qEnvironmentVariable("HOME"));
    }
};

// The runner needs no windows, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestLibreOfficeRunner)
#include "test_libreoffice_runner.moc"
