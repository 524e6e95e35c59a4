/*
 * Turns short texts into glyph indexes with positions and draws them in batches. The constructor
 * settles the faces and the ellipsis glyph; add looks up the glyphs, cuts them to the width and
 * lets place append them to the pending runs; flush draws those runs and empties the list. Nothing
 * shows before flush, so it must follow the last add. Cached glyphs refer to their face by its
 * index in m_faces, so that list must not change after construction.
 */
#include "office/glyph_line_painter.h"

#include <QFontDatabase>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

bool drawsWithoutShaping(QChar c)
{
    // A surrogate is half a character, and a mark has to be positioned against its neighbour, so
    // neither can be drawn one QChar at a time. Tabs and line feeds fall under the control
    // characters.
    if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Format
        || (c.category() == QChar::Other_Control && c != u' '))
        return false;
    switch (c.script()) {
    // Digits and ordinary punctuation belong to the common script and so pass beside letters of
    // the scripts below.
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Hangul:
        return true;
    default:
        return false;
    }
}

QRawFont rawFont(const QFont& font, double pixelSize, QFontDatabase::WritingSystem system)
{
    QRawFont raw = QRawFont::fromFont(font, system);
    if (raw.isValid())
        raw.setPixelSize(pixelSize);
    return raw;
}

} // namespace

GlyphLinePainter::GlyphLinePainter(const QFont& font, double pixelsPerPoint)
{
    // The font must be sized in points, as pointSizeF gives -1 for one sized in pixels. 12 points
    // at 300/72 pixels per point make 50 pixels.
    const double pixelSize = font.pointSizeF() * pixelsPerPoint;
    // The order sets the preference: resolve takes the first face that supports a character. When
    // both lookups give the same face it is kept once.
    for (const QFontDatabase::WritingSystem system : {QFontDatabase::Any, QFontDatabase::SimplifiedChinese}) {
        const QRawFont raw = rawFont(font, pixelSize, system);
        if (raw.isValid() && !m_faces.contains(raw))
            m_faces.append(raw);
    }
    QList<Glyph> ellipsis;
    m_hasEllipsis = resolve(QString(QChar(0x2026)), ellipsis) && ellipsis.size() == 1;
    if (m_hasEllipsis)
        m_ellipsis = ellipsis.first();
}

// A character's glyph from the first face that has it.
bool GlyphLinePainter::resolve(QChar c, Glyph& glyph) const
{
    if (!drawsWithoutShaping(c))
        return false;
    for (int face = 0; face < m_faces.size(); ++face) {
        const QRawFont& font = m_faces[face];
        if (!font.supportsCharacter(c))
            continue;
        const QList<quint32> index = font.glyphIndexesForString(QString(c));
        // Index 0 is the font's glyph for a missing character, so it counts as not drawable.
        if (index.size() != 1 || index.first() == 0)
            return false;
        const QList<QPointF> advance = font.advancesForGlyphIndexes(index);
        glyph = Glyph{face, index.first(), advance.isEmpty() ? 0 : advance.first().x()};
        return true;
    }
    return false;
}

bool GlyphLinePainter::resolve(const QString& text, QList<Glyph>& glyphs)
{
    glyphs.reserve(text.size());
    for (const QChar c : text) {
        // Only successes are cached; a refused character is tested again the next time it occurs.
        auto known = m_known.constFind(c.unicode());
        if (known == m_known.cend()) {
            Glyph glyph;
            if (!resolve(c, glyph))
                return false;
            known = m_known.insert(c.unicode(), glyph);
        }
        glyphs.append(*known);
    }
    return true;
}

bool GlyphLinePainter::add(const QString& text, const QPointF& start, double maxWidth)
{
    QList<Glyph> glyphs;
    if (!resolve(text, glyphs))
        return false;
    double width = 0;
    for (const Glyph& glyph : glyphs)
        width += glyph.advance;
    if (width <= maxWidth) {
        place(glyphs, glyphs.size(), start);
        return true;
    }
    if (!m_hasEllipsis)
        return false;
    // As much of the text as fits before the ellipsis.
    qsizetype kept = glyphs.size();
    // With four glyphs of 10, an ellipsis of 10 and a maxWidth of 35, the width falls from 40 to
    // 20 and two glyphs stay. In a very narrow space kept reaches 0 and the ellipsis stands alone,
    // even if it is wider than maxWidth.
    while (kept > 0 && width + m_ellipsis.advance > maxWidth)
        width -= glyphs[--kept].advance;
    glyphs.insert(kept, m_ellipsis);
    place(glyphs, kept + 1, start);
    return true;
}

void GlyphLinePainter::place(const QList<Glyph>& glyphs, qsizetype count, QPointF at)
{
    for (qsizetype i = 0; i < count; ++i) {
        // A run goes on across calls of add while the face stays the same, so many lines can share
        // one draw call.
        if (m_runs.isEmpty() || m_runs.last().face != glyphs[i].face)
            m_runs.append(Run{glyphs[i].face, {}, {}});
        m_runs.last().glyphs.append(glyphs[i].index);
        // On whole device pixels: the PDF then spells every glyph's step
        // with a short integer, with no visible change at the writer's
        // resolution.
        m_runs.last().positions.append(QPointF(std::round(at.x()), std::round(at.y())));
        // The exact position is carried on and only its copy is rounded, so errors do not pile up:
        // an advance of 10.4 gives 0, 10, 21, 31.
        at.rx() += glyphs[i].advance;
    }
}

void GlyphLinePainter::flush(QPainter& painter)
{
    for (const Run& pending : std::as_const(m_runs)) {
        QGlyphRun run;
        run.setRawFont(m_faces[pending.face]);
        run.setGlyphIndexes(pending.glyphs);
        // Positions are already in the painter's coordinates, hence the origin of (0, 0) below.
        run.setPositions(pending.positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    m_runs.clear();
}
