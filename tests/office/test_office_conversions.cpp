/*
 * Runs five Office converters on fixture files and judges their output with tools outside the
 * converters: the fixture probes, Python scripts and LibreOffice. Most tests go through one
 * dispatcher that turns an engine value into a converter call, while the job test reaches the same
 * kinds of conversion through the job service by number. QTest runs a slot once for each row of
 * its matching data slot and creates one test object for the whole run. The slots therefore share
 * one temporary folder, and their file names must not clash.
 */
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "jobs/conversion_job_service.h"
#include "office/docx_to_html_converter.h"
#include "office/docx_to_pptx_converter.h"
#include "office/docx_to_xlsx_converter.h"
#include "office/pptx_to_docx_converter.h"
#include "office/xlsx_to_docx_converter.h"

#include "support/office_fixtures.h"
#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The numeric values end up in output file names through int(engine), so they must stay distinct.
// A new value also needs a case in runEngine, a look at the defaults in sourceOf and extensionOf,
// and a row in addEngines.
enum class Engine { DocxToHtml, DocxToXlsx, DocxToPptx, PptxToDocx, XlsxToDocx };

// Builds a fresh converter for the one call, so no converter state passes from one test to the
// next. The options argument is left at its default. Pass percents to collect the progress values
// in the order they are reported, or leave it null to ignore them.
OfficeConvertResult runEngine(Engine engine, const QString& input, const QString& output, QList<int>* percents = nullptr)
{
    // The pointer is captured by value and may be null, so it is tested at every report. The list
    // it points to has to live until convert returns.
    const auto progress = [percents](int p) {
        if (percents)
            percents->append(p);
    };
    switch (engine) {
    case Engine::DocxToHtml: return DocxToHtmlConverter().convert(input, output, {}, progress);
    case Engine::DocxToXlsx: return DocxToXlsxConverter().convert(input, output, {}, progress);
    case Engine::DocxToPptx: return DocxToPptxConverter().convert(input, output, {}, progress);
    case Engine::PptxToDocx: return PptxToDocxConverter().convert(input, output, {}, progress);
    case Engine::XlsxToDocx: return XlsxToDocxConverter().convert(input, output, {}, progress);
    }
    // Each enumerator returns above, so control gets here only with a value outside the enum, and
    // the caller then sees a default result.
    return {};
}

// The three engines that read Word share the default branch. An engine with another source format
// needs its own case, or it would be handed the Word fixture.
QString sourceOf(Engine engine)
{
    switch (engine) {
    case Engine::PptxToDocx: return OfficeFixtures::pptx();
    case Engine::XlsxToDocx: return OfficeFixtures::xlsx();
    default: return OfficeFixtures::docx();
    }
}

// Two engines write Word and share the default branch, so the extension alone does not tell their
// outputs apart. The result points to a string literal and needs no freeing.
const char* extensionOf(Engine engine)
{
    switch (engine) {
    case Engine::DocxToHtml: return "html";
    case Engine::DocxToXlsx: return "xlsx";
    case Engine::DocxToPptx: return "pptx";
    default: return "docx";
    }
}

// Cells compared without white space; rows without their empty tail, and
// no empty rows.
OfficeFixtures::Table normalised(const OfficeFixtures::Table& table)
{
    // For example, the rows {"A 1", "", " "} and {"", ""} come out as the single row {"A1"}. White
    // space goes first, so that a cell holding just blanks counts as empty when the tail is cut.
    OfficeFixtures::Table rows;
    // The row is taken by value because it is edited here, while the caller's table must stay as
    // it is.
    for (QStringList row : table) {
        for (QString& cell : row)
            cell.remove(QRegularExpression(QStringLiteral("\\s")));
        // The isEmpty test has to come first, since last() needs a non-empty list. Only the tail
        // is cut: an empty cell between filled ones stays, so a value that moved to another column
        // still shows as a difference.
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
        if (!row.isEmpty()) // a sheet's omitted rows leave no row in Word
            rows << row;
    }
    return rows;
}

// Lists matching names in the system's temporary folder. Callers take one list before a conversion
// and one after it and compare them, so files left there earlier do no harm. The folder is shared,
// so a matching file that another process adds or removes in between would show up as a
// difference.
QStringList temporaryPackages()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("km_*.tmp.zip")}, QDir::Files | QDir::Hidden);
}

// Writes a zip with the given parts (name -> text) through Python's zipfile.
bool writeZip(const QString& path, const QStringList& namesAndTexts)
{
    // After the target path the arguments alternate between name and text, which the slices 0::2
    // and 1::2 pair up again. The text BOMB is a marker: it is replaced by 40 << 20, or
    // 41,943,040, zero characters, which deflate to very little and need not pass through the
    // command line.
    const QString code = QStringLiteral(
        "import sys, zipfile\n"
        "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
        "    args = sys.argv[2:]\n"
        "    for name, text in zip(args[0::2], args[1::2]):\n"
        "        z.writestr(name, ('\\0' * (40 << 20)) if text == 'BOMB' else text)\n");
    // The path goes in front because the script takes the first argument as the archive and pairs
    // up the rest. False means that the script failed.
    return TestEnv::runPythonCode(code, QStringList{path} + namesAndTexts).ok();
}

// Gives default types for the two extensions and no entry for a single part, so the same text
// serves the Word, Excel and PowerPoint packages built below.
const QString kContentTypes = QStringLiteral(
    "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");

} // namespace

// Lets a QVariant hold an Engine, which is how QTest stores the values of a data column. The macro
// has to stand outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(Engine)

class TestOfficeConversions : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Shared by the data slots that run all the engines. It is not a slot itself, so QTest does
    // not take it for a test. The column name must match the variable name in QFETCH.
    void addEngines()
    {
        QTest::addColumn<Engine>("engine");
        QTest::newRow("Word to HTML") << Engine::DocxToHtml;
        QTest::newRow("Word to Excel") << Engine::DocxToXlsx;
        QTest::newRow("Word to PowerPoint") << Engine::DocxToPptx;
        QTest::newRow("PowerPoint to Word") << Engine::PptxToDocx;
        QTest::newRow("Excel to Word") << Engine::XlsxToDocx;
    }

private slots:
    // QTest calls this once before the tests, and a failure here keeps them from running with an
    // unusable folder.
    void initTestCase() { QVERIFY(dir.isValid()); }

    // Every output keeps the source's words in order, is well-formed, is
    // read by its user's tool and opens in LibreOffice.
    void outputsKeepTheWordsAndOpen_data() { addEngines(); }
    void outputsKeepTheWordsAndOpen()
    {
        QFETCH(Engine, engine);
        const QString source = sourceOf(engine);
        QVERIFY(!source.isEmpty());
        // The engine's number keeps the two Word outputs apart: PptxToDocx writes quality-3.docx
        // and XlsxToDocx writes quality-4.docx.
        const QString output = dir.filePath(QStringLiteral("quality-%1.%2")
                                                .arg(int(engine)).arg(QLatin1String(extensionOf(engine))));
        QList<int> percents;
        const OfficeConvertResult result = runEngine(engine, source, output, &percents);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.outputPath, output);
        // The first and last reports are fixed at 5 and 100. What comes between them is not
        // checked, neither its values nor its order.
        QCOMPARE(percents.first(), 5);
        QCOMPARE(percents.last(), 100);

        const OfficeFixtures::Probe probe = OfficeFixtures::probe(output);
        QVERIFY2(probe.opened, qPrintable(probe.error));
        QVERIFY(probe.wellFormed);
        // The last argument is true for the workbook output alone. The limit leaves room for small
        // differences, and the measured value is printed when it falls below 0.98.
        const double kept = OfficeFixtures::wordsKept(source, output, engine == Engine::DocxToXlsx);
        QVERIFY2(kept >= 0.98, qPrintable(QString::number(kept)));
        // HTML skips this step. The PDF lies in pdfDir, which is deleted at the end of the block,
        // so it has to be compared inside it.
        if (engine != Engine::DocxToHtml) {
            QTemporaryDir pdfDir;
            const QString pdf = TestEnv::convertWithLibreOffice(output, QStringLiteral("pdf"), pdfDir.path());
            QVERIFY2(!pdf.isEmpty(), "LibreOffice did not open the output");
            // Worksheets print clipped at the page edge and a wide sheet's
            // narrow Word columns break words; slides and text print whole.
            if (engine != Engine::DocxToXlsx && engine != Engine::XlsxToDocx)
                QVERIFY(OfficeFixtures::wordsKept(output, pdf) >= 0.9);
        }
    }

    // Tables keep every cell where the target has tables.
    void tablesKeepTheirCells()
    {
        const QString docx = OfficeFixtures::docx();
        const OfficeFixtures::Probe source = OfficeFixtures::probe(docx);
        // The value() calls below return an empty table when the index does not exist. Without
        // this check, a source with no table and an output with no table would compare as equal.
        QVERIFY(!source.tables.isEmpty());

        const QString html = dir.filePath(QStringLiteral("cells.html"));
        QVERIFY(runEngine(Engine::DocxToHtml, docx, html).success);
        // A missing table in the output yields an empty one through value(0), which fails the
        // comparison instead of reading past the list's end.
        QCOMPARE(normalised(OfficeFixtures::probe(html).tables.value(0)), normalised(source.tables.value(0)));

        const QString xlsx = dir.filePath(QStringLiteral("cells.xlsx"));
        QVERIFY(runEngine(Engine::DocxToXlsx, docx, xlsx).success);
        // Sheet 1 holds the paragraphs, sheet 2 the first table.
        QCOMPARE(normalised(OfficeFixtures::probe(xlsx).tables.value(1)), normalised(source.tables.value(0)));

        const QString book = OfficeFixtures::xlsx();
        const QString word = dir.filePath(QStringLiteral("cells.docx"));
        QVERIFY(runEngine(Engine::XlsxToDocx, book, word).success);
        const OfficeFixtures::Probe sheets = OfficeFixtures::probe(book);
        const OfficeFixtures::Probe tables = OfficeFixtures::probe(word);
        // Both counts are checked before the loop, because a failed QCOMPARE leaves the function
        // and at(i) needs an index that is valid in all three lists.
        QCOMPARE(tables.tables.size(), sheets.tables.size());
        QCOMPARE(tables.cellTables.size(), sheets.tables.size());
        for (qsizetype i = 0; i < sheets.tables.size(); ++i) {
            QCOMPARE(normalised(tables.tables.at(i)), normalised(sheets.tables.at(i)));
            // python-docx reads every row on the full grid, the far column's
            // width included, however the row's empty end is written.
            QCOMPARE(normalised(tables.cellTables.at(i)), normalised(sheets.tables.at(i)));
            // The comparisons above drop empty tails, so {"a", "", ""} and {"a"} look the same to
            // them. The raw width tells them apart, 3 against 1. It is measured on the sheet's
            // first row, so the sheet must have one whenever its Word table has rows.
            for (const QStringList& row : tables.cellTables.at(i))
                QCOMPARE(row.size(), sheets.tables.at(i).first().size());
        }
    }

    // The kind selects how the input is built and is also part of the file names. The message is
    // the start of the expected text, not the whole of it, so details such as a path may follow.
    void badInputFailsAndLeavesNothing_data()
    {
        QTest::addColumn<Engine>("engine");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString docx = QStringLiteral("无法解析 DOCX 文件");
        // No branch of the test builds a file for this kind, so the input path stays without a
        // file.
        QTest::newRow("missing file") << Engine::DocxToHtml << "missing" << "输入文件不存在: ";
        QTest::newRow("empty file") << Engine::DocxToXlsx << "empty" << docx;
        QTest::newRow("plain text") << Engine::DocxToPptx << "text" << docx;
        QTest::newRow("old .doc") << Engine::DocxToHtml << "ole" << docx;
        QTest::newRow("zip without Office parts") << Engine::DocxToXlsx << "zip" << docx;
        QTest::newRow("body that is not XML") << Engine::DocxToHtml << "notxml" << docx;
        QTest::newRow("zip bomb body") << Engine::DocxToPptx << "bomb" << docx;
        QTest::newRow("workbook without sheets") << Engine::XlsxToDocx << "nosheets" << "无法解析 XLSX 文件";
        QTest::newRow("presentation without slides") << Engine::PptxToDocx << "noslides" << "无法解析 PPTX 文件";
        QTest::newRow("damaged package") << Engine::PptxToDocx << "damaged" << "无法解析 PPTX 文件";
    }
    void badInputFailsAndLeavesNothing()
    {
        QFETCH(Engine, engine);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString input = dir.filePath(QStringLiteral("bad-%1.in").arg(kind));
        const QString rels = QStringLiteral("_rels/.rels");
        // The placeholder takes the path of the main part, for example word/document.xml, so one
        // text can point a package at a document, a workbook or a presentation.
        const QString relsXml = QStringLiteral(
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"r1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
            "officeDocument\" Target=\"%1\"/></Relationships>");
        // Opening for writing already creates a file of zero bytes, which is all that "empty"
        // needs. The ole kind writes 8 bytes and 2048 zeros, 2056 in all. The file is closed at
        // the end of this block, so its content is on disk before the converter reads it.
        if (kind == u"empty" || kind == u"text" || kind == u"ole") {
            QFile f(input);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (kind == u"text")
                f.write("just some words\n");
            else if (kind == u"ole")
                f.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(2048, '\0'));
        } else if (kind == u"zip") {
            // The archive itself is valid, so the rejection has to come from the absent Office
            // parts.
            QVERIFY(writeZip(input, {"readme.txt", "hello"}));
        } else if (kind == u"notxml") {
            // The types and the relationship are in place and lead to the body, so it is the
            // body's text that has to be refused.
            QVERIFY(writeZip(input, {"[Content_Types].xml", kContentTypes, rels, relsXml.arg("word/document.xml"),
                                     "word/document.xml", "this is { not xml"}));
        } else if (kind == u"bomb") {
            // Same package as above, but the body expands to 40 MiB from a small archive.
            QVERIFY(writeZip(input, {"[Content_Types].xml", kContentTypes, rels, relsXml.arg("word/document.xml"),
                                     "word/document.xml", "BOMB"}));
        } else if (kind == u"nosheets") {
            // The workbook part is well-formed XML with an empty sheet list, so the failure
            // depends on its content and not on parsing.
            QVERIFY(writeZip(input, {"[Content_Types].xml", kContentTypes, rels, relsXml.arg("xl/workbook.xml"),
                                     "xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/"
                                                        "spreadsheetml/2006/main\"><sheets/></workbook>"}));
        } else if (kind == u"noslides") {
            // The root element is well-formed but has no children, hence no slide list.
            QVERIFY(writeZip(input, {"[Content_Types].xml", kContentTypes, rels, relsXml.arg("ppt/presentation.xml"),
                                     "ppt/presentation.xml", "<p:presentation xmlns:p=\"http://schemas."
                                                             "openxmlformats.org/presentationml/2006/main\"/>"}));
        } else if (kind == u"damaged") {
            QFile source(OfficeFixtures::pptx());
            QVERIFY(source.open(QIODevice::ReadOnly));
            QByteArray bytes = source.readAll();
            // A zip keeps its central directory at the end, so the first half of the file has lost
            // it. The division rounds down: 30,001 bytes would leave 15,000.
            bytes.truncate(bytes.size() / 2);
            QFile f(input);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // Taken after the input is built and right before the run, so that the comparison at the
        // end covers the conversion alone.
        const QStringList before = temporaryPackages();
        const QString output = dir.filePath(QStringLiteral("bad-%1.out").arg(kind));
        const OfficeConvertResult result = runEngine(engine, input, output);
        QVERIFY(!result.success);
        QVERIFY2(result.message.startsWith(message), qPrintable(result.message));
        // A failed run must not name an output path, and the next check makes sure that no file
        // was left at the requested one.
        QVERIFY(result.outputPath.isEmpty());
        QVERIFY(!QFileInfo::exists(output));
        QCOMPARE(temporaryPackages(), before);
    }

    // A numbered list keeps its numbers: HTML nests its levels in ordered
    // lists with the document's start values, a new list where the numbers
    // restart or go on after an interruption; Excel and PowerPoint keep the
    // number text in front of each item.
    void numberedListsKeepTheirNumbers()
    {
        const QString source = OfficeFixtures::numberedListDocx();
        QVERIFY(!source.isEmpty());
        const QString html = dir.filePath(QStringLiteral("list.html"));
        QVERIFY(runEngine(Engine::DocxToHtml, source, html).success);
        QFile page(html);
        QVERIFY(page.open(QIODevice::ReadOnly));
        // Line breaks are taken out so that the comparison does not depend on where the converter
        // puts them between tags.
        const QString body = QString::fromUtf8(page.readAll()).remove(QLatin1Char('\n'));
        // Alpha is 3 and Beta 4 in the first list, so Gamma goes on in a new list that starts at
        // 5. The restarted list carries no start attribute because an ordered list begins at 1 by
        // itself. Nested lists sit inside the li of their parent item, as in Alpha two around Deep
        // item.
        QVERIFY2(body.contains(QStringLiteral(
                     "<p>Intro paragraph before the list</p>"
                     "<ol start=\"3\"><li>Alpha<ol type=\"a\"><li>Alpha one</li><li>Alpha two"
                     "<ol type=\"i\"><li>Deep item</li></ol></li></ol></li><li>Beta</li></ol>"
                     "<p>Middle paragraph</p><ol start=\"5\"><li>Gamma</li></ol>"
                     "<ol><li>Restarted</li><li>Again</li></ol>")),
                 qPrintable(body));

        // The ten lines in document order, used for both the workbook and the presentation. The
        // number is part of the text here, with the punctuation of its level: "3.", "a)" or "(i)".
        const QStringList numbered{QStringLiteral("Intro paragraph before the list"), QStringLiteral("3. Alpha"),
                                   QStringLiteral("a) Alpha one"), QStringLiteral("b) Alpha two"),
                                   QStringLiteral("(i) Deep item"), QStringLiteral("4. Beta"),
                                   QStringLiteral("Middle paragraph"), QStringLiteral("5. Gamma"),
                                   QStringLiteral("1. Restarted"), QStringLiteral("2. Again")};
        const QString book = dir.filePath(QStringLiteral("list.xlsx"));
        QVERIFY(runEngine(Engine::DocxToXlsx, source, book).success);
        // Prints the first column of the first sheet, one row to a line. An empty cell would print
        // as None and fail the comparison, so a blank row between items is noticed.
        const auto cells = TestEnv::runPythonCode(QStringLiteral(
            "import sys, openpyxl\n"
            "for row in openpyxl.load_workbook(sys.argv[1]).worksheets[0].iter_rows(values_only=True):\n"
            "    print(row[0])\n"), {book});
        QVERIFY2(cells.ok(), cells.standardError.constData());
        QCOMPARE(QString::fromUtf8(cells.standardOutput).split(QLatin1Char('\n'), Qt::SkipEmptyParts), numbered);

        const QString deck = dir.filePath(QStringLiteral("list.pptx"));
        QVERIFY(runEngine(Engine::DocxToPptx, source, deck).success);
        // Slides are sorted by number, because by name slide10 would come before slide2 and break
        // the order of the items. The runs of a paragraph are joined, so a number and its text may
        // sit in separate runs, and paragraphs without text are passed over.
        const auto paragraphs = TestEnv::runPythonCode(QStringLiteral(
            "import re, sys, zipfile\n"
            "from xml.etree import ElementTree\n"
            "a = '{http://schemas.openxmlformats.org/drawingml/2006/main}'\n"
            "with zipfile.ZipFile(sys.argv[1]) as z:\n"
            "    names = sorted((n for n in z.namelist() if re.fullmatch(r'ppt/slides/slide\\d+\\.xml', n)),\n"
            "                   key=lambda n: int(re.search(r'\\d+', n).group()))\n"
            "    for name in names:\n"
            "        for p in ElementTree.fromstring(z.read(name)).iter(a + 'p'):\n"
            "            text = ''.join(t.text or '' for t in p.iter(a + 't'))\n"
            "            if text:\n"
            "                print(text)\n"), {deck});
        QVERIFY2(paragraphs.ok(), paragraphs.standardError.constData());
        QCOMPARE(QString::fromUtf8(paragraphs.standardOutput).split(QLatin1Char('\n'), Qt::SkipEmptyParts), numbered);
    }

    // A workbook whose visible sheets hold no cells (a chart sheet drawn
    // from a hidden sheet's data, an empty sheet) is still a workbook:
    // Word gets the visible sheets' names and nothing of the hidden one.
    void sheetsWithoutCellsStillConvert()
    {
        const QString book = OfficeFixtures::chartSheetXlsx();
        QVERIFY(!book.isEmpty());
        const QString output = dir.filePath(QStringLiteral("chart-only.docx"));
        const OfficeConvertResult result = runEngine(Engine::XlsxToDocx, book, output);
        QVERIFY2(result.success, qPrintable(result.message));
        const OfficeFixtures::Probe probe = OfficeFixtures::probe(output);
        QVERIFY2(probe.opened, qPrintable(probe.error));
        // The whole list is compared, so a single word from the hidden sheet would fail it. The
        // outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(probe.words, (QStringList{QStringLiteral("Charts"), QStringLiteral("Blank")}));
    }

    // A write that fails is a failure; no partial file is left, and an
    // existing file at the target stays as it was.
    void failedWritesFail_data() { addEngines(); }
    void failedWritesFail()
    {
        QFETCH(Engine, engine);
        const QString source = sourceOf(engine);
        // A file where the output's folder should be.
        const QString file = dir.filePath(QStringLiteral("plain-file"));
        // Each engine's row opens the same file again, which is harmless as it stays an empty
        // regular file.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The path leads through a regular file, so the output's folder neither exists nor can be
        // created.
        const QString unreachable = file + QStringLiteral("/out.") + QLatin1String(extensionOf(engine));
        const QStringList before = temporaryPackages();
        const OfficeConvertResult result = runEngine(engine, source, unreachable);
        QVERIFY(!result.success);
        QVERIFY(!result.message.isEmpty());
        QVERIFY(result.outputPath.isEmpty());
        QCOMPARE(temporaryPackages(), before);

        // A folder in the way of the output.
        const QString blocked = dir.filePath(QStringLiteral("blocked-%1").arg(int(engine)));
        // One call creates the folder and its child. The child keeps the folder from being empty,
        // so a plain directory removal cannot clear the way for the output, and its survival shows
        // that the content was left alone.
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));
        QVERIFY(!runEngine(engine, source, blocked).success);
        QVERIFY(QFileInfo(blocked).isDir());
        QVERIFY(QFileInfo::exists(blocked + QStringLiteral("/inside")));
    }

    // Word in Chinese gives its heading styles the ids "1", "2" and its
    // normal style "a"; those headings stay headings in HTML and start the
    // slides of a presentation.
    void localisedHeadingStylesStayHeadings()
    {
        const QString docx = dir.filePath(QStringLiteral("localised-headings.docx"));
        // Builds an ordinary document in memory, then copies it part by part while renaming style
        // ids: Heading1 becomes 1 and Normal becomes a. Both the style definitions and the body
        // are rewritten, since paragraphs refer to styles by id and changing one side alone would
        // break the link.
        const TestEnv::ProcessOutput made = TestEnv::runPythonCode(QStringLiteral(
            "import io, re, sys, zipfile\n"
            "from docx import Document\n"
            "d = Document()\n"
            "d.add_heading('第一章 总览', 1)\n"
            "d.add_paragraph('第一章的正文。')\n"
            "d.add_heading('1.1 细节', 2)\n"
            "d.add_paragraph('细节的正文。')\n"
            "d.add_heading('第二章 结论', 1)\n"
            "d.add_paragraph('结论的正文。')\n"
            "buffer = io.BytesIO()\n"
            "d.save(buffer)\n"
            "def localised(xml):\n"
            "    xml = re.sub(r'(w:styleId|w:val)=\"Heading([1-9])\"', r'\\1=\"\\2\"', xml)\n"
            "    return re.sub(r'(w:styleId|w:val)=\"Normal\"', r'\\1=\"a\"', xml)\n"
            "with zipfile.ZipFile(buffer) as source, zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as out:\n"
            "    for item in source.infolist():\n"
            "        data = source.read(item)\n"
            "        if item.filename in ('word/styles.xml', 'word/document.xml'):\n"
            "            data = localised(data.decode('utf-8')).encode('utf-8')\n"
            "        out.writestr(item, data)\n"), {docx});
        QVERIFY2(made.ok(), made.standardError.constData());

        const QString html = dir.filePath(QStringLiteral("localised-headings.html"));
        QVERIFY(runEngine(Engine::DocxToHtml, docx, html).success);
        QFile page(html);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        // The patterns allow attributes in the opening tag but fix its level and text. The same C
        // string is decoded as UTF-8 for the pattern and serves as the failure message.
        for (const char* heading : {"<h1[^>]*>第一章 总览</h1>", "<h2[^>]*>1\\.1 细节</h2>", "<h1[^>]*>第二章 结论</h1>"})
            QVERIFY2(text.contains(QRegularExpression(QString::fromUtf8(heading))), heading);
        // The body paragraph has to stay a plain p, which shows that the renamed normal style is
        // not mistaken for a heading.
        QVERIFY(text.contains(QStringLiteral("<p>第一章的正文。</p>")));

        // Each slide's first paragraph, as its text, size and bold flag.
        const QString pptx = dir.filePath(QStringLiteral("localised-headings.pptx"));
        QVERIFY(runEngine(Engine::DocxToPptx, docx, pptx).success);
        // The size and bold flag come from the properties of the paragraph's first run. Without
        // them the script stops with an error, which the check on its result reports. Sizes are in
        // hundredths of a point, so 2800 means 28 pt.
        const TestEnv::ProcessOutput slides = TestEnv::runPythonCode(QStringLiteral(
            "import re, sys, zipfile\n"
            "from xml.etree import ElementTree\n"
            "a = '{http://schemas.openxmlformats.org/drawingml/2006/main}'\n"
            "with zipfile.ZipFile(sys.argv[1]) as z:\n"
            "    names = sorted((n for n in z.namelist() if re.fullmatch(r'ppt/slides/slide\\d+\\.xml', n)),\n"
            "                   key=lambda n: int(re.search(r'\\d+', n).group()))\n"
            "    for name in names:\n"
            "        first = next(ElementTree.fromstring(z.read(name)).iter(a + 'p'))\n"
            "        props = first.find(a + 'r/' + a + 'rPr')\n"
            "        text = ''.join(t.text or '' for t in first.iter(a + 't'))\n"
            "        print(text, props.get('sz'), props.get('b'), sep='|')\n"), {pptx});
        QVERIFY2(slides.ok(), slides.standardError.constData());
        // Two lines mean two slides, one for each level 1 heading. The level 2 heading must not
        // start a slide of its own, or a third line would appear.
        QCOMPARE(QString::fromUtf8(slides.standardOutput).trimmed().split(QLatin1Char('\n')),
                 QStringList({QStringLiteral("第一章 总览|2800|1"), QStringLiteral("第二章 结论|2800|1")}));
    }

    // The numbers are handed to the request as they stand. The source column serves twice, to
    // choose the fixture and as the extension of the input copy.
    void jobsRunTheEngines_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("extension");
        QTest::newRow("WordToExcel") << 21 << "docx" << "xlsx";
        QTest::newRow("WordToPpt") << 22 << "docx" << "pptx";
        QTest::newRow("WordToHtml") << 23 << "docx" << "html";
        QTest::newRow("ExcelToWord") << 24 << "xlsx" << "docx";
        QTest::newRow("PptToWord") << 25 << "pptx" << "docx";
    }
    void jobsRunTheEngines()
    {
        QFETCH(int, type);
        QFETCH(QString, source);
        QFETCH(QString, extension);
        const QString fixture = source == u"docx" ? OfficeFixtures::docx()
                                : source == u"xlsx" ? OfficeFixtures::xlsx()
                                                    : OfficeFixtures::pptx();
        const QString input = dir.filePath(QStringLiteral("job%1.%2").arg(type).arg(source));
        // QFile::copy refuses to overwrite, so an earlier copy has to go first. Usually there is
        // none, which is why the result of the removal is not checked.
        QFile::remove(input);
        QVERIFY(QFile::copy(fixture, input));
        const QString outDir = dir.filePath(QStringLiteral("jobs%1").arg(type));
        QVERIFY(QDir().mkpath(outDir));
        Varnethert::ConversionJobRequest request;
        request.type = type;
        request.inputPath = input;
        request.outputDir = outDir;
        QList<int> percents;
        // The callback writes to percents by reference, so the list has to outlive the call. The
        // result is returned directly, so the checks can follow at once.
        const Varnethert::ConversionJobResult result = Varnethert::conversionJobService().runJob(
            request, [&](int p) { percents << p; }, {}, nullptr, nullptr);
        QVERIFY2(result.success, qPrintable(result.message));
        // The request names just a folder, and the file name comes from the input: job21.docx with
        // type 21 gives jobs21/job21.xlsx.
        QCOMPARE(result.outputPath, outDir + QStringLiteral("/job%1.%2").arg(type).arg(extension));
        // QFileInfo reports size 0 for a file that does not exist, so this check covers a missing
        // output as well as an empty one.
        QVERIFY(QFileInfo(result.outputPath).size() > 0);
        QCOMPARE(percents.last(), 100);
    }
};

// Generates a main function with a QCoreApplication, so the tests need no display. The moc include
// after it is required because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestOfficeConversions)
#include "test_office_conversions.moc"
