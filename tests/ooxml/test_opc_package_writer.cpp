/*
 * Checks that packages are built in a temporary file and reach their target only through a
 * successful commit. The usual path is open, fill the container, commit, then read the target back
 * with the package reader, and in two tests also with outside tools. Other tests block the
 * temporary file or the target, raise the stop flag, call methods out of order or drop the writer,
 * and check what is left on disk. The last group covers the escaping of text for XML, including
 * malformed UTF-8.
 */
#include "ooxml/opc_library_session.h"
#include "ooxml/ooxml_names.h"
#include "ooxml/opc_package_reader.h"
#include "ooxml/opc_package_writer.h"
#include "ooxml/xml_escape_text.h"

#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/files/run_stop_scope.h"

#include <sys/stat.h>

#include <memory>

namespace {

// An unreadable file gives empty bytes, so callers compare with non-empty contents to notice a
// file that has gone.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // The destructor closes and flushes the file, so its contents are on disk by the time the
    // caller goes on.
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A small but complete package: properties and one main part.
bool fillPackage(opcContainer* c, const char* mainText)
{
    opcExtensionRegister(c, "rels", OoxmlNames::kCtRelationships);
    opcExtensionRegister(c, "xml", OoxmlNames::kCtXml);
    writeCoreProperties(c, "PDF to DOCX", "Varneth");
    writeAppProperties(c, "Varneth");
    // The explicit type overrides the default that was registered for .xml. The part is checked
    // before the relationship is added, so a failed creation adds none.
    opcPart doc = opcPartCreate(c, "word/document.xml", OoxmlNames::kCtWordDocument, 0);
    if (!doc || opcRelationAdd(c, nullptr, "rIdDoc", "word/document.xml", OoxmlNames::kRelOfficeDocument)
                    == OPC_RELATION_INVALID)
        return false;
    return writePartBytes(c, doc, std::string(mainText));
}

QString mainPartOf(const QString& path)
{
    // Returns a null string when the package can't be opened, which then fails the caller's
    // comparison with the expected text.
    OpcPackageReader reader;
    if (!reader.open(path))
        return {};
    return QString::fromUtf8(readPart(reader.container, QStringLiteral("word/document.xml")));
}

// Looks in the system's temporary folder, which other programs share, so a caller compares two
// listings instead of expecting none.
QStringList tempPackages()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("km_*.tmp.zip")}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestOpcPackageWriter : public QObject {
    Q_OBJECT

    const OpcLibrarySession session;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(session.ok());
    }

    void commitWritesACompletePackage()
    {
        // The inner block destroys the writer before the target is read, which shows that the
        // destructor leaves a committed file in place.
        const QString target = dir.filePath(QStringLiteral("out.docx"));
        {
            OpcPackageWriter writer;
            QString error;
            QVERIFY(writer.open(target, &error));
            // Built beside the target, hidden, readable by its owner only.
            const QFileInfo temp(writer.tempPath);
            // In the target's own folder the temporary file is on the same file system, which a
            // plain rename requires.
            QCOMPARE(temp.absolutePath(), QFileInfo(target).absolutePath());
            QVERIFY(temp.fileName().startsWith(QLatin1String(".km_")));
            QVERIFY(temp.fileName().endsWith(QLatin1String(".tmp.zip")));
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(writer.tempPath).constData(), &info), 0);
            // The mask drops the file type bits and leaves the permissions, here read and write
            // for the owner.
            QCOMPARE(int(info.st_mode & 0777), 0600);
            QVERIFY(fillPackage(writer.container, "<doc>one</doc>"));
            QVERIFY(writer.commit(&error));
            QVERIFY(writer.committed);
            // An empty path after commit means that no temporary file is left for the writer to
            // remove.
            QVERIFY(writer.tempPath.isEmpty());
        }
        QCOMPARE(mainPartOf(target), QStringLiteral("<doc>one</doc>"));

        // The property parts, their relationships and content types.
        OpcPackageReader reader;
        QVERIFY(reader.open(target));
        // Maps each package relationship's id to its target. rIdCore and rIdApp come from the
        // property writers, rIdDoc from fillPackage.
        const QMap<QString, QString> packageRels = [&] {
            QMap<QString, QString> map;
            for (opcRelation r = opcRelationFirst(reader.container, nullptr); r != OPC_RELATION_INVALID;
                 r = opcRelationNext(reader.container, nullptr, r))
                map.insert(QString::fromUtf8(opcRelationGetId(reader.container, nullptr, r)),
                           QString::fromUtf8(opcRelationGetInternalTarget(reader.container, nullptr, r)));
            return map;
        }();
        QCOMPARE(packageRels.value("rIdCore"), QStringLiteral("docProps/core.xml"));
        QCOMPARE(packageRels.value("rIdApp"), QStringLiteral("docProps/app.xml"));
        QCOMPARE(packageRels.value("rIdDoc"), QStringLiteral("word/document.xml"));
        // Both sides are wrapped in QByteArray so that the text is compared and not the pointers.
        QCOMPARE(QByteArray(opcPartGetType(reader.container, opcPartFind(reader.container, "docProps/core.xml", nullptr, 0))),
                 QByteArray(OoxmlNames::kCtCoreProperties));
        const QByteArray core = readPart(reader.container, QStringLiteral("docProps/core.xml"));
        QVERIFY(core.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<cp:coreProperties"));
        QVERIFY(core.contains("<dc:title>PDF to DOCX</dc:title><dc:creator>Varneth</dc:creator>"));
        QVERIFY(readPart(reader.container, QStringLiteral("docProps/app.xml")).contains("<Application>Varneth</Application>"));

        // python-docx reads the properties the same way Word does.
        const auto out = TestEnv::runPythonCode(
            QStringLiteral("import sys, docx\np = docx.opc.package.OpcPackage.open(sys.argv[1])\n"
                           "cp = p.core_properties\nprint(cp.title + '|' + cp.author)\n"),
            {target});
        QVERIFY2(out.ok(), out.standardError.constData());
        QCOMPARE(out.standardOutput.trimmed(), QByteArray("PDF to DOCX|Varneth"));
    }

    void commitReplacesAnExistingFileAndCreatesFolders()
    {
        const QString existing = dir.filePath(QStringLiteral("existing.docx"));
        QVERIFY(writeFile(existing, "old contents"));
        // None of the three folders exists yet, so this target also tests their creation, while
        // the first one tests overwriting.
        const QString nested = dir.filePath(QStringLiteral("made/on/commit/new.docx"));
        for (const QString& target : {existing, nested}) {
            OpcPackageWriter writer;
            QVERIFY(writer.open(target));
            QVERIFY(fillPackage(writer.container, "<doc>new</doc>"));
            QString error;
            QVERIFY2(writer.commit(&error), qPrintable(error));
            QCOMPARE(mainPartOf(target), QStringLiteral("<doc>new</doc>"));
        }
    }

    void failedCloseLeavesTheOldTargetUntouched()
    {
        // A folder takes the temporary file's place before commit: the
        // container cannot finish the package, and the old target survives.
        const QString target = dir.filePath(QStringLiteral("keep.docx"));
        QVERIFY(writeFile(target, "precious"));
        OpcPackageWriter writer;
        QVERIFY(writer.open(target));
        // Copied now because commit may clear the writer's path, and the folder put there has to
        // be removed at the end.
        const QString temp = writer.tempPath;
        QVERIFY(fillPackage(writer.container, "<doc>lost</doc>"));
        QVERIFY(QFile::remove(temp));
        // The subfolder keeps the obstacle from being empty, so a simple remove or rename can't
        // clear it away.
        QVERIFY(QDir().mkpath(temp + QStringLiteral("/in-the-way")));
        QString error;
        QVERIFY(!writer.commit(&error));
        // The message names the target the user chose, not the hidden temporary file.
        QCOMPARE(error, QStringLiteral("无法写入输出文件：%1").arg(target));
        QVERIFY(!writer.committed);
        QCOMPARE(fileBytes(target), QByteArray("precious"));
        QVERIFY(QDir(temp).removeRecursively());
    }

    // A link at the output name is replaced by the package, never written
    // through; a stopped run keeps a file that stands at the target and
    // writes its package only where none does.
    void commitReplacesALinkAndAStoppedRunKeepsAnExistingFile()
    {
        const QString victim = dir.filePath(QStringLiteral("victim.txt"));
        QVERIFY(writeFile(victim, "outside the output"));
        const QString linked = dir.filePath(QStringLiteral("linked.docx"));
        // Makes linked.docx a symbolic link to the victim file. Writing through it would change
        // the victim, whose contents are checked after the commit.
        QVERIFY(QFile::link(victim, linked));
        {
            OpcPackageWriter writer;
            QVERIFY(writer.open(linked));
            QVERIFY(fillPackage(writer.container, "<doc>new</doc>"));
            QVERIFY(writer.commit());
        }
        QVERIFY(!QFileInfo(linked).isSymLink());
        QCOMPARE(mainPartOf(linked), QStringLiteral("<doc>new</doc>"));
        QCOMPARE(fileBytes(victim), QByteArray("outside the output"));

        const QString old = dir.filePath(QStringLiteral("old.docx"));
        QVERIFY(writeFile(old, "complete earlier output"));
        const QString fresh = dir.filePath(QStringLiteral("fresh.docx"));
        // The flag is already set when the writers open. It is declared before the scope that
        // refers to it, so it is destroyed after it.
        const std::atomic<bool> stopped{true};
        const RunStopScope scope(stopped);
        for (const QString& target : {old, fresh}) {
            OpcPackageWriter writer;
            QVERIFY(writer.open(target));
            QVERIFY(fillPackage(writer.container, "<doc>partial</doc>"));
            // With the stop flag raised, commit returns false for old, where a file stands, and
            // true for fresh, where none does.
            QCOMPARE(writer.commit(), target == fresh);
        }
        QCOMPARE(fileBytes(old), QByteArray("complete earlier output"));
        QCOMPARE(mainPartOf(fresh), QStringLiteral("<doc>partial</doc>"));
        // The refused commit must not leave its temporary file either; by now each writer has been
        // destroyed.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral(".km_*")}, QDir::Files | QDir::Hidden), QStringList());
    }

    void aTargetThatCannotBeReplacedIsReported()
    {
        // A folder in the way of the target cannot be replaced by a file.
        const QString target = dir.filePath(QStringLiteral("occupied.docx"));
        // The folder has contents, so it can't be swapped out like an empty one, and the last
        // check confirms they are still there.
        QVERIFY(QDir().mkpath(target + QStringLiteral("/inside")));
        OpcPackageWriter writer;
        QVERIFY(writer.open(target));
        QVERIFY(fillPackage(writer.container, "<doc/>"));
        QString error;
        QVERIFY(!writer.commit(&error));
        // This message differs from that of a failed close: here the package itself was finished
        // and only the final replacement failed.
        QCOMPARE(error, QStringLiteral("无法覆盖已有文件：%1").arg(target));
        QVERIFY(QFileInfo(target + QStringLiteral("/inside")).isDir());
    }

    void misuseIsReported()
    {
        const QString target = dir.filePath(QStringLiteral("misuse.docx"));
        OpcPackageWriter writer;
        QString error;
        QVERIFY(!writer.commit(&error));
        QCOMPARE(error, QStringLiteral("写入容器未打开"));
        QVERIFY(writer.open(target, &error));
        // Kept to show that the refused second open changes neither the container nor the
        // temporary path; the package can still be filled and committed afterwards.
        opcContainer* first = writer.container;
        const QString firstTemp = writer.tempPath;
        QVERIFY(!writer.open(dir.filePath(QStringLiteral("other.docx")), &error));
        QCOMPARE(error, QStringLiteral("写入容器已打开"));
        QCOMPARE(writer.container, first);
        QCOMPARE(writer.tempPath, firstTemp);
        QVERIFY(fillPackage(writer.container, "<doc/>"));
        QVERIFY(writer.commit(nullptr)); // a null error pointer is fine
        // A committed writer counts as not open, so a second commit reports the same error as one
        // before any open.
        QVERIFY(!writer.commit(&error));
        QCOMPARE(error, QStringLiteral("写入容器未打开"));
    }

    void abandonedWritersLeaveNothingBehind()
    {
        const QStringList before = tempPackages();
        const QString target = dir.filePath(QStringLiteral("abandoned.docx"));
        QString firstTemp;
        {
            // Held by pointer in an inner block, so both writers are destroyed there without a
            // commit. Two writers on one target need different temporary names, or they would
            // overwrite each other's work.
            auto a = std::make_unique<OpcPackageWriter>();
            auto b = std::make_unique<OpcPackageWriter>();
            QVERIFY(a->open(target));
            QVERIFY(b->open(target));
            QVERIFY(a->tempPath != b->tempPath);
            // Only the first writer is filled, so the cleanup is tried both with content written
            // and with none.
            QVERIFY(fillPackage(a->container, "<doc/>"));
            firstTemp = a->tempPath;
            QVERIFY(QFile::exists(firstTemp));
        }
        QVERIFY(!QFile::exists(firstTemp));
        QVERIFY(!QFile::exists(target));
        QCOMPARE(tempPackages(), before);
    }

    void writePartBytesNeedsAPart()
    {
        OpcPackageWriter writer;
        QVERIFY(writer.open(dir.filePath(QStringLiteral("parts.docx"))));
        QVERIFY(!writePartBytes(writer.container, nullptr, std::string("x")));
        opcPart part = opcPartCreate(writer.container, "a.xml", OoxmlNames::kCtXml, 0);
        QVERIFY(writePartBytes(writer.container, part, std::string("<a/>")));
        // The first write used up the part's stream. The refusal leaves the container usable, as
        // the commit below shows.
        QVERIFY(!writePartBytes(writer.container, part, std::string("<again/>"))); // one stream per part
        // A part that cannot be created writes nothing, and the caller goes on.
        writeCoreProperties(writer.container, "t", "c");
        // The second call finds the core properties part already there and can't create it again;
        // the commit must still succeed.
        writeCoreProperties(writer.container, "t", "c");
        QVERIFY(writer.commit());
    }

    void xmlEscapeText_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("markup") << QByteArray("\"&'<>") << QByteArray("&quot;&amp;&apos;&lt;&gt;");
        // Form feed, carriage return, 01 and 1F are removed, while tab and line feed stay.
        QTest::newRow("controls") << QByteArray("a\fb\rc\td\ne\x01\x1f") << QByteArray("abc\td\ne");
        QTest::newRow("delete kept") << QByteArray("a\x7f") << QByteArray("a\x7f");
        QTest::newRow("chinese") << QByteArray("中文，测试") << QByteArray("中文，测试");
        QTest::newRow("four-byte") << QByteArray("\xf0\x9f\x98\x80!") << QByteArray("\xf0\x9f\x98\x80!");
        // The literals are split because a hex escape takes in every hex digit that follows, so
        // "\xbe" and "b" written together would be read as one escape.
        QTest::newRow("U+FFFE and U+FFFF") << QByteArray("a\xef\xbf\xbe" "b\xef\xbf\xbf" "c") << QByteArray("abc");
        QTest::newRow("U+FFFD kept") << QByteArray("\xef\xbf\xbd") << QByteArray("\xef\xbf\xbd");
        QTest::newRow("stray continuation") << QByteArray("a\x80" "b") << QByteArray("ab");
        // E4 opens a three-byte sequence but only one more byte follows, so both bytes are
        // dropped.
        QTest::newRow("truncated sequence") << QByteArray("a\xe4\xb8") << QByteArray("a");
        // The broken sequence must not swallow the next character, which still has to be escaped.
        QTest::newRow("truncated then ascii") << QByteArray("\xe4\xb8<") << QByteArray("&lt;");
        // C0 AF encodes the slash in two bytes where one would do; such overlong forms are not
        // valid UTF-8, and both bytes go.
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf" "x") << QByteArray("x");
        QTest::newRow("overlong three-byte") << QByteArray("\xe0\x80\xaf" "x") << QByteArray("x");
        // ED A0 80 would be U+D800, a surrogate, which XML text may not contain.
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80" "x") << QByteArray("x");
        // F4 90 80 80 would be U+110000, one past the last code point, U+10FFFF.
        QTest::newRow("beyond unicode") << QByteArray("\xf4\x90\x80\x80" "x") << QByteArray("x");
        QTest::newRow("invalid lead") << QByteArray("\xff\xfe" "x") << QByteArray("x");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void xmlEscapeText()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        // The :: reaches the free function, which this slot of the same name hides.
        const std::string out = ::xmlEscapeText(input.toStdString());
        QCOMPARE(QByteArray::fromStdString(out), expected);
    }

    void escapedTextIsAlwaysWellFormed()
    {
        // Every byte value, in every position, gives text an XML parser takes.
        std::string all;
        // Three rounds give 768 bytes. Steps of 7 and 9 are odd, so those rounds go through all
        // 256 values in different orders; the step of 8 in between repeats 32 values. Each byte
        // therefore meets different neighbours.
        for (int round = 0; round < 3; ++round)
            for (int b = 0; b < 256; ++b)
                all.push_back(char((b * (round + 7)) & 0xff));
        const std::string doc = "<t>" + ::xmlEscapeText(all) + "</t>";
        const QString file = dir.filePath(QStringLiteral("escaped.xml"));
        QVERIFY(writeFile(file, QByteArray::fromStdString(doc)));
        // With --noout xmllint prints no document and only reports errors, so a failed run means
        // the escaped text was not well formed.
        const auto out = TestEnv::run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
        QVERIFY2(out.ok(), out.standardError.constData());
    }
};

QTEST_GUILESS_MAIN(TestOpcPackageWriter)
#include "test_opc_package_writer.moc"
