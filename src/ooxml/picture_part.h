#pragma once

#include "platform/opc/opc.h"

#include <cstdint>
#include <string>
#include <vector>

// Stores PNG bytes as the part `partName` and relates it from `source` under
// `relId` with the image relationship type. False, and no relationship, when
// the part could not be made or written, so no relationship ever points at a
// missing picture.
bool addPicturePart(opcContainer* container, opcPart source, const std::string& partName, const std::string& relId,
                    const std::vector<uint8_t>& png);
