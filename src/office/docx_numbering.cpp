/*
 * Turns Word's list definitions into lookup tables and hands out list labels during a walk over
 * the body. Parsing fills one table of nine-level definitions and one of lists that point to them
 * by id; a lookup goes from list to definition to level. The counters live in the object and move
 * on with each label given out, so labels must be requested once per paragraph and in body order,
 * and a second walk needs an object whose counters have not run.
 */
#include "office/docx_numbering.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace {

// Counters beyond this are shown as they are but never grow further, so a
// crafted start value cannot overflow.
constexpr int kMaxCounter = 1'000'000;

// A missing attribute reads as empty text, which is no number, so it gives the fallback just as a
// malformed value does.
int intAttr(const QXmlStreamAttributes& attrs, const char* name, int fallback)
{
    bool ok = false;
    const int value = attrs.value(QLatin1String(name)).toInt(&ok);
    return ok ? value : fallback;
}

QString letters(int n, char first)
{
    // a..z, then aa..zz as Word counts.
    const int repeat = (n - 1) / 26 + 1;
    // 28 gives repeat 27 / 26 + 1 = 2 and letter 27 % 26 = 1, so "bb". The cap of ten keeps a huge
    // counter from building a huge label.
    return QString(std::min(repeat, 10), QLatin1Char(char(first + (n - 1) % 26)));
}

QString roman(int n, bool upper)
{
    if (n <= 0 || n >= 4000)
        return QString::number(n);
    static const std::pair<int, const char*> digits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"},
                                                        {100, "c"},  {90, "xc"},  {50, "l"},  {40, "xl"},
                                                        {10, "x"},   {9, "ix"},   {5, "v"},   {4, "iv"}, {1, "i"}};
    QString out;
    // Greedy from the largest value down, with the subtractive pairs in the table: 49 takes "xl"
    // (40), then "ix" (9).
    for (const auto& [value, text] : digits) {
        while (n >= value) {
            out += QLatin1String(text);
            n -= value;
        }
    }
    return upper ? out.toUpper() : out;
}

QString chineseCounting(int n)
{
    static const QString digits = QStringLiteral("〇一二三四五六七八九");
    if (n <= 0 || n >= 100)
        return QString::number(n);
    if (n < 10)
        return digits.at(n);
    // The tens digit is written only from 20 on: 12 is "十二", 20 is "二十", 21 is "二十一".
    QString out = n >= 20 ? QString(digits.at(n / 10)) : QString();
    out += QStringLiteral("十");
    if (n % 10)
        out += digits.at(n % 10);
    return out;
}

QString formatNumber(int n, const QString& format)
{
    if (format == u"lowerLetter")
        return letters(n, 'a');
    if (format == u"upperLetter")
        return letters(n, 'A');
    if (format == u"lowerRoman")
        return roman(n, false);
    if (format == u"upperRoman")
        return roman(n, true);
    if (format == u"decimalZero")
        return n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n);
    if (format.startsWith(u"chineseCounting") || format == u"ideographTraditional" || format == u"taiwaneseCounting")
        return chineseCounting(n);
    return QString::number(n);
}

// Bullets in Word's Symbol and Wingdings faces sit in the private use area;
// printed in an ordinary face they become the common bullet.
QString bulletText(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("•");
    QString out;
    for (const QChar c : text) {
        // Tested before the range below, which contains it, so that this bullet stays a square.
        if (c.unicode() == 0xF0A7)
            out += QChar(0x25AA);
        else if (c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF)
            out += QChar(0x2022);
        else
            out += c;
    }
    return out;
}

} // namespace

DocxNumbering DocxNumbering::parse(const QByteArray& xml)
{
    DocxNumbering numbering;
    QXmlStreamReader reader(xml);
    // The entries being read are named by their keys, not held by pointers:
    // an element nested where it does not belong (a list inside a list)
    // adds to the tables and moves what they hold.
    std::optional<int> abstractId;
    int levelIndex = -1;
    std::optional<int> listId;
    int overrideLevel = -1;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            const QStringView name = reader.name();
            if (name == u"abstractNum")
                abstractId.reset();
            else if (name == u"lvl")
                levelIndex = -1;
            else if (name == u"num")
                listId.reset();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        const QXmlStreamAttributes attrs = reader.attributes();
        const auto val = [&] { return attrs.value(QLatin1String("w:val")); };
        // Looked up afresh for every start tag, since an insertion may move the entries. Null
        // outside a definition's level, so stray elements fall through the last branch.
        DocxListLevel* level = abstractId && levelIndex >= 0 ? &numbering.m_abstracts[*abstractId][levelIndex] : nullptr;
        List* list = listId ? &numbering.m_lists[*listId] : nullptr;
        if (name == u"abstractNum") {
            abstractId = intAttr(attrs, "w:abstractNumId", -1);
            levelIndex = -1;
            // All nine levels exist from the start: one the XML leaves out keeps its defaults, and
            // lookups can index without a size check.
            numbering.m_abstracts[*abstractId] = QList<DocxListLevel>(kLevels);
        } else if (name == u"lvl" && abstractId) {
            const int index = intAttr(attrs, "w:ilvl", -1);
            levelIndex = index >= 0 && index < kLevels ? index : -1;
        } else if (name == u"num") {
            listId = intAttr(attrs, "w:numId", -1);
            numbering.m_lists[*listId];
        } else if (name == u"abstractNumId" && list) {
            list->abstractId = intAttr(attrs, "w:val", -1);
        } else if (name == u"lvlOverride" && list) {
            overrideLevel = intAttr(attrs, "w:ilvl", -1);
        } else if (name == u"startOverride" && list && overrideLevel >= 0 && overrideLevel < kLevels) {
            list->startOverrides.insert(overrideLevel, intAttr(attrs, "w:val", 1));
        } else if (level) {
            if (name == u"start")
                level->start = std::clamp(intAttr(attrs, "w:val", 1), 0, kMaxCounter);
            else if (name == u"numFmt")
                level->format = val().toString();
            else if (name == u"lvlText")
                level->text = val().toString();
            else if (name == u"ind") {
                bool ok = false;
                double left = attrs.value(QLatin1String("w:left")).toDouble(&ok);
                if (!ok)
                    left = attrs.value(QLatin1String("w:start")).toDouble(&ok);
                if (ok)
                    level->indentLeft = left / 20.0;
                // Twentieths of a point, as above: a hanging indent of 360 is stored as -18
                // points. It takes precedence over w:firstLine.
                const double hanging = attrs.value(QLatin1String("w:hanging")).toDouble(&ok);
                if (ok)
                    level->firstLineIndent = -hanging / 20.0;
                else if (const double first = attrs.value(QLatin1String("w:firstLine")).toDouble(&ok); ok)
                    level->firstLineIndent = first / 20.0;
            }
        }
    }
    return numbering;
}

// Goes from numId to the list and from its abstractId to the definition; a break at either step
// gives null. The pointer leads into this object's own table and must not outlive it.
const DocxListLevel* DocxNumbering::level(int numId, int level) const
{
    const auto list = m_lists.constFind(numId);
    if (numId == 0 || list == m_lists.constEnd() || level < 0 || level >= kLevels)
        return nullptr;
    const auto abstract = m_abstracts.constFind(list->abstractId);
    return abstract == m_abstracts.constEnd() ? nullptr : &abstract->at(level);
}

DocxNumbering::Item DocxNumbering::next(int numId, int level)
{
    const DocxListLevel* definition = this->level(numId, level);
    if (!definition)
        return {};
    const List& list = m_lists[numId];
    const QList<DocxListLevel>& levels = m_abstracts[list.abstractId];
    QList<int>& counters = m_counters[list.abstractId];
    const auto startOf = [&](int k) { return list.startOverrides.value(k, levels.at(k).start); };
    // A list with start overrides resets the shared counters when it first appears; m_started
    // keeps its later paragraphs from doing so again. A list without overrides carries on from the
    // one that shares its definition.
    if (counters.isEmpty() || (!list.startOverrides.isEmpty() && !m_started.contains(numId))) {
        counters = QList<int>(kLevels, 0);
        m_started.insert(numId);
    }
    // Zero means not begun, so the first paragraph takes the start value: with start 3 the numbers
    // run 3, 4, 5.
    counters[level] = counters[level] == 0 ? startOf(level) : std::min(counters[level] + 1, kMaxCounter);
    // Deeper levels begin again after a paragraph of this level: 1, 1.1, 1.2, 2 is followed by
    // 2.1.
    for (int k = level + 1; k < kLevels; ++k)
        counters[k] = 0;
    Item item;
    item.number = counters[level];
    item.format = definition->format;
    if (definition->format == u"bullet") {
        item.label = bulletText(definition->text);
        return item;
    }
    if (definition->format == u"none") {
        // Placeholders have no number to show here, so such a text gives an empty label. The
        // counter has already moved on, as it has for bullets.
        item.label = definition->text.contains(QLatin1Char('%')) ? QString() : definition->text;
        return item;
    }
    item.ordered = true;
    item.label = definition->text;
    for (int k = 0; k <= level; ++k) {
        // A higher level without a paragraph so far shows its start value but is not marked as
        // begun. With counters 2 and 3 in decimal and lowerLetter, "%1.%2." becomes "2.c.".
        const int n = counters[k] == 0 ? startOf(k) : counters[k];
        item.label.replace(QStringLiteral("%%1").arg(k + 1), formatNumber(n, levels.at(k).format));
    }
    return item;
}
