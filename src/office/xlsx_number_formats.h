#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

// How a workbook's cells show their numbers: the number format of each cell
// style (xl/styles.xml) and the workbook's date system. Dates and times show
// as ISO dates ("2024-03-15") and clock times ("15:30"), percentages as
// percentages; every other number as Excel's General format shows it, with
// at most 15 significant digits. No locale is guessed.
class XlsxNumberFormats {
public:
    // Reads the cell formats of a styles part; an empty or broken part
    // leaves every cell General.
    static XlsxNumberFormats parse(const QByteArray& stylesXml);

    // The workbook's "date1904" setting from xl/workbook.xml.
    void readDateSystem(const QByteArray& workbookXml);

    // The text a number cell of style `styleIndex` shows for its stored
    // value; a value that is not a number is returned as it is.
    QString display(const QString& stored, int styleIndex) const;

    enum class Kind { General, Date, Time, DateTime, Percent };
    struct Format {
        Kind kind = Kind::General;
        int decimals = 0;        // Percent: digits after the decimal point
        bool seconds = false;    // Time, DateTime: the clock shows seconds
    };
    // What a format code shows (custom codes; built-in ids through idFormat).
    static Format codeFormat(QStringView code);
    static Format idFormat(int numFmtId);

private:
    QList<Format> m_styles; // by cell style index
    bool m_date1904 = false;
};

// Excel's General display of a number: at most 15 significant digits, no
// trailing zeros, an exponent from 1E+15 up and below 1E-9 in magnitude.
QString excelGeneralNumber(double value);
