#include "host/viewer/render_context.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <cairo-pdf.h>

namespace {

constexpr const char* kSans = "DejaVu Sans Condensed";
constexpr const char* kFixed = "DejaVu Sans Mono";

// Font sizes, pt: cairo cannot make a font of a degenerate size, and a
// document may ask for any size.
double Font_Size(double pt) {
    return std::clamp(pt, 0.5, 1000.0);
}

double Cm(int pango_units) {
    return static_cast<double>(pango_units) / PANGO_SCALE / kPt_Per_Cm;
}

guint16 Channel(uint8_t v) {
    return static_cast<guint16>(v * 257);
}

void Add(PangoAttrList* list, PangoAttribute* a, size_t begin, size_t end) {
    a->start_index = static_cast<guint>(begin);
    a->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, a);
}

} // namespace

int Viewer_Pango_Units(double pt) {
    return static_cast<int>(std::lround(std::clamp(pt, -1e5, 1e5) * PANGO_SCALE));
}

namespace {

// A PDF surface that writes nowhere, for as long as the program runs: the
// surfaces made similar to it take the font options cairo gives a PDF's
// text.
struct Pdf_Model {
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(nullptr, nullptr, 1, 1);
    ~Pdf_Model() { cairo_surface_destroy(surface); }
};

} // namespace

bool Viewer_Make_Page(Viewer_Page& page, bool for_pdf) {
    const cairo_rectangle_t extents = {0, 0, kPage_Width * kPt_Per_Cm, kPage_Height * kPt_Per_Cm};
    Viewer_Page             p;
    if (for_pdf) {
        // The fonts of a page drawn so have the options cairo merges in when
        // it writes them into a PDF; else it would make each text's font
        // again for them as it writes it.
        static Pdf_Model model;
        p.surface = cairo_surface_create_similar(model.surface, CAIRO_CONTENT_COLOR_ALPHA,
                                                 static_cast<int>(std::ceil(extents.width)),
                                                 static_cast<int>(std::ceil(extents.height)));
        // A page is a recording, never pixels.
        if (cairo_surface_get_type(p.surface) != CAIRO_SURFACE_TYPE_RECORDING) {
            cairo_surface_destroy(p.surface);
            p.surface = nullptr;
        }
    }
    if (!p.surface) p.surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    p.cr = cairo_create(p.surface);
    if (cairo_status(p.cr) != CAIRO_STATUS_SUCCESS) {
        Viewer_Free_Page(p);
        return false;
    }
    cairo_scale(p.cr, kPt_Per_Cm, kPt_Per_Cm);
    cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(p.cr, CAIRO_LINE_JOIN_ROUND);
    page = p;
    return true;
}

void Viewer_Free_Page(Viewer_Page& page) {
    if (page.cr) cairo_destroy(page.cr);
    if (page.surface) cairo_surface_destroy(page.surface);
    page = Viewer_Page();
}

cairo_surface_t* Viewer_Clear_Image() {
    cairo_surface_t* clear = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    // Marked as drawn on: cairo would leave out a paint of a surface it
    // knows to be clear.
    cairo_surface_flush(clear);
    cairo_surface_mark_dirty(clear);
    return clear;
}

void Viewer_Cover_Page(cairo_t* cr, cairo_surface_t* clear) {
    cairo_save(cr);
    cairo_scale(cr, kPage_Width, kPage_Height);
    cairo_set_source_surface(cr, clear, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

Viewer_Text::Viewer_Text() {
    // A font map of our own, freed with the renderer; the process-wide
    // default would keep its caches for the life of the program.
    font_map_ = pango_cairo_font_map_new();
    if (!font_map_) return;
    context_ = pango_font_map_create_context(font_map_);
    if (!context_) return;
    pango_cairo_context_set_resolution(context_, 72.0);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    // At 72 dots per inch a device unit is a point: rounded glyph positions
    // would put every advance on a whole point, up to a tenth of a glyph off.
    pango_context_set_round_glyph_positions(context_, FALSE);
}

Viewer_Text::~Viewer_Text() {
    if (context_) g_object_unref(context_);
    if (font_map_) g_object_unref(font_map_);
}

PangoLayout* Viewer_Text::Layout(const Zoz_Styled_Text& text, bool fixed, double size_pt, bool bold,
                                 double width_cm, const std::vector<double>& tabs_cm) const {
    PangoLayout*          layout = pango_layout_new(context_);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, fixed ? kFixed : kSans);
    size_pt = Font_Size(size_pt);
    pango_font_description_set_size(font, Viewer_Pango_Units(size_pt));
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, text.utf8.data(), static_cast<int>(text.utf8.size()));

    PangoAttrList* attrs = pango_attr_list_new();
    for (const Zoz_Span& s : text.spans) {
        const Zoz_Run_Style& st = s.style;
        if (st.bold) Add(attrs, pango_attr_weight_new(PANGO_WEIGHT_BOLD), s.begin, s.end);
        if (st.italic) Add(attrs, pango_attr_style_new(PANGO_STYLE_ITALIC), s.begin, s.end);
        if (st.underline)
            Add(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), s.begin, s.end);
        const double size = Font_Size(size_pt * st.size * (st.script != 0 ? 0.7 : 1.0));
        if (std::fabs(size - size_pt) > 1e-6)
            Add(attrs, pango_attr_size_new(Viewer_Pango_Units(size)), s.begin, s.end);
        if (st.script > 0)
            Add(attrs, pango_attr_rise_new(Viewer_Pango_Units(0.38 * size_pt)), s.begin, s.end);
        if (st.script < 0)
            Add(attrs, pango_attr_rise_new(Viewer_Pango_Units(-0.15 * size_pt)), s.begin, s.end);
        if (st.coloured)
            Add(attrs, pango_attr_foreground_new(Channel(st.r), Channel(st.g), Channel(st.b)),
                s.begin, s.end);
    }
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);

    if (width_cm > 0) {
        pango_layout_set_width(layout, Viewer_Pango_Units(width_cm * kPt_Per_Cm));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    if (!tabs_cm.empty()) {
        PangoTabArray* tabs = pango_tab_array_new(static_cast<gint>(tabs_cm.size()), FALSE);
        for (size_t i = 0; i < tabs_cm.size(); ++i)
            pango_tab_array_set_tab(tabs, static_cast<gint>(i), PANGO_TAB_LEFT,
                                    Viewer_Pango_Units(std::max(0.0, tabs_cm[i]) * kPt_Per_Cm));
        pango_layout_set_tabs(layout, tabs);
        pango_tab_array_free(tabs);
    }
    return layout;
}

double Viewer_Text::Fixed_Advance(double size_pt) const {
    Zoz_Styled_Text t;
    t.utf8 = std::string(100, '0');
    PangoLayout* l = Layout(t, true, size_pt, false, 0, {});
    int          w = 0, h = 0;
    pango_layout_get_size(l, &w, &h);
    g_object_unref(l);
    return Cm(w) / 100.0;
}

Viewer_Line_Metrics Viewer_Metrics(PangoLayoutLine* line) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    Viewer_Line_Metrics m;
    m.ascent = Cm(-logical.y);
    m.descent = Cm(logical.height + logical.y);
    m.width = Cm(logical.width);
    return m;
}

void Viewer_Show_Line(cairo_t* cr, PangoLayoutLine* line, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0 / kPt_Per_Cm, 1.0 / kPt_Per_Cm);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout_line(cr, line);
    cairo_restore(cr);
}

namespace {

// A face whose glyph g is glyph g of another font at a fraction of the size,
// for showing a run of small type in the size of the text around it.
const cairo_user_data_key_t kScaled_Glyphs_Key = {};

cairo_status_t Render_Scaled_Glyph(cairo_scaled_font_t* font, unsigned long glyph, cairo_t* cr,
                                   cairo_text_extents_t* extents) {
    auto* inner = static_cast<cairo_scaled_font_t*>(
        cairo_font_face_get_user_data(cairo_scaled_font_get_font_face(font), &kScaled_Glyphs_Key));
    if (!inner) return CAIRO_STATUS_USER_FONT_ERROR;
    cairo_set_scaled_font(cr, inner);
    const cairo_glyph_t g{glyph, 0, 0};
    cairo_show_glyphs(cr, &g, 1);
    cairo_scaled_font_glyph_extents(inner, &g, 1, extents);
    return CAIRO_STATUS_SUCCESS;
}

void Destroy_Scaled_Font(void* font) {
    cairo_scaled_font_destroy(static_cast<cairo_scaled_font_t*>(font));
}

// The faces made, one per font and ratio, for as long as the program runs
// (each keeps its font, the key, referenced).
struct Scaled_Glyphs_Faces {
    struct Kept {
        cairo_scaled_font_t* font;
        double               ratio;
        cairo_font_face_t*   face;
    };
    std::mutex        guard;
    std::vector<Kept> kept;
    ~Scaled_Glyphs_Faces() {
        for (const Kept& k : kept) {
            cairo_font_face_destroy(k.face);
            cairo_scaled_font_destroy(k.font);
        }
    }
};

// The face of font's glyphs at ratio of its size (a new reference); null
// when cairo cannot make it.
cairo_font_face_t* Scaled_Glyphs_Face(cairo_scaled_font_t* font, double ratio) {
    static Scaled_Glyphs_Faces        faces;
    const std::lock_guard<std::mutex> hold(faces.guard);
    for (const Scaled_Glyphs_Faces::Kept& k : faces.kept)
        if (k.font == font && k.ratio == ratio) return cairo_font_face_reference(k.face);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_get_font_options(font, options);
    cairo_matrix_t fm, ctm;
    cairo_scaled_font_get_font_matrix(font, &fm);
    cairo_matrix_scale(&fm, 1.0 / fm.xx, 1.0 / fm.yy); // the unit size
    cairo_matrix_scale(&fm, ratio, ratio);
    cairo_matrix_init_identity(&ctm);
    cairo_scaled_font_t* inner =
        cairo_scaled_font_create(cairo_scaled_font_get_font_face(font), &fm, &ctm, options);
    cairo_font_options_destroy(options);
    if (cairo_scaled_font_status(inner) != CAIRO_STATUS_SUCCESS) {
        cairo_scaled_font_destroy(inner);
        return nullptr;
    }
    cairo_font_face_t* face = cairo_user_font_face_create();
    cairo_user_font_face_set_render_glyph_func(face, Render_Scaled_Glyph);
    if (cairo_font_face_set_user_data(face, &kScaled_Glyphs_Key, inner, Destroy_Scaled_Font) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_scaled_font_destroy(inner);
        cairo_font_face_destroy(face);
        return nullptr;
    }
    faces.kept.push_back({cairo_scaled_font_reference(font), ratio, face});
    return cairo_font_face_reference(face);
}

} // namespace

void Viewer_Glyph_Line::Release(Run& r) {
    cairo_scaled_font_destroy(r.font);
    if (r.shown) cairo_scaled_font_destroy(r.shown);
    if (r.body_face) cairo_font_face_destroy(r.body_face);
    if (r.body_shown) cairo_scaled_font_destroy(r.body_shown);
}

Viewer_Glyph_Line::~Viewer_Glyph_Line() {
    for (Run& r : runs_) Release(r);
}

bool Viewer_Glyph_Line::Take(PangoLayoutLine* line) {
    std::vector<Run> runs;
    auto             give_back = [&runs] {
        for (Run& r : runs) cairo_scaled_font_destroy(r.font);
        return false;
    };
    const char* text = line->layout ? pango_layout_get_text(line->layout) : nullptr;
    if (!text) return false;
    int x_off = 0; // Pango units along the line, as Pango's renderer counts them
    for (GSList* l = line->runs; l; l = l->next) {
        PangoGlyphItem*   run = static_cast<PangoGlyphItem*>(l->data);
        PangoItem*        item = run->item;
        PangoGlyphString* glyphs = run->glyphs;
        if (item->analysis.flags & PANGO_ANALYSIS_FLAG_CENTERED_BASELINE) return give_back();
        Run r;
        for (GSList* a = item->analysis.extra_attrs; a; a = a->next) {
            const PangoAttribute* attr = static_cast<const PangoAttribute*>(a->data);
            switch (static_cast<int>(attr->klass->type)) {
            case PANGO_ATTR_FOREGROUND: {
                const PangoColor& c = reinterpret_cast<const PangoAttrColor*>(attr)->color;
                r.coloured = true;
                r.r = c.red / 65535.;
                r.g = c.green / 65535.;
                r.b = c.blue / 65535.;
                break;
            }
            case PANGO_ATTR_UNDERLINE:
            case PANGO_ATTR_OVERLINE:
            case PANGO_ATTR_STRIKETHROUGH:
                if (reinterpret_cast<const PangoAttrInt*>(attr)->value != 0) return give_back();
                break;
            case PANGO_ATTR_BACKGROUND:
            case PANGO_ATTR_FOREGROUND_ALPHA:
            case PANGO_ATTR_BACKGROUND_ALPHA:
            case PANGO_ATTR_SHAPE: return give_back();
            default: break;
            }
        }
        cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(
            reinterpret_cast<PangoCairoFont*>(item->analysis.font));
        if (!font || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return give_back();
        r.font = cairo_scaled_font_reference(font);
        runs.push_back(std::move(r));
        Run& back = runs.back();
        x_off += run->start_x_offset;
        back.x = x_off;
        back.y = -run->y_offset;
        back.text.assign(text + item->offset, static_cast<size_t>(item->length));
        int x_position = 0;
        for (int i = 0; i < glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& gi = glyphs->glyphs[i];
            if (gi.glyph != PANGO_GLYPH_EMPTY) {
                if (gi.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
                    if (gi.glyph != (0x20 | PANGO_GLYPH_UNKNOWN_FLAG)) return give_back();
                } else {
                    back.glyphs.push_back(
                        {gi.glyph, x_position + gi.geometry.x_offset, gi.geometry.y_offset});
                }
            }
            x_position += gi.geometry.width;
        }
        // The clusters as Pango hands them to cairo: each cluster's bytes and
        // its glyphs but the empty and the unknown ones.
        const bool         backward = (item->analysis.level & 1) != 0;
        PangoGlyphItemIter iter;
        if (pango_glyph_item_iter_init_start(&iter, run, text)) {
            do {
                int n = backward ? iter.start_glyph - iter.end_glyph
                                 : iter.end_glyph - iter.start_glyph;
                for (int i = std::min(iter.start_glyph, iter.end_glyph + 1);
                     i < std::max(iter.start_glyph + 1, iter.end_glyph); ++i) {
                    const PangoGlyph g = glyphs->glyphs[i].glyph;
                    if (g == PANGO_GLYPH_EMPTY || (g & PANGO_GLYPH_UNKNOWN_FLAG)) --n;
                }
                back.clusters.push_back({iter.end_index - iter.start_index, n});
            } while (pango_glyph_item_iter_next_cluster(&iter));
        }
        if (backward) return give_back();
        x_off += pango_glyph_string_get_width(glyphs) + run->end_x_offset;
    }
    // Runs that reach a surface alike go out in one call: the same font,
    // colour and baseline, with only runs of no glyphs (tabs) between them.
    // Their glyphs stand where they stood, in Pango units from the first
    // run's origin; cairo writes the same glyphs at the same places.
    std::vector<Run> joined;
    for (Run& r : runs) {
        if (r.glyphs.empty()) {
            cairo_scaled_font_destroy(r.font);
            continue;
        }
        if (!joined.empty()) {
            Run& j = joined.back();
            if (j.font == r.font && j.y == r.y && j.coloured == r.coloured &&
                (!r.coloured || (j.r == r.r && j.g == r.g && j.b == r.b))) {
                const int dx = r.x - j.x;
                for (const Glyph& g : r.glyphs) j.glyphs.push_back({g.index, g.x + dx, g.y});
                j.text += r.text;
                j.clusters.insert(j.clusters.end(), r.clusters.begin(), r.clusters.end());
                cairo_scaled_font_destroy(r.font);
                continue;
            }
        }
        joined.push_back(std::move(r));
    }
    for (Run& r : runs_) Release(r);
    runs_ = std::move(joined);
    // The body size: the size of most glyphs. Runs in another size of an
    // upright, unskewed font get the face of their glyphs in that size.
    std::vector<double>                    size(runs_.size(), 0); // 0: not such a font
    std::vector<std::pair<double, size_t>> sizes;                 // font size, glyphs
    for (size_t k = 0; k < runs_.size(); ++k) {
        cairo_matrix_t fm;
        cairo_scaled_font_get_font_matrix(runs_[k].font, &fm);
        if (fm.xy != 0 || fm.yx != 0 || fm.xx != fm.yy || !(fm.xx > 0)) continue;
        size[k] = fm.xx;
        auto it = std::find_if(sizes.begin(), sizes.end(),
                               [&](const auto& p) { return p.first == fm.xx; });
        if (it == sizes.end()) it = sizes.emplace(sizes.end(), fm.xx, 0);
        it->second += runs_[k].glyphs.size();
    }
    if (sizes.size() > 1) {
        const double body =
            std::max_element(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
            })->first;
        for (size_t k = 0; k < runs_.size(); ++k) {
            if (size[k] == 0 || size[k] == body) continue;
            runs_[k].body_face = Scaled_Glyphs_Face(runs_[k].font, size[k] / body);
            cairo_matrix_init_scale(&runs_[k].body_matrix, body, body);
        }
    }
    return true;
}

void Viewer_Glyph_Line::Show(cairo_t* cr, double x, double y, bool body_type) const {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0 / kPt_Per_Cm, 1.0 / kPt_Per_Cm);
    cairo_move_to(cr, 0, 0);
    double x0 = 0, y0 = 0;
    cairo_get_current_point(cr, &x0, &y0);
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    const double               linear[4] = {ctm.xx, ctm.yx, ctm.xy, ctm.yy};
    const bool                 clustered = cairo_surface_has_show_text_glyphs(cairo_get_target(cr));
    cairo_pattern_t*           base = cairo_pattern_reference(cairo_get_source(cr));
    bool                       coloured = false; // the source is not base
    std::vector<cairo_glyph_t> glyphs;
    for (const Run& r : runs_) {
        // A run of no glyphs (tabs) reaches no surface.
        if (r.glyphs.empty()) continue;
        const double base_x = x0 + static_cast<double>(r.x) / PANGO_SCALE;
        const double base_y = y0 + static_cast<double>(r.y) / PANGO_SCALE;
        glyphs.resize(r.glyphs.size());
        for (size_t i = 0; i < r.glyphs.size(); ++i) {
            const Glyph& g = r.glyphs[i];
            glyphs[i].index = g.index;
            glyphs[i].x = base_x + static_cast<double>(g.x) / PANGO_SCALE;
            glyphs[i].y = g.y == 0 ? base_y : base_y + static_cast<double>(g.y) / PANGO_SCALE;
        }
        if (r.coloured) {
            cairo_set_source_rgba(cr, r.r, r.g, r.b, 1.);
            coloured = true;
        } else if (coloured) {
            cairo_set_source(cr, base);
            coloured = false;
        }
        cairo_scaled_font_t* font = nullptr;
        if (body_type && r.body_face) {
            // The run's glyphs in the body size, made for this
            // transformation once.
            if (r.body_shown && std::equal(linear, linear + 4, r.body_for)) {
                font = r.body_shown;
            } else {
                cairo_font_options_t* options = cairo_font_options_create();
                cairo_scaled_font_get_font_options(r.font, options);
                cairo_scaled_font_t* made =
                    cairo_scaled_font_create(r.body_face, &r.body_matrix, &ctm, options);
                cairo_font_options_destroy(options);
                if (cairo_scaled_font_status(made) == CAIRO_STATUS_SUCCESS) {
                    if (r.body_shown) cairo_scaled_font_destroy(r.body_shown);
                    r.body_shown = made;
                    std::copy(linear, linear + 4, r.body_for);
                    font = made;
                } else {
                    // The run is shown in its own font. cairo takes only the
                    // face and the matrix of a font it is given and makes the
                    // font for its own transformation, so the one made for
                    // another would fail here again.
                    cairo_scaled_font_destroy(made);
                }
            }
        }
        if (!font) {
            // The font cairo makes of Pango's for this transformation, as it
            // does for each run Pango's renderer shows; set once made, it is
            // taken as it is.
            if (!r.shown || !std::equal(linear, linear + 4, r.shown_for)) {
                cairo_set_scaled_font(cr, r.font);
                cairo_scaled_font_t* made = cairo_get_scaled_font(cr);
                if (cairo_scaled_font_status(made) == CAIRO_STATUS_SUCCESS) {
                    if (r.shown) cairo_scaled_font_destroy(r.shown);
                    r.shown = cairo_scaled_font_reference(made);
                    std::copy(linear, linear + 4, r.shown_for);
                }
            }
            font = r.shown ? r.shown : r.font;
        }
        cairo_set_scaled_font(cr, font);
        if (clustered)
            cairo_show_text_glyphs(cr, r.text.data(), static_cast<int>(r.text.size()),
                                   glyphs.data(), static_cast<int>(glyphs.size()),
                                   r.clusters.data(), static_cast<int>(r.clusters.size()),
                                   static_cast<cairo_text_cluster_flags_t>(0));
        else
            cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    }
    cairo_pattern_destroy(base);
    cairo_move_to(cr, x0, y0);
    cairo_restore(cr);
}

size_t Viewer_Glyph_Line::Bytes() const {
    size_t n = sizeof *this;
    for (const Run& r : runs_)
        n += sizeof r + r.text.capacity() + r.glyphs.capacity() * sizeof(Glyph) +
             r.clusters.capacity() * sizeof(cairo_text_cluster_t);
    return n;
}

void Viewer_Fill_Pattern(cairo_t* cr, int pattern, const Viewer_Rgb& c) {
    pattern = std::clamp(pattern, 0, 64);
    cairo_save(cr);
    if (pattern == 0) {
        cairo_set_source_rgb(cr, 1, 1, 1); // blank: the paper shows
        cairo_fill_preserve(cr);
    } else if (pattern > 32) {
        // Shades from light to dark: the colour mixed into the paper.
        const double d = (pattern - 32) / 32.0;
        cairo_set_source_rgb(cr, 1 - d * (1 - c.r), 1 - d * (1 - c.g), 1 - d * (1 - c.b));
        cairo_fill_preserve(cr);
    } else {
        // Hatches: eight line families in four spacings each.
        static const double kSpacing[4] = {0.1, 0.15, 0.25, 0.4};
        static const int    kAngles[8][2] = {{0, -1}, {45, -1},  {90, -1}, {135, -1},
                                             {0, 90}, {45, 135}, {0, 45},  {90, 135}};
        const int           k = pattern - 1;
        const double        spacing = kSpacing[k % 4];
        cairo_path_t*       path = cairo_copy_path(cr);
        cairo_clip_preserve(cr);
        double x0, y0, x1, y1;
        cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
        cairo_new_path(cr);
        const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        const double r = std::hypot(x1 - x0, y1 - y0) / 2 + spacing;
        for (int family = 0; family < 2; ++family) {
            const int angle = kAngles[k / 4][family];
            if (angle < 0) continue;
            const double a = angle * M_PI / 180.0;
            const double dx = std::cos(a), dy = -std::sin(a); // up the page for positive angles
            for (double t = -r; t <= r; t += spacing) {
                const double px = cx - dy * t, py = cy + dx * t;
                cairo_move_to(cr, px - dx * r, py - dy * r);
                cairo_line_to(cr, px + dx * r, py + dy * r);
            }
        }
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_set_line_width(cr, 0.01);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_set_line_join(cr, kSegment_Join);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
    }
    cairo_restore(cr);
}
