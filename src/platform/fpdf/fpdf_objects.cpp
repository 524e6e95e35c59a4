// Page objects and path segments.

#include "platform/fpdf/fpdf_internal.h"

using namespace kfpdf;

extern "C" {

// Only top-level objects count: a form is one entry here, and its content is reached through
// FPDFFormObj_GetObject. A null handle gives -1, which keeps it apart from the 0 of an empty page.
int FPDFPage_CountObjects(FPDF_PAGE handle)
{
    Page* page = toPage(handle);
    if (!page)
        return -1;
    loadPageObjects(*page);
    return int(page->objects.size());
}

FPDF_PAGEOBJECT FPDFPage_GetObject(FPDF_PAGE handle, int index)
{
    Page* page = toPage(handle);
    if (!page || index < 0)
        return nullptr;
    loadPageObjects(*page);
    if (size_t(index) >= page->objects.size())
        return nullptr;
    // The handle is a plain pointer to an object the page owns, so it is good only as long as the
    // page keeps its objects, and the caller has nothing to free.
    return reinterpret_cast<FPDF_PAGEOBJECT>(page->objects[size_t(index)].get());
}

int FPDFFormObj_CountObjects(FPDF_PAGEOBJECT handle)
{
    PageObject* object = toObject(handle);
    if (!object || object->type != FPDF_PAGEOBJ_FORM)
        return -1;
    return int(object->children.size());
}

FPDF_PAGEOBJECT FPDFFormObj_GetObject(FPDF_PAGEOBJECT handle, unsigned long index)
{
    PageObject* object = toObject(handle);
    // The index is unsigned, so the upper limit is the only range to test.
    if (!object || object->type != FPDF_PAGEOBJ_FORM || index >= object->children.size())
        return nullptr;
    return reinterpret_cast<FPDF_PAGEOBJECT>(object->children[index].get());
}

int FPDFPageObj_GetType(FPDF_PAGEOBJECT handle)
{
    PageObject* object = toObject(handle);
    return object ? object->type : FPDF_PAGEOBJ_UNKNOWN;
}

FPDF_BOOL FPDFPageObj_GetBounds(FPDF_PAGEOBJECT handle, float* left, float* bottom, float* right, float* top)
{
    PageObject* object = toObject(handle);
    // An object without bounds fails here instead of handing out the empty rectangle. Bounds of a
    // form's child are in the form's space, so a caller must apply the matrix of each enclosing
    // form to reach the page.
    if (!object || !object->hasBounds || !left || !bottom || !right || !top)
        return 0;
    *left = object->bounds.x0;
    *bottom = object->bounds.y0;
    *right = object->bounds.x1;
    *top = object->bounds.y1;
    return 1;
}

FPDF_BOOL FPDFPageObj_GetMatrix(FPDF_PAGEOBJECT handle, FS_MATRIX* matrix)
{
    PageObject* object = toObject(handle);
    if (!object || !matrix)
        return 0;
    const fz_matrix& m = object->matrix;
    *matrix = {m.a, m.b, m.c, m.d, m.e, m.f};
    return 1;
}

int FPDFPath_CountSegments(FPDF_PAGEOBJECT handle)
{
    PageObject* object = toObject(handle);
    if (!object || object->type != FPDF_PAGEOBJ_PATH)
        return -1;
    return int(object->segments.size());
}

FPDF_PATHSEGMENT FPDFPath_GetPathSegment(FPDF_PAGEOBJECT handle, int index)
{
    PageObject* object = toObject(handle);
    if (!object || object->type != FPDF_PAGEOBJ_PATH || index < 0 || size_t(index) >= object->segments.size())
        return nullptr;
    // This points into the segments vector itself: adding segments to the object afterwards could
    // move them and leave the handle dangling.
    return reinterpret_cast<FPDF_PATHSEGMENT>(&object->segments[size_t(index)]);
}

int FPDFPathSegment_GetType(FPDF_PATHSEGMENT handle)
{
    PathSegment* segment = toSegment(handle);
    return segment ? segment->type : FPDF_SEGMENT_UNKNOWN;
}

FPDF_BOOL FPDFPathSegment_GetPoint(FPDF_PATHSEGMENT handle, float* x, float* y)
{
    PathSegment* segment = toSegment(handle);
    if (!segment || !x || !y)
        return 0;
    *x = segment->x;
    *y = segment->y;
    return 1;
}

FPDF_BOOL FPDFPathSegment_GetClose(FPDF_PATHSEGMENT handle)
{
    PathSegment* segment = toSegment(handle);
    // A null handle reads as a segment that does not close.
    return segment && segment->close ? 1 : 0;
}

} // extern "C"
