// MuPDF's warnings and caught errors, sent to the application's log.

#include "platform/fpdf/fpdf_internal.h"

#include <QtGlobal>

namespace kfpdf {

void logWarning(const char* what, const char* message)
{
    if (what)
        qWarning("[MuPDF] %s: %s", what, message ? message : "");
    else
        qWarning("[MuPDF] %s", message ? message : "");
}

void logDebug(const char* what, const char* message)
{
    if (what)
        qDebug("[MuPDF] %s: %s", what, message ? message : "");
    else
        qDebug("[MuPDF] %s", message ? message : "");
}

} // namespace kfpdf
