// The fuzz target drops MuPDF's messages: damaged input produces many.

#include "platform/fpdf/fpdf_internal.h"

namespace kfpdf {

void logWarning(const char*, const char*) {}
void logDebug(const char*, const char*) {}

} // namespace kfpdf
