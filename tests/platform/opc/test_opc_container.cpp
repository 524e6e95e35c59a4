/*
 * Checks the package library from both ends: what it writes is examined by Python's zipfile, and
 * what Python writes, valid or damaged, is opened by the library. Most tests build a file in one
 * shared temporary folder, load it into memory through openFile and read parts and relationships
 * back. Writing follows a fixed order of container, part, stream, stream close and container
 * close, and the last step is where late failures show. The library is initialised once before the
 * tests and freed after them.
 */
#include "platform/opc/opc.h"

#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

namespace {

const char* const kRelImage = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
const char* const kRelDoc = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
const char* const kRelLayout = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout";
const char* const kRelLink = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";
const char* const kCtDoc = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
const char* const kCtRels = "application/vnd.openxmlformats-package.relationships+xml";

// Creates a part and writes it in one go. The stream is closed even after a short write, and both
// the byte count and the close result must be right for success. A null type leaves the choice to
// the extension's registered default, or to application/octet-stream where there is none.
bool writePart(opcContainer* c, const char* name, const char* type, const QByteArray& bytes,
               opcCompressionOption compression = OPC_COMPRESSIONOPTION_NORMAL)
{
    opcPart part = opcPartCreate(c, name, type, 0);
    if (!part)
        return false;
    opcContainerOutputStream* out = opcContainerCreateOutputStream(c, part, compression);
    if (!out)
        return false;
    const uint32_t n = opcContainerWriteOutputStream(out, reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                     uint32_t(bytes.size()));
    return opcContainerCloseOutputStream(out) == OPC_ERROR_NONE && n == uint32_t(bytes.size());
}

// Reads a whole part. An empty result can mean an empty part or one that would not open, and
// opened tells the two apart; it is set before the early return so that it is valid in both cases.
QByteArray readWhole(opcContainer* c, const char* name, bool* opened = nullptr)
{
    QByteArray bytes;
    opcContainerInputStream* in = opcContainerOpenInputStream(c, name);
    if (opened)
        *opened = in != nullptr;
    if (!in)
        return bytes;
    uint8_t buffer[8192];
    while (uint32_t n = opcContainerReadInputStream(in, buffer, sizeof buffer))
        bytes.append(reinterpret_cast<const char*>(buffer), qsizetype(n));
    opcContainerCloseInputStream(in);
    return bytes;
}

// A file that cannot be opened reads as empty, which the library then has to refuse like any other
// input that is no package.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Python's zipfile, an independent reader of what we write.
QJsonObject inspectZip(const QString& path)
{
    // testzip reads every entry and returns the name of the first corrupt one, or None, which
    // arrives here as JSON null. The names keep the order of the archive's directory, and only
    // .rels and .xml entries are decoded as text.
    const auto out = TestEnv::runPythonCode(QStringLiteral(R"(
import json, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
bad = z.testzip()
print(json.dumps({"names": [i.filename for i in z.infolist()],
                  "methods": {i.filename: i.compress_type for i in z.infolist()},
                  "texts": {i.filename: z.read(i).decode("utf-8") for i in z.infolist()
                            if i.filename.endswith((".rels", ".xml"))},
                  "bad": bad}))
)"),
                                            {path});
    // If the script fails there is nothing to parse and the object is empty. Its "bad" value is
    // then undefined, not null, so the callers' isNull checks fail as they should.
    return QJsonDocument::fromJson(out.standardOutput).object();
}

// Writes a ZIP with the given entries using Python's zipfile; entries is a
// list of [name, text] pairs.
bool makeZip(const QString& path, const QJsonArray& entries, const QString& extra = {})
{
    // The entries travel as JSON in the second argument and are written in the given order.
    // Opening with mode "w" replaces a file of that name.
    const auto out = TestEnv::runPythonCode(
        QStringLiteral(R"(
import json, sys, zipfile
entries = json.loads(sys.argv[2])
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for name, text in entries:
        z.writestr(name, text)
)") + extra,
        {path, QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact))});
    return out.ok();
}

// A minimal content types part with extension defaults only. The hand-made archives need it to be
// accepted as packages at all.
const char* const kTypesXml =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/></Types>)";

// The highest memory use so far, in kilobytes on Linux. It never goes down, so a difference
// between two calls shows only growth beyond the earlier peak.
long peakRssKb()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestOpcContainer : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the class, and data rows reuse the same file names, so each test has
    // to write its file before it reads it.
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // Keeps the package bytes alive as long as the container opened over them. The destructor body
    // closes the container first, and only then is bytes released.
    struct Opened {
        QByteArray bytes;
        opcContainer* c = nullptr;
        ~Opened()
        {
            if (c)
                opcContainerClose(c, OPC_CLOSE_NOW);
        }
    };
    // Fills an existing object so that the bytes are already in their final place when the
    // container is opened over them. Pass a fresh Opened, because a container already held would
    // be overwritten without being closed. A refused package leaves c null.
    void openFile(Opened& o, const QString& file)
    {
        o.bytes = fileBytes(file);
        o.c = opcContainerOpenMem(reinterpret_cast<const uint8_t*>(o.bytes.constData()), uint32_t(o.bytes.size()),
                                  OPC_OPEN_READ_ONLY, nullptr);
    }

    // Writes the package that two tests share and returns its path, or an empty string when a step
    // failed. Once ok is false, the && chain skips the remaining writes and relationships.
    QString writeSamplePackage()
    {
        const QString file = path(QStringLiteral("sample.docx"));
        opcContainer* c = opcContainerOpen(QFile::encodeName(file).constData(), OPC_OPEN_WRITE_ONLY, nullptr, nullptr);
        if (!c)
            return {};
        // These defaults supply the type of the parts below that pass null. No default exists for
        // bin, so blob.bin needs an entry of its own.
        opcExtensionRegister(c, "rels", kCtRels);
        opcExtensionRegister(c, "xml", "application/xml");
        opcExtensionRegister(c, "png", "image/png");
        // The three escaped bytes are one Chinese character in UTF-8, which shows whether content
        // survives byte for byte.
        bool ok = writePart(c, "word/document.xml", kCtDoc, "<doc>\xe4\xb8\xad</doc>");
        // The space in the name forces an escape in the relationship target, and 5000 equal bytes
        // give deflate something to shrink.
        ok = ok && writePart(c, "word/media/image 1.png", nullptr, QByteArray(5000, 'x'));
        ok = ok && writePart(c, "ppt/slides/slide1.xml", nullptr, "<sld/>");
        // Stored without compression, so the test can tell the two methods apart.
        ok = ok && writePart(c, "ppt/slideLayouts/slideLayout1.xml", nullptr, "<layout/>", OPC_COMPRESSIONOPTION_NONE);
        ok = ok && writePart(c, "customData/blob.bin", nullptr, "raw");
        // writePart does not hand out the part, so it is looked up again by name.
        opcPart doc = opcPartFind(c, "word/document.xml", nullptr, 0);
        opcPart slide = opcPartFind(c, "ppt/slides/slide1.xml", nullptr, 0);
        // A null source makes this a relationship of the package, which ends up in _rels/.rels.
        ok = ok && opcRelationAdd(c, nullptr, "rIdDoc", "word/document.xml", kRelDoc) != OPC_RELATION_INVALID;
        ok = ok && opcRelationAdd(c, doc, "rId7", "word/media/image 1.png", kRelImage) != OPC_RELATION_INVALID;
        // The link carries an ampersand, which has to be escaped in the XML, and points outside
        // the package.
        ok = ok && opcRelationAdd(c, doc, "rIdLink", "https://example.com/a?b=c&d", kRelLink) != OPC_RELATION_INVALID;
        // Source and target lie in sibling folders, so the written target has to climb with "..".
        ok = ok && opcRelationAdd(c, slide, "rId1", "ppt/slideLayouts/slideLayout1.xml", kRelLayout) != OPC_RELATION_INVALID;
        // A second relationship with a taken id is refused.
        ok = ok && opcRelationAdd(c, doc, "rId7", "word/document.xml", kRelImage) == OPC_RELATION_INVALID;
        ok = ok && opcContainerClose(c, OPC_CLOSE_NOW) == OPC_ERROR_NONE;
        return ok ? file : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QCOMPARE(opcInitLibrary(), 0);
    }
    void cleanupTestCase() { opcFreeLibrary(); }

    // Examines the sample package twice: first its raw entries and XML through zipfile, then its
    // parts and relationships through the library's own reader. An error made alike in writing and
    // reading would show in the first half.
    void writtenPackageIsCompleteAndReadable()
    {
        const QString file = writeSamplePackage();
        QVERIFY(!file.isEmpty());
        const QJsonObject zip = inspectZip(file);
        QVERIFY2(zip.value("bad").isNull(), "zipfile reports a corrupt entry");
        const QJsonArray names = zip.value("names").toArray();
        // The content types part must be the first entry in the archive's directory.
        QCOMPARE(names.first().toString(), QStringLiteral("[Content_Types].xml"));
        QStringList all;
        for (const auto& n : names)
            all << n.toString();
        for (const char* expected : {"_rels/.rels", "word/_rels/document.xml.rels", "ppt/slides/_rels/slide1.xml.rels",
                                     "word/media/image 1.png", "ppt/slideLayouts/slideLayout1.xml"})
            QVERIFY2(all.contains(QString::fromUtf8(expected)), expected);
        const QJsonObject methods = zip.value("methods").toObject();
        QCOMPARE(methods.value("word/document.xml").toInt(), 8); // deflate
        // Method 0 is stored, as asked for when the part was written.
        QCOMPARE(methods.value("ppt/slideLayouts/slideLayout1.xml").toInt(), 0);

        // Relationship targets are relative to the source part's folder.
        const QJsonObject texts = zip.value("texts").toObject();
        const QString docRels = texts.value("word/_rels/document.xml.rels").toString();
        // The source lies in word/, so word/media/image 1.png loses that folder and the space
        // becomes %20.
        QVERIFY2(docRels.contains("Target=\"media/image%201.png\""), qPrintable(docRels));
        // An external target is written as given apart from XML escaping, and is marked External
        // so that it is not looked up as a part.
        QVERIFY(docRels.contains("Target=\"https://example.com/a?b=c&amp;d\" TargetMode=\"External\""));
        // From ppt/slides/ the way leads up one level and down into slideLayouts.
        QVERIFY(texts.value("ppt/slides/_rels/slide1.xml.rels").toString().contains(
            "Target=\"../slideLayouts/slideLayout1.xml\""));
        // The package itself sits at the root, so the full part name is the target.
        QVERIFY(texts.value("_rels/.rels").toString().contains("Target=\"word/document.xml\""));

        // Content types: defaults for registered extensions, overrides only
        // where a part differs from its extension's default.
        const QString types = texts.value("[Content_Types].xml").toString();
        QVERIFY(types.contains("<Default Extension=\"png\" ContentType=\"image/png\"/>"));
        QVERIFY(types.contains(QStringLiteral("<Override PartName=\"/word/document.xml\" ContentType=\"%1\"/>")
                                   .arg(QLatin1String(kCtDoc))));
        // An unregistered extension and a null type lead to an override with the generic type.
        QVERIFY(types.contains("<Override PartName=\"/customData/blob.bin\" ContentType=\"application/octet-stream\"/>"));
        // The image and the slide took their extension's default, so neither may appear here by
        // name.
        QVERIFY(!types.contains(QStringLiteral("image%201.png")));
        QVERIFY(!types.contains(QStringLiteral("slide1.xml")));

        Opened o;
        openFile(o, file);
        QVERIFY(o.c);
        QCOMPARE(readWhole(o.c, "word/document.xml"), QByteArray("<doc>\xe4\xb8\xad</doc>"));
        QCOMPARE(readWhole(o.c, "word/media/image 1.png"), QByteArray(5000, 'x'));
        QCOMPARE(QByteArray(opcPartGetType(o.c, opcPartFind(o.c, "word/document.xml", nullptr, 0))), QByteArray(kCtDoc));
        QCOMPARE(QByteArray(opcPartGetType(o.c, opcPartFind(o.c, "word/media/image 1.png", nullptr, 0))),
                 QByteArray("image/png"));

        // The package relationship, then the document's: ids, types and
        // resolved targets come back as written.
        opcRelation rel = opcRelationFirst(o.c, nullptr);
        QVERIFY(rel != OPC_RELATION_INVALID);
        QCOMPARE(QByteArray(opcRelationGetId(o.c, nullptr, rel)), QByteArray("rIdDoc"));
        QCOMPARE(QByteArray(opcRelationGetInternalTarget(o.c, nullptr, rel)), QByteArray("word/document.xml"));
        // The package has just one relationship, so the walk ends at once.
        QCOMPARE(opcRelationNext(o.c, nullptr, rel), OPC_RELATION_INVALID);

        opcPart doc = opcPartFind(o.c, "word/document.xml", nullptr, 0);
        QVERIFY(doc);
        QStringList seen;
        for (opcRelation r = opcRelationFirst(o.c, doc); r != OPC_RELATION_INVALID; r = opcRelationNext(o.c, doc, r)) {
            const char* prefix = nullptr;
            // -2 differs from the -1 that means no number, so a value left unset cannot pass for a
            // real answer.
            int32_t number = -2;
            const char* type = nullptr;
            QVERIFY(opcRelationGetInformation(o.c, doc, r, &prefix, &number, &type));
            const char* target = opcRelationGetInternalTarget(o.c, doc, r);
            seen << QStringLiteral("%1|%2|%3|%4").arg(QString::fromUtf8(prefix), QString::number(number),
                                                      QString::fromUtf8(type), QString::fromUtf8(target ? target : "-"));
        }
        // rId7 splits into rId and 7, while rIdLink has no digits and stays whole with -1. The
        // link is external and so has no internal target. The order is that of creation, and the
        // refused second rId7 has left no trace.
        QCOMPARE(seen, QStringList({QStringLiteral("rId|7|%1|word/media/image 1.png").arg(QLatin1String(kRelImage)),
                                    QStringLiteral("rIdLink|-1|%1|-").arg(QLatin1String(kRelLink))}));
        opcPart slide = opcPartFind(o.c, "ppt/slides/slide1.xml", nullptr, 0);
        QCOMPARE(QByteArray(opcRelationGetInternalTarget(o.c, slide, opcRelationFirst(o.c, slide))),
                 QByteArray("ppt/slideLayouts/slideLayout1.xml"));
    }

    void partNamesAreCheckedWhenCreated()
    {
        opcContainer* c = opcContainerOpen(QFile::encodeName(path("names.zip")).constData(), OPC_OPEN_WRITE_ONLY,
                                           nullptr, nullptr);
        QVERIFY(c);
        QVERIFY(opcPartCreate(c, "word/document.xml", kCtDoc, 0));
        // Names are compared without regard to case, so this is the same part as the one above.
        QVERIFY(!opcPartCreate(c, "Word/Document.XML", kCtDoc, 0)); // taken, case aside
        // Each name breaks one rule: empty, leading slash, empty segment, dot segments, trailing
        // slash, or a name reserved for content types and relationships.
        for (const char* bad : {"", "/abs.xml", "a//b.xml", "a/../b.xml", "./a.xml", "folder/", "[Content_Types].xml",
                                "_rels/.rels", "word/_rels/document.xml.rels"})
            QVERIFY2(!opcPartCreate(c, bad, nullptr, 0), bad);
        opcPart part = opcPartFind(c, "word/document.xml", nullptr, 0);
        opcContainerOutputStream* first = opcContainerCreateOutputStream(c, part, OPC_COMPRESSIONOPTION_NORMAL);
        QVERIFY(first);
        // Refused while the first stream is still open.
        QVERIFY(!opcContainerCreateOutputStream(c, part, OPC_COMPRESSIONOPTION_NORMAL)); // one stream per part
        QCOMPARE(opcContainerCloseOutputStream(first), OPC_ERROR_NONE);
        // The part got no bytes at all, and the package must still close without an error.
        QCOMPARE(opcContainerClose(c, OPC_CLOSE_NOW), OPC_ERROR_NONE);
    }

    // All targets start from word/document.xml, so relative ones resolve against word/. The
    // archive holds word/media/a.png, a second image with a space and a Chinese character in its
    // name, and docProps/core.xml.
    void internalTargetsResolve_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("expected"); // "-" for none

        QTest::newRow("relative") << "media/a.png" << "" << "word/media/a.png";
        QTest::newRow("dot") << "./media/a.png" << "" << "word/media/a.png";
        QTest::newRow("parent") << "../docProps/core.xml" << "" << "docProps/core.xml";
        // The path goes up to the root, back into word, stays there for the dot and ends in media.
        QTest::newRow("parent and back") << "../word/./media/a.png" << "" << "word/media/a.png";
        QTest::newRow("absolute") << "/word/media/a.png" << "" << "word/media/a.png";
        // %20 becomes a space and %E4%B8%AD the three bytes of one UTF-8 character.
        QTest::newRow("percent escapes") << "media/b%20c%E4%B8%AD.png" << "" << "word/media/b c\xe4\xb8\xad.png";
        // The result carries the spelling of the stored part, not that of the target.
        QTest::newRow("case differs") << "MEDIA/A.PNG" << "" << "word/media/a.png";
        QTest::newRow("backslash") << "media\\a.png" << "" << "word/media/a.png";
        QTest::newRow("fragment") << "media/a.png#frag" << "" << "word/media/a.png";
        // Resolving is plain path work and does not promise that the part exists, so a caller
        // still has to handle a failed open.
        QTest::newRow("missing part still resolves") << "media/none.png" << "" << "word/media/none.png";
        // The first ".." reaches the root from word/ and the second would leave the package.
        QTest::newRow("above root") << "../../a.png" << "" << "-";
        // The same climb written with escapes, which is caught only if the dots are decoded before
        // the path is checked.
        QTest::newRow("escaped climb") << "%2E%2E/%2E%2E/a.png" << "" << "-";
        // The mode decides, although a part of that name exists.
        QTest::newRow("external mode") << "media/a.png" << "External" << "-";
        QTest::newRow("scheme") << "http://example.com/x.png" << "" << "-";
        QTest::newRow("file scheme") << "file:///etc/passwd" << "" << "-";
        // Once the fragment is cut off there is no path left.
        QTest::newRow("bookmark only") << "#top" << "" << "-";
        // Two leading slashes name a server, unlike the single slash of an absolute part name.
        QTest::newRow("network path") << "//server/share/a.png" << "" << "-";
    }
    void internalTargetsResolve()
    {
        QFETCH(QString, target);
        QFETCH(QString, mode);
        QFETCH(QString, expected);
        // Both values go into one arg call, which replaces the markers in a single pass. With two
        // chained calls, the %2E in a target would itself be taken for marker 2. The target is
        // escaped because it stands inside an XML attribute.
        const QString rels = QStringLiteral(R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                                            R"(<Relationship Id="rId1" Type="t" Target="%1"%2/></Relationships>)")
                                 .arg(target.toHtmlEscaped(), mode.isEmpty() ? QString() : QStringLiteral(" TargetMode=\"%1\"").arg(mode));
        const QString file = path(QStringLiteral("targets.zip"));
        // Removes the file of the previous row, so a failed build cannot leave an old package to
        // be tested.
        QFile::remove(file);
        QVERIFY(makeZip(file, QJsonArray{QJsonArray{"[Content_Types].xml", kTypesXml},
                                         QJsonArray{"word/document.xml", "<doc/>"},
                                         QJsonArray{"word/_rels/document.xml.rels", rels},
                                         QJsonArray{"word/media/a.png", "png"},
                                         QJsonArray{QString::fromUtf8("word/media/b c\xe4\xb8\xad.png"), "png"},
                                         QJsonArray{"docProps/core.xml", "<core/>"}}));
        Opened o;
        openFile(o, file);
        QVERIFY(o.c);
        opcPart doc = opcPartFind(o.c, "word/document.xml", nullptr, 0);
        QVERIFY(doc);
        opcRelation rel = opcRelationFirst(o.c, doc);
        QVERIFY(rel != OPC_RELATION_INVALID);
        const char* resolved = opcRelationGetInternalTarget(o.c, doc, rel);
        QCOMPARE(QString::fromUtf8(resolved ? resolved : "-"), expected);
        // Apart from the target that is missing on purpose, a resolved name must open the part as
        // it stands.
        if (resolved && expected != QLatin1String("word/media/none.png"))
            QVERIFY(!readWhole(o.c, resolved).isEmpty());
    }

    // An id is split into prefix and number only if joining them gives the same id again.
    // Otherwise the whole id is the prefix and the number is -1.
    void relationshipIdsRoundTrip_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("number");
        QTest::newRow("numbered") << "rId12" << "rId" << 12;
        QTest::newRow("named") << "rIdStyles" << "rIdStyles" << -1;
        // Split, it would come back as rId12, so it stays whole.
        QTest::newRow("leading zero") << "rId012" << "rId012" << -1;
        // A single zero loses nothing and may be split off.
        QTest::newRow("zero") << "rId0" << "rId" << 0;
        // The prefix may be empty when the id is all digits.
        QTest::newRow("digits only") << "42" << "" << 42;
        // 99999999999 is beyond the int32_t maximum of 2147483647, so no number is taken from it.
        QTest::newRow("too large") << "rId99999999999" << "rId99999999999" << -1;
        // The literal is broken before the 3 because a hex escape would otherwise take that digit
        // as part of itself.
        QTest::newRow("non-ASCII") << QString::fromUtf8("\xe5\x9b\xbe" "3") << QString::fromUtf8("\xe5\x9b\xbe") << 3;
    }
    void relationshipIdsRoundTrip()
    {
        QFETCH(QString, id);
        QFETCH(QString, prefix);
        QFETCH(int, number);
        const QString file = path(QStringLiteral("ids.zip"));
        opcContainer* w = opcContainerOpen(QFile::encodeName(file).constData(), OPC_OPEN_WRITE_ONLY, nullptr, nullptr);
        QVERIFY(w);
        QVERIFY(writePart(w, "a.xml", "application/xml", "<a/>"));
        QVERIFY(opcRelationAdd(w, nullptr, id.toUtf8().constData(), "a.xml", kRelDoc) != OPC_RELATION_INVALID);
        QCOMPARE(opcContainerClose(w, OPC_CLOSE_NOW), OPC_ERROR_NONE);

        Opened o;
        openFile(o, file);
        QVERIFY(o.c);
        opcRelation rel = opcRelationFirst(o.c, nullptr);
        const char* gotPrefix = nullptr;
        int32_t gotNumber = -2;
        // The type pointer is null here, so the call has to accept outputs the caller does not
        // want.
        QVERIFY(opcRelationGetInformation(o.c, nullptr, rel, &gotPrefix, &gotNumber, nullptr));
        QCOMPARE(QString::fromUtf8(gotPrefix ? gotPrefix : ""), prefix);
        QCOMPARE(gotNumber, number);
        // Puts the id together the way a user of the two values would, leaving out the number when
        // it is -1.
        const QString rebuilt = QString::fromUtf8(gotPrefix ? gotPrefix : "") +
                                (gotNumber == -1 ? QString() : QString::number(gotNumber));
        QCOMPARE(rebuilt, id);
    }

    void lookupIsExactThenCaseInsensitive()
    {
        const QString file = path(QStringLiteral("case.zip"));
        // Two entries differ only in case, one has an unusual spelling and one carries an escape
        // in its stored name. Each serves one of the lookups below.
        QVERIFY(makeZip(file, QJsonArray{QJsonArray{"[Content_Types].xml", kTypesXml},
                                         QJsonArray{"word/Document.xml", "upper"},
                                         QJsonArray{"word/document.xml", "lower"},
                                         QJsonArray{"xl/Workbook.XML", "book"},
                                         QJsonArray{"media/with%20escape.png", "esc"}}));
        Opened o;
        openFile(o, file);
        QVERIFY(o.c);
        // With both spellings present, the exact one has to win, whichever comes first in the
        // archive.
        QCOMPARE(readWhole(o.c, "word/Document.xml"), QByteArray("upper"));
        QCOMPARE(readWhole(o.c, "word/document.xml"), QByteArray("lower"));
        // Only Workbook.XML is stored, so this lookup needs the second, case-insensitive step.
        QCOMPARE(readWhole(o.c, "xl/workbook.xml"), QByteArray("book"));
        // A leading slash is accepted when looking up, though not when creating a part.
        QCOMPARE(readWhole(o.c, "/xl/workbook.xml"), QByteArray("book"));
        // The stored name has %20, yet the part is found by its plain name with a space.
        QCOMPARE(readWhole(o.c, "media/with escape.png"), QByteArray("esc"));
        QVERIFY(!opcPartFind(o.c, "xl/missing.xml", nullptr, 0));
        // The entry is in the archive, but it describes the package and is not one of its parts.
        QVERIFY(!opcPartFind(o.c, "[Content_Types].xml", nullptr, 0));
        // Starts as true, so the check below proves that readWhole cleared it.
        bool opened = true;
        readWhole(o.c, "xl/missing.xml", &opened);
        QVERIFY(!opened);
    }

    void nonPackagesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray random(4096, Qt::Uninitialized);
        // The fixed seed gives the same bytes on every run.
        QRandomGenerator gen(7);
        for (char& ch : random)
            ch = char(gen.bounded(256));
        QTest::newRow("random bytes") << random;
        // The signature gets this past a look at the first four bytes, so the refusal has to come
        // from the archive's structure.
        QTest::newRow("zip signature then noise") << QByteArray("PK\x03\x04") + random;
        QTest::newRow("text") << QByteArray("<?xml version=\"1.0\"?><w:document/>");
    }
    void nonPackagesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        opcContainer* c = opcContainerOpenMem(reinterpret_cast<const uint8_t*>(bytes.constData()), uint32_t(bytes.size()),
                                              OPC_OPEN_READ_ONLY, nullptr);
        QVERIFY(!c);
    }

    // These are sound ZIP files that still are not packages, because the content types part is
    // absent, broken or of another kind.
    void zipsWithoutUsableContentTypesAreRefused_data()
    {
        QTest::addColumn<QJsonArray>("entries");
        QTest::newRow("plain zip") << QJsonArray{QJsonArray{"word/document.xml", "<doc/>"}, QJsonArray{"readme.txt", "hi"}};
        // The XML stops in the middle of a tag, and the good part beside it must not save the
        // package.
        QTest::newRow("ill-formed types") << QJsonArray{QJsonArray{"[Content_Types].xml", "<Types><Default"},
                                                        QJsonArray{"a.xml", "<a/>"}};
        // Well-formed XML, so only the name of the root element gives it away.
        QTest::newRow("wrong root") << QJsonArray{QJsonArray{"[Content_Types].xml", "<html/>"}};
        QTest::newRow("empty zip") << QJsonArray{};
    }
    void zipsWithoutUsableContentTypesAreRefused()
    {
        QFETCH(QJsonArray, entries);
        const QString file = path(QStringLiteral("notpackage.zip"));
        QFile::remove(file);
        QVERIFY(makeZip(file, entries));
        Opened o;
        openFile(o, file);
        QVERIFY(!o.c);
        // The whole-file open gives the same answer.
        QVERIFY(!opcContainerOpen(QFile::encodeName(file).constData(), OPC_OPEN_READ_ONLY, nullptr, nullptr));
    }

    // Each row is a Python script that damages word/document.xml in its own way and adds an intact
    // ok.xml. The scripts start at the left margin because they are appended to a prelude that
    // defines path and types, and Python would reject stray indentation.
    void hostileOrCorruptPartsReadAsErrors_data()
    {
        // The lying size script walks every local and central header, reads the name length to
        // find the entry for word/document.xml and overwrites its uncompressed size with 1000.
        // That field lies at offset 22 in a local header and 24 in a central one, and both are
        // changed so that the two agree.
        QTest::addColumn<QString>("builder");
        // A 300 MiB part: above the size cap.
        QTest::newRow("huge part") << R"(
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", types)
    with z.open("word/document.xml", "w") as f:
        chunk = bytes(1 << 20)
        for _ in range(300):
            f.write(chunk)
    z.writestr("ok.xml", "<ok/>")
)";
        // 40 MiB of zeros: a ratio of about 1000 to 1.
        QTest::newRow("ratio") << R"(
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", types)
    z.writestr("word/document.xml", bytes(40 << 20))
    z.writestr("ok.xml", "<ok/>")
)";
        // Declares 1000 bytes and inflates to 4 MiB.
        QTest::newRow("lying size") << R"(
import struct
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", types)
    z.writestr("word/document.xml", bytes(4 << 20))
    z.writestr("ok.xml", "<ok/>")
data = bytearray(open(path, "rb").read())
def patch(sig, size_offset):
    i = data.find(sig)
    while i >= 0:
        name_len = struct.unpack_from("<H", data, i + (26 if sig == b"PK\x03\x04" else 28))[0]
        start = i + (30 if sig == b"PK\x03\x04" else 46)
        if data[start:start + name_len] == b"word/document.xml":
            struct.pack_into("<I", data, i + size_offset, 1000)
        i = data.find(sig, i + 4)
patch(b"PK\x03\x04", 22)
patch(b"PK\x01\x02", 24)
open(path, "wb").write(data)
)";
        // Deflated bytes damaged in the middle.
        QTest::newRow("damaged deflate") << R"(
import random
rnd = random.Random(3)
text = "".join(rnd.choice("abcdefghij <>/") for _ in range(200000))
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", types)
    z.writestr("word/document.xml", text)
    z.writestr("ok.xml", "<ok/>")
data = bytearray(open(path, "rb").read())
i = data.find(b"word/document.xml") + len("word/document.xml") + 5000
for k in range(64):
    data[i + k] ^= 0x5A
open(path, "wb").write(data)
)";
        // A stored part with one byte changed: only the CRC tells.
        QTest::newRow("stored crc") << R"(
with zipfile.ZipFile(path, "w") as z:
    z.writestr("[Content_Types].xml", types)
    z.writestr("word/document.xml", "<doc>" + "x" * 1000 + "</doc>")
    z.writestr("ok.xml", "<ok/>")
data = bytearray(open(path, "rb").read())
i = data.find(b"xxxxxxxx")
data[i] = ord("y")
open(path, "wb").write(data)
)";
    }
    void hostileOrCorruptPartsReadAsErrors()
    {
        QFETCH(QString, builder);
        // The row's tag becomes part of the file name, so each script has its own fixture: "huge
        // part" gives opc-hostile-v2-huge-part.zip.
        const QString key = QStringLiteral("opc-hostile-v2-%1.zip").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        // The callback builds the archive at the path it is given and reports whether the script
        // succeeded.
        const QString file = TestEnv::cachedFixture(key, [&](const QString& out) {
            return TestEnv::runPythonCode(QStringLiteral("import sys, zipfile\npath = sys.argv[1]\ntypes = sys.argv[2]\n") + builder,
                                          {out, QString::fromUtf8(kTypesXml)})
                .ok();
        });
        QVERIFY(!file.isEmpty());
        // Taken before the archive is loaded, so its own size counts towards the limit below.
        const long before = peakRssKb();
        Opened o;
        openFile(o, file);
        // One bad part must not make the whole package unreadable.
        QVERIFY(o.c);
        bool opened = true;
        QVERIFY(readWhole(o.c, "word/document.xml", &opened).isEmpty());
        // The damage is reported when the part is opened. A reader never receives the first half
        // of a part that later turns out to be corrupt.
        QVERIFY(!opened);
        QCOMPARE(readWhole(o.c, "ok.xml"), QByteArray("<ok/>")); // the rest of the package still reads
        // The limit is 64 MiB, which the 300 MiB part would break if it were held whole.
        QVERIFY2(peakRssKb() - before < 64 * 1024, "reading a hostile part must not inflate it into memory");
    }

    void damagedPackagesNeverCrash()
    {
        // Random damage to a valid package: every operation must either work
        // or fail cleanly.
        const QString file = writeSamplePackage();
        QVERIFY(!file.isEmpty());
        const QByteArray base = fileBytes(file);
        // A fixed seed makes all 3000 variants repeatable, so a failure can be found again.
        QRandomGenerator gen(2024);
        int opened = 0;
        for (int i = 0; i < 3000; ++i) {
            QByteArray bytes = base;
            // One to eight changes for each variant, all on a fresh copy of the valid package.
            const int changes = 1 + int(gen.bounded(8));
            for (int k = 0; k < changes; ++k) {
                // Drawn from the current size, since an earlier change in this round may have cut
                // the data short.
                const qsizetype at = qsizetype(gen.bounded(quint32(bytes.size())));
                switch (gen.bounded(3)) {
                case 0: bytes[at] = char(gen.generate()); break;
                // Flips a single bit, which leaves the byte close to its old value.
                case 1: bytes[at] = char(bytes[at] ^ (1 << gen.bounded(8))); break;
                // Keeps at least one byte, so the next change still has a position to pick.
                default: bytes.truncate(std::max<qsizetype>(at, 1)); break;
                }
            }
            opcContainer* c = opcContainerOpenMem(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                  uint32_t(bytes.size()), OPC_OPEN_READ_ONLY, nullptr);
            // Refusing the damaged package is a valid outcome.
            if (!c)
                continue;
            ++opened;
            // When a name is not found, part is null and the loop below walks the package's own
            // relationships instead.
            for (const char* name : {"word/document.xml", "word/media/image 1.png", "ppt/slides/slide1.xml", "_rels/.rels"}) {
                readWhole(c, name);
                opcPart part = opcPartFind(c, name, nullptr, 0);
                for (opcRelation r = opcRelationFirst(c, part); r != OPC_RELATION_INVALID; r = opcRelationNext(c, part, r)) {
                    opcRelationGetInformation(c, part, r, nullptr, nullptr, nullptr);
                    if (const char* target = opcRelationGetInternalTarget(c, part, r))
                        readWhole(c, target);
                }
            }
            // Closing must succeed however many reads have failed before it.
            QCOMPARE(opcContainerClose(c, OPC_CLOSE_NOW), OPC_ERROR_NONE);
        }
        // Without this the test would also pass if every variant were refused and the reading
        // calls never ran.
        QVERIFY(opened > 0); // some damage misses the parts that matter
    }

    // The counterpart of the ratio row above: a high compression ratio alone must not get a part
    // refused.
    void repetitivePartsStillRead()
    {
        // Thousands of empty paragraphs deflate far beyond 200 to 1 and are
        // still an ordinary document.
        QByteArray text;
        for (int i = 0; i < 200000; ++i)
            text += "<w:p><w:pPr><w:spacing w:line=\"240\"/></w:pPr></w:p>";
        const QString file = path(QStringLiteral("repetitive.docx"));
        opcContainer* w = opcContainerOpen(QFile::encodeName(file).constData(), OPC_OPEN_WRITE_ONLY, nullptr, nullptr);
        QVERIFY(w);
        QVERIFY(writePart(w, "word/document.xml", kCtDoc, text));
        QCOMPARE(opcContainerClose(w, OPC_CLOSE_NOW), OPC_ERROR_NONE);
        // Proves that the sample is as extreme as intended. Each paragraph is 51 bytes, so the
        // text has 10,200,000 and the whole file must stay below 51,000.
        QVERIFY(QFileInfo(file).size() * 200 < text.size());
        Opened o;
        openFile(o, file);
        QVERIFY(o.c);
        QVERIFY(readWhole(o.c, "word/document.xml") == text);
    }

    void writeFailuresAreReported()
    {
        // No such folder: refused at open.
        const QString missing = path(QStringLiteral("no/such/folder/p.zip"));
        QVERIFY(!opcContainerOpen(QFile::encodeName(missing).constData(), OPC_OPEN_WRITE_ONLY, nullptr, nullptr));

        // The folder vanishes before close: close reports it and leaves nothing.
        const QString folder = path(QStringLiteral("vanishing"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/p.zip");
        opcContainer* c = opcContainerOpen(QFile::encodeName(file).constData(), OPC_OPEN_WRITE_ONLY, nullptr, nullptr);
        QVERIFY(c);
        // 3 MiB of data, accepted although nothing has yet appeared under the final name.
        QVERIFY(writePart(c, "a.xml", "application/xml", QByteArray(3 << 20, 'a'))); // spooled
        QVERIFY(QDir(folder).removeRecursively());
        // The writes went well and the failure appears only here, so a writer that ignores the
        // result of close would lose a package unnoticed.
        QVERIFY(opcContainerClose(c, OPC_CLOSE_NOW) != OPC_ERROR_NONE);
        QVERIFY(!QFile::exists(file));
    }

    // Writes eight parts of 400,000 to 3,200,000 bytes, 14.4 million in all, then has zipfile
    // check them and the library read them back.
    void largePartsRoundTripThroughTheSpool()
    {
        const QString file = path(QStringLiteral("large.zip"));
        opcContainer* c = opcContainerOpen(QFile::encodeName(file).constData(), OPC_OPEN_WRITE_ONLY, nullptr, nullptr);
        QVERIFY(c);
        QList<QByteArray> contents;
        uint32_t state = 11;
        for (int i = 0; i < 8; ++i) {
            QByteArray bytes((i + 1) * 400000, Qt::Uninitialized);
            for (char& ch : bytes) {
                // A simple generator whose unsigned arithmetic wraps at 32 bits, giving the same
                // data on every run without a repeating run of one letter.
                state = state * 1664525u + 1013904223u;
                // The top two bits are 0 to 3, so the letters are a to d.
                ch = char('a' + (state >> 30));
            }
            contents << bytes;
            opcPart part = opcPartCreate(c, QStringLiteral("media/p%1.bin").arg(i).toUtf8().constData(),
                                         "application/octet-stream", 0);
            QVERIFY(part);
            opcContainerOutputStream* out = opcContainerCreateOutputStream(c, part, OPC_COMPRESSIONOPTION_NORMAL);
            // Written in uneven pieces, crossing the spool's chunk size.
            for (qsizetype at = 0; at < bytes.size(); at += 99991) {
                // The last piece is whatever remains: 400,000 bytes make four pieces of 99,991 and
                // one of 36.
                const uint32_t n = uint32_t(std::min<qsizetype>(99991, bytes.size() - at));
                QCOMPARE(opcContainerWriteOutputStream(out, reinterpret_cast<const uint8_t*>(bytes.constData() + at), n), n);
            }
            // Each stream is closed before the next part is created.
            QCOMPARE(opcContainerCloseOutputStream(out), OPC_ERROR_NONE);
        }
        QCOMPARE(opcContainerClose(c, OPC_CLOSE_NOW), OPC_ERROR_NONE);
        // zipfile checks the CRC of every entry independently of the library's own reader.
        QVERIFY(inspectZip(file).value("bad").isNull());
        Opened o;
        openFile(o, file);
        QVERIFY(o.c);
        for (int i = 0; i < contents.size(); ++i)
            QVERIFY(readWhole(o.c, QStringLiteral("media/p%1.bin").arg(i).toUtf8().constData()) == contents[i]);
    }
};

QTEST_GUILESS_MAIN(TestOpcContainer)
#include "test_opc_container.moc"
