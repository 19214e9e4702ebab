#include "sketch/profile_sketch.h"

#include <algorithm>
#include <cmath>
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

namespace {
constexpr double kGiven_Scale = 1e-8;
constexpr double kSnap = 0.001;
constexpr double kSheet_Width = 16.0;   // cm
constexpr double kDimension_Text = 0.1; // cm

// The joint triangle's orientation of a section mirrored left to right.
int Mirrored_Orientation(int orientation, int mirror_x) {
    static const int kFlip[4] = {1, 0, 3, 2};
    return mirror_x ? kFlip[orientation] : orientation;
}

class Sketch {
public:
    Sketch(const Print_Sketch_Params& prm, const Profil& p, FILE* file, int options, int axis_mode,
           int dimensions)
        : prm_(prm), p_(p), file_(file), options_(options), axis_mode_(axis_mode),
          dimensions_(dimensions), pens_(Sketch_Pens()) {}

    double Draw();

private:
    // Steps of the drawing.
    void Margins();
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

    void   Fill_And_Edges(int n, const double* x, const double* y, int edges);
    void   Edges(int n, const double* x, const double* y);
    void   Weld(int i, double leg, double start, double sweep = kPi / 2);
    void   Joint(int orientation, double x, double y, double a1, double a2);
    void   Dimension(double x1, double y1, double x2, double y2, int side = -2);
    void   Mark(double x, double y, const char* name);
    double Start(double a) const { return std::fabs(theta_) > kSnap ? a + theta_ : a; }
    bool   Welded() const { return !p_.rolled; }

    const Print_Sketch_Params& prm_;
    const Profil&              p_;
    FILE*                      file_;
    int                        options_, axis_mode_, dimensions_;
    const Sketch_Pen_Table&    pens_;

    double         side_ = 0, width_allowance_ = 0, offset_ = 0, top_ = 0, height_allowance_ = 0;
    double         k_ = 0;                     // mm per cm of paper
    double         X_ = 0, Y_ = 0, theta_ = 0; // reference point and drawing angle
    bool           own_block_ = false;
    int            pattern_ = 0;
    Outline_Legs   legs_;
    Profil_Outline o_; // the outline (points drawn, turned) and the inner ring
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
}

// The sketch's own graphic block with the chosen scale; false (and the
// record's scale) when there is nothing to draw.
bool Sketch::Begin_Own_Block(double* result) {
    *result = prm_.scale;
    if (!file_) return false;
    double w = 0, hh = 0;
    Profil_Outline_Extent(p_, &w, &hh);
    if (!(w >= 1.0) || !(hh >= 1.0)) return false;
    const double s = Choose_Drawing_Scale(w, hh, kSheet_Width - 0.8 - width_allowance_,
                                          Sketch_Height() - 0.8 - height_allowance_, 1);
    k_ = 1.0 / s;
    Plot_Begin_Grafic(file_, -side_ * k_, hh + 0.4 * k_, w + side_ * k_, -top_ * k_, s, s, theta_,
                      nullptr);
    Plot_Set_Colour_Mode(1);
    Sketch_Block_Start_State(file_);
    Sketch_Set_Pen_If_Valid(pens_.outline_pen);
    Profil_Outline_Reference(p_, prm_.mirror_y, prm_.mirror_x, &X_, &Y_);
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
    Plot_Text_Rotated_Centred((x[0] + x[12]) / 2, (y[0] + y[1]) / 2, "2");
    Plot_Text_Rotated_Centred((x[1] + x[2]) / 2, (y[1] + y[8]) / 2, "1");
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

void Sketch::Dimension(double x1, double y1, double x2, double y2, int side) {
    Plot_Dimension_Text(x1, y1, x2, y2, kDimension_Text, side);
}

void Sketch::Dimensions() {
    if (!dimensions_) return;
    Sketch_Set_Pen_If_Valid(pens_.outline_pen);
    const double X = X_, Y = Y_, k = k_, h = p_.h;
    const double b_fo = p_.b_fo, t_fo = p_.t_fo, b_fu = p_.b_fu, t_fu = p_.t_fu, t_w = p_.t_w;
    const double d048 = 0.48 * k, d024 = 0.24 * k, d06 = 0.6 * k, d03 = 0.3 * k;
    switch (p_.type) {
    case PROFIL_FLAT:
        Dimension(X - d048, Y, X - d048, Y + h);
        Dimension(X + t_w, Y + h - 0.4 * k, X, Y + h - 0.4 * k);
        break;
    case PROFIL_ROUND: Dimension(X - h / 2 - d06, Y, X - h / 2 - d06, Y + h); break;
    case PROFIL_TUBE:
        Dimension(X + h / 2 + d06, Y, X + h / 2 + d06, Y + h);
        Dimension(X - h / 2 - d06, Y + t_w, X - h / 2 - d06, Y + h - t_w);
        break;
    case PROFIL_ANGLE: {
        const double l1 = h, l2 = b_fo;
        if (prm_.mirror_y) {
            Dimension(X + l1 + d048, Y, X + l1 + d048, Y + l2);
            Dimension(X + l1, Y + l2 + d048, X, Y + l2 + d048);
        } else {
            Dimension(X - d048, Y - l2, X - d048, Y);
            Dimension(X + l1, Y - l2 + d048, X, Y - l2 + d048);
        }
        break;
    }
    case PROFIL_C:
    case PROFIL_U: {
        double xd = X - d048;
        if (axis_mode_ >= 1 && Profil_Value_Known(p_.y_M) && Profil_Value_Known(p_.y_s) &&
            std::fabs(p_.y_M) > 0.1)
            xd -= p_.y_M + p_.y_s;
        Dimension(xd, Y - h / 2, xd, Y + h / 2);
        Dimension(X + b_fo, Y - h / 2 + t_fo + d048, X, Y - h / 2 + t_fo + d048);
        break;
    }
    case PROFIL_RHS: {
        const double b = b_fo;
        Dimension(X + b / 2 + d06, Y, X + b / 2 + d06, Y + h);
        if (options_ & kSketch_RHS_Outer_Only) {
            Dimension(X + b / 2, Y + h / 2 + d03, X - b / 2, Y + h / 2 + d03);
        } else {
            Dimension(X - b / 2 - d06, Y + t_fo, X - b / 2 - d06, Y + h - t_fo);
            Dimension(X + b / 2, Y + h / 2 + d03, X - b / 2, Y + h / 2 + d03);
            Dimension(X + b / 2 - t_w, Y + h / 2 - d03, X - b / 2 + t_w, Y + h / 2 - d03);
        }
        break;
    }
    case PROFIL_T:
    case PROFIL_HALF_I: {
        const double x = X - b_fo / 2 - d048;
        if (prm_.mirror_y) {
            Dimension(x, Y - h, x, Y);
            Dimension(X + b_fo / 2, Y - h - d048, X - b_fo / 2, Y - h - d048);
        } else {
            Dimension(x, Y, x, Y + h);
            Dimension(X + b_fo / 2, Y - d048, X - b_fo / 2, Y - d048);
        }
        break;
    }
    case PROFIL_Z:
        Dimension(X - b_fo / 2 - d048, Y, X - b_fo / 2 - d048, Y + h);
        Dimension(X + b_fo / 2, Y + t_fo + d048, X - b_fo / 2, Y + t_fo + d048);
        break;
    case PROFIL_BOX: {
        const double xw = X - Box_Girder_Width(p_) / 2 - d048;
        Dimension(xw, Y, xw, Y + h);
        const auto plate = [&](double b, double over, double y) {
            Dimension(X + b / 2 + over, y, X + b / 2, y, 2);
            Dimension(X + b / 2, y, X - b / 2, y, 2);
            Dimension(X - b / 2, y, X - b / 2 - over, y, 2);
        };
        plate(b_fo, p_.b_uo, Y - d024);
        if (!Profil_Within(b_fu, b_fo, 0.1) || !Profil_Within(p_.b_uu, p_.b_uo, 0.1))
            plate(b_fu, p_.b_uu, Y - d024 + h - t_fu);
        break;
    }
    case PROFIL_TRAPEZ: {
        const double b_f = b_fo, b = b_fu;
        Dimension(X - std::max(b_f, b) / 2 - d048, Y, X - std::max(b_f, b) / 2 - d048, Y + h);
        Dimension(X + b_f / 2, Y - d048, X - b_f / 2, Y - d048);
        Dimension(X + b / 2, Y + h - d048, X - b / 2, Y + h - d048);
        break;
    }
    default:
        if (Is_I_Family(p_.type)) {
            const double xh = X - std::max(b_fo, b_fu) / 2 - d048;
            Dimension(xh, Y, xh, Y + h);
            Dimension(X + b_fo / 2, Y - d024, X - b_fo / 2, Y - d024);
            if (!Profil_Within(b_fu, b_fo, 0.1))
                Dimension(X + b_fu / 2, Y - d024 + h - t_fu, X - b_fu / 2, Y - d024 + h - t_fu);
        }
        break;
    }
}

void Sketch::Mark(double x, double y, const char* name) {
    Sketch_Set_Pen_If_Valid(pens_.label_pen);
    Plot_Centre_Mark(x, y, k_, name);
}

void Sketch::Axes_And_Marks() {
    if (axis_mode_ < 1) return;
    // Without the section values there is no centroid to mark.
    if (!Profil_Value_Known(p_.y_s) || !Profil_Value_Known(p_.z_s)) return;
    Sketch_Set_Pen_If_Valid(pens_.label_pen);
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

    double cx, cy;
    if (t == PROFIL_ANGLE) {
        // The L stands with its section axes turned: y upright, z across.
        cx = X_ + p_.h - p_.z_s;
        cy = prm_.mirror_y ? Y_ - p_.y_s : Y_ + p_.y_s;
    } else {
        cx = xl - p_.y_s;
        cy = prm_.mirror_y ? yt - p_.z_s : yt + p_.z_s;
    }
    const bool angle = t == PROFIL_ANGLE;
    if (axis_mode_ == 1)
        Plot_Axis_Arrows(cx, cy, angle ? "y" : "z", angle ? "z" : "y", 0.5, kPi / 2);
    else if (axis_mode_ == 2)
        Plot_Axis_Arrows(cx, cy, "", "", 1.0, kPi / 2);
    else if (axis_mode_ == 3)
        Plot_Filled_Circle(cx, cy, 0.1 * k_);
    Mark(cx, cy, "S");
    if (!Profil_Value_Known(p_.y_M) || !Profil_Value_Known(p_.z_M)) return;
    if (std::fabs(p_.y_M) > 0.1 || std::fabs(p_.z_M) > 0.1)
        Mark(cx - p_.y_M, prm_.mirror_y ? cy - p_.z_M : cy + p_.z_M, "M");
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
