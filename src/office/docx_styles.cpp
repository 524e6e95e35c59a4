/*
 * Reads Word's styles part and works out what each style finally means, so that later queries are
 * plain table lookups. Parsing strips bulky elements, collects the document defaults and the
 * styles as written, and only then merges each style with those it is based on, root first.
 * Merging rests on one convention: an optional without a value, an empty string or an unset border
 * means "not stated" and leaves the inherited value alone.
 */
#include "office/docx_styles.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Chains of based-on styles longer than this are cut (and loops end).
constexpr int kMaxStyleDepth = 16;

QStringView attr(const QXmlStreamAttributes& attrs, const char* name)
{
    return attrs.value(QLatin1String(name));
}

// 240 twips give 12 points. Absent or unreadable values come back empty rather than 0, so that an
// inherited value survives take.
std::optional<double> twipsAttr(const QXmlStreamAttributes& attrs, const char* name)
{
    bool ok = false;
    const double twips = attr(attrs, name).toDouble(&ok);
    return ok ? std::optional<double>(twips / 20.0) : std::nullopt;
}

bool flagOn(const QXmlStreamAttributes& attrs)
{
    // A bare element without w:val counts as on. "none" is listed for w:u, whose other values name
    // line patterns and so count as on.
    const QStringView value = attr(attrs, "w:val");
    return !(value == u"0" || value == u"false" || value == u"off" || value == u"none");
}

QString colorValue(QStringView value)
{
    if (value.size() != 6 || value == u"auto")
        return {};
    return QLatin1Char('#') + value.toString();
}

template <typename T>
void take(std::optional<T>& into, const std::optional<T>& from)
{
    if (from)
        into = from;
}

// "heading 1" and the style ids "Heading1" or "标题1" name Heading 1.
int headingLevelOfNames(const QString& id, const QString& name)
{
    // The digit must come last, which keeps an id such as "Heading1Char" from counting as a
    // heading. Levels are zero-based: "heading 3" gives 2.
    const auto digitAtEnd = [](QStringView s) { return !s.isEmpty() && s.back() >= u'1' && s.back() <= u'9'; };
    if (name.startsWith(u"heading ", Qt::CaseInsensitive) && name.size() == 9 && digitAtEnd(name))
        return name.back().unicode() - u'1';
    if ((id.startsWith(u"Heading") || id.startsWith(u"标题")) && digitAtEnd(id))
        return id.back().unicode() - u'1';
    return -1;
}

// The bytes without every `tag` element (written with Word's "w" prefix):
// a template's styles part is mostly conditional table formatting and
// latent styles, which the reader would otherwise tokenise only to skip.
QByteArray withoutElements(const QByteArray& xml, std::initializer_list<QByteArrayView> tags)
{
    QByteArray out = xml;
    for (const QByteArrayView tag : tags) {
        const QByteArray open = "<" + tag.toByteArray();
        const QByteArray close = "</" + tag.toByteArray() + ">";
        QByteArray kept;
        // Everything before this offset has been either copied to kept or dropped. It grows on
        // every round, so the search ends.
        qsizetype from = 0;
        for (qsizetype at = out.indexOf(open); at >= 0; at = out.indexOf(open, from)) {
            const qsizetype nameEnd = at + open.size();
            const char next = nameEnd < out.size() ? out.at(nameEnd) : '\0';
            const qsizetype tagEnd = out.indexOf('>', nameEnd);
            // The search also hits longer names that begin with the tag; those stay in. So does a
            // tag followed by a line break, which DocxStyleSheet::parse then skips itself.
            if ((next != ' ' && next != '>' && next != '/') || tagEnd < 0) {
                kept += QByteArrayView(out).sliced(from, nameEnd - from);
                from = nameEnd;
                continue;
            }
            qsizetype end = tagEnd + 1;
            // A self-closing element ends at its own bracket; searching for a closing tag would
            // swallow everything up to the next one.
            if (out.at(tagEnd - 1) != '/') {
                const qsizetype closing = out.indexOf(close, tagEnd);
                // Without a closing tag the rest is kept as it stands, for the XML reader to deal
                // with.
                if (closing < 0)
                    break;
                end = closing + close.size();
            }
            kept += QByteArrayView(out).sliced(from, at - from);
            from = end;
        }
        if (from == 0)
            continue;
        kept += QByteArrayView(out).sliced(from);
        out = kept;
    }
    return out;
}

} // namespace

void DocxBorders::overlay(const DocxBorders& over)
{
    for (auto [into, from] : {std::pair{&top, &over.top}, {&left, &over.left}, {&bottom, &over.bottom},
                              {&right, &over.right}, {&insideH, &over.insideH}, {&insideV, &over.insideV}}) {
        // None counts as stated, so a style can switch off a line that its parent draws.
        if (from->state != DocxBorder::State::Unset)
            *into = *from;
    }
}

void DocxRunStyle::overlay(const DocxRunStyle& over)
{
    // An explicit "off" is a value too and replaces an inherited "on"; a plain bool could not tell
    // it from "not stated".
    take(sizeHalfPoints, over.sizeHalfPoints);
    take(bold, over.bold);
    take(italic, over.italic);
    take(underline, over.underline);
    if (!over.color.isEmpty())
        color = over.color;
    if (!over.font.isEmpty())
        font = over.font;
}

// The later call wins, so chains are applied from the root style to the most derived one. A field
// left out of this list would not pass from a style into its resolved form.
void DocxParagraphStyle::overlay(const DocxParagraphStyle& over)
{
    take(spacingBefore, over.spacingBefore);
    take(spacingAfter, over.spacingAfter);
    take(lineSpacing, over.lineSpacing);
    take(alignment, over.alignment);
    take(outlineLevel, over.outlineLevel);
    take(numId, over.numId);
    take(listLevel, over.listLevel);
    take(indentLeft, over.indentLeft);
    take(firstLineIndent, over.firstLineIndent);
    take(pageBreakBefore, over.pageBreakBefore);
    take(contextualSpacing, over.contextualSpacing);
    run.overlay(over.run);
}

// The result tells whether the element is known, even when its value was unusable, so that a
// caller can offer unknown ones to another reader.
bool readParagraphProperty(QStringView name, const QXmlStreamAttributes& attrs, DocxParagraphStyle& style)
{
    if (name == u"spacing") {
        // Run properties have a w:spacing as well, but it carries only w:val and so changes
        // nothing here.
        take(style.spacingBefore, twipsAttr(attrs, "w:before"));
        take(style.spacingAfter, twipsAttr(attrs, "w:after"));
        bool ok = false;
        // Under the auto rule w:line counts 240ths of a line: 360 gives 1.5.
        const double line = attr(attrs, "w:line").toDouble(&ok);
        const QStringView rule = attr(attrs, "w:lineRule");
        // Exact and at-least heights are left to the font's own line.
        if (ok && line > 0 && (rule.isEmpty() || rule == u"auto"))
            style.lineSpacing = std::clamp(line / 240.0, 0.5, 5.0);
    } else if (name == u"jc") {
        style.alignment = attr(attrs, "w:val").toString();
    } else if (name == u"outlineLvl") {
        bool ok = false;
        const int level = attr(attrs, "w:val").toInt(&ok);
        style.outlineLevel = ok ? level : 0;
    } else if (name == u"numId" || name == u"ilvl") {
        bool ok = false;
        const int value = attr(attrs, "w:val").toInt(&ok);
        // 0 is stored like any other number: as a numId it overrides an inherited list, and
        // DocxNumbering::level gives null for it.
        if (ok)
            (name == u"numId" ? style.numId : style.listLevel) = value;
    } else if (name == u"ind") {
        // w:start replaces w:left when both are given, and w:hanging is read last so that it wins
        // over w:firstLine.
        std::optional<double> left = twipsAttr(attrs, "w:left");
        take(left, twipsAttr(attrs, "w:start"));
        take(style.indentLeft, left);
        take(style.firstLineIndent, twipsAttr(attrs, "w:firstLine"));
        if (const std::optional<double> hanging = twipsAttr(attrs, "w:hanging"))
            style.firstLineIndent = -*hanging;
    } else if (name == u"pageBreakBefore") {
        style.pageBreakBefore = flagOn(attrs);
    } else if (name == u"contextualSpacing") {
        style.contextualSpacing = flagOn(attrs);
    } else {
        return false;
    }
    return true;
}

bool readRunStyleProperty(QStringView name, const QXmlStreamAttributes& attrs, DocxRunStyle& style)
{
    if (name == u"sz") {
        bool ok = false;
        const int size = attr(attrs, "w:val").toInt(&ok);
        if (ok && size > 0)
            style.sizeHalfPoints = std::min(size, kMaxRunHalfPoints);
    } else if (name == u"b") {
        style.bold = flagOn(attrs);
    } else if (name == u"i") {
        style.italic = flagOn(attrs);
    } else if (name == u"u") {
        style.underline = flagOn(attrs);
    } else if (name == u"color") {
        style.color = colorValue(attr(attrs, "w:val"));
    } else if (name == u"rFonts") {
        // The East Asian face comes first, w:ascii fills in. When neither is given the font is
        // empty and overlay keeps the inherited one.
        QString font = attr(attrs, "w:eastAsia").toString();
        if (font.isEmpty())
            font = attr(attrs, "w:ascii").toString();
        style.font = font;
    } else {
        return false;
    }
    return true;
}

void readBorder(QStringView name, const QXmlStreamAttributes& attrs, DocxBorders& borders)
{
    DocxBorder* edge = nullptr;
    if (name == u"top")
        edge = &borders.top;
    else if (name == u"left" || name == u"start")
        edge = &borders.left;
    else if (name == u"bottom")
        edge = &borders.bottom;
    else if (name == u"right" || name == u"end")
        edge = &borders.right;
    else if (name == u"insideH")
        edge = &borders.insideH;
    else if (name == u"insideV")
        edge = &borders.insideV;
    if (!edge)
        return;
    const QStringView value = attr(attrs, "w:val");
    if (value == u"nil" || value == u"none") {
        edge->state = DocxBorder::State::None;
        return;
    }
    edge->state = DocxBorder::State::Line;
    bool ok = false;
    // Eighths of a point: 4 gives 0.5, which is also the width used when w:sz is missing.
    const double eighths = attr(attrs, "w:sz").toDouble(&ok);
    // Word draws its thinnest lines at a quarter point and its widest at six.
    edge->widthPt = ok ? std::clamp(eighths / 8.0, 0.25, 6.0) : 0.5;
    edge->color = colorValue(attr(attrs, "w:color"));
}

DocxStyleSheet DocxStyleSheet::parse(const QByteArray& xml)
{
    DocxStyleSheet sheet;
    QHash<QString, Style> raw;
    QXmlStreamReader reader(withoutElements(xml, {"w:tblStylePr", "w:latentStyles"}));
    enum class Block { None, DefaultRun, DefaultParagraph, Style } block = Block::None;
    Style style;
    QString id;
    // Table styles use names such as w:top and w:left for cell margins too; this flag keeps those
    // from being read as border edges.
    bool inTableBorders = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            const QStringView name = reader.name();
            if (name == u"style" && block == Block::Style) {
                // Stored only at the end tag, so a style cut short by malformed XML is dropped
                // while those before it stay. A repeated id replaces the earlier style.
                raw.insert(id, style);
                block = Block::None;
            } else if (name == u"rPrDefault" || name == u"pPrDefault") {
                block = Block::None;
            } else if (name == u"tblBorders") {
                inTableBorders = false;
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        const QXmlStreamAttributes attrs = reader.attributes();
        if (name == u"rPrDefault") {
            block = Block::DefaultRun;
        } else if (name == u"pPrDefault") {
            block = Block::DefaultParagraph;
        } else if (name == u"style") {
            block = Block::Style;
            style = Style();
            id = attr(attrs, "w:styleId").toString();
            const QStringView type = attr(attrs, "w:type");
            style.isTable = type == u"table";
            const QStringView isDefault = attr(attrs, "w:default");
            if (type == u"paragraph" && (isDefault == u"1" || isDefault == u"true"))
                sheet.m_defaultParagraphStyle = id;
        } else if (name == u"tblStylePr" || name == u"rPrChange" || name == u"pPrChange" || name == u"latentStyles") {
            // Conditional parts of table styles, tracked changes, and the
            // long list of styles an editor offers but the file never uses.
            reader.skipCurrentElement();
        } else if (block == Block::Style && (name == u"basedOn" || name == u"name")) {
            (name == u"basedOn" ? style.basedOn : style.name) = attr(attrs, "w:val").toString();
        } else if (name == u"tblBorders") {
            inTableBorders = true;
        } else if (inTableBorders && block == Block::Style) {
            readBorder(name, attrs, style.borders);
        } else if (block == Block::DefaultRun || block == Block::DefaultParagraph) {
            // The two readers know different names, so each element reaches at most one of them.
            // Both default blocks fill the same structure.
            if (!readRunStyleProperty(name, attrs, sheet.m_defaults.run))
                readParagraphProperty(name, attrs, sheet.m_defaults);
        } else if (block == Block::Style) {
            if (!readRunStyleProperty(name, attrs, style.paragraph.run))
                readParagraphProperty(name, attrs, style.paragraph);
        }
    }
    // Has to wait until all styles are read, since one may be based on another further down.
    sheet.resolve(raw);
    return sheet;
}

void DocxStyleSheet::resolve(const QHash<QString, Style>& raw)
{
    for (auto it = raw.constBegin(); it != raw.constEnd(); ++it) {
        QList<std::pair<QString, const Style*>> chain; // the root style first
        // Climbs from the style to its ancestors. An unknown parent ends the chain, and a loop
        // such as A on B on A stops at the depth limit. The style itself stays last in the list,
        // so its own values win even when the chain is cut.
        for (auto s = it; s != raw.constEnd() && chain.size() < kMaxStyleDepth;) {
            chain.prepend({s.key(), &s.value()});
            s = s->basedOn.isEmpty() ? raw.constEnd() : raw.constFind(s->basedOn);
        }
        // Only borders are kept for a table style; paragraphStyle, asked for such an id, falls
        // back to the default.
        if (it->isTable) {
            DocxBorders borders;
            for (const auto& [key, s] : chain)
                borders.overlay(s->borders);
            m_tableBorders.insert(it.key(), borders);
            continue;
        }
        // With 10 points after in the defaults, 8 in a parent style and nothing in the style
        // itself, the result is 8.
        DocxParagraphStyle resolved = m_defaults;
        int heading = -1;
        for (const auto& [key, s] : chain) {
            resolved.overlay(s->paragraph);
            // Headings are inherited: a style with another name based on "heading 2" gets level 1.
            // The nearest style with a heading name decides.
            const int named = headingLevelOfNames(key, s->name);
            if (named >= 0)
                heading = named;
        }
        // An outline level from 0 to 8 beats the name; any other leaves the level found by name.
        if (resolved.outlineLevel && *resolved.outlineLevel >= 0 && *resolved.outlineLevel <= 8)
            heading = *resolved.outlineLevel;
        m_paragraphStyles.insert(it.key(), resolved);
        m_headingLevels.insert(it.key(), heading);
    }
}

// Falls back to the default paragraph style and then to the document defaults, so there is always
// a result. The reference leads into this sheet and must not outlive it.
const DocxParagraphStyle& DocxStyleSheet::paragraphStyle(const QString& id) const
{
    auto it = m_paragraphStyles.constFind(id);
    if (it == m_paragraphStyles.constEnd())
        it = m_paragraphStyles.constFind(m_defaultParagraphStyle);
    return it == m_paragraphStyles.constEnd() ? m_defaults : it.value();
}

// Unlike paragraphStyle, an unknown id does not fall back to the default style; it is simply no
// heading.
int DocxStyleSheet::headingLevel(const QString& id) const
{
    return m_headingLevels.value(id, -1);
}

DocxBorders DocxStyleSheet::tableBorders(const QString& id) const
{
    return m_tableBorders.value(id);
}
