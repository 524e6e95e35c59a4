#pragma once

// Namespaces and content types of the package's own parts.
#define OPC_NS_CONTENT_TYPES "http://schemas.openxmlformats.org/package/2006/content-types"
#define OPC_NS_RELATIONSHIPS "http://schemas.openxmlformats.org/package/2006/relationships"
#define OPC_CT_RELATIONSHIPS "application/vnd.openxmlformats-package.relationships+xml"
