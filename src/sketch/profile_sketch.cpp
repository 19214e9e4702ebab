#include "sketch/profile_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/material_geometry.h"
#include "base/numeric.h"
#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "model/plate_data.h"
#include "printout/plot_dimensions.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"
#include "profiles/profil.h"
#include "profiles/profile_services.h"
#include "sketch/profile_outline.h"
#include "sketch/profile_sketch_web.h"
#include "sketch/sketch_geometry.h"
#include "sketch/sketch_pens.h"
#include "sketch/sketch_primitives.h"
#include "sketch/sketch_rotation.h"
#include "sketch/sketch_seams.h"
#include "sketch/sketch_text_places.h"

namespace {
constexpr double kGiven_Scale = 1e-8;
constexpr double kSnap = 0.001;
constexpr double kSheet_Width = 16.0;   // cm
constexpr double kDimension_Text = 0.1; // cm, the size s of the dimension writer

// What the viewer draws, in paper cm: the marks' names and the axis labels
// at the default text height, a dimension's value 2.1 s high with its
// raised tenths three quarters of that, 1.6 s from the line (the writer's
// distance for a value that fits); the edges as wide as an all-round weld
// draws them, an arrow's head, a mark's dot and a dimension's end dots.
constexpr double kLabel_Height = 0.25;
constexpr double kValue_Height = 2.1 * kDimension_Text;
constexpr double kRaised_Height = 0.75 * kValue_Height;
constexpr double kValue_Offset = 1.6 * kDimension_Text;
constexpr double kEdge_Half = 0.03;
constexpr double kArrow_Half = 0.05;
constexpr double kMark_Dot = 0.05;
constexpr double kEnd_Dot = 0.0375;
// How far (cm) a name or label may move from its mark or arrow tip, and a
// leg's number from its leg's middle line, the closest first.
constexpr double kSteps[] = {0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.5, 0.6, 0.75, 0.9, 1.1};
constexpr double kAlong[] = {0, -0.25, 0.25, -0.5, 0.5};

// The joint triangle's orientation of a section mirrored left to right.
int Mirrored_Orientation(int orientation, int mirror_x) {
    static const int kFlip[4] = {1, 0, 3, 2};
    return mirror_x ? kFlip[orientation] : orientation;
}

// One dimension line with the side code of its value.
struct Dimension_Line {
    double x1, y1, x2, y2;
    int    side;
};

// A text the sketch writes beside its marks, at its place.
struct Placed_Text {
    bool   usual = true; // at its usual place; else at (x, y) with the side codes
    double x = 0, y = 0; // drawing units
    int    vertical = 4, horizontal = 4;
};

class Sketch {
public:
    Sketch(const Print_Sketch_Params& prm, const Profil& p, FILE* file, int options, int axis_mode,
           int dimensions)
        : prm_(prm), p_(p), file_(file), options_(options), axis_mode_(axis_mode),
          dimensions_(dimensions), pens_(Sketch_Pens()) {}

    double Draw();
    // The marks' places without drawing; false when the sketch draws nothing.
    bool Plan_Only(Profil_Sketch_Marks* out);

private:
    // Steps of the drawing.
    void Margins();
    bool Frame(double* result);
    bool Begin_Own_Block(double* result);
    void Outline_Type();
    void Generic_Drawing();
    void Round_Bar();
    void Tube();
    void Hollow_Section();
    void Box_Girder();
    void Joints_And_Welds();
    void Leg_Numbers();
    void Web_Details();
    void Dimensions();
    void Axes_And_Marks();

    // Where the texts go: the dimension lines outside the section, then the
    // axis labels, the marks' names and the legs' numbers where they keep
    // clear of the section's edges, the dimensions and each other.
    void        Plan();
    void        Avoid_Outline();
    void        Plan_Dimensions();
    void        Add_Dimension(double x1, double y1, double x2, double y2, int side = -2);
    Sketch_Box  Dimension_Ink(const Dimension_Line& d) const;
    void        Avoid_Dimension(const Dimension_Line& d);
    bool        Centroid(double* cx, double* cy) const;
    bool        Shear_Centre(double cx, double cy, double* mx, double* my) const;
    void        Plan_Marks();
    Placed_Text Place_Name(double x, double y, const char* name);
    Placed_Text Place_Axis_Label(const double tip[2], const double from[2], const double usual[2],
                                 const char* label, int arrow);
    void        Plan_Leg_Numbers();
    Placed_Text Place_Leg_Number(double x, double y, double half, bool across_x, const char* n);

    void   Fill_And_Edges(int n, const double* x, const double* y, int edges);
    void   Edges(int n, const double* x, const double* y);
    void   Weld(int i, double leg, double start, double sweep = kPi / 2);
    void   Joint(int orientation, double x, double y, double a1, double a2);
    void   Mark(double x, double y, const char* name, const Placed_Text& at);
    double Start(double a) const { return std::fabs(theta_) > kSnap ? a + theta_ : a; }
    bool   Welded() const { return !p_.rolled; }
    double Cm(double v) const { return v / k_; }

    const Print_Sketch_Params& prm_;
    const Profil&              p_;
    FILE*                      file_;
    int                        options_, axis_mode_, dimensions_;
    const Sketch_Pen_Table&    pens_;

    double         side_ = 0, width_allowance_ = 0, offset_ = 0, top_ = 0, height_allowance_ = 0;
    double         bottom_ = 0.4;              // cm below the section in the own block
    double         k_ = 0;                     // mm per cm of paper
    double         X_ = 0, Y_ = 0, theta_ = 0; // reference point and drawing angle
    bool           own_block_ = false;
    int            pattern_ = 0;
    Outline_Legs   legs_;
    Profil_Outline o_; // the outline (points drawn, turned) and the inner ring

    // The plan of the texts.
    Sketch_Text_Places          places_;
    std::vector<Dimension_Line> dims_;
    bool                        planned_ = false; // the marks' texts have places
    Placed_Text                 axis_at_[2], s_at_, m_at_, leg_at_[2];
};

void Sketch::Margins() {
    side_ = dimensions_ ? 1.0 : 0.4;
    width_allowance_ = dimensions_ ? 1.2 : 0.0;
    offset_ = dimensions_ ? 0.6 : 0.0;
    top_ = side_;
    height_allowance_ = offset_;
    if (p_.type == PROFIL_FLAT) {
        top_ = 0.4;
        height_allowance_ = 0.0;
    }
    // A dimension below the section takes as much room there as one on top.
    const int  t = p_.type;
    const bool below =
        (Is_I_Family(t) && !Profil_Within(p_.b_fu, p_.b_fo, 0.1)) ||
        (t == PROFIL_BOX &&
         (!Profil_Within(p_.b_fu, p_.b_fo, 0.1) || !Profil_Within(p_.b_uu, p_.b_uo, 0.1))) ||
        t == PROFIL_TRAPEZ || (t == PROFIL_RHS && !(options_ & kSketch_RHS_Outer_Only)) ||
        (t == PROFIL_ANGLE && prm_.mirror_y);
    if (dimensions_ && below) {
        bottom_ = side_;
        height_allowance_ += offset_;
    }
}

// The flat bar's thickness value fits between its edges where its ink keeps
// 0.02 cm from them as wide as they are drawn.
bool Flat_Value_Fits(const Sketch_Box& ink, double bar_cm) {
    return ink.x1 - ink.x0 + 2 * (kEdge_Half + 0.02) <= bar_cm;
}

// The sketch's own scale, the reference point taken from the type; false
// (and the record's scale) when there is nothing to draw.
bool Sketch::Frame(double* result) {
    *result = prm_.scale;
    double w = 0, hh = 0;
    Profil_Outline_Extent(p_, &w, &hh);
    if (!(w >= 1.0) || !(hh >= 1.0)) return false;
    const auto scale = [&] {
        return Choose_Drawing_Scale(w, hh, kSheet_Width - 0.8 - width_allowance_,
                                    Sketch_Height() - 0.8 - height_allowance_, 1);
    };
    k_ = 1.0 / scale();
    Profil_Outline_Reference(p_, prm_.mirror_y, prm_.mirror_x, &X_, &Y_);
    if (dimensions_ && p_.type == PROFIL_FLAT) {
        // A thickness value too wide for the bar goes below it.
        const double xl = prm_.mirror_x ? X_ - p_.t_w : X_, y = Y_ + p_.h - 0.4 * k_;
        if (!Flat_Value_Fits(Dimension_Ink({xl + p_.t_w, y, xl, y, -2}), p_.t_w / k_)) {
            bottom_ = side_;
            height_allowance_ += offset_;
            k_ = 1.0 / scale();
        }
    }
    return true;
}

// The sketch's own graphic block with the chosen scale; false (and the
// record's scale) when there is nothing to draw.
bool Sketch::Begin_Own_Block(double* result) {
    *result = prm_.scale;
    if (!file_) return false;
    if (!Frame(result)) return false;
    double w = 0, hh = 0;
    Profil_Outline_Extent(p_, &w, &hh);
    const double s = 1.0 / k_;
    Plot_Begin_Grafic(file_, -side_ * k_, hh + bottom_ * k_, w + side_ * k_, -top_ * k_, s, s,
                      theta_, nullptr);
    Plot_Set_Colour_Mode(1);
    Sketch_Block_Start_State(file_);
    Sketch_Set_Pen_If_Valid(pens_.outline_pen);
    theta_ = 0.0; // the writer turns the block
    own_block_ = true;
    return true;
}

double Sketch::Draw() {
    Margins();
    legs_ = Profil_Outline_Legs(p_);
    theta_ = prm_.rotation * kRadians_Per_Degree;
    if (prm_.scale < kGiven_Scale) {
        double result;
        if (!Begin_Own_Block(&result)) return result;
    } else {
        k_ = prm_.scale;
        X_ = prm_.x_ref;
        Y_ = prm_.y_ref;
        if (std::fabs(theta_) > kSnap) axis_mode_ = dimensions_ = 0;
    }
    Plan();

    Plot_Open_Group();
    pattern_ = prm_.fill_pen != 0 ? pens_.plate_fill_pattern : 0;
    switch (p_.type) {
    case PROFIL_ROUND: Round_Bar(); break;
    case PROFIL_TUBE: Tube(); break;
    case PROFIL_RHS: Hollow_Section(); break;
    case PROFIL_BOX: Box_Girder(); break;
    default: Generic_Drawing(); break;
    }
    if (p_.type != PROFIL_RHS || !(options_ & kSketch_RHS_Outer_Only)) Joints_And_Welds();
    Leg_Numbers();
    Web_Details();
    Dimensions();
    Axes_And_Marks();
    Plot_Close_Group();

    if (own_block_) Sketch_End_Own_Block(file_);
    return k_;
}

bool Sketch::Plan_Only(Profil_Sketch_Marks* out) {
    Margins();
    legs_ = Profil_Outline_Legs(p_);
    theta_ = prm_.rotation * kRadians_Per_Degree;
    if (prm_.scale < kGiven_Scale) {
        double result;
        if (!Frame(&result)) return false;
        theta_ = 0.0;
    } else {
        k_ = prm_.scale;
        X_ = prm_.x_ref;
        Y_ = prm_.y_ref;
        if (std::fabs(theta_) > kSnap) axis_mode_ = dimensions_ = 0;
    }
    Plan();
    out->k = k_;
    if (axis_mode_ < 1 || !Centroid(&out->cx, &out->cy)) return true;
    out->centroid = true;
    out->shear_centre = Shear_Centre(out->cx, out->cy, &out->mx, &out->my);
    const bool  angle = p_.type == PROFIL_ANGLE;
    const char* labels[2] = {angle ? "y" : "z", angle ? "z" : "y"};
    const auto  add = [&](const Placed_Text& at, const char* text) {
        Profil_Sketch_Text& t = out->text[out->count++];
        t.x = at.x, t.y = at.y, t.vertical = at.vertical, t.horizontal = at.horizontal;
        snprintf(t.text, sizeof t.text, "%s", text);
    };
    if (axis_mode_ == 1)
        for (int i = 0; i < 2; ++i) add(axis_at_[i], labels[i]);
    add(s_at_, "S");
    if (out->shear_centre) add(m_at_, "M");
    return true;
}

void Sketch::Outline_Type() {
    Build_Profil_Outline(p_, legs_, X_, Y_, prm_.mirror_y, prm_.mirror_x, Outline_Corners::Sketch,
                         &o_);
}

void Sketch::Edges(int n, const double* x, const double* y) {
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        Sketch_Line(x[i], y[i], x[j], y[j], prm_.line_pen, prm_.line_width);
    }
}

// The fill polygon of n points and the first `edges` of the outline's edges.
void Sketch::Fill_And_Edges(int n, const double* x, const double* y, int edges) {
    if (prm_.fill_pen >= 0) {
        Sketch_Set_Pen_If_Valid(prm_.fill_pen);
        Plot_Set_Fill_Pattern(pattern_);
        Plot_Fill_Polygon(n, x, y);
    }
    Sketch_Set_Pen_If_Valid(prm_.line_pen);
    Edges(edges, o_.x.data(), o_.y.data());
}

void Sketch::Generic_Drawing() {
    Outline_Type();
    const int n = static_cast<int>(o_.x.size());
    Sketch_Rotate_Points(X_, Y_, o_.x.data(), o_.y.data(), n, theta_);
    Fill_And_Edges(n, o_.x.data(), o_.y.data(), n);
}

void Sketch::Round_Bar() {
    const double d = p_.h, cx = X_, cy = Y_ + d / 2;
    if (prm_.fill_pen >= 0) {
        Sketch_Set_Pen_If_Valid(prm_.fill_pen);
        Plot_Set_Fill_Pattern(pattern_);
        Plot_Filled_Circle(cx, cy, d);
    }
    Sketch_Set_Pen_If_Valid(prm_.line_pen);
    // The outline takes the edges' width like every other section's edges.
    if (prm_.line_width >= 0) Plot_Command(" 4 %d\n", prm_.line_width);
    Plot_Arc(cx, cy, d, 0, 360);
}

void Sketch::Tube() {
    const double d = p_.h, t = p_.t_w, cx = X_, cy = Y_ + d / 2;
    if (prm_.fill_pen >= 0) {
        Sketch_Set_Pen_If_Valid(prm_.fill_pen);
        Plot_Set_Fill_Pattern(pattern_);
        Plot_Filled_Ring(cx, cy, d, d - 2 * t);
    }
    Sketch_Set_Pen_If_Valid(prm_.line_pen);
    if (prm_.line_width >= 0) Plot_Command(" 4 %d\n", prm_.line_width);
    Plot_Arc(cx, cy, d, 0, 360);
    if (!(options_ & kSketch_Inner_Unedged)) Plot_Arc(cx, cy, d - 2 * t, 0, 360);
}

void Sketch::Hollow_Section() {
    Outline_Type();
    const bool outer_only = options_ & kSketch_RHS_Outer_Only;
    // The outer ring closed on its first point, then the inner ring backwards.
    std::vector<double> fx(o_.x), fy(o_.y);
    if (!outer_only) {
        fx.push_back(o_.x[0]);
        fy.push_back(o_.y[0]);
        fx.push_back(o_.x2[0]);
        fy.push_back(o_.y2[0]);
        for (int i = 19; i >= 1; --i) {
            fx.push_back(o_.x2[i]);
            fy.push_back(o_.y2[i]);
        }
        fx.push_back(o_.x2[0]);
        fy.push_back(o_.y2[0]);
    }
    const int n = static_cast<int>(fx.size());
    Sketch_Rotate_Points(X_, Y_, fx.data(), fy.data(), n, theta_);
    Sketch_Rotate_Points(X_, Y_, o_.x.data(), o_.y.data(), 20, theta_);
    Sketch_Rotate_Points(X_, Y_, o_.x2.data(), o_.y2.data(), 20, theta_);
    Fill_And_Edges(n, fx.data(), fy.data(), 20);
    if (!(options_ & (kSketch_Inner_Unedged | kSketch_RHS_Outer_Only)))
        Edges(20, o_.x2.data(), o_.y2.data());
}

void Sketch::Box_Girder() {
    Outline_Type();
    std::vector<double> fx(o_.x), fy(o_.y);
    for (int i : {-1, 0, 3, 2, 1, 0}) {
        fx.push_back(i < 0 ? o_.x[0] : o_.x2[i]);
        fy.push_back(i < 0 ? o_.y[0] : o_.y2[i]);
    }
    Sketch_Rotate_Points(X_, Y_, fx.data(), fy.data(), 18, theta_);
    Sketch_Rotate_Points(X_, Y_, o_.x.data(), o_.y.data(), 12, theta_);
    Sketch_Rotate_Points(X_, Y_, o_.x2.data(), o_.y2.data(), 4, theta_);
    Fill_And_Edges(18, fx.data(), fy.data(), 12);
    if (!(options_ & kSketch_Inner_Unedged)) Edges(4, o_.x2.data(), o_.y2.data());
}

void Sketch::Weld(int i, double leg, double start, double sweep) {
    Sketch_Weld_Triangle(o_.x[i], o_.y[i], leg, Start(start), sweep, pens_.aux_pen, 1,
                         prm_.line_pen);
}

void Sketch::Joint(int orientation, double x, double y, double a1, double a2) {
    Plot_Fillet_Weld_Triangle(Mirrored_Orientation(orientation, prm_.mirror_x), pens_.aux_pen,
                              prm_.line_pen, x, y, a1, a2, theta_);
}

void Sketch::Joints_And_Welds() {
    const int    t = p_.type;
    const double h = kPi / 2;
    if (t == PROFIL_BOX) {
        double       beta = 0;
        const double w = Box_Girder_Web_Width(p_, &beta);
        Weld(2, w, 0, beta - h);
        Weld(9, w, kPi, h - beta);
        Weld(3, w, 0, beta + h);
        Weld(8, w, kPi, -beta - h);
        return;
    }
    if (!Welded()) return;
    const double t_w = p_.t_w, t_f = p_.t_fo;
    if (t == PROFIL_ANGLE) {
        // Leg thicknesses: t1 = t_w, t2 = t_fo.
        if (p_.a_o > 0.1 && t_w >= kSnap && t_f >= kSnap)
            Joint(prm_.mirror_y ? 3 : 0, o_.x[10], o_.y[10], t_f, t_w);
    } else if (Is_I_Family(t)) {
        Sketch_Line(o_.x[8], o_.y[8], o_.x[35], o_.y[35], prm_.line_pen, prm_.line_width);
        Sketch_Line(o_.x[13], o_.y[13], o_.x[30], o_.y[30], prm_.line_pen, prm_.line_width);
        const bool top = p_.welded_through_o, bottom = p_.welded_through_u;
        Weld(8, legs_.c_top, top ? 3 * h : kPi);
        Weld(35, legs_.c_top, top ? kPi : 3 * h);
        Weld(13, legs_.c_bottom, bottom ? 0 : h);
        Weld(30, legs_.c_bottom, bottom ? h : 0);
    } else if (t == PROFIL_C || t == PROFIL_U) {
        if (p_.a_o > 0.1 && t_w >= kSnap && t_f >= kSnap) {
            Joint(0, o_.x[21], o_.y[21], t_w, t_f);
            Joint(3, o_.x[2], o_.y[2], t_w, t_f);
        }
    } else if (t == PROFIL_RHS) {
        if (t_w >= kSnap && t_f >= kSnap) {
            const int corner[4][2] = {{2, 2}, {7, 1}, {12, 0}, {17, 3}};
            for (const auto& c : corner) Joint(c[1], o_.x2[c[0]], o_.y2[c[0]], t_w, t_f);
        }
    } else if (t == PROFIL_T || t == PROFIL_HALF_I) {
        if (prm_.mirror_y) {
            Weld(8, legs_.c_top, h);
            Weld(15, legs_.c_top, 0);
        } else {
            Weld(8, legs_.c_top, kPi);
            Weld(15, legs_.c_top, 3 * h);
        }
        Sketch_Line(o_.x[4], o_.y[4], o_.x[15], o_.y[15], prm_.line_pen, prm_.line_width);
    } else if (t == PROFIL_Z) {
        if (p_.a_o > 0.1 && t_w >= kSnap && t_f >= kSnap) {
            Joint(0, o_.x[14], o_.y[14], t_w, t_f);
            Joint(2, o_.x[2], o_.y[2], t_w, t_f);
        }
    }
}

void Sketch::Leg_Numbers() {
    if (p_.type != PROFIL_ANGLE || !(options_ & kSketch_L_Leg_Numbers)) return;
    const std::vector<double>&x = o_.x, &y = o_.y;
    const auto number = [&](const Placed_Text& at, double ux, double uy, const char* n) {
        if (at.usual)
            Plot_Text_Rotated_Centred(ux, uy, n);
        else
            Plot_Text_Rotated_Centred(at.x, at.y, n);
    };
    number(leg_at_[1], (x[0] + x[12]) / 2, (y[0] + y[1]) / 2, "2");
    number(leg_at_[0], (x[1] + x[2]) / 2, (y[1] + y[8]) / 2, "1");
}

void Sketch::Web_Details() {
    const int t = p_.type;
    if (!Is_I_Family(t) && t != PROFIL_T && t != PROFIL_HALF_I) return;
    // The requests stand only with their plates; an I-family stiffener needs a thickness.
    int        web_plates = prm_.web_plate ? prm_.web_plates : 0;
    int        stiffeners = prm_.stiffeners;
    const bool thick = prm_.stiffener_plate && (!Is_I_Family(t) || prm_.stiffener_plate->t >= 0.1);
    if (stiffeners >= 1 && !thick) stiffeners = 0;
    if (stiffeners != 0 && prm_.stiffener_plate) Print_Sketch_Stiffeners(prm_, p_, X_, Y_, theta_);
    if (web_plates >= 1) Print_Sketch_Web_Plates(prm_, p_, web_plates, X_, Y_, theta_);
}

void Sketch::Dimensions() {
    if (!dimensions_) return;
    Sketch_Set_Pen_If_Valid(pens_.outline_pen);
    for (const Dimension_Line& d : dims_)
        Plot_Dimension_Text(d.x1, d.y1, d.x2, d.y2, kDimension_Text, d.side);
}

void Sketch::Mark(double x, double y, const char* name, const Placed_Text& at) {
    Sketch_Set_Pen_If_Valid(pens_.label_pen);
    if (at.usual)
        Plot_Centre_Mark(x, y, k_, name);
    else
        Plot_Centre_Mark_Named_At(x, y, k_, name, at.x, at.y, at.vertical, at.horizontal);
}

// The centroid; false without the section values that place it.
bool Sketch::Centroid(double* cx, double* cy) const {
    if (!Profil_Value_Known(p_.y_s) || !Profil_Value_Known(p_.z_s)) return false;
    const int    t = p_.type;
    const double b_fo = p_.b_fo, b_fu = p_.b_fu;
    double       xl = X_, yt = Y_;
    if (t == PROFIL_ROUND || t == PROFIL_TUBE)
        xl = X_ - p_.h / 2;
    else if (Is_I_Family(t) || t == PROFIL_TRAPEZ)
        xl = X_ - std::max(b_fo, b_fu) / 2;
    else if (t == PROFIL_C || t == PROFIL_U)
        yt = Y_ - p_.h / 2;
    else if (t == PROFIL_RHS || t == PROFIL_T || t == PROFIL_HALF_I)
        xl = X_ - b_fo / 2;
    else if (t == PROFIL_Z)
        xl = X_ + p_.y_s;
    else if (t == PROFIL_BOX)
        xl = X_ - Box_Girder_Width(p_) / 2;
    if (t == PROFIL_ANGLE) {
        // The L stands with its section axes turned: y upright, z across.
        *cx = X_ + p_.h - p_.z_s;
        *cy = prm_.mirror_y ? Y_ - p_.y_s : Y_ + p_.y_s;
    } else {
        *cx = xl - p_.y_s;
        *cy = prm_.mirror_y ? yt - p_.z_s : yt + p_.z_s;
    }
    return true;
}

// The shear centre from the centroid, when it is known and lies more than
// 0.1 mm from it. The L's offsets turn with its axes: z_M across, y_M upright.
bool Sketch::Shear_Centre(double cx, double cy, double* mx, double* my) const {
    if (!Profil_Value_Known(p_.y_M) || !Profil_Value_Known(p_.z_M)) return false;
    if (!(std::fabs(p_.y_M) > 0.1 || std::fabs(p_.z_M) > 0.1)) return false;
    const bool   angle = p_.type == PROFIL_ANGLE;
    const double across = angle ? p_.z_M : p_.y_M, upright = angle ? p_.y_M : p_.z_M;
    *mx = cx - across;
    *my = prm_.mirror_y ? cy - upright : cy + upright;
    return true;
}

void Sketch::Axes_And_Marks() {
    if (axis_mode_ < 1) return;
    // Without the section values there is no centroid to mark.
    double cx, cy;
    if (!Centroid(&cx, &cy)) return;
    Sketch_Set_Pen_If_Valid(pens_.label_pen);
    const bool angle = p_.type == PROFIL_ANGLE;
    if (axis_mode_ == 1) {
        const char* first = angle ? "y" : "z";
        const char* second = angle ? "z" : "y";
        if (axis_at_[0].usual && axis_at_[1].usual) {
            Plot_Axis_Arrows(cx, cy, first, second, 0.5, kPi / 2);
        } else {
            const Plot_Axis_Points p = Plot_Axis_Arrow_Points(cx, cy, first, second, 0.5, kPi / 2,
                                                              Plot_State().largest_scale);
            double                 at[2][2];
            for (int i = 0; i < 2; ++i) {
                at[i][0] = axis_at_[i].usual ? p.label[i][0] : axis_at_[i].x;
                at[i][1] = axis_at_[i].usual ? p.label[i][1] : axis_at_[i].y;
            }
            Plot_Axis_Arrows_Labels_At(cx, cy, first, second, 0.5, kPi / 2, at[0], at[1]);
        }
    } else if (axis_mode_ == 2) {
        Plot_Axis_Arrows(cx, cy, "", "", 1.0, kPi / 2);
    } else if (axis_mode_ == 3) {
        Plot_Filled_Circle(cx, cy, 0.1 * k_);
    }
    Mark(cx, cy, "S", s_at_);
    double mx, my;
    if (Shear_Centre(cx, cy, &mx, &my)) Mark(mx, my, "M", m_at_);
}

// ---- The plan of the texts ----

void Sketch::Plan() {
    Avoid_Outline();
    Plan_Dimensions();
    // A turned sketch has neither axes nor dimensions: its leg numbers keep
    // their places.
    planned_ = std::fabs(theta_) <= kSnap;
    if (!planned_) return;
    Plan_Marks();
    Plan_Leg_Numbers();
}

// The section's edges, as wide as an all-round weld draws them.
void Sketch::Avoid_Outline() {
    if (std::fabs(theta_) > kSnap) return;
    const int t = p_.type;
    if (t == PROFIL_ROUND || t == PROFIL_TUBE) {
        const double cx = Cm(X_), cy = Cm(Y_ + p_.h / 2);
        places_.Avoid_Ring(cx, cy, Cm(p_.h / 2), kEdge_Half);
        if (t == PROFIL_TUBE) places_.Avoid_Ring(cx, cy, Cm(p_.h / 2 - p_.t_w), kEdge_Half);
        return;
    }
    Profil_Outline o;
    Build_Profil_Outline(p_, legs_, X_, Y_, prm_.mirror_y, prm_.mirror_x, Outline_Corners::Sketch,
                         &o);
    const auto ring = [&](const std::vector<double>& x, const std::vector<double>& y) {
        const size_t n = x.size();
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            places_.Avoid_Segment(Cm(x[i]), Cm(y[i]), Cm(x[j]), Cm(y[j]), kEdge_Half);
        }
    };
    ring(o.x, o.y);
    if (!(t == PROFIL_RHS && (options_ & kSketch_RHS_Outer_Only))) ring(o.x2, o.y2);
    // The boundaries between a welded I's web and its flanges.
    if (Is_I_Family(t) && Welded() && o.x.size() > 35) {
        places_.Avoid_Segment(Cm(o.x[8]), Cm(o.y[8]), Cm(o.x[35]), Cm(o.y[35]), kEdge_Half);
        places_.Avoid_Segment(Cm(o.x[13]), Cm(o.y[13]), Cm(o.x[30]), Cm(o.y[30]), kEdge_Half);
    }
}

void Sketch::Add_Dimension(double x1, double y1, double x2, double y2, int side) {
    dims_.push_back({x1, y1, x2, y2, side});
}

// Every dimension line outside the section: the heights beside it, the
// widths above it, 0.24 cm off so that their values stay below a caption
// in the top margin of the input protocol's block (a second width below the
// section, its value between line and section); only a flat bar's thickness
// stands on the bar where its value fits between the edges.
void Sketch::Plan_Dimensions() {
    if (!dimensions_) return;
    const double X = X_, Y = Y_, k = k_, h = p_.h;
    const double b_fo = p_.b_fo, t_fo = p_.t_fo, b_fu = p_.b_fu, t_w = p_.t_w;
    const double d048 = 0.48 * k, d024 = 0.24 * k, d06 = 0.6 * k;
    switch (p_.type) {
    case PROFIL_FLAT: {
        const double xl = prm_.mirror_x ? X - t_w : X;
        Add_Dimension(xl - d048, Y, xl - d048, Y + h);
        const double y = Y + h - 0.4 * k;
        const bool   fits = Flat_Value_Fits(Dimension_Ink({xl + t_w, y, xl, y, -2}), Cm(t_w));
        const double yd = fits ? y : Y + h + d048;
        Add_Dimension(xl + t_w, yd, xl, yd);
        break;
    }
    case PROFIL_ROUND: Add_Dimension(X - h / 2 - d06, Y, X - h / 2 - d06, Y + h); break;
    case PROFIL_TUBE:
        Add_Dimension(X + h / 2 + d06, Y, X + h / 2 + d06, Y + h);
        Add_Dimension(X - h / 2 - d06, Y + t_w, X - h / 2 - d06, Y + h - t_w);
        break;
    case PROFIL_ANGLE: {
        const double l1 = h, l2 = b_fo;
        if (prm_.mirror_y) {
            Add_Dimension(X + l1 + d048, Y, X + l1 + d048, Y + l2);
            Add_Dimension(X + l1, Y + l2 + d048, X, Y + l2 + d048);
        } else {
            Add_Dimension(X - d048, Y - l2, X - d048, Y);
            Add_Dimension(X + l1, Y - l2 - d024, X, Y - l2 - d024);
        }
        break;
    }
    case PROFIL_C:
    case PROFIL_U: {
        double xd = X - d048;
        if (axis_mode_ >= 1 && Profil_Value_Known(p_.y_M) && Profil_Value_Known(p_.y_s) &&
            std::fabs(p_.y_M) > 0.1)
            xd -= p_.y_M + p_.y_s;
        Add_Dimension(xd, Y - h / 2, xd, Y + h / 2);
        Add_Dimension(X + b_fo, Y - h / 2 - d024, X, Y - h / 2 - d024);
        break;
    }
    case PROFIL_RHS: {
        const double b = b_fo;
        Add_Dimension(X + b / 2 + d06, Y, X + b / 2 + d06, Y + h);
        Add_Dimension(X + b / 2, Y - d024, X - b / 2, Y - d024);
        if (!(options_ & kSketch_RHS_Outer_Only)) {
            Add_Dimension(X - b / 2 - d06, Y + t_fo, X - b / 2 - d06, Y + h - t_fo);
            Add_Dimension(X + b / 2 - t_w, Y + h + d048, X - b / 2 + t_w, Y + h + d048);
        }
        break;
    }
    case PROFIL_T:
    case PROFIL_HALF_I: {
        const double x = X - b_fo / 2 - d048;
        if (prm_.mirror_y) {
            Add_Dimension(x, Y - h, x, Y);
            Add_Dimension(X + b_fo / 2, Y - h - d024, X - b_fo / 2, Y - h - d024);
        } else {
            Add_Dimension(x, Y, x, Y + h);
            Add_Dimension(X + b_fo / 2, Y - d024, X - b_fo / 2, Y - d024);
        }
        break;
    }
    case PROFIL_Z:
        Add_Dimension(X - b_fo / 2 - d048, Y, X - b_fo / 2 - d048, Y + h);
        Add_Dimension(X + b_fo / 2, Y - d024, X - b_fo / 2, Y - d024);
        break;
    case PROFIL_BOX: {
        const double xw = X - Box_Girder_Width(p_) / 2 - d048;
        Add_Dimension(xw, Y, xw, Y + h);
        const auto plate = [&](double b, double over, double y) {
            Add_Dimension(X + b / 2 + over, y, X + b / 2, y, 2);
            Add_Dimension(X + b / 2, y, X - b / 2, y, 2);
            Add_Dimension(X - b / 2, y, X - b / 2 - over, y, 2);
        };
        plate(b_fo, p_.b_uo, Y - d024);
        if (!Profil_Within(b_fu, b_fo, 0.1) || !Profil_Within(p_.b_uu, p_.b_uo, 0.1))
            plate(b_fu, p_.b_uu, Y + h + d048);
        break;
    }
    case PROFIL_TRAPEZ: {
        const double b_f = b_fo, b = b_fu;
        Add_Dimension(X - std::max(b_f, b) / 2 - d048, Y, X - std::max(b_f, b) / 2 - d048, Y + h);
        Add_Dimension(X + b_f / 2, Y - d024, X - b_f / 2, Y - d024);
        Add_Dimension(X + b / 2, Y + h + d048, X - b / 2, Y + h + d048);
        break;
    }
    default:
        if (Is_I_Family(p_.type)) {
            const double xh = X - std::max(b_fo, b_fu) / 2 - d048;
            Add_Dimension(xh, Y, xh, Y + h);
            Add_Dimension(X + b_fo / 2, Y - d024, X - b_fo / 2, Y - d024);
            if (!Profil_Within(b_fu, b_fo, 0.1))
                Add_Dimension(X + b_fu / 2, Y + h + d048, X - b_fu / 2, Y + h + d048);
        }
        break;
    }
    if (std::fabs(theta_) > kSnap) return;
    for (const Dimension_Line& d : dims_) Avoid_Dimension(d);
}

// The ink of a dimension's value and raised tenths as the dimension writer
// places them for the side codes the sketch uses (-2 and 2: centred 1.6 s
// beside the line, or beyond the end the code names when the value is wider
// than the length), paper cm.
Sketch_Box Sketch::Dimension_Ink(const Dimension_Line& d) const {
    const double s = kDimension_Text;
    const double len = std::hypot(d.x2 - d.x1, d.y2 - d.y1);
    const double v = Round_Decimals(len, 1), w = std::trunc(v + 0.0001);
    char         value[32];
    snprintf(value, sizeof value, "%.0f", w);
    const bool   raised = v - w >= 0.05;
    const double n_chars = static_cast<double>(strlen(value));
    int          side = d.side;
    if (side == -2 || side == 2) side = n_chars * 2 * s * k_ > w ? side / 2 : 0;
    const double c = len > 0 ? (d.x2 - d.x1) / len : 1, n = len > 0 ? (d.y2 - d.y1) / len : 0;
    const double off = kValue_Offset * k_;
    double       tx = (d.x1 + d.x2) / 2 - off * n, ty = (d.y1 + d.y2) / 2 + off * c;
    if (side == -1) {
        tx = d.x1 - off * n - n_chars * s * k_ * c;
        ty = d.y1 + off * c - n_chars * s * k_ * n;
    } else if (side == 1) {
        tx = d.x2 - off * n + n_chars * s * k_ * c;
        ty = d.y2 + off * c + n_chars * s * k_ * n;
    }
    Sketch_Box b =
        Sketch_Centred_Ink(Cm(tx), Cm(ty), value, kValue_Height, std::fabs(n) > std::fabs(c));
    if (raised) {
        // The tenths follow the value along the line, a little raised: a
        // box of their height round the point they start from.
        const double along = 0.4 * n_chars * kValue_Height, r = kRaised_Height;
        const double rx = Cm(tx) + along * std::fabs(c), ry = Cm(ty) - along * std::fabs(n);
        b.x0 = std::min(b.x0, rx - r), b.x1 = std::max(b.x1, rx + r);
        b.y0 = std::min(b.y0, ry - r), b.y1 = std::max(b.y1, ry + r);
    }
    return b;
}

// A dimension's value, its line running s beyond the ends, the extension
// lines and the end dots.
void Sketch::Avoid_Dimension(const Dimension_Line& d) {
    places_.Avoid_Box(Dimension_Ink(d));
    const double x1 = Cm(d.x1), y1 = Cm(d.y1), x2 = Cm(d.x2), y2 = Cm(d.y2);
    const double len = std::hypot(x2 - x1, y2 - y1), s = kDimension_Text;
    if (len < 1e-6) return;
    const double c = (x2 - x1) / len, n = (y2 - y1) / len;
    places_.Avoid_Segment(x1 - s * c, y1 - s * n, x2 + s * c, y2 + s * n, 0.01);
    const double ends[2][2] = {{x1, y1}, {x2, y2}};
    for (const auto& e : ends) {
        places_.Avoid_Segment(e[0] - 4 * s * n, e[1] + 4 * s * c, e[0] + 2 * s * n,
                              e[1] - 2 * s * c, 0.01);
        places_.Avoid_Disc(e[0], e[1], kEnd_Dot);
    }
}

void Sketch::Plan_Marks() {
    double cx, cy;
    if (axis_mode_ < 1 || !Centroid(&cx, &cy)) return;
    double     mx = 0, my = 0;
    const bool m = Shear_Centre(cx, cy, &mx, &my);
    places_.Avoid_Disc(Cm(cx), Cm(cy), kMark_Dot);
    if (m) places_.Avoid_Disc(Cm(mx), Cm(my), kMark_Dot);
    const bool angle = p_.type == PROFIL_ANGLE;
    if (axis_mode_ == 1 || axis_mode_ == 2) {
        const char*            first = axis_mode_ == 1 ? (angle ? "y" : "z") : "";
        const char*            second = axis_mode_ == 1 ? (angle ? "z" : "y") : "";
        const double           length = axis_mode_ == 1 ? 0.5 : 1.0;
        const Plot_Axis_Points p =
            Plot_Axis_Arrow_Points(cx, cy, first, second, length, kPi / 2, 1.0 / k_);
        const double from[2] = {cx, cy};
        const int    arrow = places_.Count();
        for (int i = 0; i < 2; ++i)
            places_.Avoid_Segment(Cm(cx), Cm(cy), Cm(p.tip[i][0]), Cm(p.tip[i][1]), kArrow_Half);
        if (axis_mode_ == 1) {
            axis_at_[0] = Place_Axis_Label(p.tip[0], from, p.label[0], first, arrow);
            axis_at_[1] = Place_Axis_Label(p.tip[1], from, p.label[1], second, arrow + 1);
        }
    }
    s_at_ = Place_Name(cx, cy, "S");
    if (m) m_at_ = Place_Name(mx, my, "M");
}

Placed_Text Sketch::Place_Name(double x, double y, const char* name) {
    struct Way {
        double dx, dy;
        int    vertical, horizontal;
        double penalty;
    };
    // Right of the dot first (its usual side), then above or below it to
    // the right, straight above or below, left, above or below to the left.
    static const Way               kWays[] = {{1, 0, 4, 3, 0},          {0.7, -0.7, 0, 3, 0.01},
                                              {0.7, 0.7, 2, 3, 0.01},   {0, -1, 0, 4, 0.02},
                                              {0, 1, 2, 4, 0.02},       {-1, 0, 4, 1, 0.03},
                                              {-0.7, -0.7, 0, 1, 0.04}, {-0.7, 0.7, 2, 1, 0.04}};
    const double                   px = Cm(x), py = Cm(y);
    std::vector<Sketch_Text_Place> at{{px + 0.15, py, 4, 3, 0}};
    for (double g : kSteps)
        for (const Way& w : kWays)
            at.push_back({px + g * w.dx, py + g * w.dy, w.vertical, w.horizontal, g + w.penalty});
    const int i = places_.Take(name, kLabel_Height, at);
    if (i <= 0) return {true, x + 0.15 * k_, y, 4, 3};
    return {false, at[i].x * k_, at[i].y * k_, at[i].vertical, at[i].horizontal};
}

// An axis label beyond its arrow's tip, else beside the tip or beside the
// shaft near it, on either side.
Placed_Text Sketch::Place_Axis_Label(const double tip[2], const double from[2],
                                     const double usual[2], const char* label, int arrow) {
    const double tx = Cm(tip[0]), ty = Cm(tip[1]);
    double       dx = tx - Cm(from[0]), dy = ty - Cm(from[1]);
    const double l = std::hypot(dx, dy);
    if (l < 1e-9) return {true, usual[0], usual[1], 4, 4};
    dx /= l, dy /= l;
    const double nx = -dy, ny = dx, r = std::sqrt(0.5), b = 1 / std::hypot(1.0, 0.7);
    const double ways[][2] = {{dx, dy},
                              {r * (dx + nx), r * (dy + ny)},
                              {r * (dx - nx), r * (dy - ny)},
                              {nx, ny},
                              {-nx, -ny},
                              {b * (nx - 0.7 * dx), b * (ny - 0.7 * dy)},
                              {b * (-nx - 0.7 * dx), b * (-ny - 0.7 * dy)}};
    const double ux = Cm(usual[0]), uy = Cm(usual[1]);
    std::vector<Sketch_Text_Place> at{{ux, uy, 4, 4, 0}};
    for (double g : kSteps)
        for (const auto& w : ways) {
            const double x = tx + g * w[0], y = ty + g * w[1];
            at.push_back({x, y, 4, 4, std::hypot(x - ux, y - uy)});
        }
    const int i = places_.Take(label, kLabel_Height, at, arrow);
    if (i <= 0) return {true, usual[0], usual[1], 4, 4};
    return {false, at[i].x * k_, at[i].y * k_, 4, 4};
}

void Sketch::Plan_Leg_Numbers() {
    if (p_.type != PROFIL_ANGLE || !(options_ & kSketch_L_Leg_Numbers)) return;
    Profil_Outline o;
    Build_Profil_Outline(p_, legs_, X_, Y_, prm_.mirror_y, prm_.mirror_x, Outline_Corners::Sketch,
                         &o);
    const std::vector<double>&x = o.x, &y = o.y;
    leg_at_[0] = Place_Leg_Number((x[1] + x[2]) / 2, (y[1] + y[8]) / 2, p_.t_w / 2, false, "1");
    leg_at_[1] = Place_Leg_Number((x[0] + x[12]) / 2, (y[0] + y[1]) / 2, p_.t_fo / 2, true, "2");
}

// A leg's number in the middle of the leg, else beside the leg on either
// side, near its middle. across_x: the leg runs upright, its sides left and
// right.
Placed_Text Sketch::Place_Leg_Number(double x, double y, double half, bool across_x,
                                     const char* number) {
    const double                   px = Cm(x), py = Cm(y), hc = Cm(half);
    const double                   nx = across_x ? 1 : 0, ny = across_x ? 0 : 1;
    std::vector<Sketch_Text_Place> at{{px, py, 4, 4, 0}};
    for (double g : kSteps)
        for (double a : kAlong)
            for (double sgn : {1.0, -1.0}) {
                const double off = sgn * (hc + g);
                at.push_back(
                    {px + off * nx + a * ny, py + off * ny + a * nx, 4, 4, g + std::fabs(a)});
            }
    const int i = places_.Take(number, kLabel_Height, at);
    if (i <= 0) return {true, x, y, 4, 4};
    return {false, at[i].x * k_, at[i].y * k_, 4, 4};
}

} // namespace

void Sketch_Block_Start_State(FILE* file) {
    Fprintf_If_File(file, " 8 %d\n", 6);
    Fprintf_If_File(file, " 7 %d\n", 9);
    Fprintf_If_File(file, " 4 %d\n", 1);
    Fprintf_If_File(file, " 38 %d %s %d\n", 0, " ", 0);
    Plot_Set_Dimension_Mode(8);
}

void Sketch_End_Own_Block(FILE* file) {
    Fprintf_If_File(file, " -1\n");
    ZOZ_setYPositionCM(file, 1, -0.5f);
}

Print_Sketch_Params* Print_Sketch_Params_Clear(Print_Sketch_Params* params) {
    if (params) *params = Print_Sketch_Params{};
    return params;
}

double Print_Profil_Sketch(const Print_Sketch_Params* params, FILE* file, int option_bits,
                           int axis_mode, int dimensions) {
    if (!params) return 0.0;
    const Profil* p = params->profil;
    if (!p) return params->scale;
    if (p->source == PROFIL_IMPORTED)
        return Sketch_Imported_Profil(params, file, option_bits, axis_mode, dimensions);
    if (p->type < PROFIL_FLAT || p->type > PROFIL_TRAPEZ) return params->scale;
    Sketch s(*params, *p, file, option_bits, axis_mode, dimensions);
    return s.Draw();
}

Profil_Sketch_Marks Profil_Sketch_Mark_Places(const Print_Sketch_Params* params, int option_bits,
                                              int axis_mode, int dimensions) {
    Profil_Sketch_Marks out;
    if (!params || !params->profil) return out;
    const Profil* p = params->profil;
    if (p->source == PROFIL_IMPORTED || p->type < PROFIL_FLAT || p->type > PROFIL_TRAPEZ)
        return out;
    Sketch s(*params, *p, nullptr, option_bits, axis_mode, dimensions);
    if (!s.Plan_Only(&out)) out = Profil_Sketch_Marks{};
    return out;
}

double Print_Profil_Sketch_Weld_Pass(const Print_Sketch_Params* params, FILE* file, double throat,
                                     int weld_type) {
    if (!params) return 0.0;
    Print_Sketch_Params pass = *params;
    pass.fill_pen = -1;
    const double width = std::trunc(throat + 0.01);
    pass.line_width = std::isfinite(width) && std::fabs(width) < 1e6 ? static_cast<int>(width) : -1;
    pass.line_pen = weld_type == 0 ? Sketch_Pens().weld_pen : Sketch_Pens().weld_other_pen;
    return Print_Profil_Sketch(&pass, file, kSketch_Inner_Unedged, 0, 0);
}
