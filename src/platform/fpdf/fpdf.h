#pragma once

// Kalembrite's PDF library interface: documents, pages, text pages, page
// objects, path segments and BGRA rendering. Every coordinate it reports is in
// the page's displayed space (points, origin at the bottom-left of the visible
// page, y up), with the page rotation and the crop box origin already applied.
//
// Not thread-safe: the application serialises every call with one
// process-wide lock. No function throws.

#include <cstddef>

#if defined(KALEMBRITE_FPDF_BUILDING)
#define FPDF_EXPORT __attribute__((visibility("default")))
#else
#define FPDF_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct fpdf_document_t__* FPDF_DOCUMENT;
typedef struct fpdf_page_t__* FPDF_PAGE;
typedef struct fpdf_textpage_t__* FPDF_TEXTPAGE;
typedef struct fpdf_pageobject_t__* FPDF_PAGEOBJECT;
typedef struct fpdf_pathsegment_t__* FPDF_PATHSEGMENT;
typedef struct fpdf_bitmap_t__* FPDF_BITMAP;

typedef int FPDF_BOOL;
typedef unsigned long FPDF_DWORD;
typedef const char* FPDF_BYTESTRING;
typedef unsigned short FPDF_WCHAR;

// x' = a·x + c·y + e, y' = b·x + d·y + f
typedef struct FS_MATRIX_ {
    float a;
    float b;
    float c;
    float d;
    float e;
    float f;
} FS_MATRIX;

// FPDF_GetLastError codes.
#define FPDF_ERR_SUCCESS 0
#define FPDF_ERR_UNKNOWN 1
#define FPDF_ERR_FILE 2
#define FPDF_ERR_FORMAT 3
#define FPDF_ERR_PASSWORD 4
#define FPDF_ERR_SECURITY 5
#define FPDF_ERR_PAGE 6

// FPDF_RenderPageBitmap flags.
#define FPDF_ANNOT 0x01
#define FPDF_LCD_TEXT 0x02
#define FPDF_RENDER_LIMITEDIMAGECACHE 0x200

// FPDFPageObj_GetType results.
#define FPDF_PAGEOBJ_UNKNOWN 0
#define FPDF_PAGEOBJ_TEXT 1
#define FPDF_PAGEOBJ_PATH 2
#define FPDF_PAGEOBJ_IMAGE 3
#define FPDF_PAGEOBJ_SHADING 4
#define FPDF_PAGEOBJ_FORM 5

// FPDFPathSegment_GetType results.
#define FPDF_SEGMENT_UNKNOWN -1
#define FPDF_SEGMENT_LINETO 0
#define FPDF_SEGMENT_BEZIERTO 1
#define FPDF_SEGMENT_MOVETO 2

// Font descriptor flags reported by FPDFText_GetFontInfo.
#define FPDF_FONT_FIXEDPITCH (1 << 0)
#define FPDF_FONT_SERIF (1 << 1)
#define FPDF_FONT_SYMBOLIC (1 << 2)
#define FPDF_FONT_NONSYMBOLIC (1 << 5)
#define FPDF_FONT_ITALIC (1 << 6)
#define FPDF_FONT_FORCEBOLD (1 << 18)

// Library lifetime. Calling anything before FPDF_InitLibrary initialises the
// library on first use; FPDF_DestroyLibrary releases it (documents still open
// must be closed first).
FPDF_EXPORT void FPDF_InitLibrary(void);
FPDF_EXPORT void FPDF_DestroyLibrary(void);

// Opens a document over the caller's bytes, which are not copied and must stay
// alive and unchanged until FPDF_CloseDocument. `password` is UTF-8 or null.
// An encrypted document opens only when the password authenticates as the
// user or the owner password. Null on failure, see FPDF_GetLastError.
FPDF_EXPORT FPDF_DOCUMENT FPDF_LoadMemDocument(const void* data, int size, FPDF_BYTESTRING password);
FPDF_EXPORT void FPDF_CloseDocument(FPDF_DOCUMENT document);
// The error of the last failed load (FPDF_ERR_*).
FPDF_EXPORT FPDF_DWORD FPDF_GetLastError(void);

FPDF_EXPORT int FPDF_GetPageCount(FPDF_DOCUMENT document);
FPDF_EXPORT FPDF_PAGE FPDF_LoadPage(FPDF_DOCUMENT document, int pageIndex);

// Not in PDFium: the stop check of the conversion running on the calling
// thread, or null for none. Reading a page's content asks it every few
// thousand steps and ends early once it answers true; FPDF_LoadPage then
// returns null for that page. `user` is handed to the check.
typedef FPDF_BOOL (*KFPDF_STOP_CHECK)(void* user);
FPDF_EXPORT void KFPDF_SetThreadStopCheck(KFPDF_STOP_CHECK check, void* user);
FPDF_EXPORT void FPDF_ClosePage(FPDF_PAGE page);
// Size of the displayed page: the crop box within the media box, sides
// exchanged for a page rotated by 90 or 270 degrees.
FPDF_EXPORT float FPDF_GetPageWidthF(FPDF_PAGE page);
FPDF_EXPORT float FPDF_GetPageHeightF(FPDF_PAGE page);

// Text page: the page's characters in content order, with a generated space
// between words set apart without one and a generated CR, LF pair between
// lines. A text page must be closed before its page.
FPDF_EXPORT FPDF_TEXTPAGE FPDFText_LoadPage(FPDF_PAGE page);
FPDF_EXPORT void FPDFText_ClosePage(FPDF_TEXTPAGE textPage);
FPDF_EXPORT int FPDFText_CountChars(FPDF_TEXTPAGE textPage);
// Unicode code point; 0 when the character has none or the index is invalid.
FPDF_EXPORT unsigned int FPDFText_GetUnicode(FPDF_TEXTPAGE textPage, int index);
// Tight box of the glyph's outline.
FPDF_EXPORT FPDF_BOOL FPDFText_GetCharBox(FPDF_TEXTPAGE textPage, int index, double* left, double* right,
                                          double* bottom, double* top);
// The font size set by the content (Tf); the effective size is this times
// hypot(a, b) of FPDFText_GetMatrix.
FPDF_EXPORT double FPDFText_GetFontSize(FPDF_TEXTPAGE textPage, int index);
FPDF_EXPORT FPDF_BOOL FPDFText_GetMatrix(FPDF_TEXTPAGE textPage, int index, FS_MATRIX* matrix);
// Writes the base font name, NUL-terminated, when it fits into `buffer`, and
// the font descriptor flags into `flags` (may be null). Returns the name's
// length including the NUL, 0 on failure.
FPDF_EXPORT unsigned long FPDFText_GetFontInfo(FPDF_TEXTPAGE textPage, int index, void* buffer,
                                               unsigned long bufferLength, int* flags);
FPDF_EXPORT FPDF_BOOL FPDFText_GetFillColor(FPDF_TEXTPAGE textPage, int index, unsigned int* r,
                                            unsigned int* g, unsigned int* b, unsigned int* a);
// Text rectangles over `count` characters from `startIndex` (count -1: to the
// end): one per text object and line. Returns the number of rectangles.
FPDF_EXPORT int FPDFText_CountRects(FPDF_TEXTPAGE textPage, int startIndex, int count);
// Rectangle of the last FPDFText_CountRects call.
FPDF_EXPORT FPDF_BOOL FPDFText_GetRect(FPDF_TEXTPAGE textPage, int rectIndex, double* left, double* top,
                                       double* right, double* bottom);
// UTF-16 text of the characters whose box centre lies within the rectangle.
// Returns the number of units; with a null buffer or no capacity only counts
// them. The text is not NUL-terminated.
FPDF_EXPORT int FPDFText_GetBoundedText(FPDF_TEXTPAGE textPage, double left, double top, double right,
                                        double bottom, FPDF_WCHAR* buffer, int bufferLength);
// Index of the character at (x, y), or of the nearest one whose box grown by
// the tolerances contains the point; -1 when there is none, -3 on a bad text page.
FPDF_EXPORT int FPDFText_GetCharIndexAtPos(FPDF_TEXTPAGE textPage, double x, double y, double xTolerance,
                                           double yTolerance);

// Page objects in content order: one text object per text-showing operator,
// one per path, image (inline ones too) and shading; form objects hold their
// children, whose bounds are in the form's own space.
FPDF_EXPORT int FPDFPage_CountObjects(FPDF_PAGE page);
FPDF_EXPORT FPDF_PAGEOBJECT FPDFPage_GetObject(FPDF_PAGE page, int index);
FPDF_EXPORT int FPDFFormObj_CountObjects(FPDF_PAGEOBJECT formObject);
FPDF_EXPORT FPDF_PAGEOBJECT FPDFFormObj_GetObject(FPDF_PAGEOBJECT formObject, unsigned long index);
FPDF_EXPORT int FPDFPageObj_GetType(FPDF_PAGEOBJECT object);
// Bounds in the parent's space (the page's for top-level objects, the form's
// for its children). Stroked paths grow by half their line width.
FPDF_EXPORT FPDF_BOOL FPDFPageObj_GetBounds(FPDF_PAGEOBJECT object, float* left, float* bottom, float* right,
                                            float* top);
// For a form object: the matrix from its space to its parent's. Other objects
// report the identity, since their bounds and points are already in the
// parent's space.
FPDF_EXPORT FPDF_BOOL FPDFPageObj_GetMatrix(FPDF_PAGEOBJECT object, FS_MATRIX* matrix);

// Path segments in the parent's space. A rectangle is a move-to and four
// line-tos; closing a subpath adds no segment but marks its last one.
FPDF_EXPORT int FPDFPath_CountSegments(FPDF_PAGEOBJECT path);
FPDF_EXPORT FPDF_PATHSEGMENT FPDFPath_GetPathSegment(FPDF_PAGEOBJECT path, int index);
FPDF_EXPORT int FPDFPathSegment_GetType(FPDF_PATHSEGMENT segment);
FPDF_EXPORT FPDF_BOOL FPDFPathSegment_GetPoint(FPDF_PATHSEGMENT segment, float* x, float* y);
FPDF_EXPORT FPDF_BOOL FPDFPathSegment_GetClose(FPDF_PATHSEGMENT segment);

// FPDFBitmap_CreateEx formats.
#define FPDFBitmap_BGRx 3
#define FPDFBitmap_BGRA 4

// 32-bit BGRA bitmaps (BGRx when `alpha` is 0), rows top down, zeroed.
FPDF_EXPORT FPDF_BITMAP FPDFBitmap_Create(int width, int height, int alpha);
// A bitmap over the caller's pixels (`stride` bytes per row, at least
// 4 × width), which must outlive it; with null `firstScan` like
// FPDFBitmap_Create.
FPDF_EXPORT FPDF_BITMAP FPDFBitmap_CreateEx(int width, int height, int format, void* firstScan, int stride);
FPDF_EXPORT FPDF_BOOL FPDFBitmap_FillRect(FPDF_BITMAP bitmap, int left, int top, int width, int height,
                                          FPDF_DWORD color);
FPDF_EXPORT int FPDFBitmap_GetWidth(FPDF_BITMAP bitmap);
FPDF_EXPORT int FPDFBitmap_GetHeight(FPDF_BITMAP bitmap);
FPDF_EXPORT int FPDFBitmap_GetStride(FPDF_BITMAP bitmap);
FPDF_EXPORT void* FPDFBitmap_GetBuffer(FPDF_BITMAP bitmap);
FPDF_EXPORT void FPDFBitmap_Destroy(FPDF_BITMAP bitmap);

// Paints the displayed page into the device rectangle (startX, startY, sizeX,
// sizeY) of the bitmap, turned by `rotate` quarter turns clockwise. With
// FPDF_ANNOT the annotations are painted too.
FPDF_EXPORT void FPDF_RenderPageBitmap(FPDF_BITMAP bitmap, FPDF_PAGE page, int startX, int startY, int sizeX,
                                       int sizeY, int rotate, int flags);
// Maps a point of page space to the device pixels that FPDF_RenderPageBitmap
// uses for the same rectangle and rotation (origin top-left).
FPDF_EXPORT FPDF_BOOL FPDF_PageToDevice(FPDF_PAGE page, int startX, int startY, int sizeX, int sizeY,
                                        int rotate, double pageX, double pageY, int* deviceX, int* deviceY);

#ifdef __cplusplus
}
#endif
