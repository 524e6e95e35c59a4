/*
 * Checks the builders that turn text runs, tables, text boxes, images and page settings into
 * WordprocessingML. Small hand-made inputs go through a builder and the returned string is
 * compared with exact markup or searched for fragments, so unit conversion, rounding and element
 * order are pinned to the digit. The last two tests join the fragments inside the document opening
 * and closing and hand the result to outside readers: an XML parser, then python-docx, LibreOffice
 * and pdftotext. Those tools must be installed where the tests run, and their files share one
 * temporary directory.
 */
#include "ooxml/opc_library_session.h"
#include "export/wordprocessing_builders.h"
#include "ooxml/ooxml_names.h"
#include "ooxml/opc_package_writer.h"

#include "support/table_fixtures.h"
#include "support/testing_env.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace Varnethert;

namespace {

// Reads the builders' bytes as UTF-8, so QCOMPARE shows readable text when two strings differ.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The size is in half-points, the unit of w:sz, so the default 24 means 12 pt. Bold, italic,
// colour and the east-Asian flag keep their TextRun defaults until a test sets them.
TextRun makeRun(const std::string& text, const std::string& font = "Arial", int size = 24)
{
    TextRun run;
    run.text = text;
    run.fontName = font;
    run.fontSize = size;
    return run;
}

// Wraps fragments into a document with the prefixes the writers declare.
std::string wrapInDocument(const std::string& body, bool layout)
{
    return docxDocumentOpening(layout) + body + kDocxDocumentClosing;
}

// Checks well-formedness alone, since no schema is passed. With --noout the parsed tree is not
// printed, which leaves the exit status and the error text as the result.
TestEnv::ProcessOutput xmllint(const QString& file)
{
    return TestEnv::run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
}

// False when the file can't be opened or fewer bytes are accepted than given. The file is closed
// on return, so a tool started afterwards reads the whole content.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray samplePng()
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(10, 10, 100, 60, QColor(200, 30, 30));
    // The painter must let go of the image before it is saved. The fill uses no text, so it works
    // without a GUI application.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The order of the cells matters to callers: one test replaces the text of cells[1], another cuts
// the list from index 3 on to leave the last row uncovered.
DetectedTable mergedTable()
{
    // 3 x 3 grid: a cell spanning rows 0-1 and columns 0-1, then single
    // cells; position (2, 2) is covered by no cell.
    DetectedTable t;
    t.x = 50;
    t.y = 100;
    t.width = 300;
    t.height = 90;
    t.rows = 3;
    t.cols = 3;
    t.rowHeights = {30, 30, 30};
    t.colWidths = {100, 100, 100};
    t.hasBorders = true;
    auto cell = [](int r, int c, int rs, int cs, const std::string& text) {
        return TableFixtures::cell(r, c, rs, cs, text, 20);
    };
    // The ampersand and angle brackets in the first text show whether table text is escaped, and
    // the last cell is present but empty, unlike the uncovered position beside it.
    t.cells = {cell(0, 0, 2, 2, "Merged & <big>"), cell(0, 2, 1, 1, "Right"), cell(1, 2, 1, 1, "\xe5\x8f\xb3"),
               cell(2, 0, 1, 1, "Bottom"), cell(2, 1, 1, 1, "")};
    t.cells[0].bold = true;
    return t;
}

} // namespace

class TestWordprocessingBuilders : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // Runs before the other tests; if the directory could not be made, Qt Test skips them all
    // rather than letting each fail on a bad path.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void runXml_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<bool>("eastAsian");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // %1 is the Latin font, %2 the east-Asian font, %3 an optional colour element and %4 the
        // escaped text. The size is fixed at 24 because runXml() leaves makeRun() at its default.
        // Filling all four places in one arg() call keeps a percent sign in one value from being
        // taken as a place for the next.
        const QString wrap = QStringLiteral("<w:r><w:rPr><w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:eastAsia=\"%2\"/>"
                                            "%3<w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/></w:rPr>"
                                            "<w:t xml:space=\"preserve\">%4</w:t></w:r>");
        // With no font name, an east-Asian run takes SimSun in all three font slots. Colour 000000
        // gives the same markup as no colour: no w:color element.
        QTest::newRow("no font, east-Asian") << "" << true << "000000" << "x" << wrap.arg("SimSun", "SimSun", "", "x");
        // A Latin font stays in the ascii and hAnsi slots while the east-Asian slot falls back to
        // SimSun. The next row shows that a CJK font is kept in all three.
        QTest::newRow("latin font, east-Asian") << "Arial" << true << "" << "x" << wrap.arg("Arial", "SimSun", "", "x");
        QTest::newRow("CJK font, east-Asian") << "Microsoft YaHei" << true << "" << "x"
                                              << wrap.arg("Microsoft YaHei", "Microsoft YaHei", "", "x");
        QTest::newRow("latin font") << "Arial" << false << "" << "x" << wrap.arg("Arial", "Arial", "", "x");
        QTest::newRow("colour") << "Arial" << false << "1F4E79" << "x"
                                << wrap.arg("Arial", "Arial", "<w:color w:val=\"1F4E79\"/>", "x");
        // Escaping applies to the font attribute as well as to the text. The carriage return is
        // dropped and the tab stays as a plain character.
        QTest::newRow("escapes") << "A&B" << false << "" << "a<b&c\rd\te"
                                 << wrap.arg("A&amp;B", "A&amp;B", "", "a&lt;b&amp;cd\te");
    }
    void runXml()
    {
        QFETCH(QString, font);
        QFETCH(bool, eastAsian);
        QFETCH(QString, color);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        TextRun run = makeRun(text.toStdString(), font.toStdString());
        run.eastAsian = eastAsian;
        run.color = color.toStdString();
        QCOMPARE(q(buildRunXml(run)), expected);
    }

    // The schema defines run properties as a sequence, so b, i, color, sz and szCs must come in
    // this order. Matching them as one unbroken string pins the order and also shows that the odd
    // size 21 is written unrounded at full scale.
    void runPropertiesInSchemaOrder()
    {
        TextRun run = makeRun("b", "Arial", 21);
        run.bold = true;
        run.italic = true;
        run.color = "FF0000";
        QVERIFY(q(buildRunXml(run)).contains("<w:b/><w:i/><w:color w:val=\"FF0000\"/><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/></w:rPr>"));
    }

    void tableWithMergedCells()
    {
        // Scale 0.5 with 20 twips to the point: the width of 300 pt becomes 300 x 0.5 x 20 = 3000,
        // a column of 100 pt becomes 1000 and a row of 30 pt becomes 300.
        const QString xml = q(buildTableXml(mergedTable(), 0.5));
        QVERIFY(xml.startsWith("<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblW w:w=\"3000\" w:type=\"dxa\"/><w:tblBorders>"));
        // The empty paragraph after the table belongs to the builder's output. Without it Word
        // would join two tables that follow each other directly.
        QVERIFY(xml.endsWith("</w:tbl><w:p/>"));
        QCOMPARE(xml.count("<w:gridCol w:w=\"1000\"/>"), 3);
        QCOMPARE(xml.count("<w:trHeight w:val=\"300\"/>"), 3);
        // Origin: two columns wide, restarts a vertical merge, bold text at
        // a scaled size of trunc(20 x 0.5 + 0.5) = 10 half-points.
        QVERIFY(xml.contains("<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/><w:gridSpan w:val=\"2\"/>"
                             "<w:vMerge w:val=\"restart\"/><w:vAlign w:val=\"center\"/></w:tcPr><w:p><w:r><w:rPr>"
                             "<w:rFonts w:ascii=\"SimSun\" w:hAnsi=\"SimSun\" w:eastAsia=\"SimSun\"/>"
                             "<w:b/><w:sz w:val=\"10\"/><w:szCs w:val=\"10\"/></w:rPr>"
                             "<w:t xml:space=\"preserve\">Merged &amp; &lt;big&gt;</w:t></w:r></w:p></w:tc>"));
        // The row below continues the merge with an empty paragraph.
        QVERIFY(xml.contains("<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/><w:gridSpan w:val=\"2\"/><w:vMerge/>"
                             "<w:vAlign w:val=\"center\"/></w:tcPr><w:p></w:p></w:tc>"));
        // Row 2 has two cells: the uncovered position writes none.
        const QString lastRow = xml.section("<w:tr>", 3, 3);
        // Section 0 is the text before the first row tag, so section 3 is the third row. Its two
        // cells are Bottom and the empty one.
        QCOMPARE(lastRow.count("<w:tc>"), 2);
        // Two per row: the merge origin and Right, the merge continuation and its neighbour, then
        // the two of the last row.
        QCOMPARE(xml.count("<w:tc>"), 6);
    }

    void tableWithoutBordersOrRows()
    {
        DetectedTable t = mergedTable();
        t.hasBorders = false;
        const QString xml = q(buildTableXml(t, 1.0));
        QVERIFY(!xml.contains("TableGrid"));
        QVERIFY(!xml.contains("tblBorders"));
        // With no rows the cell list is ignored and only the trailing paragraph is written, since
        // a w:tbl without rows would not be valid.
        t.rows = 0;
        QCOMPARE(q(buildTableXml(t, 1.0)), QStringLiteral("<w:p/>"));
        // A row that no cell covers still holds one cell, as Word requires.
        DetectedTable sparse = mergedTable();
        sparse.cells.erase(sparse.cells.begin() + 3, sparse.cells.end());
        const QString last = q(buildTableXml(sparse, 1.0)).section("<w:tr>", 3, 3);
        QCOMPARE(last.count("<w:tc>"), 1);
        // The filler cell spans all three columns, so the row still adds up to the table grid.
        QVERIFY(last.contains("<w:gridSpan w:val=\"3\"/>"));
    }

    void anchoredTextBox()
    {
        TextBlock block;
        // A negative position is legal here: it must reach the markup as a negative offset, not be
        // clamped to the page edge.
        block.x = -10;
        block.y = 20;
        block.width = 100;
        block.height = 0.2;
        block.runs = {makeRun("first", "Arial", 24), makeRun("second", "Arial", 21)};
        // The 7 is used three times in the markup: as stacking order, as drawing id and in the
        // name TextBox7.
        const QString xml = q(buildAnchoredTextBoxXml(block, 7, 0.5));
        QVERIFY(xml.startsWith("<w:p><w:r><w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" "
                               "relativeHeight=\"7\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\">"));
        // There are 12700 EMU to the point, so -10 x 0.5 x 12700 = -63500 and, for y, 20 x 0.5 x
        // 12700 = 127000.
        QVERIFY(xml.contains("<wp:positionH relativeFrom=\"page\"><wp:posOffset>-63500</wp:posOffset></wp:positionH>"));
        QVERIFY(xml.contains("<wp:positionV relativeFrom=\"page\"><wp:posOffset>127000</wp:posOffset></wp:positionV>"));
        // One line: 50 pt widened as 21 half-points rounded up to 11 at half
        // scale (x 11 / 10.5), and an em of the largest size (6 pt) to spare;
        // never less than 1 pt high; not wrapped.
        QVERIFY(xml.contains("<wp:extent cx=\"741438\" cy=\"12700\"/>"));
        QVERIFY(xml.contains("<wp:docPr id=\"7\" name=\"TextBox7\"/>"));
        // The shape repeats the extent of its anchor, and the two must agree. The width is 50 x 11
        // / 10.5 + 6 = 58.381 pt, which times 12700 gives 741438 after truncation.
        QVERIFY(xml.contains("<a:ext cx=\"741438\" cy=\"12700\"/>"));
        QVERIFY(xml.contains("wrap=\"none\""));
        // Several lines wrap at the width widened by the rounding, and 2 %.
        block.height = 40;
        const QString paragraph = q(buildAnchoredTextBoxXml(block, 7, 0.5));
        // 50 x 11 / 10.5 x 1.02 = 53.4286 pt, times 12700 and truncated, is 678542. The height is
        // 40 x 0.5 = 20 pt, or 254000 EMU.
        QVERIFY(paragraph.contains("<wp:extent cx=\"678542\" cy=\"254000\"/>"));
        QVERIFY(paragraph.contains("wrap=\"square\""));
        // The runs of a block are the style changes of one paragraph.
        QCOMPARE(xml.count("<w:p>"), 2); // the anchor's and the text box's
        // One spacing element means one paragraph inside the box. A paragraph per run would turn a
        // change of style into a line break.
        QCOMPARE(xml.count("<w:spacing w:line=\"240\" w:lineRule=\"auto\"/>"), 1);
        QVERIFY(xml.contains(">first</w:t></w:r><w:r>"));
        QVERIFY(xml.contains("<w:sz w:val=\"12\"/>")); // 24 x 0.5
        QVERIFY(xml.contains("<w:sz w:val=\"11\"/>")); // trunc(21 x 0.5 + 0.5)
        QVERIFY(xml.endsWith("<a:spAutoFit/></wps:bodyPr></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>"));
    }

    void anchoredImage()
    {
        PlacedImage image;
        image.relId = "rIdImg3";
        image.x = 10;
        image.y = -5;
        image.width = 200;
        image.height = 0.2;
        QString xml = q(buildAnchoredImageXml(image, 4, 1.0));
        // Images go behind the text, whereas the text box above is written with behindDoc 0, so
        // words placed over a picture stay visible.
        QVERIFY(xml.contains("relativeHeight=\"4\" behindDoc=\"1\""));
        QVERIFY(xml.contains("<wp:posOffset>127000</wp:posOffset>"));
        QVERIFY(xml.contains("<wp:posOffset>-63500</wp:posOffset>"));
        // 0.2 x 12700 = 2540. The minimum of 1 pt that text boxes get does not apply to images, so
        // a thin rule drawn as an image is not thickened.
        QVERIFY(xml.contains("<wp:extent cx=\"2540000\" cy=\"2540\"/>")); // keeps its small height
        QVERIFY(xml.contains("<wp:docPr id=\"4\" name=\"Image4\"/>"));
        QVERIFY(xml.contains("noChangeAspect=\"1\""));
        QVERIFY(xml.contains("<a:blip r:embed=\"rIdImg3\"/><a:stretch><a:fillRect/></a:stretch>"));
        // Extents given in EMU take precedence and are scaled.
        image.cx = 1000000;
        image.cy = 500000;
        xml = q(buildAnchoredImageXml(image, 4, 0.5));
        QVERIFY(xml.contains("<wp:extent cx=\"500000\" cy=\"250000\"/>"));
        QVERIFY(xml.contains("<a:ext cx=\"500000\" cy=\"250000\"/>"));
    }

    void sectionProperties_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("landscape");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QString>("expected");
        // Page sizes are points times 20: 612 gives 12240 and 792 gives 15840. The margin is
        // already in twips and is copied unscaled to all four sides, the header and the footer.
        QTest::newRow("letter") << 612.0 << 792.0 << 0 << 720
                                << "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"720\" w:right=\"720\" "
                                   "w:bottom=\"720\" w:left=\"720\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr>";
        // 841.9 x 20 = 16838 and 595.3 x 20 = 11906. The flag adds the orient attribute but swaps
        // nothing, so the caller passes the long side as the width. A negative margin becomes 0.
        QTest::newRow("landscape, negative margin") << 841.9 << 595.3 << 1 << -5
                                << "<w:sectPr><w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/><w:pgMar w:top=\"0\" "
                                   "w:right=\"0\" w:bottom=\"0\" w:left=\"0\" w:header=\"0\" w:footer=\"0\" w:gutter=\"0\"/></w:sectPr>";
    }
    void sectionProperties()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, landscape);
        QFETCH(int, margin);
        QFETCH(QString, expected);
        QCOMPARE(q(buildSectPrXml(width, height, landscape, margin)), expected);
    }

    void fixedTextsAreWellFormed()
    {
        // Exact byte counts: an edit to either style text fails here until its number is changed
        // too.
        QCOMPARE(std::strlen(kDocxFlowStylesXml), size_t(290));
        QCOMPARE(std::strlen(kDocxLayoutStylesXml), size_t(790));
        QVERIFY(QByteArray(kDocxLayoutStylesXml).contains("w:styleId=\"TableGrid\""));
        QVERIFY(!QByteArray(kDocxDocumentClosing).endsWith('\n'));
        // The text box markup uses the wps prefix, which is declared in the layout opening alone.
        // Put into a flow document, that fragment would have an undeclared prefix.
        QVERIFY(q(docxDocumentOpening(true)).contains("xmlns:wps="));
        QVERIFY(!q(docxDocumentOpening(false)).contains("xmlns:wps="));

        // Every fragment, with hostile text, inside the document opening.
        TextBlock block;
        block.width = 50;
        block.height = 10;
        // XML 1.0 has no way to write the control byte or U+FFFE, not even as a reference, and the
        // final byte starts a UTF-8 sequence that never ends. The quote in the font name would
        // close its attribute if left unescaped.
        block.runs = {makeRun("\x01\xef\xbf\xbe<\"'>&\xc3", "Ari\"al")};
        PlacedImage image;
        image.relId = "rId\"1";
        image.width = 10;
        image.height = 10;
        DetectedTable table = mergedTable();
        // A vertical tab is forbidden in XML and the byte ff occurs nowhere in UTF-8, so table
        // text needs the same filtering as runs.
        table.cells[1].text = "bad \x0b\xff bytes";
        // A run directly in the body breaks the schema, but that is no matter here because only
        // well-formedness is tested.
        const std::string body = buildRunXml(block.runs[0]) + buildTableXml(table, 1.0) + buildAnchoredTextBoxXml(block, 1, 1.0)
                                 + buildAnchoredImageXml(image, 2, 1.0) + buildSectPrXml(595, 842, 0, 720);
        const QList<QPair<QString, QByteArray>> texts{{"flow-styles.xml", kDocxFlowStylesXml},
                                                      {"layout-styles.xml", kDocxLayoutStylesXml},
                                                      {"document.xml", QByteArray::fromStdString(wrapInDocument(body, true))}};
        for (const auto& [name, bytes] : texts) {
            const QString file = dir.filePath(name);
            QVERIFY(writeFile(file, bytes));
            const auto out = xmllint(file);
            QVERIFY2(out.ok(), qPrintable(name + ": " + QString::fromUtf8(out.standardError)));
        }
    }

    void documentOpensInWordTools()
    {
        // A layout-style document with every kind of fragment, written the
        // way the Word writers write theirs.
        const QString target = dir.filePath(QStringLiteral("built.docx"));
        // Declared outside the inner block so that the library session outlives the writer and its
        // container.
        const OpcLibrarySession session;
        QVERIFY(session.ok());
        {
            // The block ends the writer's life before other programs open the file.
            OpcPackageWriter writer;
            QString error;
            QVERIFY2(writer.open(target, &error), qPrintable(error));
            opcContainer* c = writer.container;
            // These give default content types by extension. The picture part below is created
            // with a null type and so depends on the png entry.
            opcExtensionRegister(c, "rels", OoxmlNames::kCtRelationships);
            opcExtensionRegister(c, "xml", OoxmlNames::kCtXml);
            opcExtensionRegister(c, "png", OoxmlNames::kCtPng);
            writeCoreProperties(c, "PDF to DOCX", "Varneth");
            writeAppProperties(c, "Varneth");
            // Created early because the style and image relations need it as their source; its
            // bytes are written last, when the body is complete.
            opcPart doc = opcPartCreate(c, "word/document.xml", OoxmlNames::kCtWordDocument, 0);
            QVERIFY(doc);
            // A null source makes this a relation of the package itself, which is how a reader
            // finds the main document.
            opcRelationAdd(c, nullptr, "rIdDoc", "word/document.xml", OoxmlNames::kRelOfficeDocument);
            opcPart styles = opcPartCreate(c, "word/styles.xml", OoxmlNames::kCtWordStyles, 0);
            QVERIFY(writePartBytes(c, styles, std::string(kDocxLayoutStylesXml)));
            opcRelationAdd(c, doc, "rIdStyles", "word/styles.xml", OoxmlNames::kRelStyles);
            const QByteArray png = samplePng();
            opcPart picture = opcPartCreate(c, "word/media/image1.png", nullptr, 0);
            QVERIFY(writePartBytes(c, picture, png.constData(), uint32_t(png.size())));
            // The id must equal the relId given to the placed image below, or its r:embed would
            // point nowhere.
            opcRelationAdd(c, doc, "rIdImg1", "word/media/image1.png", OoxmlNames::kRelImage);

            // A bare run needs a paragraph around it. The table, text box and image builders bring
            // their own.
            std::string body = "<w:p>" + buildRunXml(makeRun("Opening paragraph")) + "</w:p>";
            TextRun chinese = makeRun("\xe4\xb8\xad\xe6\x96\x87\xe6\xae\xb5\xe8\x90\xbd", "", 24);
            chinese.eastAsian = true;
            body += "<w:p>" + buildRunXml(chinese) + "</w:p>";
            body += buildTableXml(mergedTable(), 1.0);
            TextBlock block;
            block.x = 72;
            block.y = 500;
            block.width = 200;
            block.height = 30;
            block.runs = {makeRun("Boxed words")};
            // The box takes id 1 and the image id 2, because drawing ids have to differ within a
            // document.
            body += buildAnchoredTextBoxXml(block, 1, 1.0);
            PlacedImage image;
            image.relId = "rIdImg1";
            image.x = 300;
            image.y = 500;
            image.width = 120;
            image.height = 80;
            body += buildAnchoredImageXml(image, 2, 1.0);
            // Section properties must be the last child of the body, so nothing may be appended
            // after this.
            body += buildSectPrXml(612, 792, 0, 720);
            QVERIFY(writePartBytes(c, doc, docxDocumentOpening(true) + body + kDocxDocumentClosing));
            QVERIFY2(writer.commit(&error), qPrintable(error));
        }

        // Every XML part is well-formed.
        const QString unpacked = dir.filePath(QStringLiteral("unpacked"));
        auto out = TestEnv::runPythonCode(QStringLiteral("import sys, zipfile\nzipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])\n"),
                                          {target, unpacked});
        QVERIFY(out.ok());
        QStringList xmlFiles;
        // Hidden files are included because the package's root relations file is named .rels, and
        // a name with a leading dot would otherwise be skipped on Unix.
        QDirIterator it(unpacked, {"*.xml", "*.rels"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            xmlFiles << it.next();
        // Content types, core and app properties, document, styles, and two relation files: the
        // package's and the document's.
        QCOMPARE(xmlFiles.size(), 7);
        for (const QString& file : xmlFiles) {
            const auto lint = xmllint(file);
            QVERIFY2(lint.ok(), qPrintable(file + ": " + QString::fromUtf8(lint.standardError)));
        }

        // python-docx reads the body, the table and the page size.
        out = TestEnv::runPythonCode(QStringLiteral(R"(
import sys, docx
d = docx.Document(sys.argv[1])
print("|".join(p.text for p in d.paragraphs if p.text))
t = d.tables[0]
print(len(d.tables), len(t.rows), t.cell(0, 0).text, t.cell(1, 1).text, t.cell(0, 2).text, t.cell(1, 2).text)
s = d.sections[0]
print(s.page_width.pt, s.page_height.pt, s.left_margin.pt)
print(sorted(r.reltype.rsplit("/", 1)[1] for r in d.part.rels.values()))
)"),
                                     {target});
        QVERIFY2(out.ok(), out.standardError.constData());
        // Reading the lines with value() yields an empty string for a missing one, so short output
        // fails a comparison instead of going out of range.
        const QStringList lines = QString::fromUtf8(out.standardOutput).split('\n');
        QVERIFY2(lines.value(0).startsWith(QString::fromUtf8("Opening paragraph|\xe4\xb8\xad\xe6\x96\x87\xe6\xae\xb5\xe8\x90\xbd")),
                 qPrintable(lines.value(0)));
        // One table of three rows. Positions (0, 0) and (1, 1) give the same text, which proves
        // that the column span and the vertical merge were read as one cell.
        QCOMPARE(lines.value(1), QString::fromUtf8("1 3 Merged & <big> Merged & <big> Right \xe5\x8f\xb3"));
        // The margin of 720 twips comes back as 720 / 20 = 36 pt.
        QCOMPARE(lines.value(2), QStringLiteral("612.0 792.0 36.0"));
        QCOMPARE(lines.value(3), QStringLiteral("['image', 'styles']"));

        // LibreOffice converts it without complaint and keeps the words.
        const QString pdf = TestEnv::convertWithLibreOffice(target, QStringLiteral("pdf"), dir.filePath(QStringLiteral("pdf")));
        QVERIFY2(!pdf.isEmpty(), "LibreOffice could not convert the document");
        out = TestEnv::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(out.ok());
        const QString text = QString::fromUtf8(out.standardOutput);
        // The brackets and ampersand must come back unescaped; escaping twice would show entities
        // in the printed page.
        for (const char* word : {"Opening paragraph", "Merged & <big>", "Right", "Bottom", "Boxed words"})
            QVERIFY2(text.contains(QString::fromUtf8(word)), word);
    }
};

// A core application is enough because nothing here draws text or opens a window.
QTEST_GUILESS_MAIN(TestWordprocessingBuilders)
#include "test_wordprocessing_builders.moc"
