/*
 * Hooks a stop flag into the library for the current thread and unhooks it on destruction.
 */
#include "pdf/pdf_read_stop_scope.h"

#include "platform/fpdf/fpdf.h"

namespace Varnethert {

namespace {

FPDF_BOOL flagIsSet(void* user)
{
    return static_cast<const std::atomic<bool>*>(user)->load();
}

} // namespace

PdfReadStopScope::PdfReadStopScope(const std::atomic<bool>& stopFlag)
{
    // Only the flag's address is passed, so it must outlive this scope.
    KFPDF_SetThreadStopCheck(flagIsSet, const_cast<std::atomic<bool>*>(&stopFlag));
}

PdfReadStopScope::~PdfReadStopScope()
{
    KFPDF_SetThreadStopCheck(nullptr, nullptr);
}

} // namespace Varnethert
