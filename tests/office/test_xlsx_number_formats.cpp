// Cells show their numbers as Excel shows them: General with at most 15
// significant digits, dates and times by the built-in and custom formats of
// the cell's style, percentages as percentages.

#include "office/xlsx_number_formats.h"

#include <QtTest>

namespace {

// A styles part whose cell styles 0, 1, 2, ... use these number format ids,
// with the custom codes given.
QByteArray stylesXml(const QList<int>& ids, const QList<QPair<int, QString>>& custom = {})
{
    QByteArray xml = "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts>";
    // Codes such as 0.0" days" contain quotes that would end the attribute early, so they are
    // escaped before going into the XML.
    for (const auto& [id, code] : custom)
        xml += "<numFmt numFmtId=\"" + QByteArray::number(id) + "\" formatCode=\"" + code.toHtmlEscaped().toUtf8()
               + "\"/>";
    // The xf under cellStyleXfs is a date and must not be counted as a cell style. If it were,
    // style 0 would become a date and every later style would move up by one.
    xml += "</numFmts><cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs><cellXfs>";
    // A cell's style number is the position in this list, not the format id: with {0, 14} style 1
    // is format 14.
    for (int id : ids)
        xml += "<xf numFmtId=\"" + QByteArray::number(id) + "\" fontId=\"0\"/>";
    return xml + "</cellXfs></styleSheet>";
}

} // namespace

class TestXlsxNumberFormats : public QObject {
    Q_OBJECT

private slots:
    void generalShowsFifteenDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        // Rounded to 15 digits the value is 719.680000000000, and the trailing zeros are then
        // dropped.
        QTest::newRow("binary noise is rounded away") << 719.6799999999999 << "719.68";
        QTest::newRow("0.1 + 0.2") << 0.30000000000000004 << "0.3";
        QTest::newRow("an integer") << 45366.0 << "45366";
        QTest::newRow("a negative share") << -0.125 << "-0.125";
        QTest::newRow("fifteen digits stay") << 123456789012345.0 << "123456789012345";
        // The sixteenth digit is rounded off, so ...3456 becomes ...346 in the mantissa.
        QTest::newRow("sixteen digits take an exponent") << 1234567890123456.0 << "1.23456789012346E+15";
        QTest::newRow("very small") << 1.5e-10 << "1.5E-10";
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero compares equal to zero but can print with a minus sign, which must not
        // show.
        QTest::newRow("negative zero") << -0.0 << "0";
    }
    void generalShowsFifteenDigits()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(excelGeneralNumber(value), shown);
    }

    void cellStylesDecideHowANumberShows_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Styles: 0 General, 1 date (14), 2 time (20), 3 date and time (22),
        // 4 percent (9), 5 percent (10), 6 custom date, 7 custom time with
        // seconds, 8 custom code with a quoted "d" (not a date), 9 elapsed
        // hours, 10 custom percent, 11 thousands (3, stays a number),
        // 12 mm:ss (45), 13 a colour and a locale before a date.
        QTest::newRow("General") << 0 << "719.67999999999995" << "719.68";
        QTest::newRow("built-in date") << 1 << "45366" << "2024-03-15";
        // The fraction is a share of a day: 0.6458333 x 24 = 15.5 hours, or 15:30.
        QTest::newRow("built-in time") << 2 << "0.6458333333333334" << "15:30";
        // The stored fraction falls just short of 15:30, at about 55799.999997 seconds, so cutting
        // it off instead of rounding would show 15:29.
        QTest::newRow("built-in date and time") << 3 << "45366.6458333333" << "2024-03-15 15:30";
        QTest::newRow("whole percent") << 4 << "0.25" << "25%";
        QTest::newRow("percent with two decimals") << 5 << "0.1234" << "12.34%";
        QTest::newRow("custom date") << 6 << "45366" << "2024-03-15";
        // 0.5 is noon and the rest is 1/86400 of a day, one second. The code asks for AM/PM, yet
        // the expected text uses the 24-hour clock.
        QTest::newRow("custom time with seconds") << 7 << "0.5000115740740741" << "12:00:01";
        // The d, y and s of "days" stand in quotes, so they must not make this a date; the quoted
        // word itself is not shown either.
        QTest::newRow("quoted letters are no date") << 8 << "3.5" << "3.5";
        QTest::newRow("elapsed hours") << 9 << "0.75" << "18:00:00";
        QTest::newRow("custom percent") << 10 << "0.5" << "50.0%";
        QTest::newRow("other formats show the number") << 11 << "1234.5" << "1234.5";
        // One minute is 1/1440 of a day. The hours appear although the format has only minutes and
        // seconds.
        QTest::newRow("minutes and seconds") << 12 << "0.000694444444444444" << "00:01:00";
        QTest::newRow("colour and locale before a date") << 13 << "1" << "1900-01-01";
        // Excel gives the day that never existed number 60, so 59 is 28 February and 61 is 1
        // March; counting real days from 1 = 1 January would give 2 March.
        QTest::newRow("the day Excel counts as 29 February 1900") << 1 << "61" << "1900-03-01";
        QTest::newRow("a date style on a text value") << 1 << "n/a" << "n/a";
        QTest::newRow("a negative date shows the number") << 1 << "-1" << "-1";
        // Only styles 0 to 13 exist. The stored "2.50" loses its zero, so General formatting is
        // applied and the text is not just passed through.
        QTest::newRow("a style the part lacks is General") << 40 << "2.50" << "2.5";
    }
    void cellStylesDecideHowANumberShows()
    {
        QFETCH(int, style);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // The first list sets styles 0 to 13 by position, and the second gives the codes for ids
        // 164 to 169 used in it.
        const XlsxNumberFormats formats = XlsxNumberFormats::parse(stylesXml(
            {0, 14, 20, 22, 9, 10, 164, 165, 166, 167, 168, 3, 45, 169},
            {{164, QStringLiteral("yyyy\\-mm\\-dd")}, {165, QStringLiteral("h:mm:ss AM/PM")},
             {166, QStringLiteral("0.0\" days\"")}, {167, QStringLiteral("[h]:mm:ss")},
             {168, QStringLiteral("0.0%")}, {169, QStringLiteral("[Red][$-409]d-mmm-yy;@")}}));
        QCOMPARE(formats.display(stored, style), shown);
    }

    void theDateSystemOf1904()
    {
        XlsxNumberFormats formats = XlsxNumberFormats::parse(stylesXml({14}));
        // The date system is stated in the workbook part, not in the styles, so it is read into
        // the already parsed formats before display is called.
        formats.readDateSystem("<workbook xmlns=\"x\"><workbookPr date1904=\"1\"/></workbook>");
        QCOMPARE(formats.display(QStringLiteral("0"), 0), QStringLiteral("1904-01-01"));
        // The two systems lie 1462 days apart: 43904 + 1462 = 45366, the number that stands for
        // this same date in the rows above.
        QCOMPARE(formats.display(QStringLiteral("43904"), 0), QStringLiteral("2024-03-15"));
    }
};

QTEST_GUILESS_MAIN(TestXlsxNumberFormats)
#include "test_xlsx_number_formats.moc"
