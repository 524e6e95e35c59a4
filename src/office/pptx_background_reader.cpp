/*
 * Picks the one colour and picture id of a background while its elements stream past: start takes
 * the first colour and changes it by the modifiers nested inside, and end closes it.
 */
#include "office/pptx_background_reader.h"

#include "office/pptx_color_scheme.h"

void PptxBackgroundReader::start(QStringView name, const QXmlStreamAttributes& attrs)
{
    if (name == u"bgPr" || name == u"bgRef") {
        m_fill.stated = true;
    } else if (name == u"blip") {
        QString id = attrs.value(QLatin1String("r:embed")).toString();
        if (id.isEmpty())
            id = attrs.value(QLatin1String("embed")).toString();
        m_fill.imageRId = id;
    } else if (PptxColorScheme::isColorElement(name)) {
        // A gradient's first stop stands for the whole gradient.
        if (!m_colorTaken) {
            m_fill.color = m_colors.baseColor(name, attrs);
            m_colorDepth = 1;
        }
        // Also set when the colour came out invalid, so a later gradient stop never fills in.
        m_colorTaken = true;
    } else if (m_colorDepth > 0) {
        PptxColorScheme::applyModifier(name, attrs, m_fill.color);
    }
}

void PptxBackgroundReader::end(QStringView name)
{
    if (PptxColorScheme::isColorElement(name))
        m_colorDepth = 0;
}
