#pragma once

#include "office/pptx_presentation.h"

#include <QColor>
#include <QString>
#include <QStringView>
#include <QXmlStreamAttributes>

#include <array>
#include <optional>

class PptxColorScheme;

// What one level of a DrawingML list style (lvl1pPr ... lvl9pPr) says about
// its paragraphs and their runs; unset fields leave the word to the styles
// below it.
struct PptxTextLevelStyle {
    std::optional<int> sizeHundredths;
    std::optional<bool> bold, italic;
    QColor color; // invalid = not stated
    QString font;
    QString alignment;
    PptxSpacing lineSpacing, spaceBefore, spaceAfter;
    double marginLeft = -1; // points (marL); -1 = not stated
    std::optional<QString> bullet; // buChar's character; empty for buNone

    // Takes every field that `over` states.
    void overlay(const PptxTextLevelStyle& over);
};

// The nine levels of a list style: a shape's own lstStyle, a placeholder's,
// or one of the master's title, body and other styles.
class PptxListStyle {
public:
    static constexpr int kLevels = 9;

    const PptxTextLevelStyle& level(int index) const;
    PptxTextLevelStyle& level(int index);
    void overlay(const PptxListStyle& over);

private:
    std::array<PptxTextLevelStyle, kLevels> m_levels;
};

// Reads a list style element by element: fed every start and end element
// from just inside the list style's own element until its end.
class PptxListStyleReader {
public:
    PptxListStyleReader(PptxListStyle& style, const PptxColorScheme* colors) : m_style(style), m_colors(colors) {}

    void start(QStringView name, const QXmlStreamAttributes& attrs);
    void end(QStringView name);

private:
    PptxTextLevelStyle* m_level = nullptr;
    QString m_spacing;     // "lnSpc", "spcBef", "spcAft" while inside one
    bool m_inRunDefaults = false;
    bool m_inFill = false; // a solid fill of the run defaults
    bool m_inColor = false;
    PptxListStyle& m_style;
    const PptxColorScheme* m_colors;
};

// A bullet element of paragraph properties (buChar, buNone, ...) into
// `bullet`; false for any other element. Numbered bullets show none.
bool readPptxBullet(QStringView name, const QXmlStreamAttributes& attrs, std::optional<QString>& bullet);

// A paragraph properties element's left margin (marL) in points, else
// `fallback`.
double pptxMarginLeft(const QXmlStreamAttributes& attrs, double fallback);

// A share written in thousandths of a percent ("90000") or, in strict
// files, as a percentage ("90%"); `ok` is false when it is no number or is
// negative.
double pptxShareValue(QStringView value, bool& ok);

// The paragraph spacing (spcPct or spcPts) an element states, into
// `spacing`; false when the element is neither or its value is not usable.
bool readPptxSpacing(QStringView name, const QXmlStreamAttributes& attrs, PptxSpacing& spacing);
