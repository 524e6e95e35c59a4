/*
 * Turns the slides of a PowerPoint package into PptxSlide records, either as formatted text or as
 * positioned shapes with fills, pictures and tables. parsePptx opens the package, lists the slides
 * and gives each the context of its layout, shared between slides on the same layout. readSlide
 * then picks one of two walks, and walkSlide feeds it start and end tags in document order. The
 * walks keep flags for the open elements, build runs, paragraphs and shapes in members, and append
 * each to its owner at its end tag. Properties must therefore precede the text they govern, as
 * they do in the format.
 */
#include "office/pptx_slide_reader.h"

#include "ooxml/opc_library_session.h"
#include "ooxml/opc_package_reader.h"
#include "ooxml/hex_color.h"
#include "office/pptx_background_reader.h"
#include "office/pptx_nested_reader.h"
#include "office/pptx_slide_context.h"

#include <QDebug>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// An inch is 914400 EMU and 72 points, so 12700 EMU make one point.
constexpr double kPointsPerEmu = 72.0 / 914400.0;
// PowerPoint's tables have at most 75 columns; a grid far beyond that is a
// crafted one, whose further columns are not kept.
constexpr int kMaxTableColumns = 1000;

// A missing attribute comes in as an empty view and reads as off. Callers that must tell "not
// stated" from "off" test for emptiness first.
bool isOn(QStringView value)
{
    return value == u"1" || value == u"true";
}

// Only an explicit off value hides a slide; without the attribute it is shown.
bool isHiddenSlide(const QXmlStreamAttributes& attrs)
{
    const QStringView show = attrs.value(QLatin1String("show"));
    return show == u"0" || show == u"false";
}

const PptxSlideContext& emptyContext()
{
    // The walks keep a reference to their context, so this one is static and outlives them.
    static const PptxSlideContext context;
    return context;
}

// What a shape's text inherits: the placeholder it is (read from its
// non-visual properties, which come before its text body) and its own list
// style, resolved against the layout and master at its first paragraph.
class ShapeTextStyle {
public:
    // Must run at the start of each shape. Without it the cached style, placeholder and list style
    // of the previous shape would carry over into the next one.
    void reset()
    {
        placeholder = false;
        type.clear();
        idx.clear();
        own = PptxListStyle();
        resolved.reset();
    }

    // A "ph" element of the shape's non-visual properties.
    void readPlaceholder(const QXmlStreamAttributes& attrs, PptxShape& shape)
    {
        // Marked in both places: the flag here selects the text style, the one on the shape lets
        // the positioned walk give it an inherited box at its end.
        placeholder = shape.placeholder = true;
        type = attrs.value(QLatin1String("type")).toString();
        idx = attrs.value(QLatin1String("idx")).toString();
    }

    // Resolves on the first call and keeps the result until reset(), so the placeholder and the
    // shape's own list style must be complete by then; later changes to them have no effect. The
    // returned reference also lasts only until reset().
    const PptxTextLevelStyle& level(const PptxSlideContext& context, int index)
    {
        if (!resolved) {
            resolved = std::make_unique<PptxListStyle>(context.textStyle(placeholder, type, idx));
            resolved->overlay(own);
        }
        return resolved->level(index);
    }

    bool placeholder = false;
    QString type, idx;
    PptxListStyle own;

private:
    std::unique_ptr<PptxListStyle> resolved;
};

// The paragraph level of a "pPr": lvl 0 to 8.
int paragraphLevel(const QXmlStreamAttributes& attrs)
{
    // A missing or non-numeric level counts as 0, and others are clamped: "12" gives 8 and "-1"
    // gives 0. The result can therefore index a list style directly.
    bool ok = false;
    const int level = attrs.value(QLatin1String("lvl")).toInt(&ok);
    return ok ? std::clamp(level, 0, PptxListStyle::kLevels - 1) : 0;
}

// Judges by the target's name alone, ignoring case. A target under "media/" passes whatever its
// ending, and one elsewhere passes if it contains "image" or has a listed ending.
bool isPictureTarget(const QString& target)
{
    static const char* const kEndings[] = {".png", ".jpg", ".jpeg", ".gif", ".emf"};
    if (target.contains(QLatin1String("media/"), Qt::CaseInsensitive)
        || target.contains(QLatin1String("image"), Qt::CaseInsensitive))
        return true;
    for (const char* ending : kEndings)
        if (target.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            return true;
    return false;
}

// The text variant: every shape's paragraphs with their formatted runs; a
// table frame becomes one shape of its cells' paragraphs.
class TextSlideWalk {
public:
    TextSlideWalk(PptxSlide& slide, const PptxSlideContext& context) : slide(slide), context(context) {}

    void start(QXmlStreamReader& xml)
    {
        const QStringView name = xml.name();
        const QXmlStreamAttributes attrs = xml.attributes();
        // While a list style is open its elements belong to the nested reader; names such as
        // "latin" or "srgbClr" must not reach the cases below.
        if (listReader) {
            listReader->start(name, attrs);
            return;
        }
        if (name == u"sld") {
            slide.hidden = isHiddenSlide(attrs);
        } else if (name == u"sp" || name == u"pic" || name == u"graphicFrame") {
            inShape = true;
            shape = PptxShape();
            style.reset();
        } else if (name == u"ph") {
            // Placeholder data is taken only before the text body, since the style is resolved
            // from it once the text begins.
            if (inShape && !inTextBody)
                style.readPlaceholder(attrs, shape);
        } else if (name == u"lstStyle") {
            // The reader fills style.own in place, before the first paragraph asks for a level.
            // List styles inside table cells are passed over because cells do not inherit.
            if (inShape && inTextBody && !inTable)
                listReader = std::make_unique<PptxListStyleReader>(style.own, &context.colors());
        } else if (name == u"tbl") {
            inTable = true;
        } else if (name == u"tc") {
            if (inTable)
                inCell = true;
        } else if (name == u"txBody") {
            inTextBody = true;
        } else if (name == u"p") {
            // A paragraph starts over at level 0, so one without "pPr" does not keep the level of
            // the paragraph before it.
            if (inTextBody || inCell) {
                inParagraph = true;
                paragraph = PptxParagraph();
                level = 0;
            }
        } else if (name == u"pPr") {
            if (inParagraph) {
                level = paragraphLevel(attrs);
                if (!attrs.value(QLatin1String("algn")).isEmpty())
                    paragraph.alignment = attrs.value(QLatin1String("algn")).toString();
            }
        } else if (name == u"r" || name == u"fld") {
            if (inParagraph) {
                inRun = true;
                run = PptxRun();
                // A table's cells keep the plain defaults.
                if (!inCell) {
                    // The level is already known here because "pPr" comes before the runs. Sizes
                    // stay in hundredths of a point in this variant: an inherited 2400 is stored
                    // as 2400, and a run's own sz="1800" then replaces it.
                    const PptxTextLevelStyle& inherited = style.level(context, level);
                    run.size = inherited.sizeHundredths.value_or(run.size);
                    run.bold = inherited.bold.value_or(false);
                    run.italic = inherited.italic.value_or(false);
                }
            }
        } else if (name == u"rPr") {
            if (inRun) {
                inRunProperties = true;
                bool ok = false;
                const int size = attrs.value(QLatin1String("sz")).toInt(&ok);
                if (ok)
                    run.size = size;
                // Only a stated attribute overrides the inherited value: b="0" switches inherited
                // bold off, while a missing b leaves it on.
                if (!attrs.value(QLatin1String("b")).isEmpty())
                    run.bold = isOn(attrs.value(QLatin1String("b")));
                if (!attrs.value(QLatin1String("i")).isEmpty())
                    run.italic = isOn(attrs.value(QLatin1String("i")));
            }
        } else if (name == u"latin" || name == u"ea") {
            if (inRunProperties && !attrs.value(QLatin1String("typeface")).isEmpty())
                run.font = attrs.value(QLatin1String("typeface")).toString();
        } else if (name == u"srgbClr") {
            if (inRunProperties && !attrs.value(QLatin1String("val")).isEmpty())
                run.color = attrs.value(QLatin1String("val")).toString();
        } else if (name == u"t") {
            // readElementText consumes everything up to and including the closing tag, so end() is
            // never called for "t".
            if (inRun)
                run.text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }

    void end(QStringView name)
    {
        // When the nested reader takes the tag, the flags below must stay as they are.
        if (endInNestedReader(listReader, name, {u"lstStyle"}))
            return;
        if (name == u"rPr") {
            inRunProperties = false;
        } else if (name == u"r" || name == u"fld") {
            // Runs without text are dropped here, but their paragraph is still kept, so blank
            // lines survive in this variant.
            if (inRun && !run.text.isEmpty())
                paragraph.runs.append(run);
            inRun = false;
        } else if (name == u"p") {
            // Inherited alignment is filled in at the end of the paragraph, when its own alignment
            // and level are settled. Table paragraphs are left as stated.
            if (inParagraph && paragraph.alignment.isEmpty() && !inCell)
                paragraph.alignment = style.level(context, level).alignment;
            if (inParagraph)
                shape.paragraphs.append(paragraph);
            inParagraph = false;
        } else if (name == u"txBody") {
            inTextBody = false;
        } else if (name == u"tc") {
            inCell = false;
        } else if (name == u"tbl") {
            inTable = false;
        } else if (name == u"sp" || name == u"pic" || name == u"graphicFrame") {
            // A shape is kept only if it has paragraphs, so a picture without text leaves nothing
            // behind in this variant.
            if (inShape && !shape.paragraphs.isEmpty())
                slide.shapes.append(shape);
            inShape = false;
        }
    }

private:
    PptxSlide& slide;
    const PptxSlideContext& context;
    ShapeTextStyle style;
    std::unique_ptr<PptxListStyleReader> listReader;
    PptxShape shape;
    PptxParagraph paragraph;
    PptxRun run;
    // Level of the current paragraph, used for its runs and again at its end.
    int level = 0;
    bool inShape = false, inTable = false, inCell = false, inTextBody = false;
    bool inParagraph = false, inRun = false, inRunProperties = false;
};

// The positioned variant: rectangles, fills, pictures, runs with their
// colours, and the tables of graphic frames. The rectangle comes only from
// the shape's own transform (an "ext" of an extension list says nothing
// about size), and the fill only from the shape properties' solid fill (not
// from its outline or its text).
class PositionedSlideWalk {
public:
    PositionedSlideWalk(PptxSlide& slide, const PptxSlideContext& context) : slide(slide), context(context) {}

    // The slide's own background, when it states one.
    PptxBackgroundFill background;

    void start(QXmlStreamReader& xml)
    {
        const QStringView name = xml.name();
        const QXmlStreamAttributes attrs = xml.attributes();
        // The parent must be taken before the push. Afterwards the current element is the last
        // entry of path, its parent the second last and its grandparent the third last.
        const QString parent = path.empty() ? QString() : path.back();
        path.push_back(name.toString());
        // The push above also happens for elements handed to a nested reader, because end() pops
        // for every end tag. Pushing only for own elements would unbalance path and break the
        // depth checks.
        if (listReader) {
            listReader->start(name, attrs);
            return;
        }
        if (backgroundReader) {
            backgroundReader->start(name, attrs);
            return;
        }
        if (name == u"sld") {
            slide.hidden = isHiddenSlide(attrs);
            return;
        }
        if (name == u"bg" && parent == u"cSld") {
            backgroundReader = std::make_unique<PptxBackgroundReader>(background, context.colors());
            return;
        }
        // A missing or unreadable attribute gives 0 points; "914400" gives 72.
        const auto emuAttribute = [&](const char* attribute) {
            return attrs.value(QLatin1String(attribute)).toDouble() * kPointsPerEmu;
        };
        const auto intAttribute = [&](const char* attribute, int fallback) {
            bool ok = false;
            const int value = attrs.value(QLatin1String(attribute)).toInt(&ok);
            return ok ? value : fallback;
        };
        if (name == u"sp" || name == u"pic" || name == u"graphicFrame") {
            inShape = true;
            inFrame = name == u"graphicFrame";
            // Depth of the shape element itself, counted after its push. The transform and fill
            // checks measure from here, so they work at whatever depth the shape sits.
            shapeDepth = path.size();
            shape = PptxShape();
            // Kind 1 stands for a picture and 0 for other shapes; a "blip" found later also turns
            // a shape into kind 1.
            shape.kind = name == u"pic" ? 1 : 0;
            style.reset();
        } else if (!inShape) {
            // Outside a shape nothing further is read, so the cases below can rely on inShape.
            if (name == u"txBody")
                inTextBody = true;
            return;
        } else if (name == u"off" && inShapeTransform()) {
            // setLeft and setTop move one edge and keep the opposite one, which changes the size.
            // With x at 72 points on a fresh rectangle the width becomes -72 until "ext" sets it.
            // This relies on "off" coming before "ext".
            shape.rect.setLeft(emuAttribute("x"));
            shape.rect.setTop(emuAttribute("y"));
        } else if (name == u"ext" && inShapeTransform()) {
            shape.rect.setWidth(emuAttribute("cx"));
            shape.rect.setHeight(emuAttribute("cy"));
        } else if (name == u"ph") {
            if (!inTextBody)
                style.readPlaceholder(attrs, shape);
        } else if (name == u"lstStyle") {
            if (inTextBody && !inCell)
                listReader = std::make_unique<PptxListStyleReader>(style.own, &context.colors());
        } else if (name == u"graphicData") {
            // Recorded on the slide for every graphic frame content, including frames that are
            // later left out for having no table rows.
            slide.graphicUris << attrs.value(QLatin1String("uri")).toString();
        } else if (name == u"gridCol") {
            if (inFrame && shape.table.columnWidths.size() < kMaxTableColumns)
                shape.table.columnWidths.append(emuAttribute("w"));
        } else if (name == u"tr") {
            if (inFrame) {
                inRow = true;
                row = PptxTableRow();
                row.height = emuAttribute("h");
            }
        } else if (name == u"tc") {
            if (inRow) {
                inCell = true;
                cell = PptxTableCell();
                // A span reaches no further than the grid: the table is
                // sized from its grid, never from what a cell claims.
                const qsizetype gridColumns = shape.table.columnWidths.size();
                // The grid columns are read before the rows, so their count is known here. With 3
                // columns a span of 5 becomes 3, and a span of 0 becomes 1. Without a grid the
                // column cap is the limit.
                cell.gridSpan = std::clamp(intAttribute("gridSpan", 1), 1,
                                           gridColumns > 0 ? int(gridColumns) : kMaxTableColumns);
                cell.rowSpan = std::max(1, intAttribute("rowSpan", 1));
                cell.hMerge = isOn(attrs.value(QLatin1String("hMerge")));
                cell.vMerge = isOn(attrs.value(QLatin1String("vMerge")));
            }
        } else if (name == u"txBody") {
            inTextBody = true;
        } else if (name == u"p") {
            if (inTextBody) {
                inParagraph = true;
                paragraph = PptxParagraph();
                level = 0;
            }
        } else if (name == u"pPr") {
            if (inParagraph && parent == u"p") {
                level = paragraphLevel(attrs);
                if (!attrs.value(QLatin1String("algn")).isEmpty())
                    paragraph.alignment = attrs.value(QLatin1String("algn")).toString();
                // The paragraph's current margin is the fallback; if it is still negative at the
                // paragraph's end, the inherited margin replaces it.
                paragraph.marginLeft = pptxMarginLeft(attrs, paragraph.marginLeft);
            }
        } else if (name == u"r" || name == u"fld") {
            if (inParagraph)
                startRun();
        } else if (name == u"br") {
            // A line break inside the paragraph.
            if (inParagraph && !inRun) {
                // A break is a run of its own holding one line separator, styled like its
                // neighbours. inRun stays set until the end of "br", so an "rPr" inside the break
                // applies to it.
                startRun();
                run.text = QChar(QChar::LineSeparator);
            }
        } else if (name == u"t") {
            if (inRun) {
                run.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // The closing tag of "t" was consumed by readElementText and end() will not see
                // it, so its entry is removed here. Otherwise path would grow by one for each text
                // and later depth checks would fail.
                path.pop_back();
            }
        } else if (name == u"rPr") {
            if (inRun) {
                bool ok = false;
                const int size = attrs.value(QLatin1String("sz")).toInt(&ok);
                // This variant stores whole points, and the division is integral: 1800 gives 18
                // and 1050 gives 10.
                if (ok)
                    run.size = size / 100;
                if (!attrs.value(QLatin1String("b")).isEmpty())
                    run.bold = isOn(attrs.value(QLatin1String("b")));
                if (!attrs.value(QLatin1String("i")).isEmpty())
                    run.italic = isOn(attrs.value(QLatin1String("i")));
            }
        } else if (name == u"blip") {
            // The attribute is looked up by its qualified name first, then without a prefix. The
            // id is a key into slide.images, which is filled from the slide's relationships.
            QString id = attrs.value(QLatin1String("r:embed")).toString();
            if (id.isEmpty())
                id = attrs.value(QLatin1String("embed")).toString();
            if (!id.isEmpty()) {
                shape.imageRId = id;
                shape.kind = 1;
            }
        } else if (name == u"bodyPr") {
            // Cells also have a text body; its insets and anchor must not overwrite those of the
            // frame.
            if (inTextBody && !inCell) {
                readPptxInsets(attrs, shape.textBody.insets);
                shape.textBody.anchor = attrs.value(QLatin1String("anchor")).toString();
            }
        } else if (name == u"normAutofit") {
            if (inTextBody && !inCell && parent == u"bodyPr") {
                // The fallbacks mean no change: full font size and no reduction of the line
                // spacing.
                shape.textBody.fontScale = shareAttribute(attrs, "fontScale", 1);
                shape.textBody.lineSpacingReduction = shareAttribute(attrs, "lnSpcReduction", 0);
            }
        } else if ((name == u"buChar" || name == u"buNone" || name == u"buAutoNum" || name == u"buBlip")
                   && inParagraph && parent == u"pPr") {
            readPptxBullet(name, attrs, paragraph.bullet);
        } else if (name == u"spcPct" || name == u"spcPts") {
            if (PptxSpacing* spacing = paragraphSpacing(parent))
                readPptxSpacing(name, attrs, *spacing);
        } else if (PptxColorScheme::isColorElement(name)) {
            // Dropped first, so that modifiers of a colour that is not kept cannot alter the one
            // stored before it.
            colorTarget = nullptr;
            if (parent != u"solidFill" || path.size() < 3)
                return;
            // The owner is the element around "solidFill". An outline's fill has "ln" as its owner
            // and is passed over. For the shape fill, "spPr" must also be a direct child of the
            // shape: with the shape at depth 4, its "spPr" has index 4 in path.
            const QString& owner = path[path.size() - 3];
            const QColor color = context.colors().baseColor(name, attrs);
            if (!color.isValid())
                return;
            if (owner == u"spPr" && path.size() - 3 == shapeDepth)
                colorTarget = &shape.fill;
            else if (owner == u"rPr" && inRun)
                colorTarget = &run.colorValue;
            // The base colour is stored first; child elements such as a luminance change then
            // modify it in place through the pointer, in document order.
            if (colorTarget)
                *colorTarget = color;
        } else if (colorTarget && PptxColorScheme::isColorElement(parent)) {
            PptxColorScheme::applyModifier(name, attrs, *colorTarget);
        }
    }

    void end(QStringView name)
    {
        // Popped before the nested readers are asked, to match the push that start() makes before
        // handing over.
        if (!path.empty())
            path.pop_back();
        if (endInNestedReader(listReader, name, {u"lstStyle"}) || endInNestedReader(backgroundReader, name, {u"bg"}))
            return;
        if (PptxColorScheme::isColorElement(name))
            colorTarget = nullptr;
        if (name == u"r" || name == u"fld" || (name == u"br" && inRun)) {
            if (inRun && !run.text.isEmpty())
                paragraph.runs.append(run);
            inRun = false;
        } else if (name == u"p") {
            // Unlike the text variant, a paragraph without runs is dropped. Inheritance waits
            // until here so that everything the paragraph states itself has been read.
            if (inParagraph && !paragraph.runs.isEmpty()) {
                if (!inCell)
                    inheritParagraphStyle();
                (inCell ? cell.paragraphs : shape.paragraphs).append(paragraph);
            }
            inParagraph = false;
        } else if (name == u"txBody") {
            inTextBody = false;
        } else if (name == u"tc") {
            if (inCell)
                row.cells.append(cell);
            inCell = false;
        } else if (name == u"tr") {
            if (inRow)
                shape.table.rows.append(row);
            inRow = false;
        } else if (name == u"sp" || name == u"pic" || name == u"graphicFrame") {
            // The box must be inherited before the size test below, or a placeholder without its
            // own transform would be dropped as having no size.
            if (inShape && shape.placeholder)
                inheritPlaceholderBox();
            // A graphic frame counts only if a table was read from it; one holding other content
            // is left out. Shapes without a positive width and height are left out as well.
            const bool drawable = !inFrame || !shape.table.rows.isEmpty();
            if (inShape && drawable && shape.rect.width() > 0 && shape.rect.height() > 0)
                slide.shapes.append(shape);
            inShape = inFrame = false;
        }
    }

private:
    // A run starts as its level of the shape's text style says; a table
    // cell's runs start from the plain defaults.
    void startRun()
    {
        // Starts from 18 points, not bold or italic. An inherited size of 2450 hundredths becomes
        // 24, and the colour is replaced only by a valid inherited one. The run's own "rPr" is
        // read afterwards and overrides these values.
        inRun = true;
        run = PptxRun();
        run.size = 18;
        if (inCell)
            return;
        const PptxTextLevelStyle& inherited = style.level(context, level);
        if (inherited.sizeHundredths)
            run.size = *inherited.sizeHundredths / 100;
        run.bold = inherited.bold.value_or(false);
        run.italic = inherited.italic.value_or(false);
        if (inherited.color.isValid())
            run.colorValue = inherited.color;
    }

    void inheritParagraphStyle()
    {
        // Each property is inherited separately, so a paragraph that states only its spacing still
        // gets the inherited margin and bullet. A negative marginLeft means not stated.
        const PptxTextLevelStyle& inherited = style.level(context, level);
        if (paragraph.alignment.isEmpty())
            paragraph.alignment = inherited.alignment;
        if (!paragraph.lineSpacing.stated)
            paragraph.lineSpacing = inherited.lineSpacing;
        if (!paragraph.spaceBefore.stated)
            paragraph.spaceBefore = inherited.spaceBefore;
        if (!paragraph.spaceAfter.stated)
            paragraph.spaceAfter = inherited.spaceAfter;
        if (paragraph.marginLeft < 0)
            paragraph.marginLeft = inherited.marginLeft;
        if (!paragraph.bullet)
            paragraph.bullet = inherited.bullet;
    }

    // A placeholder without a transform of its own sits in the box of its
    // layout's placeholder (or its master's), with their insets where it
    // states none.
    void inheritPlaceholderBox()
    {
        // The box is taken whole, position included, whenever the shape lacks a positive width or
        // height. If no usable box is inherited either, the shape keeps its own and end() leaves
        // it out.
        if (shape.rect.width() <= 0 || shape.rect.height() <= 0) {
            const QRectF inherited = context.placeholderRect(style.type, style.idx);
            if (!inherited.isEmpty())
                shape.rect = inherited;
        }
        if (shape.textBody.anchor.isEmpty())
            shape.textBody.anchor = context.placeholderAnchor(style.type, style.idx);
        // Works side by side: a stated left inset stays while the other three can come from the
        // placeholder.
        shape.textBody.insets =
            pptxInsetsOver(shape.textBody.insets, context.placeholderInsets(style.type, style.idx));
    }

    // A share attribute (see pptxShareValue), else `fallback`.
    static double shareAttribute(const QXmlStreamAttributes& attrs, const char* attribute, double fallback)
    {
        bool ok = false;
        const double share = pptxShareValue(attrs.value(QLatin1String(attribute)), ok);
        return ok ? share : fallback;
    }

    // The spacing of the current paragraph's own properties that `owner`
    // ("lnSpc", "spcBef", "spcAft") names; null anywhere else.
    PptxSpacing* paragraphSpacing(const QString& owner)
    {
        // Called with the current element already on path, so the expected tail is "pPr", then the
        // spacing element, then "spcPct" or "spcPts".
        if (!inParagraph || path.size() < 3 || path[path.size() - 3] != u"pPr")
            return nullptr;
        if (owner == u"lnSpc")
            return &paragraph.lineSpacing;
        if (owner == u"spcBef")
            return &paragraph.spaceBefore;
        if (owner == u"spcAft")
            return &paragraph.spaceAfter;
        return nullptr;
    }

    // "off" and "ext" directly inside the shape properties' "xfrm", or
    // directly inside a graphic frame's own "xfrm".
    bool inShapeTransform() const
    {
        // With "sp" at depth 4, "spPr" is 5, "xfrm" 6 and "off" 7, hence shapeDepth + 3. A graphic
        // frame holds its "xfrm" directly, which makes it one level less.
        if (path.size() < 3 || path[path.size() - 2] != u"xfrm")
            return false;
        if (inFrame)
            return path.size() == shapeDepth + 2;
        return path.size() == shapeDepth + 3 && path[path.size() - 3] == u"spPr";
    }

    PptxSlide& slide;
    // Held by reference, so the context must outlive the walk.
    const PptxSlideContext& context;
    ShapeTextStyle style;
    std::unique_ptr<PptxListStyleReader> listReader;
    std::unique_ptr<PptxBackgroundReader> backgroundReader;
    QColor* colorTarget = nullptr; // the colour the modifiers being read change
    int level = 0;
    PptxShape shape;
    // Row, cell, paragraph and run are scratch objects: each is reset at its start tag and copied
    // into its owner at its end tag.
    PptxTableRow row;
    PptxTableCell cell;
    PptxParagraph paragraph;
    PptxRun run;
    std::vector<QString> path; // names of the open elements
    size_t shapeDepth = 0;
    bool inShape = false, inFrame = false, inRow = false, inCell = false;
    bool inTextBody = false, inParagraph = false, inRun = false;
};

// The walk needs only start(xml) and end(name); start may itself read ahead in the stream. A parse
// error makes atEnd() true, so the loop stops and the shapes finished by then stay in the slide.
template <typename Walk>
void walkSlide(const QByteArray& bytes, Walk& walk)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
            walk.start(xml);
        else if (token == QXmlStreamReader::EndElement)
            walk.end(xml.name());
    }
}

// Must run before readSlide, which looks up the slide's background picture in slide.images.
// Pictures are stored by relationship id, the same key that a shape's imageRId holds; parts that
// read as empty are skipped.
void loadSlidePictures(opcContainer* container, const QString& partName, PptxSlide& slide)
{
    const QMap<QString, QString> rels = partRelationships(container, partName);
    for (auto it = rels.constBegin(); it != rels.constEnd(); ++it) {
        if (!isPictureTarget(it.value()))
            continue;
        const QByteArray bytes = readPart(container, it.value());
        if (bytes.isEmpty())
            continue;
        slide.images.insert(it.key(), bytes);
        qDebug().noquote() << "[PptxToPdf] Loaded image:" << it.key() << "->" << it.value();
    }
}

// One slide against what its layout and master give it.
void readSlide(const QByteArray& slideXml, PptxReaderVariant variant, const PptxSlideContext& context,
               PptxSlide& out)
{
    if (variant == PptxReaderVariant::Text) {
        TextSlideWalk walk(out, context);
        walkSlide(slideXml, walk);
        return;
    }
    PositionedSlideWalk walk(out, context);
    walkSlide(slideXml, walk);
    // A background the slide states replaces the inherited one as a whole; the two are never
    // mixed.
    const PptxBackgroundFill& fill = walk.background.stated ? walk.background : context.background;
    if (fill.color.isValid())
        out.background = fill.color;
    // Relationship ids mean something only within their own part. The slide's id is looked up
    // among the slide's pictures, while an inherited picture comes as bytes already read with the
    // context.
    if (walk.background.stated)
        out.backgroundImage = out.images.value(fill.imageRId);
    else
        out.backgroundImage = context.backgroundImage;
}

} // namespace

// Reads a slide on its own, without a package, so nothing is inherited from a layout or master.
// The result is true even for malformed XML; what was read until the error is in `out`.
bool parseSlideXml(const QByteArray& slideXml, PptxReaderVariant variant, PptxSlide& out)
{
    readSlide(slideXml, variant, emptyContext(), out);
    return true;
}

bool readSlideSize(const QByteArray& presentationXml, PptxPresentation& out)
{
    QXmlStreamReader xml(presentationXml);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"sldSz")
            continue;
        const QXmlStreamAttributes attrs = xml.attributes();
        // A missing attribute leaves the value already in `out`, so the caller's default size
        // holds.
        if (!attrs.value(QLatin1String("cx")).isEmpty())
            out.widthEmu = attrs.value(QLatin1String("cx")).toDouble();
        if (!attrs.value(QLatin1String("cy")).isEmpty())
            out.heightEmu = attrs.value(QLatin1String("cy")).toDouble();
        qDebug().noquote() << "[PptxToPdf] Slide size:" << out.widthEmu << "x" << out.heightEmu << "EMU";
    }
    return true;
}

// Slides are added to `out` without clearing it, and the result says whether it holds any. A
// package whose slides are all unreadable, or all hidden in the positioned variant, gives false
// for an empty `out`.
bool parsePptx(const QString& path, PptxReaderVariant variant, PptxPresentation& out)
{
    const bool positioned = variant == PptxReaderVariant::Positioned;
    const char* tag = positioned ? "[PptxToPdf]" : "[PptxToDocx]";
    if (!positioned)
        qDebug().noquote() << "[PptxToDocx] parsePptx called for:" << path;
    // Declared before the reader so that it is destroyed after it: the library session spans the
    // whole use of the package.
    const OpcLibrarySession library;
    if (!library.ok()) {
        if (positioned)
            qWarning().noquote() << "[PptxToPdf] Failed to init libooxml";
        return false;
    }
    OpcPackageReader reader;
    QString error;
    if (!reader.open(path, &error)) {
        if (positioned)
            qWarning().noquote() << "[PptxToPdf]" << error << path;
        else
            qDebug().noquote() << "[PptxToDocx] FAIL:" << error;
        return false;
    }
    const QByteArray presentation = readPart(reader.container, QStringLiteral("ppt/presentation.xml"));
    if (positioned) {
        qDebug().noquote() << "[PptxToPdf] Opened OPC container:" << path;
        if (!presentation.isEmpty())
            readSlideSize(presentation, out);
    }
    const PptxListStyle defaults = readPptxDefaultTextStyle(presentation);
    // Reading a context means parsing layout, master and theme, so it is done once per layout: 40
    // slides on 2 layouts need 2 reads.
    QHash<QString, std::shared_ptr<const PptxSlideContext>> contexts; // by layout part
    int n = 0;
    for (const SlideEntry& entry : listSlides(reader.container)) {
        // Counts every listed slide, also unreadable and hidden ones, so the numbers logged follow
        // the presentation's order rather than the position in out.slides.
        ++n;
        const QByteArray bytes = readPart(reader.container, entry.first);
        if (bytes.isEmpty())
            continue;
        const QString layout = pptxRelatedPart(reader.container, entry.first, "slideLayout");
        // The reference points into the hash and is valid only until the next insertion, so it is
        // fetched anew for each slide.
        std::shared_ptr<const PptxSlideContext>& context = contexts[layout];
        if (!context)
            context = std::make_shared<const PptxSlideContext>(
                PptxSlideContext::read(reader.container, layout, defaults));
        PptxSlide slide;
        if (positioned)
            loadSlidePictures(reader.container, entry.first, slide);
        readSlide(bytes, variant, *context, slide);
        // The flag is known only after the slide has been read. The text variant keeps hidden
        // slides, with the flag set in the result.
        if (positioned && slide.hidden) {
            qDebug().noquote() << tag << "Hidden slide" << n << entry.first << "left out";
            continue;
        }
        out.slides.append(slide);
        qDebug().noquote() << tag << "Parsed slide" << n << entry.first << "with" << slide.shapes.size() << "shapes";
    }
    reader.close();
    return !out.slides.isEmpty();
}
