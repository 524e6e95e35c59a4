// What a cell's text reads as: dates, percentages, whole and decimal numbers
// with the number format that shows them as printed, the texts that must
// stay text, and how a table's commas read.
#include "export/cell_value_classification.h"
#include "ooxml/spreadsheet_sheet.h"

#include <QtTest>

using namespace Varnethert;

// Three table-driven tests cover a figure on its own, the comma reading of a whole table, and a
// figure under a given reading; a plain loop covers the format slots. Qt Test feeds the rows of
// each _data slot to the slot of the same name.
class CellValueClassificationTest : public QObject {
    Q_OBJECT

private slots:
    void classifies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");
        // The kinds travel through the table as int, and the short names keep each row on one
        // line. In the rows below, text goes with value 0 and an empty format.
        const int T = CellValueKind::Text, D = CellValueKind::Date, P = CellValueKind::Percent,
                  I = CellValueKind::Integer, F = CellValueKind::Decimal;
        QTest::newRow("empty") << "" << T << 0.0 << QString();
        // The no-break space U+00A0 counts as white space too, so such a cell is as good as empty.
        QTest::newRow("white space") << " \t\r\n\u00a0" << T << 0.0 << QString();
        // The value is the spreadsheet's day serial: 1 January 2024 is 45292, and 14 days later is
        // 45306. The format repeats the printed separators and leading zeros.
        QTest::newRow("iso date") << "2024-01-15" << D << 45306.0 << QStringLiteral("yyyy-mm-dd");
        QTest::newRow("slash date") << "2024/1/15" << D << 45306.0 << QStringLiteral("yyyy/m/d");
        QTest::newRow("dotted date") << " 2024.1.15 " << D << 45306.0 << QStringLiteral("yyyy.m.d");
        QTest::newRow("chinese date") << "2024年1月15日" << D << 45306.0 << QStringLiteral("yyyy\"年\"m\"月\"d\"日\"");
        // The gaps are dropped from the format, so this row expects the same result as the row
        // without them.
        QTest::newRow("chinese date set with gaps") << "2024 年 1 月 15 日" << D << 45306.0 << QStringLiteral("yyyy\"年\"m\"月\"d\"日\"");
        QTest::newRow("no 30 February set with gaps") << "2 月 30 日" << T << 0.0 << QString();
        // Serial 16 would show as 16 January: 1900 counts as a leap year.
        QTest::newRow("month and day") << "1月15日" << D << 15.0 << QStringLiteral("m\"月\"d\"日\"");
        // One digit for month and day gives "m" and "d" where "01-15" gives "mm" and "dd".
        QTest::newRow("date without leading zeros") << "2024-1-5" << D << 45296.0 << QStringLiteral("yyyy-m-d");
        QTest::newRow("first day") << "1900-01-01" << D << 1.0 << QStringLiteral("yyyy-mm-dd");
        QTest::newRow("last day of February 1900") << "1900-02-28" << D << 59.0 << QStringLiteral("yyyy-mm-dd");
        // The serial jumps from 59 to 61 because the spreadsheet calendar gives 60 to a 29
        // February 1900 that never existed.
        QTest::newRow("first day of March 1900") << "1900-03-01" << D << 61.0 << QStringLiteral("yyyy-mm-dd");
        QTest::newRow("beyond the last serial") << "2200-01-01" << T << 0.0 << QString();
        // A date without a year is read in 1900, which had no 29 February, so the text is kept
        // although a serial 60 exists for that day.
        QTest::newRow("no 29 February in 1900") << "2月29日" << T << 0.0 << QString();
        QTest::newRow("no 30 February") << "2月30日" << T << 0.0 << QString();
        QTest::newRow("no 30 February with year") << "2023年2月30日" << T << 0.0 << QString();
        // The value is the fraction, 12.5 / 100 = 0.125, because a percent format multiplies by
        // 100 when it shows the number.
        QTest::newRow("percent") << "12.5%" << P << 0.125 << QStringLiteral("0.0%");
        // The full-width sign U+FF05 is read as a percent sign, and the format uses the ASCII one.
        QTest::newRow("full-width percent") << "50\uff05" << P << 0.5 << QStringLiteral("0%");
        // With no table reading passed in, one comma followed by three digits counts as a
        // thousands separator.
        QTest::newRow("thousands") << "1,234" << I << 1234.0 << QStringLiteral("#,##0");
        // A raised footnote mark is no digit: the figure keeps its value and
        // the format prints the mark after it.
        QTest::newRow("footnote mark after a figure") << "8,935,112³" << I << 8935112.0
                                                      << QStringLiteral("#,##0\"³\"");
        QTest::newRow("two marks after a decimal") << "34.7¹²" << F << 34.7 << QStringLiteral("0.0\"¹²\"");
        QTest::newRow("letter mark after a percent") << "12.5%ᵃ" << P << 0.125 << QStringLiteral("0.0%\"ᵃ\"");
        QTest::newRow("a mark alone is text") << "³" << T << 0.0 << QString();
        QTest::newRow("a mark after a word stays text") << "Totalᵃ" << T << 0.0 << QString();
        QTest::newRow("thousands decimal") << "1,234.50" << F << 1234.5 << QStringLiteral("#,##0.00");
        // The number alone would lose its zeros; the four-place format shows 1 as 0001 again.
        QTest::newRow("leading zeros") << "0001" << I << 1.0 << QStringLiteral("0000");
        // A point with nothing after it still makes the figure a decimal, and the format keeps the
        // bare point.
        QTest::newRow("trailing point") << "12." << F << 12.0 << QStringLiteral("0.");
        // A format with a single section puts the minus in front of negative numbers by itself, so
        // the sign is not written into it.
        QTest::newRow("negative") << "-3" << I << -3.0 << QStringLiteral("0");
        // The quoted plus needs a second section for negatives: with one section, -7 typed into
        // the cell later would show as "-+7".
        QTest::newRow("plus") << "+7" << I << 7.0 << QStringLiteral("\"+\"0;-0");
        QTest::newRow("lone sign") << "-" << T << 0.0 << QString();
        QTest::newRow("yen") << "\u00a51,200" << I << 1200.0 << QStringLiteral(R"("¥"#,##0)");
        QTest::newRow("year character") << "2023年" << I << 2023.0 << QStringLiteral(R"(0"年")");
        QTest::newRow("yuan after the amount") << "1,200元" << I << 1200.0 << QStringLiteral(R"(#,##0"元")");
        // A word in front of the figure is a label: the cell keeps its text.
        QTest::newRow("row label") << "行0" << T << 0.0 << QString();
        QTest::newRow("cell label and number") << "单元 10" << T << 0.0 << QString();
        QTest::newRow("page label") << "第3页" << T << 0.0 << QString();
        QTest::newRow("word between figures") << "10至20" << T << 0.0 << QString();
        QTest::newRow("two points") << "1.2.3" << T << 0.0 << QString();
        QTest::newRow("exponent") << "1e5" << T << 0.0 << QString();
        QTest::newRow("fraction") << "1/2" << T << 0.0 << QString();
        QTest::newRow("full-width digits") << "\uff11\uff12" << T << 0.0 << QString();
        QTest::newRow("eleven digits exact") << "13812345678" << I << 13812345678.0 << QStringLiteral("0");
        // Fifteen significant digits is the most that a double keeps for every decimal number, so
        // this is the longest whole number accepted.
        QTest::newRow("fifteen digits") << "123456789012345" << I << 123456789012345.0 << QStringLiteral("0");
        QTest::newRow("sixteen digits stay text") << "1234567890123456" << T << 0.0 << QString();
        // Read as a number, an 18-digit identity number would lose its last digits, so it has to
        // stay text.
        QTest::newRow("identity number stays text") << "110101199003071234" << T << 0.0 << QString();
        // Zeros before the first other digit do not count towards the fifteen, though the format
        // still needs a place for each decimal.
        QTest::newRow("fifteen digits after zeros") << "0.000123456789012345" << F << 0.000123456789012345 << QStringLiteral("0.000000000000000000");
        // 400 nines exceed the largest double, about 1.8e308, and must not end up as infinity.
        QTest::newRow("400 digits stay text") << QString(400, QLatin1Char('9')) << T << 0.0 << QString();
        // A figure that goes on with words is a heading or a list item.
        QTest::newRow("year then words") << "2026 年度经营报告" << T << 0.0 << QString();
        QTest::newRow("list number then words") << "2. 推出两款新产品" << T << 0.0 << QString();
        QTest::newRow("section number then words") << "4.1 风险与对策" << T << 0.0 << QString();
        QTest::newRow("figure then latin words") << "3 units sold" << T << 0.0 << QString();
        QTest::newRow("unit then more words") << "2023年度" << T << 0.0 << QString();
        QTest::newRow("figures set apart") << "12 345" << T << 0.0 << QString();
        // The printed form survives through the number format.
        QTest::newRow("one decimal") << "34.7" << F << 34.7 << QStringLiteral("0.0");
        QTest::newRow("three decimals") << "0.323" << F << 0.323 << QStringLiteral("0.000");
        // "#" prints nothing for a zero whole part, so 0.5 shows as ".5" and not as "0.5".
        QTest::newRow("point first") << ".5" << F << 0.5 << QStringLiteral("#.0");
        QTest::newRow("grouped whole") << "7,581" << I << 7581.0 << QStringLiteral("#,##0");
        QTest::newRow("millions") << "8,935,112" << I << 8935112.0 << QStringLiteral("#,##0");
        // Parentheses mean a negative amount: the value becomes -1234 and the second section
        // prints the parentheses in place of a minus.
        QTest::newRow("parentheses") << "(1,234)" << I << -1234.0 << QStringLiteral("#,##0;(#,##0)");
        QTest::newRow("parentheses decimal") << "(0.5)" << F << -0.5 << QStringLiteral("0.0;(0.0)");
        QTest::newRow("growth") << "+3.5%" << P << 0.035 << QStringLiteral("\"+\"0.0%;-0.0%");
        // The typographic minus U+2212 is read like the ASCII hyphen.
        QTest::newRow("minus sign") << "−3.25" << F << -3.25 << QStringLiteral("0.00");
        QTest::newRow("percent set apart") << "12.5 %" << P << 0.125 << QStringLiteral("0.0%");
        QTest::newRow("percent read exactly") << "34.7%" << P << 0.347 << QStringLiteral("0.0%");
        QTest::newRow("negative percent") << "-2.40%" << P << -0.024 << QStringLiteral("0.00%");
        QTest::newRow("ten thousand yuan") << "3.5万元" << F << 3.5 << QStringLiteral("0.0\"万元\"");
        // The gap before a unit is dropped from the format, while the gap after a leading currency
        // sign is kept, as the full-width yen row shows.
        QTest::newRow("yuan set apart") << "1,200 元" << I << 1200.0 << QStringLiteral("#,##0\"元\"");
        QTest::newRow("dollars") << "$12.50" << F << 12.5 << QStringLiteral("\"$\"0.00");
        QTest::newRow("minus before dollars") << "-$3" << I << -3.0 << QStringLiteral("\"$\"0");
        QTest::newRow("full-width yen set apart") << "￥ 1,200" << I << 1200.0 << QStringLiteral("\"￥ \"#,##0");
        // Parentheses and a minus would give the sign twice, so the text is left as it is.
        QTest::newRow("sign within parentheses") << "(-5)" << T << 0.0 << QString();
        // A figure alone tells its own commas.
        QTest::newRow("decimal comma") << "0,1" << F << 0.1 << QStringLiteral("0.0");
        // Four digits after the comma cannot be a thousands group, so the comma is a decimal one;
        // the format always writes it as a point.
        QTest::newRow("small decimal comma") << "0,0001" << F << 0.0001 << QStringLiteral("0.0000");
        // The last separator is the decimal one: the point groups and the comma divides, giving
        // 1234.56 with the usual "#,##0.00".
        QTest::newRow("points for thousands") << "1.234,56" << F << 1234.56 << QStringLiteral("#,##0.00");
        // Groups of two digits fit neither reading of the comma.
        QTest::newRow("badly grouped") << "12,34,567" << T << 0.0 << QString();
        // This is 1e-401, below the smallest double, so it would turn into 0 and the printed
        // figure would be lost.
        QTest::newRow("underflow stays text") << "0." + QString(400, QLatin1Char('0')) + "1" << T << 0.0 << QString();
    }

    void classifies()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(double, value);
        QFETCH(QString, format);
        const CellValue got = classifyCellValue(text.toStdString());
        QCOMPARE(got.kind, kind);
        // QCOMPARE allows doubles a tiny relative difference, but an expected 0.0 is matched by
        // zero alone, so the text rows need an exact zero.
        QCOMPARE(got.value, value);
        QCOMPARE(QString::fromStdString(got.numberFormat), format);
    }

    // A table's commas read alike: three digits after every comma make them
    // thousands, any other count decimals, both at once leaves them in doubt.
    void tableCommas_data()
    {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<int>("reading");
        const int thousands = int(CommaReading::Thousands), decimal = int(CommaReading::Decimal),
                  doubtful = int(CommaReading::Doubtful);
        // With no comma to judge by, the table falls back to thousands, which leaves the point in
        // 4.5 a decimal one.
        QTest::newRow("no commas") << QStringList{"3", "4.5", "名称"} << thousands;
        QTest::newRow("three digits everywhere") << QStringList{"1,234", "12,500", "7"} << thousands;
        QTest::newRow("three digits and a point") << QStringList{"1,234", "3.25"} << thousands;
        // "0,1" and "12,5" settle the table, so "1,234" beside them is read as 1.234.
        QTest::newRow("european report") << QStringList{"0,1", "1,234", "12,5", "1.234,56"} << decimal;
        QTest::newRow("one short decimal") << QStringList{"1,234", "2,50"} << decimal;
        // A number has at most one decimal point, so two points must be grouping, and that leaves
        // the comma as the decimal sign.
        QTest::newRow("thousands points") << QStringList{"1.234.567", "3"} << decimal;
        // "1,234.5" shows a grouping comma and "0,1" a decimal one, so neither reading wins.
        QTest::newRow("both conventions") << QStringList{"1,234.5", "0,1"} << doubtful;
        // The points of a date and of a section number say nothing about figures; only "1,234" is
        // counted here.
        QTest::newRow("dates and labels ignored") << QStringList{"2024.1.15", "4.1 风险", "1,234"} << thousands;
    }

    void tableCommas()
    {
        QFETCH(QStringList, table);
        QFETCH(int, reading);
        std::vector<std::string> texts;
        for (const QString& text : table)
            texts.push_back(text.toStdString());
        QCOMPARE(int(commaReadingOf(texts)), reading);
    }

    // The same figure under each reading of its table.
    void figuresUnderTheirTablesReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reading");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");
        const int T = CellValueKind::Text, I = CellValueKind::Integer, F = CellValueKind::Decimal;
        const int thousands = int(CommaReading::Thousands), decimal = int(CommaReading::Decimal),
                  doubtful = int(CommaReading::Doubtful);
        QTest::newRow("comma thousands") << "1,234" << thousands << I << 1234.0 << "#,##0";
        QTest::newRow("comma decimals") << "1,234" << decimal << F << 1.234 << "0.000";
        QTest::newRow("comma in doubt") << "1,234" << doubtful << T << 0.0 << "";
        // Taken alone this reads as 0.1, but a doubtful table overrules that and keeps the text.
        QTest::newRow("short comma in doubt") << "0,1" << doubtful << T << 0.0 << "";
        QTest::newRow("point as thousands") << "1.234" << decimal << I << 1234.0 << "#,##0";
        QTest::newRow("point as decimals") << "1.234" << thousands << F << 1.234 << "0.000";
        QTest::newRow("point in doubt") << "1.234" << doubtful << T << 0.0 << "";
        // A single digit after the point cannot be a thousands group, so the doubt about the table
        // does not matter here.
        QTest::newRow("short point in doubt") << "3.5" << doubtful << F << 3.5 << "0.0";
        QTest::newRow("grouped points") << "1.234.567" << decimal << I << 1234567.0 << "#,##0";
        // Two points cannot both be decimal points, and this table groups by commas, so no number
        // is left to read.
        QTest::newRow("grouped points, thousands table") << "1.234.567" << thousands << T << 0.0 << "";
        // The order of the two separators settles the figure by itself: 1234.5 even in a table
        // whose commas are thousands.
        QTest::newRow("both separators, any table") << "1.234,5" << thousands << F << 1234.5 << "#,##0.0";
        // Two commas can only be grouping, so this figure is read as a number where "1,234" in the
        // same table stays text.
        QTest::newRow("millions in doubt") << "1,234,567" << doubtful << I << 1234567.0 << "#,##0";
    }

    void figuresUnderTheirTablesReading()
    {
        QFETCH(QString, text);
        QFETCH(int, reading);
        QFETCH(int, kind);
        QFETCH(double, value);
        QFETCH(QString, format);
        const CellValue got = classifyCellValue(text.toStdString(), CommaReading(reading));
        QCOMPARE(got.kind, kind);
        QCOMPARE(got.value, value);
        QCOMPARE(QString::fromStdString(got.numberFormat), format);
    }

    void numberFormatSlots()
    {
        // Kinds 1 to 4 keep their own number as slot and everything else shares slot 0, so -1, 0,
        // 5 and 6 all give 0.
        for (int kind = -1; kind <= 6; ++kind)
            QCOMPARE(numberFormatSlot(kind), kind >= 1 && kind <= 4 ? kind : 0);
    }
};

QTEST_GUILESS_MAIN(CellValueClassificationTest)
#include "test_cell_value_classification.moc"
