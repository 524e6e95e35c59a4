#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

class QPainter;

// Single lines of plain text (Latin, Greek, Cyrillic, CJK and their
// punctuation) drawn as glyph runs straight from the font's character map,
// without Qt's shaping: a sheet of many thousand short cells prints at a
// fraction of the cost. The faces are the font's own and the one Qt falls
// back to for Chinese. Lines are gathered and drawn together, each stretch
// of one face as one glyph run. Text that needs shaping (other scripts, combining marks, format
// characters, characters neither face has) is refused and is drawn the
// usual way by the caller.
class GlyphLinePainter {
public:
    // `font` as set on the painter; `pixelsPerPoint` the device's scale.
    GlyphLinePainter(const QFont& font, double pixelsPerPoint);

    // Adds `text` on the baseline from `start`, elided at its right end with
    // an ellipsis when it is wider than `maxWidth` (device pixels). False,
    // and nothing added, when the text needs shaping.
    bool add(const QString& text, const QPointF& start, double maxWidth);

    // Draws what was added since the last call, with the painter's pen.
    void flush(QPainter& painter);

private:
    // Glyphs of one face in a row, in the order of the text, so that a
    // reader gets the text back in that order.
    struct Run {
        int face = 0;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    struct Glyph {
        int face = 0;
        quint32 index = 0;
        double advance = 0;
    };

    bool resolve(const QString& text, QList<Glyph>& glyphs);
    bool resolve(QChar c, Glyph& glyph) const;
    void place(const QList<Glyph>& glyphs, qsizetype count, QPointF at);

    QList<QRawFont> m_faces;
    QList<Run> m_runs; // added, not yet drawn
    QHash<char16_t, Glyph> m_known; // characters resolved so far
    Glyph m_ellipsis;
    bool m_hasEllipsis = false;
};
