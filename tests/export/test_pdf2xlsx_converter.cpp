// PDF to Excel through the job service, read back as users do: openpyxl for
// values, types, number formats, merges and sheet names, LibreOffice Calc
// for the sheet as CSV; and the inputs that must fail cleanly.
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "conversion/convert_options.h"
#include "export/pdf2xlsx_converter.h"
#include "support/job_requests.h"
#include "support/table_fixtures.h"
#include "support/testing_env.h"
#include "support/word_fixtures.h"
#include "support/xlsx_probe.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace Varnethert;

namespace {

// Turns generated PDFs into workbooks and checks what lands in them, or that nothing is left
// behind on failure. Most tests go through convert, which fills a job request and runs it, then
// read the workbook back as JSON with XlsxProbe and pick out cells by reference with cellOf. The
// two stop tests call Pdf2XlsxConverter directly, because they have to set its cancelled flag from
// inside the progress callback. Each test has a temporary directory of its own, so leftover files
// can be counted without interference from other tests.
ConversionJobResult convert(const QString& pdf, const QString& outputDir, const QString& password = {},
                            int startPage = 0, int endPage = 0)
{
    ConversionJobRequest request = JobRequests::forFile(KalembriteKinds::PdfToExcel, pdf, outputDir);
    request.pdfPassword = password;
    request.startPage = startPage;
    request.endPage = endPage;
    return JobRequests::run(request);
}

// Two Word tables on one page and one more after a page break: a merged
// header over Chinese and Latin words, numbers, percentages, dates in the
// five formats and long digit strings.
QString officeTablesPdf()
{
    // The empty string beside Amount is the covered half of the merge given below: {0, 1, 0, 2}
    // runs from row 0, column 1 to row 0, column 2, which the test expects back as B1:C1. Indices
    // here start at zero and sheet rows at one, so the Count row, index 3, is checked as row 4.
    const QJsonArray first{QJsonArray{"项目", "Amount", "", "Note"},
                           QJsonArray{"收入 Income", "1,234.50", "12.5%", "Net"},
                           QJsonArray{"Phone", "13812345678", "50%", "2024-01-15"},
                           QJsonArray{"Count", "3", "-42", "2024/1/15"}};
    // 2月30日 has the shape of a date but names no real day, and the 18 digits of the ID are more
    // than a double can hold exactly. Both are expected back as text.
    const QJsonArray second{QJsonArray{"Date", "Value"}, QJsonArray{"2024.1.15", "7"},
                            QJsonArray{"2024年1月15日", "0.75"}, QJsonArray{"1月15日", "2月30日"}, QJsonArray{"ID", "110101199003071234"}};
    const QJsonArray third{QJsonArray{"Page", "Two"}, QJsonArray{"a", "b"}};
    return TableFixtures::libreOfficePdf(
        QStringLiteral("xlsx-office-tables"),
        QJsonObject{{"title", "Quarterly figures"},
                    {"pageBreaks", false},
                    {"tables", QJsonArray{QJsonObject{{"rows", first}, {"merges", QJsonArray{QJsonArray{0, 1, 0, 2}}}},
                                          QJsonObject{{"rows", second}}, QJsonObject{{"rows", third}}}}});
}

// A page of one table of 60 columns, and a page of 3,000 words without rulings.
QString widePdf()
{
    // Sixty columns of 13 take 780, so a table starting at x = 10 ends at 790, inside the page
    // width of 800. Column c holds Hc over c * 3, so the last one reads H59 over 177.
    QJsonArray header, body, widths;
    for (int c = 0; c < 60; ++c) {
        header.append(QStringLiteral("H%1").arg(c));
        body.append(QString::number(c * 3));
        widths.append(13);
    }
    QJsonArray lines;
    // 100 lines of 30 words make the 3,000. The last line sits at y = 30 + 99 * 8 = 822, still on
    // a page 842 high.
    for (int i = 0; i < 100; ++i) {
        QJsonArray cells;
        for (int k = 0; k < 30; ++k)
            cells.append(QJsonArray{20 + k * 18, QStringLiteral("w%1").arg(k)});
        lines.append(QJsonObject{{"y", 30 + i * 8}, {"size", 4}, {"cells", cells}});
    }
    const QJsonObject wide{{"x", 10}, {"y", 40}, {"colWidths", widths}, {"rowHeights", QJsonArray{12, 12}},
                           {"size", 3}, {"rows", QJsonArray{header, body}}};
    // The range tests depend on this order: page 1 is the table, page 2 the words. With two pages
    // in all, a start page of 3 is past the end.
    return TableFixtures::fitzTextPdf(QStringLiteral("xlsx-wide"),
                                      QJsonArray{QJsonObject{{"tables", QJsonArray{wide}}},
                                                 QJsonObject{{"lines", lines}}},
                                      800, 842);
}

// Page 1: a ruled 2 x 2 table at (100, 100)-(300, 160) with a picture whose
// top left corner lies on the table's edge, a picture below it and a line
// of text; page 2: nothing at all.
const char kPicturesPdf[] = R"PY(
import sys, fitz
def picture(w, h, colour):
    pix = fitz.Pixmap(fitz.csRGB, fitz.IRect(0, 0, w, h), False)
    pix.set_rect(pix.irect, colour)
    return pix.tobytes("png")
doc = fitz.open()
page = doc.new_page(width=595, height=842)
for y in (100, 130, 160):
    page.draw_line((100, y), (300, y), width=0.5)
for x in (100, 200, 300):
    page.draw_line((x, 100), (x, 160), width=0.5)
for x, y, t in ((104, 120, "Name"), (204, 120, "Qty"), (104, 150, "Pen"), (204, 150, "3")):
    page.insert_text((x, y), t, fontsize=10)
page.insert_image(fitz.Rect(300, 160, 360, 200), stream=picture(30, 20, (200, 40, 40)))
page.insert_image(fitz.Rect(100, 300, 250, 400), stream=picture(60, 40, (40, 200, 40)))
page.insert_text((100, 500), "Below the pictures", fontsize=12)
doc.new_page(width=595, height=842)
doc.save(sys.argv[1])
)PY";

QString picturesPdf()
{
    // The lambda passes the target path to the script as its first argument and returns whether
    // the script succeeded. The script's error output is logged first, so a broken Python setup
    // shows its cause in the test log.
    return TestEnv::cachedFixture(QStringLiteral("xlsx-v1-pictures.pdf"), [](const QString& path) {
        const auto out = TestEnv::runPythonCode(QString::fromUtf8(kPicturesPdf), {path});
        if (!out.ok())
            qWarning("%s", out.standardError.constData());
        return out.ok();
    });
}

QJsonObject cellOf(const QJsonObject& sheet, const QString& ref)
{
    // A reference the sheet does not hold gives an empty object, since toObject on a missing value
    // yields one. The tests use that to assert that a cell is absent, and a lookup of its value
    // then reads as an empty string.
    return sheet.value("cells").toObject().value(ref).toObject();
}

} // namespace

// QtTest runs the private slots as tests; a slot ending in _data is not a test but supplies the
// rows for its namesake.
class Pdf2XlsxConverterTest : public QObject {
    Q_OBJECT

private slots:
    // Value, type and number format are checked together, because a cell can look right and still
    // be wrong to calculate with: 12.5% has to be the number 0.125 shown through 0.0%, not the
    // text "12.5%".
    void tablesComeOutCellByCell()
    {
        QTemporaryDir out;
        const ConversionJobResult result = convert(officeTablesPdf(), out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(QFileInfo(result.outputPath).suffix(), QStringLiteral("xlsx"));
        const QJsonObject book = XlsxProbe::read(result.outputPath);
        const QJsonObject page = XlsxProbe::sheet(book, "Page1");
        QVERIFY(!page.isEmpty());

        // Two tables, each followed by an empty row, then the page's text.
        struct Expected {
            const char* ref;
            // Text form of the stored value, not of the display: 1,234.50 is listed as 1234.5 and
            // dates as year-month-day however the page wrote them.
            const char* value;
            // s for text, n for a number, d for a date.
            const char* type;
            // The number format code, which keeps the way the page wrote the value; text cells
            // have General.
            const char* format;
        };
        // Four spellings of 15 January 2024 share one value and differ only in format. 1月15日 has
        // no year, so it is expected in 1900. The phone number's eleven digits fit a number and
        // need the format 0 to show in full, while the ID would lose its last digits as a number
        // and must stay text.
        const Expected expected[] = {
            {"A1", "项目", "s", "General"},
            {"B1", "Amount", "s", "General"},
            {"A2", "收入 Income", "s", "General"},
            {"B2", "1234.5", "n", "#,##0.00"},
            {"C2", "0.125", "n", "0.0%"},
            {"D2", "Net", "s", "General"},
            {"B3", "13812345678", "n", "0"},
            {"C3", "0.5", "n", "0%"},
            {"D3", "2024-01-15", "d", "yyyy-mm-dd"},
            {"B4", "3", "n", "0"},
            {"C4", "-42", "n", "0"},
            {"D4", "2024-01-15", "d", "yyyy/m/d"},
            {"A6", "Date", "s", "General"},
            {"A7", "2024-01-15", "d", "yyyy.m.d"},
            {"B7", "7", "n", "0"},
            {"A8", "2024-01-15", "d", "yyyy\"年\"m\"月\"d\"日\""},
            {"B8", "0.75", "n", "0.00"},
            {"A9", "1900-01-15", "d", "m\"月\"d\"日\""},
            {"B9", "2 月 30 日", "s", "General"}, // as the page sets it
            {"B10", "110101199003071234", "s", "General"},
        };
        for (const Expected& e : expected) {
            const QJsonObject cell = cellOf(page, e.ref);
            QVERIFY2(cell.value("value").toString() == QString::fromUtf8(e.value),
                     qPrintable(QStringLiteral("%1: %2").arg(e.ref, cell.value("value").toString())));
            QCOMPARE(cell.value("type").toString(), QString::fromUtf8(e.type));
            QCOMPARE(cell.value("format").toString(), QString::fromUtf8(e.format));
        }
        // The whole list is compared, so a merge too many fails as well as a missing one.
        QCOMPARE(page.value("merges").toArray(), QJsonArray{"B1:C1"});
        // The first table fills rows 1 to 4 and the second rows 6 to 10, which leaves 5 and 11 as
        // the separating rows.
        QVERIFY(cellOf(page, "A5").isEmpty());
        QVERIFY(cellOf(page, "A11").isEmpty());

        // The text of the page follows its tables in column A.
        bool titleFound = false;
        // Any row from 12 to 16 will do, so the test does not depend on how many other lines of
        // text come before the title.
        for (int row = 12; row < 17; ++row)
            titleFound = titleFound || cellOf(page, QStringLiteral("A%1").arg(row)).value("value") == "Quarterly figures";
        QVERIFY(titleFound);

        // LibreOffice Calc shows the same first sheet.
        const QString csv = TestEnv::convertWithLibreOffice(
            result.outputPath, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), out.filePath("csv"));
        QVERIFY(!csv.isEmpty());
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString shown = QString::fromUtf8(file.readAll());
        // Both long numbers must appear digit for digit; a shortened form such as 1.38E+10 would
        // fail here even though the stored value is right.
        QVERIFY2(shown.contains("13812345678") && shown.contains("110101199003071234") && shown.contains("项目"),
                 qPrintable(shown));
    }

    // A table between horizontal rules alone: one sheet row per line of
    // figures, one column per column of right-aligned numbers.
    void figuresBetweenHorizontalRulesKeepTheirGrid()
    {
        const QString pdf = TableFixtures::fitzTextPdf(
            QStringLiteral("xlsx-figures"),
            QJsonArray{TableFixtures::figuresTablePage(TableFixtures::FigureRules::HorizontalOnly)});
        QVERIFY(!pdf.isEmpty());
        QTemporaryDir out;
        const ConversionJobResult result = convert(pdf, out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject page = XlsxProbe::sheet(XlsxProbe::read(result.outputPath), "Page1");
        const QStringList grid = TableFixtures::figuresTableGrid();
        // The table has six rows and four columns. The fifth column is visited only to prove it
        // empty, so a figure split in two or pushed to the right is caught.
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 5; ++c) {
                const QString ref = QString(QChar('A' + c)) + QString::number(r + 1);
                const QJsonObject cell = cellOf(page, ref);
                if (c == 4) {
                    QVERIFY2(cell.isEmpty(), qPrintable(ref));
                    continue;
                }
                // The expected grid is a flat list of four entries a row: r = 2, c = 3 is entry
                // 11, checked against cell D3. The expected text is all that follows the entry's
                // first equals sign.
                const QString text = grid[r * 4 + c].section('=', 1);
                QVERIFY2(XlsxProbe::holds(cell, text), qPrintable(ref + ": " + cell.value("value").toString()));
            }
        }
        QVERIFY(cellOf(page, "A7").isEmpty());
    }

    // The table takes rows 1 and 2 and row 3 stays blank, so the page's text starts at A4. Two
    // pictures are drawn on page 1 but one is expected, because the other touches the table's
    // corner at (300, 160).
    void picturesBelowTheTextOutsideTables()
    {
        QTemporaryDir out;
        const ConversionJobResult result = convert(picturesPdf(), out.path());
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject book = XlsxProbe::read(result.outputPath);
        const QJsonObject first = XlsxProbe::sheet(book, "Page1");
        QCOMPARE(cellOf(first, "A1").value("value").toString(), QStringLiteral("Name"));
        QCOMPARE(cellOf(first, "B2").value("value").toString(), QStringLiteral("3"));
        QCOMPARE(cellOf(first, "A4").value("value").toString(), QStringLiteral("Below the pictures"));
        // The picture on the table's edge belongs to the table.
        QCOMPARE(first.value("images").toInt(), 1);
        const QJsonObject empty = XlsxProbe::sheet(book, "Page2");
        // A blank page still gets its sheet, so sheet numbers keep step with the pages converted.
        QVERIFY(!empty.isEmpty());
        QVERIFY(empty.value("cells").toObject().isEmpty());
        QCOMPARE(empty.value("images").toInt(), 0);
    }

    // Converting page 2 alone must give a single sheet called Page1: the name counts from the
    // start of the range, not of the document.
    void sheetsAreNamedByPositionInTheRange()
    {
        QTemporaryDir out;
        const ConversionJobResult result = convert(widePdf(), out.path(), {}, 2, 2);
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject book = XlsxProbe::read(result.outputPath);
        const QJsonArray sheets = book.value("sheets").toArray();
        QCOMPARE(sheets.size(), 1);
        // The page of 3,000 words and no rulings: text rows only.
        const QJsonObject page = sheets.at(0).toObject();
        QCOMPARE(page.value("name").toString(), QStringLiteral("Page1"));
        QVERIFY(page.value("merges").toArray().isEmpty());
        QVERIFY(!page.value("cells").toObject().isEmpty());
    }

    void sixtyColumnTable()
    {
        QTemporaryDir out;
        const ConversionJobResult result = convert(widePdf(), out.path(), {}, 1, 1);
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject page = XlsxProbe::sheet(XlsxProbe::read(result.outputPath), "Page1");
        QCOMPARE(cellOf(page, "A1").value("value").toString(), QStringLiteral("H0"));
        // BH is the sixtieth column: B is 2 and H is 8, so 2 * 26 + 8 = 60. Reaching it also
        // proves that references past Z are formed correctly.
        QCOMPARE(cellOf(page, "BH1").value("value").toString(), QStringLiteral("H59"));
        QCOMPARE(cellOf(page, "BH2").value("value").toString(), QStringLiteral("177"));
        QCOMPARE(page.value("widths").toObject().value("BH").toDouble(), 8.0);
    }

    // An empty message column means the wording is left open and only some message is required;
    // the range row fixes the exact text.
    void badInputFailsWithItsMessageAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged") << WordFixtures::damagedPdf() << 0 << QString();
        QTest::newRow("encrypted, no password") << WordFixtures::encryptedPdf() << 0 << QString();
        QTest::newRow("range past the end") << widePdf() << 3 << QStringLiteral("页码范围无效");
    }

    void badInputFailsWithItsMessageAndLeavesNoFile()
    {
        QFETCH(QString, pdf);
        QFETCH(int, startPage);
        QFETCH(QString, message);
        QTemporaryDir out;
        const ConversionJobResult result = convert(pdf, out.path(), {}, startPage);
        QVERIFY(!result.success);
        QVERIFY(!result.message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(result.message, message);
        // The directory was empty before the run, so any file found is one the failed conversion
        // left.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
    }

    // The same document fails above when no password is given, so the password alone makes the
    // difference.
    void encryptedDocumentConvertsWithItsPassword()
    {
        QTemporaryDir out;
        const ConversionJobResult result =
            convert(WordFixtures::encryptedPdf(), out.path(), WordFixtures::encryptedPdfPassword());
        QVERIFY2(result.success, qPrintable(result.message));
        QVERIFY(!XlsxProbe::read(result.outputPath).value("sheets").toArray().isEmpty());
    }

    void stopBeforeTheFirstPageWritesNothing()
    {
        QTemporaryDir out;
        const QString target = out.filePath("stopped.xlsx");
        Pdf2XlsxConverter converter;
        // The stop arrives with the opening progress, before any page.
        const ConvertResult result = converter.convert(widePdf(), target, {}, [&](int current, int, int) {
            if (current == 0)
                converter.cancelled = true;
        });
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("转换已取消"));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
    }

    // A workbook of the pages before the stop would pass for the document.
    void stopAfterTheFirstPageLeavesNothing()
    {
        QTemporaryDir out;
        const QString target = out.filePath("stopped.xlsx");
        Pdf2XlsxConverter converter;
        // The document has two pages, so when progress reports 1 there is still a page to do and
        // the stop cuts real work short.
        const ConvertResult result = converter.convert(widePdf(), target, {}, [&](int current, int, int) {
            if (current == 1)
                converter.cancelled = true;
        });
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("转换已取消"));
        // Hidden files are listed too, so a temporary file under a dotted name would also count as
        // a leftover.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

// The tests need no window system, so a core application is enough. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(Pdf2XlsxConverterTest)
#include "test_pdf2xlsx_converter.moc"
