/*
 * Checks how Office packages are opened and how their parts, relationships, worksheets and slides
 * are found. Most tests build a small package with the project's own writer, open it with the
 * reader and compare the lists that come back; a few inputs come from Python, so that the reader
 * also meets files the writer did not make. The fixtures leave out names, ids or relationships on
 * purpose to drive the lookups into their fallbacks. The tests share one library session and one
 * temporary directory, so each file in it needs a name of its own.
 */
#include "ooxml/opc_library_session.h"
#include "ooxml/ooxml_names.h"
#include "ooxml/opc_package_reader.h"
#include "ooxml/opc_package_writer.h"

#include "support/testing_env.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Holds the name as a bare pointer, so it has to outlive the call to makePackage; the tests pass
// string literals.
struct PartEntry {
    const char* name;
    QByteArray text;
};
struct RelationEntry {
    const char* source; // null: the package
    const char* id;
    const char* target;
};

// Writes a package through the writer: parts in order, then relationships.
bool makePackage(const QString& path, const QList<PartEntry>& parts, const QList<RelationEntry>& rels)
{
    // An early return destroys the writer without a commit, and then no file appears at the path.
    OpcPackageWriter writer;
    if (!writer.open(path))
        return false;
    // The parts below are created without a content type, so the .xml ones depend on this default
    // for their extension.
    opcExtensionRegister(writer.container, "rels", OoxmlNames::kCtRelationships);
    opcExtensionRegister(writer.container, "xml", OoxmlNames::kCtXml);
    for (const PartEntry& p : parts) {
        opcPart part = opcPartCreate(writer.container, p.name, nullptr, 0);
        if (!writePartBytes(writer.container, part, p.text.toStdString()))
            return false;
    }
    for (const RelationEntry& r : rels) {
        // The parts have to exist before this lookup. A source must name one of them, because a
        // null handle stands for the package itself.
        opcPart source = r.source ? opcPartFind(writer.container, r.source, nullptr, 0) : nullptr;
        // Each relationship gets the worksheet type, even one to a slide or a style part, so what
        // these tests find rests on ids and targets and not on the type.
        if (opcRelationAdd(writer.container, source, r.id, r.target, OoxmlNames::kRelWorksheet) == OPC_RELATION_INVALID)
            return false;
    }
    return writer.commit();
}

// Left open after the sheets tag: each test appends its own entries and the closing tags. The
// presentation text below stops earlier, before the slide list.
const QByteArray kWorkbookOpen = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                 "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
const QByteArray kPresentationOpen = "<p:presentation xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" "
                                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";

} // namespace

class TestOpcPackageReader : public QObject {
    Q_OBJECT

    const OpcLibrarySession session;
    // Deleted with its contents when the test object goes. The session is declared before it, so
    // the library is initialised before the first test and stays so until after the last.
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

private slots:
    void initTestCase()
    {
        // Qt Test runs this slot first and skips the other tests if it fails, so they need not
        // check the directory or session again.
        QVERIFY(dir.isValid());
        QVERIFY(session.ok());
    }

    // Creates the broken files while building the table, since each row carries only a path and
    // the message expected for it. The missing-file message is the one that includes the path.
    void openReportsWhyAFileIsNoPackage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        const QString missing = path("missing.docx");
        QTest::newRow("missing") << missing << QStringLiteral("文件不存在：%1").arg(missing);

        const QString empty = path("empty.docx");
        // Opening for writing creates the file with length zero, and the temporary QFile closes it
        // at once.
        QFile(empty).open(QIODevice::WriteOnly);
        QTest::newRow("empty") << empty << QStringLiteral("文件为空或读取失败");

        const QString text = path("text.docx");
        QFile t(text);
        t.open(QIODevice::WriteOnly);
        t.write("not a package at all");
        t.close();
        const QString invalid = QStringLiteral("无法解析 Office 文件（可能不是有效的 OOXML，或文件已损坏）");
        QTest::newRow("text") << text << invalid;

        const QString plainZip = path("plain.zip");
        // A readable ZIP archive that lacks the package's content types gets the same message as
        // plain text. Had the script failed, the file would be missing and the row would show the
        // other message.
        TestEnv::runPythonCode(QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w')\n"
                                              "z.writestr('word/document.xml', '<doc/>')\nz.close()\n"),
                               {plainZip});
        QTest::newRow("plain zip") << plainZip << invalid;

        // A sparse file just over 2^31 - 1 bytes is refused without reading it.
        const QString huge = path("huge.docx");
        // The file has to exist before truncate can extend it by path. The shift is done in off_t
        // because 1 << 31 does not fit a 32-bit int; the size becomes 2147483648, one more than
        // the largest int.
        QFile h(huge);
        h.open(QIODevice::WriteOnly);
        h.close();
        QVERIFY(::truncate(QFile::encodeName(huge).constData(), off_t(1) << 31) == 0);
        QTest::newRow("too large") << huge << QStringLiteral("文件过大，无法打开");
    }
    void openReportsWhyAFileIsNoPackage()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        OpcPackageReader reader;
        QString error;
        QVERIFY(!reader.open(file, &error));
        QCOMPARE(error, expected);
        // A failed open must leave no container behind. The same reader is then used for a second
        // attempt, so a failure does not use it up.
        QVERIFY(!reader.container);
        QVERIFY(!reader.open(file, nullptr)); // no error pointer needed
    }

    void readsPartsAndRelationships()
    {
        const QString file = path("parts.docx");
        // The ids are added out of order and two of them point at the styles part, which shows
        // that the map sorts by id and keeps both entries.
        QVERIFY(makePackage(file,
                            {{"word/document.xml", "<doc>\xe4\xb8\xad\xe6\x96\x87</doc>"},
                             {"word/media/image1.png", QByteArray(20000, 'p')},
                             {"word/styles.xml", "<styles/>"}},
                            {{nullptr, "rIdDoc", "word/document.xml"},
                             {"word/document.xml", "rId2", "word/media/image1.png"},
                             {"word/document.xml", "rIdStyles", "word/styles.xml"},
                             {"word/document.xml", "rIdLink", "https://example.com/"},
                             {"word/document.xml", "rId1", "word/styles.xml"}}));
        OpcPackageReader reader;
        QString error;
        QVERIFY2(reader.open(file, &error), qPrintable(error));
        QCOMPARE(readPart(reader.container, "word/document.xml"), QByteArray("<doc>\xe4\xb8\xad\xe6\x96\x87</doc>"));
        // Leading slashes make no difference to the part name, even when doubled.
        QCOMPARE(readPart(reader.container, "//word/document.xml"), readPart(reader.container, "word/document.xml"));
        QCOMPARE(readPart(reader.container, "word/media/image1.png"), QByteArray(20000, 'p'));
        // An absent part, an empty name and a null container all come back as empty bytes. A
        // caller can't tell them from a part that is really empty.
        QVERIFY(readPart(reader.container, "word/none.xml").isEmpty());
        QVERIFY(readPart(reader.container, "").isEmpty());
        QVERIFY(readPart(nullptr, "word/document.xml").isEmpty());

        // This lookup takes a leading slash too. The keys are in QMap's text order, where digits
        // sort before letters, so rId2 comes before rIdStyles.
        const QMap<QString, QString> rels = partRelationships(reader.container, "/word/document.xml");
        QCOMPARE(rels.keys(), QStringList({"rId1", "rId2", "rIdStyles"})); // the external link is absent
        QCOMPARE(rels.value("rId2"), QStringLiteral("word/media/image1.png"));
        QCOMPARE(rels.value("rIdStyles"), QStringLiteral("word/styles.xml"));
        QVERIFY(partRelationships(reader.container, "word/none.xml").isEmpty());

        // Reopening on another file closes the first.
        QVERIFY(!reader.open(path("missing.docx")));
        // The old container is gone although the new file could not be opened, so handles taken
        // from it must not be used after a reopen. Closing once more with nothing open is allowed.
        QVERIFY(!reader.container);
        reader.close();
        QVERIFY(reader.data.isEmpty());
    }

    void listsWorksheetsInWorkbookOrder()
    {
        const QString file = path("book.xlsx");
        // Sheet order, sheetId and relationship id disagree here, so the result shows which of
        // them decides: the order of the entries does.
        QVERIFY(makePackage(file,
                            {{"xl/workbook.xml", kWorkbookOpen +
                                                     "<sheet name=\"Summary\" sheetId=\"3\" r:id=\"rId3\"/>"
                                                     "<sheet sheetId=\"1\" r:id=\"rId1\"/>"
                                                     "<sheet name=\"Orphan\" sheetId=\"9\" r:id=\"rId9\"/>"
                                                     "<sheet name=\"NoId\" sheetId=\"4\"/>"
                                                     "</sheets></workbook>"},
                             {"xl/worksheets/sheet1.xml", "<worksheet/>"},
                             {"xl/worksheets/data.xml", "<worksheet/>"}},
                            {{"xl/workbook.xml", "rId3", "xl/worksheets/data.xml"},
                             {"xl/workbook.xml", "rId1", "xl/worksheets/sheet1.xml"}}));
        OpcPackageReader reader;
        QVERIFY(reader.open(file));
        const QList<WorksheetEntry> sheets = listWorksheets(reader.container);
        // Four entries are written, but the one without a relationship id is left out.
        QCOMPARE(sheets.size(), 3);
        QCOMPARE(sheets[0].name, QStringLiteral("Summary"));
        QCOMPARE(sheets[0].partPath, QStringLiteral("xl/worksheets/data.xml"));
        QCOMPARE(sheets[0].relId, QStringLiteral("rId3"));
        // The unnamed sheet takes its name from its position, 2, and not from its sheetId, 1.
        QCOMPARE(sheets[1].name, QStringLiteral("Sheet2"));
        QCOMPARE(sheets[1].partPath, QStringLiteral("xl/worksheets/sheet1.xml"));
        // An id without a relationship falls back to the numbered part name.
        QCOMPARE(sheets[2].name, QStringLiteral("Orphan"));
        // The fallback number is the position as well: the third listed sheet gives sheet3.xml,
        // though its sheetId is 9. The package holds no such part, so a listed path may lead
        // nowhere.
        QCOMPARE(sheets[2].partPath, QStringLiteral("xl/worksheets/sheet3.xml"));
    }

    void probesWorksheetsWhenTheWorkbookNamesNone()
    {
        const QString file = path("probe.xlsx");
        // Neither entry has a relationship id, so the workbook yields no sheets and the numbered
        // part names are tried instead.
        QVERIFY(makePackage(file,
                            {{"xl/workbook.xml", kWorkbookOpen + "<sheet name=\"A\"/><sheet name=\"B\"/></sheets></workbook>"},
                             {"xl/worksheets/sheet1.xml", "<worksheet/>"},
                             {"xl/worksheets/sheet3.xml", "<worksheet/>"}},
                            {}));
        OpcPackageReader reader;
        QVERIFY(reader.open(file));
        const QList<WorksheetEntry> sheets = listWorksheets(reader.container);
        QCOMPARE(sheets.size(), 1); // the probe stops at the missing number 2
        // A probed sheet gets a generated name; the names A and B from the workbook are not
        // carried over.
        QCOMPARE(sheets[0].name, QStringLiteral("Sheet1"));
        QCOMPARE(sheets[0].partPath, QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(sheets[0].relId.isEmpty());

        const QString bare = path("noworkbook.xlsx");
        // Probing depends on a workbook part: without one the list stays empty, even though
        // sheet1.xml is there.
        QVERIFY(makePackage(bare, {{"xl/worksheets/sheet1.xml", "<worksheet/>"}}, {}));
        OpcPackageReader other;
        QVERIFY(other.open(bare));
        QVERIFY(listWorksheets(other.container).isEmpty());
    }

    void listsSlidesInPresentationOrder()
    {
        const QString file = path("deck.pptx");
        // The list names rId5 first, so slide2.xml leads. rId99 has no relationship and is
        // dropped, unlike a worksheet, which would get a numbered path. The last entry stands
        // outside the slide list; if it counted, slide1.xml would appear twice.
        QVERIFY(makePackage(file,
                            {{"ppt/presentation.xml", kPresentationOpen +
                                                          "<p:sldIdLst><p:sldId id=\"257\" r:id=\"rId5\"/>"
                                                          "<p:sldId id=\"256\" r:id=\"rId4\"/>"
                                                          "<p:sldId id=\"258\" r:id=\"rId99\"/></p:sldIdLst>"
                                                          "<p:sldId id=\"300\" r:id=\"rId4\"/></p:presentation>"},
                             {"ppt/slides/slide1.xml", "<sld/>"},
                             {"ppt/slides/slide2.xml", "<sld/>"}},
                            {{"ppt/presentation.xml", "rId4", "ppt/slides/slide1.xml"},
                             {"ppt/presentation.xml", "rId5", "ppt/slides/slide2.xml"}}));
        OpcPackageReader reader;
        QVERIFY(reader.open(file));
        const QList<SlideEntry> slides = listSlides(reader.container);
        QCOMPARE(slides, (QList<SlideEntry>{{"ppt/slides/slide2.xml", "rId5"}, {"ppt/slides/slide1.xml", "rId4"}}));
    }

    void slidesFallBackToRelationshipsByNumber()
    {
        const QString file = path("unlisted.pptx");
        // The only listed id, rIdX, has no relationship, so no slide can be resolved and the
        // relationships themselves are searched. The theme is there to be filtered out.
        QList<PartEntry> parts{{"ppt/presentation.xml", kPresentationOpen + "<p:sldIdLst><p:sldId id=\"256\" r:id=\"rIdX\"/>"
                                                                           "</p:sldIdLst></p:presentation>"},
                              {"ppt/theme/theme1.xml", "<theme/>"}};
        QList<RelationEntry> rels{{"ppt/presentation.xml", "rIdTheme", "ppt/theme/theme1.xml"}};
        // The numbers run 10, 9, 1 against rising ids. Only a numeric sort gives 1, 9, 10: id
        // order would keep 10 first, and text order would put 10 before 9.
        static const char* const names[] = {"ppt/slides/slide10.xml", "ppt/slides/slide9.xml", "ppt/slides/slide1.xml"};
        static const char* const ids[] = {"rId2", "rId3", "rId4"};
        for (int i = 0; i < 3; ++i) {
            parts.append(PartEntry{names[i], "<sld/>"});
            rels.append(RelationEntry{"ppt/presentation.xml", ids[i], names[i]});
        }
        QVERIFY(makePackage(file, parts, rels));
        OpcPackageReader reader;
        QVERIFY(reader.open(file));
        const QList<SlideEntry> slides = listSlides(reader.container);
        QCOMPARE(slides, (QList<SlideEntry>{{"ppt/slides/slide1.xml", "rId4"},
                                            {"ppt/slides/slide9.xml", "rId3"},
                                            {"ppt/slides/slide10.xml", "rId2"}}));
    }

    void slidesAreProbedWithoutAPresentation()
    {
        const QString file = path("bare.pptx");
        // With no presentation part the numbered names are tried. Gaps are allowed here, unlike
        // for worksheets, but the search ends at 200, so slide201.xml is not found. Probed slides
        // have an empty relationship id.
        QVERIFY(makePackage(file,
                            {{"ppt/slides/slide2.xml", "<sld/>"},
                             {"ppt/slides/slide5.xml", "<sld/>"},
                             {"ppt/slides/slide200.xml", "<sld/>"},
                             {"ppt/slides/slide201.xml", "<sld/>"}},
                            {}));
        OpcPackageReader reader;
        QVERIFY(reader.open(file));
        QCOMPARE(listSlides(reader.container), (QList<SlideEntry>{{"ppt/slides/slide2.xml", ""},
                                                                  {"ppt/slides/slide5.xml", ""},
                                                                  {"ppt/slides/slide200.xml", ""}}));
        QVERIFY(listSlides(nullptr).isEmpty());
        QVERIFY(listWorksheets(nullptr).isEmpty());
    }

    void slideNumber_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("plain") << "ppt/slides/slide12.xml" << 12;
        QTest::newRow("case") << "PPT/SLIDES/SLIDE7.XML" << 7;
        QTest::newRow("first match") << "slides/slide3_slide4.xml" << 3;
        // The digits must follow "slide" directly; in "slideLayout2" other letters come between,
        // so the result is 0.
        QTest::newRow("layout") << "ppt/slideLayouts/slideLayout2.xml" << 0;
        QTest::newRow("none") << "ppt/presentation.xml" << 0;
        // A number too large for int gives 0, the same answer as for a name without a slide
        // number.
        QTest::newRow("overflow") << "slide99999999999.xml" << 0;
    }
    void slideNumber()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        // The leading :: is needed because this slot hides the free function of the same name.
        QCOMPARE(::slideNumber(name), number);
    }

    void readsPackagesMadeByOtherTools()
    {
        // A document written by python-docx: its own layout of parts and rels.
        const QString file = path("python.docx");
        const auto out = TestEnv::runPythonCode(
            QStringLiteral("import sys, docx\nd = docx.Document()\nd.add_paragraph('hello from python')\n"
                           "d.save(sys.argv[1])\n"),
            {file});
        QVERIFY2(out.ok(), out.standardError.constData());
        OpcPackageReader reader;
        QVERIFY(reader.open(file));
        // A null source walks the relationships of the package itself, where the main document is
        // registered.
        opcRelation rel = opcRelationFirst(reader.container, nullptr);
        QString main;
        for (; rel != OPC_RELATION_INVALID; rel = opcRelationNext(reader.container, nullptr, rel)) {
            const char* type = nullptr;
            // Only the type is asked for, so null is passed for the outputs that are not needed.
            opcRelationGetInformation(reader.container, nullptr, rel, nullptr, nullptr, &type);
            if (QByteArray(type) == OoxmlNames::kRelOfficeDocument)
                main = QString::fromUtf8(opcRelationGetInternalTarget(reader.container, nullptr, rel));
        }
        // The target comes back without a leading slash and can be handed to readPart as it is.
        QCOMPARE(main, QStringLiteral("word/document.xml"));
        QVERIFY(readPart(reader.container, main).contains("hello from python"));
        QVERIFY(partRelationships(reader.container, main).values().contains(QStringLiteral("word/styles.xml")));
    }
};

QTEST_GUILESS_MAIN(TestOpcPackageReader)
#include "test_opc_package_reader.moc"
