/*
 * Turns DrawingML colour elements into QColor values. readTheme and readColorMap fill two tables,
 * and both have to run before baseColor is asked for a scheme colour, since the result is a
 * finished QColor that does not follow later changes. A scheme name goes through the colour map to
 * a theme slot and from there to the theme's colour, with built-in tables behind both steps.
 * applyModifier then alters such a colour in place, one modifier at a time in the order of the
 * calls.
 */
#include "office/pptx_color_scheme.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Office's own scheme, for decks whose theme part is missing.
const QHash<QString, QColor>& defaultTheme()
{
    static const QHash<QString, QColor> colors{
        {QStringLiteral("dk1"), QColor(0x00, 0x00, 0x00)},     {QStringLiteral("lt1"), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("dk2"), QColor(0x44, 0x54, 0x6A)},     {QStringLiteral("lt2"), QColor(0xE7, 0xE6, 0xE6)},
        {QStringLiteral("accent1"), QColor(0x44, 0x72, 0xC4)}, {QStringLiteral("accent2"), QColor(0xED, 0x7D, 0x31)},
        {QStringLiteral("accent3"), QColor(0xA5, 0xA5, 0xA5)}, {QStringLiteral("accent4"), QColor(0xFF, 0xC0, 0x00)},
        {QStringLiteral("accent5"), QColor(0x5B, 0x9B, 0xD5)}, {QStringLiteral("accent6"), QColor(0x70, 0xAD, 0x47)},
        {QStringLiteral("hlink"), QColor(0x05, 0x63, 0xC1)},   {QStringLiteral("folHlink"), QColor(0x95, 0x4F, 0x72)},
    };
    return colors;
}

const QHash<QString, QString>& defaultMap()
{
    static const QHash<QString, QString> map{
        {QStringLiteral("bg1"), QStringLiteral("lt1")}, {QStringLiteral("tx1"), QStringLiteral("dk1")},
        {QStringLiteral("bg2"), QStringLiteral("lt2")}, {QStringLiteral("tx2"), QStringLiteral("dk2")},
    };
    return map;
}

QColor hexColor(QStringView value)
{
    // Exactly six digits; fromRgb ignores the empty alpha byte, so "4472C4" becomes an opaque
    // blue.
    if (value.size() != 6)
        return {};
    bool ok = false;
    const uint rgb = value.toUInt(&ok, 16);
    return ok ? QColor::fromRgb(QRgb(rgb)) : QColor();
}

// A share in thousandths of a percent ("50000") or, in strict files, "50%".
double share(const QXmlStreamAttributes& attrs)
{
    QStringView value = attrs.value(QLatin1String("val"));
    const bool percent = value.endsWith(u'%');
    if (percent)
        value.chop(1);
    bool ok = false;
    const double number = value.toDouble(&ok);
    // No number and a negative share look alike to applyModifier, which leaves the colour alone
    // for both.
    if (!ok)
        return -1;
    return std::clamp(percent ? number / 100 : number / 100000, -1.0, 1.0);
}

} // namespace

void PptxColorScheme::readTheme(const QByteArray& themeXml)
{
    QXmlStreamReader xml(themeXml);
    bool inScheme = false;
    QString slot;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == u"clrScheme")
                return;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"clrScheme") {
            inScheme = true;
        } else if (!inScheme) {
            continue;
        } else if (name == u"srgbClr") {
            // An unreadable value stores nothing, so schemeColor can fall back to the built-in
            // colour of that slot.
            const QColor color = hexColor(xml.attributes().value(QLatin1String("val")));
            if (color.isValid() && !slot.isEmpty())
                m_theme.insert(slot, color);
        } else if (name == u"sysClr") {
            // Here val only names a system colour; lastClr carries its hex digits.
            const QColor color = hexColor(xml.attributes().value(QLatin1String("lastClr")));
            if (color.isValid() && !slot.isEmpty())
                m_theme.insert(slot, color);
        } else {
            // Any other element inside the scheme is taken as a slot such as accent1, whose colour
            // comes as its child.
            slot = name.toString();
        }
    }
}

void PptxColorScheme::readColorMap(const QXmlStreamAttributes& attrs)
{
    for (const QXmlStreamAttribute& attribute : attrs)
        m_map.insert(attribute.name().toString(), attribute.value().toString());
}

QColor PptxColorScheme::schemeColor(const QString& name) const
{
    // With no map from the master, "tx1" becomes "dk1" through the default map, while "accent1" is
    // in neither map and serves as its own slot name.
    QString slot = m_map.value(name, defaultMap().value(name, name));
    const auto found = m_theme.constFind(slot);
    if (found != m_theme.constEnd())
        return *found;
    // A name that is no slot, such as "phClr", ends here as an invalid colour.
    return defaultTheme().value(slot);
}

bool PptxColorScheme::isColorElement(QStringView element)
{
    return element == u"srgbClr" || element == u"schemeClr" || element == u"sysClr" || element == u"prstClr"
           || element == u"scrgbClr";
}

QColor PptxColorScheme::baseColor(QStringView element, const QXmlStreamAttributes& attrs) const
{
    if (element == u"srgbClr")
        return hexColor(attrs.value(QLatin1String("val")));
    if (element == u"schemeClr")
        return schemeColor(attrs.value(QLatin1String("val")).toString());
    if (element == u"sysClr") {
        const QColor last = hexColor(attrs.value(QLatin1String("lastClr")));
        if (last.isValid())
            return last;
        return attrs.value(QLatin1String("val")) == u"window" ? QColor(Qt::white) : QColor(Qt::black);
    }
    if (element == u"prstClr") {
        const QColor named = QColor::fromString(attrs.value(QLatin1String("val")).toString());
        return named.isValid() ? named : QColor();
    }
    return {};
}

bool PptxColorScheme::applyModifier(QStringView element, const QXmlStreamAttributes& attrs, QColor& color)
{
    const double amount = share(attrs);
    // A known modifier still counts as handled when its value is unusable or there is no colour to
    // change.
    if (amount < 0 || !color.isValid())
        return element == u"lumMod" || element == u"lumOff" || element == u"tint" || element == u"shade"
               || element == u"alpha";
    if (element == u"lumMod" || element == u"lumOff") {
        float h = 0, s = 0, l = 0, a = 0;
        color.getHslF(&h, &s, &l, &a);
        // For a lightness of 0.4, lumMod 75000 gives 0.3, and a following lumOff 25000 lifts that
        // to 0.55.
        l = element == u"lumMod" ? float(l * amount) : float(l + amount);
        color.setHslF(h, s, std::clamp(l, 0.0f, 1.0f), a);
        return true;
    }
    if (element == u"tint" || element == u"shade") {
        const auto mix = [&](int channel) {
            // With an amount of 0.4, tint takes a channel of 100 to 193 and shade takes it to 40.
            return element == u"tint" ? int(255 - (255 - channel) * amount) : int(channel * amount);
        };
        color = QColor(mix(color.red()), mix(color.green()), mix(color.blue()), color.alpha());
        return true;
    }
    if (element == u"alpha") {
        color.setAlphaF(float(amount));
        return true;
    }
    return false;
}
