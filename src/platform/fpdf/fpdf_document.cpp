// Library lifetime, documents and pages.

#include "platform/fpdf/fpdf_internal.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>
#include <string>

namespace kfpdf {
namespace {

// The one MuPDF context of the process, made by context() on first use and null again after
// FPDF_DestroyLibrary.
fz_context* g_context = nullptr;
// A successful load sets this back to FPDF_ERR_SUCCESS, so it has to be read before the next load.
unsigned long g_lastError = FPDF_ERR_SUCCESS;

void forwardWarning(void*, const char* message)
{
    logWarning(nullptr, message);
}

void forwardError(void*, const char* message)
{
    logDebug("error", message);
}

// A trailer that can't be read counts as encrypted, so the document then has to pass
// authentication rather than skip it.
bool isEncrypted(fz_context* ctx, pdf_document* doc)
{
    bool encrypted = false;
    // fz_try is built on setjmp; fz_var keeps the variable's value dependable after a jump into
    // fz_catch.
    fz_var(encrypted);
    fz_try(ctx) encrypted = pdf_dict_get(ctx, pdf_trailer(ctx, doc), PDF_NAME(Encrypt)) != nullptr;
    fz_catch(ctx) encrypted = true;
    return encrypted;
}

bool authenticate(fz_context* ctx, pdf_document* doc, const char* password)
{
    int result = 0;
    fz_var(result);
    fz_try(ctx) result = pdf_authenticate_password(ctx, doc, password);
    fz_catch(ctx) result = 0;
    return result != 0;
}

// Revisions before AES-256 take the password in PDFDocEncoding, which agrees
// with Latin-1 for the letters people type; try that form of a UTF-8 password.
std::string latin1FromUtf8(const char* utf8, bool* converted)
{
    std::string out;
    *converted = false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    // A lead byte right before the terminator fails the continuation test, since NUL is not of the
    // form 10xxxxxx, so the loop never steps past the end.
    while (*p) {
        if (*p < 0x80) {
            out.push_back(char(*p++));
        } else if ((p[0] & 0xE0) == 0xC0 && (p[1] & 0xC0) == 0x80) {
            // "é" arrives as C3 A9: (0x03 << 6) | 0x29 gives 0xE9, a single Latin-1 byte. C4 80
            // gives 0x100, which Latin-1 cannot hold.
            unsigned int cp = ((p[0] & 0x1F) << 6) | (p[1] & 0x3F);
            if (cp > 0xFF)
                return {};
            out.push_back(char(cp));
            *converted = true;
            p += 2;
        } else {
            return {};
        }
    }
    return out;
}

bool hasPageTree(fz_context* ctx, pdf_document* doc)
{
    bool ok = false;
    fz_var(ok);
    fz_try(ctx) ok = pdf_is_dict(ctx, pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages"));
    fz_catch(ctx) ok = false;
    return ok;
}

} // namespace

// Returns null when MuPDF cannot create a context; nothing is stored then, so the next call tries
// again.
fz_context* context()
{
    if (!g_context) {
        // The second null means no lock callbacks, so the context relies on callers being
        // serialised.
        g_context = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
        if (g_context) {
            fz_set_warning_callback(g_context, forwardWarning, nullptr);
            fz_set_error_callback(g_context, forwardError, nullptr);
        }
    }
    return g_context;
}

void setLastError(unsigned long code)
{
    g_lastError = code;
}

} // namespace kfpdf

using namespace kfpdf;

namespace {

// The leaves of the page tree, each node visited once: a /Count that lies
// (twenty million pages in a file of a few hundred bytes) counts for nothing.
int countTreeLeaves(fz_context* ctx, pdf_document* doc)
{
    pdf_obj* root = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages");
    if (!root)
        return 0;
    std::vector<pdf_obj*> pending{root};
    std::unordered_set<int> seen;
    int leaves = 0;
    while (!pending.empty()) {
        pdf_obj* node = pending.back();
        pending.pop_back();
        // Only indirect nodes have an object number to remember; a direct one cannot be reached by
        // reference.
        if (pdf_is_indirect(ctx, node) && !seen.insert(pdf_to_num(ctx, node)).second)
            continue; // a node reached twice, or a loop in the tree
        pdf_obj* kids = pdf_dict_get(ctx, node, PDF_NAME(Kids));
        // A node without a Kids array is a leaf if it is a dictionary; null or stray entries add
        // nothing.
        if (!pdf_is_array(ctx, kids)) {
            if (pdf_is_dict(ctx, node))
                ++leaves;
            continue;
        }
        const int n = pdf_array_len(ctx, kids);
        // Pushed last to first, so the stack hands the kids back in document order.
        for (int i = n - 1; i >= 0; --i)
            pending.push_back(pdf_array_get(ctx, kids, i));
    }
    return leaves;
}

} // namespace

namespace kfpdf {

// A negative pageCount means not counted yet. The result is kept in the document, so the tree is
// walked once.
int pageCountOf(Document& document)
{
    if (document.pageCount >= 0)
        return document.pageCount;
    fz_context* ctx = context();
    int declared = 0;
    int held = 0;
    fz_try(ctx)
    {
        declared = pdf_count_pages(ctx, document.doc);
        held = countTreeLeaves(ctx, document.doc);
    }
    fz_catch(ctx)
    {
        // A failed count is stored as 0 too, so it is not tried again and every page index is then
        // out of range.
        declared = held = 0;
    }
    // The smaller number wins: 20,000,000 declared with 3 leaves gives 3, and 2 declared with 3
    // leaves gives 2.
    document.pageCount = std::max(0, std::min(declared, held));
    return document.pageCount;
}

} // namespace kfpdf

extern "C" {

void FPDF_InitLibrary(void)
{
    context();
}

void FPDF_DestroyLibrary(void)
{
    if (g_context) {
        fz_drop_context(g_context);
        // Cleared so that a later call through context() builds a new context instead of using the
        // freed one.
        g_context = nullptr;
    }
}

FPDF_DWORD FPDF_GetLastError(void)
{
    return g_lastError;
}

FPDF_DOCUMENT FPDF_LoadMemDocument(const void* data, int size, FPDF_BYTESTRING password)
{
    fz_context* ctx = context();
    if (!ctx) {
        g_lastError = FPDF_ERR_UNKNOWN;
        return nullptr;
    }
    if (!data) {
        g_lastError = FPDF_ERR_FILE;
        return nullptr;
    }
    if (size <= 0) {
        g_lastError = FPDF_ERR_FORMAT;
        return nullptr;
    }

    // Both start null so the shared failure exit can drop whatever was opened, however far the
    // load got.
    fz_stream* stream = nullptr;
    pdf_document* doc = nullptr;
    unsigned long error = FPDF_ERR_SUCCESS;
    fz_var(stream);
    fz_var(doc);
    fz_var(error);
    fz_try(ctx)
    {
        // fz_open_memory reads the caller's bytes in place.
        stream = fz_open_memory(ctx, static_cast<const unsigned char*>(data), size_t(size));
        doc = pdf_open_document_with_stream(ctx, stream);
    }
    fz_catch(ctx)
    {
        // MuPDF's message text is the only thing that separates an encryption failure from a
        // malformed file here.
        const char* message = fz_caught_message(ctx);
        error = (message && (std::strstr(message, "encrypt") || std::strstr(message, "crypt")))
                    ? FPDF_ERR_SECURITY
                    : FPDF_ERR_FORMAT;
    }

    // Tested only after a successful open, because doc is still null otherwise.
    if (error == FPDF_ERR_SUCCESS && !hasPageTree(ctx, doc))
        error = FPDF_ERR_FORMAT;

    if (error == FPDF_ERR_SUCCESS && isEncrypted(ctx, doc)) {
        // Both password attempts read a C string, so null must be replaced first.
        const char* given = password ? password : "";
        bool ok = authenticate(ctx, doc, given);
        if (!ok) {
            bool converted = false;
            std::string latin1 = latin1FromUtf8(given, &converted);
            // A pure ASCII password converts to the same bytes, so a second attempt would be
            // pointless.
            if (converted)
                ok = authenticate(ctx, doc, latin1.c_str());
        }
        if (!ok)
            error = FPDF_ERR_PASSWORD;
    }

    if (error != FPDF_ERR_SUCCESS) {
        pdf_drop_document(ctx, doc);
        fz_drop_stream(ctx, stream);
        g_lastError = error;
        return nullptr;
    }

    // From here the Document owns both the MuPDF document and the stream; FPDF_CloseDocument
    // releases them.
    auto* document = new Document;
    document->doc = doc;
    document->stream = stream;
    g_lastError = FPDF_ERR_SUCCESS;
    return reinterpret_cast<FPDF_DOCUMENT>(document);
}

// Loaded pages keep a pointer to this Document, so close them first.
void FPDF_CloseDocument(FPDF_DOCUMENT handle)
{
    Document* document = toDocument(handle);
    if (!document)
        return;
    fz_context* ctx = context();
    pdf_drop_document(ctx, document->doc);
    fz_drop_stream(ctx, document->stream);
    delete document;
}

int FPDF_GetPageCount(FPDF_DOCUMENT handle)
{
    Document* document = toDocument(handle);
    return document ? pageCountOf(*document) : 0;
}

FPDF_PAGE FPDF_LoadPage(FPDF_DOCUMENT handle, int pageIndex)
{
    Document* document = toDocument(handle);
    if (!document || pageIndex < 0)
        return nullptr;
    // Counts attempts: an index past the end or a damaged page is included, a null document or
    // negative index is not.
    countPageLoad();
    fz_context* ctx = context();
    pdf_page* page = nullptr;
    fz_rect bounds = fz_empty_rect;
    fz_matrix ctm = fz_identity;
    fz_var(page);
    fz_try(ctx)
    {
        // Thrown inside the try so that a bad index leaves through the same path as a page MuPDF
        // cannot load.
        if (pageIndex >= pageCountOf(*document))
            fz_throw(ctx, FZ_ERROR_GENERIC, "page index out of range");
        page = pdf_load_page(ctx, document->doc, pageIndex);
        pdf_page_transform(ctx, page, nullptr, &ctm);
        bounds = pdf_bound_page(ctx, page);
    }
    fz_catch(ctx)
    {
        fz_drop_page(ctx, reinterpret_cast<fz_page*>(page));
        // Null is what tells the code after the catch that loading failed.
        page = nullptr;
    }
    if (!page)
        return nullptr;

    auto* result = new Page;
    result->document = document;
    result->page = page;
    // An empty box gives a page of size 0 by 0 rather than a failed load.
    float width = fz_is_empty_rect(bounds) ? 0.0f : bounds.x1 - bounds.x0;
    float height = fz_is_empty_rect(bounds) ? 0.0f : bounds.y1 - bounds.y0;
    result->width = width;
    result->height = height;
    // MuPDF's page transform lands on the displayed page with y down, its
    // origin at the top-left corner of the visible area.
    result->userToDevice = fz_concat(ctm, fz_translate(-bounds.x0, -bounds.y0));
    // fz_concat applies its left matrix first, then this one flips: y' = height - y. On a page 792
    // high, device y 72 becomes 720.
    result->userToDisplay = fz_concat(result->userToDevice, fz_make_matrix(1, 0, 0, -1, 0, height));
    // For points MuPDF has already put through the page transform, so ctm is left out and only the
    // shift and flip remain.
    result->fitzToDisplay = fz_concat(fz_translate(-bounds.x0, -bounds.y0), fz_make_matrix(1, 0, 0, -1, 0, height));
    // The page's content is read once here, under its work budget: a page
    // that asks for more is damaged and does not load, so no reader and no
    // renderer spends its time or memory on it.
    loadPageObjects(*result);
    // Checked before the budget, so a page cut short by the stop check is not logged as damaged.
    if (result->stoppedEarly) {
        FPDF_ClosePage(reinterpret_cast<FPDF_PAGE>(result));
        return nullptr;
    }
    if (result->overWorkBudget) {
        // Indexes start at 0 but the message counts from 1: index 0 is reported as "page 1".
        const std::string what = "page " + std::to_string(pageIndex + 1);
        logWarning(what.c_str(), "skipped as damaged: its content exceeds the work budget of one page");
        // The Page already owns the MuPDF page, so closing it frees both.
        FPDF_ClosePage(reinterpret_cast<FPDF_PAGE>(result));
        return nullptr;
    }
    return reinterpret_cast<FPDF_PAGE>(result);
}

void FPDF_ClosePage(FPDF_PAGE handle)
{
    Page* page = toPage(handle);
    if (!page)
        return;
    fz_drop_page(context(), reinterpret_cast<fz_page*>(page->page));
    delete page;
}

float FPDF_GetPageWidthF(FPDF_PAGE handle)
{
    Page* page = toPage(handle);
    return page ? page->width : 0.0f;
}

float FPDF_GetPageHeightF(FPDF_PAGE handle)
{
    Page* page = toPage(handle);
    return page ? page->height : 0.0f;
}

} // extern "C"
