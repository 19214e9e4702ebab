// Where the texts of a graphic block stand on the paper as the viewer draws
// them: each text's ink box measured with the viewer's own fonts, placed by
// its alignment and turn, and the edges of the block's polygons, so that a
// drawing test can tell whether texts overlap each other or a drawn outline.
// Coordinates are paper centimetres from the block box's top left corner, y
// downward.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/viewer/render_context.h"
#include "host/viewer/zoz_document.h"
#include "host/viewer/zoz_markup.h"

struct Grafic_Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool   Empty() const { return x1 <= x0 || y1 <= y0; }
};

struct Grafic_Text {
    std::string text;              // the bytes as written
    Grafic_Box  ink;               // the glyphs' ink, axis-parallel around the turned text
    int         group = 0;         // the innermost group (" 30" ... " 31") it was written in
    bool        companion = false; // a raised digit (" 3") after the text before it in its group
};

struct Grafic_Segment {
    double x1, y1, x2, y2;
};

// The cap height of the viewer's sans face as a fraction of its size (the
// text heights of a drawing are capital heights).
constexpr double kGrafic_Cap_Height = 0.73;

class Grafic_Reader {
public:
    explicit Grafic_Reader(const Zoz_Grafic& g) : g_(g) {
        sx_ = g.x2 >= g.x1 ? 1.0 : -1.0;
        sy_ = g.y2 >= g.y1 ? 1.0 : -1.0;
        Read();
    }

    const std::vector<Grafic_Text>& Texts() const { return texts_; }
    // The edges of every polygon (" 18") in the order written, the polygon's
    // index beside each; an edge that the polygon runs both ways (the cut
    // between an outer and an inner ring) is left out.
    std::vector<Grafic_Segment> Polygon_Edges(size_t polygon) const {
        std::vector<Grafic_Segment> out;
        if (polygon >= polygons_.size()) return out;
        const std::vector<double>& p = polygons_[polygon];
        const size_t               n = p.size() / 2;
        auto                       same = [&](size_t a, size_t b) {
            return std::fabs(p[2 * a] - p[2 * b]) < 1e-6 &&
                   std::fabs(p[2 * a + 1] - p[2 * b + 1]) < 1e-6;
        };
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            if (same(i, j)) continue;
            bool cut = false;
            for (size_t k = 0; k < n && !cut; ++k) {
                const size_t l = (k + 1) % n;
                cut = k != i && same(i, l) && same(j, k);
            }
            if (!cut) out.push_back({p[2 * i], p[2 * i + 1], p[2 * j], p[2 * j + 1]});
        }
        return out;
    }
    size_t Polygon_Count() const { return polygons_.size(); }
    // The straight lines (" 1") with the group each was written in.
    const std::vector<Grafic_Segment>& Lines() const { return lines_; }
    const std::vector<int>&            Line_Groups() const { return line_groups_; }
    // The first line of every group that sets a text height (" 13") and
    // writes a turned text (" 10"): the dimension lines of the dimensions.
    std::vector<Grafic_Segment> Dimension_Lines() const {
        std::vector<Grafic_Segment> out;
        for (int g : dimension_groups_)
            for (size_t i = 0; i < lines_.size(); ++i)
                if (line_groups_[i] == g) {
                    out.push_back(lines_[i]);
                    break;
                }
        return out;
    }

private:
    struct State {
        double height = 0.25; // the viewer's default text height, cm
        double angle = 0;
    };

    double Px(double x) const { return (x - g_.x1) * sx_; }
    double Py(double y) const { return (g_.y2 - y) * sy_; }

    void Read() {
        std::vector<State> stack;
        std::vector<int>   groups{0};
        int                next_group = 1;
        State              s;
        int                last_text_group = -1;
        for (const Zoz_Grafic_Command& c : g_.commands) {
            const std::vector<double>& v = c.values;
            switch (c.code) {
            case 1:
                lines_.push_back({Px(v[0]), Py(v[1]), Px(v[2]), Py(v[3])});
                line_groups_.push_back(groups.back());
                break;
            case 2:
            case 3: {
                const bool companion = c.code == 3 && last_text_group == groups.back();
                Add(c.text, Px(v[0]), Py(v[1]), 0, 0, c.code == 3 ? s.angle : 0, s.height,
                    groups.back(), companion);
                break;
            }
            case 7: {
                static const double kHeight[6] = {0.25, 0.18, 0.21, 0.18, 0.28, 0.35};
                const int           n = static_cast<int>(v[0]);
                if (n >= 0 && n <= 5) s.height = kHeight[n];
                break;
            }
            case 9:
            case 10: {
                Box_Text(c, c.code == 10 ? s.angle : 0, s.height, groups.back(), false);
                if (c.code == 10 && sized_group_ == groups.back() &&
                    (dimension_groups_.empty() || dimension_groups_.back() != groups.back()))
                    dimension_groups_.push_back(groups.back());
                break;
            }
            case 13:
                if (v[0] > 0) s.height = v[0];
                sized_group_ = groups.back();
                break;
            case 14: s.angle = v[0]; break;
            case 18: {
                const size_t        n = static_cast<size_t>(v[0]);
                std::vector<double> p;
                for (size_t i = 0; i < n; ++i) {
                    p.push_back(Px(v[1 + 2 * i]));
                    p.push_back(Py(v[2 + 2 * i]));
                }
                polygons_.push_back(p);
                break;
            }
            case 30:
                stack.push_back(s);
                groups.push_back(next_group++);
                break;
            case 31:
                if (!stack.empty()) {
                    s = stack.back();
                    stack.pop_back();
                }
                if (groups.size() > 1) groups.pop_back();
                break;
            default: break;
            }
            if (c.code == 2 || c.code == 3 || c.code == 9 || c.code == 10)
                last_text_group = groups.back();
        }
    }

    static double Readable(double angle) {
        double a = std::fmod(angle, 360.0);
        if (a <= -180.0) a += 360.0;
        if (a > 180.0) a -= 360.0;
        if (a > 90.0 + 1e-9) a -= 180.0;
        if (a <= -90.0 + 1e-9) a += 180.0;
        return a;
    }

    void Box_Text(const Zoz_Grafic_Command& c, double angle, double height, int group,
                  bool companion) {
        const int    code = static_cast<int>(c.values[4]);
        const double bx0 = std::min(Px(c.values[0]), Px(c.values[2]));
        const double bx1 = std::max(Px(c.values[0]), Px(c.values[2]));
        const double by0 = std::min(Py(c.values[1]), Py(c.values[3]));
        const double by1 = std::max(Py(c.values[1]), Py(c.values[3]));
        int          h = 0, v = 0;
        double       ax = bx0, ay = by1;
        if (code & 2) {
            h = 1;
            ax = (bx0 + bx1) / 2;
        } else if (code & 4) {
            h = 2;
            ax = bx1;
        }
        if (code & 16) {
            v = 1;
            ay = (by0 + by1) / 2;
        } else if (code & 32) {
            v = 2;
            ay = by0;
        }
        if (code & 0x100) angle += 90;
        if (h == 1 && v == 1) angle = Readable(angle);
        Add(c.text, ax, ay, h, v, angle, height, group, companion);
    }

    // The viewer's placement: h 0 left, 1 centre, 2 right of the logical
    // box; v 0 baseline, 1 middle, 2 top; turned counter-clockwise.
    void Add(const std::string& bytes, double ax, double ay, int h, int v, double angle,
             double height, int group, bool companion) {
        Zoz_Markup_State      state;
        const Zoz_Styled_Text t = Zoz_Read_Markup(bytes, state);
        const double          size_pt = std::max(height, 0.01) / kGrafic_Cap_Height * kPt_Per_Cm;
        PangoLayout*          layout = fonts_.Layout(t, false, size_pt, false, 0, {});
        PangoRectangle        ink, logical;
        pango_layout_get_extents(layout, &ink, &logical);
        const double u = 1.0 / PANGO_SCALE / kPt_Per_Cm;
        const double w = logical.width * u, hh = logical.height * u;
        const double base = pango_layout_get_baseline(layout) * u;
        g_object_unref(layout);
        const double ox = h == 1 ? -w / 2 : (h == 2 ? -w : 0.0);
        const double oy = v == 1 ? -hh / 2 : (v == 2 ? 0.0 : -base);
        Grafic_Text  out;
        out.text = bytes;
        out.group = group;
        out.companion = companion;
        if (ink.width > 0 && ink.height > 0) {
            const double a = -angle * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
            const double xs[2] = {ox + ink.x * u, ox + (ink.x + ink.width) * u};
            const double ys[2] = {oy + ink.y * u, oy + (ink.y + ink.height) * u};
            out.ink = {1e9, 1e9, -1e9, -1e9};
            for (double x : xs)
                for (double y : ys) {
                    const double px = ax + x * ca - y * sa, py = ay + x * sa + y * ca;
                    out.ink.x0 = std::min(out.ink.x0, px);
                    out.ink.x1 = std::max(out.ink.x1, px);
                    out.ink.y0 = std::min(out.ink.y0, py);
                    out.ink.y1 = std::max(out.ink.y1, py);
                }
        }
        texts_.push_back(out);
    }

    const Zoz_Grafic&                g_;
    double                           sx_ = 1, sy_ = 1;
    Viewer_Text                      fonts_;
    std::vector<Grafic_Text>         texts_;
    std::vector<std::vector<double>> polygons_;
    std::vector<Grafic_Segment>      lines_;
    std::vector<int>                 line_groups_;
    std::vector<int>                 dimension_groups_;
    int                              sized_group_ = -1;
};

// Whether two boxes, each grown by gap on every side, overlap.
inline bool Grafic_Boxes_Overlap(const Grafic_Box& a, const Grafic_Box& b, double gap) {
    return a.x0 - gap < b.x1 + gap && b.x0 - gap < a.x1 + gap && a.y0 - gap < b.y1 + gap &&
           b.y0 - gap < a.y1 + gap;
}

// Whether the segment passes through the box grown by gap (Liang-Barsky).
inline bool Grafic_Segment_Hits_Box(const Grafic_Segment& s, const Grafic_Box& b, double gap) {
    const double x0 = b.x0 - gap, x1 = b.x1 + gap, y0 = b.y0 - gap, y1 = b.y1 + gap;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double       t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - x0, x1 - s.x1, s.y1 - y0, y1 - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(p[i]) < 1e-12) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}
