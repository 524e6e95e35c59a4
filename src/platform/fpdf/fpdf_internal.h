#pragma once

// Records behind the opaque handles of fpdf.h. Only the layer's own sources
// include this header; it is the one place that sees MuPDF.

#include "platform/fpdf/fpdf.h"

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kfpdf {

// The one MuPDF context of the process, created on first use.
fz_context* context();
void setLastError(unsigned long code);

// The counters of fpdf_call_counts.h.
void countPageLoad();
void countTextPageLoad();
void countPageRender();

// MuPDF's messages go to the application's log, never to the caller.
// `what` may be null.
void logWarning(const char* what, const char* message);
void logDebug(const char* what, const char* message);

struct FontInfo {
    std::string baseName; // in full, as the font dictionary names it
    int flags = 0;        // font descriptor flags
    // Ascent and descent in text space units (1 = the font size) when the
    // font dictionary has no descriptor to give them.
    bool standardMetrics = false;
    float ascent = 0;
    float descent = 0;
};

struct PathSegment {
    int type = FPDF_SEGMENT_UNKNOWN;
    float x = 0;
    float y = 0;
    bool close = false;
};

// The characters of one glyph, kept inline: a glyph maps to none, one, or a
// few (a ligature).
struct CodePoints {
    static constexpr int kCapacity = 8;
    unsigned int values[kCapacity] = {};
    int count = 0;
    bool empty() const { return count == 0; }
    size_t size() const { return size_t(count); }
    unsigned int front() const { return values[0]; }
    unsigned int back() const { return values[count - 1]; }
    unsigned int operator[](size_t i) const { return values[i]; }
    const unsigned int* begin() const { return values; }
    const unsigned int* end() const { return values + count; }
    void push_back(unsigned int v)
    {
        if (count < kCapacity)
            values[count++] = v;
    }
    bool operator==(const CodePoints& o) const
    {
        return count == o.count && std::equal(begin(), end(), o.begin());
    }
    bool operator!=(const CodePoints& o) const { return !(*this == o); }
};

// One shown glyph of a text object.
struct Glyph {
    CodePoints unicode; // may be empty (no mapping) or several (ligature)
    fz_rect tightBox;                  // outline box, displayed page space
    fz_rect looseBox;                  // advance x (ascent - descent), displayed page space
    fz_point origin;                   // pen position before the glyph, displayed page space
    fz_point end;                      // pen position after the glyph, displayed page space
    float effectiveSize = 0;           // em height in displayed page space
    fz_matrix matrix;                  // text matrix times the full transformation
    bool isSpace = false;
};

struct PageObject {
    int type = FPDF_PAGEOBJ_UNKNOWN;
    bool hasBounds = false;
    fz_rect bounds = fz_empty_rect; // in the parent's space
    fz_matrix matrix = fz_identity;  // forms: own space to the parent's
    std::vector<std::unique_ptr<PageObject>> children;
    std::vector<PathSegment> segments;
    bool stroked = false;
    // Text objects.
    std::vector<Glyph> glyphs;
    std::shared_ptr<const FontInfo> font;
    float fontSize = 0;
    unsigned int fillRgba = 0x000000FF; // R << 24 | G << 16 | B << 8 | A
};

struct Document {
    pdf_document* doc = nullptr;
    fz_stream* stream = nullptr;
    int pageCount = -1; // the pages the page tree really holds; -1 until counted
};

struct Page {
    Document* document = nullptr;
    pdf_page* page = nullptr;
    float width = 0;
    float height = 0;
    fz_matrix userToDevice = fz_identity;  // PDF user space to displayed space, y down
    fz_matrix userToDisplay = fz_identity; // PDF user space to displayed space, y up
    fz_matrix fitzToDisplay = fz_identity; // MuPDF's page space (after its page transform) to displayed space
    bool objectsLoaded = false;
    bool overWorkBudget = false; // the content asked for more work than one page may take
    bool stoppedEarly = false;   // the run was stopped while the content was read
    std::vector<std::unique_ptr<PageObject>> objects;
};

// The work one page's content may cost: a glyph, a path segment or a saved
// state costs 1, a page object 4, entering a form 8 more. Far above any real
// page (a dense text page costs some ten thousand, a detailed map some
// hundred thousand), far below what a few hundred hostile bytes (a form drawn
// by forms millions of times) would ask for, and it holds the page's objects
// to a few hundred megabytes at worst. A page over it is damaged.
constexpr long kPageWorkBudget = 2000000;

struct TextChar {
    unsigned int unicode = 0;
    bool generated = false;
    bool hasBox = true;
    fz_rect box = fz_empty_rect;   // tight
    fz_rect loose = fz_empty_rect; // the character's part of its text rectangle
    const PageObject* object = nullptr;
    int line = 0;
    double fontSize = 0;
    fz_matrix matrix = fz_identity;
};

struct TextRect {
    double left, top, right, bottom;
};

// Buckets of character indices over the page, so that rectangle and point
// queries look at the characters nearby only.
struct CharGrid {
    bool built = false;
    double x0 = 0, y0 = 0, cell = 16;
    int columns = 0, rows = 0;
    std::vector<std::vector<int>> centres; // by the centre of the character's box
    std::vector<std::vector<int>> areas;   // by every cell its hit area touches
    std::vector<unsigned> stamps;          // per character, to visit each once per query
    unsigned stamp = 0;
};

struct TextPage {
    Page* page = nullptr;
    std::vector<TextChar> chars;
    std::vector<TextRect> rects; // of the last CountRects
    CharGrid grid;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    int stride = 0;
    bool alpha = true;
    unsigned char* pixels = nullptr;
    bool ownsPixels = false;
};

// The Hebrew, Arabic and other right-to-left letters (fpdf_text_bidi.cpp).
bool isRightToLeftLetter(unsigned int c);

// Puts the characters of every line that holds right-to-left letters into
// reading order (fpdf_text_bidi.cpp).
void orderRightToLeftLines(TextPage& page);

// Interprets the page content into `page.objects` (once per page).
void loadPageObjects(Page& page);

// FPDF_GetPageCount: the smaller of the declared count and the pages the
// page tree really holds, counted once per document.
int pageCountOf(Document& document);

inline Document* toDocument(FPDF_DOCUMENT handle) { return reinterpret_cast<Document*>(handle); }
inline Page* toPage(FPDF_PAGE handle) { return reinterpret_cast<Page*>(handle); }
inline TextPage* toTextPage(FPDF_TEXTPAGE handle) { return reinterpret_cast<TextPage*>(handle); }
inline PageObject* toObject(FPDF_PAGEOBJECT handle) { return reinterpret_cast<PageObject*>(handle); }
inline PathSegment* toSegment(FPDF_PATHSEGMENT handle) { return reinterpret_cast<PathSegment*>(handle); }
inline Bitmap* toBitmap(FPDF_BITMAP handle) { return reinterpret_cast<Bitmap*>(handle); }

} // namespace kfpdf
