/*
 * Feeds small hand-written XML parts to the workbook reader and compares what comes out as plain
 * text. Sheet cases wrap their content in a worksheet element, parse it into a fresh sheet, and
 * flatten that sheet to one string, so that a whole grid fits in a single expected value. Many
 * cases run under both variants, Word and Pdf, because the two place cells and treat empty rows
 * differently. Further cases cover column references, column widths, shared strings, XML that is
 * unusual in encoding or entities, and the limit on cells.
 */
#include "office/xlsx_workbook_reader.h"

#include <QStringList>
#include <QtTest>

// Lets the enum travel through QVariant, which QTest::addColumn and QFETCH use to hand a row's
// values to the test.
Q_DECLARE_METATYPE(XlsxReaderVariant)

namespace {

QByteArray sheetXml(const QByteArray& content)
{
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + content
           + "</worksheet>";
}

// Rows joined by ";", cells by "|".
QString describe(const XlsxSheetData& sheet)
{
    // An empty cell shows as nothing between two bars, so "1||3" is three cells. No rows and one
    // row with one empty cell both give "", which is why the parser's return value is compared as
    // well.
    QStringList rows;
    for (const auto& row : sheet.rows) {
        QStringList cells;
        for (const XlsxCellData& c : row)
            cells << c.text;
        rows << cells.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char(';'));
}

} // namespace

// Qt Test finds the private slots through the meta-object. A slot whose name ends in _data fills
// the table for the slot of the same name, which then runs once for each row.
class TestXlsxWorkbookReader : public QObject {
    Q_OBJECT

private slots:
    void sheetRules_data()
    {
        QTest::addColumn<XlsxReaderVariant>("variant");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("result");
        const auto W = XlsxReaderVariant::Word;
        const auto P = XlsxReaderVariant::Pdf;
        const QByteArray gap = "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"C1\"><v>3</v></c></row></sheetData>";
        // The variants part here. Word pads up to C1 and then appends the A1 cell, since its
        // column is already passed: "||c|a". Pdf puts both where their references say: "a||c".
        const QByteArray outOfOrder = "<sheetData><row><c r=\"C1\"><v>c</v></c><c r=\"A1\"><v>a</v></c></row></sheetData>";
        // A cell without a reference follows the last one in Word ("|b|x"), but lands in the first
        // column in Pdf ("x|b").
        const QByteArray noReference = "<sheetData><row><c r=\"B1\"><v>b</v></c><c><v>x</v></c></row></sheetData>";
        QTest::newRow("gap, Word") << W << gap << "1||3" << true;
        QTest::newRow("gap, Pdf") << P << gap << "1||3" << true;
        QTest::newRow("out of order, Word") << W << outOfOrder << "||c|a" << true;
        QTest::newRow("out of order, Pdf") << P << outOfOrder << "a||c" << true;
        QTest::newRow("no reference, Word") << W << noReference << "|b|x" << true;
        QTest::newRow("no reference, Pdf") << P << noReference << "x|b" << true;
        // Index 1 picks "two" from the five shared strings that sheetRules sets up. Index 7 is
        // past their end and leaves an empty cell rather than failing the parse. The two inline
        // runs are joined into one text.
        QTest::newRow("shared, inline and out of range") << W
            << QByteArray("<sheetData><row><c t=\"s\"><v>1</v></c><c t=\"s\"><v>7</v></c>"
                          "<c t=\"inlineStr\"><is><r><t>rich </t></r><r><t>text</t></r></is></c></row></sheetData>")
            << "two||rich text" << true;
        QTest::newRow("empty row, Word") << W
            << QByteArray("<sheetData><row><c><v>a</v></c><c><v>b</v></c></row><row/></sheetData>") << "a|b" << true;
        // Pdf keeps an empty row that has values after it and pads rows to the width of the
        // widest: two columns here, so the empty row reads "|" and the last one "c|".
        QTest::newRow("empty row, Pdf") << P
            << QByteArray("<sheetData><row><c r=\"A1\"><v>a</v></c><c r=\"B1\"><v>b</v></c></row><row/>"
                          "<row><c r=\"A3\"><v>c</v></c></row></sheetData>")
            << "a|b;|;c|" << true;
        // Formatted and merged cells without values print nothing: the
        // sheet ends with its last value, in both directions.
        QTest::newRow("formatted empty cells after the values, Pdf") << P
            << QByteArray("<sheetData><row><c r=\"A1\"><v>a</v></c><c r=\"B1\" s=\"1\"/><c r=\"H1\" s=\"1\"/></row>"
                          "<row><c r=\"A2\" s=\"1\"/><c r=\"B2\"><v>b</v></c></row>"
                          "<row><c r=\"A3\" s=\"1\"/><c r=\"Z3\" s=\"1\"/></row><row/></sheetData>")
            << "a|;|b" << true;
        // Word leaves rows at their own lengths: the first ends after "a", while the second is
        // padded up to C2. The third has no value and disappears.
        QTest::newRow("formatted empty cells after the values, Word") << W
            << QByteArray("<sheetData><row><c r=\"A1\"><v>a</v></c><c r=\"B1\" s=\"1\"/><c r=\"H1\" s=\"1\"/></row>"
                          "<row><c r=\"A2\" s=\"1\"/><c r=\"C2\"><v>c</v></c></row>"
                          "<row><c r=\"A3\" s=\"1\"/><c r=\"Z3\" s=\"1\"/></row></sheetData>")
            << "a;||c" << true;
        QTest::newRow("phonetic reading of an inline string") << P
            << QByteArray("<sheetData><row><c r=\"A1\" t=\"inlineStr\"><is><t>豊田</t><rPh sb=\"0\" eb=\"2\">"
                          "<t>トヨタ</t></rPh></is></c></row></sheetData>")
            << "豊田" << true;
        // A numeric cell loses the noise of its stored double, so 719.67999999999995 reads 719.68.
        // The same kind of digits in a t="str" cell are text and stay untouched.
        QTest::newRow("numbers as General shows them") << P
            << QByteArray("<sheetData><row><c r=\"A1\"><v>719.67999999999995</v></c><c r=\"B1\" t=\"n\"><v>1E+20</v></c>"
                          "<c r=\"C1\" t=\"str\"><v>0.30000000000000004</v></c></row></sheetData>")
            << "719.68|1E+20|0.30000000000000004" << true;
        // Both variants give an empty sheet here; just the return value differs, false for Word
        // and true for Pdf.
        QTest::newRow("no rows, Word") << W << QByteArray("<sheetData/>") << "" << false;
        QTest::newRow("no rows, Pdf") << P << QByteArray("<sheetData/>") << "" << true;
        // The input ends inside the second row. The finished first row is kept, the half-read "b"
        // is dropped, and the parse still reports success.
        QTest::newRow("cut off inside a cell") << P
            << QByteArray("<sheetData><row><c><v>a</v></c></row><row><c><v>b") << "a" << true;
        // XFD is column 16384, so 16383 empty cells and as many bars stand before "z".
        QTest::newRow("last column is placed") << P
            << QByteArray("<sheetData><row><c r=\"XFD1\"><v>z</v></c></row></sheetData>")
            << QString(16383, QLatin1Char('|')) + "z" << true;
        // XFE is one column past the last. Such cells are left out, not appended after "a", and
        // the parse goes on.
        QTest::newRow("beyond the last column is skipped") << W
            << QByteArray("<sheetData><row><c r=\"A1\"><v>a</v></c><c r=\"XFE1\"><v>x</v></c>"
                          "<c r=\"ZZZZZZZ1\"><v>y</v></c></row></sheetData>")
            << "a" << true;
    }
    void sheetRules()
    {
        QFETCH(XlsxReaderVariant, variant);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QFETCH(bool, result);
        XlsxWorkbookData workbook;
        workbook.sharedStrings = QStringList{"one", "two", "three", "four", "five"};
        XlsxSheetData sheet;
        // A failed QCOMPARE leaves the function, so the text is compared just when the return
        // value was right.
        QCOMPARE(parseSheetXml(sheetXml(content), variant, sheet, workbook), result);
        QCOMPARE(describe(sheet), expected);
    }

    void columnNumbers_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("number");
        // Letters count in base 26 from A = 1, in either case: XFD is 24*676 + 6*26 + 4 = 16384. A
        // reference without letters gives 0 and one past the last column gives -1, so callers can
        // tell the two apart.
        const std::pair<const char*, int> cases[] = {{"A1", 1}, {"z9", 26}, {"AA7", 27}, {"XFD1", 16384},
                                                     {"XFE1", -1}, {"ABCDEFG1", -1}, {"1", 0}, {"", 0}};
        for (const auto& [reference, number] : cases)
            QTest::newRow(reference) << QString::fromLatin1(reference) << number;
    }
    void columnNumbers()
    {
        QFETCH(QString, reference);
        QFETCH(int, number);
        QCOMPARE(columnNumberOfReference(reference), number);
    }

    void columnWidthsOnePerElementPaddedWith70()
    {
        // The first col element spans columns 2 to 5 but yields one width. Two elements give two
        // entries, and the row reaching C1 needs a third, which is filled with 70. Spreading the
        // elements over their spans would give at least five.
        XlsxWorkbookData workbook;
        XlsxSheetData sheet;
        parseSheetXml(sheetXml("<cols><col min=\"2\" max=\"5\" width=\"10\"/><col min=\"6\" max=\"6\" width=\"0\"/></cols>"
                               "<sheetData><row><c r=\"C1\"><v>x</v></c></row></sheetData>"),
                      XlsxReaderVariant::Word, sheet, workbook);
        QCOMPARE(sheet.columnWidths, (QList<double>{70.0, 70.0, 70.0}));
    }

    // A phonetic reading (rPh) is not part of the text: 豊田 stays 豊田.
    void sharedStringsJoinRunsWithoutPhoneticReadings()
    {
        // The empty si must keep its slot as "", because cells name shared strings by position and
        // a dropped entry would shift the later ones.
        XlsxWorkbookData workbook;
        parseSharedStrings("<sst xmlns=\"x\"><si><t>a</t></si><si><r><t>b</t></r><r><t>c</t></r><rPh><t>p</t></rPh>"
                           "</si><si/><si><t>豊田</t><rPh sb=\"0\" eb=\"2\"><t>トヨタ</t></rPh><phoneticPr fontId=\"1\"/>"
                           "</si></sst>",
                           XlsxReaderVariant::Word, workbook);
        QCOMPARE(workbook.sharedStrings, (QStringList{"a", "bc", "", QStringLiteral("豊田")}));
    }

    // Parts outside what the fast scanner reads go through QXmlStreamReader
    // whole, and read as it reads them.
    void unusualPartsReadAsQtReadsThem_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("expected");
        // The entity e is declared by the DOCTYPE of the row that uses this text, which also opens
        // the worksheet element closed here.
        const QByteArray rows = "<sheetData><row><c r=\"A1\" t=\"inlineStr\"><is><t>&e;</t></is></c>"
                                "<c r=\"B1\"><v>2</v></c></row></sheetData></worksheet>";
        QTest::newRow("internal entity") << "<!DOCTYPE worksheet [<!ENTITY e \"defined\">]><worksheet>" + rows
                                         << "defined|2";
        // The byte E9 is é in ISO-8859-1 but not valid UTF-8 at this place, so the declared
        // encoding has to be honoured. The leading bar is the padding for A1.
        QTest::newRow("Latin-1 part")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><worksheet><sheetData><row>"
                          "<c r=\"B1\"><v>caf\xE9</v></c></row></sheetData></worksheet>")
            << QString::fromUtf8("|café");
        // The line break CR LF comes out as a single LF, as XML prescribes, and &amp; is decoded.
        QTest::newRow("Excel's own form, read fast")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<worksheet "
                          "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:x14ac=\"x\">"
                          "<sheetData><row r=\"1\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" t=\"inlineStr\"><is><t>a&amp;b\r\nc"
                          "</t></is></c></row></sheetData></worksheet>")
            << "a&b\nc";
    }
    void unusualPartsReadAsQtReadsThem()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, expected);
        XlsxWorkbookData workbook;
        XlsxSheetData sheet;
        QVERIFY(parseSheetXml(xml, XlsxReaderVariant::Word, sheet, workbook));
        QCOMPARE(describe(sheet), expected);
    }

    void cellBudgetBoundsPadding()
    {
        // Every row reaches the last column: the padding alone would need
        // far more cells than one conversion may hold.
        QByteArray rows;
        // 600 rows of 16384 cells make 9,830,400. One such row alone is accepted by the "last
        // column is placed" case, so it is the sum over the rows that makes this parse return
        // false.
        for (int i = 1; i <= 600; ++i)
            rows += "<row><c r=\"XFD" + QByteArray::number(i) + "\"><v>z</v></c></row>";
        XlsxWorkbookData workbook;
        XlsxSheetData sheet;
        QVERIFY(!parseSheetXml(sheetXml("<sheetData>" + rows + "</sheetData>"), XlsxReaderVariant::Word, sheet, workbook));
    }
};

// Runs the slots under a QCoreApplication, without a GUI. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestXlsxWorkbookReader)
#include "test_xlsx_workbook_reader.moc"
