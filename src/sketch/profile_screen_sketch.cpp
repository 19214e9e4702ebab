#include "sketch/profile_screen_sketch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/material_geometry.h"
#include "base/numeric.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "model/plate_data.h"
#include "profiles/profil.h"
#include "profiles/profile_services.h"
#include "profiles/profile_values.h"
#include "sketch/pixel_primitives.h"
#include "sketch/profile_outline.h"
#include "sketch/profile_sketch_web.h"
#include "sketch/screen_palette.h"
#include "sketch/screen_shapes.h"
#include "sketch/sketch_numbers.h"

namespace {

constexpr double kMin_Scale = 0.001;   // pixels per mm: below it the sketch fits itself
constexpr double kMin_Extent = 1.0;    // mm: a smaller box is not fitted
constexpr int    kMargin = 10;         // pixels left free on each side when fitting
constexpr int    kCircle_Corners = 32; // round bars and tubes
constexpr double kShear_Offset = 0.1;  // mm: a smaller offset shows no "M"
constexpr int    kHost_Sketch_Colour = -21;

const unsigned char kDot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};

struct Px {
    int x = 0, y = 0;
};

bool Round_Type(int t) {
    return t == PROFIL_ROUND || t == PROFIL_TUBE;
}

class Screen_Sketch {
public:
    Screen_Sketch(const Screen_Sketch_Params& prm, Profil& p, int options)
        : prm_(prm), p_(p), options_(options), pal_(Screen_Colours()) {}

    void Run();

private:
    bool Scale_And_Reference();
    void Centroid();
    void Outline_Points();
    void Turn(Px& q) const;
    void Turn(std::vector<int>& x, std::vector<int>& y) const;
    Px   Map(double x, double y) const {
          return {X_ + Round_Pixel(s_ * x), Y_ + Round_Pixel(s_ * y)};
    }
    int Pixels(double mm) const { return Round_Pixel(s_ * mm); }
    Px  Outer(int i) const { return {ox_[static_cast<size_t>(i)], oy_[static_cast<size_t>(i)]}; }
    Px  Inner(int i) const { return {ix_[static_cast<size_t>(i)], iy_[static_cast<size_t>(i)]}; }
    // The outline points before the turn.
    Px Outer_Unturned(int i) const {
        return Map(o_.x[static_cast<size_t>(i)], o_.y[static_cast<size_t>(i)]);
    }
    Px Inner_Unturned(int i) const {
        return Map(o_.x2[static_cast<size_t>(i)], o_.y2[static_cast<size_t>(i)]);
    }

    void Fill(const std::vector<int>& x, const std::vector<int>& y, int colour) const;
    void Outline(const std::vector<int>& x, const std::vector<int>& y) const;
    void Inner_Edges(const std::vector<int>& x, const std::vector<int>& y) const;
    void Generic();
    void Round_Bar();
    void Tube();
    void Hollow_Section();
    void Box_Girder();

    void Additions();
    void Joint_Line(Px a, Px b) const;
    void Wedge(Px corner, int r, double start, double sweep) const;
    void Weld_Triangle(Px inner, Px outer, Px face) const;
    void Leg_Numbers() const;
    void Stiffeners();
    void Web_Plates();
    void Plate(std::vector<double> x, std::vector<double> y);
    void Axes() const;

    const Screen_Sketch_Params& prm_;
    Profil&                     p_;
    int                         options_;
    const Screen_Palette&       pal_;

    double       s_ = 0;         // pixels per mm
    int          X_ = 0, Y_ = 0; // reference point
    double       theta_ = 0;     // rotation, radians
    int          mirror_x_ = 0, mirror_y_ = 0;
    int          cavity_ = 0;
    int          web_plates_ = 0, stiffeners_ = 0;
    Outline_Legs legs_;
    bool         centroid_known_ = false;
    double cx_mm_ = 0, cy_mm_ = 0; // centroid from the reference, drawing mm (x right, y down)
    double mx_mm_ = 0, my_mm_ = 0; // shear centre from the centroid, drawing mm
    bool   shear_shown_ = false;
    Px     centre_; // the rotation centre
    Px     S_;      // the centroid pixel, turned with the section
    Profil_Outline   o_;
    std::vector<int> ox_, oy_, ix_, iy_;
};

void Screen_Sketch::Run() {
    const int t = p_.type;
    if (t < 1 || t > 17) return;
    cavity_ = prm_.cavity_colour < 0 ? pal_.sketch_background : prm_.cavity_colour;
    web_plates_ = prm_.web_plate_count;
    stiffeners_ = prm_.stiffeners;
    if (!Is_I_Family(t)) {
        web_plates_ = stiffeners_ = 0;
    } else {
        if (!prm_.web_plate) web_plates_ = 0;
        if (!prm_.stiffener || !(prm_.stiffener->t >= 0.1)) stiffeners_ = 0;
    }
    legs_ = Profil_Outline_Legs(p_);
    if (t == PROFIL_FLAT || t == PROFIL_ANGLE || t == PROFIL_Z) mirror_x_ = prm_.flip_horizontal;
    if (t == PROFIL_ANGLE || t == PROFIL_T || t == PROFIL_HALF_I) mirror_y_ = prm_.flip_vertical;
    if (!Scale_And_Reference()) return;
    theta_ = std::isfinite(prm_.angle) ? prm_.angle * kPi / 180.0 : 0.0;
    Centroid();

    switch (t) {
    case PROFIL_ROUND: Round_Bar(); break;
    case PROFIL_TUBE: Tube(); break;
    case PROFIL_RHS: Hollow_Section(); break;
    case PROFIL_BOX: Box_Girder(); break;
    default: Generic(); break;
    }
    if (!Round_Type(t)) Additions();
    if (stiffeners_ > 0) Stiffeners();
    if (web_plates_ > 0) Web_Plates();
    if (prm_.show_axes) Axes();
}

bool Screen_Sketch::Scale_And_Reference() {
    if (prm_.scale >= kMin_Scale && std::isfinite(prm_.scale)) {
        s_ = prm_.scale;
        X_ = prm_.x0;
        Y_ = prm_.y0;
        return true;
    }
    double w = 0, h = 0;
    Profil_Outline_Extent(p_, &w, &h);
    if (!(w >= kMin_Extent) || !(h >= kMin_Extent)) return false;
    int          x1 = prm_.x1, y1 = prm_.y1;
    const double sx = ((x1 - kMargin) - (prm_.x0 + kMargin)) / w;
    const double sy = ((y1 - kMargin) - (prm_.y0 + kMargin)) / h;
    if (sy <= sx) {
        s_ = sy;
        x1 = prm_.x0 + 2 * kMargin + Round_Pixel(w * s_);
    } else {
        s_ = sx;
        y1 = prm_.y0 + 2 * kMargin + Round_Pixel(h * s_);
    }
    // A rectangle without room inside its margins would draw the section mirrored.
    if (!(s_ > 0.0) || !std::isfinite(s_)) return false;
    // A pass without fill (the all-round weld over the first pass) draws over
    // what is there.
    if (prm_.fill_colour >= 0) {
        pxFgc(GetKWSColor(kHost_Sketch_Colour));
        pxRect(prm_.x0, prm_.y0, x1, y1);
    }
    X_ = prm_.x0 + kMargin;
    Y_ = prm_.y0 + kMargin;
    const int t = p_.type;
    if (t == PROFIL_ANGLE) {
        if (!mirror_y_) Y_ += Pixels(p_.b_fo);
    } else if (t == PROFIL_C || t == PROFIL_U) {
        Y_ += Pixels(p_.h / 2);
    } else if (t != PROFIL_FLAT) {
        X_ += Pixels(w / 2);
        if ((t == PROFIL_T || t == PROFIL_HALF_I) && mirror_y_) Y_ += Pixels(p_.h);
    }
    return true;
}

// The centroid and the shear centre in the drawing's millimetres from the
// reference point, before the mirrors: the section's y_s (zero or negative,
// from its left edge) runs to the right of the drawing, z_s down from its top
// edge; the angle lies with its first leg along the bottom, so its z runs to
// the left from the tip of that leg and its y upwards from the bottom.
void Screen_Sketch::Centroid() {
    centroid_known_ = Profil_Value_Known(p_.y_s) && Profil_Value_Known(p_.z_s);
    shear_shown_ = centroid_known_ && Profil_Value_Known(p_.y_M) && Profil_Value_Known(p_.z_M) &&
                   (std::fabs(p_.y_M) > kShear_Offset || std::fabs(p_.z_M) > kShear_Offset);
    double w = 0, h = 0;
    Profil_Outline_Extent(p_, &w, &h);
    const double ys = centroid_known_ ? p_.y_s : 0, zs = centroid_known_ ? p_.z_s : 0;
    double       dx = -p_.y_M, dy = p_.z_M;
    switch (p_.type) {
    case PROFIL_FLAT: cx_mm_ = -ys, cy_mm_ = zs; break;
    case PROFIL_ROUND:
    case PROFIL_TUBE: cx_mm_ = -p_.h / 2 - ys, cy_mm_ = zs; break;
    case PROFIL_RHS:
    case PROFIL_T:
    case PROFIL_HALF_I: cx_mm_ = -p_.b_fo / 2 - ys, cy_mm_ = zs; break;
    case PROFIL_C:
    case PROFIL_U: cx_mm_ = -ys, cy_mm_ = -p_.h / 2 + zs; break;
    case PROFIL_Z:
    case PROFIL_TRAPEZ: cx_mm_ = 0, cy_mm_ = zs; break;
    case PROFIL_ANGLE:
        cx_mm_ = p_.h - zs, cy_mm_ = ys;
        dx = -p_.z_M, dy = p_.y_M;
        break;
    default: cx_mm_ = -w / 2 - ys, cy_mm_ = zs; break; // I family, box girder
    }
    if (mirror_x_) cx_mm_ = -cx_mm_, dx = -dx;
    if (mirror_y_) cy_mm_ = -cy_mm_, dy = -dy;
    mx_mm_ = dx;
    my_mm_ = dy;
    S_ = Map(cx_mm_, cy_mm_);
    const int t = p_.type;
    centre_ = (t == PROFIL_Z || t == PROFIL_RHS || t == PROFIL_BOX) ? S_ : Px{X_, Y_};
    if (!Round_Type(t)) Turn(S_);
}

void Screen_Sketch::Turn(Px& q) const {
    Rotate_Pixel_Point(centre_.x, centre_.y, &q.x, &q.y, theta_);
}

void Screen_Sketch::Turn(std::vector<int>& x, std::vector<int>& y) const {
    Rotate_Pixel_Points(centre_.x, centre_.y, x.data(), y.data(), static_cast<int>(x.size()),
                        theta_);
}

void Screen_Sketch::Outline_Points() {
    Build_Profil_Outline(p_, legs_, 0.0, 0.0, mirror_y_, mirror_x_, Outline_Corners::Sketch, &o_);
    const auto to_pixels = [this](const std::vector<double>& x, const std::vector<double>& y,
                                  std::vector<int>& px, std::vector<int>& py) {
        px.clear();
        py.clear();
        for (size_t i = 0; i < x.size(); ++i) {
            const Px q = Map(x[i], y[i]);
            px.push_back(q.x);
            py.push_back(q.y);
        }
        Turn(px, py);
    };
    to_pixels(o_.x, o_.y, ox_, oy_);
    to_pixels(o_.x2, o_.y2, ix_, iy_);
}

void Screen_Sketch::Fill(const std::vector<int>& x, const std::vector<int>& y, int colour) const {
    if (colour < 0 || x.size() < 3) return;
    pxFgc(colour);
    pxFill(static_cast<int>(x.size()), x.data(), y.data());
}

void Edges(const std::vector<int>& x, const std::vector<int>& y, int width) {
    const size_t n = x.size();
    for (size_t i = 1; i <= n; ++i) pxTkLn(x[i - 1], y[i - 1], x[i % n], y[i % n], width);
}

// Up to 2 pixels the edges themselves; wider, the outline offset outwards by
// the width in the line colour and the section's own edges in black.
void Screen_Sketch::Outline(const std::vector<int>& x, const std::vector<int>& y) const {
    if (prm_.line_colour < 0 || prm_.line_width < 0 || x.empty()) return;
    pxFgc(prm_.line_colour);
    if (prm_.line_width <= 2) {
        Edges(x, y, prm_.line_width);
    } else {
        const int           n = static_cast<int>(x.size());
        std::vector<double> dx(x.begin(), x.end()), dy(y.begin(), y.end());
        double              area = 0, offset_area = 0;
        Polygon_Properties(n, dx.data(), dy.data(), nullptr, nullptr, &area, nullptr);
        // The offset's side follows the outline's sense, which the pixels'
        // downward y and the mirrors change: the band goes outwards.
        int offset = Offset_Polygon_Outline(n, dx.data(), dy.data(), prm_.line_width);
        Polygon_Properties(n, dx.data(), dy.data(), nullptr, nullptr, &offset_area, nullptr);
        if (offset == 0 && offset_area < area) {
            dx.assign(x.begin(), x.end());
            dy.assign(y.begin(), y.end());
            offset = Offset_Polygon_Outline(n, dx.data(), dy.data(), -prm_.line_width);
        }
        if (offset == 0) {
            std::vector<int> qx, qy;
            for (size_t i = 0; i < dx.size(); ++i) {
                qx.push_back(Round_Pixel(dx[i]));
                qy.push_back(Round_Pixel(dy[i]));
            }
            Edges(qx, qy, 1);
        } else {
            // No offset for this outline: the band along the edges stands for it.
            Edges(x, y, prm_.line_width);
        }
        pxFgc(pal_.black);
        Edges(x, y, 1);
    }
    pxFgc(pal_.black);
}

void Screen_Sketch::Inner_Edges(const std::vector<int>& x, const std::vector<int>& y) const {
    if (prm_.line_colour < 0 || prm_.line_width < 0 || x.empty()) return;
    pxFgc(pal_.black);
    Edges(x, y, prm_.line_width <= 2 ? prm_.line_width : 1);
}

void Screen_Sketch::Generic() {
    Outline_Points();
    Fill(ox_, oy_, prm_.fill_colour);
    Outline(ox_, oy_);
}

void Screen_Sketch::Round_Bar() {
    Screen_Fill_Circle(X_, Y_ + Pixels(p_.h / 2), Pixels(p_.h / 2), kCircle_Corners,
                       prm_.fill_colour, prm_.line_width, prm_.line_colour);
}

void Screen_Sketch::Tube() {
    const int  cx = X_, cy = Y_ + Pixels(p_.h / 2), r = Pixels(p_.h / 2);
    const int  r_in = Pixels(p_.h / 2 - p_.t_w);
    const bool solid = options_ & kScreen_Sketch_Solid;
    const int  width = prm_.line_width, line = prm_.line_colour;
    if (width < 3) {
        if (solid)
            Screen_Fill_Circle(cx, cy, r, kCircle_Corners, prm_.fill_colour, width, line);
        else
            Screen_Fill_Ring(cx, cy, r, r_in, kCircle_Corners, prm_.fill_colour, width, line);
        return;
    }
    Screen_Fill_Circle(cx, cy, r + width / 2, kCircle_Corners, prm_.fill_colour, width, line);
    Screen_Fill_Circle(cx, cy, r, kCircle_Corners, -1, 1, pal_.black);
    if (!solid) Screen_Fill_Circle(cx, cy, r_in, kCircle_Corners, cavity_, 1, pal_.black);
}

void Screen_Sketch::Hollow_Section() {
    Outline_Points();
    if (options_ & kScreen_Sketch_No_Hole) {
        Fill(ox_, oy_, prm_.fill_colour);
        Outline(ox_, oy_);
        return;
    }
    // The outer ring closed on its first point, then the inner ring backwards:
    // the even-odd fill leaves the hole.
    std::vector<int> fx(ox_), fy(oy_);
    fx.push_back(ox_[0]);
    fy.push_back(oy_[0]);
    fx.push_back(ix_[0]);
    fy.push_back(iy_[0]);
    for (size_t i = ix_.size() - 1; i >= 1; --i) {
        fx.push_back(ix_[i]);
        fy.push_back(iy_[i]);
    }
    fx.push_back(ix_[0]);
    fy.push_back(iy_[0]);
    Fill(fx, fy, prm_.fill_colour);
    Outline(ox_, oy_);
    if (!(options_ & kScreen_Sketch_Solid)) Inner_Edges(ix_, iy_);
}

void Screen_Sketch::Box_Girder() {
    Outline_Points();
    if (prm_.fill_colour >= 0) {
        Fill(ox_, oy_, prm_.fill_colour);
        Fill(ix_, iy_, cavity_);
    }
    Outline(ox_, oy_);
    if (!(options_ & kScreen_Sketch_Solid)) Inner_Edges(ix_, iy_);
}

void Screen_Sketch::Joint_Line(Px a, Px b) const {
    if (prm_.line_colour < 0) return;
    pxFgc(prm_.line_colour);
    pxTkLn(a.x, a.y, b.x, b.y, 1);
}

// A wedge of r pixels in the corner, its legs at start and start + sweep of
// the unturned section.
void Screen_Sketch::Wedge(Px corner, int r, double start, double sweep) const {
    if (r < 1) return;
    Draw_Wedge_Triangle(corner.x, corner.y, r, start + theta_, sweep, pal_.grey_130, 1,
                        prm_.line_colour);
}

// The weld triangle of a welded junction, given before the turn: the inner
// corner, the outer corner and the point of the outer face beside the inner
// corner, where the right angle is; both legs at least 1 pixel. Drawn as the
// right triangle at the turned inner corner, turned with the section: with
// the face point below or above the inner corner the right angle lies below
// it (legs w across, h along), beside it the right angle lies left of it;
// a leg pointing the other way is negative.
void Screen_Sketch::Weld_Triangle(Px inner, Px outer, Px face) const {
    const auto len = [](Px a, Px b) { return std::hypot(a.x - b.x, a.y - b.y); };
    if (len(inner, face) < 1.0 || len(face, outer) < 1.0) return;
    const bool below = face.x == inner.x;
    const int  w = inner.x - outer.x, h = outer.y - inner.y;
    Px         vertex = inner;
    Turn(vertex);
    Draw_Weld_Triangle(vertex.x, vertex.y, w, h, theta_, below ? 0 : 1, pal_.grey_130,
                       prm_.line_colour);
}

void Screen_Sketch::Additions() {
    const int t = p_.type;
    if (t == PROFIL_BOX) {
        // Every web end: a wedge across the web's end along the flange face and
        // along the web's outer face.
        double       beta = 0;
        const int    r = Pixels(Box_Girder_Web_Width(p_, &beta));
        const double h = kPi / 2;
        Wedge(Outer(2), r, 0, beta - h);
        Wedge(Outer(9), r, kPi, h - beta);
        Wedge(Outer(3), r, 0, beta + h);
        Wedge(Outer(8), r, kPi, -beta - h);
        return;
    }
    if (t == PROFIL_ANGLE) Leg_Numbers();
    if (p_.rolled) return;
    // The unturned drawing's point (x of a, y of b).
    const auto corner_of = [this](int ia, const std::vector<double>& xa, int ib,
                                  const std::vector<double>& yb) {
        return Map(xa[static_cast<size_t>(ia)], yb[static_cast<size_t>(ib)]);
    };
    const std::vector<double>&x = o_.x, &y = o_.y;
    const double              h = kPi / 2;
    if (t == PROFIL_ANGLE) {
        // Inner corner 10, outer corner 1, the outer face of the first leg below the inner corner.
        Weld_Triangle(Outer_Unturned(10), Outer_Unturned(1), corner_of(10, x, 1, y));
    } else if (Is_I_Family(t)) {
        Joint_Line(Outer(6), Outer(37));
        Joint_Line(Outer(15), Outer(28));
        const int r1 = Pixels(legs_.c_top), r2 = Pixels(legs_.c_bottom);
        Wedge(Outer(8), r1, kPi, h);
        Wedge(Outer(35), r1, 3 * h, h);
        Wedge(Outer(13), r2, h, h);
        Wedge(Outer(30), r2, 0, h);
    } else if (t == PROFIL_C || t == PROFIL_U) {
        Weld_Triangle(Outer_Unturned(2), Outer_Unturned(11), corner_of(11, x, 2, y));
        Weld_Triangle(Outer_Unturned(21), Outer_Unturned(12), corner_of(12, x, 21, y));
    } else if (t == PROFIL_RHS) {
        if (options_ & kScreen_Sketch_No_Hole) return;
        for (int i : {2, 7, 12, 17})
            Weld_Triangle(Inner_Unturned(i), Outer_Unturned(i), corner_of(i, x, i, o_.y2));
    } else if (t == PROFIL_T || t == PROFIL_HALF_I) {
        const int r1 = Pixels(legs_.c_top);
        if (mirror_y_) {
            Wedge(Outer(8), r1, h, h);
            Wedge(Outer(15), r1, 0, h);
        } else {
            Wedge(Outer(8), r1, kPi, h);
            Wedge(Outer(15), r1, 3 * h, h);
        }
        Joint_Line(Outer(6), Outer(17));
    } else if (t == PROFIL_Z) {
        Weld_Triangle(Outer_Unturned(2), Outer_Unturned(11), corner_of(11, x, 2, y));
        Weld_Triangle(Outer_Unturned(14), Outer_Unturned(23), corner_of(23, x, 14, y));
    }
}

void Screen_Sketch::Leg_Numbers() const {
    if (!(options_ & kScreen_Sketch_Leg_Numbers) || o_.x.size() < 13) return;
    const std::vector<double>&x = o_.x, &y = o_.y;
    const auto                mark = [this](double mx, double my, const char* text) {
        Px q = Map(mx, my);
        Turn(q);
        pxCrcl(q.x, q.y, 6);
        pxBTxt(q.x - 6, q.y - 6, q.x + 6, q.y + 6, text, 1, 0xC0);
    };
    // The middle of each leg: across it between its outer and inner face,
    // along it between its ends.
    mark((x[0] + x[12]) / 2, (y[0] + y[1]) / 2, "2");
    mark((x[1] + x[2]) / 2, (y[1] + y[8]) / 2, "1");
}

void Screen_Sketch::Axes() const {
    if (!centroid_known_) return;
    pxFgc(pal_.green);
    const int    L = Pixels(std::max(p_.h, p_.b_fo) * 0.2);
    const double a = theta_, q = kPi / 2;
    if (p_.type == PROFIL_ANGLE) {
        Screen_Arrow(S_.x, S_.y, L, "z", a);
        Screen_Arrow(S_.x, S_.y, L, "y", mirror_y_ ? a - q : a + q);
    } else {
        Screen_Arrow(S_.x, S_.y, L, "y", a);
        Screen_Arrow(S_.x, S_.y, L, "z", a + q);
    }
    pxText(S_.x + 4, S_.y, "S", 1);
    if (!shear_shown_) return;
    // The shear centre's offset turned like the section.
    const double c = std::cos(a), s = std::sin(a);
    const int    u = static_cast<int>(S_.x + s_ * (mx_mm_ * c + my_mm_ * s));
    const int    v = static_cast<int>(S_.y + s_ * (my_mm_ * c - mx_mm_ * s));
    pxText(u + 4, v, "M", 1);
    pxMask(u - 2, v - 2, u + 2, v + 2, kDot, 1);
}

// One plate (stiffener or web plate) given in the drawing's millimetres from
// the reference point, turned with the section.
void Screen_Sketch::Plate(std::vector<double> x, std::vector<double> y) {
    std::vector<int> px, py;
    for (size_t i = 0; i < x.size(); ++i) {
        Px q = Map(x[i], y[i]);
        Turn(q);
        px.push_back(q.x);
        py.push_back(q.y);
    }
    Draw_Filled_Polygon(static_cast<int>(px.size()), px.data(), py.data(), pal_.grey_233, 1,
                        pal_.grey_130);
}

// The pair of stiffeners between the flanges, each of 12 points: along the
// flange faces from the stiffener's outer edge to the web, its corners at the
// web cut by a quarter arc of the cut size, or following the root (the
// rolled section's arc, the welded section's square notch over its weld).
void Screen_Sketch::Stiffeners() {
    double kt = 0, kb = 0;
    Web_Junction_Sizes(p_, &kt, &kb);
    const Plate_Data& st = *prm_.stiffener;
    const double      xw = -p_.t_w / 2;
    const double      width =
        st.b >= 0.1 ? st.b : ((p_.b_fo - p_.t_w) - std::max(0.0, p_.b_fo - p_.b_fu)) / 2;
    const double clear = p_.h - p_.t_fo - p_.t_fu;
    const double height = st.l >= 0.1 ? std::min(st.l, clear) : clear;
    double       top = p_.t_fo, bottom = p_.h - p_.t_fu;
    bool         at_top = true, at_bottom = true;
    if (height < clear - 0.1) {
        if (prm_.stiffener_at_top) {
            bottom = top + height;
            at_bottom = false;
        } else {
            top = bottom - height;
            at_top = false;
        }
    }
    const double cut = prm_.stiffener_corner;
    // The cut size at a flange with its root value, 0 for a corner that follows the root.
    const auto cut_size = [cut](double root) {
        if (cut < -0.001) return 0.0;
        if (cut < 0.1) return 1.5 * root;
        return cut;
    };
    const double c_top = at_top ? cut_size(kt) : 0, c_bottom = at_bottom ? cut_size(kb) : 0;
    const double r_top = at_top ? (p_.rolled ? p_.r_o : kt) : 0;
    const double r_bottom = at_bottom ? (p_.rolled ? p_.r_u : kb) : 0;
    for (int side : {1, -1}) {
        std::vector<double> x, y;
        const auto          point = [&](double px, double py) {
            x.push_back(side * px);
            y.push_back(py);
        };
        // A corner of the web face at (xw, yc), vy = 1 when the plate runs
        // down from it (top flange), -1 up (bottom flange).
        const auto corner = [&](double yc, double vy, double c, double r, bool first) {
            const double size = c > 0.1 ? c : r;
            const auto   arc = [&](double cx, double cy, double a0, double sense) {
                for (int i = 1; i <= 3; ++i) {
                    const double a = a0 + sense * i * kPi / 8;
                    point(cx + size * std::cos(a), cy + vy * size * std::sin(a));
                }
            };
            if (first)
                point(xw - size, yc);
            else
                point(xw, yc + vy * size);
            if (size <= 0.0) {
                for (int i = 0; i < 3; ++i) point(xw, yc);
            } else if (c > 0.1) {
                // The snipe: a quarter circle about the corner.
                if (first)
                    arc(xw, yc, kPi, -1);
                else
                    arc(xw, yc, kPi / 2, 1);
            } else if (p_.rolled) {
                // Along the root's arc about (xw - r, yc + vy r).
                if (first)
                    arc(xw - size, yc + vy * size, -kPi / 2, 1);
                else
                    arc(xw - size, yc + vy * size, 0, -1);
            } else {
                for (int i = 0; i < 3; ++i) point(xw - size, yc + vy * size);
            }
            if (first)
                point(xw, yc + vy * size);
            else
                point(xw - size, yc);
        };
        point(xw - width, top);
        corner(top, 1, c_top, r_top, true);
        corner(bottom, -1, c_bottom, r_bottom, false);
        point(xw - width, bottom);
        Plate(x, y);
    }
}

// The web plates beside the web, centred on its straight part and moved off
// the web where they reach into the roots, with their welds on the web.
void Screen_Sketch::Web_Plates() {
    double kt = 0, kb = 0;
    Web_Junction_Sizes(p_, &kt, &kb);
    const Plate_Data& wp = *prm_.web_plate;
    const double      t = wp.t >= 0.1 ? wp.t : p_.t_w;
    const double      height = wp.b >= 0.1 ? wp.b : p_.d_w;
    const double      top = p_.t_fo + kt + p_.d_w / 2 - height / 2, bottom = top + height;
    double            shift = 0, beta = 0;
    Web_Plate_Clearance(height, p_.d_w, kt, kb, &shift, &beta);
    const double xw = -p_.t_w / 2 - shift;
    const double a = prm_.web_plate_weld;
    const int    r = Pixels(a >= t - 0.001 ? t : a * std::sqrt(2.0));
    for (int side : {1, -1}) {
        if (side < 0 && web_plates_ < 2) break;
        Plate({side * xw, side * (xw - t), side * (xw - t), side * xw}, {top, top, bottom, bottom});
        if (!(a > 0.001)) continue;
        Px upper = Map(side * xw, top), lower = Map(side * xw, bottom);
        Turn(upper);
        Turn(lower);
        // Left: up and left at the top, left and down at the bottom; the right side mirrored.
        const double q = kPi / 2;
        Draw_Wedge_Triangle(upper.x, upper.y, r, (side > 0 ? q : 0) + theta_, q, pal_.grey_130, 1,
                            pal_.black);
        Draw_Wedge_Triangle(lower.x, lower.y, r, (side > 0 ? kPi : 3 * q) + theta_, q,
                            pal_.grey_130, 1, pal_.black);
    }
}

} // namespace

Screen_Sketch_Params* Screen_Sketch_Params_Init(Screen_Sketch_Params* params) {
    if (!params) return params;
    *params = Screen_Sketch_Params{};
    params->fill_colour = params->line_colour = params->cavity_colour = -1;
    return params;
}

int Screen_Profil_Sketch(const Screen_Sketch_Params* params, int options) {
    if (!params || !params->profil) return 0;
    Profil&   p = *params->profil;
    const int rc = Calc_Profil_Values(&p, nullptr, 0, "");
    if (rc != 0) return rc;
    Screen_Colour_Keeper keep;
    // The labels in the sheet font, whatever the screen drew before.
    Pop_RFont(0x1000);
    Screen_Sketch(*params, p, options).Run();
    Push_RFont();
    return 0;
}
