/*
 * Builds the two markup fragments that the skeleton and the slide frame insert after a root's name
 * and at the start of a shape tree.
 */
#include "ooxml/presentation_xml_texts.h"

#include "ooxml/ooxml_names.h"

namespace PresentationXml {

std::string rootNamespaces()
{
    return std::string(" xmlns:a=\"") + OoxmlNames::kNsDrawingMain + "\" xmlns:r=\"" + OoxmlNames::kNsRelationships
           + "\" xmlns:p=\"" + OoxmlNames::kNsPresentationMain + "\"";
}

std::string shapeTreeGroup(long long cx, long long cy)
{
    // Used for both ext and chExt: with equal sizes and zero offsets, child shapes keep slide
    // coordinates unscaled.
    const std::string ext = "cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"";
    return "<p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
           "<p:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext "
           + ext + "/><a:chOff x=\"0\" y=\"0\"/><a:chExt " + ext + "/></a:xfrm></p:grpSpPr>";
}

} // namespace PresentationXml
