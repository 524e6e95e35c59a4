/*
 * Builds the parts a presentation package needs before any slide content exists, and wires them
 * together with relationships. Small builders return whole XML texts, and
 * writePresentationSkeleton stores them in the container. It leaves the presentation part without
 * text, because the slide list is known only later: the caller adds slides with addSlidePart and
 * then writes the result of buildPresentationXml. The relationship ids are literals that occur
 * both in the XML texts and in the opcRelationAdd calls, so a change to one must be made in the
 * other.
 */
#include "ooxml/presentation_skeleton.h"

#include "ooxml/ooxml_names.h"
#include "ooxml/opc_package_writer.h"
#include "ooxml/presentation_xml_texts.h"

namespace {

constexpr char kPresentationPart[] = "ppt/presentation.xml";
constexpr char kThemePart[] = "ppt/theme/theme1.xml";
constexpr char kMasterPart[] = "ppt/slideMasters/slideMaster1.xml";
constexpr char kLayoutPart[] = "ppt/slideLayouts/slideLayout1.xml";
constexpr char kPresPropsPart[] = "ppt/presProps.xml";
constexpr char kTableStylesPart[] = "ppt/tableStyles.xml";
constexpr char kViewPropsPart[] = "ppt/viewProps.xml";

// Leaves the root tag open, without its ">", so the caller ends it with ">" before children or
// "/>" for an empty root. Extra attributes must begin with a space, as they are appended directly
// after the namespaces.
std::string pmlRoot(const char* element, const char* attributes = "")
{
    return std::string(PresentationXml::kDeclaration) + "<" + element + PresentationXml::rootNamespaces()
           + attributes;
}

std::string srgb(const char* element, const char* value)
{
    return std::string("<a:") + element + "><a:srgbClr val=\"" + value + "\"/></a:" + element + ">";
}

// The lists of a theme's format scheme need at least three entries each, for subtle, moderate and
// intense; repeating one entry meets that minimum.
std::string threeTimes(const std::string& text)
{
    return text + text + text;
}

std::string themeXml()
{
    // phClr stands for the colour given by the shape that refers to this theme style, so one fill
    // entry serves any accent.
    const std::string placeholderFill = "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>";
    std::string xml = std::string(PresentationXml::kDeclaration) + "<a:theme xmlns:a=\""
                      + OoxmlNames::kNsDrawingMain + "\" name=\"Office Theme\"><a:themeElements>";
    xml += "<a:clrScheme name=\"Office\">"
           "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
           "<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1>";
    xml += srgb("dk2", "44546A") + srgb("lt2", "E7E6E6") + srgb("accent1", "4472C4") + srgb("accent2", "ED7D31")
           + srgb("accent3", "A5A5A5") + srgb("accent4", "FFC000") + srgb("accent5", "5B9BD5")
           + srgb("accent6", "70AD47") + srgb("hlink", "0563C1") + srgb("folHlink", "954F72");
    xml += "</a:clrScheme>";
    xml += "<a:fontScheme name=\"Office\">"
           "<a:majorFont><a:latin typeface=\"Calibri Light\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:majorFont>"
           "<a:minorFont><a:latin typeface=\"Calibri\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:minorFont>"
           "</a:fontScheme>";
    xml += "<a:fmtScheme name=\"Office\"><a:fillStyleLst>" + threeTimes(placeholderFill) + "</a:fillStyleLst>";
    xml += "<a:lnStyleLst>";
    // Line widths are in EMU, 12700 to the point: 0.5, 1 and 1.5 points.
    for (const char* width : {"6350", "12700", "19050"})
        xml += std::string("<a:ln w=\"") + width + "\">" + placeholderFill + "</a:ln>";
    xml += "</a:lnStyleLst>";
    xml += "<a:effectStyleLst>" + threeTimes("<a:effectStyle><a:effectLst/></a:effectStyle>") + "</a:effectStyleLst>";
    xml += "<a:bgFillStyleLst>" + threeTimes(placeholderFill) + "</a:bgFillStyleLst></a:fmtScheme>";
    xml += "</a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/></a:theme>";
    return xml;
}

// A null slideName leaves the name attribute out, as the master does; the layout passes "Blank".
// The tree holds just its own group with zero extents, and no shapes.
std::string emptyShapeTree(const char* slideName = nullptr)
{
    std::string xml = "<p:cSld";
    if (slideName)
        xml += std::string(" name=\"") + slideName + "\"";
    return xml + "><p:spTree>" + PresentationXml::shapeTreeGroup(0, 0) + "</p:spTree></p:cSld>";
}

std::string masterXml()
{
    std::string xml = pmlRoot("p:sldMaster") + ">" + emptyShapeTree();
    // Maps the colour roles used by slides to the theme's slots, so bg1 resolves to lt1 and tx1 to
    // dk1.
    xml += "<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" accent2=\"accent2\""
           " accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" hlink=\"hlink\""
           " folHlink=\"folHlink\"/>";
    // The r:id must equal the id of the master's relationship to the layout in
    // writePresentationSkeleton. Master and layout ids share one number space starting at
    // 2147483648; the master takes that value in buildPresentationXml, so the layout gets the next
    // one.
    xml += "<p:sldLayoutIdLst><p:sldLayoutId id=\"2147483649\" r:id=\"rIdLayout1\"/></p:sldLayoutIdLst></p:sldMaster>";
    return xml;
}

std::string layoutXml()
{
    // masterClrMapping keeps the master's colour map instead of overriding it.
    return pmlRoot("p:sldLayout", " type=\"blank\" preserve=\"1\"") + ">" + emptyShapeTree("Blank")
           + "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>";
}

std::string presPropsXml()
{
    return pmlRoot("p:presentationPr") + "/>";
}

std::string tableStylesXml()
{
    return std::string(PresentationXml::kDeclaration) + "<a:tblStyleLst xmlns:a=\"" + OoxmlNames::kNsDrawingMain
           + "\" def=\"{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}\"/>";
}

std::string viewPropsXml()
{
    return pmlRoot("p:viewPr")
           + "><p:normalViewPr><p:restoredLeft sz=\"15620\"/><p:restoredTop sz=\"94660\"/></p:normalViewPr>"
             "<p:slideViewPr><p:cSldViewPr><p:cViewPr varScale=\"1\"><p:scale><a:sx n=\"100\" d=\"100\"/>"
             "<a:sy n=\"100\" d=\"100\"/></p:scale><p:origin x=\"0\" y=\"0\"/></p:cViewPr><p:guideLst/>"
             "</p:cSldViewPr></p:slideViewPr></p:viewPr>";
}

// Returns the handle so the caller can use the part as the source of relationships, as it does for
// the master and the layout. The theme and the property parts are only targets, so their handles
// are dropped.
opcPart writePart(opcContainer* container, const char* name, const char* contentType, const std::string& text)
{
    const opcPart part = opcPartCreate(container, name, contentType, 0);
    writePartBytes(container, part, text);
    return part;
}

} // namespace

opcPart writePresentationSkeleton(opcContainer* container, PresentationPropertyParts propertyParts)
{
    using namespace OoxmlNames;
    // Created before the other parts because its handle is the source of the relationships added
    // below.
    const opcPart presentation = opcPartCreate(container, kPresentationPart, kCtPresentation, 0);
    if (!presentation)
        return nullptr;
    // The null source makes this a relationship of the package itself, which is how a reader finds
    // the main document part.
    opcRelationAdd(container, nullptr, "rIdPres", kPresentationPart, kRelOfficeDocument);

    writePart(container, kThemePart, kCtTheme, themeXml());
    opcRelationAdd(container, presentation, "rIdTheme1", kThemePart, kRelTheme);

    const opcPart master = writePart(container, kMasterPart, kCtSlideMaster, masterXml());
    // buildPresentationXml refers to the master by this id, "rIdMaster1".
    opcRelationAdd(container, presentation, "rIdMaster1", kMasterPart, kRelSlideMaster);
    opcRelationAdd(container, master, "rIdTheme", kThemePart, kRelTheme);

    const opcPart layout = writePart(container, kLayoutPart, kCtSlideLayout, layoutXml());
    opcRelationAdd(container, layout, "rIdMaster", kMasterPart, kRelSlideMaster);
    // Master and layout point at each other, so this relationship waits until both exist. Its id
    // is the one masterXml puts into the layout list.
    opcRelationAdd(container, master, "rIdLayout1", kLayoutPart, kRelSlideLayout);

    // Each property part is written together with its relationship, so omitting them leaves no
    // relationship to an absent part.
    if (propertyParts == PresentationPropertyParts::Written) {
        writePart(container, kPresPropsPart, kCtPresProps, presPropsXml());
        opcRelationAdd(container, presentation, "rIdPresProps", kPresPropsPart, kRelPresProps);
        writePart(container, kTableStylesPart, kCtTableStyles, tableStylesXml());
        opcRelationAdd(container, presentation, "rIdTableStyles", kTableStylesPart, kRelTableStyles);
        writePart(container, kViewPropsPart, kCtViewProps, viewPropsXml());
        opcRelationAdd(container, presentation, "rIdViewProps", kViewPropsPart, kRelViewProps);
    }
    return presentation;
}

std::string slidePartName(int number)
{
    return "ppt/slides/slide" + std::to_string(number) + ".xml";
}

std::string slideRelId(int number)
{
    return "rIdSlide" + std::to_string(number);
}

opcPart addSlidePart(opcContainer* container, opcPart presentation, int number)
{
    // Held in a local so that the pointer from c_str() stays valid for both calls that use it.
    const std::string name = slidePartName(number);
    const opcPart slide = opcPartCreate(container, name.c_str(), OoxmlNames::kCtSlide, 0);
    if (!slide)
        return nullptr;
    // slideRelId gives the same id that the slideCount form of buildPresentationXml lists for this
    // number, which ties the list entry to the part.
    opcRelationAdd(container, presentation, slideRelId(number).c_str(), name.c_str(), OoxmlNames::kRelSlide);
    opcRelationAdd(container, slide, "rIdLayout", kLayoutPart, OoxmlNames::kRelSlideLayout);
    return slide;
}

std::string buildPresentationXml(const PresentationSlideList& slides, int64_t cx, int64_t cy)
{
    std::string xml = pmlRoot("p:presentation", " saveSubsetFonts=\"1\"") + ">";
    xml += "<p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rIdMaster1\"/></p:sldMasterIdLst>";
    xml += "<p:sldIdLst>";
    // 256 is the smallest slide id the format allows. Ids follow the position in the list, not the
    // slide number, so the third entry gets 258.
    int id = 256;
    // relId goes into the attribute unescaped, so it must hold no XML special characters.
    for (const PresentationSlide& slide : slides)
        xml += "<p:sldId id=\"" + std::to_string(id++) + "\" r:id=\"" + slide.relId + "\"/>";
    xml += "</p:sldIdLst>";
    xml += "<p:sldSz cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\" type=\"custom\"/>";
    // Notes pages turn the slide's sides round: a 9144000 x 6858000 slide gives 6858000 x 9144000.
    xml += "<p:notesSz cx=\"" + std::to_string(cy) + "\" cy=\"" + std::to_string(cx) + "\"/>";
    xml += "</p:presentation>";
    return xml;
}

// Zero or a negative slideCount gives an empty slide list. Numbers start at 1, so the ids match
// slides added as 1 to slideCount.
std::string buildPresentationXml(int slideCount, int64_t cx, int64_t cy)
{
    PresentationSlideList slides;
    for (int n = 1; n <= slideCount; ++n)
        slides.push_back({slideRelId(n), slidePartName(n)});
    return buildPresentationXml(slides, cx, cy);
}
