/*
 * Holds the nine-level text styles of DrawingML lists, fills them from XML and stacks them.
 * PptxListStyleReader is a small state machine: a level element picks the entry to fill, flags
 * record whether the stream is inside spacing, run defaults, a fill or a colour, and end clears
 * them again. Each field has an unset state, so overlay can lay a specific style over a general
 * one without losing what only the general one states. The margin and spacing helpers keep the
 * earlier value when an element gives no usable one.
 */
#include "office/pptx_list_style.h"

#include "office/pptx_color_scheme.h"

#include <algorithm>

namespace {

bool isOn(QStringView value)
{
    return value == u"1" || value == u"true";
}

// "lvl1pPr" ... "lvl9pPr" -> 0 ... 8; -1 otherwise.
int levelOfElement(QStringView name)
{
    // The exact length keeps "lvl10pPr" out and guarantees that there is a fourth character to
    // read.
    if (name.size() != 7 || !name.startsWith(u"lvl") || !name.endsWith(u"pPr"))
        return -1;
    const int digit = name.at(3).digitValue();
    return digit >= 1 && digit <= PptxListStyle::kLevels ? digit - 1 : -1;
}

} // namespace

void PptxTextLevelStyle::overlay(const PptxTextLevelStyle& over)
{
    if (over.sizeHundredths)
        sizeHundredths = over.sizeHundredths;
    if (over.bold)
        bold = over.bold;
    if (over.italic)
        italic = over.italic;
    if (over.color.isValid())
        color = over.color;
    if (!over.font.isEmpty())
        font = over.font;
    if (!over.alignment.isEmpty())
        alignment = over.alignment;
    if (over.lineSpacing.stated)
        lineSpacing = over.lineSpacing;
    if (over.spaceBefore.stated)
        spaceBefore = over.spaceBefore;
    if (over.spaceAfter.stated)
        spaceAfter = over.spaceAfter;
    // Zero is a stated margin; only a negative value counts as unset.
    if (over.marginLeft >= 0)
        marginLeft = over.marginLeft;
    if (over.bullet)
        bullet = over.bullet;
}

const PptxTextLevelStyle& PptxListStyle::level(int index) const
{
    // Out-of-range levels take the nearest one: 12 reads the ninth level and -1 the first.
    return m_levels[size_t(std::clamp(index, 0, kLevels - 1))];
}

PptxTextLevelStyle& PptxListStyle::level(int index)
{
    return m_levels[size_t(std::clamp(index, 0, kLevels - 1))];
}

void PptxListStyle::overlay(const PptxListStyle& over)
{
    for (int i = 0; i < kLevels; ++i)
        m_levels[size_t(i)].overlay(over.m_levels[size_t(i)]);
}

bool readPptxBullet(QStringView name, const QXmlStreamAttributes& attrs, std::optional<QString>& bullet)
{
    if (name == u"buChar") {
        // Symbol and Wingdings bullets sit in the private use area: an
        // ordinary face shows the common bullet for them.
        QString character = attrs.value(QLatin1String("char")).left(1).toString();
        if (character.isEmpty() || (character.at(0).unicode() >= 0xE000 && character.at(0).unicode() <= 0xF8FF)
            || character.at(0).unicode() < 0x20)
            character = QStringLiteral("•");
        bullet = character;
        return true;
    }
    if (name == u"buNone" || name == u"buAutoNum" || name == u"buBlip") {
        // Set to an empty string rather than reset, so that overlay lets this choice override a
        // bullet from a lower style.
        bullet = QString();
        return true;
    }
    return false;
}

double pptxMarginLeft(const QXmlStreamAttributes& attrs, double fallback)
{
    bool ok = false;
    const double emu = attrs.value(QLatin1String("marL")).toDouble(&ok);
    // A point is 12700 EMU, so 457200 gives 36 points.
    return ok && emu >= 0 ? emu / 12700.0 : fallback;
}

double pptxShareValue(QStringView value, bool& ok)
{
    const bool percent = value.endsWith(u'%');
    if (percent)
        value.chop(1);
    const double number = value.toDouble(&ok);
    ok = ok && number >= 0;
    // "90000" and "90%" both give 0.9; there is no upper limit, so 120% stays 1.2.
    return percent ? number / 100 : number / 100000;
}

bool readPptxSpacing(QStringView name, const QXmlStreamAttributes& attrs, PptxSpacing& spacing)
{
    bool ok = false;
    if (name == u"spcPct") {
        const double share = pptxShareValue(attrs.value(QLatin1String("val")), ok);
        if (ok)
            spacing = PptxSpacing{true, 0, share};
        return ok;
    }
    if (name == u"spcPts") {
        // spcPts counts hundredths of a point: 600 is stored as 6 points.
        const double hundredths = attrs.value(QLatin1String("val")).toDouble(&ok);
        ok = ok && hundredths >= 0;
        if (ok)
            spacing = PptxSpacing{true, hundredths / 100, 0};
        return ok;
    }
    return false;
}

void PptxListStyleReader::start(QStringView name, const QXmlStreamAttributes& attrs)
{
    const int index = levelOfElement(name);
    if (index >= 0) {
        // Points into m_style, which therefore has to outlive this reader.
        m_level = &m_style.level(index);
        const QStringView algn = attrs.value(QLatin1String("algn"));
        if (!algn.isEmpty())
            m_level->alignment = algn.toString();
        // The present margin is the fallback, so a level without marL keeps what it had.
        m_level->marginLeft = pptxMarginLeft(attrs, m_level->marginLeft);
        return;
    }
    if (!m_level)
        return;
    // The order of the branches matters: while m_spacing is set, elements other than bullets and
    // spacing containers go to readPptxSpacing and never reach the run defaults below.
    if (name == u"lnSpc" || name == u"spcBef" || name == u"spcAft") {
        m_spacing = name.toString();
    } else if (readPptxBullet(name, attrs, m_level->bullet)) {
    } else if (!m_spacing.isEmpty()) {
        PptxSpacing& spacing = m_spacing == u"lnSpc"    ? m_level->lineSpacing
                               : m_spacing == u"spcBef" ? m_level->spaceBefore
                                                        : m_level->spaceAfter;
        readPptxSpacing(name, attrs, spacing);
    } else if (name == u"defRPr") {
        m_inRunDefaults = true;
        bool ok = false;
        const int size = attrs.value(QLatin1String("sz")).toInt(&ok);
        if (ok && size > 0)
            m_level->sizeHundredths = size;
        if (!attrs.value(QLatin1String("b")).isEmpty())
            m_level->bold = isOn(attrs.value(QLatin1String("b")));
        if (!attrs.value(QLatin1String("i")).isEmpty())
            m_level->italic = isOn(attrs.value(QLatin1String("i")));
    } else if (!m_inRunDefaults) {
        return;
    } else if (name == u"solidFill") {
        m_inFill = true;
    } else if (m_inFill && m_colors && PptxColorScheme::isColorElement(name)) {
        // baseColor gives the plain colour; the modifiers nested in the element then adjust
        // m_level->color itself until end clears m_inColor.
        m_level->color = m_colors->baseColor(name, attrs);
        m_inColor = true;
    } else if (m_inColor) {
        PptxColorScheme::applyModifier(name, attrs, m_level->color);
    } else if (name == u"latin" || name == u"ea") {
        // latin and ea share one field, so the later of the two that names a face wins.
        const QString typeface = attrs.value(QLatin1String("typeface")).toString();
        // Theme fonts ("+mn-lt") name no face of their own.
        if (!typeface.isEmpty() && !typeface.startsWith(u'+'))
            m_level->font = typeface;
    }
}

void PptxListStyleReader::end(QStringView name)
{
    if (levelOfElement(name) >= 0) {
        // Without a level, start ignores everything until the next level element.
        m_level = nullptr;
    } else if (name == u"lnSpc" || name == u"spcBef" || name == u"spcAft") {
        m_spacing.clear();
    } else if (name == u"defRPr") {
        m_inRunDefaults = m_inFill = m_inColor = false;
    } else if (name == u"solidFill") {
        m_inFill = m_inColor = false;
    } else if (PptxColorScheme::isColorElement(name)) {
        m_inColor = false;
    }
}
