#pragma once

#include "platform/opc/opc.h"

namespace Varnethert {

// Lays the parts every converted Word document starts with into a freshly
// opened container: the content types of relationships, XML and PNG, the
// document properties, the main document part and its styles part. Returns
// the main document part, which the caller fills and relates pictures to.
opcPart startDocxPackage(opcContainer* container, const char* stylesXml);

} // namespace Varnethert
