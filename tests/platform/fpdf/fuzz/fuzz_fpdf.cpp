// libFuzzer target: loading, the object walk and the text page of any bytes.

#include "platform/fpdf/fpdf.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Drives the PDF layer with arbitrary bytes: each input is loaded as a document, and up to three
// pages have their object trees walked, their text queried and a small bitmap rendered. Returned
// values are mostly dropped, because a fuzz target looks for crashes and hangs, not wrong answers.
// The recursive walk and the text reader serve the libFuzzer entry point, which closes each handle
// before the document it came from.
void walk(FPDF_PAGEOBJECT object, int depth)
{
    // Lookups are passed in unchecked, so null ends here. Depths 0 to 64 are visited, which bounds
    // the recursion on nested forms.
    if (!object || depth > 64)
        return;
    float l, b, r, t;
    FPDFPageObj_GetBounds(object, &l, &b, &r, &t);
    FS_MATRIX m;
    FPDFPageObj_GetMatrix(object, &m);
    switch (FPDFPageObj_GetType(object)) {
    case FPDF_PAGEOBJ_PATH: {
        const int n = FPDFPath_CountSegments(object);
        for (int i = 0; i < n; ++i) {
            FPDF_PATHSEGMENT s = FPDFPath_GetPathSegment(object, i);
            float x, y;
            FPDFPathSegment_GetPoint(s, &x, &y);
            FPDFPathSegment_GetType(s);
            FPDFPathSegment_GetClose(s);
        }
        break;
    }
    case FPDF_PAGEOBJ_FORM: {
        const int n = FPDFFormObj_CountObjects(object);
        for (int i = 0; i < n; ++i)
            walk(FPDFFormObj_GetObject(object, (unsigned long)i), depth + 1);
        break;
    }
    default:
        break;
    }
}

void readText(FPDF_TEXTPAGE text)
{
    const int n = FPDFText_CountChars(text);
    for (int i = 0; i < n; ++i) {
        FPDFText_GetUnicode(text, i);
        double l, r, b, t;
        FPDFText_GetCharBox(text, i, &l, &r, &b, &t);
        FPDFText_GetFontSize(text, i);
        FS_MATRIX m;
        FPDFText_GetMatrix(text, i, &m);
        char name[256];
        int flags;
        FPDFText_GetFontInfo(text, i, name, sizeof name, &flags);
        unsigned int cr, cg, cb, ca;
        FPDFText_GetFillColor(text, i, &cr, &cg, &cb, &ca);
    }
    const int rects = FPDFText_CountRects(text, 0, n);
    std::vector<FPDF_WCHAR> buffer;
    for (int i = 0; i < rects && i < 200; ++i) {
        double l, t, r, b;
        if (!FPDFText_GetRect(text, i, &l, &t, &r, &b))
            continue;
        // The first call, without a buffer, only measures. A result of 12 makes 13 slots, and the
        // extra one keeps data() usable when the length is zero.
        const int units = FPDFText_GetBoundedText(text, l, t, r, b, nullptr, 0);
        buffer.assign(size_t(units > 0 ? units : 0) + 1, 0);
        FPDFText_GetBoundedText(text, l, t, r, b, buffer.data(), units + 1);
        FPDFText_GetCharIndexAtPos(text, l, t, 5, 5);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A function-local static runs the library setup once per process, however many inputs follow.
    static bool initialised = (FPDF_InitLibrary(), true);
    (void)initialised;
    // Inputs above 16,777,216 bytes are skipped, which also keeps the int cast below in range.
    if (size > (1u << 24))
        return 0;
    FPDF_DOCUMENT document = FPDF_LoadMemDocument(data, int(size), nullptr);
    if (!document) {
        FPDF_GetLastError();
        return 0;
    }
    const int pages = FPDF_GetPageCount(document);
    for (int p = 0; p < pages && p < 3; ++p) {
        FPDF_PAGE page = FPDF_LoadPage(document, p);
        if (!page)
            continue;
        FPDF_GetPageWidthF(page);
        FPDF_GetPageHeightF(page);
        const int count = FPDFPage_CountObjects(page);
        for (int i = 0; i < count; ++i)
            walk(FPDFPage_GetObject(page, i), 0);
        FPDF_TEXTPAGE text = FPDFText_LoadPage(page);
        if (text) {
            readText(text);
            FPDFText_ClosePage(text);
        }
        FPDF_BITMAP bitmap = FPDFBitmap_Create(48, 64, 1);
        if (bitmap) {
            FPDFBitmap_FillRect(bitmap, 0, 0, 48, 64, 0xFFFFFFFF);
            // With p below 3, the rotation argument takes the values 0, 1 and 2.
            FPDF_RenderPageBitmap(bitmap, page, 0, 0, 48, 64, p % 4, FPDF_ANNOT);
            FPDFBitmap_Destroy(bitmap);
        }
        int x, y;
        FPDF_PageToDevice(page, 0, 0, 48, 64, 0, 10, 10, &x, &y);
        FPDF_ClosePage(page);
    }
    FPDF_CloseDocument(document);
    return 0;
}
