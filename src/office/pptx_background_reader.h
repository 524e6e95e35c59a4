#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <QXmlStreamAttributes>

class PptxColorScheme;

// What a slide, layout or master background ("bg") shows: a solid colour
// (also the first stop of a gradient, or the colour of a theme reference)
// and, for a picture fill, the relationship id of the picture.
struct PptxBackgroundFill {
    bool stated = false;
    QColor color;
    QString imageRId;
};

// Reads a "bg" element: fed every start and end element inside it.
class PptxBackgroundReader {
public:
    PptxBackgroundReader(PptxBackgroundFill& fill, const PptxColorScheme& colors) : m_fill(fill), m_colors(colors) {}

    void start(QStringView name, const QXmlStreamAttributes& attrs);
    void end(QStringView name);

private:
    PptxBackgroundFill& m_fill;
    const PptxColorScheme& m_colors;
    int m_colorDepth = 0; // inside a colour element
    bool m_colorTaken = false;
};
