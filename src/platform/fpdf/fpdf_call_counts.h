#pragma once

// How often the costly calls of the PDF library have run in this process:
// pages loaded, text pages built, pages rendered. Lets a test check how much
// work a conversion asks of the library; not part of the PDF interface
// proper.

#include "platform/fpdf/fpdf.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FPDF_CALL_COUNTS_ {
    long pageLoads;     // FPDF_LoadPage
    long textPageLoads; // FPDFText_LoadPage
    long pageRenders;   // FPDF_RenderPageBitmap
} FPDF_CALL_COUNTS;

FPDF_EXPORT FPDF_CALL_COUNTS FPDF_GetCallCounts(void);

#ifdef __cplusplus
}
#endif
