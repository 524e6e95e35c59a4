/*
 * Works out what a slide inherits from its layout, its master and the presentation.
 * PptxSlideContext::read follows the relationships from layout to master to theme, loads the
 * colours first and then walks the master and layout parts, because the walk turns colours into
 * final values on the spot. Each walk collects placeholders, a background and, in a master, the
 * text styles. Later queries match a slide's placeholder to the layout's and then to the master's,
 * and take box, insets and anchor from the nearest one that states them; textStyle instead stacks
 * the whole chain from general to specific.
 */
#include "office/pptx_slide_context.h"

#include "office/pptx_nested_reader.h"

#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace {

constexpr double kPointsPerEmu = 72.0 / 914400.0;

// What a layout or master part gives its slides.
struct PartStyles {
    QList<PptxPlaceholder> placeholders;
    PptxBackgroundFill background;
    PptxListStyle title, body, other; // the master's text styles
};

// One pass over a layout or master part. Placeholder shapes give their
// boxes, insets and list styles; all other shapes are the part's own
// drawing and stay out.
class StylePartWalk {
public:
    // Keeps references to both arguments, so they have to outlive the walk; colors must already
    // hold the theme and the colour map.
    StylePartWalk(PartStyles& styles, const PptxColorScheme& colors) : styles(styles), colors(colors) {}

    void run(const QByteArray& bytes)
    {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                start(xml.name(), xml.attributes());
            else if (token == QXmlStreamReader::EndElement)
                end(xml.name());
        }
    }

private:
    void start(QStringView name, const QXmlStreamAttributes& attrs)
    {
        // The path grows even while a nested reader takes the element, because end pops it for
        // every element; otherwise the parent tests below would go out of step.
        path.push_back(name.toString());
        if (listReader) {
            listReader->start(name, attrs);
            return;
        }
        if (backgroundReader) {
            backgroundReader->start(name, attrs);
            return;
        }
        const QString parent = path.size() >= 2 ? path[path.size() - 2] : QString();
        if (name == u"bg" && parent == u"cSld") {
            backgroundReader = std::make_unique<PptxBackgroundReader>(styles.background, colors);
        } else if (parent == u"txStyles") {
            PptxListStyle* style = name == u"titleStyle" ? &styles.title
                                   : name == u"bodyStyle" ? &styles.body
                                   : name == u"otherStyle" ? &styles.other
                                                           : nullptr;
            if (style)
                listReader = std::make_unique<PptxListStyleReader>(*style, &colors);
        } else if (name == u"sp") {
            shape = PptxPlaceholder();
            inShape = true;
            isPlaceholder = false;
            shapeDepth = path.size();
        } else if (!inShape) {
            return;
        } else if (name == u"ph") {
            isPlaceholder = true;
            shape.type = attrs.value(QLatin1String("type")).toString();
            shape.idx = attrs.value(QLatin1String("idx")).toString();
        } else if ((name == u"off" || name == u"ext") && parent == u"xfrm" && path.size() == shapeDepth + 3
                   && path[path.size() - 3] == u"spPr") {
            // Only sp/spPr/xfrm/off and its sibling ext get here: with sp at depth 4, spPr is 5,
            // xfrm 6 and off 7, which is shapeDepth + 3. An ext in an extension list fails the
            // parent test. A missing attribute counts as 0.
            const auto emu = [&](const char* attribute) {
                return attrs.value(QLatin1String(attribute)).toDouble() * kPointsPerEmu;
            };
            if (name == u"off")
                shape.rect.moveTo(emu("x"), emu("y"));
            else
                shape.rect.setSize(QSizeF(emu("cx"), emu("cy")));
        } else if (name == u"bodyPr" && parent == u"txBody") {
            readPptxInsets(attrs, shape.insets);
            shape.anchor = attrs.value(QLatin1String("anchor")).toString();
        } else if (name == u"lstStyle" && parent == u"txBody") {
            // The reader writes straight into shape, which is copied to the list only at the end
            // of sp, after lstStyle has closed.
            listReader = std::make_unique<PptxListStyleReader>(shape.listStyle, &colors);
        }
    }

    void end(QStringView name)
    {
        if (!path.empty())
            path.pop_back();
        // No level of a list style holds an element of its own name.
        if (endInNestedReader(listReader, name, {u"lstStyle", u"titleStyle", u"bodyStyle", u"otherStyle"})
            || endInNestedReader(backgroundReader, name, {u"bg"}))
            return;
        if (name == u"sp" && inShape) {
            if (isPlaceholder)
                styles.placeholders.append(shape);
            inShape = false;
        }
    }

    PartStyles& styles;
    const PptxColorScheme& colors;
    std::vector<QString> path;
    std::unique_ptr<PptxListStyleReader> listReader;
    std::unique_ptr<PptxBackgroundReader> backgroundReader;
    PptxPlaceholder shape;
    bool inShape = false;
    bool isPlaceholder = false;
    size_t shapeDepth = 0;
};

// The master's colour map comes after its shapes; it is needed first.
void readColorMap(const QByteArray& masterXml, PptxColorScheme& colors)
{
    QXmlStreamReader xml(masterXml);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"clrMap") {
            colors.readColorMap(xml.attributes());
            return;
        }
    }
}

// The master's type for a placeholder type of a slide or layout.
QString masterTypeOf(const QString& type)
{
    if (type == u"ctrTitle" || type == u"title")
        return QStringLiteral("title");
    if (type == u"dt" || type == u"ftr" || type == u"sldNum" || type == u"hdr")
        return type;
    // Everything else, such as subTitle, pic or an empty type, shares the master's body
    // placeholder.
    return QStringLiteral("body");
}

// The text style a shape's text gets from the master's styles: "title" for
// titles, "body" for the body, subtitle and content placeholders, "other"
// for dates, footers and slide numbers.
QString masterStyleOf(const QString& placeholderType)
{
    const QString type = masterTypeOf(placeholderType);
    if (type == u"title" || type == u"body")
        return type;
    return QStringLiteral("other");
}

QByteArray backgroundPicture(opcContainer* container, const QString& part, const PptxBackgroundFill& fill)
{
    if (fill.imageRId.isEmpty())
        return {};
    // Relationship ids count only within the part that names them, so part must be the one the
    // fill was read from.
    const QString target = partRelationships(container, part).value(fill.imageRId);
    return target.isEmpty() ? QByteArray() : readPart(container, target);
}

} // namespace

void readPptxInsets(const QXmlStreamAttributes& attrs, QMarginsF& insets)
{
    const auto side = [&](const char* attribute, double current) {
        bool ok = false;
        const double emu = attrs.value(QLatin1String(attribute)).toDouble(&ok);
        // 91440 EMU becomes 7.2 points; a missing, malformed or negative value keeps the side as
        // it was.
        return ok && emu >= 0 ? emu * kPointsPerEmu : current;
    };
    insets = QMarginsF(side("lIns", insets.left()), side("tIns", insets.top()), side("rIns", insets.right()),
                       side("bIns", insets.bottom()));
}

QMarginsF pptxInsetsOver(const QMarginsF& own, const QMarginsF& inherited)
{
    // Each side is decided alone. Zero is a real inset and wins over the inherited side; only a
    // negative one gives way.
    return QMarginsF(own.left() >= 0 ? own.left() : inherited.left(), own.top() >= 0 ? own.top() : inherited.top(),
                     own.right() >= 0 ? own.right() : inherited.right(),
                     own.bottom() >= 0 ? own.bottom() : inherited.bottom());
}

QString pptxRelatedPart(opcContainer* container, const QString& part, const char* kind)
{
    const QMap<QString, QString> rels = partRelationships(container, part);
    // Looks for kind anywhere in the target path, ignoring case. The map goes through the ids in
    // string order, so rId10 comes before rId2, and the first match wins.
    for (const QString& target : rels)
        if (target.contains(QLatin1String(kind), Qt::CaseInsensitive))
            return target;
    return {};
}

PptxListStyle readPptxDefaultTextStyle(const QByteArray& presentationXml)
{
    PptxListStyle style;
    PptxColorScheme colors;
    QXmlStreamReader xml(presentationXml);
    // Made with a null colour scheme below, so sizes, faces, margins and bullets are read while
    // colours stay unset.
    std::unique_ptr<PptxListStyleReader> reader;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader)
                reader->start(xml.name(), xml.attributes());
            else if (xml.name() == u"defaultTextStyle")
                reader = std::make_unique<PptxListStyleReader>(style, nullptr);
        } else if (token == QXmlStreamReader::EndElement && reader) {
            if (xml.name() == u"defaultTextStyle")
                break;
            reader->end(xml.name());
        }
    }
    return style;
}

PptxSlideContext PptxSlideContext::read(opcContainer* container, const QString& layoutPart,
                                        const PptxListStyle& defaults)
{
    PptxSlideContext context;
    context.m_defaults = defaults;
    // Without a layout there is no way to a master either: the context then holds just the
    // defaults, and its colour scheme answers with the built-in theme.
    if (layoutPart.isEmpty())
        return context;
    const QString masterPart = pptxRelatedPart(container, layoutPart, "slideMaster");
    PartStyles master, layout;
    if (!masterPart.isEmpty()) {
        const QString themePart = pptxRelatedPart(container, masterPart, "theme");
        if (!themePart.isEmpty())
            context.m_colors.readTheme(readPart(container, themePart));
        const QByteArray masterXml = readPart(container, masterPart);
        // The map must be in place before the walk, since backgrounds and list styles resolve
        // names like tx1 as they are read.
        readColorMap(masterXml, context.m_colors);
        StylePartWalk(master, context.m_colors).run(masterXml);
    }
    StylePartWalk(layout, context.m_colors).run(readPart(container, layoutPart));
    context.m_master = master.placeholders;
    context.m_layout = layout.placeholders;
    context.m_title = master.title;
    context.m_body = master.body;
    context.m_other = master.other;
    // The nearer part wins as a whole: a layout background that is stated but yields no colour
    // still hides the master's.
    if (layout.background.stated) {
        context.background = layout.background;
        context.backgroundImage = backgroundPicture(container, layoutPart, layout.background);
    } else if (master.background.stated) {
        context.background = master.background;
        context.backgroundImage = backgroundPicture(container, masterPart, master.background);
    }
    return context;
}

// Returns a pointer into m_layout, valid as long as that list is left unchanged, or null when idx,
// type and the title fallback all fail.
const PptxPlaceholder* PptxSlideContext::layoutPlaceholder(const QString& type, const QString& idx) const
{
    // The idx is the exact link between slide and layout, so it is tried before the type, which
    // several placeholders may share.
    if (!idx.isEmpty())
        for (const PptxPlaceholder& p : m_layout)
            if (p.idx == idx)
                return &p;
    const QString wanted = type.isEmpty() ? QStringLiteral("body") : type;
    for (const PptxPlaceholder& p : m_layout)
        if ((p.type.isEmpty() ? QStringLiteral("body") : p.type) == wanted)
            return &p;
    // A title placeholder takes after a centred title and the other way round.
    if (masterTypeOf(wanted) == u"title")
        for (const PptxPlaceholder& p : m_layout)
            if (masterTypeOf(p.type) == u"title")
                return &p;
    return nullptr;
}

const PptxPlaceholder* PptxSlideContext::masterPlaceholder(const QString& type) const
{
    // Both sides are folded, so a slide's subTitle finds the master's body and ctrTitle finds its
    // title.
    const QString wanted = masterTypeOf(type);
    for (const PptxPlaceholder& p : m_master)
        if (masterTypeOf(p.type) == wanted)
            return &p;
    return nullptr;
}

QRectF PptxSlideContext::placeholderRect(const QString& type, const QString& idx) const
{
    const PptxPlaceholder* layout = layoutPlaceholder(type, idx);
    if (layout && !layout->rect.isEmpty())
        return layout->rect;
    // The layout's type is used when there is a match, as a slide may give only an idx: with idx
    // 11 and a layout type of ftr, the master's footer is found instead of its body.
    const PptxPlaceholder* master = masterPlaceholder(layout ? layout->type : type);
    return master ? master->rect : QRectF();
}

QMarginsF PptxSlideContext::placeholderInsets(const QString& type, const QString& idx) const
{
    // All sides start unset; the layout fills first, then the master fills what is still negative.
    // A side that neither states is returned as -1.
    QMarginsF insets(-1, -1, -1, -1);
    const auto fill = [&](const PptxPlaceholder* p) {
        if (p)
            insets = pptxInsetsOver(insets, p->insets);
    };
    const PptxPlaceholder* layout = layoutPlaceholder(type, idx);
    fill(layout);
    fill(masterPlaceholder(layout ? layout->type : type));
    return insets;
}

QString PptxSlideContext::placeholderAnchor(const QString& type, const QString& idx) const
{
    const PptxPlaceholder* layout = layoutPlaceholder(type, idx);
    if (layout && !layout->anchor.isEmpty())
        return layout->anchor;
    const PptxPlaceholder* master = masterPlaceholder(layout ? layout->type : type);
    return master ? master->anchor : QString();
}

PptxListStyle PptxSlideContext::textStyle(bool placeholder, const QString& type, const QString& idx) const
{
    if (!placeholder) {
        // For ordinary shapes the presentation defaults go on top of the master's other style, the
        // reverse of the placeholder order below.
        PptxListStyle style = m_other;
        style.overlay(m_defaults);
        return style;
    }
    // Each overlay beats the one before: with sizes of 1800 in the defaults, 2800 in the master's
    // body style and 2000 in the layout's placeholder, the result is 2000.
    PptxListStyle style = m_defaults;
    const QString masterStyle = masterStyleOf(type);
    style.overlay(masterStyle == u"title" ? m_title : masterStyle == u"body" ? m_body : m_other);
    const PptxPlaceholder* layout = layoutPlaceholder(type, idx);
    if (const PptxPlaceholder* master = masterPlaceholder(layout ? layout->type : type))
        style.overlay(master->listStyle);
    if (layout)
        style.overlay(layout->listStyle);
    return style;
}
