#pragma once

#include <QStringList>

#include <array>

#include "jobs/catalogue/conversion_option.h"

namespace Varnethert {

// One task group of the home page, and what the conversion page uses for a
// kind value that does not belong to it.
struct ConversionGroup {
    int category = -1;              // a ConvertCategory value
    const char* iconKey = "";
    const char* sectionTitle = "";  // home page context
    bool expandedAtStart = false;
    std::array<const char*, 6> columnHeaders{}; // conversion page context
    // For a kind value of another group (or of none).
    QStringList otherKindExtensions;
    const char* otherKindFilter = nullptr;
    FileDetail detail = FileDetail::PageCount;
};

} // namespace Varnethert
