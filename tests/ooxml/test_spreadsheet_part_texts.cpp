/*
 * Builds the XML parts of a spreadsheet from cell structures and checks the resulting strings.
 * Most checks look for an exact fragment, and many first run the whole part through an XML reader,
 * since a fragment can match inside broken markup. Rows and columns are counted from 0 in the
 * structures and from 1 in the XML. Worksheets and styles depend on each other: the s attribute of
 * a cell is a position in the cellXfs list, so the tests pin the order of that list along with the
 * numbers written into cells. One case repeats the build under a locale with a decimal comma.
 */
#include "ooxml/spreadsheet_part_texts.h"

#include "support/comma_locale.h"

#include <QXmlStreamReader>
#include <QtTest>

#include <limits>

namespace {

bool wellFormed(const std::string& xml)
{
    // atEnd() also turns true on an error, so the loop ends on bad input too and hasError() tells
    // the two endings apart.
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// Row and column count from 0: cell(2, 1) is written as B3.
PdfXlsxCell cell(int row, int col, std::string text, int kind = CellValueKind::Text, double value = 0)
{
    PdfXlsxCell c;
    c.row = row;
    c.col = col;
    c.text = std::move(text);
    c.kind = kind;
    c.value = value;
    return c;
}

// No number formats are passed on, so number cells built through here take the style of their
// kind.
std::string sheetXmlOf(const std::vector<PdfXlsxCell>& cells)
{
    PdfXlsxSheet sheet;
    sheet.cells = cells;
    return buildWorksheetXml(sheet);
}

} // namespace

class TestSpreadsheetPartTexts : public QObject {
    Q_OBJECT

private slots:
    void columnLettersCountInBase26_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("letters");
        // The index counts from 0, but there is no zero digit: after Z (25) comes AA (26), and
        // after ZZ (701) comes AAA. For the largest int the position counted from 1 is 2147483648,
        // which no longer fits a 32-bit int, so an addition of 1 in int would overflow. A negative
        // index gives an empty string.
        const std::pair<int, const char*> cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {701, "ZZ"},
                                                     {702, "AAA"}, {16383, "XFD"}, {-1, ""},
                                                     {std::numeric_limits<int>::max(), "FXSHRXX"}};
        for (const auto& [index, letters] : cases)
            QTest::addRow("%d", index) << index << QString::fromLatin1(letters);
    }
    void columnLettersCountInBase26()
    {
        QFETCH(int, index);
        QFETCH(QString, letters);
        QCOMPARE(QString::fromStdString(columnLetters(index)), letters);
    }

    void cellsCarryReferenceStyleAndValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The style numbers in these rows follow kind + 5 * font, with font 0 regular, 1 bold, 2
        // italic and 3 both. Bold text of kind 0 gives 5, and a bold italic integer of kind 3
        // gives 3 + 15 = 18. Style 0 is left out of the cell, as in this row.
        QTest::newRow("plain text") << 0 << false << false << 0.0 << "a"
                                    << "<c r=\"B3\" t=\"inlineStr\"><is><t>a</t></is></c>";
        QTest::newRow("bold text") << 0 << true << false << 0.0 << "a"
                                   << "<c r=\"B3\" s=\"5\" t=\"inlineStr\"><is><t>a</t></is></c>";
        // Without xml:space="preserve" a spreadsheet program may strip the blanks at the ends of
        // the text.
        QTest::newRow("edge spaces kept") << 0 << false << false << 0.0 << " a "
                                          << "<t xml:space=\"preserve\"> a </t>";
        // The control character 0x01 is dropped, not escaped: XML 1.0 does not allow it even as a
        // character reference.
        QTest::newRow("markup escaped") << 0 << false << false << 0.0 << "<&\"'>\x01"
                                        << "<t>&lt;&amp;&quot;&apos;&gt;</t>";
        QTest::newRow("bold italic integer") << 3 << true << true << 42.0 << ""
                                             << "<c r=\"B3\" s=\"18\"><v>42</v></c>";
        QTest::newRow("decimal shortest") << 4 << false << false << 2.50 << "" << "<v>2.5</v>";
        QTest::newRow("tenth") << 4 << false << false << 0.1 << "" << "<v>0.1</v>";
        // A stream or %g at its default of six digits would turn this into 1.23457e+06.
        QTest::newRow("all digits kept") << 4 << false << false << 1234567.891234 << ""
                                         << "<v>1234567.891234</v>";
        // The cell holds the fraction itself; showing it as 25% is left to the percent style.
        QTest::newRow("percent fraction") << 2 << false << false << 0.25 << "" << "s=\"2\"><v>0.25</v>";
        // A v element cannot hold NaN as a number, so the cell falls back to its text and is
        // written like a plain text cell.
        QTest::newRow("not a number is text") << 4 << false << false << std::nan("") << "n/a"
                                              << "<c r=\"B3\" t=\"inlineStr\"><is><t>n/a</t>";
    }
    void cellsCarryReferenceStyleAndValue()
    {
        QFETCH(int, kind);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Row 2 and column 1 are the B3 in the expected fragments. Some rows give just the inner
        // part of the cell, so the search below is for a substring.
        PdfXlsxCell c = cell(2, 1, text.toStdString(), kind, value);
        c.bold = bold;
        c.italic = italic;
        const std::string xml = sheetXmlOf({c});
        QVERIFY(wellFormed(xml));
        QVERIFY2(xml.find(expected.toStdString()) != std::string::npos, xml.c_str());
    }

    void numbersIgnoreTheLocale()
    {
        PdfXlsxSheet sheet;
        sheet.cells = {cell(0, 0, "", CellValueKind::Decimal, 1.5)};
        sheet.columnWidths[0] = 12.5;
        sheet.rowHeights[0] = 20.25;
        std::string xml;
        {
            // The sheet is built inside this block, while the locale object is alive. On a machine
            // without such a locale the test is skipped, as it would prove nothing there.
            const CommaDecimalLocale german;
            if (!german.active)
                QSKIP("no locale with a decimal comma");
            xml = buildWorksheetXml(sheet);
        }
        QVERIFY(xml.find("<v>1.5</v>") != std::string::npos);
        // Widths and heights are written with six decimals. Formatting that obeyed the locale
        // would give 12,500000 here, which is not a valid number in the part.
        QVERIFY(xml.find("width=\"12.500000\"") != std::string::npos);
        QVERIFY(xml.find("ht=\"20.250000\" customHeight=\"1\"") != std::string::npos);
    }

    void sheetLayout()
    {
        PdfXlsxSheet sheet;
        // An empty sheet has no cols element at all, but still has its sheetData.
        QCOMPARE(buildWorksheetXml(sheet).find("<cols>"), std::string::npos);
        QVERIFY(buildWorksheetXml(sheet).find("<sheetData></sheetData></worksheet>") != std::string::npos);

        // Cells added out of column order, a duplicate, negative and
        // off-grid places, a height for a row without cells.
        sheet.cells = {cell(1, 2, "c"), cell(1, 0, "a"), cell(1, 0, "dup"), cell(0, -1, "neg"),
                       cell(0, SpreadsheetParts::kMaxColumns, "far"), cell(3, 1, "b")};
        // The keys are columns counted from 0. Key -1 is left out, and the rest come out in
        // ascending order as min and max 1 and 2.
        sheet.columnWidths = {{1, 8.0}, {-1, 3.0}, {0, 4.0}};
        sheet.rowHeights = {{2, 30.0}};
        sheet.mergeRanges = {"A2:C2"};
        const std::string xml = buildWorksheetXml(sheet);
        QVERIFY(wellFormed(xml));
        QVERIFY2(xml.find("<cols><col min=\"1\" max=\"1\" width=\"4.000000\" customWidth=\"1\"/>"
                          "<col min=\"2\" max=\"2\" width=\"8.000000\" customWidth=\"1\"/></cols>")
                     != std::string::npos,
                 xml.c_str());
        // Within row 2, A comes before C although C was added first, and of the two cells at A2
        // the first one wins.
        QVERIFY(xml.find("<sheetData><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>a</t></is></c>"
                         "<c r=\"C2\" t=\"inlineStr\"><is><t>c</t></is></c></row>"
                         "<row r=\"4\"><c r=\"B4\"")
                != std::string::npos);
        // Both cells of the first row lie off the grid, at column -1 and just past the last
        // column, so no row 1 is written. Row 3 has a height but no cells and is left out as well.
        for (const char* absent : {"dup", "neg", "far", "r=\"3\"", "r=\"1\""})
            QVERIFY2(xml.find(absent) == std::string::npos, absent);
        QVERIFY(xml.find("<mergeCells count=\"1\"><mergeCell ref=\"A2:C2\"/></mergeCells></worksheet>")
                != std::string::npos);
    }

    // Printed number formats: built-in codes keep their ids, the others get
    // ids from 164 in order; each format has four cell formats after the
    // kinds' twenty, and a number cell uses the one of its code and font.
    void numberFormatsOfTheCells()
    {
        PdfXlsxSheet sheet;
        PdfXlsxCell plain = cell(0, 0, "1,234", CellValueKind::Integer, 1234);
        plain.numberFormat = "#,##0";
        PdfXlsxCell unit = cell(0, 1, "1,200元", CellValueKind::Integer, 1200);
        unit.numberFormat = "#,##0\"元\"";
        unit.bold = true;
        PdfXlsxCell share = cell(0, 2, "(2.5%)", CellValueKind::Percent, -0.025);
        share.numberFormat = "0.0%;(0.0%)";
        share.italic = true;
        PdfXlsxCell unknown = cell(0, 3, "7", CellValueKind::Integer, 7);
        unknown.numberFormat = "0.0000";
        // A text cell's format code is not collected: "0" is missing from the codes expected
        // below, and E1 is written without a style.
        PdfXlsxCell label = cell(0, 4, "text", CellValueKind::Text);
        label.numberFormat = "0";
        sheet.cells = {plain, unit, share, unknown, label};
        SpreadsheetNumberFormats formats;
        // The code added here is met again in the first cell and in the last call, yet is listed
        // once. A code keeps the place of its first appearance, and the style numbers below are
        // counted from that place.
        formats.add("#,##0");
        formats.addFormatsOf(sheet);
        formats.add("#,##0");
        QCOMPARE(formats.codes(), (std::vector<std::string>{"#,##0", "#,##0\"元\"", "0.0%;(0.0%)", "0.0000"}));

        const std::string styles = buildStylesXml(formats);
        QVERIFY(wellFormed(styles));
        // "#,##0" is the built-in format 3 and needs no numFmt element, so four codes give three
        // entries and the ids start with the second code.
        QVERIFY(styles.find("<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                            "<numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"#,##0&quot;元&quot;\"/>"
                            "<numFmt numFmtId=\"165\" formatCode=\"0.0%;(0.0%)\"/>"
                            "<numFmt numFmtId=\"166\" formatCode=\"0.0000\"/></numFmts><fonts")
                != std::string::npos);
        // The twenty formats of the kinds plus four codes with four fonts each: 20 + 4 * 4 = 36.
        QVERIFY(styles.find("<cellXfs count=\"36\">") != std::string::npos);
        std::vector<std::string> xfs;
        // The search starts at cellXfs so that xf elements standing earlier in the part are not
        // counted. The position of a piece in xfs is then the number a cell uses as its s.
        for (size_t at = styles.find("<xf ", styles.find("<cellXfs")); at != std::string::npos;
             at = styles.find("<xf ", at + 1))
            xfs.push_back(styles.substr(at, styles.find("/>", at) - at));
        QCOMPARE(xfs.size(), size_t(36));
        QVERIFY(xfs[20].find("numFmtId=\"3\" fontId=\"0\"") != std::string::npos);
        QVERIFY(xfs[25].find("numFmtId=\"164\" fontId=\"1\"") != std::string::npos);
        QVERIFY(xfs[30].find("numFmtId=\"165\" fontId=\"2\"") != std::string::npos);

        // The same formats object has to serve both parts, or the style numbers would point at
        // other entries. The slot is 20 + 4 * place of the code + font: B1 has place 1 and is
        // bold, 20 + 4 + 1 = 25; C1 has place 2 and is italic, 20 + 8 + 2 = 30; D1 has place 3 and
        // is regular, 20 + 12 = 32.
        const std::string xml = buildWorksheetXml(sheet, formats);
        for (const char* expected : {"<c r=\"A1\" s=\"20\"><v>1234</v>", "<c r=\"B1\" s=\"25\"><v>1200</v>",
                                     "<c r=\"C1\" s=\"30\"><v>-0.025</v>", "<c r=\"D1\" s=\"32\"><v>7</v>",
                                     "<c r=\"E1\" t=\"inlineStr\">"})
            QVERIFY2(xml.find(expected) != std::string::npos, expected);
        // Without the workbook's formats a number falls back to its kind's.
        QVERIFY(buildWorksheetXml(sheet).find("<c r=\"B1\" s=\"8\">") != std::string::npos);
        QVERIFY(buildStylesXml().find("numFmts") == std::string::npos);
    }

    void fixedPartsAreWellFormed()
    {
        const std::string styles = buildStylesXml();
        // rfind with position 0 can match just at the very start, where an XML declaration has to
        // stand.
        QVERIFY(styles.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<styleSheet", 0) == 0);
        QVERIFY(wellFormed(styles));
        QVERIFY(styles.find("<cellXfs count=\"20\">") != std::string::npos);
        // Slot 18: italic and bold (font 3), integer format (id 1).
        size_t at = styles.find("<cellXfs");
        // The first pass finds slot 0, so nineteen passes end on slot 18, the one that the bold
        // italic integer cell refers to.
        for (int i = 0; i <= 18; ++i)
            at = styles.find("<xf ", at + 1);
        QVERIFY(styles.compare(at, 27, "<xf numFmtId=\"1\" fontId=\"3\"") == 0);

        // The strings keep their order, which matters because cells refer to them by position. The
        // blank before "y" needs the same xml:space mark as in a worksheet cell.
        const std::string strings = buildSharedStringsXml({"x", "a&b", " y"});
        QVERIFY(wellFormed(strings));
        QVERIFY(strings.find("count=\"3\" uniqueCount=\"3\"><si><t>x</t></si><si><t>a&amp;b</t></si>"
                             "<si><t xml:space=\"preserve\"> y</t></si></sst>")
                != std::string::npos);

        // sheetId counts from 1 in list order, while the relationship id is taken over as given.
        // Markup characters in a sheet name are escaped.
        const std::string workbook = buildWorkbookXml({{"表<1>", "rIdSheet1"}, {"B", "rIdSheet2"}});
        QVERIFY(wellFormed(workbook));
        QVERIFY(workbook.find("<sheets><sheet name=\"表&lt;1&gt;\" sheetId=\"1\" r:id=\"rIdSheet1\"/>"
                              "<sheet name=\"B\" sheetId=\"2\" r:id=\"rIdSheet2\"/></sheets></workbook>")
                != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheetPartTexts)
#include "test_spreadsheet_part_texts.moc"
