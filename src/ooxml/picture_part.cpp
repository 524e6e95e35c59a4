/*
 * Adds one PNG image to a package as a part, then links it from another part, stopping at the
 * first step that fails.
 */
#include "ooxml/picture_part.h"

#include "ooxml/ooxml_names.h"
#include "ooxml/opc_package_writer.h"

bool addPicturePart(opcContainer* container, opcPart source, const std::string& partName, const std::string& relId,
                    const std::vector<uint8_t>& png)
{
    const opcPart part = opcPartCreate(container, partName.c_str(), OoxmlNames::kCtPng, 0);
    if (!part
        || !writePartBytes(container, part, reinterpret_cast<const char*>(png.data()), static_cast<uint32_t>(png.size())))
        return false;
    // The bytes are stored by now; a relationship the library refuses still gives false.
    return opcRelationAdd(container, source, relId.c_str(), partName.c_str(), OoxmlNames::kRelImage)
           != OPC_RELATION_INVALID;
}
