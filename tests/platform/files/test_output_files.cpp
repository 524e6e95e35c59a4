#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/files/hidden_temp_file.h"
#include "platform/files/output_file_device.h"
#include "platform/files/output_placement.h"
#include "platform/files/output_placement_record.h"
#include "platform/files/run_stop_scope.h"
#include "platform/files/regular_file_read.h"

#include <cerrno>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The marker text keeps a file that can't be opened from looking like an empty one in a
// comparison.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Names starting with a dot are left out by QDir unless Hidden is given, and without it the list
// would be empty whatever was left behind.
QStringList hiddenTemps(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".km_*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// Points the desktop's data folder, and so its trash, at `dataHome` while it
// lives.
class DataHomeGuard {
public:
    explicit DataHomeGuard(const QString& dataHome) : m_old(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    }
    ~DataHomeGuard() { qputenv("XDG_DATA_HOME", m_old); }

private:
    QByteArray m_old;
};

// A small tmpfs mounted at `mountPoint` until the guard ends; not mounted
// where the test may not mount one.
class TmpfsGuard {
public:
    TmpfsGuard(const QString& mountPoint, const char* options, unsigned long flags = 0)
        : m_point(QFile::encodeName(mountPoint))
    {
        QDir().mkpath(mountPoint);
        m_mounted = ::mount("tmpfs", m_point.constData(), "tmpfs", flags, options) == 0;
    }
    ~TmpfsGuard()
    {
        if (m_mounted)
            ::umount2(m_point.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_point;
    bool m_mounted = false;
};

} // namespace

class TestOutputFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // What stands at the output name, whether the run was stopped, and what
    // the output name holds afterwards. A link is replaced, never followed.
    void placement_data()
    {
        QTest::addColumn<QString>("standing"); // "", "file" or "link"
        QTest::addColumn<bool>("stopped");
        // The outcome is carried as an int, which QtTest can store and print without a metatype
        // for the enum.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("afterwards");
        QTest::newRow("nothing") << "" << false << int(Placement::Placed) << QByteArray("new");
        QTest::newRow("old file") << "file" << false << int(Placement::Placed) << QByteArray("new");
        QTest::newRow("link") << "link" << false << int(Placement::Placed) << QByteArray("new");
        // Being stopped does not by itself prevent the output: with nothing to protect at the
        // name, the new file is still placed.
        QTest::newRow("stopped, nothing") << "" << true << int(Placement::Placed) << QByteArray("new");
        QTest::newRow("stopped, old file") << "file" << true << int(Placement::KeptExisting) << QByteArray("old");
        // The target is read through the link, so "victim" shows that the link still stands and
        // still leads to the same file.
        QTest::newRow("stopped, link") << "link" << true << int(Placement::KeptExisting) << QByteArray("victim");
    }

    void placement()
    {
        QFETCH(QString, standing);
        QFETCH(bool, stopped);
        QFETCH(int, outcome);
        QFETCH(QByteArray, afterwards);
        // The row's name serves as its folder, which keeps what one row leaves from being found by
        // the next.
        const QString folder = dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString victim = dir.filePath(QStringLiteral("victim-%1").arg(QTest::currentDataTag()));
        QVERIFY(writeBytes(victim, "victim"));
        const QString target = folder + QStringLiteral("/out.txt");
        if (standing == QLatin1String("file"))
            QVERIFY(writeBytes(target, "old"));
        else if (standing == QLatin1String("link"))
            QVERIFY(QFile::link(victim, target));

        // The scope is given the flag here, and writeOutputFile takes no argument for it, so the
        // scope must be alive during the write. The flag is declared first and therefore outlives
        // it.
        const std::atomic<bool> stopFlag{stopped};
        const RunStopScope scope(stopFlag);
        QCOMPARE(int(writeOutputFile(target, "new")), outcome);
        QCOMPARE(bytesOf(target), afterwards);
        // Checked in every row: had the link been followed, the new bytes would be here.
        QCOMPARE(bytesOf(victim), QByteArray("victim"));
        QCOMPARE(hiddenTemps(folder), QStringList());
        // A file that was kept still has its old mode and may still be a link, so these checks
        // hold only for one newly placed.
        if (outcome == int(Placement::Placed)) {
            QVERIFY(!QFileInfo(target).isSymLink());
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
            // The umask can be read only by setting it, so it is put back at once.
            const mode_t mask = ::umask(022);
            ::umask(mask);
            // A placed file gets the mode of an ordinarily created one, not the 0600 of a
            // temporary file: with a umask of 022 that is 0644.
            QCOMPARE(int(info.st_mode & 0777), int(0666 & ~mask));
        }
    }

    // The link at the output name points into another file system, where no
    // rename can reach: the output is still placed beside the link's name
    // and the file behind the link keeps its bytes.
    void aLinkIntoAnotherFileSystemIsNotFollowed()
    {
        const QString mountPoint = dir.filePath(QStringLiteral("other-fs"));
        QVERIFY(QDir().mkpath(mountPoint));
        if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("no tmpfs can be mounted here (needs root); the same-file-system link case covers the rule");
        // Runs on every way out, also when a check below fails and returns early. MNT_DETACH takes
        // the mount away even if something still uses it, so the temporary folder can be removed
        // afterwards.
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH); });
        const QString victim = mountPoint + QStringLiteral("/victim.docx");
        QVERIFY(writeBytes(victim, "outside the output folder"));
        const QString folder = dir.filePath(QStringLiteral("output"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/report.docx");
        QVERIFY(QFile::link(victim, target));
        QCOMPARE(int(writeOutputFile(target, "converted")), int(Placement::Placed));
        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(bytesOf(target), QByteArray("converted"));
        QCOMPARE(bytesOf(victim), QByteArray("outside the output folder"));
    }

    // A temporary file is private while it is written, and what a dead
    // process left is swept by the next writer; a live writer's file stays.
    void temporaryFilesArePrivateAndStaleOnesAreSwept()
    {
        const QString folder = dir.filePath(QStringLiteral("sweep"));
        QVERIFY(QDir().mkpath(folder));
        const QString mine = createHiddenTempFile(folder, QStringLiteral(".tmp"));
        // The name carries the id of the process that made the file; the sweep needs it to tell a
        // live writer's file from a leftover.
        QVERIFY(QFileInfo(mine).fileName().startsWith(QStringLiteral(".km_%1_").arg(::getpid())));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(mine).constData(), &info), 0);
        // Only the owner may read or write the file while its content is incomplete.
        QCOMPARE(int(info.st_mode & 0777), 0600);

        // A process id above Linux's largest (2^22) never runs.
        const QString crashed = folder + QStringLiteral("/.km_999999999_0123456789abcdef0123456789abcdef.tmp.zip");
        QVERIFY(writeBytes(crashed, "left by a crash"));
        // A further suffix after the known name must not hide a leftover from the sweep.
        QVERIFY(writeBytes(crashed + QStringLiteral(".Xy12Ab"), "libzip's own leftover"));
        // Has the prefix but no process id, so the prefix alone must not be enough for removal.
        const QString unrelated = folder + QStringLiteral("/.km_notes");
        QVERIFY(writeBytes(unrelated, "not ours"));

        // Writing any output into the folder sets off the sweep; nothing else here asks for it.
        QCOMPARE(int(writeOutputFile(folder + QStringLiteral("/out.txt"), "new")), int(Placement::Placed));
        QVERIFY(!QFile::exists(crashed));
        QVERIFY(!QFile::exists(crashed + QStringLiteral(".Xy12Ab")));
        // Its name holds the id of this test process, which is running, so it has to survive.
        QVERIFY(QFile::exists(mine));
        QVERIFY(QFile::exists(unrelated));
    }

    // A file of the user's at the output name is never destroyed: it goes
    // to the trash (its bytes are found there), or, where there is no trash,
    // it stays and the new output takes the next free name, which the
    // thread's record reports. A link is only replaced: the file it points
    // to keeps its bytes and nothing goes to the trash.
    void whatStoodAtTheNameIsKept_data()
    {
        QTest::addColumn<QString>("standing"); // "file", "file and (2)", "link"
        QTest::addColumn<bool>("trash");
        QTest::addColumn<QString>("placedName");
        QTest::addColumn<QStringList>("trashed");
        QTest::newRow("file, trash") << "file" << true << "报告.docx" << QStringList{"报告.docx"};
        QTest::newRow("file, no trash") << "file" << false << "报告 (2).docx" << QStringList();
        QTest::newRow("file and (2), no trash") << "file and (2)" << false << "报告 (3).docx" << QStringList();
        QTest::newRow("link, trash") << "link" << true << "报告.docx" << QStringList();
        QTest::newRow("link, no trash") << "link" << false << "报告.docx" << QStringList();
    }

    void whatStoodAtTheNameIsKept()
    {
        QFETCH(QString, standing);
        QFETCH(bool, trash);
        QFETCH(QString, placedName);
        QFETCH(QStringList, trashed);
        QTemporaryDir scratch;
        const QString folder = scratch.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));
        // Without a trash: the data folder would have to live under a file.
        QVERIFY(writeBytes(scratch.filePath(QStringLiteral("plain-file")), "x"));
        const QString dataHome = scratch.filePath(trash ? QStringLiteral("data") : QStringLiteral("plain-file/data"));
        const DataHomeGuard dataGuard(dataHome);
        const QString target = folder + QStringLiteral("/报告.docx");
        const QString victim = scratch.filePath(QStringLiteral("victim.docx"));
        QVERIFY(writeBytes(victim, "victim"));
        if (standing == QLatin1String("link"))
            QVERIFY(QFile::link(victim, target));
        else
            QVERIFY(writeBytes(target, "the user's own document"));
        if (standing == QLatin1String("file and (2)"))
            QVERIFY(writeBytes(folder + QStringLiteral("/报告 (2).docx"), "an earlier second copy"));

        const OutputPlacementRecord record;
        QCOMPARE(int(writeOutputFile(target, "new")), int(Placement::Placed));
        const QString placed = folder + QLatin1Char('/') + placedName;
        QCOMPARE(record.placedPath(target), placed);
        QCOMPARE(bytesOf(placed), QByteArray("new"));
        QVERIFY(!QFileInfo(placed).isSymLink());
        QCOMPARE(bytesOf(victim), QByteArray("victim"));
        if (placed != target)
            QCOMPARE(bytesOf(target), QByteArray("the user's own document"));
        if (standing == QLatin1String("file and (2)"))
            QCOMPARE(bytesOf(folder + QStringLiteral("/报告 (2).docx")), QByteArray("an earlier second copy"));
        QCOMPARE(hiddenTemps(folder), QStringList());
        const QString trashFiles = dataHome + QStringLiteral("/Trash/files");
        QCOMPARE(QDir(trashFiles).entryList(QDir::Files | QDir::Hidden | QDir::System), trashed);
        for (const QString& name : trashed) {
            QCOMPARE(bytesOf(trashFiles + QLatin1Char('/') + name), QByteArray("the user's own document"));
            QVERIFY(QFile::exists(dataHome + QStringLiteral("/Trash/info/%1.trashinfo").arg(name)));
        }
        // Nothing strays into the working folder when there is no trash.
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + QStringLiteral("/files/报告.docx")));
    }

    // A write that fails leaves the old output whole and no temporary file,
    // and the record keeps the system's reason for the message: a full disk,
    // a read-only folder, a name too long, a folder that is gone.
    void aFailedWriteKeepsTheOldFileAndSaysWhy_data()
    {
        QTest::addColumn<QString>("where"); // "full", "read-only", "long name", "missing folder"
        QTest::addColumn<bool>("device");   // streamed through OutputFileDevice
        QTest::addColumn<int>("error");
        for (const bool device : {false, true}) {
            const char* how = device ? "streamed" : "whole";
            QTest::addRow("full disk, %s", how) << "full" << device << ENOSPC;
            QTest::addRow("read-only, %s", how) << "read-only" << device << EROFS;
        }
        QTest::newRow("name too long") << "long name" << false << ENAMETOOLONG;
        QTest::newRow("missing folder") << "missing folder" << false << ENOENT;
    }

    void aFailedWriteKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(QString, where);
        QFETCH(bool, device);
        QFETCH(int, error);
        QTemporaryDir scratch;
        const QString folder = scratch.filePath(QStringLiteral("disk"));
        const bool readOnly = where == QLatin1String("read-only");
        const bool small = where == QLatin1String("full");
        const TmpfsGuard disk(folder, small ? "size=64k" : "size=1m");
        if ((small || readOnly) && !disk.mounted())
            QSKIP("no tmpfs can be mounted here (needs root)");
        const QString target = folder + QStringLiteral("/out.pdf");
        QVERIFY(writeBytes(target, "old output"));
        if (readOnly)
            QCOMPARE(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

        QString path = target;
        if (where == QLatin1String("long name"))
            path = folder + QLatin1Char('/') + QString(300, QLatin1Char('n')) + QStringLiteral(".pdf");
        else if (where == QLatin1String("missing folder"))
            path = folder + QStringLiteral("/gone/out.pdf");
        const QByteArray bytes(256 * 1024, 'p');
        const OutputPlacementRecord record;
        bool placed = false;
        if (device) {
            const QString staging = createStagingFile(folder);
            OutputFileDevice file(staging);
            if (file.openForWriting())
                file.write(bytes);
            placed = file.finish() == 0 && placeOutputFile(staging, path) == Placement::Placed;
            QVERIFY(file.error() != 0);
            if (!placed && !staging.isEmpty())
                QFile::remove(staging);
        } else {
            placed = writeOutputFile(path, bytes) == Placement::Placed;
        }
        QVERIFY(!placed);
        QCOMPARE(record.writeError(), error);
        QCOMPARE(bytesOf(target), QByteArray("old output"));
        QCOMPARE(hiddenTemps(folder), QStringList());
    }

    // Only regular files are read; a FIFO is refused without blocking, a
    // link to a device before a byte is read.
    void onlyRegularFilesAreRead()
    {
        const QString regular = dir.filePath(QStringLiteral("plain.pdf"));
        QVERIFY(writeBytes(regular, "%PDF-1.7"));
        const QString linkToRegular = dir.filePath(QStringLiteral("link.pdf"));
        QVERIFY(QFile::link(regular, linkToRegular));
        const QString fifo = dir.filePath(QStringLiteral("fifo.pdf"));
        // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the
        // test instead of failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString zero = dir.filePath(QStringLiteral("zero.pdf"));
        // A read to the end of /dev/zero would never finish, so the file type has to be judged by
        // what the link leads to.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));

        QByteArray bytes;
        QString why;
        // For input a link to a regular file is as good as the file itself, unlike the output
        // name, where the link is replaced.
        for (const QString& path : {regular, linkToRegular}) {
            QVERIFY(isRegularFile(path));
            QVERIFY(readRegularFile(path, bytes, why));
            QCOMPARE(bytes, QByteArray("%PDF-1.7"));
        }
        for (const QString& path : {fifo, zero, dir.path(), dir.filePath(QStringLiteral("missing.pdf"))}) {
            QVERIFY(!isRegularFile(path));
            QVERIFY2(!readRegularFile(path, bytes, why), qPrintable(path));
            // At the first refused path the buffer still holds the bytes of the last good read, so
            // this shows that a refusal empties it and no caller can take old content for new.
            QVERIFY(bytes.isEmpty());
            QVERIFY(!why.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestOutputFiles)
#include "test_output_files.moc"
