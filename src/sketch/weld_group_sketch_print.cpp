#include "sketch/weld_group_sketch_print.h"

#include <algorithm>
#include <cmath>

#include "base/tools.h"
#include "host/layout/zoz_layout.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"
#include "profiles/profil.h"
#include "sketch/profile_outline.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_pens.h"
#include "weld/weld_group.h"
#include "weld/weld_group_line.h"
#include "weld/weld_seam.h"

namespace {

constexpr double kMin_Scale = 0.001; // mm per cm below which nothing is drawn
constexpr double kMargin = 0.4;      // cm round the section, as the profile sketch leaves it
constexpr double kDot = 0.1;         // cm, radius of a point's dot
constexpr double kLabel_Gap = 0.25;  // cm between a line and its number
constexpr int    kFill_Pattern = 64;
constexpr double kSide = 0.001; // mm: a point this close to the centroid's vertical is centred

bool Round(const Profil& p) {
    return p.type == PROFIL_ROUND || p.type == PROFIL_TUBE;
}

bool Active(const Weld_Group_Line& L) {
    return L.number != 0 && L.l > 0.001;
}

// The drawing direction of a direction (dy, dz) of the centroid axes.
void Direction(const Profil& p, double dy, double dz, double* dx, double* dd) {
    if (p.type == PROFIL_ANGLE) {
        *dx = -dz; // x = h - z_p
        *dd = dy;  // y = b_fo + y + y_s
    } else {
        *dx = -dy; // x = y_p = -(y + y_s)
        *dd = dz;  // y = z_p
    }
}

void Dot(double x, double y, double radius, int fill_pen, int line_pen) {
    Sketch_Circle(x, y, radius, fill_pen, kFill_Pattern, 1, line_pen);
}

// The number beside (x, y), offset along the drawing direction (dx, dy) and
// aligned so that it stands on that side.
void Number_Beside(double x, double y, double dx, double dy, double gap, int number) {
    const double n = std::hypot(dx, dy);
    if (n > 1e-9) {
        dx /= n;
        dy /= n;
    }
    int vertical = 4, horizontal = 4; // centred
    if (std::fabs(dx) >= std::fabs(dy) && n > 1e-9)
        horizontal =
            dx > 0 ? 3 : 1; // left-aligned to the right of the line, right-aligned left of it
    else if (n > 1e-9)
        vertical =
            dy > 0 ? 2 : 0; // y runs downward: below the line top-aligned, above bottom-aligned
    Plot_Printf_Aligned(x + dx * gap, y + dy * gap, vertical, horizontal, "%d", number);
}

class Weld_Lines {
public:
    Weld_Lines(const Weld_Group& r, const Weld_Group_Line* lines, double k)
        : r_(r), p_(r.profil), lines_(lines), k_(k), pens_(Sketch_Pens()) {}

    void Draw() {
        for (int i = 0; i < kWeld_Group_Slots; ++i) {
            const Weld_Group_Line& L = lines_[i];
            if (!Active(L)) continue;
            if (L.circle || Round(p_))
                Circle(L);
            else
                Line(L);
        }
    }

private:
    int Pen(const Weld_Group_Line& L) const {
        const bool fillet = r_.kind == WELD_FILLET && !r_.full_penetration && !L.full_pen;
        return fillet ? pens_.weld_pen : pens_.weld_other_pen;
    }

    void Line(const Weld_Group_Line& L) {
        const Weld_Group_Point& a = L.points[0];
        const Weld_Group_Point& b = L.points[1];
        if (!Weld_Point_Used(a) || !Weld_Point_Used(b)) return;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Weld_Group_Sketch_Point(p_, a.y, a.z_p, &x1, &y1);
        Weld_Group_Sketch_Point(p_, b.y, b.z_p, &x2, &y2);
        const int pen = Pen(L);
        Sketch_Line(x1, y1, x2, y2, pen, Weld_Group_Sketch_Width_Code(L.a));
        Dot(x1, y1, kDot * k_, pen, pens_.outline_pen);
        Dot(x2, y2, kDot * k_, pen, pens_.outline_pen);
        double dx = 0, dy = 0;
        Direction(p_, L.n_y, L.n_z, &dx, &dy);
        Sketch_Set_Pen(static_cast<unsigned>(pens_.weld_number_pen));
        Number_Beside((x1 + x2) / 2, (y1 + y2) / 2, dx, dy, kLabel_Gap * k_, L.shown);
    }

    void Circle(const Weld_Group_Line& L) {
        double cx = 0, cy = 0;
        Weld_Group_Sketch_Point(p_, 0, p_.z_s, &cx, &cy);
        const int pen = Pen(L);
        Sketch_Circle(cx, cy, p_.h / 2, -1, 0, 2, pen);
        for (int k = 0; k < kWeld_Line_Points; ++k) {
            const Weld_Group_Point& pt = L.points[k];
            if (!Weld_Point_Used(pt)) continue;
            double x = 0, y = 0;
            Weld_Group_Sketch_Point(p_, pt.y, pt.z_p, &x, &y);
            Dot(x, y, kDot * k_, pen, pens_.outline_pen);
            Sketch_Set_Pen(static_cast<unsigned>(pens_.weld_number_pen));
            // Right of the centroid to the right, left of it to the left, else centred.
            const double side = x - cx;
            const double gap = (kDot + kLabel_Gap) * k_;
            if (side > kSide)
                Plot_Printf_Aligned(x + gap, y, 4, 3, "%d", k);
            else if (side < -kSide)
                Plot_Printf_Aligned(x - gap, y, 4, 1, "%d", k);
            else if (y > cy)
                Plot_Printf_Aligned(x, y + gap, 2, 4, "%d", k);
            else
                Plot_Printf_Aligned(x, y - gap, 0, 4, "%d", k);
        }
    }

    const Weld_Group&       r_;
    const Profil&           p_;
    const Weld_Group_Line*  lines_;
    double                  k_;
    const Sketch_Pen_Table& pens_;
};

} // namespace

void Weld_Group_Sketch_Point(const Profil& p, double y, double z_p, double* x, double* y_draw) {
    const double y_p = -(y + p.y_s);
    if (p.type == PROFIL_ANGLE) {
        *x = p.h - z_p;
        *y_draw = p.b_fo - y_p;
    } else {
        *x = y_p;
        *y_draw = z_p;
    }
}

int Weld_Group_Sketch_Width_Code(double a) {
    if (!(a > 3.0)) return 2;
    if (a <= 6.0) return 3;
    if (a <= 9.0) return 4;
    return 5;
}

double Print_Weld_Group_Sketch(const Weld_Group* group, const Weld_Group_Line* lines,
                               FILE* printout) {
    if (!group || !lines || !printout) return 0;
    const Profil&           p = group->profil;
    const Sketch_Pen_Table& pens = Sketch_Pens();
    Sketch_Pens_Init();
    Print_Sketch_Params prm{};
    Print_Sketch_Params_Clear(&prm);
    prm.profil = &p;
    prm.fill_pen = pens.plate_fill_pen;
    prm.line_pen = pens.outline_pen;
    prm.line_width = 1;
    prm.scale = 0;
    prm.rotation = 0;
    const double k = Print_Profil_Sketch(&prm, printout, 0, 1, 0);
    if (!(k > kMin_Scale)) return 0;

    // The lines go over the profile: back to where its block began, and a
    // block of the same box and scale.
    ZOZ_restoreYPosition(printout, 1);
    double w = 0, hh = 0;
    Profil_Outline_Extent(p, &w, &hh);
    const double s = 1.0 / k;
    Plot_Begin_Grafic(printout, -kMargin * k, hh + kMargin * k, w + kMargin * k, -kMargin * k, s, s,
                      0, nullptr);
    Plot_Set_Colour_Mode(1);
    Plot_Open_Group();
    Plot_Set_Fill_Pattern(kFill_Pattern);
    Fprintf_If_File(printout, " 7 %d\n", 10);
    Weld_Lines(*group, lines, k).Draw();
    Plot_Close_Group();
    Fprintf_If_File(printout, " -1\n");
    return k;
}
