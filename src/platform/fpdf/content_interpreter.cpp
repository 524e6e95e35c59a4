// Interprets a page's content stream into page objects with MuPDF's content
// processor: one text object per text-showing operator, one object per
// painted path, image and shading, and form objects holding their children.

#include "platform/fpdf/fpdf_internal.h"


#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace kfpdf {
namespace {

// Compared with the size of containers_, which counts the page as well: the 32nd nested form is
// still read, the 33rd is skipped.
constexpr int kMaxFormDepth = 32;
constexpr long kStopCheckInterval = 4096; // units of work between two stop checks

// Set per thread by KFPDF_SetThreadStopCheck, so a check registered on one thread has no effect on
// pages read on another.
thread_local KFPDF_STOP_CHECK threadStopCheck = nullptr;
thread_local void* threadStopUser = nullptr;

bool stopRequested()
{
    return threadStopCheck && threadStopCheck(threadStopUser);
}

struct Rgb {
    float r = 0, g = 0, b = 0;
};

// Owns one counted MuPDF reference. States share it through a shared_ptr, so copying a state for q
// leaves the MuPDF count alone and the last state to go drops the colour space.
struct ColorSpaceRef {
    fz_colorspace* cs = nullptr;
    explicit ColorSpaceRef(fz_colorspace* c) : cs(fz_keep_colorspace(context(), c)) {}
    ~ColorSpaceRef() { fz_drop_colorspace(context(), cs); }
    ColorSpaceRef(const ColorSpaceRef&) = delete;
    ColorSpaceRef& operator=(const ColorSpaceRef&) = delete;
};

// Owns one counted reference to the MuPDF font, next to the description that text objects share.
// The constructor leaves info null; setFont fills it before the font reaches a state.
struct FontRef {
    pdf_font_desc* desc = nullptr;
    std::shared_ptr<const FontInfo> info;
    explicit FontRef(pdf_font_desc* d) : desc(pdf_keep_font(context(), d)) {}
    ~FontRef() { pdf_drop_font(context(), desc); }
    FontRef(const FontRef&) = delete;
    FontRef& operator=(const FontRef&) = delete;
};

// What q saves and Q brings back, copied as a whole. The text matrices are not in here but in the
// Interpreter, so q and Q leave them as they are.
struct GraphicsState {
    fz_matrix ctm = fz_identity; // user space to the current container's space
    float lineWidth = 1;
    fz_rect clip = fz_infinite_rect; // in the container's space
    Rgb fill;
    float fillAlpha = 1;
    std::shared_ptr<ColorSpaceRef> fillSpace;
    // Text state.
    float charSpace = 0;
    float wordSpace = 0;
    float horizontalScale = 1;
    float leading = 0;
    std::shared_ptr<FontRef> font;
    float fontSize = 0;
    float rise = 0;
};

// A page or a form whose content is being read.
struct Container {
    // Borrowed: the page's object list or the children of a form object. Objects are held by
    // unique_ptr, so a form's children stay at the same address while the list that holds the form
    // grows.
    std::vector<std::unique_ptr<PageObject>>* objects = nullptr;
    fz_matrix toDisplay = fz_identity; // the container's space to displayed page space
    pdf_obj* resources = nullptr;
    // Null for the page itself; form() compares it to find a form that is already being read.
    pdf_obj* form = nullptr;
    fz_rect bbox = fz_infinite_rect; // in the container's space
    // Never empty while the container is on the stack, since state() takes the last entry: one
    // state is pushed before the container is, and Q leaves the last one in place.
    std::vector<GraphicsState> states;
};

class Interpreter;

// The MuPDF part must stay the first member: MuPDF hands its callbacks a pdf_processor pointer,
// and self() casts that same address back to a Processor.
struct Processor {
    pdf_processor super;
    Interpreter* interpreter;
};

// An empty rectangle gives way to the other one, so its corners cannot stretch the result.
// showGlyph uses this to grow the bounds of a text object glyph by glyph.
fz_rect unionRect(fz_rect a, fz_rect b)
{
    if (fz_is_empty_rect(a))
        return b;
    if (fz_is_empty_rect(b))
        return a;
    return fz_union_rect(a, b);
}

fz_rect includePoint(fz_rect r, fz_point p)
{
    return fz_include_point_in_rect(r, p);
}

// Searches for a part of the name, so a name with a subset prefix such as ABCDEF+Symbol matches
// too, and ZapfDingbats matches through its second half.
bool isStandardSymbolic(const std::string& name)
{
    return name.find("Symbol") != std::string::npos || name.find("Dingbats") != std::string::npos;
}

// Flags of a font that has no descriptor: what the standard 14 fonts carry.
int defaultFlags(const std::string& baseName)
{
    // A symbolic font gets that one flag and nothing else. Otherwise the flags add up from the
    // name: Courier-BoldOblique becomes nonsymbolic, fixed pitch, bold and italic.
    if (isStandardSymbolic(baseName))
        return FPDF_FONT_SYMBOLIC;
    int flags = FPDF_FONT_NONSYMBOLIC;
    if (baseName.find("Courier") != std::string::npos)
        flags |= FPDF_FONT_FIXEDPITCH;
    if (baseName.find("Times") != std::string::npos)
        flags |= FPDF_FONT_SERIF;
    if (baseName.find("Bold") != std::string::npos)
        flags |= FPDF_FONT_FORCEBOLD;
    if (baseName.find("Italic") != std::string::npos || baseName.find("Oblique") != std::string::npos)
        flags |= FPDF_FONT_ITALIC;
    return flags;
}

// Ascender and descender of the standard 14 families, as their font metrics
// files give them.
void setStandardMetrics(FontInfo& info)
{
    const std::string& name = info.baseName;
    auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
    struct Metrics {
        float ascent, descent;
    };
    Metrics m{0, 0};
    if (has("Courier"))
        m = {0.629f, -0.157f};
    else if (has("Times"))
        m = {0.683f, -0.217f};
    else if (has("Helvetica") || has("Arial"))
        m = {0.718f, -0.207f};
    else if (has("Symbol"))
        m = {0.700f, -0.200f};
    else if (has("Dingbats"))
        m = {0.820f, -0.143f};
    else
        return;
    // Reached for a known family only; for the others showGlyph keeps using the ascent and descent
    // of the MuPDF font. The values here are fractions of the em, while the MuPDF ones are
    // thousandths.
    info.standardMetrics = true;
    info.ascent = m.ascent;
    info.descent = m.descent;
}

// Collects what the font dictionary says without ever failing: an exception ends the search, and
// whatever was found so far is used. A null dictionary, which setFont passes when its lookup
// fails, gives an empty name and the nonsymbolic flag alone.
std::shared_ptr<const FontInfo> describeFont(fz_context* ctx, pdf_obj* fontDict)
{
    auto info = std::make_shared<FontInfo>();
    std::string name;
    int flags = 0;
    bool hasDescriptor = false;
    fz_try(ctx)
    {
        pdf_obj* base = pdf_dict_get(ctx, fontDict, PDF_NAME(BaseFont));
        if (pdf_is_name(ctx, base))
            name = pdf_to_name(ctx, base);
        else if (pdf_is_string(ctx, base))
            name = pdf_to_text_string(ctx, base);
        pdf_obj* descriptor = pdf_dict_get(ctx, fontDict, PDF_NAME(FontDescriptor));
        // A composite font has no descriptor of its own; it sits on the first entry of
        // DescendantFonts.
        if (!descriptor) {
            pdf_obj* descendant = pdf_array_get(ctx, pdf_dict_get(ctx, fontDict, PDF_NAME(DescendantFonts)), 0);
            descriptor = pdf_dict_get(ctx, descendant, PDF_NAME(FontDescriptor));
        }
        if (pdf_is_dict(ctx, descriptor)) {
            hasDescriptor = true;
            flags = pdf_dict_get_int(ctx, descriptor, PDF_NAME(Flags));
        }
    }
    fz_catch(ctx)
    {
    }
    info->baseName = name;
    // Goes by the presence of a descriptor, not by the value of its flags: flags of 0 in a real
    // descriptor are kept as they are.
    info->flags = hasDescriptor ? flags : defaultFlags(name);
    if (!hasDescriptor)
        setStandardMetrics(*info);
    return info;
}

// Reads one page, once. MuPDF calls the op functions further down for the operators it parses;
// they forward to the methods here, which update the innermost container's state and add objects
// to its list. A form recurses through form() and processStream() on this same Interpreter, so the
// work count and the font cache cover the page together with its forms.
class Interpreter {
public:
    Interpreter(fz_context* ctx, Page& page) : ctx_(ctx), page_(page) {}

    void run()
    {
        pdf_obj* resources = nullptr;
        pdf_obj* contents = nullptr;
        // fz_try is built on setjmp, so a local that is changed inside it and read after it has to
        // be marked with fz_var, or its value may be lost when an error jumps out.
        fz_var(resources);
        fz_var(contents);
        fz_try(ctx_)
        {
            resources = pdf_page_resources(ctx_, page_.page);
            contents = pdf_page_contents(ctx_, page_.page);
        }
        fz_catch(ctx_)
        {
            return;
        }
        Container top;
        top.objects = &page_.objects;
        top.toDisplay = fz_identity;
        top.resources = resources;
        top.bbox = fz_make_rect(0, 0, page_.width, page_.height);
        GraphicsState initial;
        // The page starts with the user-to-display matrix as its CTM, so page-level coordinates
        // come out in displayed space at once and toDisplay above can be the identity.
        initial.ctm = page_.userToDisplay;
        top.states.push_back(initial);
        containers_.push_back(std::move(top));
        processStream(resources, contents);
        containers_.clear();
    }

    // A stop sets overBudget_ as well, to end the reading the same way; only this pair of queries
    // tells the two causes apart.
    bool overBudget() const { return overBudget_ && !stopped_; }
    bool stopped() const { return stopped_; }

    // Processor callbacks. Once the page is over its work budget every
    // callback returns at once, and the streams still open are read to their
    // end without doing anything.
    void q()
    {
        if (spend(1))
            state_list().push_back(state());
    }
    void Q()
    {
        // A Q without a matching q is ignored, because popping the last state would leave state()
        // without an entry to return.
        if (state_list().size() > 1)
            state_list().pop_back();
    }
    // The new matrix is applied first and the old CTM after it: under a scale of 2, a cm that
    // shifts by 10 moves the origin to 20.
    void cm(fz_matrix m) { state().ctm = fz_concat(m, state().ctm); }
    void w(float width) { state().lineWidth = width; }

    void moveTo(float x, float y)
    {
        if (!spend(1))
            return;
        // Points are transformed when they are added, so a later cm does not move the path built
        // so far. current_ stays in user space, because curveV feeds it back in as an
        // untransformed control point.
        fz_point p = fz_transform_point_xy(x, y, state().ctm);
        path_.push_back({FPDF_SEGMENT_MOVETO, p.x, p.y, false});
        current_ = {x, y};
        subpathStart_ = current_;
        hasCurrent_ = true;
    }
    void lineTo(float x, float y)
    {
        // A path that begins with a line has no current point yet; its end point then opens the
        // subpath and no line is recorded.
        if (!hasCurrent_) {
            moveTo(x, y);
            return;
        }
        if (!spend(1))
            return;
        fz_point p = fz_transform_point_xy(x, y, state().ctm);
        path_.push_back({FPDF_SEGMENT_LINETO, p.x, p.y, false});
        current_ = {x, y};
    }
    void curveTo(float x1, float y1, float x2, float y2, float x3, float y3)
    {
        if (!hasCurrent_)
            moveTo(x1, y1);
        if (!spend(3))
            return;
        // One curve becomes three BEZIERTO segments, two control points and the end point, so
        // readers of the segments have to take them in threes.
        for (fz_point q : {fz_point{x1, y1}, fz_point{x2, y2}, fz_point{x3, y3}}) {
            fz_point p = fz_transform_point(q, state().ctm);
            path_.push_back({FPDF_SEGMENT_BEZIERTO, p.x, p.y, false});
        }
        current_ = {x3, y3};
    }
    // The v operator uses the current point as the first control point, and y uses the end point
    // as the second one.
    void curveV(float x2, float y2, float x3, float y3) { curveTo(current_.x, current_.y, x2, y2, x3, y3); }
    void curveY(float x1, float y1, float x3, float y3) { curveTo(x1, y1, x3, y3, x3, y3); }
    void closePath()
    {
        // Closing adds no segment, only a mark on the last one, and the current point goes back to
        // the start of the subpath as PDF requires.
        if (!path_.empty())
            path_.back().close = true;
        current_ = subpathStart_;
    }
    void rect(float x, float y, float w, float h)
    {
        moveTo(x, y);
        lineTo(x + w, y);
        lineTo(x + w, y + h);
        lineTo(x, y + h);
        lineTo(x, y);
        closePath();
    }

    // W only announces the clip: it takes effect with the painting operator that ends the path,
    // which is why paintPath applies it.
    void clipWithPath() { pendingClip_ = true; }

    void paintPath(bool close, bool stroke, bool fill)
    {
        if (close)
            closePath();
        // The clip is kept as a rectangle, the box around all points of the path including curve
        // control points, so a triangular clip counts as its bounding box. shading() is what reads
        // it; the bounds of painted paths are not cut by it.
        if (pendingClip_) {
            fz_rect area = fz_empty_rect;
            for (const PathSegment& s : path_)
                area = includePoint(area, fz_point{s.x, s.y});
            state().clip = fz_intersect_rect(state().clip, area);
            pendingClip_ = false;
        }
        if (!path_.empty() && (stroke || fill)) {
            auto object = std::make_unique<PageObject>();
            object->type = FPDF_PAGEOBJ_PATH;
            fz_rect box = fz_empty_rect;
            for (const PathSegment& s : path_)
                box = includePoint(box, fz_point{s.x, s.y});
            if (stroke) {
                // Half the line width, never the miter extension: a hairline
                // rule must stay thin under a scaling transform.
                float half = std::fabs(state().lineWidth) * fz_matrix_expansion(state().ctm) / 2;
                // The box is already in container space, so the width is scaled as well: a line
                // width of 2 under a uniform scale of 3 has an expansion of 3 and widens the box
                // by 2 * 3 / 2 = 3 on each side.
                box = fz_expand_rect(box, half);
            }
            object->bounds = box;
            object->hasBounds = true;
            object->stroked = stroke;
            object->segments = std::move(path_);
            append(std::move(object));
        }
        // Runs for the n operator too, which paints nothing but still has to apply the clip and
        // drop the path. It also resets path_ after its segments have been moved into the object.
        discardPath();
    }
    void discardPath()
    {
        path_.clear();
        hasCurrent_ = false;
    }

    void setFill(Rgb rgb) { state().fill = rgb; }
    // Choosing a colour space also resets the colour to black. In CMYK all zeros would be white,
    // so there the fourth component starts at 1.
    void setFillSpace(fz_colorspace* cs)
    {
        state().fillSpace = cs ? std::make_shared<ColorSpaceRef>(cs) : nullptr;
        float zero[FZ_MAX_COLORS] = {};
        if (cs && fz_colorspace_type(ctx_, cs) == FZ_COLORSPACE_CMYK)
            zero[3] = 1;
        setFillComponents(FZ_MAX_COLORS, zero);
    }
    void setFillComponents(int n, const float* color)
    {
        fz_colorspace* cs = state().fillSpace ? state().fillSpace->cs : fz_device_gray(ctx_);
        float in[FZ_MAX_COLORS] = {};
        // Copies no more components than the caller has, the space takes or the buffer holds;
        // missing ones stay 0. That lets setFillSpace pass its whole array. A colour that cannot
        // be converted becomes black.
        int count = std::min(n, std::min(fz_colorspace_n(ctx_, cs), int(FZ_MAX_COLORS)));
        for (int i = 0; i < count; ++i)
            in[i] = color[i];
        float out[3] = {0, 0, 0};
        fz_try(ctx_) fz_convert_color(ctx_, cs, in, fz_device_rgb(ctx_), out, nullptr, fz_default_color_params);
        fz_catch(ctx_)
        {
            out[0] = out[1] = out[2] = 0;
        }
        state().fill = {out[0], out[1], out[2]};
    }
    void setFillAlpha(float alpha) { state().fillAlpha = std::clamp(alpha, 0.0f, 1.0f); }

    // Text.
    void beginText()
    {
        tm_ = fz_identity;
        tlm_ = fz_identity;
    }
    void setFont(const char* name, pdf_font_desc* desc, float size)
    {
        // The size is kept even without a font. Text shown in that state still makes an object,
        // but showString adds no glyphs to it.
        state().fontSize = size;
        if (!desc) {
            state().font.reset();
            return;
        }
        // The cache holds each font until the page is read, so a font's
        // address never comes back for another one meanwhile.
        auto known = fonts_.find(desc);
        if (known != fonts_.end()) {
            state().font = known->second;
            return;
        }
        auto ref = std::make_shared<FontRef>(desc);
        pdf_obj* dict = nullptr;
        fz_var(dict);
        // The callback brings only MuPDF's loaded font, so the dictionary is looked up by its
        // resource name, in the resources of the form or page being read.
        fz_try(ctx_) dict = pdf_dict_gets(ctx_, pdf_dict_get(ctx_, container().resources, PDF_NAME(Font)), name);
        fz_catch(ctx_) dict = nullptr;
        ref->info = describeFont(ctx_, dict);
        fonts_[desc] = ref;
        state().font = ref;
    }
    // Moves from the start of the current line, not from where the last glyph ended: after text
    // that ran 80 units to the right, a shift of (0, -12) still lands under the beginning of the
    // line.
    void translateLine(float tx, float ty)
    {
        tlm_ = fz_concat(fz_translate(tx, ty), tlm_);
        tm_ = tlm_;
    }
    void setTextMatrix(fz_matrix m)
    {
        tlm_ = m;
        tm_ = m;
    }
    void nextLine() { translateLine(0, -state().leading); }

    void beginShow()
    {
        auto object = std::make_unique<PageObject>();
        object->type = FPDF_PAGEOBJ_TEXT;
        const GraphicsState& gs = state();
        object->font = gs.font ? gs.font->info : std::make_shared<FontInfo>();
        object->fontSize = gs.fontSize;
        // Packs as red, green, blue, alpha from the highest byte down: opaque red becomes
        // 0xFF0000FF, and a channel of 0.5 rounds to 128.
        auto channel = [](float v) { return unsigned(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        object->fillRgba = channel(gs.fill.r) << 24 | channel(gs.fill.g) << 16 | channel(gs.fill.b) << 8
                           | channel(gs.fillAlpha);
        // text_ stays null when the budget is spent, which makes showString and endShow do
        // nothing. Otherwise the object enters the list before its glyphs arrive, and its heap
        // address stays valid as the list grows.
        text_ = nullptr;
        if (!spend(4))
            return;
        text_ = object.get();
        container().objects->push_back(std::move(object));
    }
    void endShow()
    {
        if (text_ && text_->glyphs.empty()) {
            // Nothing shown: keep the object (an empty show is still one) but
            // without bounds.
            text_->hasBounds = false;
        }
        text_ = nullptr;
    }

    // Splits the string into codes with the font's own encoding, since a composite font may use
    // several bytes for one code. A decoder that reports no progress ends the loop, which would
    // otherwise never finish, and a code without a mapping is shown as CID 0.
    void showString(const unsigned char* bytes, size_t length)
    {
        const GraphicsState& gs = state();
        if (!gs.font || !text_)
            return;
        pdf_font_desc* font = gs.font->desc;
        const unsigned char* p = bytes;
        const unsigned char* end = bytes + length;
        while (p < end) {
            unsigned int code = 0;
            int width = pdf_decode_cmap(font->encoding, const_cast<unsigned char*>(p),
                                        const_cast<unsigned char*>(end), &code);
            if (width <= 0)
                break;
            p += width;
            int cid = pdf_lookup_cmap(font->encoding, code);
            if (cid < 0)
                cid = 0;
            showGlyph(font, cid, code, width == 1);
        }
    }
    // The number of a TJ array is in thousandths of the font size and is subtracted: 250 at size
    // 12 and normal scale moves 3 units back to the left. Vertical fonts move along y, where
    // horizontal scaling does not apply.
    void adjust(float amount)
    {
        const GraphicsState& gs = state();
        if (gs.font && gs.font->desc->wmode == 1)
            tm_ = fz_concat(fz_translate(0, -amount / 1000.0f * gs.fontSize), tm_);
        else
            tm_ = fz_concat(fz_translate(-amount / 1000.0f * gs.fontSize * gs.horizontalScale, 0), tm_);
    }
    void setCharSpace(float v) { state().charSpace = v; }
    void setWordSpace(float v) { state().wordSpace = v; }
    void setHorizontalScale(float v) { state().horizontalScale = v / 100.0f; }
    void setLeading(float v) { state().leading = v; }
    void setRise(float v) { state().rise = v; }

    void image(fz_image* image)
    {
        auto object = std::make_unique<PageObject>();
        object->type = FPDF_PAGEOBJ_IMAGE;
        // PDF draws an image into the unit square, so the CTM alone gives its place: a cm of 200 0
        // 0 100 50 60 on an identity CTM yields the box from (50, 60) to (250, 160).
        object->bounds = fz_transform_rect(fz_unit_rect, state().ctm);
        object->hasBounds = true;
        append(std::move(object));
    }

    void shading(fz_shade* shade)
    {
        auto object = std::make_unique<PageObject>();
        object->type = FPDF_PAGEOBJ_SHADING;
        fz_rect box = fz_infinite_rect;
        fz_try(ctx_) box = fz_bound_shade(ctx_, shade, state().ctm);
        fz_catch(ctx_) box = fz_infinite_rect;
        // The sh operator paints everything inside the clip, so a shading without limits of its
        // own is cut to the container's box and the clip, both in container space. When the result
        // is still infinite or is empty, the object is kept but marked as having no bounds.
        box = fz_intersect_rect(fz_intersect_rect(box, container().bbox), state().clip);
        object->hasBounds = !fz_is_infinite_rect(box) && !fz_is_empty_rect(box);
        object->bounds = box;
        append(std::move(object));
    }

    void form(pdf_obj* xobject, pdf_obj* pageResources)
    {
        if (!spend(8) || int(containers_.size()) > kMaxFormDepth)
            return;
        // The whole stack is searched, not just the innermost form, so a loop over two forms is
        // caught too. Indirect references are compared by object number, because two references to
        // the same form can be different pointers.
        for (const Container& c : containers_) {
            if (c.form && (c.form == xobject || (pdf_is_indirect(ctx_, xobject)
                                                 && pdf_to_num(ctx_, c.form) == pdf_to_num(ctx_, xobject))))
                return; // a form that draws itself
        }
        fz_matrix matrix = fz_identity;
        fz_rect bbox = fz_empty_rect;
        pdf_obj* resources = nullptr;
        fz_try(ctx_)
        {
            matrix = pdf_xobject_matrix(ctx_, xobject);
            bbox = pdf_xobject_bbox(ctx_, xobject);
            resources = pdf_xobject_resources(ctx_, xobject);
        }
        fz_catch(ctx_)
        {
            return;
        }
        // A form without resources of its own uses those passed along by MuPDF, or else those of
        // the container that draws it.
        if (!resources)
            resources = pageResources ? pageResources : container().resources;

        auto object = std::make_unique<PageObject>();
        object->type = FPDF_PAGEOBJ_FORM;
        object->matrix = fz_concat(matrix, state().ctm);
        object->bounds = fz_transform_rect(bbox, object->matrix);
        object->hasBounds = !fz_is_empty_rect(bbox);
        PageObject* formObject = object.get();
        // Chains form space to parent space to displayed space, so glyphs inside nested forms
        // still get display coordinates in one step.
        fz_matrix toDisplay = fz_concat(object->matrix, container().toDisplay);
        // A copy, taken before containers_ grows and may move its states. The form inherits
        // colours, font and line width, while the CTM and the clip are reset below, as they are
        // measured in the space of the container and the form has a new one.
        GraphicsState inherited = state();
        append(std::move(object));

        Container inner;
        inner.objects = &formObject->children;
        inner.toDisplay = toDisplay;
        inner.resources = resources;
        inner.form = xobject;
        inner.bbox = bbox;
        inherited.ctm = fz_identity;
        inherited.clip = fz_infinite_rect;
        inner.states.push_back(inherited);
        containers_.push_back(std::move(inner));
        // The form's stream runs on the same Interpreter and would overwrite the text matrices,
        // the unfinished path and the open text object of the caller, so these are put aside and
        // restored afterwards.
        fz_matrix savedTm = tm_, savedTlm = tlm_;
        std::vector<PathSegment> savedPath = std::move(path_);
        path_.clear();
        PageObject* savedText = text_;
        text_ = nullptr;
        processStream(resources, xobject);
        text_ = savedText;
        path_ = std::move(savedPath);
        tm_ = savedTm;
        tlm_ = savedTlm;
        containers_.pop_back();
    }

private:
    // Gives each stream a processor of its own, all pointing to this Interpreter. An error inside
    // the stream is logged and goes no further: objects read before it stay, and the caller
    // continues with its own stream. The processor is dropped on either way out.
    void processStream(pdf_obj* resources, pdf_obj* stream)
    {
        Processor* proc = createProcessor();
        if (!proc)
            return;
        fz_try(ctx_)
        {
            pdf_process_contents(ctx_, &proc->super, page_.document->doc, resources, stream, nullptr);
            pdf_close_processor(ctx_, &proc->super);
        }
        fz_always(ctx_) pdf_drop_processor(ctx_, &proc->super);
        fz_catch(ctx_) logWarning("content stream", fz_caught_message(ctx_));
    }

    Processor* createProcessor();

    // Expects an open text object and a font in the state, which showString checks. Measures one
    // glyph, adds it to text_ and moves tm_ on by its advance.
    void showGlyph(pdf_font_desc* font, int cid, unsigned int code, bool singleByte)
    {
        if (!spend(1))
            return;
        // PDF applies word spacing to the single-byte code 32 only, not to a two-byte code that
        // happens to have the same value.
        const bool wordSpace = singleByte && code == 32;
        const GraphicsState& gs = state();
        const float size = gs.fontSize;
        const bool vertical = font->wmode == 1;
        const fz_matrix toLocal = gs.ctm;
        const fz_matrix toDisplay = fz_concat(gs.ctm, container().toDisplay);
        // Takes a glyph measured in ems through size, horizontal scale and rise, and then through
        // the text matrix. Rise and size are part of this matrix only and do not move the pen
        // position in tm_.
        fz_matrix trm = fz_concat(fz_make_matrix(size * gs.horizontalScale, 0, 0, size, 0, gs.rise), tm_);
        float advanceX = 0, advanceY = 0;
        float width = vertical ? 1.0f : 0.0f;
        fz_rect tight = fz_empty_rect;
        fz_var(trm);
        fz_var(advanceX);
        fz_var(advanceY);
        fz_var(width);
        fz_var(tight);
        fz_try(ctx_)
        {
            const int gid = pdf_font_cid_to_gid(ctx_, font, cid);
            if (vertical) {
                pdf_vmtx v = pdf_lookup_vmtx(ctx_, font, cid);
                // In vertical writing the origin sits elsewhere on the glyph, so the outline is
                // shifted by the font's vertical origin before it is measured. The advance then
                // runs along y, and the loose box keeps a full em of width.
                trm = fz_pre_translate(trm, -v.x / 1000.0f, -v.y / 1000.0f);
                advanceY = v.w / 1000.0f * size + gs.charSpace;
            } else {
                width = pdf_lookup_hmtx(ctx_, font, cid).w / 1000.0f;
                // Horizontal scaling covers the character spacing too: width 500 at size 12 with
                // spacing 1 and scale 0.8 advances (6 + 1) * 0.8 = 5.6.
                advanceX = (width * size + gs.charSpace) * gs.horizontalScale;
            }
            tight = fz_bound_glyph(ctx_, font->font, gid, fz_concat(trm, toDisplay));
        }
        fz_catch(ctx_)
        {
            // A glyph whose outline cannot be measured is still recorded, with a box chosen
            // further down. An advance worked out before the error stays in force, so the
            // following text keeps its place.
            tight = fz_empty_rect;
        }
        if (wordSpace) {
            if (vertical)
                advanceY += gs.wordSpace;
            else
                advanceX += gs.wordSpace * gs.horizontalScale;
        }
        const fz_matrix displayTrm = fz_concat(trm, toDisplay);

        float ascent = font->ascent / 1000.0f;
        float descent = font->descent / 1000.0f;
        // For a standard font without a descriptor the built-in family values replace those of the
        // MuPDF font.
        if (gs.font->info && gs.font->info->standardMetrics) {
            ascent = gs.font->info->ascent;
            descent = gs.font->info->descent;
        }
        // Implausible metrics would give empty or huge boxes. A font that reports 0 for both fails
        // the first test and gets 0.8 and -0.2 of the em.
        if (ascent <= descent || ascent > 2.5f || descent < -1.5f) {
            ascent = 0.8f;
            descent = -0.2f;
        }
        const fz_rect looseGlyph = fz_make_rect(0, descent, width, ascent);

        Glyph& glyph = text_->glyphs.emplace_back();
        glyph.looseBox = fz_transform_rect(looseGlyph, displayTrm);
        unicodeOf(font, cid, glyph.unicode);
        // A simple font that maps a code to no character: the code itself is
        // the best guess, as subset fonts mostly keep ASCII codes. Of the
        // control codes only TAB is taken: a CR or LF read from a glyph would
        // pass for a line break.
        if (glyph.unicode.empty() && singleByte && (code == '\t' || (code >= 32 && code != 127)))
            glyph.unicode.push_back(code);
        // Counts the plain space, the no-break space and the ideographic space, each only when it
        // is the glyph's sole character.
        glyph.isSpace = glyph.unicode.size() == 1 && (glyph.unicode[0] == 32 || glyph.unicode[0] == 0xA0
                                                      || glyph.unicode[0] == 0x3000);
        bool outlined = !fz_is_empty_rect(tight) && !fz_is_infinite_rect(tight) && tight.x1 - tight.x0 > 0
                        && tight.y1 - tight.y0 > 0;
        if (outlined) {
            // A substituted font may answer with its whole bounding box; an
            // outline reaching far beyond the glyph's em box is not its own.
            const fz_rect& em = glyph.looseBox;
            // For a loose box 10 wide and 20 high the slack is 20: the outline may reach up to 20
            // past each edge, but may be at most 2 * 10 + 20 / 2 = 30 wide.
            const float slack = std::max(em.x1 - em.x0, em.y1 - em.y0);
            outlined = tight.x0 >= em.x0 - slack && tight.x1 <= em.x1 + slack && tight.y0 >= em.y0 - slack
                       && tight.y1 <= em.y1 + slack && (tight.x1 - tight.x0) <= 2 * (em.x1 - em.x0) + slack / 2;
        }
        if (outlined)
            glyph.tightBox = tight;
        else if (glyph.isSpace)
            // A blank has no outline: give it its advance over the lower half
            // of the em, inside the box of the letters around it.
            glyph.tightBox = fz_transform_rect(fz_make_rect(0, 0, width, 0.5f), displayTrm);
        else
            glyph.tightBox = glyph.looseBox;
        // Taken before tm_ advances, so it marks the start of the glyph. It leaves out font size,
        // rise and horizontal scale, which makes its translation part the pen position on the
        // baseline.
        glyph.matrix = fz_concat(tm_, toDisplay);
        glyph.origin = fz_make_point(glyph.matrix.e, glyph.matrix.f);
        // Font size times the length of the vertical text unit on the display: many files set size
        // 1 and scale by 12 in the text matrix, which gives 12 here.
        glyph.effectiveSize = size * std::hypot(glyph.matrix.c, glyph.matrix.d);

        // The advance is in text space, so it goes in front of the old matrix and is scaled and
        // rotated by it. The end point read next is where the following glyph starts, spacing
        // included.
        tm_ = fz_concat(fz_translate(advanceX, advanceY), tm_);
        glyph.end = fz_transform_point_xy(0, 0, fz_concat(tm_, toDisplay));

        // Object bounds are in the container's space like those of paths and images, while the
        // glyph boxes above are in displayed space; the two must not be mixed inside a form.
        text_->bounds = unionRect(text_->bounds, fz_transform_rect(looseGlyph, fz_concat(trm, toLocal)));
        text_->hasBounds = true;
    }

    // Asks the font's ToUnicode map first, which may give several characters for one glyph, as for
    // a ligature. The simple table is tried only when the map has no entry. Zero, the replacement
    // character and values beyond Unicode are dropped, so the result can stay empty, and showGlyph
    // then falls back to the code.
    static void unicodeOf(pdf_font_desc* font, int cid, CodePoints& out)
    {
        int buffer[CodePoints::kCapacity];
        int n = 0;
        if (font->to_unicode)
            n = pdf_lookup_cmap_full(font->to_unicode, unsigned(cid), buffer);
        if (n <= 0 && font->cid_to_ucs && size_t(cid) < font->cid_to_ucs_len) {
            buffer[0] = font->cid_to_ucs[cid];
            n = 1;
        }
        for (int i = 0; i < n && i < CodePoints::kCapacity; ++i) {
            if (buffer[i] > 0 && buffer[i] != 0xFFFD && buffer[i] <= 0x10FFFF)
                out.push_back(unsigned(buffer[i]));
        }
    }

    // Counts 4 units for the object; once the budget is spent the object is destroyed instead of
    // added.
    void append(std::unique_ptr<PageObject> object)
    {
        if (spend(4))
            container().objects->push_back(std::move(object));
    }

    // Counts `units` of work; false once the page is over its budget or the
    // run has been stopped (both end the reading the same way).
    bool spend(long units)
    {
        // Once set, the flag is never cleared, so later work is refused without counting or asking
        // the stop check again.
        if (overBudget_)
            return false;
        const long before = work_;
        work_ += units;
        // The stop check is called only when the count crosses a multiple of the interval: going
        // from 4094 to 4098 changes the quotient from 0 to 1 and asks, going from 4098 to 4102
        // does not.
        if (work_ > kPageWorkBudget)
            overBudget_ = true;
        else if (work_ / kStopCheckInterval != before / kStopCheckInterval && stopRequested())
            overBudget_ = stopped_ = true;
        return !overBudget_;
    }
    Container& container() { return containers_.back(); }
    std::vector<GraphicsState>& state_list() { return container().states; }
    // The reference holds only until the stack of states or containers changes, so take it again
    // after q, Q or form.
    GraphicsState& state() { return container().states.back(); }

    fz_context* ctx_;
    Page& page_;
    std::vector<Container> containers_;
    // Already in the container's space, unlike the two points below, which stay in user space as
    // the operators gave them.
    std::vector<PathSegment> path_;
    fz_point current_ = {0, 0};
    fz_point subpathStart_ = {0, 0};
    bool hasCurrent_ = false;
    bool pendingClip_ = false;
    long work_ = 0;
    bool overBudget_ = false;
    bool stopped_ = false;
    // tm_ moves on with each glyph and adjustment; tlm_ remembers the start of the line, from
    // which Td and T* are measured.
    fz_matrix tm_ = fz_identity;
    fz_matrix tlm_ = fz_identity;
    // Borrowed from the container's object list and set only between beginShow and endShow.
    PageObject* text_ = nullptr;
    std::map<pdf_font_desc*, std::shared_ptr<FontRef>> fonts_;
};

Interpreter* self(pdf_processor* proc)
{
    return reinterpret_cast<Processor*>(proc)->interpreter;
}

extern "C" {

// These callbacks carry no state of their own: each finds its Interpreter through self() and
// passes the operands on. The flags given to paintPath are close, stroke and fill, in that order.
void opW(fz_context*, pdf_processor* p, float v) { self(p)->w(v); }
void opQs(fz_context*, pdf_processor* p) { self(p)->q(); }
void opQr(fz_context*, pdf_processor* p) { self(p)->Q(); }
void opCm(fz_context*, pdf_processor* p, float a, float b, float c, float d, float e, float f)
{
    self(p)->cm(fz_make_matrix(a, b, c, d, e, f));
}
void opM(fz_context*, pdf_processor* p, float x, float y) { self(p)->moveTo(x, y); }
void opL(fz_context*, pdf_processor* p, float x, float y) { self(p)->lineTo(x, y); }
void opC(fz_context*, pdf_processor* p, float a, float b, float c, float d, float e, float f)
{
    self(p)->curveTo(a, b, c, d, e, f);
}
void opV(fz_context*, pdf_processor* p, float a, float b, float c, float d) { self(p)->curveV(a, b, c, d); }
void opY(fz_context*, pdf_processor* p, float a, float b, float c, float d) { self(p)->curveY(a, b, c, d); }
void opH(fz_context*, pdf_processor* p) { self(p)->closePath(); }
void opRe(fz_context*, pdf_processor* p, float x, float y, float w, float h) { self(p)->rect(x, y, w, h); }
void opStroke(fz_context*, pdf_processor* p) { self(p)->paintPath(false, true, false); }
void opCloseStroke(fz_context*, pdf_processor* p) { self(p)->paintPath(true, true, false); }
void opFill(fz_context*, pdf_processor* p) { self(p)->paintPath(false, false, true); }
void opFillStroke(fz_context*, pdf_processor* p) { self(p)->paintPath(false, true, true); }
void opCloseFillStroke(fz_context*, pdf_processor* p) { self(p)->paintPath(true, true, true); }
void opEndPath(fz_context*, pdf_processor* p) { self(p)->paintPath(false, false, false); }
void opClip(fz_context*, pdf_processor* p) { self(p)->clipWithPath(); }
void opBT(fz_context*, pdf_processor* p) { self(p)->beginText(); }
void opTc(fz_context*, pdf_processor* p, float v) { self(p)->setCharSpace(v); }
void opTw(fz_context*, pdf_processor* p, float v) { self(p)->setWordSpace(v); }
void opTz(fz_context*, pdf_processor* p, float v) { self(p)->setHorizontalScale(v); }
void opTL(fz_context*, pdf_processor* p, float v) { self(p)->setLeading(v); }
void opTs(fz_context*, pdf_processor* p, float v) { self(p)->setRise(v); }
void opTf(fz_context*, pdf_processor* p, const char* name, pdf_font_desc* font, float size)
{
    self(p)->setFont(name, font, size);
}
void opTd(fz_context*, pdf_processor* p, float x, float y) { self(p)->translateLine(x, y); }
void opTD(fz_context*, pdf_processor* p, float x, float y)
{
    // TD sets the leading to the negated y before it moves: TD with 0 -14 leaves a leading of 14,
    // so a following T* goes down by the same distance.
    self(p)->setLeading(-y);
    self(p)->translateLine(x, y);
}
void opTm(fz_context*, pdf_processor* p, float a, float b, float c, float d, float e, float f)
{
    self(p)->setTextMatrix(fz_make_matrix(a, b, c, d, e, f));
}
void opTstar(fz_context*, pdf_processor* p) { self(p)->nextLine(); }
void opTj(fz_context*, pdf_processor* p, char* str, size_t len)
{
    Interpreter* in = self(p);
    in->beginShow();
    in->showString(reinterpret_cast<const unsigned char*>(str), len);
    in->endShow();
}
// The whole array becomes one text object: strings add glyphs to it and numbers only move the pen,
// so kerning does not split a word. Items of another type are skipped.
void opTJ(fz_context* ctx, pdf_processor* p, pdf_obj* array)
{
    Interpreter* in = self(p);
    in->beginShow();
    int n = pdf_array_len(ctx, array);
    for (int i = 0; i < n; ++i) {
        pdf_obj* item = pdf_array_get(ctx, array, i);
        if (pdf_is_string(ctx, item))
            in->showString(reinterpret_cast<const unsigned char*>(pdf_to_str_buf(ctx, item)),
                           pdf_to_str_len(ctx, item));
        else if (pdf_is_number(ctx, item))
            in->adjust(pdf_to_real(ctx, item));
    }
    in->endShow();
}
void opSquote(fz_context* ctx, pdf_processor* p, char* str, size_t len)
{
    self(p)->nextLine();
    opTj(ctx, p, str, len);
}
// Both spacings are set before the text is shown and stay in the state for later text.
void opDquote(fz_context* ctx, pdf_processor* p, float aw, float ac, char* str, size_t len)
{
    self(p)->setWordSpace(aw);
    self(p)->setCharSpace(ac);
    opSquote(ctx, p, str, len);
}
void opCs(fz_context*, pdf_processor* p, const char*, fz_colorspace* cs) { self(p)->setFillSpace(cs); }
// A pattern or shading has no single colour, so what it fills is recorded as black.
void opScPattern(fz_context*, pdf_processor* p, const char*, pdf_pattern*, int, float*)
{
    self(p)->setFill({0, 0, 0});
}
void opScShade(fz_context*, pdf_processor* p, const char*, fz_shade*) { self(p)->setFill({0, 0, 0}); }
void opScColor(fz_context*, pdf_processor* p, int n, float* color) { self(p)->setFillComponents(n, color); }
// The space goes first, because setFillSpace resets the colour. It is kept in the state so that
// later colour operators read their components in it.
void opGray(fz_context* ctx, pdf_processor* p, float g)
{
    self(p)->setFillSpace(fz_device_gray(ctx));
    self(p)->setFill({g, g, g});
}
void opRgb(fz_context* ctx, pdf_processor* p, float r, float g, float b)
{
    self(p)->setFillSpace(fz_device_rgb(ctx));
    self(p)->setFill({r, g, b});
}
void opCmyk(fz_context* ctx, pdf_processor* p, float c, float m, float y, float k)
{
    self(p)->setFillSpace(fz_device_cmyk(ctx));
    float cmyk[4] = {c, m, y, k};
    self(p)->setFillComponents(4, cmyk);
}
void opCa(fz_context*, pdf_processor* p, float alpha) { self(p)->setFillAlpha(alpha); }
void opBI(fz_context*, pdf_processor* p, fz_image* image, const char*) { self(p)->image(image); }
void opSh(fz_context*, pdf_processor* p, const char*, fz_shade* shade) { self(p)->shading(shade); }
void opDoImage(fz_context*, pdf_processor* p, const char*, fz_image* image) { self(p)->image(image); }
void opDoForm(fz_context*, pdf_processor* p, const char*, pdf_obj* form, pdf_obj* pageResources)
{
    self(p)->form(form, pageResources);
}

} // extern "C"

// Fills in the callbacks for the operators that matter here; MuPDF skips an operator whose
// callback is left unset. Returns null when no processor can be created, and processStream then
// leaves the stream unread.
Processor* Interpreter::createProcessor()
{
    Processor* proc = nullptr;
    fz_var(proc);
    fz_try(ctx_) proc = static_cast<Processor*>(pdf_new_processor(ctx_, sizeof(Processor)));
    fz_catch(ctx_) return nullptr;
    proc->interpreter = this;
    pdf_processor& s = proc->super;
    // Optional content is judged by its settings for viewing, as opposed to those for printing.
    s.usage = "View";
    s.op_w = opW;
    s.op_q = opQs;
    s.op_Q = opQr;
    s.op_cm = opCm;
    s.op_m = opM;
    s.op_l = opL;
    s.op_c = opC;
    s.op_v = opV;
    s.op_y = opY;
    s.op_h = opH;
    s.op_re = opRe;
    s.op_S = opStroke;
    s.op_s = opCloseStroke;
    // All fill operators share one callback, as do the variants of W below, so the choice between
    // the nonzero and the even-odd rule is not recorded.
    s.op_F = opFill;
    s.op_f = opFill;
    s.op_fstar = opFill;
    s.op_B = opFillStroke;
    s.op_Bstar = opFillStroke;
    s.op_b = opCloseFillStroke;
    s.op_bstar = opCloseFillStroke;
    s.op_n = opEndPath;
    s.op_W = opClip;
    s.op_Wstar = opClip;
    s.op_BT = opBT;
    s.op_Tc = opTc;
    s.op_Tw = opTw;
    s.op_Tz = opTz;
    s.op_TL = opTL;
    s.op_Tf = opTf;
    s.op_Ts = opTs;
    s.op_Td = opTd;
    s.op_TD = opTD;
    s.op_Tm = opTm;
    s.op_Tstar = opTstar;
    s.op_TJ = opTJ;
    s.op_Tj = opTj;
    s.op_squote = opSquote;
    s.op_dquote = opDquote;
    s.op_cs = opCs;
    s.op_sc_pattern = opScPattern;
    s.op_sc_shade = opScShade;
    s.op_sc_color = opScColor;
    s.op_g = opGray;
    s.op_rg = opRgb;
    s.op_k = opCmyk;
    s.op_gs_ca = opCa;
    s.op_BI = opBI;
    s.op_sh = opSh;
    s.op_Do_image = opDoImage;
    s.op_Do_form = opDoForm;
    return proc;
}

} // namespace

// Fills page.objects on the first call and returns at once on later ones.
void loadPageObjects(Page& page)
{
    if (page.objectsLoaded)
        return;
    // Set before the reading starts, so a page that fails, exceeds its budget or is stopped is not
    // read again by a later call.
    page.objectsLoaded = true;
    Interpreter interpreter(context(), page);
    interpreter.run();
    // A partly read page is emptied, so callers never take half a page for a whole one. Just one
    // of the two marks is set, because overBudget() is false after a stop.
    if (interpreter.overBudget() || interpreter.stopped()) {
        page.overWorkBudget = interpreter.overBudget();
        page.stoppedEarly = interpreter.stopped();
        page.objects.clear();
    }
}

} // namespace kfpdf

// Applies to the calling thread until it is set again, and a null check turns the stop test off.
// The user pointer is handed back unchanged at each check, so what it points to has to live as
// long as the registration.
extern "C" void KFPDF_SetThreadStopCheck(KFPDF_STOP_CHECK check, void* user)
{
    kfpdf::threadStopCheck = check;
    kfpdf::threadStopUser = user;
}

namespace kfpdf {

} // namespace kfpdf
