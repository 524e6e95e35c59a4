/*
 * Supplies the markup before and after a slide's shapes; both halves must be used together, since
 * the closing ends elements the opening starts.
 */
#include "ooxml/slide_frame.h"

#include "ooxml/presentation_xml_texts.h"

std::string slideFrameOpening(int64_t cx, int64_t cy)
{
    return std::string(PresentationXml::kDeclaration) + "<p:sld" + PresentationXml::rootNamespaces()
           + "><p:cSld><p:spTree>" + PresentationXml::shapeTreeGroup(cx, cy);
}

std::string slideFrameClosing()
{
    return "</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>";
}
