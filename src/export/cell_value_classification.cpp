#include "export/cell_value_classification.h"

#include "ooxml/spreadsheet_sheet.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>

#include <charconv>
#include <cmath>

namespace Varnethert {

namespace {

constexpr int kMaxSignificantDigits = 15;
constexpr qint64 kLastSerial = 59999; // 2064-04-07

bool isTrimmedByte(unsigned char c)
{
    return c == 0x09 || c == 0x0A || c == 0x0D || c == 0x20 || c == 0xA0;
}

std::string trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isTrimmedByte(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && isTrimmedByte(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A Chinese month-and-day text, with or without its year.
bool hasChineseDateShape(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,4}年)?\\d{1,2}月\\d{1,2}日$"));
    return shape.match(text).hasMatch();
}

// Layout programs set a gap between Chinese characters and digits, which
// comes back from the page as a space: "2024 年 1 月 15 日".
QString withoutDateGaps(const QString& text)
{
    static const QRegularExpression gap(QStringLiteral("\\s*([年月日])\\s*"));
    return QString(text).replace(gap, QStringLiteral("\\1"));
}

// Spreadsheets count 1900 as a leap year: serial 1 is 1900-01-01 and serial
// 60 the 29 February that never was, so days from 1899-12-30 are right only
// from March 1900 on; before that the count starts a day later.
qint64 excelDaySerial(const QDate& date)
{
    const QDate epoch = date < QDate(1900, 3, 1) ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    return epoch.daysTo(date);
}

// The day serial of a date text, 0 when the text is no date of the formats.
qint64 dateSerial(const QString& text)
{
    static const QString formats[] = {QStringLiteral("yyyy-M-d"), QStringLiteral("yyyy/M/d"),
                                      QStringLiteral("yyyy.M.d"), QStringLiteral("yyyy年M月d日"),
                                      QStringLiteral("M月d日")};
    for (const QString& format : formats) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return excelDaySerial(date);
    }
    return 0;
}

int significantDigits(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of("0.");
    if (first == std::string::npos)
        return 0;
    std::size_t last = digits.size();
    if (digits.find('.') != std::string::npos)
        last = digits.find_last_not_of("0.") + 1;
    int count = 0;
    for (std::size_t i = first; i < last; ++i)
        count += digits[i] != '.';
    return count;
}

// A letter of another script in front of a figure or between figures makes
// the text a label such as "行0" or "单元 10"; after the figure it is a unit
// ("2023年", "1,200元") and the text stays a number.
bool hasLetterAmongFigures(const std::string& text)
{
    const QString decoded = QString::fromUtf8(text.data(), qsizetype(text.size()));
    qsizetype lastDigit = -1;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        if (decoded[i] >= QLatin1Char('0') && decoded[i] <= QLatin1Char('9'))
            lastDigit = i;
    }
    for (qsizetype i = 0; i < lastDigit; ++i) {
        if (decoded[i].unicode() >= 0x80 && (decoded[i].isLetter() || decoded[i].isSurrogate()))
            return true;
    }
    return false;
}

} // namespace

int numberFormatSlot(int kind)
{
    return kind >= CellValueKind::Date && kind <= CellValueKind::Decimal ? kind : CellValueKind::Text;
}

bool parseNumber(const std::string& text, double* value, bool* isInteger)
{
    if (hasLetterAmongFigures(text))
        return false;
    std::string copy;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && c != '\t' && c != ' ' && c != ',')
            copy += c;
    }
    bool negative = false;
    std::size_t start = 0;
    if (!copy.empty() && (copy[0] == '+' || copy[0] == '-')) {
        negative = copy[0] == '-';
        start = 1;
    }
    const std::string digits = copy.substr(start);
    int points = 0;
    int digitCount = 0;
    for (const char c : digits) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digitCount;
        else
            return false;
    }
    if (points > 1 || digitCount == 0 || significantDigits(digits) > kMaxSignificantDigits)
        return false;

    double parsed = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || !std::isfinite(parsed))
        return false;
    if (value)
        *value = negative ? -parsed : parsed;
    if (isInteger)
        *isInteger = points == 0;
    return true;
}

CellValue classifyCellValue(const std::string& text)
{
    std::string rest = trimmed(text);
    if (rest.empty())
        return {};

    const QString decoded = withoutDateGaps(QString::fromStdString(rest));
    const qint64 serial = dateSerial(decoded);
    if (serial >= 1 && serial <= kLastSerial)
        return {CellValueKind::Date, double(serial)};
    if (hasChineseDateShape(decoded))
        return {};

    bool percent = false;
    if (endsWith(rest, "%")) {
        rest.pop_back();
        percent = true;
    } else if (endsWith(rest, "\xEF\xBC\x85")) {
        rest.resize(rest.size() - 3);
        percent = true;
    }
    double value = 0;
    bool isInteger = false;
    if (!parseNumber(rest, &value, &isInteger))
        return {};
    if (percent)
        return {CellValueKind::Percent, value / 100};
    return {isInteger ? CellValueKind::Integer : CellValueKind::Decimal, value};
}

} // namespace Varnethert
