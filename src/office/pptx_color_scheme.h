#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringView>
#include <QXmlStreamAttributes>

// The theme colours a slide master names (dk1, lt1, accent1, ...) and the
// master's colour map (bg1 -> lt1, tx1 -> dk1, ...), so that a DrawingML
// colour element can be turned into the colour it shows.
class PptxColorScheme {
public:
    // Reads the colour scheme of a theme part; an empty or broken part
    // leaves Office's default scheme.
    void readTheme(const QByteArray& themeXml);
    // The master's "clrMap" attributes.
    void readColorMap(const QXmlStreamAttributes& attrs);

    // The colour of a colour element (srgbClr, schemeClr, sysClr, prstClr);
    // invalid for any other element or a value it cannot name.
    QColor baseColor(QStringView element, const QXmlStreamAttributes& attrs) const;
    static bool isColorElement(QStringView element);

    // Applies a colour modifier (lumMod, lumOff, tint, shade, alpha) that
    // follows a colour element; false for any other element.
    static bool applyModifier(QStringView element, const QXmlStreamAttributes& attrs, QColor& color);

private:
    QColor schemeColor(const QString& name) const;

    QHash<QString, QColor> m_theme;
    QHash<QString, QString> m_map;
};
