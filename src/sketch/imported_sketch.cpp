#include "sketch/imported_sketch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "base/material_geometry.h"
#include "base/numeric.h"
#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "printout/plot_dimensions.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"
#include "profiles/profil.h"
#include "profiles/profile_import.h"
#include "profiles/profile_line_model_print.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_services.h"
#include "profiles/section_setup.h"
#include "sketch/imported_outline.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_geometry.h"
#include "sketch/sketch_pens.h"
#include "sketch/sketch_primitives.h"
#include "sketch/sketch_rotation.h"

namespace {
constexpr double kGiven_Scale = 1e-8;
constexpr double kSnap = 0.001;
constexpr double kStraight = 0.1;       // mm: a plate line with a smaller arc value is straight
constexpr double kSheet_Width = 16.0;   // cm
constexpr double kDimension_Text = 0.1; // cm
constexpr double kBox = 0.2;            // cm: the boxes under the numbers

Line_Model_Printout g_printout = Imported_Sketch_Program_Printout();

struct Point {
    double x = 0, y = 0;
    int    id = 0;
};

// One outer contour or hole of a polygon section.
struct Contour {
    std::vector<double> x, y;
    std::vector<int>    id;
    int                 kind = 0;
};

struct Model_Deleter {
    void operator()(Profile_Line_Model* m) const { Free_Profile_Line_Model(m); }
};

class Imported_Sketch {
public:
    Imported_Sketch(const Print_Sketch_Params& prm, const Profil& p, FILE* file, int options,
                    int axis_mode, int dimensions)
        : prm_(prm), p_(p), file_(file), options_(options), axis_mode_(axis_mode),
          dimensions_(dimensions), pens_(Sketch_Pens()) {}

    double Draw();

private:
    bool Collect();
    bool Begin_Own_Block();
    void Thin_Walled();
    void Plates();
    void Centre_Lines();
    void Line_Numbers();
    void Polygons();
    void Numbers();
    void Dimensions();
    void Axes_And_Marks();

    void Numbered_Box(double x, double y, int number, int text_pen);
    void Mark(double x, double y, const char* name);
    bool Numbers_Wanted() const { return dimensions_ && !(options_ & kImported_No_Numbers); }
    // The node point of a plate line's node number; false when there is none.
    bool Node_Point(int number, Point* out) const;

    const Print_Sketch_Params& prm_;
    const Profil&              p_;
    FILE*                      file_;
    int                        options_, axis_mode_, dimensions_;
    const Sketch_Pen_Table&    pens_;

    double               margin_ = 0, allowance_ = 0, offset_ = 0;
    double               w_ = 0, h_ = 0;             // extents, mm
    double               k_ = 0;                     // mm per cm of paper
    double               X_ = 0, Y_ = 0, theta_ = 0; // reference point and drawing angle
    bool                 own_block_ = false;
    int                  pattern_ = 0;
    std::vector<double>  raw_x_, raw_y_; // the outline points as collected
    std::vector<int>     raw_kind_, raw_id_;
    int                  n_raw_ = 0;
    std::vector<Point>   nodes_;         // thin-walled: one point per node, drawn
    std::vector<Contour> outer_, holes_; // polygon section, drawn
};

bool Imported_Sketch::Collect() {
    raw_x_.assign(kSketch_Outline_Points, 0.0);
    raw_y_.assign(kSketch_Outline_Points, 0.0);
    raw_kind_.assign(kSketch_Outline_Points, 0);
    raw_id_.assign(kSketch_Outline_Points, 0);
    n_raw_ =
        Collect_Outline_Points(&p_, raw_x_.data(), raw_y_.data(), raw_kind_.data(), raw_id_.data());
    if (p_.import_kind == 0) {
        if (p_.line_count < 1 || !p_.lines) return false;
        w_ = p_.width_imp;
        h_ = p_.height_imp;
    } else {
        if (p_.line_count != 0 || n_raw_ < 1) return false;
        w_ = h_ = 0;
        for (int i = 0; i < n_raw_; ++i) {
            w_ = std::max(w_, raw_x_[i]);
            h_ = std::max(h_, raw_y_[i]);
        }
    }
    return w_ >= 1.0 && h_ >= 1.0;
}

bool Imported_Sketch::Begin_Own_Block() {
    if (!file_) return false;
    const double s = Choose_Drawing_Scale(w_, h_, kSheet_Width - 0.8 - allowance_,
                                          Sketch_Height() - 0.8 - allowance_, 1);
    if (!(s > 0)) return false;
    k_ = 1.0 / s;
    Plot_Begin_Grafic(file_, -margin_ * k_, h_ + 0.4 * k_, w_ + 0.4 * k_, -margin_ * k_, s, s,
                      theta_, nullptr);
    Plot_Set_Colour_Mode(1);
    Sketch_Block_Start_State(file_);
    Sketch_Set_Pen_If_Valid(pens_.outline_pen);
    X_ = Y_ = 0.0;
    theta_ = 0.0; // the writer turns the block
    own_block_ = true;
    return true;
}

double Imported_Sketch::Draw() {
    // 1. Margins.
    margin_ = dimensions_ ? 1.0 : 0.4;
    allowance_ = dimensions_ ? 0.6 : 0.0;
    offset_ = dimensions_ ? 0.3 : 0.0;
    // 2.-3. Something to draw.
    if (!p_.nodes || p_.node_count < 1 || !Collect()) return prm_.scale;
    // 4. Scale, reference point and angle.
    theta_ = prm_.rotation * kRadians_Per_Degree;
    if (prm_.scale >= kGiven_Scale) {
        k_ = prm_.scale;
        X_ = prm_.x_ref;
        Y_ = prm_.y_ref;
        if (axis_mode_ > 0 || dimensions_) theta_ = 0.0;
    } else if (!Begin_Own_Block()) {
        return prm_.scale;
    }

    Plot_Open_Group();
    pattern_ = prm_.fill_pen != 0 ? pens_.plate_fill_pattern : 0;
    if (p_.import_kind == 0)
        Thin_Walled();
    else
        Polygons();
    Numbers();
    Dimensions();
    Axes_And_Marks();
    Plot_Close_Group();

    if (own_block_) Sketch_End_Own_Block(file_);
    return k_;
}

// ---- Thin-walled import ----

bool Imported_Sketch::Node_Point(int number, Point* out) const {
    const int i = Find_Profil_Node(&p_, number);
    if (i < 0 || i >= static_cast<int>(nodes_.size())) return false;
    *out = nodes_[static_cast<size_t>(i)];
    return true;
}

void Imported_Sketch::Thin_Walled() {
    // One raw point per node (x = -y, y = z), turned about the origin, then moved.
    nodes_.clear();
    for (int i = 0; i < n_raw_; ++i) {
        if (raw_kind_[i] != 0) continue;
        Point pt{raw_x_[i], raw_y_[i], raw_id_[i]};
        if (std::fabs(theta_) > kSnap) Rotate_Sketch_Point(&pt.x, &pt.y, 0.0, 0.0, theta_);
        pt.x += X_;
        pt.y += Y_;
        nodes_.push_back(pt);
    }
    Plates();
    Centre_Lines();
    Line_Numbers();
}

void Imported_Sketch::Plates() {
    if (!g_printout.print || !g_printout.prepare) return;
    const int                                          n = p_.node_count, m = p_.line_count;
    std::unique_ptr<Profile_Line_Model, Model_Deleter> model(New_Profile_Line_Model(n, m));
    if (!model) return;
    for (int j = 0; j < n; ++j) {
        // The line model runs in the section's axes, mirrored: (y, -z) of the
        // node turned back by the drawing angle.
        double y = p_.nodes[j].y, z = p_.nodes[j].z;
        if (std::fabs(theta_) > kSnap) Rotate_Sketch_Point(&y, &z, 0.0, 0.0, -theta_);
        Set_Line_Model_Point(model.get(), j, y, -z);
    }
    for (int j = 0; j < m; ++j) {
        const Profil_Line& l = p_.lines[j];
        const int          a = Find_Profil_Node(&p_, l.p_a), e = Find_Profil_Node(&p_, l.p_e);
        if (a < 0 || e < 0) continue;
        // The mirror puts side 1 on the right: r_a1 = r_ar, r_e1 = r_er.
        Set_Line_Model_Line(model.get(), j, a, e, -l.s, l.d_a, l.d_e, 0.0, 0.0, l.r_ar, l.r_er,
                            l.r_al, l.r_el);
    }
    const int prepared = g_printout.prepare(model.get());
    // The outlines were made on the one thin-walled model, which no longer
    // holds the computing section's model.
    Invalidate_Cached_Section();
    if (prepared != 0) return;
    int fr = 0, fg = 0, fb = 0, lr = 0, lg = 0, lb = 0;
    Sketch_Get_Pen_RGB(static_cast<unsigned>(prm_.fill_pen), &fr, &fg, &fb);
    Sketch_Get_Pen_RGB(static_cast<unsigned>(prm_.line_pen), &lr, &lg, &lb);
    if (g_printout.set_draw_options)
        g_printout.set_draw_options(fr, fg, fb, lr, lg, lb, 1, pattern_);
    const double              s = 1.0 / k_;
    const Profile_Line_Model& b = *model;
    // Into the graphic block the sketch writes to (the given file, or the open target).
    g_printout.print(Plot_State().target, model.get(), (X_ - b.y_max) * s, (Y_ - b.z_max) * s,
                     (X_ - b.y_min) * s, (Y_ - b.z_min) * s);
}

void Imported_Sketch::Centre_Lines() {
    if (nodes_.empty() || prm_.line_width < 0) return;
    const int pen = pens_.outline_pen;
    if (pen < 0) return;
    for (int j = 0; j < p_.line_count; ++j) {
        const Profil_Line& l = p_.lines[j];
        Point              a, e;
        if (!Node_Point(l.p_a, &a) || !Node_Point(l.p_e, &e)) continue;
        const double v = l.s;
        if (std::fabs(v) <= kStraight) {
            Sketch_Line(a.x, a.y, e.x, e.y, pen, prm_.line_width);
            continue;
        }
        // An arc of sagitta v over the chord L: R = (v² + L²/4) / (2 |v|),
        // sweep 2 asin(L/2 / R).
        const double L = std::hypot(e.x - a.x, e.y - a.y);
        const double R = (v * v + L * L / 4.0) / (2.0 * std::fabs(v));
        double       cx = 0, cy = 0;
        if (Circle_Intersection(a.x, a.y, R, e.x, e.y, R, v > 0 ? 1 : 0, &cx, &cy) != 0) continue;
        const double sweep = 2.0 * std::asin(std::min(1.0, (L / 2.0) / R)) / kRadians_Per_Degree;
        const Point& from = v > 0 ? a : e;
        const double start = std::atan2(from.y - cy, from.x - cx) / kRadians_Per_Degree;
        Plot_Open_Group();
        Sketch_Set_Pen_If_Valid(pen);
        Plot_Command(" 4 %d\n", prm_.line_width);
        Plot_Arc(cx, cy, 2.0 * R, start, sweep);
        Plot_Close_Group();
    }
}

void Imported_Sketch::Line_Numbers() {
    if (!Numbers_Wanted() || nodes_.empty()) return;
    for (int j = 0; j < p_.line_count; ++j) {
        const Profil_Line& l = p_.lines[j];
        Point              a, e;
        if (!Node_Point(l.p_a, &a) || !Node_Point(l.p_e, &e)) continue;
        double       x = (a.x + e.x) / 2.0, y = (a.y + e.y) / 2.0;
        const double v = l.s;
        if (std::fabs(v) > kStraight) {
            // Sideways to the arc's middle.
            const double phi = std::atan2(e.y - a.y, e.x - a.x);
            x += v * std::sin(phi);
            y -= v * std::cos(phi);
        }
        Numbered_Box(x, y, l.number, pens_.weld_other_pen);
    }
}

// ---- Polygon section ----

void Imported_Sketch::Polygons() {
    // Outer contours carry the kinds -1, -2, ..., holes 1, 2, ...; a kind past
    // the current one starts the next contour.
    int outer_kind = 0, hole_kind = 0;
    for (int i = 0; i < n_raw_; ++i) {
        const int kind = raw_kind_[i];
        Contour*  c = nullptr;
        if (kind < 0) {
            if (kind < outer_kind) {
                outer_.emplace_back();
                outer_.back().kind = kind;
                outer_kind = kind;
            }
            if (kind == outer_kind) c = &outer_.back();
        } else if (kind > 0) {
            if (kind > hole_kind) {
                holes_.emplace_back();
                holes_.back().kind = kind;
                hole_kind = kind;
            }
            if (kind == hole_kind) c = &holes_.back();
        }
        if (!c) continue;
        c->x.push_back(raw_x_[i] + X_);
        c->y.push_back(raw_y_[i] + Y_);
        c->id.push_back(raw_id_[i]);
    }
    for (std::vector<Contour>* list : {&outer_, &holes_})
        for (Contour& c : *list)
            Sketch_Rotate_Points(X_, Y_, c.x.data(), c.y.data(), static_cast<int>(c.x.size()),
                                 theta_);

    if (prm_.fill_pen >= 0) {
        Sketch_Set_Pen_If_Valid(prm_.fill_pen);
        Plot_Set_Fill_Pattern(pattern_);
        for (Contour& c : outer_)
            Plot_Fill_Polygon(static_cast<int>(c.x.size()), c.x.data(), c.y.data());
        Sketch_Set_Pen_If_Valid(pens_.import_pen);
        Plot_Set_Fill_Pattern(pens_.import_fill_pattern);
        for (Contour& c : holes_)
            Plot_Fill_Polygon(static_cast<int>(c.x.size()), c.x.data(), c.y.data());
    }
    Sketch_Set_Pen_If_Valid(prm_.line_pen);
    auto edges = [&](const Contour& c) {
        const size_t n = c.x.size();
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            Sketch_Line(c.x[i], c.y[i], c.x[j], c.y[j], prm_.line_pen, prm_.line_width);
        }
    };
    for (const Contour& c : outer_) edges(c);
    if (!(options_ & kImported_Holes_Plain))
        for (const Contour& c : holes_) edges(c);
}

// ---- Numbers, dimensions, axes ----

void Imported_Sketch::Numbered_Box(double x, double y, int number, int text_pen) {
    Sketch_Set_Pen_If_Valid(pens_.import_pen);
    Plot_Rectangle_Centred(x, y, kBox * k_, kBox * k_);
    Sketch_Set_Pen_If_Valid(text_pen);
    char text[16] = {};
    snprintf(text, sizeof text, "%d", number);
    Plot_Text_Centred(x, y, text);
}

void Imported_Sketch::Numbers() {
    if (!Numbers_Wanted()) return;
    Sketch_Set_Pen_If_Valid(pens_.weld_pen);
    Plot_Axis_Arrows(X_, Y_, "zp", "yp", 0.5, kPi / 2);
    // Node numbers: every node point, or every point of the outer contours,
    // with its own id.
    for (const Point& pt : nodes_)
        if (pt.id > 0) Numbered_Box(pt.x, pt.y, pt.id, pens_.weld_pen);
    for (const Contour& c : outer_)
        for (size_t i = 0; i < c.x.size(); ++i)
            if (c.id[i] > 0) Numbered_Box(c.x[i], c.y[i], c.id[i], pens_.weld_pen);
    if (options_ & kImported_Holes_Plain) return;
    int number = 0;
    for (const Contour& c : holes_) {
        ++number;
        double sx = 0, sy = 0;
        int    count = 0;
        for (size_t i = 0; i < c.x.size(); ++i) {
            if (c.id[i] <= 0) continue;
            Numbered_Box(c.x[i], c.y[i], c.id[i], pens_.weld_pen);
            sx += c.x[i], sy += c.y[i];
            ++count;
        }
        if (count == 0) continue;
        Sketch_Set_Pen_If_Valid(pens_.weld_other_pen);
        char text[16] = {};
        snprintf(text, sizeof text, "%d", number);
        Plot_Text_Centred(sx / count, sy / count, text);
    }
}

void Imported_Sketch::Dimensions() {
    if (!dimensions_) return;
    Sketch_Set_Pen_If_Valid(pens_.outline_pen);
    const double d = offset_ * k_;
    Plot_Dimension_Text(X_ - d, Y_, X_ - d, Y_ + h_, kDimension_Text, -2);
    Plot_Dimension_Text(X_ + w_, Y_ - d, X_, Y_ - d, kDimension_Text, -2);
}

void Imported_Sketch::Mark(double x, double y, const char* name) {
    Sketch_Set_Pen_If_Valid(pens_.label_pen);
    Plot_Centre_Mark(x, y, k_, name);
}

void Imported_Sketch::Axes_And_Marks() {
    if (axis_mode_ < 1) return;
    // Without the section values there is no centroid to mark.
    if (!Profil_Value_Known(p_.y_s) || !Profil_Value_Known(p_.z_s)) return;
    const double cx = X_ - p_.y_s, cy = Y_ + p_.z_s;
    const bool   turned = Profil_Value_Known(p_.alpha) && std::fabs(p_.alpha) > 0.1;
    const double principal = kPi / 2 - (turned ? p_.alpha * kRadians_Per_Degree : 0.0);
    if (axis_mode_ == 1) {
        if (turned) {
            // eta and xi of the printout font.
            Sketch_Set_Pen_If_Valid(pens_.weld_other_pen);
            Plot_Axis_Arrows(cx, cy, "Ë", "┴", 0.5, principal);
        }
        Sketch_Set_Pen_If_Valid(pens_.label_pen);
        Plot_Axis_Arrows(cx, cy, "z", "y", 0.5, kPi / 2);
    } else if (axis_mode_ == 2) {
        Sketch_Set_Pen_If_Valid(pens_.label_pen);
        Plot_Axis_Arrows(cx, cy, "", "", 1.0, principal);
    } else if (axis_mode_ == 3) {
        Sketch_Set_Pen_If_Valid(pens_.label_pen);
        Plot_Filled_Circle(cx, cy, 0.1 * k_);
    }
    Mark(cx, cy, "S");
    if (!Profil_Value_Known(p_.y_M) || !Profil_Value_Known(p_.z_M)) return;
    if (std::fabs(p_.y_M) > 0.1 || std::fabs(p_.z_M) > 0.1) Mark(cx - p_.y_M, cy + p_.z_M, "M");
}

} // namespace

double Print_Imported_Profil_Sketch(const Print_Sketch_Params* params, FILE* file, int option_bits,
                                    int axis_mode, int dimensions) {
    if (!params) return 0.0;
    const Profil* p = params->profil;
    if (!p || p->source != PROFIL_IMPORTED) return params->scale;
    Imported_Sketch s(*params, *p, file, option_bits, axis_mode, dimensions);
    return s.Draw();
}

Line_Model_Printout Imported_Sketch_Program_Printout() {
    Line_Model_Printout t{};
    t.prepare = Compute_Line_Model_Outlines;
    t.set_draw_options = Set_Line_Model_Draw_Options;
    t.print = Print_Profile_Line_Model;
    return t;
}

void Set_Imported_Sketch_Line_Model_Printout(const Line_Model_Printout* printout) {
    g_printout = printout ? *printout : Imported_Sketch_Program_Printout();
}
