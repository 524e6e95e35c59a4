// Office files made to exhaust a reader or a layout: one word of hundreds of
// thousands of letters, a paragraph of a million runs, tables nested a
// hundred thousand deep, a slide table whose cell claims 400,000,000
// columns, and workbooks whose shared strings expand far beyond any real
// one. Each is written at test time in a few lines of python; the tests
// assert the bound (what the model holds, the process's peak memory, the
// pages) or the refusal, never a time.

#include "app/tr_conv_error.h"
#include "office/docx_body_reader.h"
#include "office/docx_to_pdf_engine.h"
#include "office/pptx_to_pdf_engine.h"
#include "office/xlsx_to_docx_converter.h"
#include "office/xlsx_to_pdf_engine.h"
#include "office/xlsx_workbook_reader.h"

#include "support/testing_env.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

namespace {

// Writes a package of the given parts (a python dict expression) to argv[1].
const QString kPackagePrelude = QStringLiteral(
    "import sys, zipfile\n"
    "W = 'xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"'\n"
    "def package(parts):\n"
    "    z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
    "    z.writestr('[Content_Types].xml', '<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/"
    "package/2006/content-types\"><Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
    "relationships+xml\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>')\n"
    "    for name, text in parts.items():\n"
    "        z.writestr(name, text)\n"
    "    z.close()\n"
    "def docx(body):\n"
    "    package({'word/document.xml': '<w:document ' + W + '><w:body>' + body + '</w:body></w:document>'})\n");

// Returns the path of a file that a python script writes, or an empty string when the script
// fails, after logging its error output. The code is appended to the prelude, so it can call
// package() or docx() directly, and the path reaches it as argv[1]. Callers check for the empty
// string before going on, and the file goes when dir does.
QString crafted(const QTemporaryDir& dir, const QString& name, const QString& code)
{
    const QString path = dir.filePath(name);
    const TestEnv::ProcessOutput out = TestEnv::runPythonCode(kPackagePrelude + code, {path});
    if (!out.ok())
        qWarning("%s: %s", qPrintable(name), out.standardError.constData());
    return out.ok() ? path : QString();
}

// The kernel's high-water mark for the whole process. It does not fall when memory is freed, so a
// test also sees the peaks of the tests that ran before it, and a failure here may have its cause
// in an earlier test.
qint64 peakMemoryMb()
{
    rusage usage{};
    // RUSAGE_SELF leaves child processes out, so what python uses to build a file or read a PDF
    // does not count against the engines.
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so one division yields megabytes.
    return qint64(usage.ru_maxrss) / 1024;
}

// Well under what a full expansion would need: the shared-string workbook alone stands for 2.6 GB
// of UTF-16 text.
constexpr qint64 kMemoryBoundMb = 1024;

// Pages, the count of one letter in the text, and the rightmost edge of any
// text line as a share of the page width.
QJsonObject pdfText(const QString& pdf, const QString& letter)
{
    // Text is counted page by page, and the extracted text has a newline at each line end. A
    // longer search string that is split over two lines or pages is therefore missed, while a
    // single letter is found wherever the lines break.
    const TestEnv::ProcessOutput out = TestEnv::runPythonCode(
        QStringLiteral("import sys, json, fitz\n"
                       "d = fitz.open(sys.argv[1]); n = 0; right = 0.0\n"
                       "for p in d:\n"
                       "    n += p.get_text().count(sys.argv[2])\n"
                       "    for b in p.get_text('dict')['blocks']:\n"
                       "        for l in b.get('lines', []):\n"
                       "            right = max(right, l['bbox'][2] / p.rect.width)\n"
                       "print(json.dumps({'pages': d.page_count, 'letters': n, 'right': right}))\n"),
        {pdf, letter});
    // If the script fails, its output is no JSON and the object comes back empty, so every number
    // reads as 0. A right edge of 0 would pass an upper bound, which is why the caller checks the
    // letter count first.
    return QJsonDocument::fromJson(out.standardOutput).object();
}

// Declared ahead because the two overloads call each other: a table looks into its cells, and
// cells look into their tables.
int deepestTable(const QList<DocxTableCell>& cells, int depth);

// The depth passed in is the level of this table itself, so a caller starts with 1 for an
// outermost table. A table holding one table in a cell gives 2.
int deepestTable(const DocxTable& table, int depth)
{
    // Starting from depth makes a table without rows count as its own level.
    int deepest = depth;
    for (const DocxTableRow& row : table.rows)
        deepest = std::max(deepest, deepestTable(row.cells, depth));
    return deepest;
}

// The step to a deeper level happens here alone, with depth + 1 for a table found inside a cell.
// Cells without tables return depth unchanged.
int deepestTable(const QList<DocxTableCell>& cells, int depth)
{
    int deepest = depth;
    for (const DocxTableCell& cell : cells)
        for (const DocxTable& inner : cell.tables)
            deepest = std::max(deepest, deepestTable(inner, depth + 1));
    return deepest;
}

// Runs and paragraphs are joined without a separator, which is enough for counting a word that
// stands in a single run.
QString allText(const QList<DocxParagraph>& paragraphs)
{
    QString text;
    for (const DocxParagraph& paragraph : paragraphs)
        for (const DocxRun& run : paragraph.runs)
            text += run.text;
    return text;
}

// Takes a cell's own paragraphs first and its nested tables after them, so the result may differ
// from the document's reading order. Use it to count text, not to compare order.
QString allText(const DocxTable& table)
{
    QString text;
    for (const DocxTableRow& row : table.rows)
        for (const DocxTableCell& cell : row.cells) {
            // Text the reader moved out of tables that were too deep is found here, among the
            // paragraphs of an outer cell.
            text += allText(cell.paragraphs);
            for (const DocxTable& inner : cell.tables)
                text += allText(inner);
        }
    return text;
}

// Picks the converter for a row of test data, so that both run against the same workbooks.
enum class WorkbookEngine { Word, Pdf };

} // namespace

// QTest's addColumn and QFETCH identify a column by its meta-type. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(WorkbookEngine)
Q_DECLARE_METATYPE(XlsxReadBudget)

class TestHostileOfficeFiles : public QObject {
    Q_OBJECT

private slots:
    // A word longer than a line is broken where the line is full, so every
    // letter is on the page and no line runs past the right margin.
    void aLongWordIsBrokenAtTheLineEnds()
    {
        QTemporaryDir dir;
        // One unbroken word, so there is no space at which a line could end.
        const int letters = 300000;
        const QString docx = crafted(dir, QStringLiteral("word.docx"),
                                     QStringLiteral("docx('<w:p><w:r><w:t>' + 'x' * %1 + '</w:t></w:r></w:p>')\n")
                                         .arg(letters));
        QVERIFY(!docx.isEmpty());
        const QString pdf = dir.filePath(QStringLiteral("word.pdf"));
        const OfficeConvertResult result = DocxToPdfEngine().convert(docx, pdf, {}, {});
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject text = pdfText(pdf, QStringLiteral("x"));
        // Checked before the right edge: clipped or dropped letters would make the edge look fine
        // while text is missing.
        QVERIFY(text.value(QLatin1String("letters")).toInt() >= letters);
        // 72-point margins on 595 points.
        QVERIFY2(text.value(QLatin1String("right")).toDouble() <= (595.0 - 72 + 1) / 595,
                 qPrintable(QString::number(text.value(QLatin1String("right")).toDouble())));
        // Ten pages would have to hold 30,000 letters each, so a smaller count would mean that
        // lines pile up instead of moving on to new pages.
        QVERIFY(text.value(QLatin1String("pages")).toInt() > 10);
        QVERIFY(peakMemoryMb() < kMemoryBoundMb);
    }

    // Past the first few hundred, alike runs are one run in the model; the
    // text is all there.
    void aMillionRunsInOneParagraph()
    {
        QTemporaryDir dir;
        const QString docx = crafted(dir, QStringLiteral("runs.docx"),
                                     QStringLiteral("docx('<w:p>' + '<w:r><w:t>ab </w:t></w:r>'"
                                                    " * 1000000 + '<w:r><w:rPr><w:b/></w:rPr><w:t>end</w:t></w:r></w:p>')\n"));
        QVERIFY(!docx.isEmpty());
        DocxDocument document;
        // The model is checked directly here. The conversion below gets the file's path, not this
        // document, and so covers the way from file to PDF separately.
        QVERIFY(parseDocx(docx, DocxReaderVariant::Pdf, document));
        QCOMPARE(document.paragraphs.size(), 1);
        const QList<DocxRun>& runs = document.paragraphs.first().runs;
        // 255 separate runs of "ab ", one run that gathers the rest of them, and the bold run at
        // the end: 255 + 1 + 1 = 257. This also guards the index 255 used next.
        QCOMPARE(runs.size(), 257);
        // The gathering run holds the other 999,745 pieces of three characters, 2,999,235 in all,
        // so merging loses nothing.
        QCOMPARE(runs.at(255).text.size(), (1000000 - 255) * 3);
        // A run with other formatting stays apart even after merging has begun; otherwise the bold
        // of "end" would be lost or spread.
        QVERIFY(runs.last().bold);
        const QString pdf = dir.filePath(QStringLiteral("runs.pdf"));
        const OfficeConvertResult result = DocxToPdfEngine().convert(docx, pdf, {}, {});
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(pdfText(pdf, QStringLiteral("end")).value(QLatin1String("letters")).toInt(), 1);
        QVERIFY(peakMemoryMb() < kMemoryBoundMb);
    }

    void deeplyNestedTables_data()
    {
        QTest::addColumn<QString>("body");
        // The bodies are python expressions placed inside docx(...), so the repetition happens in
        // python and the test data stays short. Here the levels between the outermost and the
        // deepest table have no text of their own.
        QTest::newRow("100,000 tables, text in the deepest")
            << QStringLiteral("'<w:tbl><w:tr><w:tc>' * 100000 + '<w:p><w:r><w:t>deep</w:t></w:r></w:p>'"
                              " + '</w:tc></w:tr></w:tbl>' * 100000");
        QTest::newRow("100,000 tables, a paragraph at every level")
            << QStringLiteral("'<w:tbl><w:tr><w:tc><w:p><w:r><w:t>level </w:t></w:r></w:p>' * 100000"
                              " + '<w:p><w:r><w:t>deep</w:t></w:r></w:p>' + '</w:tc></w:tr></w:tbl>' * 100000");
        // Eight levels is the deepest nesting the test accepts as tables, so this row strains the
        // number of paragraphs in a cell rather than the depth.
        QTest::newRow("eight tables deep, 100,000 paragraphs in the deepest cell")
            << QStringLiteral("'<w:tbl><w:tr><w:tc>' * 8 + '<w:p><w:r><w:t>level </w:t></w:r></w:p>' * 100000"
                              " + '<w:p><w:r><w:t>deep</w:t></w:r></w:p>' + '</w:tc></w:tr></w:tbl>' * 8");
    }

    // At most eight levels are tables; the text of deeper ones, and of cells
    // past the layout's budget, stays in an outer cell.
    void deeplyNestedTables()
    {
        QFETCH(QString, body);
        QTemporaryDir dir;
        const QString docx = crafted(dir, QStringLiteral("nested.docx"), QStringLiteral("docx(%1)\n").arg(body));
        QVERIFY(!docx.isEmpty());
        DocxDocument document;
        QVERIFY(parseDocx(docx, DocxReaderVariant::Pdf, document));
        // The nested tables hang from the cells of the outermost one, so the document's own list
        // holds a single table.
        QCOMPARE(document.tables.size(), 1);
        QVERIFY(deepestTable(document.tables.first(), 1) <= 8);
        // Exactly one: the deepest text must neither vanish nor be copied into several levels when
        // it moves outward.
        QCOMPARE(allText(document.tables.first()).count(QLatin1String("deep")), 1);
        const QString pdf = dir.filePath(QStringLiteral("nested.pdf"));
        const OfficeConvertResult result = DocxToPdfEngine().convert(docx, pdf, {}, {});
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(pdfText(pdf, QStringLiteral("deep")).value(QLatin1String("letters")).toInt(), 1);
        QVERIFY(peakMemoryMb() < kMemoryBoundMb);
    }

    // A stop ends the Word engine between its pieces of work: the stop's own
    // message, and nothing in the output folder, not even a temporary file.
    void theWordEngineStops()
    {
        QTemporaryDir dir;
        const QString docx = crafted(dir, QStringLiteral("long.docx"),
                                     QStringLiteral("docx('<w:p><w:r><w:t>' + 'y' * 3000000 + '</w:t></w:r></w:p>')\n"));
        QVERIFY(!docx.isEmpty());
        // A folder of its own, since dir already holds the input and the check below expects an
        // empty listing.
        QDir out(dir.filePath(QStringLiteral("out")));
        QVERIFY(out.mkpath(QStringLiteral(".")));
        const QString pdf = out.filePath(QStringLiteral("long.pdf"));
        // Counts the engine's questions. The callback holds it by reference, so it has to outlive
        // convert. The first two questions are answered yes (1 < 3, 2 < 3), the third and later
        // ones no (3 < 3 is false).
        int asked = 0;
        DocxToPdfOptions options;
        // The engine has started its work when it first asks.
        options.keepGoing = [&asked] { return ++asked < 3; };
        const OfficeConvertResult result = DocxToPdfEngine().convert(docx, pdf, options, {});
        QVERIFY(!result.success);
        QCOMPARE(result.message, trConvError("用户已取消"));
        // Shows that the stop came from the third answer and not from a failure before it.
        QVERIFY(asked >= 3);
        // Hidden is needed to list dot files, and NoDotAndDotDot drops the two entries that even
        // an empty folder has.
        QCOMPARE(out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // A cell that spans 400,000,000 columns of a two-column grid spans two.
    void aSlideTableSpanIsCutToTheGrid()
    {
        QTemporaryDir dir;
        // Lengths are in EMU, 914,400 to the inch: two one-inch columns in a two-inch frame, on a
        // slide of 10 by 7.5 inches.
        const QString pptx = crafted(dir, QStringLiteral("span.pptx"), QStringLiteral(
            "A = 'xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"'\n"
            "P = 'xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"'\n"
            "R = 'xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"'\n"
            "cell = '<a:tc gridSpan=\"400000000\"><a:txBody><a:p><a:r><a:t>wide</a:t></a:r></a:p></a:txBody></a:tc>'\n"
            "package({\n"
            " 'ppt/presentation.xml': '<p:presentation ' + P + ' ' + R + '><p:sldIdLst><p:sldId id=\"256\" r:id=\"rId1\"/>"
            "</p:sldIdLst><p:sldSz cx=\"9144000\" cy=\"6858000\"/></p:presentation>',\n"
            " 'ppt/_rels/presentation.xml.rels': '<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
            "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships/slide\" Target=\"slides/slide1.xml\"/></Relationships>',\n"
            " 'ppt/slides/slide1.xml': '<p:sld ' + A + ' ' + P + '><p:cSld><p:spTree><p:graphicFrame><p:xfrm>"
            "<a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" cy=\"457200\"/></p:xfrm><a:graphic><a:graphicData><a:tbl>"
            "<a:tblGrid><a:gridCol w=\"914400\"/><a:gridCol w=\"914400\"/></a:tblGrid><a:tr h=\"457200\">' + cell"
            " + '</a:tr></a:tbl></a:graphicData></a:graphic></p:graphicFrame></p:spTree></p:cSld></p:sld>'})\n"));
        QVERIFY(!pptx.isEmpty());
        // The huge column count is a mere attribute, so the size of the file gives no hint of it.
        QVERIFY(QFileInfo(pptx).size() < 4096);
        const QString pdf = dir.filePath(QStringLiteral("span.pdf"));
        const OfficeConvertResult result = PptxToPdfEngine().convert(pptx, pdf, {}, {});
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject text = pdfText(pdf, QStringLiteral("wide"));
        QCOMPARE(text.value(QLatin1String("pages")).toInt(), 1);
        // Once, so the text is not repeated for the columns the cell claims.
        QCOMPARE(text.value(QLatin1String("letters")).toInt(), 1);
        QVERIFY(peakMemoryMb() < kMemoryBoundMb);
    }

    void workbooksOverTheirBudgetAreRefused_data()
    {
        QTest::addColumn<WorkbookEngine>("engine");
        QTest::addColumn<QString>("sheet"); // python: the sheet's rows
        QTest::addColumn<XlsxReadBudget>("budget");
        // 20,000 cells showing one string of 65,536 letters: 1.3 billion
        // characters of text from a package of a few kilobytes.
        const QString stringBomb = QStringLiteral("'<row r=\"1\">' + '<c t=\"s\"><v>0</v></c>' * 20000 + '</row>'");
        // 3,000 rows of one number each, 1,000 cells over the lowered limit below. They do not
        // refer to the shared string.
        const QString manyCells = QStringLiteral("''.join('<row><c><v>%d</v></c></row>' % i for i in range(3000))");
        // Lowering the cell limit alone leaves the other limits at their defaults, so a small
        // workbook can reach the refusal quickly.
        XlsxReadBudget fewCells;
        fewCells.maxCells = 2000;
        // Two engines by two workbooks gives four rows.
        for (const WorkbookEngine engine : {WorkbookEngine::Word, WorkbookEngine::Pdf}) {
            const char* name = engine == WorkbookEngine::Word ? "Excel to Word" : "Excel to PDF";
            QTest::addRow("%s: shared strings expanding to 2.6 GB", name) << engine << stringBomb << XlsxReadBudget();
            QTest::addRow("%s: more cells than a lowered budget", name) << engine << manyCells << fewCells;
        }
    }

    // Refused with the budget's own message; nothing is left in the output
    // folder, not even a hidden temporary file.
    void workbooksOverTheirBudgetAreRefused()
    {
        QFETCH(WorkbookEngine, engine);
        QFETCH(QString, sheet);
        QFETCH(XlsxReadBudget, budget);
        QTemporaryDir dir;
        // The shared string is written for both kinds of sheet. arg() does not scan the text it
        // inserts, so the %d inside the rows reaches python unchanged.
        const QString xlsx = crafted(dir, QStringLiteral("bomb.xlsx"), QStringLiteral(
            "S = 'xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"'\n"
            "R = 'xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"'\n"
            "package({\n"
            " 'xl/workbook.xml': '<workbook ' + S + ' ' + R + '><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>"
            "</sheets></workbook>',\n"
            " 'xl/_rels/workbook.xml.rels': '<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
            "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>',\n"
            " 'xl/sharedStrings.xml': '<sst ' + S + '><si><t>' + 'z' * 65536 + '</t></si></sst>',\n"
            " 'xl/worksheets/sheet1.xml': '<worksheet ' + S + '><sheetData>' + %1 + '</sheetData></worksheet>'})\n")
                                                         .arg(sheet));
        QVERIFY(!xlsx.isEmpty());
        QDir out(dir.filePath(QStringLiteral("out")));
        QVERIFY(out.mkpath(QStringLiteral(".")));
        OfficeConvertResult result;
        // Each converter has its own options type, but both take the budget in readBudget, and the
        // checks after the branch are the same for both.
        if (engine == WorkbookEngine::Word) {
            XlsxToDocxOptions options;
            options.readBudget = budget;
            result = XlsxToDocxConverter().convert(xlsx, out.filePath(QStringLiteral("bomb.docx")), options, {});
        } else {
            XlsxToPdfOptions options;
            options.readBudget = budget;
            result = XlsxToPdfEngine().convert(xlsx, out.filePath(QStringLiteral("bomb.pdf")), options, {});
        }
        QVERIFY(!result.success);
        // Comparing the message tells a refusal for size from any other failure, such as a package
        // that cannot be read.
        QCOMPARE(result.message, workbookTooLarge());
        QCOMPARE(out.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(peakMemoryMb() < kMemoryBoundMb);
    }

    // Under the budget the same kind of workbook converts.
    void aWorkbookWithinItsBudgetConverts()
    {
        QTemporaryDir dir;
        const QString xlsx = crafted(dir, QStringLiteral("small.xlsx"), QStringLiteral(
            "S = 'xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"'\n"
            "R = 'xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"'\n"
            "package({\n"
            " 'xl/workbook.xml': '<workbook ' + S + ' ' + R + '><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>"
            "</sheets></workbook>',\n"
            " 'xl/_rels/workbook.xml.rels': '<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
            "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>',\n"
            " 'xl/worksheets/sheet1.xml': '<worksheet ' + S + '><sheetData>'"
            " + ''.join('<row><c><v>%d</v></c></row>' % i for i in range(1500)) + '</sheetData></worksheet>'})\n"));
        QVERIFY(!xlsx.isEmpty());
        XlsxWorkbookData workbook;
        XlsxReadBudget budget;
        // The limit that refuses 3,000 cells above; the 1,500 cells here stay under it.
        budget.maxCells = 2000;
        QVERIFY(parseXlsx(xlsx, XlsxReaderVariant::Pdf, workbook, budget));
        // The flag is checked beside the return value, so a read that succeeds while marking the
        // workbook as too large would fail the test.
        QVERIFY(!workbook.overBudget);
        // The full row count shows that the sheet was not cut short to fit the budget.
        QCOMPARE(workbook.sheets.first().rows.size(), 1500);
    }
};

QTEST_MAIN(TestHostileOfficeFiles)
#include "test_hostile_office_files.moc"
