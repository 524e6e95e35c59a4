/*
 * Builds a worksheet's drawing XML by joining one anchor element per picture inside a single root.
 * The root declares the xdr, a and r prefixes, and the anchors use them without declaring them
 * again, so an anchor is valid only inside that root.
 */
#include "export/xlsx_drawing_xml.h"

#include "ooxml/ooxml_names.h"
#include "ooxml/xml_escape_text.h"

#include <cmath>
#include <cstdint>

namespace Varnethert {

namespace {

constexpr double kEmuPerPoint = 12700;

// Converts points to whole EMU, dropping the fraction: 1.5 points give 19050. Negative, infinite
// and NaN sizes become 0, since an extent cannot be negative and a non-finite double has no
// defined integer conversion.
std::string emu(double points)
{
    const double value = points * kEmuPerPoint;
    return std::to_string(std::isfinite(value) && value > 0 ? int64_t(value) : int64_t(0));
}

std::string markerXml(const char* element, int col, int row)
{
    return std::string("<xdr:") + element + "><xdr:col>" + std::to_string(col) + "</xdr:col><xdr:colOff>0</xdr:colOff>"
           + "<xdr:row>" + std::to_string(row) + "</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:" + element + ">";
}

std::string anchorXml(const XlsxPictureAnchor& picture)
{
    const std::string k = std::to_string(picture.number);
    // Marker positions are zero-based and the end marker is the next cell's corner: row 4 runs
    // from column 0, row 4 to column 1, row 5, which is cell A5.
    return "<xdr:twoCellAnchor editAs=\"oneCell\">" + markerXml("from", 0, picture.row)
           + markerXml("to", 1, picture.row + 1) + "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"" + k
           + "\" name=\"Picture" + k + "\"/><xdr:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr>"
           + "</xdr:nvPicPr><xdr:blipFill><a:blip r:embed=\"" + xmlEscapeText(picture.relId)
           + "\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
           + "<a:ext cx=\"" + emu(picture.width) + "\" cy=\"" + emu(picture.height) + "\"/></a:xfrm>"
           + "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic><xdr:clientData/>"
           + "</xdr:twoCellAnchor>";
}

} // namespace

std::string buildXlsxDrawingXml(const std::vector<XlsxPictureAnchor>& pictures)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    xml += std::string("<xdr:wsDr xmlns:xdr=\"") + OoxmlNames::kNsSpreadsheetDrawing + "\" xmlns:a=\""
           + OoxmlNames::kNsDrawingMain + "\" xmlns:r=\"" + OoxmlNames::kNsRelationships + "\">";
    for (const XlsxPictureAnchor& picture : pictures)
        xml += anchorXml(picture);
    return xml + "</xdr:wsDr>";
}

} // namespace Varnethert
