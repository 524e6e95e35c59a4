// The process group that stands in for a job object: the child leads a group
// of its own from the start, and whatever it forked ends with it, however the
// run ends.

#include "platform/process/child_run.h"
#include "platform/process/process_group.h"
#include "support/fake_programs.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace PlatformProcess;

namespace {

// A shell that starts a sleeping helper, writes the helper's pid to the file
// $1 and then either ends ("exit") or waits for the helper ("wait").
ChildCommand forkingChild(const QString& pidFile, const QString& then)
{
    ChildCommand command;
    command.program = QStringLiteral("/bin/sh");
    command.arguments = {QStringLiteral("-c"),
                         QStringLiteral("sleep 1000 & echo $! > \"$1.partial\"; mv \"$1.partial\" \"$1\"; "
                                        "[ \"$2\" = wait ] && wait; exit 0"),
                         QStringLiteral("sh"), pidFile, then};
    return command;
}

} // namespace

class TestProcessGroup : public QObject {
    Q_OBJECT

private slots:
    void childLeadsAGroupOfItsOwn()
    {
        ChildCommand command;
        command.program = QStringLiteral("/bin/sh");
        command.arguments = {QStringLiteral("-c"), QStringLiteral("echo $$ $(cut -d' ' -f5 /proc/$$/stat)")};
        const ChildOutcome outcome = runChildInOwnGroup(command, {});
        QVERIFY(outcome.exitedCleanly());
        const QList<QByteArray> ids = outcome.standardOutput.trimmed().split(' ');
        QCOMPARE(ids.size(), 2);
        QCOMPARE(ids[0], ids[1]);
        QVERIFY(ids[1].toLongLong() != qint64(::getpgrp()));
    }

    void everythingTheChildStartedEnds_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("expire");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("end");
        QTest::newRow("child ends by itself") << "exit" << false << false << int(ChildEnd::Finished);
        QTest::newRow("time limit passes") << "wait" << true << false << int(ChildEnd::TimedOut);
        QTest::newRow("stopped") << "wait" << false << true << int(ChildEnd::Stopped);
    }

    void everythingTheChildStartedEnds()
    {
        QFETCH(QString, then);
        QFETCH(bool, expire);
        QFETCH(bool, stop);
        QFETCH(int, end);
        QTemporaryDir dir;
        const QString pidFile = dir.filePath(QStringLiteral("helper.pid"));
        ChildLimits limits;
        if (expire)
            limits.deadline = QDeadlineTimer(0);
        // Asked only while the child runs: it answers once the helper exists,
        // so the time limit and the stop always meet a running helper.
        auto keepGoing = [&] { return FakePrograms::waitForPidFile(pidFile) > 0 && !stop; };
        const ChildOutcome outcome = runChildInOwnGroup(forkingChild(pidFile, then), limits, {}, keepGoing);
        QCOMPARE(int(outcome.end), end);
        const qint64 helper = FakePrograms::waitForPidFile(pidFile);
        QVERIFY(helper > 0);
        QVERIFY(!isProcessRunning(helper));
    }

    void programThatDoesNotStartSaysWhy()
    {
        ChildCommand command;
        command.program = QStringLiteral("/nonexistent/program");
        bool started = false;
        const ChildOutcome outcome = runChildInOwnGroup(command, {}, [&] { started = true; });
        QCOMPARE(int(outcome.end), int(ChildEnd::NotStarted));
        QVERIFY(!outcome.startError.isEmpty());
        QVERIFY(!started);
    }

    void ownerEndsTheGroupWhenItGoes()
    {
        QTemporaryDir dir;
        const QString pidFile = dir.filePath(QStringLiteral("helper.pid"));
        const ChildCommand command = forkingChild(pidFile, QStringLiteral("wait"));
        QProcess process;
        ProcessGroup::leadNewGroupOnStart(process);
        process.start(command.program, command.arguments);
        QVERIFY(process.waitForStarted());
        const qint64 helper = FakePrograms::waitForPidFile(pidFile);
        QVERIFY(helper > 0);
        {
            ProcessGroup first = ProcessGroup::ledBy(process);
            QVERIFY(!first.isEmpty());
            ProcessGroup second(std::move(first));
            QVERIFY(first.isEmpty());
            QVERIFY(second.hasRunningMembers());
            QVERIFY(isProcessRunning(helper));
        }
        QVERIFY(!isProcessRunning(helper));
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    }
};

QTEST_GUILESS_MAIN(TestProcessGroup)
#include "test_process_group.moc"
