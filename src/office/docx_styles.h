#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>

// Word's largest font size, 1,638 points, in half-points; a larger w:sz is
// taken as this.
inline constexpr int kMaxRunHalfPoints = 3276;

// One edge of a table or cell frame. Unset edges inherit; None is an edge
// the document switched off.
struct DocxBorder {
    enum class State { Unset, None, Line };
    State state = State::Unset;
    double widthPt = 0.5;
    QString color; // "#RRGGBB", empty for automatic (black)
};

struct DocxBorders {
    DocxBorder top, left, bottom, right, insideH, insideV;
    // The edges of `over` that are set replace these.
    void overlay(const DocxBorders& over);
};

// Run formatting a style gives; fields it leaves open stay empty.
struct DocxRunStyle {
    std::optional<int> sizeHalfPoints;
    std::optional<bool> bold, italic, underline;
    QString color; // "#RRGGBB"
    QString font;  // a named face; theme faces are not resolved
    void overlay(const DocxRunStyle& over);
};

// Paragraph formatting a paragraph style (or the paragraph itself) gives.
struct DocxParagraphStyle {
    std::optional<double> spacingBefore, spacingAfter; // points
    std::optional<double> lineSpacing; // a multiple of single spacing
    std::optional<QString> alignment;
    std::optional<int> outlineLevel; // 0 = Heading 1
    std::optional<int> numId, listLevel;
    std::optional<double> indentLeft, firstLineIndent; // points; a hanging indent is negative
    std::optional<bool> pageBreakBefore;
    std::optional<bool> contextualSpacing;
    DocxRunStyle run;
    void overlay(const DocxParagraphStyle& over);
};

// Reads one paragraph property element (spacing, jc, outlineLvl, numPr's
// numId and ilvl, ind, pageBreakBefore, contextualSpacing) into `style`; false for any other.
bool readParagraphProperty(QStringView name, const QXmlStreamAttributes& attrs, DocxParagraphStyle& style);
// The same for w:sz, w:b, w:i, w:u, w:color and w:rFonts of a style's run
// properties.
bool readRunStyleProperty(QStringView name, const QXmlStreamAttributes& attrs, DocxRunStyle& style);
// A border element (w:top, w:left/w:start, ..., w:insideV) into `borders`.
void readBorder(QStringView name, const QXmlStreamAttributes& attrs, DocxBorders& borders);

// The styles part of a Word package, each style already merged with the
// styles it is based on and with the document defaults.
class DocxStyleSheet {
public:
    // Reads "word/styles.xml"; an empty or broken part gives an empty sheet.
    static DocxStyleSheet parse(const QByteArray& xml);

    // The paragraph style `id`, or the default paragraph style when `id` is
    // empty or unknown.
    const DocxParagraphStyle& paragraphStyle(const QString& id) const;
    // Heading level (0 = Heading 1) of the paragraph style `id`, -1 for none.
    int headingLevel(const QString& id) const;
    // The frame of the table style `id` (none when unknown).
    DocxBorders tableBorders(const QString& id) const;
    bool contains(const QString& id) const { return m_paragraphStyles.contains(id); }

private:
    struct Style {
        QString basedOn;
        QString name;
        bool isTable = false;
        DocxParagraphStyle paragraph;
        DocxBorders borders;
    };
    void resolve(const QHash<QString, Style>& raw);

    DocxParagraphStyle m_defaults;
    QString m_defaultParagraphStyle;
    QHash<QString, DocxParagraphStyle> m_paragraphStyles;
    QHash<QString, int> m_headingLevels;
    QHash<QString, DocxBorders> m_tableBorders;
};
