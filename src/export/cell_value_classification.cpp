#include "export/cell_value_classification.h"

#include "ooxml/spreadsheet_sheet.h"
#include "pdf/footnote_mark.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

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

// Whether the text is made of what the date formats are made of: figures
// and at least one of their separators. Reading a date is slow, and most
// cells are no date.
bool mayBeDate(const QString& text)
{
    bool separator = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QChar(0x6708))
            separator = true;
        else if (!c.isDigit() && c != QLatin1Char('+') && c != QChar(0x5E74) && c != QChar(0x65E5))
            return false;
    }
    return separator;
}

// The day serial of a date text, 0 when the text is no date of the formats.
qint64 dateSerial(const QString& text)
{
    if (!mayBeDate(text))
        return 0;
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

std::string quotedLiteral(const QString& text)
{
    return "\"" + text.toStdString() + "\"";
}

// The format code that shows a date as the text printed it: its order, its
// separators and whether its month and day have leading zeros. The text
// is one of the date formats.
std::string printedDateFormat(const QString& date)
{
    static const QRegularExpression parts(QStringLiteral("^(?:(\\d+)([-/.年]))?(\\d+)([-/.月])(\\d+)(日?)$"));
    const QRegularExpressionMatch match = parts.match(date);
    if (!match.hasMatch())
        return {};
    // A month or day printed with a leading zero pads both.
    const auto padded = [](const QString& digits) { return digits.size() > 1 && digits.startsWith(QLatin1Char('0')); };
    const std::size_t width = padded(match.captured(3)) || padded(match.captured(5)) ? 2 : 1;
    const auto field = [width](const char* letter) { return std::string(width, *letter); };
    const auto separator = [](const QString& text) {
        return text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("/") || text == QLatin1String(".")
                   ? text.toStdString()
                   : quotedLiteral(text);
    };
    std::string format;
    if (!match.captured(1).isEmpty())
        format = "yyyy" + separator(match.captured(2));
    return format + field("m") + separator(match.captured(4)) + field("d") + separator(match.captured(6));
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

// Excel shows at most 30 decimals.
constexpr int kMaxFormatDecimals = 30;

QString decoded(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A figure as printed, taken apart: what stands around it and its digits
// with their separators.
struct PrintedFigure {
    QString prefix; // currency sign, with any space after it
    QString suffix; // unit, with any space before it
    QString mark;   // a raised footnote mark after it ("³")
    QString body;   // digits, commas and points
    bool negative = false;
    bool plus = false;
    bool parentheses = false;
    bool percent = false;
};

bool isMinus(QChar c)
{
    return c == QLatin1Char('-') || c == QChar(0x2212) || c == QChar(0xFF0D);
}

bool takeSign(QString& text, PrintedFigure& figure)
{
    if (text.isEmpty())
        return false;
    if (isMinus(text.front()))
        figure.negative = true;
    else if (text.front() == QLatin1Char('+'))
        figure.plus = true;
    else
        return false;
    text.remove(0, 1);
    return true;
}

void takePercent(QString& text, PrintedFigure& figure)
{
    if (text.endsWith(QLatin1Char('%')) || text.endsWith(QChar(0xFF05))) {
        text.chop(1);
        text = text.trimmed();
        figure.percent = true;
    }
}

// Currency signs read before a figure and units after it, the longest
// first; anything else around the digits makes the text a label.
const QStringList& currencySigns()
{
    static const QStringList signs{QStringLiteral("¥"), QStringLiteral("￥"), QStringLiteral("$"),
                                   QStringLiteral("€"), QStringLiteral("£")};
    return signs;
}

const QStringList& units()
{
    static const QStringList list{QStringLiteral("万元"), QStringLiteral("亿元"), QStringLiteral("元"),
                                  QStringLiteral("万"), QStringLiteral("亿"), QStringLiteral("年")};
    return list;
}

bool isFigureBody(const QString& body)
{
    bool digit = false;
    for (const QChar c : body) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = true;
        else if (c != QLatin1Char(',') && c != QLatin1Char('.'))
            return false;
    }
    return digit && !body.startsWith(QLatin1Char(',')) && !body.endsWith(QLatin1Char(','));
}

// A footnote mark the page set raised after the figure: it is no digit of
// the value, and the number format prints it after the figure.
void takeFootnoteMark(QString& text, PrintedFigure& figure)
{
    qsizetype start = text.size();
    while (start > 0 && !text[start - 1].isSurrogate() && isSuperscriptForm(text[start - 1].unicode()))
        --start;
    if (start == 0 || start == text.size())
        return;
    figure.mark = text.mid(start);
    text = text.left(start).trimmed();
}

std::optional<PrintedFigure> printedFigure(const std::string& trimmedText)
{
    PrintedFigure figure;
    QString text = decoded(trimmedText);
    takeFootnoteMark(text, figure);
    if (text.size() >= 2
        && ((text.front() == QLatin1Char('(') && text.back() == QLatin1Char(')'))
            || (text.front() == QChar(0xFF08) && text.back() == QChar(0xFF09)))) {
        figure.parentheses = true;
        figure.negative = true;
        text = text.mid(1, text.size() - 2).trimmed();
    }
    takePercent(text, figure);
    const bool signed_ = takeSign(text, figure);
    for (const QString& sign : currencySigns()) {
        if (text.startsWith(sign)) {
            qsizetype end = sign.size();
            while (end < text.size() && text[end] == QLatin1Char(' '))
                ++end;
            figure.prefix = text.left(end);
            text.remove(0, end);
            break;
        }
    }
    if (!signed_ && !figure.prefix.isEmpty())
        takeSign(text, figure);
    // The gap a layout program sets between digits and a Chinese unit comes
    // back as a space that the page does not print.
    for (const QString& unit : units()) {
        if (text.endsWith(unit)) {
            figure.suffix = unit;
            text.truncate(text.size() - unit.size());
            text = text.trimmed();
            break;
        }
    }
    if (figure.parentheses && figure.negative && signed_)
        return std::nullopt; // "(-5)" is no way of printing a number
    if (!isFigureBody(text))
        return std::nullopt;
    figure.body = text;
    return figure;
}

// The digits of a figure read with its table's separators.
struct FigureDigits {
    std::string plain; // ASCII, "1234.5"
    bool grouped = false;
    bool point = false;
    int decimals = 0;
    int leadingZeroWidth = 0; // "0007" prints four places
    bool emptyInteger = false; // ".5"
};

bool allDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A first group of one to three digits, then groups of exactly three.
bool isGrouping(const QStringList& groups)
{
    if (groups.size() < 2 || groups.front().isEmpty() || groups.front().size() > 3)
        return false;
    return std::all_of(groups.begin(), groups.end(), [](const QString& g) { return allDigits(g); })
           && std::all_of(groups.begin() + 1, groups.end(), [](const QString& g) { return g.size() == 3; });
}

std::optional<FigureDigits> readDigits(const QString& body, CommaReading reading)
{
    const qsizetype commas = body.count(QLatin1Char(','));
    const qsizetype points = body.count(QLatin1Char('.'));
    QChar group;
    QChar decimal;
    if (commas > 0 && points > 0) {
        const bool pointLast = body.lastIndexOf(QLatin1Char('.')) > body.lastIndexOf(QLatin1Char(','));
        if (pointLast && points == 1) {
            group = QLatin1Char(',');
            decimal = QLatin1Char('.');
        } else if (!pointLast && commas == 1) {
            group = QLatin1Char('.');
            decimal = QLatin1Char(',');
        } else {
            return std::nullopt;
        }
    } else if (commas > 1) {
        group = QLatin1Char(',');
    } else if (commas == 1) {
        if (reading == CommaReading::Doubtful)
            return std::nullopt;
        (reading == CommaReading::Decimal ? decimal : group) = QLatin1Char(',');
    } else if (points > 1) {
        if (reading != CommaReading::Decimal)
            return std::nullopt;
        group = QLatin1Char('.');
    } else if (points == 1) {
        const bool threeAfter = body.size() - body.indexOf(QLatin1Char('.')) - 1 == 3;
        if (reading == CommaReading::Doubtful && threeAfter)
            return std::nullopt;
        (reading == CommaReading::Decimal && threeAfter ? group : decimal) = QLatin1Char('.');
    }

    FigureDigits digits;
    QString integer = body;
    QString fraction;
    if (!decimal.isNull()) {
        const qsizetype at = body.indexOf(decimal);
        integer = body.left(at);
        fraction = body.mid(at + 1);
        digits.point = true;
        digits.decimals = int(fraction.size());
        if (!allDigits(fraction) || digits.decimals > kMaxFormatDecimals)
            return std::nullopt;
    }
    if (!group.isNull()) {
        const QStringList groups = integer.split(group);
        if (!isGrouping(groups))
            return std::nullopt;
        integer = groups.join(QString());
        digits.grouped = true;
    }
    if (!allDigits(integer) || (integer.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    digits.emptyInteger = integer.isEmpty();
    if (!digits.grouped && integer.size() > 1 && integer.startsWith(QLatin1Char('0')))
        digits.leadingZeroWidth = int(integer.size());
    digits.plain = (integer.isEmpty() ? QStringLiteral("0") : integer).toStdString();
    if (digits.point)
        digits.plain += "." + fraction.toStdString();
    return digits;
}

// The format code that shows the figure's value as it was printed.
std::string printedFormat(const PrintedFigure& figure, const FigureDigits& digits)
{
    std::string core;
    if (digits.grouped)
        core = "#,##0";
    else if (digits.leadingZeroWidth > 1)
        core = std::string(std::size_t(digits.leadingZeroWidth), '0');
    else
        core = digits.emptyInteger ? "#" : "0";
    if (digits.point)
        core += "." + std::string(std::size_t(digits.decimals), '0');
    if (figure.percent)
        core += "%";
    if (!figure.prefix.isEmpty())
        core = quotedLiteral(figure.prefix) + core;
    if (!figure.suffix.isEmpty())
        core += quotedLiteral(figure.suffix);
    if (!figure.mark.isEmpty())
        core += quotedLiteral(figure.mark);
    if (figure.plus)
        return "\"+\"" + core + ";-" + core;
    return figure.parentheses ? core + ";(" + core + ")" : core;
}

// The hundredth of a plain decimal number, read as the nearest double to
// its text moved by two places: 34.7 % is 0.347, where 34.7 / 100 is not.
double hundredth(const std::string& plain)
{
    const std::string shifted = plain + "e-2";
    double value = 0;
    std::from_chars(shifted.data(), shifted.data() + shifted.size(), value);
    return value;
}

// "2024.1.15": a date, whose points say nothing of the table's commas.
bool isDottedDate(const QString& body)
{
    return body.count(QLatin1Char('.')) == 2 && body.count(QLatin1Char(',')) == 0
           && dateSerial(body) != 0;
}

enum class CommaEvidence { None, Thousands, Decimal };

// What one figure's separators say about the table's commas.
CommaEvidence commaEvidence(const QString& body)
{
    const qsizetype commas = body.count(QLatin1Char(','));
    const qsizetype points = body.count(QLatin1Char('.'));
    if (commas > 0 && points > 0)
        return body.lastIndexOf(QLatin1Char(',')) > body.lastIndexOf(QLatin1Char('.')) ? CommaEvidence::Decimal
                                                                                      : CommaEvidence::Thousands;
    if (commas > 1)
        return CommaEvidence::Thousands;
    if (points > 1)
        return CommaEvidence::Decimal;
    const QChar separator = commas == 1 ? QLatin1Char(',') : QLatin1Char('.');
    const qsizetype at = body.indexOf(separator);
    if (at < 0 || body.size() - at - 1 == 3)
        return CommaEvidence::None;
    return separator == QLatin1Char(',') ? CommaEvidence::Decimal : CommaEvidence::Thousands;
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

CommaReading commaReadingOf(const std::vector<std::string>& texts)
{
    bool thousands = false;
    bool decimal = false;
    for (const std::string& text : texts) {
        const std::string rest = trimmed(text);
        if (rest.empty())
            continue;
        if (const std::optional<PrintedFigure> figure = printedFigure(rest)) {
            if (isDottedDate(figure->body))
                continue;
            const CommaEvidence evidence = commaEvidence(figure->body);
            thousands = thousands || evidence == CommaEvidence::Thousands;
            decimal = decimal || evidence == CommaEvidence::Decimal;
        }
    }
    if (thousands && decimal)
        return CommaReading::Doubtful;
    return decimal ? CommaReading::Decimal : CommaReading::Thousands;
}

CellValue classifyCellValue(const std::string& text)
{
    return classifyCellValue(text, commaReadingOf({text}));
}

CellValue classifyCellValue(const std::string& text, CommaReading reading)
{
    const std::string rest = trimmed(text);
    if (rest.empty())
        return {};

    const QString dateText = withoutDateGaps(decoded(rest));
    const qint64 serial = dateSerial(dateText);
    if (serial >= 1 && serial <= kLastSerial)
        return {CellValueKind::Date, double(serial), printedDateFormat(dateText)};
    if (hasChineseDateShape(dateText))
        return {};

    const std::optional<PrintedFigure> figure = printedFigure(rest);
    if (!figure)
        return {};
    const std::optional<FigureDigits> digits = readDigits(figure->body, reading);
    double value = 0;
    if (!digits || !parseNumber(digits->plain, &value, nullptr))
        return {};
    if (figure->negative)
        value = -value;
    const std::string format = printedFormat(*figure, *digits);
    if (figure->percent)
        return {CellValueKind::Percent, (figure->negative ? -1 : 1) * hundredth(digits->plain), format};
    return {digits->point ? CellValueKind::Decimal : CellValueKind::Integer, value, format};
}

} // namespace Varnethert
