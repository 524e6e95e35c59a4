// PDF to Word in layout mode: sections per page, text boxes, tables with
// merged cells, pictures of empty pages; the documents open in python-docx
// and LibreOffice.
#include "pdf/pdf_document_handle.h"
#include "export/docx_layout_writer.h"

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "jobs/conversion_job_service.h"
#include "conversion/convert_kinds.h"
#include "conversion/convert_options.h"
#include "platform/fpdf/fpdf.h"
#include "support/pdf_fixtures.h"
#include "support/table_fixtures.h"
#include "support/testing_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace Varnethert;

namespace {

// Opens a PDF held in memory for as long as the object lives. Empty or unreadable data leaves the
// handle null, which callers have to check before use.
struct Document {
    // PDFium reads from this buffer while the document is open and takes no copy of it. Members
    // are destroyed in reverse order, so declaring it before the owner keeps the bytes alive until
    // the document has gone.
    QByteArray bytes;
    Varnethert::PdfDocumentHandle owner;
    FPDF_DOCUMENT handle = nullptr;
    explicit Document(const QByteArray& data) : bytes(data)
    {
        if (!bytes.isEmpty())
            owner = Varnethert::PdfDocumentHandle(FPDF_LoadMemDocument(bytes.constData(), int(bytes.size()), nullptr));
        // A borrowed pointer for the PDFium calls; the owner keeps the document.
        handle = owner.get();
    }
};

// A file that cannot be read gives an empty array, which leads to a null document in convert and
// from there to an empty result.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the probe script on a written document and returns its JSON description. Output that is not
// JSON parses to an empty object, so tests check for emptiness first, and the script's error text
// appears as a warning in the test log.
QJsonObject probe(const QString& docx)
{
    const auto out = TestEnv::runPython(TestEnv::sourceDir() + QStringLiteral("/tests/support/probe_layout_docx.py"),
                                        {docx});
    if (!out.ok())
        qWarning() << out.standardError;
    return QJsonDocument::fromJson(out.standardOutput).object();
}

// Writes the document in layout mode into `dir` and probes the result.
QJsonObject convert(const QByteArray& pdf, const QTemporaryDir& dir, ConvertOptions options = {},
                    QString* outPath = nullptr)
{
    Document document(pdf);
    if (!document.handle)
        return {};
    // The name is fixed, so a second conversion in one test needs a directory of its own or it
    // would replace the first document.
    const QString out = dir.filePath(QStringLiteral("out.docx"));
    std::atomic<bool> cancelled{false};
    // Starts at a value that no percentage has, so a writer that never reports progress fails the
    // check below.
    int lastPercent = -1;
    const int pages = FPDF_GetPageCount(document.handle);
    const bool ok = writeDocxLayout(document.handle, pages, out, options,
                                    [&](int, int, int percent) { lastPercent = percent; }, cancelled);
    // Success takes both the return value and a last report of exactly 100 percent. A writer that
    // stops reporting at 90 yields an empty object here even if its file is complete.
    if (!ok || lastPercent != 100)
        return {};
    // Set only after success; the path is good for as long as the caller's temporary directory
    // exists.
    if (outPath)
        *outPath = out;
    return probe(out);
}

// Makes the content stream for one line of text, with y counted from the bottom of the page. The
// text goes in unescaped, so it must not contain parentheses or backslashes. It is also inserted
// last, so a percent sign in it is not taken for a placeholder.
QString textPage(const QString& text, double x, double y) { return QStringLiteral("BT /F1 12 Tf %1 %2 Td (%3) Tj ET\n").arg(x).arg(y).arg(text); }

// The pages of a PDF as the reader sees them: their count and their words
// line by line from the top, each line left to right.
const char* kRenderedWords = R"(
import fitz, json, sys
doc = fitz.open(sys.argv[1])
words = []
for page in doc:
    lines = []
    for w in sorted(page.get_text("words"), key=lambda w: (w[1] + w[3], w[0])):
        middle = (w[1] + w[3]) / 2
        if lines and abs(lines[-1][0] - middle) < 0.4 * (w[3] - w[1]):
            lines[-1][1].append(w)
        else:
            lines.append([middle, [w]])
    for _, line in lines:
        words += [w[4] for w in sorted(line, key=lambda w: w[0])]
print(json.dumps({"pages": doc.page_count, "words": words}))
)";

// The script joins words into a line when their vertical middles differ by less than 0.4 of the
// word's height, about 4 points for a word 10 points high, and then sorts each line from left to
// right. Tests can therefore compare reading order whatever order the PDF draws in.
QJsonObject renderedWords(const QString& pdf)
{
    const auto out = TestEnv::runPythonCode(QString::fromLatin1(kRenderedWords), {pdf});
    if (!out.ok())
        qWarning() << out.standardError;
    return QJsonDocument::fromJson(out.standardOutput).object();
}

// A report page: a title, lines of small print in two staggered columns (one
// text box each) above and below a table of figures between horizontal
// rules, and a short "Sheet n/total" label right-aligned under the table.
// In the flow, one paragraph per box is more than a page.
QJsonObject reportPage(int n, int total, QStringList& words)
{
    QJsonObject page = TableFixtures::figuresTablePage(TableFixtures::FigureRules::HorizontalOnly, 5, 340);
    // Qt's JSON arrays are values, so this is a copy; the extended array is put back into the page
    // at the end.
    QJsonArray lines = page["lines"].toArray();
    const char* const regions[] = {"North", "South", "East", "West", "Centre"};
    const QString title = QStringLiteral("Quarterly report for the %1").arg(QLatin1String(regions[n % 5]));
    lines.append(QJsonObject{{"y", 50}, {"size", 16}, {"cells", QJsonArray{QJsonArray{72, title}}}});
    QStringList above = title.split(' ');
    QStringList below;
    // Appends entries 9 points apart, even ones at x 72 and odd ones at x 260. Each entry stands
    // lower than the one before, so reading from the top gives them in numeric order across both
    // columns.
    auto entries = [&](double top, int from, int count, QStringList& into) {
        for (int i = from; i < from + count; ++i) {
            const QString text = QStringLiteral("Entry %1 of sheet %2 moved").arg(i).arg(n);
            lines.append(QJsonObject{{"y", top + 9 * (i - from)}, {"size", 6},
                                     {"cells", QJsonArray{QJsonArray{i % 2 ? 260 : 72, text}}}});
            into << text.split(' ');
        }
    };
    // Entries 0 to 27 run from y 70 to 313 above the table, and entries 28 to 61 from 505 to 802
    // below it.
    entries(70, 0, 28, above);
    entries(505, 28, 34, below);
    const QString label = QStringLiteral("Sheet %1/%2").arg(n).arg(total);
    // The label stands at y 488, between the table and the lower entries, though it is appended
    // after both groups.
    lines.append(QJsonObject{{"y", 488}, {"size", 9}, {"cells", QJsonArray{QJsonArray{450, label, "right"}}}});
    page["lines"] = lines;
    // The words have to follow the page from top to bottom, not the order in which the lines were
    // appended, because the rendered pages are later compared with this list.
    words << above << TableFixtures::figuresTableWords() << label.split(' ') << below;
    return page;
}

// A page filled by one ruled table of `rows` rows and four columns, set
// tight: Chinese labels in rows that the fonts Word falls back to would
// make taller.
constexpr int kLongRows = 60;

// Appends the table's words row by row to the caller's list, which is their reading order. With 60
// rows of 12.5 points from y 40 the table ends at 790; a larger top needs fewer rows.
QJsonObject longTablePage(int n, int rows, QStringList& words, double top = 40)
{
    QJsonArray cells;
    QJsonArray heights;
    for (int r = 0; r < rows; ++r) {
        QJsonArray row;
        for (int c = 0; c < 4; ++c) {
            // The figures differ within a page, so a lost or swapped cell shows up: row 2, column
            // 3 on page 1 holds 200 + 21 + 1 = 222.
            const QString text = c == 0 ? QStringLiteral("项目%1之%2").arg(n).arg(r) : QString::number(100 * r + 7 * c + n);
            row.append(text);
            words << text;
        }
        cells.append(row);
        heights.append(12.5);
    }
    // The widths add up to 515 points, so the table reaches from x 40 to x 555.
    return QJsonObject{{"tables", QJsonArray{QJsonObject{{"x", 40}, {"y", top}, {"colWidths", QJsonArray{150, 120, 120, 125}},
                                                           {"rowHeights", heights}, {"rows", cells}}}}};
}

// The top of every word of a PDF, by page: {"pages": [{"word": top, ...}, ...]}.
const char* kWordTops = R"(
import fitz, json, sys
print(json.dumps({"pages": [{w[4]: w[1] for w in page.get_text("words")} for page in fitz.open(sys.argv[1])]}))
)";

// Each page becomes a map from word to top, so a word that occurs several times keeps only its
// last position. Tests should look up words that are unique on the page, or repeat in the same
// order in both PDFs.
QJsonArray wordTopsByPage(const QString& pdf)
{
    const auto out = TestEnv::runPythonCode(QString::fromLatin1(kWordTops), {pdf});
    if (!out.ok())
        qWarning() << out.standardError;
    return QJsonDocument::fromJson(out.standardOutput).object()["pages"].toArray();
}

} // namespace

// Most tests build a small PDF, write it in layout mode and examine the probe's JSON. Several also
// have LibreOffice turn the document back into a PDF, because only a rendered page shows whether
// text wrapped or moved to another page.
class DocxLayoutWriterTest : public QObject {
    Q_OBJECT
private slots:
    void ruledTableBecomesAWordTable()
    {
        // A merge lists first row, first column, last row and last column: {1, 0, 2, 0} joins
        // "North" with the cell below it, and {3, 0, 3, 1} joins "Total" with the cell to its
        // right.
        const QJsonObject description{
            {"title", QStringLiteral("Regional sales 地区销售")},
            {"tables", QJsonArray{QJsonObject{
                           {"rows", QJsonArray{QJsonArray{"Region", "City", "Sales"}, QJsonArray{"North", "Beijing", "320"},
                                               QJsonArray{"", "Tianjin", "180"}, QJsonArray{"Total", "", "500"}}},
                           {"merges", QJsonArray{QJsonArray{1, 0, 2, 0}, QJsonArray{3, 0, 3, 1}}}}}}};
        const QString pdf = TableFixtures::libreOfficePdf(QStringLiteral("layout-ruled"), description);
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir dir;
        QString docx;
        const QJsonObject result = convert(readFile(pdf), dir, {}, &docx);
        QVERIFY(!result.isEmpty());

        const QJsonArray tables = result["tables"].toArray();
        QCOMPARE(tables.size(), 1);
        const QJsonObject table = tables[0].toObject();
        QCOMPARE(table["cols"].toInt(), 3);
        QVERIFY(table["borders"].toBool());
        const QJsonArray rows = table["rows"].toArray();
        QCOMPARE(rows.size(), 4);
        // The index counts the cells stored in a row, not grid columns. The two differ in the last
        // row, where one stored cell spans two columns.
        auto cell = [&](int r, int c) { return rows[r].toArray()[c].toObject(); };
        QCOMPARE(cell(0, 0)["text"].toString(), QStringLiteral("Region"));
        QCOMPARE(cell(1, 0)["text"].toString(), QStringLiteral("North"));
        // In a vertical merge the top cell says "restart" and the covered cell stays in its row as
        // "continue", so row 2 still has a cell 0 before "Tianjin".
        QCOMPARE(cell(1, 0)["vmerge"].toString(), QStringLiteral("restart"));
        QCOMPARE(cell(2, 0)["vmerge"].toString(), QStringLiteral("continue"));
        QCOMPARE(cell(2, 1)["text"].toString(), QStringLiteral("Tianjin"));
        QCOMPARE(cell(3, 0)["span"].toInt(), 2);
        QCOMPARE(cell(3, 0)["text"].toString(), QStringLiteral("Total"));
        // A horizontal merge leaves no covered cell behind: three columns are made of one cell
        // with span 2 and the cell for "500".
        QCOMPARE(rows[3].toArray().size(), 2);

        // The title is a text box; the table's own text is not repeated in one.
        const QString boxes = result["textBoxes"].toVariant().toStringList().join(QLatin1Char('|'));
        QVERIFY2(boxes.contains(QStringLiteral("Regional sales")), qPrintable(boxes));
        QVERIFY2(!boxes.contains(QStringLiteral("Beijing")), qPrintable(boxes));
        QVERIFY2(!boxes.contains(QStringLiteral("City")), qPrintable(boxes)); // the header row
        // The table floats where it stood on the page, below the title.
        const QJsonArray position = table["pagePosition"].toArray();
        QCOMPARE(position.size(), 2);
        // Positions are in twentieths of a point, so the table must start more than 50 points from
        // the left and between 70 and 200 points from the top.
        QVERIFY(position[0].toInt() > 1000 && position[1].toInt() > 1400 && position[1].toInt() < 4000);
        // The style comes first, then the position: the schema's order.
        const QStringList order = table["propertyOrder"].toVariant().toStringList();
        QVERIFY2(order.indexOf("tblStyle") == 0 && order.indexOf("tblpPr") == 1, qPrintable(order.join(',')));

        // LibreOffice opens the document and shows the table's text.
        const QString back = TestEnv::convertWithLibreOffice(docx, QStringLiteral("pdf"), dir.filePath("lo"));
        QVERIFY(!back.isEmpty());
        const auto text = TestEnv::runPythonCode(
            QStringLiteral("import fitz,sys; print(''.join(p.get_text() for p in fitz.open(sys.argv[1])))"), {back});
        QVERIFY(text.ok());
        QVERIFY(QString::fromUtf8(text.standardOutput).contains(QStringLiteral("Tianjin")));
    }

    // Ruled tables at several heights of their pages, under a title and
    // lines of text: LibreOffice shows each one where the PDF has it, also
    // those below the middle of the page and the last page's.
    void tablesStayAtTheirPlaceInLibreOffice()
    {
        QJsonArray pages;
        const double tops[] = {250, 430, 600};
        const QString titles[] = {"Northern", "Coastal", "Mountain"};
        for (int p = 0; p < 3; ++p) {
            QJsonArray lines{QJsonObject{{"y", 60}, {"size", 16},
                                         {"cells", QJsonArray{QJsonArray{72, titles[p] + " region results"}}}}};
            for (int i = 0; i < 4; ++i)
                lines.append(QJsonObject{{"y", 100 + 16 * i}, {"size", 11},
                                         {"cells", QJsonArray{QJsonArray{72, QStringLiteral("Remark %1 on section %2.").arg(i).arg(p + 1)}}}});
            QJsonArray rows;
            for (int r = 0; r < 5; ++r)
                rows.append(QJsonArray{QStringLiteral("T%1R%2A").arg(p).arg(r), QStringLiteral("T%1R%2B").arg(p).arg(r),
                                       QStringLiteral("T%1R%2C").arg(p).arg(r)});
            // Five rows of 20 points make each table 100 points high, so the lowest one covers y
            // 600 to 700.
            const QJsonObject table{{"x", 72}, {"y", tops[p]}, {"colWidths", QJsonArray{130, 130, 130}},
                                    {"rowHeights", QJsonArray{20, 20, 20, 20, 20}}, {"size", 10}, {"rows", rows}};
            pages.append(QJsonObject{{"lines", lines}, {"tables", QJsonArray{table}}});
        }
        const QString pdf = TableFixtures::fitzTextPdf(QStringLiteral("layout-table-places"), pages);
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir dir;
        QString docx;
        const QJsonObject result = convert(readFile(pdf), dir, {}, &docx);
        QCOMPARE(result["tables"].toArray().size(), 3);
        const QString back = TestEnv::convertWithLibreOffice(docx, QStringLiteral("pdf"), dir.filePath("lo"));
        QVERIFY(!back.isEmpty());
        // One reader measures both PDFs, so the tops are in the same units and can be compared
        // directly.
        const QJsonArray source = wordTopsByPage(pdf);
        const QJsonArray shown = wordTopsByPage(back);
        QCOMPARE(shown.size(), 3);
        for (int p = 0; p < 3; ++p) {
            // The first and the last cell together show that the table neither moved nor changed
            // its height. The title is looked up by its first word only, since the reader splits
            // text at blanks. "Remark" stands four times on each page, and its last position is
            // compared.
            for (const QString& word : {QStringLiteral("T%1R0A").arg(p), QStringLiteral("T%1R4C").arg(p),
                                        titles[p], QStringLiteral("Remark")}) {
                const QJsonValue expected = source[p].toObject().value(word);
                const QJsonValue got = shown[p].toObject().value(word);
                QVERIFY2(!got.isUndefined(), qPrintable(QStringLiteral("page %1: %2 missing").arg(p + 1).arg(word)));
                // Font substitution may shift a word slightly, so differences below 4 points are
                // accepted.
                QVERIFY2(std::abs(got.toDouble() - expected.toDouble()) < 4,
                         qPrintable(QStringLiteral("page %1: %2 at %3, on the PDF at %4")
                                        .arg(p + 1).arg(word).arg(got.toDouble()).arg(expected.toDouble())));
            }
        }
    }

    void paragraphUnderATableKeepsItsText()
    {
        // The paragraph starts at the left edge of the table's first column
        // and may come joined to that column's cells.
        const QString after = QStringLiteral("The quarterly review covers production output and staffing.");
        const QJsonObject description{
            {"tables", QJsonArray{QJsonObject{{"rows", QJsonArray{QJsonArray{"R0C0", "R0C1", "R0C2"},
                                                                  QJsonArray{"R1C0", "R1C1", "R1C2"}}},
                                              {"bold", QJsonArray{QJsonArray{0, 0}}},
                                              {"after", after}}}}};
        const QString pdf = TableFixtures::libreOfficePdf(QStringLiteral("layout-paragraph-under-table-2"), description);
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir dir;
        const QJsonObject result = convert(readFile(pdf), dir);
        QCOMPARE(result["tables"].toArray().size(), 1);
        const QStringList boxes = result["textBoxes"].toVariant().toStringList();
        const auto box = std::find_if(boxes.begin(), boxes.end(), [&](const QString& b) { return b.contains(after); });
        // This check has to come before the iterator is used below: without a matching box it
        // would point past the end of the list.
        QVERIFY2(box != boxes.end(), qPrintable(boxes.join('|')));
        QCOMPARE(box->trimmed(), after); // the cells' text is in the table alone
        // Its box lies below the table, not over it.
        const QJsonObject table = result["tables"].toArray().first().toObject();
        // A bold cell of an embedded font stays bold, under a font name
        // without the subset tag.
        const QJsonObject boldCell = table["rows"].toArray()[0].toArray()[0].toObject();
        QVERIFY(boldCell["bold"].toBool());
        // The neighbouring cell must not be bold, which shows that the weight is taken cell by
        // cell and not from the whole table.
        QVERIFY(!table["rows"].toArray()[0].toArray()[1].toObject()["bold"].toBool());
        // A PDF names an embedded subset like "ABCDEF+Name"; Word would find no font of that name,
        // so no plus sign may remain.
        QVERIFY2(!boldCell["font"].toString().contains('+'), qPrintable(boldCell["font"].toString()));
        // The table's position is in twentieths of a point and the box tops are in points, so it
        // is divided by 20 before the two are compared.
        const double tableTop = table["pagePosition"].toArray()[1].toInt() / 20.0;
        // The tops are listed in the same order as the boxes, so the distance from the first box
        // gives the index.
        const double top = result["textBoxTops"].toArray()[int(box - boxes.begin())].toDouble();
        QVERIFY2(top > tableTop + 20, qPrintable(QString::number(top)));
    }

    // A Word table of LibreOffice's print, with a paragraph just below it:
    // the cells' words are in the table only, the paragraph's in a text box
    // under it, each word once and in reading order.
    void tableTextIsWrittenOnce()
    {
        QJsonArray rows;
        for (int r = 0; r < 4; ++r) {
            QJsonArray row;
            for (int c = 0; c < 3; ++c)
                row.append(QStringLiteral("单元 %1%2").arg(r).arg(c));
            rows.append(row);
        }
        const QString after = QStringLiteral("第二段：结束。");
        const QJsonObject description{{"tables", QJsonArray{QJsonObject{{"rows", rows}, {"after", after}}}}};
        const QString pdf = TableFixtures::libreOfficePdf(QStringLiteral("layout-table-text-once"), description);
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir dir;
        const QJsonObject result = convert(readFile(pdf), dir);
        QVERIFY(!result.isEmpty());

        const QJsonArray tables = result["tables"].toArray();
        QCOMPARE(tables.size(), 1);
        const QJsonObject table = tables[0].toObject();
        QCOMPARE(table["cols"].toInt(), 3);
        const QJsonArray written = table["rows"].toArray();
        QCOMPARE(written.size(), rows.size());
        QStringList words;
        for (int r = 0; r < rows.size(); ++r) {
            QCOMPARE(written[r].toArray().size(), 3);
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(written[r].toArray()[c].toObject()["text"].toString(), rows[r].toArray()[c].toString());
                // Each cell text holds one blank, as in "单元 00", and so adds two words. The texts
                // read back from the document are split in the same way.
                words << rows[r].toArray()[c].toString().split(QLatin1Char(' '));
            }
        }
        // The paragraph contains no blank and so counts as a single word.
        words << after;

        // Reading order: the table and the text boxes by their tops.
        QList<std::pair<double, QStringList>> items{
            {table["pagePosition"].toArray()[1].toInt() / 20.0, {}}};
        // All cell words go into the one item that stands for the table, row by row, so the table
        // is sorted as a whole by its top.
        for (const QJsonValue& row : written)
            for (const QJsonValue& cell : row.toArray())
                items[0].second << cell.toObject()["text"].toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList boxes = result["textBoxes"].toVariant().toStringList();
        const QJsonArray tops = result["textBoxTops"].toArray();
        // The loop below uses one index for both lists, so their sizes are compared first.
        QCOMPARE(tops.size(), boxes.size());
        for (int i = 0; i < boxes.size(); ++i)
            items.append({tops[i].toDouble(), boxes[i].simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)});
        // A stable sort keeps items with equal tops in the order they were added, which puts the
        // table before the boxes.
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList read;
        for (const auto& item : items)
            read << item.second;
        // Comparing the complete lists catches a word written twice, a lost word and a wrong order
        // all at once.
        QCOMPARE(read, words);
    }

    // Goes through the job service and leaves the mode untouched, so it checks that an ordinary
    // PDF to Word job ends up in the layout writer.
    void wordJobWritesTheLayoutByDefault()
    {
        QJsonArray lines;
        // Four lines with text at x 72 and a number at x 220 form two aligned columns, which
        // should be found as one table.
        for (int i = 0; i < 4; ++i)
            lines.append(QJsonObject{{"y", 120 + i * 16},
                                     {"cells", QJsonArray{QJsonArray{72, QStringLiteral("Item %1").arg(i)},
                                                          QJsonArray{220, QString::number(2000 + i)}}}});
        QTemporaryDir dir;
        ConversionJobRequest request;
        request.type = KalembriteKinds::PdfToWord;
        request.inputPath = TableFixtures::fitzTextPdf("layout-job", QJsonArray{QJsonObject{{"lines", lines}}});
        request.outputDir = dir.path();
        QCOMPARE(request.pdfToWordMode, 1);
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject probed = probe(result.outputPath);
        QCOMPARE(probed["tables"].toArray().size(), 1);
        // 720 twentieths of a point is half an inch, the margin that the layout writer's sections
        // also have in the section test below.
        QVERIFY(probed["sections"].toArray().first().toObject()["margin"].toInt() == 720);
    }

    void everyPageGetsItsOwnSection()
    {
        QJsonObject first{{"width", 612}, {"height", 792}, {"resources", PdfFixtures::standardFontResources()},
                          {"content", textPage("Portrait page", 72, 700)}};
        QJsonObject second{{"width", 842}, {"height", 595}, {"resources", PdfFixtures::standardFontResources()},
                           {"content", textPage("Landscape page", 72, 500)}};
        const QByteArray pdf = PdfFixtures::bytes(QJsonObject{{"pages", QJsonArray{first, second}}});
        QTemporaryDir dir;
        const QJsonObject result = convert(pdf, dir);
        QVERIFY(!result.isEmpty());
        // The shape spells the body's elements in order: a text box, a section break, a text box.
        // The second section has no break of its own because the body's final section describes
        // it.
        QCOMPARE(result["shape"].toString(), QStringLiteral("bsb"));
        const QJsonArray sections = result["sections"].toArray();
        QCOMPARE(sections.size(), 2);
        // The Letter page is the one larger than A4; the landscape page is
        // A4 on its side and fits as it is.
        const double s = 595.28 / 612;
        const QJsonObject one = sections[0].toObject();
        const QJsonObject two = sections[1].toObject();
        // Sizes are in twentieths of a point and cut down to whole numbers: 612 * s * 20 = 11905.6
        // is stored as 11905.
        QCOMPARE(one["w"].toInt(), int(612 * s * 20));
        QCOMPARE(one["h"].toInt(), int(792 * s * 20));
        QCOMPARE(one["orient"].toString(), QString());
        QCOMPARE(one["margin"].toInt(), 720);
        QVERIFY(two["final"].toBool());
        QCOMPARE(two["orient"].toString(), QStringLiteral("landscape"));
        // One factor serves the whole document, so the landscape page shrinks with the Letter
        // page: 842 * s * 20 gives 16379 where its own size would give 16840.
        QCOMPARE(two["w"].toInt(), int(842 * s * 20));

        // With neither page sizes nor page breaks to keep, no section break is written, and the
        // two boxes follow each other as "bb".
        ConvertOptions oneSection;
        oneSection.keepPageSize = false;
        oneSection.keepPageBreaks = false;
        QTemporaryDir dir2;
        QCOMPARE(convert(pdf, dir2, oneSection)["shape"].toString(), QStringLiteral("bb"));
    }

    // LibreOffice shows each PDF page as one page, with every word once and
    // in the page's reading order: text boxes and tables stay on their page,
    // a page number does not wrap, and every table keeps its exact grid.
    void everyPdfPageStaysOnePage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("report with boxes and a table a page") << QStringLiteral("report");
        QTest::newRow("tables that fill their pages") << QStringLiteral("long");
        QTest::newRow("a table over sixteen pages") << QStringLiteral("sixteen");
    }
    void everyPdfPageStaysOnePage()
    {
        QFETCH(QString, kind);
        const int pageCount = kind == QLatin1String("report") ? 4 : kind == QLatin1String("sixteen") ? 16 : 2;
        // Collects the words of all pages in reading order. The page builders append to it, so the
        // pages have to be built in sequence.
        QStringList words;
        QJsonArray pages;
        for (int n = 1; n <= pageCount; ++n) {
            if (kind == QLatin1String("sixteen") && n == 1) {
                // The register starts low on its first page, under its title
                // and an introduction.
                QJsonArray lines;
                const QStringList intro{"Register of parcels", "Every parcel of the district with its holder,",
                                        "its area and the year of its last survey."};
                for (int i = 0; i < intro.size(); ++i) {
                    lines.append(QJsonObject{{"y", 60 + 20 * i}, {"size", 12}, {"cells", QJsonArray{QJsonArray{40, intro[i]}}}});
                    // The introduction stands above the table, so its words must be added before
                    // longTablePage adds the cells.
                    words << intro[i].split(QLatin1Char(' '));
                }
                // 30 rows of 12.5 points from y 440 end at 815; the 60 rows of the other pages
                // would run far off this one.
                QJsonObject page = longTablePage(n, 30, words, 440);
                page["lines"] = lines;
                pages.append(page);
                continue;
            }
            pages.append(kind == QLatin1String("report") ? reportPage(n, pageCount, words) : longTablePage(n, kLongRows, words));
        }
        const QString pdf = TableFixtures::fitzTextPdf(QStringLiteral("layout-pages-") + kind, pages);
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir dir;
        QString docx;
        const QJsonObject result = convert(readFile(pdf), dir, {}, &docx);
        QVERIFY(!result.isEmpty());

        const QJsonArray tables = result["tables"].toArray();
        // A table that continues over sixteen pages is expected as sixteen tables, one for each
        // page.
        QCOMPARE(tables.size(), pageCount);
        for (const QJsonValue& t : tables) {
            const QJsonArray rows = t.toObject()["rows"].toArray();
            // The sixteen-page kind is left out because its first page has 30 rows and the others
            // have 60.
            if (kind != QLatin1String("sixteen"))
                QCOMPARE(rows.size(), kind == QLatin1String("report") ? 6 : kLongRows);
            for (const QJsonValue& row : rows)
                QCOMPARE(row.toArray().size(), 4);
        }
        if (kind == QLatin1String("report")) {
            const QStringList grid = TableFixtures::figuresTableGrid();
            const QJsonArray rows = tables[0].toObject()["rows"].toArray();
            // The expected grid is a flat list with four entries to a row, each made of position,
            // span and text: row 2, column 1 is entry 9 and starts with "2,1:1x1=".
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 4; ++c)
                    QCOMPARE(QStringLiteral("%1,%2:1x1=").arg(r).arg(c) + rows[r].toArray()[c].toObject()["text"].toString(),
                             grid[r * 4 + c]);
        }

        const QString back = TestEnv::convertWithLibreOffice(docx, QStringLiteral("pdf"), dir.filePath("lo"));
        QVERIFY(!back.isEmpty());
        const QJsonObject rendered = renderedWords(back);
        QCOMPARE(rendered["pages"].toInt(), pageCount);
        // Joined without blanks: the reader splits Chinese text into words
        // of its own.
        QCOMPARE(rendered["words"].toVariant().toStringList().join(QString()), words.join(QString()));
    }

    // On a Letter page, which is fitted into A4, the font sizes round up
    // against the boxes: short labels still keep to one line.
    void shortLabelsKeepToOneLine()
    {
        const QStringList labels{"2/9", "Page 2/9", "12/190"};
        QJsonArray lines{QJsonObject{{"y", 100}, {"cells", QJsonArray{QJsonArray{72, "A line of body text above the labels."}}}}};
        QStringList words = QStringLiteral("A line of body text above the labels.").split(' ');
        for (int i = 0; i < labels.size(); ++i) {
            lines.append(QJsonObject{{"y", 300 + 40 * i}, {"size", 9}, {"cells", QJsonArray{QJsonArray{300, labels[i]}}}});
            words << labels[i].split(' ');
        }
        const QString pdf = TableFixtures::fitzTextPdf(QStringLiteral("layout-labels"), QJsonArray{QJsonObject{{"lines", lines}}}, 612, 792);
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir dir;
        QString docx;
        QVERIFY(!convert(readFile(pdf), dir, {}, &docx).isEmpty());
        const QString back = TestEnv::convertWithLibreOffice(docx, QStringLiteral("pdf"), dir.filePath("lo"));
        QVERIFY(!back.isEmpty());
        // The words are compared one by one here, not joined: a label broken over two lines, such
        // as "12/" and "190", would read as two words and fail.
        QCOMPARE(renderedWords(back)["words"].toVariant().toStringList(), words);
    }

    void fragmentedPageIsWrittenAsParagraphs()
    {
        // Ten lines of 15 characters, each character a text object of its own.
        QString content;
        for (int line = 0; line < 10; ++line)
            for (int i = 0; i < 15; ++i)
                content += QStringLiteral("BT /F1 10 Tf %1 %2 Td (%3) Tj ET\n")
                               .arg(72 + i * 6)
                               .arg(700 - line * 14)
                               .arg(QChar('A' + (line + i) % 26));
        // Below them a ruled 2 x 2 table: its words are written in the table
        // only.
        content += QStringLiteral("0.5 w\n72 400 m 272 400 l S\n72 440 m 272 440 l S\n72 480 m 272 480 l S\n"
                                  "72 400 m 72 480 l S\n172 400 m 172 480 l S\n272 400 m 272 480 l S\n");
        const QStringList words{"Alpha", "Beta", "Gamma", "Delta"};
        // Puts each word into a cell of its own: k = 3 gives x 180 and y 425, inside the lower
        // right cell.
        for (int k = 0; k < words.size(); ++k)
            content += QStringLiteral("BT /F1 10 Tf %1 %2 Td (%3) Tj ET\n")
                           .arg(80 + (k % 2) * 100)
                           .arg(465 - (k / 2) * 40)
                           .arg(words[k]);
        QTemporaryDir dir;
        const QJsonObject result = convert(PdfFixtures::bytes(PdfFixtures::singlePage(content)), dir);
        QVERIFY(!result.isEmpty());
        // Such a page is written as running paragraphs, so there must be no text box at all, while
        // the ruled table is still expected as a table.
        QVERIFY(result["textBoxes"].toArray().isEmpty());
        QVERIFY2(result["shape"].toString().startsWith(QLatin1Char('p')), qPrintable(result["shape"].toString()));
        const QJsonArray tables = result["tables"].toArray();
        QCOMPARE(tables.size(), 1);
        QStringList cells;
        for (const QJsonValue& row : tables[0].toObject()["rows"].toArray())
            for (const QJsonValue& cell : row.toArray())
                cells << cell.toObject()["text"].toString();
        // The cells are read row by row, which is the order in which the words were placed.
        QCOMPARE(cells, words);
        const QString paragraphs = result["paragraphs"].toVariant().toStringList().join('|');
        for (const QString& word : words)
            QVERIFY2(!paragraphs.contains(word), qPrintable(paragraphs));
    }

    // The content stream only moves the pen and paints nothing. The page has no text to write, so
    // the body holds a picture followed by an empty paragraph.
    void emptyPageBecomesAPictureOfItself()
    {
        QTemporaryDir dir;
        const QJsonObject result = convert(PdfFixtures::bytes(PdfFixtures::singlePage(QStringLiteral("0 0 m\n"))), dir);
        QVERIFY(!result.isEmpty());
        QCOMPARE(result["shape"].toString(), QStringLiteral("ie"));
        QCOMPARE(result["pictures"].toArray(), QJsonArray({"rIdPage1"}));
    }

    void alignedColumnsBecomeABorderlessTable()
    {
        QJsonArray lines;
        const QStringList items{"Apples", "Pears", "Cherries", "Plums"};
        for (int i = 0; i < items.size(); ++i)
            lines.append(QJsonObject{{"y", 120 + i * 16},
                                     {"cells", QJsonArray{QJsonArray{72, items[i]},
                                                          QJsonArray{220, QString::number(1000 + i * 17)}}}});
        const QString pdf = TableFixtures::fitzTextPdf("layout-borderless", QJsonArray{QJsonObject{{"lines", lines}}});
        QTemporaryDir dir;
        const QJsonObject result = convert(readFile(pdf), dir);
        const QJsonArray tables = result["tables"].toArray();
        QCOMPARE(tables.size(), 1);
        // The table was found by its column alignment alone; the PDF draws no rules, so the Word
        // table must not get borders.
        QVERIFY(!tables[0].toObject()["borders"].toBool());
        QCOMPARE(tables[0].toObject()["rows"].toArray()[2].toArray()[0].toObject()["text"].toString(),
                 QStringLiteral("Cherries"));

        // Only this one option changes, which shows that it also switches off the tables found by
        // alignment.
        ConvertOptions noTables;
        noTables.detectTables = false;
        QTemporaryDir dir2;
        QVERIFY(convert(readFile(pdf), dir2, noTables)["tables"].toArray().isEmpty());
    }

    // Calls the writer directly because the convert helper never sets its stop flag and insists on
    // 100 percent.
    void stopKeepsWhatWasWritten()
    {
        QJsonArray pages;
        for (int i = 0; i < 3; ++i)
            pages.append(QJsonObject{{"width", 595}, {"height", 842}, {"resources", PdfFixtures::standardFontResources()},
                                     {"content", textPage(QStringLiteral("Page %1").arg(i + 1), 72, 700)}});
        Document document(PdfFixtures::bytes(QJsonObject{{"pages", pages}}));
        QVERIFY(document.handle);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("stopped.docx"));
        std::atomic<bool> cancelled{false};
        // The callback asks for the stop at the first page report. The writer still returns true
        // and leaves a document that opens, with the first page in it.
        QVERIFY(writeDocxLayout(document.handle, 3, out, ConvertOptions(),
                                [&](int current, int, int) { cancelled = current >= 1; }, cancelled));
        const QJsonObject result = probe(out);
        QCOMPARE(result["textBoxes"].toArray(), QJsonArray({"Page 1"}));
        // Stopped before the last page: an empty paragraph ends the body.
        QCOMPARE(result["shape"].toString(), QStringLiteral("bse"));
    }

    void ocrLinesCoveredByPageTextAreDropped_data()
    {
        QTest::addColumn<double>("rectX");
        QTest::addColumn<bool>("kept");
        // Line box 0..100 x 0..10; the rectangle 100 wide starts at rectX.
        QTest::newRow("no overlap") << 200.0 << true;
        QTest::newRow("exactly half") << 50.0 << true;
        QTest::newRow("more than half") << 40.0 << false;
    }
    void ocrLinesCoveredByPageTextAreDropped()
    {
        QFETCH(double, rectX);
        QFETCH(bool, kept);
        // There are three lines but two boxes. The line without a box is never in the result, so
        // its size is 2 or 1, not 3.
        const std::vector<QString> lines{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("no box")};
        // The second box lies at y 50 to 60, clear of the rectangle at y 0 to 10, so that line
        // survives in every row.
        const std::vector<LayoutRect> boxes{{0, 0, 100, 10}, {0, 50, 100, 10}};
        const auto result = filterOverlappingOcrLines(lines, boxes, {{rectX, 0, 100, 10}});
        QCOMPARE(result.front() == QStringLiteral("first"), kept);
        QCOMPARE(result.back(), QStringLiteral("second"));
        QCOMPARE(int(result.size()), kept ? 2 : 1);
    }
};

QTEST_GUILESS_MAIN(DocxLayoutWriterTest)
#include "test_docx_layout_writer.moc"
