/*
 * Turns the raw text of a spreadsheet cell into what the user would see, given the workbook's
 * style table. parse reduces each cell style to a kind, a count of decimals and a seconds flag,
 * stored in the order of the styles so that a cell's style index finds its entry. display then
 * parses the stored text as a number and prints it by that kind, with excelGeneralNumber as the
 * plain form. parse returns a new object, so readDateSystem has to run on that result, and before
 * display, for a 1904 workbook's dates to come out right.
 */
#include "office/xlsx_number_formats.h"

#include <QDate>
#include <QTime>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// A format's sections are separated by ";"; the first one shows positive
// numbers. Text in quotes, escaped characters and bracketed parts such as
// colours or locales ("[Red]", "[$-409]") say nothing about the kind;
// elapsed-time brackets ("[h]") do.
QString significantPart(QStringView code)
{
    // Collects what codeFormat searches for letters: "[Red]0.00;(0.00)" becomes "0.00", and
    // "[h]:mm" becomes "h:mm".
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (quoted) {
            quoted = c != u'"';
            continue;
        }
        if (c == u'"') {
            quoted = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i; // the next character is literal (or padding)
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i);
            // A bracket that never closes ends the scan; what was gathered so far decides the
            // kind.
            if (close < 0)
                break;
            const QStringView inside = code.mid(i + 1, close - i - 1);
            if (!inside.isEmpty() && (inside.at(0) == u'h' || inside.at(0) == u'H' || inside.at(0) == u'm'
                                      || inside.at(0) == u'M' || inside.at(0) == u's' || inside.at(0) == u'S'))
                out += inside.toString();
            // Jumping to the closing bracket keeps the "d" of "[Red]" from being read as a day.
            i = close;
        } else if (c == u';') {
            break;
        } else {
            out += c.toLower();
        }
    }
    return out;
}

// Serial 59 gives 28 February 1900 and serial 61 gives 1 March 1900, each from its own epoch. The
// fraction is the time of day, rounded to whole seconds.
QDateTime fromSerial(double serial, bool date1904)
{
    // Excel counts 1900 as a leap year: from 1 March 1900 on, day 1 is
    // 31 December 1899 less one.
    const QDate epoch = date1904 ? QDate(1904, 1, 1) : serial < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    const double days = std::floor(serial);
    qint64 millis = qint64(std::llround((serial - days) * 86400.0)) * 1000;
    QDate date = epoch.addDays(qint64(days));
    // Rounding can reach a full day: 1.999999 gives 86400 seconds, which QTime cannot hold, so it
    // becomes midnight of the next day.
    if (millis >= 86400000) {
        date = date.addDays(1);
        millis -= 86400000;
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(millis)));
}

} // namespace

QString excelGeneralNumber(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Zero has to leave here: it is below 1e-9 and would otherwise be printed with an exponent.
    if (value == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15 || magnitude < 1e-9) {
        // 14 decimals after the leading digit make 15 significant digits; 1.5e-10 ends as
        // "1.5E-10" once the zeros are cut.
        QString text = QString::number(value, 'E', 14);
        // Mantissa without trailing zeros, exponent with at least two digits.
        const qsizetype e = text.indexOf(u'E');
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        if (mantissa.contains(u'.')) {
            while (mantissa.endsWith(u'0'))
                mantissa.chop(1);
            if (mantissa.endsWith(u'.'))
                mantissa.chop(1);
        }
        const QChar sign = exponent.at(0);
        exponent = exponent.mid(1);
        while (exponent.size() > 2 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        return mantissa + QLatin1Char('E') + sign + exponent;
    }
    // The decimals shrink as the whole part grows, so that 15 significant digits remain: 1234.5
    // gets 11, and 0.1 + 0.2 gets 15 and ends as "0.3". Just under 1e15 the logarithm can round up
    // to 15, hence the floor of 0.
    QString text = QString::number(value, 'f', std::max(0, 14 - int(std::floor(std::log10(magnitude)))));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

// Built-in ids carry no format code in the style sheet, so their kind comes from the number alone;
// an id outside these ranges keeps the default Format.
XlsxNumberFormats::Format XlsxNumberFormats::idFormat(int numFmtId)
{
    Format format;
    if (numFmtId == 9 || numFmtId == 10) {
        format.kind = Kind::Percent;
        format.decimals = numFmtId == 10 ? 2 : 0;
    } else if ((numFmtId >= 14 && numFmtId <= 17)) {
        format.kind = Kind::Date;
    } else if ((numFmtId >= 18 && numFmtId <= 21) || (numFmtId >= 45 && numFmtId <= 47)) {
        format.kind = Kind::Time;
        format.seconds = numFmtId == 19 || numFmtId == 21 || numFmtId >= 45;
    } else if (numFmtId == 22) {
        format.kind = Kind::DateTime;
    }
    return format;
}

XlsxNumberFormats::Format XlsxNumberFormats::codeFormat(QStringView code)
{
    Format format;
    const QString part = significantPart(code);
    // "m" means month or minute. It counts as a month only without "h" or "s" beside it: "mmm" is
    // a date, "mm:ss" a time, and "d/m/yyyy h:mm" is both.
    const bool date = part.contains(u'y') || part.contains(u'd') || (part.contains(u'm') && !part.contains(u'h')
                                                                      && !part.contains(u's'));
    const bool time = part.contains(u'h') || part.contains(u's');
    if (date || time) {
        format.kind = date && time ? Kind::DateTime : date ? Kind::Date : Kind::Time;
        format.seconds = part.contains(u's');
        return format;
    }
    if (part.contains(u'%')) {
        format.kind = Kind::Percent;
        const qsizetype point = part.indexOf(u'.');
        // Counts the digit places straight after the point, so "0.0#%" gives 2 and "0%" gives 0.
        if (point >= 0)
            for (qsizetype i = point + 1; i < part.size() && (part.at(i) == u'0' || part.at(i) == u'#'); ++i)
                ++format.decimals;
    }
    return format;
}

XlsxNumberFormats XlsxNumberFormats::parse(const QByteArray& stylesXml)
{
    XlsxNumberFormats formats;
    QHash<int, Format> custom;
    QXmlStreamReader xml(stylesXml);
    // "xf" elements also stand under cellStyleXfs; counting those would shift every style index.
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == u"cellXfs")
                inCellFormats = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attrs = xml.attributes();
        if (xml.name() == u"numFmt") {
            bool ok = false;
            const int id = attrs.value(QLatin1String("numFmtId")).toInt(&ok);
            if (ok)
                custom.insert(id, codeFormat(attrs.value(QLatin1String("formatCode"))));
        } else if (xml.name() == u"cellXfs") {
            inCellFormats = true;
        } else if (xml.name() == u"xf" && inCellFormats) {
            bool ok = false;
            const int id = attrs.value(QLatin1String("numFmtId")).toInt(&ok);
            // An entry is appended even when the id is unreadable, so later indexes stay aligned.
            // A code from the sheet wins over the built-in meaning of its id, and it must have
            // been read before the xf that uses it.
            formats.m_styles.append(!ok ? Format() : custom.contains(id) ? custom.value(id) : idFormat(id));
        }
    }
    return formats;
}

// Without a workbookPr element the flag stays as it was; the first one found settles it, and a
// missing attribute means false.
void XlsxNumberFormats::readDateSystem(const QByteArray& workbookXml)
{
    QXmlStreamReader xml(workbookXml);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"workbookPr") {
            const QStringView value = xml.attributes().value(QLatin1String("date1904"));
            m_date1904 = value == u"1" || value == u"true";
            return;
        }
    }
}

QString XlsxNumberFormats::display(const QString& stored, int styleIndex) const
{
    bool ok = false;
    const double value = stored.trimmed().toDouble(&ok);
    // Text that is not a number comes back untouched, spaces included.
    if (!ok)
        return stored;
    // A style index outside the table falls back to the default Format instead of failing.
    const Format format = styleIndex >= 0 && styleIndex < m_styles.size() ? m_styles.at(styleIndex) : Format();
    switch (format.kind) {
    case Kind::General:
        return excelGeneralNumber(value);
    case Kind::Percent:
        // The stored value is a fraction: 0.1234 with one decimal shows as "12.3%".
        return QString::number(value * 100, 'f', format.decimals) + QLatin1Char('%');
    case Kind::Date:
    case Kind::Time:
    case Kind::DateTime: {
        // Excel shows no date before its first day, nor past the year 9999.
        if (value < 0 || value >= 2958466)
            return excelGeneralNumber(value);
        const QDateTime when = fromSerial(value, m_date1904);
        const QString clock = when.time().toString(format.seconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
        if (format.kind == Kind::Time)
            return clock;
        const QString day = when.date().toString(QStringLiteral("yyyy-MM-dd"));
        return format.kind == Kind::Date ? day : day + QLatin1Char(' ') + clock;
    }
    }
    return stored;
}
