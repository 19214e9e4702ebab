#include "host/viewer/grafic_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/services/file_ops.h"
#include "host/viewer/picture_file.h"
#include "host/viewer/zoz_numbers.h"

namespace {

// Cap height of the sans serif face as a fraction of its size: text heights
// of the drawings are heights of the capitals.
constexpr double kCap_Height = 0.73;
constexpr double kDefault_Line_Width = 0.02; // cm
constexpr double kNode_Mark_Radius = 0.05;   // cm

struct Pen_State {
    double              width = kDefault_Line_Width;
    Viewer_Rgb          line;
    Viewer_Rgb          fill;
    int                 pattern = 0;
    std::vector<double> dash; // cm on the paper
    double              text_height = kGrafic_Text_Height;
    double              angle = 0; // degrees, counter-clockwise on the paper
    bool                bracket = false;
};

// The PNG picture of the file, or null when it cannot be opened as outside
// data (a FIFO or a link in its place is refused).
cairo_surface_t* Read_Png_Picture(const std::string& path) {
    FILE* f = Host_Open_Regular_File(path.c_str());
    if (!f) return nullptr;
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* out, unsigned int n) {
            return fread(out, 1, n, static_cast<FILE*>(closure)) == n ? CAIRO_STATUS_SUCCESS
                                                                      : CAIRO_STATUS_READ_ERROR;
        },
        f);
    fclose(f);
    return image;
}

Viewer_Rgb Rgb(const std::vector<double>& v) {
    auto c = [](double x) { return std::clamp(x, 0.0, 255.0) / 255.0; };
    return {c(v[0]), c(v[1]), c(v[2])};
}

class Drawer {
public:
    Drawer(cairo_t* cr, const Viewer_Text& text, const Zoz_Grafic& g, const Viewer_Grafic_Place& p,
           bool verbatim, std::vector<Zoz_Message>& warnings)
        : cr_(cr), text_(text), g_(g), place_(p), verbatim_(verbatim), warnings_(warnings) {
        sx_ = g.x2 >= g.x1 ? 1.0 : -1.0;
        sy_ = g.y2 >= g.y1 ? 1.0 : -1.0;
        unit_ = Viewer_Grafic_Unit(g);
    }

    void Run() {
        for (const Zoz_Grafic_Command& c : g_.commands) Command(c);
    }

private:
    // (x1, y1) of the box is its corner at the bottom left of the paper,
    // (x2, y2) the one at the top right; either axis may run backwards.
    // Coordinates are in the box's unit; lengths (text heights, line widths)
    // are paper cm.
    double Px(double x) const { return place_.left + place_.scale * unit_ * (x - g_.x1) * sx_; }
    double Py(double y) const { return place_.top + place_.scale * unit_ * (g_.y2 - y) * sy_; }
    double Len(double cm) const { return cm * place_.scale; }

    const Viewer_Rgb& Line_Colour() const { return s_.bracket ? s_.fill : s_.line; }

    // The pen of the lines, its widths in units of the current
    // transformation times scale.
    void Pen(double scale = 1) {
        cairo_set_line_width(cr_, std::max(Len(s_.width), 0.005) * scale);
        const Viewer_Rgb& c = Line_Colour();
        cairo_set_source_rgb(cr_, c.r, c.g, c.b);
        std::vector<double> d;
        for (double v : s_.dash) d.push_back(Len(v) * scale);
        const bool any = std::any_of(d.begin(), d.end(), [](double v) { return v > 0; });
        cairo_set_dash(cr_, any ? d.data() : nullptr, any ? static_cast<int>(d.size()) : 0, 0);
    }

    void Stroke() {
        Pen();
        cairo_stroke(cr_);
    }

    // The straight line from (x0, y0) to (x1, y1) on the paper. With the
    // paper's transformation a uniform scale, as it is, the line is given
    // and stroked in device units: the same points (cairo turns them into
    // device units alike) and the same pen, but a PDF then needs no
    // transformation of its own around the stroke, which it writes for a
    // stroke in scaled units. The path has no joins (see kSegment_Join).
    void Segment(double x0, double y0, double x1, double y1) {
        cairo_matrix_t m;
        cairo_get_matrix(cr_, &m);
        const bool              uniform = m.xy == 0 && m.yx == 0 && m.xx > 0 && m.xx == m.yy;
        const cairo_line_join_t join = cairo_get_line_join(cr_);
        cairo_set_line_join(cr_, kSegment_Join);
        cairo_new_path(cr_);
        if (uniform) {
            cairo_user_to_device(cr_, &x0, &y0);
            cairo_user_to_device(cr_, &x1, &y1);
            cairo_identity_matrix(cr_);
        }
        cairo_move_to(cr_, x0, y0);
        cairo_line_to(cr_, x1, y1);
        Pen(uniform ? m.xx : 1);
        cairo_stroke(cr_);
        if (uniform) cairo_set_matrix(cr_, &m);
        cairo_set_line_join(cr_, join);
    }

    void Polygon(const std::vector<double>& v, size_t first, size_t points) {
        if (points == 0) return;
        cairo_new_path(cr_);
        for (size_t i = 0; i < points; ++i) {
            const double x = Px(v[first + 2 * i]), y = Py(v[first + 2 * i + 1]);
            if (i == 0)
                cairo_move_to(cr_, x, y);
            else
                cairo_line_to(cr_, x, y);
        }
        cairo_close_path(cr_);
        Viewer_Fill_Pattern(cr_, s_.pattern, s_.fill);
        Stroke();
    }

    // A text with its reference point at (ax, ay) on the paper: h 0 left,
    // 1 centre, 2 right; v 0 baseline, 1 middle, 2 top.
    void Text(const std::string& bytes, double ax, double ay, int h, int v, double angle,
              double height) {
        Zoz_Markup_State      state;
        const Zoz_Styled_Text t = Zoz_Read_Markup(bytes, state, verbatim_);
        const double          size_pt = std::max(Len(height), 0.01) / kCap_Height * kPt_Per_Cm;
        PangoLayout*          layout = text_.Layout(t, false, size_pt, false, 0, {});
        PangoRectangle        logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        const double w = static_cast<double>(logical.width) / PANGO_SCALE / kPt_Per_Cm;
        const double hh = static_cast<double>(logical.height) / PANGO_SCALE / kPt_Per_Cm;
        const double base =
            static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE / kPt_Per_Cm;
        const double ox = h == 1 ? -w / 2 : (h == 2 ? -w : 0.0);
        const double oy = v == 1 ? -hh / 2 : (v == 2 ? 0.0 : -base);
        cairo_save(cr_);
        const Viewer_Rgb& c = Line_Colour();
        cairo_set_source_rgb(cr_, c.r, c.g, c.b);
        cairo_translate(cr_, ax, ay);
        cairo_rotate(cr_, -angle * M_PI / 180.0);
        cairo_translate(cr_, ox, oy);
        cairo_scale(cr_, 1.0 / kPt_Per_Cm, 1.0 / kPt_Per_Cm);
        cairo_move_to(cr_, 0, 0);
        pango_cairo_show_layout(cr_, layout);
        cairo_restore(cr_);
        g_object_unref(layout);
    }

    // A text centred on its point reads the same turned by half a turn; the
    // turn that keeps it upright is taken (the dimension writer adds half a
    // turn in blocks whose y axis runs downward).
    static double Readable(double angle) {
        double a = std::fmod(angle, 360.0);
        if (a <= -180.0) a += 360.0;
        if (a > 180.0) a -= 360.0;
        if (a > 90.0 + 1e-9) a -= 180.0;
        if (a <= -90.0 + 1e-9) a += 180.0;
        return a;
    }

    // Codes 9 and 10: the text aligned in its box by the alignment code.
    void Box_Text(const Zoz_Grafic_Command& c, double angle) {
        const int    code = static_cast<int>(c.values[4]);
        const double bx0 = std::min(Px(c.values[0]), Px(c.values[2]));
        const double bx1 = std::max(Px(c.values[0]), Px(c.values[2]));
        const double by0 = std::min(Py(c.values[1]), Py(c.values[3]));
        const double by1 = std::max(Py(c.values[1]), Py(c.values[3]));
        int          h = 0;
        double       ax = bx0;
        if (code & 2) {
            h = 1;
            ax = (bx0 + bx1) / 2;
        } else if (code & 4) {
            h = 2;
            ax = bx1;
        }
        int    v = 0;
        double ay = by1; // bottom: the baseline on the box's lower edge
        if (code & 16) {
            v = 1;
            ay = (by0 + by1) / 2;
        } else if (code & 32) {
            v = 2;
            ay = by0;
        }
        if (code & 0x100) angle += 90;
        if (h == 1 && v == 1) angle = Readable(angle);
        Text(c.text, ax, ay, h, v, angle, s_.text_height);
    }

    void Symbol(const Zoz_Grafic_Command& c) {
        // Symbol files are in the host's own picture format, which we do not
        // read. The installation's PNG picture of the same name stands in
        // their place, fitted into the box right of and below the symbol's
        // top left corner; without one, the name does.
        std::string  name = c.text;
        const size_t dot = name.rfind('.');
        if (dot != std::string::npos && dot + 1 < name.size()) {
            name = name.substr(0, dot) + ".png";
            const std::string path = Viewer_Picture_Path(name, place_.folder);
            cairo_surface_t*  image = path.empty() ? nullptr : Read_Png_Picture(path);
            if (image && cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
                const double x = Px(c.values[0]), y = Py(c.values[1]);
                const double right = std::max(Px(g_.x1), Px(g_.x2));
                const double bottom = std::max(Py(g_.y1), Py(g_.y2));
                const double iw = cairo_image_surface_get_width(image);
                const double ih = cairo_image_surface_get_height(image);
                const double k = std::min((right - x) / iw, (bottom - y) / ih);
                if (k > 0) {
                    cairo_save(cr_);
                    cairo_translate(cr_, x, y);
                    cairo_scale(cr_, k, k);
                    cairo_set_source_surface(cr_, image, 0, 0);
                    cairo_paint(cr_);
                    cairo_restore(cr_);
                }
                cairo_surface_destroy(image);
                return;
            }
            if (image) cairo_surface_destroy(image);
        }
        Symbol_Placeholder(c);
    }

    void Symbol_Placeholder(const Zoz_Grafic_Command& c) {
        const Viewer_Rgb keep = s_.line;
        s_.line = {0.45, 0.45, 0.45};
        Text("[" + c.text + "]", Px(c.values[0]), Py(c.values[1]), 0, 2, 0, 0.18);
        s_.line = keep;
    }

    void Picture(const Zoz_Grafic_Command& c) {
        const int f = static_cast<int>(c.values[0]);
        size_t    i = 3;
        if (f & 0x30) ++i;
        if (f & 0x1) i += 2;
        double w = 0, h = 0;
        if (f & 0xE) {
            w = c.values[i];
            h = c.values[i + 1];
        }
        const double x = Px(c.values[1]), y = Py(c.values[2]);
        std::string  lower;
        for (char ch : c.text) lower += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
        const bool       png = lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".png") == 0;
        cairo_surface_t* image = nullptr;
        if (png && (f & 0x1000)) {
            struct Reader {
                const std::string* data;
                size_t             at;
            } reader{&c.data, 0};
            image = cairo_image_surface_create_from_png_stream(
                [](void* closure, unsigned char* out, unsigned int n) {
                    auto* r = static_cast<Reader*>(closure);
                    if (r->data->size() - r->at < n) return CAIRO_STATUS_READ_ERROR;
                    memcpy(out, r->data->data() + r->at, n);
                    r->at += n;
                    return CAIRO_STATUS_SUCCESS;
                },
                &reader);
        } else if (png) {
            const std::string path = Viewer_Picture_Path(c.text, place_.folder);
            if (path.empty()) {
                warnings_.push_back({c.line + g_.line_shift,
                                     "the picture of graphic command 75 is neither in the "
                                     "document's folder nor in a picture folder of the "
                                     "installation; a frame stands in its place"});
                Missing_Picture(x, y, w, h);
                return;
            }
            image = Read_Png_Picture(path);
        }
        if (image && cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            const double iw = cairo_image_surface_get_width(image);
            const double ih = cairo_image_surface_get_height(image);
            if (w <= 0 || h <= 0) { // natural size at 300 dots per inch
                w = iw / 300.0 * 2.54;
                h = ih / 300.0 * 2.54;
            }
            cairo_save(cr_);
            cairo_translate(cr_, x, y);
            cairo_scale(cr_, Len(w) / iw, Len(h) / ih);
            cairo_set_source_surface(cr_, image, 0, 0);
            cairo_paint(cr_);
            cairo_restore(cr_);
            cairo_surface_destroy(image);
            return;
        }
        if (image) cairo_surface_destroy(image);
        warnings_.push_back({c.line + g_.line_shift,
                             "the picture of graphic command 75 cannot be shown (only PNG "
                             "pictures are read); a frame stands in its place"});
        Missing_Picture(x, y, w, h);
    }

    // The frame that stands in place of a picture that cannot be shown.
    void Missing_Picture(double x, double y, double w, double h) {
        if (w <= 0 || h <= 0) w = h = 1;
        cairo_new_path(cr_);
        cairo_rectangle(cr_, x, y, Len(w), Len(h));
        const Viewer_Rgb keep = s_.line;
        s_.line = {0.45, 0.45, 0.45};
        Stroke();
        s_.line = keep;
    }

    void Command(const Zoz_Grafic_Command& c) {
        const std::vector<double>& v = c.values;
        switch (c.code) {
        case 1: Segment(Px(v[0]), Py(v[1]), Px(v[2]), Py(v[3])); break;
        case 2: Text(c.text, Px(v[0]), Py(v[1]), 0, 0, 0, s_.text_height); break;
        case 3: Text(c.text, Px(v[0]), Py(v[1]), 0, 0, s_.angle, s_.text_height); break;
        case 4: {
            // Classes 1 to 4 are the writers' pens; the sketches give weld
            // lines the class of their throat in mm (5, 6, ...), drawn
            // 0.12 mm per class so that thicker welds stand out, at most 2 mm.
            static const double kWidth_Mm[5] = {0, 0.13, 0.25, 0.5, 0.35};
            const int           n = static_cast<int>(v[0]);
            if (n >= 1 && n <= 4) s_.width = kWidth_Mm[n] / 10.0;
            if (n >= 5) s_.width = std::min(0.12 * n, 2.0) / 10.0;
            break;
        }
        case 6: s_.width = std::max(v[0], 0.0); break;
        case 7: {
            static const double kHeight[6] = {0.25, 0.18, 0.21, 0.18, 0.28, 0.35};
            const int           n = static_cast<int>(v[0]);
            if (n >= 0 && n <= 5) s_.text_height = kHeight[n];
            break;
        }
        case 9: Box_Text(c, 0); break;
        case 10: Box_Text(c, s_.angle); break;
        case 13:
            if (v[0] > 0) s_.text_height = v[0];
            break;
        case 14: s_.angle = v[0]; break;
        case 18: Polygon(v, 1, static_cast<size_t>(v[0])); break;
        case 20: s_.pattern = std::clamp(static_cast<int>(v[0]), 0, 64); break;
        case 24: {
            const double x0 = Px(v[0]), y0 = Py(v[1]), x1 = Px(v[2]), y1 = Py(v[3]);
            cairo_new_path(cr_);
            cairo_rectangle(cr_, std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0),
                            std::fabs(y1 - y0));
            Viewer_Fill_Pattern(cr_, s_.pattern, s_.fill);
            cairo_new_path(cr_);
            break;
        }
        case 27: Symbol(c); break;
        case 30: stack_.push_back(s_); break;
        case 31:
            if (!stack_.empty()) {
                s_ = stack_.back();
                stack_.pop_back();
            }
            break;
        case 34:
            cairo_new_path(cr_);
            cairo_arc(cr_, Px(v[0]), Py(v[1]), Len(kNode_Mark_Radius), 0, 2 * M_PI);
            Stroke();
            break;
        case 38: s_.dash.assign(v.begin() + 1, v.end()); break;
        case 49: Text(c.text, Px(v[0]), Py(v[1]), 0, 0, v[4], v[3] > 0 ? v[3] : 0.2); break;
        // 50 is the current colour of areas and lines alike (the sketches
        // colour their lines with it); 51 then sets the line colour alone.
        case 50: s_.fill = s_.line = Rgb(v); break;
        case 51: s_.line = Rgb(v); break;
        case 59: s_.bracket = true; break;
        case 60: s_.bracket = false; break;
        case 75: Picture(c); break;
        default: break; // 8, 16, 21, 23, 52, 53, 61, 62: nothing to draw
        }
    }

    cairo_t*                  cr_;
    const Viewer_Text&        text_;
    const Zoz_Grafic&         g_;
    Viewer_Grafic_Place       place_;
    bool                      verbatim_;
    std::vector<Zoz_Message>& warnings_;
    double                    sx_ = 1, sy_ = 1;
    double                    unit_ = 1; // paper cm per unit of the box
    Pen_State                 s_;
    std::vector<Pen_State>    stack_;
};

} // namespace

void Viewer_Draw_Grafic(cairo_t* cr, const Viewer_Text& text, const Zoz_Grafic& g,
                        const Viewer_Grafic_Place& place, bool verbatim,
                        std::vector<Zoz_Message>& warnings) {
    cairo_save(cr);
    Drawer d(cr, text, g, place, verbatim, warnings);
    d.Run();
    cairo_restore(cr);
}

double Viewer_Grafic_Unit(const Zoz_Grafic& g) {
    if (g.mode < kGrafic_Size_Mode_Min) return 1;
    const double w = std::fabs(g.x2 - g.x1), h = std::fabs(g.y2 - g.y1);
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return 1;
    // The paper area is mode / factor, the paper's sides in the ratio of the box's.
    const double area = g.mode / kGrafic_Size_Factor;
    return std::sqrt(area * w / h) / w;
}
