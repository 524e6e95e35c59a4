// A set of generated documents with known ruled tables, several on a page:
// every table must be found as a table of its own with its exact grid, and
// the workbook, read back with openpyxl, must hold at least 97 % of all cells'
// texts (numbers as the same number) in the right cell of the right sheet.
#include "conversion/convert_options.h"
#include "export/pdf2xlsx_converter.h"
#include "ooxml/spreadsheet_part_texts.h"
#include "pdf/pdf_document_handle.h"
#include "pdf/pdf_page_handle.h"
#include "pdf/table_detector.h"
#include "platform/fpdf/fpdf.h"
#include "support/table_fixtures.h"
#include "support/xlsx_probe.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace Varnethert;

namespace {

// Both corners are inclusive and count from 0 within the table: {0, 1, 0, 2} joins columns 1 and 2
// of the first row.
struct Merge {
    int r0, c0, r1, c1;
};

// A position covered by a merge must hold an empty text, since each non-empty text is later looked
// up in the workbook at its own cell.
struct KnownTable {
    std::vector<QStringList> rows;
    std::vector<Merge> merges;
};

// The office route reads the first page alone, so such a document holds a single page.
struct KnownDocument {
    QString name;
    bool viaOffice = false;
    std::vector<std::vector<KnownTable>> pages;
};

const QStringList kWords = {"Alpha", "Beta", "北京", "上海", "Delta", "合计", "Omega", "备注"};
// The forms differ on purpose of coverage: separators, percentages, three date styles, a negative
// number and digit strings, one of them longer than the 15 digits a spreadsheet number keeps.
const QStringList kValues = {"1,200", "12.5%", "2024-01-15", "2024/3/5", "2023.12.31", "13812345678",
                             "110101199003071234", "-42", "0.75", "50%", "98.6", "7"};
// Chinese dates only where a real layout engine sets the text: the drawing
// fixture sets digits in a CJK font, whose spacing reads back as gaps.
const QStringList kOfficeValues = kValues + QStringList{"2024年1月15日", "3月8日"};

// A table of rows x cols whose first row holds words and the rest mixed
// values; (seed) picks the texts and whether the top left cells merge.
KnownTable makeTable(int rows, int cols, int seed, const QStringList& values = kValues)
{
    KnownTable t;
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c) {
            // The same arguments give the same table on each run. Seed 0, row 1, column 2 gives 0
            // + 5 + 6 = 11, the last of the twelve values. A negative seed would give a negative
            // index.
            const int k = seed * 7 + r * 5 + c * 3;
            row << (r == 0 ? kWords[k % kWords.size()] : c == 0 ? kWords[(k + 1) % kWords.size()]
                                                                  : values[k % values.size()]);
        }
        t.rows.push_back(row);
    }
    // The two merges can meet in one table, as with seed 10, but do not overlap: this one lies in
    // the first row, the next in the first column below it. The size checks keep both inside the
    // grid.
    if (seed % 3 == 1 && cols >= 3) {
        t.merges.push_back({0, 1, 0, 2});
        // The covered cell loses its text, so neither the fixture nor the expected cells ask for
        // it.
        t.rows[0][2].clear();
    }
    if (seed % 4 == 2 && rows >= 3) {
        t.merges.push_back({1, 0, 2, 0});
        t.rows[2][0].clear();
    }
    return t;
}

std::vector<KnownDocument> knownDocuments()
{
    std::vector<KnownDocument> docs;
    // Drawn directly: two to six tables a page, some over two pages.
    for (int d = 0; d < 8; ++d) {
        KnownDocument doc{QStringLiteral("drawn-%1").arg(d), false, {}};
        // Documents 2 and 5 get two pages, the other drawn ones a single page.
        const int pageCount = d % 3 == 2 ? 2 : 1;
        for (int p = 0; p < pageCount; ++p) {
            std::vector<KnownTable> page;
            // Between two and six: document 4 gives 2 + 4 % 5 = 6, and document 2 gives four
            // tables on its first page and five on its second.
            const int tables = 2 + (d + p) % 5;
            for (int i = 0; i < tables; ++i)
                page.push_back(makeTable(2 + (d + i) % 3, 2 + (d * 3 + i) % 5, d * 10 + p * 5 + i));
            doc.pages.push_back(page);
        }
        docs.push_back(doc);
    }
    // Word tables printed by LibreOffice, several on one page.
    for (int d = 0; d < 4; ++d) {
        // The inner braces create one empty page, which the loop below needs in order to index
        // pages[0].
        KnownDocument doc{QStringLiteral("office-%1").arg(d), true, {{}}};
        for (int i = 0; i < 2 + d % 3; ++i)
            doc.pages[0].push_back(makeTable(3 + (d + i) % 2, 3 + (d + i) % 3, 100 + d * 10 + i, kOfficeValues));
        docs.push_back(doc);
    }
    return docs;
}

QJsonArray textRows(const KnownTable& t)
{
    QJsonArray rows;
    for (const QStringList& r : t.rows)
        rows.append(QJsonArray::fromStringList(r));
    return rows;
}

QJsonArray mergeList(const KnownTable& t)
{
    QJsonArray merges;
    for (const Merge& m : t.merges)
        merges.append(QJsonArray{m.r0, m.c0, m.r1, m.c1});
    return merges;
}

// Writes the document as a PDF by one of two routes and returns its path; the test takes an empty
// path as failure.
QString fixtureOf(const KnownDocument& doc)
{
    if (doc.viaOffice) {
        QJsonArray tables;
        for (const KnownTable& t : doc.pages[0])
            tables.append(QJsonObject{{"rows", textRows(t)}, {"merges", mergeList(t)}});
        return TableFixtures::libreOfficePdf(QStringLiteral("xlsx-quality-") + doc.name,
                                             QJsonObject{{"title", doc.name}, {"tables", tables}});
    }
    QJsonArray pages;
    for (const std::vector<KnownTable>& page : doc.pages) {
        QJsonArray tables;
        // Tables are stacked downwards from y = 50 with a gap of 24 between them, so that their
        // rules do not touch. After a table of three rows the next starts at 50 + 54 + 24 = 128.
        double y = 50;
        for (const KnownTable& t : page) {
            const int cols = int(t.rows.front().size());
            // The widest table has six columns and ends at x = 40 + 70 + 5 x 95 = 585. The row
            // height of 18 must match the step used for y below.
            QJsonArray widths, heights;
            for (int c = 0; c < cols; ++c)
                widths.append(c == 0 ? 70 : 95);
            for (std::size_t r = 0; r < t.rows.size(); ++r)
                heights.append(18);
            tables.append(QJsonObject{{"x", 40}, {"y", y}, {"colWidths", widths}, {"rowHeights", heights},
                                      {"rows", textRows(t)}, {"merges", mergeList(t)}});
            y += 18 * double(t.rows.size()) + 24;
        }
        pages.append(QJsonObject{{"tables", tables}});
    }
    return TableFixtures::fitzTextPdf(QStringLiteral("xlsx-quality-") + doc.name, pages);
}

// Writes one entry per visible cell, row by row, as "row,column:rowspan x colspan=text" without
// the blanks. It has to match the form and order of TableFixtures::cellLayout(), as the lists are
// compared directly. A merge {0, 1, 0, 2} gives an entry starting "0,1:1x2=" and none for column
// 2.
QStringList expectedLayout(const KnownTable& t)
{
    QStringList out;
    for (int r = 0; r < int(t.rows.size()); ++r)
        for (int c = 0; c < t.rows[std::size_t(r)].size(); ++c) {
            int rs = 1, cs = 1;
            bool covered = false;
            for (const Merge& m : t.merges) {
                // The origin is tested first because it also lies within its own range and would
                // otherwise be dropped as covered.
                if (m.r0 == r && m.c0 == c) {
                    rs = m.r1 - m.r0 + 1;
                    cs = m.c1 - m.c0 + 1;
                } else if (r >= m.r0 && r <= m.r1 && c >= m.c0 && c <= m.c1) {
                    covered = true;
                }
            }
            if (!covered)
                out << QStringLiteral("%1,%2:%3x%4=%5").arg(r).arg(c).arg(rs).arg(cs).arg(t.rows[std::size_t(r)][c]);
        }
    return out;
}

// The cells' places and spans; their texts are judged in the workbook.
QStringList gridOnly(QStringList layout)
{
    // Cuts at the first equals sign, so one inside the text does no harm.
    for (QString& cell : layout)
        cell = cell.section(QLatin1Char('='), 0, 0);
    return layout;
}

// A page that fails to load gives an empty list, which the caller's count check then reports.
// Borderless detection is off, as it is for the conversion later, so both halves judge ruled
// tables alone.
std::vector<DetectedTable> ruledTablesOf(FPDF_DOCUMENT document, int pageIndex)
{
    PdfPageHandle page(FPDF_LoadPage(document, pageIndex));
    TableDetector detector;
    detector.detectBorderless = false;
    return page ? detector.detect(page.get()) : std::vector<DetectedTable>{};
}

} // namespace

class XlsxTableQualityTest : public QObject {
    Q_OBJECT

private slots:
    // Each document is examined twice: its grids straight from the detector, where one difference
    // fails the test, and its texts in the converted workbook, where hits are pooled over all
    // documents and judged at the end.
    void everyTableOnItsOwnAndCellsInPlace()
    {
        const std::vector<KnownDocument> docs = knownDocuments();
        // Eight drawn documents and four office ones; the check keeps the set from shrinking
        // unnoticed.
        QVERIFY(docs.size() >= 12);
        QTemporaryDir out;
        int cells = 0;
        int right = 0;
        QStringList misses;
        for (const KnownDocument& doc : docs) {
            const QString pdf = fixtureOf(doc);
            QVERIFY2(!pdf.isEmpty(), qPrintable(doc.name));

            // The grids, table by table.
            {
                QFile file(pdf);
                QVERIFY(file.open(QIODevice::ReadOnly));
                // PDFium reads from this buffer without copying it, so the bytes must outlive the
                // document handle. Being declared first, they are destroyed last.
                const QByteArray bytes = file.readAll();
                PdfDocumentHandle document(FPDF_LoadMemDocument(bytes.constData(), int(bytes.size()), nullptr));
                QVERIFY(document);
                for (int p = 0; p < int(doc.pages.size()); ++p) {
                    const std::vector<DetectedTable> found = ruledTablesOf(document.get(), p);
                    const std::vector<KnownTable>& known = doc.pages[std::size_t(p)];
                    // The test stops here on a wrong count, so the comparisons below can index
                    // both lists safely. They pair tables by position, which requires the detector
                    // to report them from top to bottom.
                    QVERIFY2(found.size() == known.size(),
                             qPrintable(QStringLiteral("%1 page %2: %3 tables").arg(doc.name).arg(p + 1).arg(found.size())));
                    for (std::size_t i = 0; i < known.size(); ++i) {
                        QCOMPARE(found[i].rows, int(known[i].rows.size()));
                        QCOMPARE(found[i].cols, int(known[i].rows.front().size()));
                        QCOMPARE(gridOnly(TableFixtures::cellLayout(found[i])), gridOnly(expectedLayout(known[i])));
                    }
                }
            }

            // The workbook, cell by cell.
            const QString xlsx = out.filePath(doc.name + ".xlsx");
            Pdf2XlsxConverter converter;
            ConvertOptions options;
            options.detectBorderlessTables = false;
            QVERIFY2(converter.convert(pdf, xlsx, options, {}).success, qPrintable(doc.name));
            const QJsonObject book = XlsxProbe::read(xlsx);
            // One sheet for each page; they are looked up below by the names Page1, Page2 and so
            // on.
            QCOMPARE(book.value("sheets").toArray().size(), qsizetype(doc.pages.size()));
            for (int p = 0; p < int(doc.pages.size()); ++p) {
                const QJsonObject sheet = XlsxProbe::sheet(book, QStringLiteral("Page%1").arg(p + 1));
                const QJsonObject sheetCells = sheet.value("cells").toObject();
                // Counts the sheet rows above the current table. After a table of three rows it is
                // 4, so the next table's first cell is A5.
                int top = 0;
                for (const KnownTable& t : doc.pages[std::size_t(p)]) {
                    for (int r = 0; r < int(t.rows.size()); ++r)
                        for (int c = 0; c < t.rows[std::size_t(r)].size(); ++c) {
                            const QString text = t.rows[std::size_t(r)][c];
                            // Covered cells are left out of the count, and whether they are empty
                            // in the workbook is not checked.
                            if (text.isEmpty())
                                continue;
                            const QString ref = QString::fromStdString(columnLetters(c)) + QString::number(top + r + 1);
                            ++cells;
                            if (XlsxProbe::holds(sheetCells.value(ref).toObject(), text))
                                ++right;
                            else
                                misses << doc.name + "/" + ref + "=" + text;
                        }
                    // The extra row is the blank one the sheet leaves after each table. Without it
                    // all later tables would be looked up too high.
                    top += int(t.rows.size()) + 1;
                }
            }
        }
        qInfo("%d of %d cells right; missed: %s", right, cells, qPrintable(misses.join(", ")));
        // Guards the ratio below, which would hold with no cells at all, since 0 >= 0.
        QVERIFY(cells > 300);
        // Whole-number form of the 97 % limit, free of rounding: 400 cells would need 388 right.
        QVERIFY2(right * 100 >= cells * 97, qPrintable(misses.join(", ")));
    }
};

QTEST_GUILESS_MAIN(XlsxTableQualityTest)
#include "test_xlsx_table_quality.moc"
