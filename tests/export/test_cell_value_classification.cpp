// What a cell's text reads as: dates, percentages, whole and decimal numbers,
// and the texts that must stay text.
#include "export/cell_value_classification.h"
#include "ooxml/spreadsheet_sheet.h"

#include <QtTest>

using namespace Varnethert;

class CellValueClassificationTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the cell's text, the expected kind and the expected number. Text rows expect
    // 0.0, so a value left over from a failed reading would show.
    void classifies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        const int T = CellValueKind::Text, D = CellValueKind::Date, P = CellValueKind::Percent,
                  I = CellValueKind::Integer, F = CellValueKind::Decimal;
        QTest::newRow("empty") << "" << T << 0.0;
        QTest::newRow("white space") << " \t\r\n\u00a0" << T << 0.0;
        QTest::newRow("iso date") << "2024-01-15" << D << 45306.0;
        QTest::newRow("slash date") << "2024/1/15" << D << 45306.0;
        QTest::newRow("dotted date") << " 2024.1.15 " << D << 45306.0;
        QTest::newRow("chinese date") << "2024年1月15日" << D << 45306.0;
        QTest::newRow("chinese date set with gaps") << "2024 年 1 月 15 日" << D << 45306.0;
        QTest::newRow("no 30 February set with gaps") << "2 月 30 日" << T << 0.0;
        // Serial 16 would show as 16 January: 1900 counts as a leap year.
        QTest::newRow("month and day") << "1月15日" << D << 15.0;
        QTest::newRow("first day") << "1900-01-01" << D << 1.0;
        QTest::newRow("last day of February 1900") << "1900-02-28" << D << 59.0;
        // Serial 60 belongs to 29 February 1900, a day that spreadsheets count although it did not
        // exist. The serials therefore jump from 59 to 61 here.
        QTest::newRow("first day of March 1900") << "1900-03-01" << D << 61.0;
        QTest::newRow("beyond the last serial") << "2200-01-01" << T << 0.0;
        // A date without a year is read in 1900, as the serial 15 for 15 January above shows, and
        // that year really has no 29 February.
        QTest::newRow("no 29 February in 1900") << "2月29日" << T << 0.0;
        QTest::newRow("no 30 February") << "2月30日" << T << 0.0;
        QTest::newRow("no 30 February with year") << "2023年2月30日" << T << 0.0;
        // A percentage is stored as its fraction: 12.5 / 100 = 0.125.
        QTest::newRow("percent") << "12.5%" << P << 0.125;
        QTest::newRow("full-width percent") << "50\uff05" << P << 0.5;
        QTest::newRow("thousands") << "1,234" << I << 1234.0;
        QTest::newRow("thousands decimal") << "1,234.50" << F << 1234.5;
        QTest::newRow("leading zeros") << "0001" << I << 1.0;
        // The point alone makes the number a decimal, even with no digits after it.
        QTest::newRow("trailing point") << "12." << F << 12.0;
        QTest::newRow("negative") << "-3" << I << -3.0;
        QTest::newRow("plus") << "+7" << I << 7.0;
        QTest::newRow("lone sign") << "-" << T << 0.0;
        QTest::newRow("yen") << "\u00a51,200" << I << 1200.0;
        QTest::newRow("year character") << "2023年" << I << 2023.0;
        QTest::newRow("yuan after the amount") << "1,200元" << I << 1200.0;
        // A word in front of the figure is a label: the cell keeps its text.
        QTest::newRow("row label") << "行0" << T << 0.0;
        QTest::newRow("cell label and number") << "单元 10" << T << 0.0;
        QTest::newRow("page label") << "第3页" << T << 0.0;
        QTest::newRow("word between figures") << "10至20" << T << 0.0;
        QTest::newRow("two points") << "1.2.3" << T << 0.0;
        QTest::newRow("exponent") << "1e5" << T << 0.0;
        QTest::newRow("fraction") << "1/2" << T << 0.0;
        QTest::newRow("full-width digits") << "\uff11\uff12" << T << 0.0;
        QTest::newRow("eleven digits exact") << "13812345678" << I << 13812345678.0;
        QTest::newRow("fifteen digits") << "123456789012345" << I << 123456789012345.0;
        // A double holds any integer of fifteen digits exactly, but not every one of sixteen.
        // Longer figures such as identity numbers would come back with changed last digits, so
        // they stay text.
        QTest::newRow("sixteen digits stay text") << "1234567890123456" << T << 0.0;
        QTest::newRow("identity number stays text") << "110101199003071234" << T << 0.0;
        // Leading zeros do not count towards the fifteen digits: this text has eighteen decimals,
        // of which fifteen are significant.
        QTest::newRow("fifteen digits after zeros") << "0.000123456789012345" << F << 0.000123456789012345;
        // A number of 400 nines lies beyond the largest double, about 1.8e308.
        QTest::newRow("400 digits stay text") << QString(400, QLatin1Char('9')) << T << 0.0;
        // The value is 1e-401, which a double can only hold as zero.
        QTest::newRow("underflow stays text") << "0." + QString(400, QLatin1Char('0')) + "1" << T << 0.0;
    }

    void classifies()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(double, value);
        const CellValue got = classifyCellValue(text.toStdString());
        QCOMPARE(got.kind, kind);
        // QCOMPARE allows doubles a relative difference of about 1e-12, so rounding in a fraction
        // passes while a date serial that is off by one day fails.
        QCOMPARE(got.value, value);
    }

    // The numbers 1 to 4 map to themselves. Those outside, from -1 and 0 to 5 and 6, must fall
    // back to slot 0 and not reach a format that does not exist.
    void numberFormatSlots()
    {
        for (int kind = -1; kind <= 6; ++kind)
            QCOMPARE(numberFormatSlot(kind), kind >= 1 && kind <= 4 ? kind : 0);
    }
};

QTEST_GUILESS_MAIN(CellValueClassificationTest)
#include "test_cell_value_classification.moc"
