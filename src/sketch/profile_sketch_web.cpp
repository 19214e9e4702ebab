#include "sketch/profile_sketch_web.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "model/plate_data.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "profiles/profil.h"
#include "sketch/profile_sketch.h"
#include "sketch/sketch_geometry.h"
#include "sketch/sketch_pens.h"

namespace {
constexpr double kSnap = 0.001;
constexpr double kC22 = 0.9238795325112867; // cos 22.5 degrees
constexpr double kS22 = 0.3826834323650898; // sin 22.5 degrees
constexpr double kC45 = 0.7071067811865476;

// An angle of exactly zero (not merely a small one).
bool Exactly_Zero(double a) {
    return std::fpclassify(a) == FP_ZERO;
}

// cos and sin of theta, exactly 0 and +-1 within 0.001 of a quarter turn.
void Exact_Cos_Sin(double theta, double* c, double* s) {
    const double quarters[4][3] = {
        {kPi / 2, 0, 1}, {kPi, -1, 0}, {3 * kPi / 2, 0, -1}, {2 * kPi, 1, 0}};
    for (const auto& q : quarters)
        if (Reals_Equal(theta, q[0], kSnap)) {
            *c = q[1];
            *s = q[2];
            return;
        }
    *c = std::cos(theta);
    *s = std::sin(theta);
}

// The points turned about (X, Y) when |theta| >= 0.001.
void Turn(double* x, double* y, int n, double X, double Y, double theta) {
    if (std::fabs(theta) < kSnap) return;
    double c, s;
    Exact_Cos_Sin(theta, &c, &s);
    for (int i = 0; i < n; ++i) {
        const double dx = x[i] - X, dy = y[i] - Y;
        x[i] = X + c * dx + s * dy;
        y[i] = Y - s * dx + c * dy;
    }
}

// A fill in the pen with the plate fill pattern (when the section is filled)
// and the n edges in the aux pen.
void Plate_Polygon(const Print_Sketch_Params& prm, int n, const double* x, const double* y,
                   int fill_pen) {
    const Sketch_Pen_Table& pens = Sketch_Pens();
    if (prm.fill_pen >= 0) {
        Sketch_Set_Pen_If_Valid(fill_pen);
        Plot_Set_Fill_Pattern(pens.plate_fill_pattern);
        Plot_Fill_Polygon(n, x, y);
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        Sketch_Line(x[i], y[i], x[j], y[j], pens.aux_pen, 1);
    }
}

// T(P, r, a, s): the weld triangle in the aux pen, edged in the line pen.
void Weld(const Print_Sketch_Params& prm, double x, double y, double r, double a, double s) {
    Sketch_Weld_Triangle(x, y, r, a, s, Sketch_Pens().aux_pen, 1, prm.line_pen);
}

} // namespace

void Web_Junction_Sizes(const Profil& p, double* kt, double* kb) {
    if (p.rolled) {
        *kt = p.r_o;
        *kb = p.r_u;
        return;
    }
    const bool top_none = p.welded_through_o || p.a_o > std::min(p.t_w, p.t_fo) - 0.001;
    const bool bottom_none = p.welded_through_u || p.a_u > std::min(p.t_w, p.t_fu) - 0.001;
    *kt = top_none ? 0.0 : p.a_o * kSqrt2;
    *kb = bottom_none ? 0.0 : p.a_u * kSqrt2;
}

void Web_Plate_Clearance(double length, double d_w, double kt, double kb, double* shift,
                         double* beta) {
    *shift = 0.0;
    *beta = kPi / 2;
    if (length <= d_w + 0.01) return;
    const double e = (length - d_w) / 2, r = std::max(kt, kb);
    *beta = std::atan2(r - e, r);
    if (r <= 0) return;
    const double q = e / r;
    if (std::fabs(q) < 1) {
        const double c = std::cos(std::asin(q));
        *shift = r * (1 - c);
        *beta = std::atan2(r - e, r * c);
    }
}

void Print_Sketch_Stiffeners(const Print_Sketch_Params& prm, const Profil& p, double X, double Y,
                             double theta) {
    const Plate_Data* plate = prm.stiffener_plate;
    if (!plate) return;
    double kt, kb;
    Web_Junction_Sizes(p, &kt, &kb);
    const double xl = X - p.t_w / 2, yt = Y + p.t_fo, yb = Y + p.h - p.t_fu;
    const double d = p.h - p.t_fo - p.t_fu;

    // 1. Sizes.
    const double W = plate->b >= 0.1 ? plate->b : (std::min(p.b_fo, p.b_fu) - p.t_w) / 2;
    const double L = plate->l >= 0.1 ? std::min(plate->l, d) : d;
    double       st = 1.5 * kt, sb = 1.5 * kb;
    if (prm.stiffener_snip >= 0.1) st = sb = prm.stiffener_snip;
    const double m = d - sb; // the length cap, taken before the snips may vanish
    if (prm.stiffener_snip < -0.001) st = sb = 0.0;

    // 2. The left stiffener: outer top corner, top inner corner, bottom inner
    // corner, outer bottom corner.
    double x[12], y[12];
    x[0] = xl - W, y[0] = yt;
    if (st > 0.1) {
        x[1] = xl - st, y[1] = yt;
        Fillet_Arc_Points(x + 2, y + 2, 8, xl, yt, st, st, -1);
        x[5] = xl, y[5] = yt + st;
    } else if (p.rolled) {
        const double r = p.r_o, cx = xl - r, cy = yt + r;
        x[1] = xl - r, y[1] = yt;
        x[2] = cx + r * kS22, y[2] = cy - r * kC22;
        x[3] = cx + r * kC45, y[3] = cy - r * kC45;
        x[4] = cx + r * kC22, y[4] = cy - r * kS22;
        x[5] = xl, y[5] = yt + r;
    } else {
        for (int i = 1; i <= 4; ++i) x[i] = xl - kt, y[i] = yt;
        x[5] = xl, y[5] = yt + kt;
    }
    if (sb > 0.1) {
        x[6] = xl, y[6] = yb - sb;
        Fillet_Arc_Points(x + 7, y + 7, 12, xl, yb, sb, sb, -1);
        x[10] = xl - sb, y[10] = yb;
    } else if (p.rolled) {
        const double r = p.r_u, cx = xl - r, cy = yb - r;
        x[6] = xl, y[6] = yb - r;
        x[7] = cx + r * kC22, y[7] = cy + r * kS22;
        x[8] = cx + r * kC45, y[8] = cy + r * kC45;
        x[9] = cx + r * kS22, y[9] = cy + r * kC22;
        x[10] = xl - r, y[10] = yb;
    } else {
        x[6] = xl, y[6] = yb - kb;
        for (int i = 7; i <= 10; ++i) x[i] = xl - kb, y[i] = yb;
    }
    x[11] = xl - W, y[11] = yb;

    const Sketch_Pen_Table& pens = Sketch_Pens();
    for (int side = 0; side < 2; ++side) {
        double sx[12], sy[12];
        for (int i = 0; i < 12; ++i) {
            // The right stiffener is the left one mirrored at the web's centre line.
            sx[i] = side == 0 ? x[i] : 2 * X - x[i];
            sy[i] = y[i];
        }
        // 3. A shortened stiffener stands on the bottom flange or hangs from the top one.
        if (L < d - 0.1) {
            if (!prm.stiffener_at_top)
                for (int i = 0; i <= 5; ++i) sy[i] = yb - std::min(L, m);
            else
                for (int i = 6; i <= 11; ++i) sy[i] = yt + std::min(L, m);
        }
        // 4. and 5.
        Turn(sx, sy, 12, X, Y, theta);
        Plate_Polygon(prm, 12, sx, sy, pens.light_fill_pen);
        Sketch_Line(sx[3], sy[3], sx[4], sy[4], pens.outline_pen, prm.line_width);
        Sketch_Line(sx[1], sy[1], sx[2], sy[2], pens.outline_pen, prm.line_width);
    }
}

void Print_Sketch_Web_Plates(const Print_Sketch_Params& prm, const Profil& p, int web_plates,
                             double X, double Y, double theta) {
    const Plate_Data* plate = prm.web_plate;
    if (!plate || web_plates < 1) return;
    double kt, kb;
    Web_Junction_Sizes(p, &kt, &kb);
    const double xl = X - p.t_w / 2, xr = X + p.t_w / 2;

    // 1. Sizes: the plate is centred on the straight depth that begins kt
    // below the top flange.
    const double tp = plate->t >= 0.1 ? plate->t : p.t_w;
    const double len = plate->b >= 0.1 ? plate->b : p.d_w;
    const double om = plate->b >= 0.1 ? (p.d_w - plate->b) / 2 : 0.0;
    const double y0 = Y + p.t_fo + kt + om, y1 = y0 + len;
    const double a = prm.web_plate_throat, g = a * kSqrt2;
    // 2. Clearance.
    double shift, beta;
    Web_Plate_Clearance(len, p.d_w, kt, kb, &shift, &beta);

    const bool              butt = prm.web_plate_joint == 2;
    const bool              plain = Exactly_Zero(theta) && Reals_Equal(beta, kPi / 2, kSnap);
    const bool              short_plate = plate->b <= p.h - 0.1 - p.t_fo - p.t_fu;
    const double            added = Exactly_Zero(theta) ? 0.0 : theta;
    const Sketch_Pen_Table& pens = Sketch_Pens();

    for (int side = 0; side < (web_plates == 1 ? 1 : 2); ++side) {
        // 3. P0, P1 on the face towards the web, P2, P3 on the outer face.
        const double face = side == 0 ? xl - shift : xr + shift;
        const double outer = side == 0 ? face - tp : face + tp;
        double       x[4] = {face, face, outer, outer}, y[4] = {y0, y1, y1, y0};
        Turn(x, y, 4, X, Y, theta);
        // 4.
        Plate_Polygon(prm, 4, x, y, pens.grey_fill_pen);
        Sketch_Line(x[0], y[0], x[1], y[1], pens.outline_pen, 1);
        // 5. and 6. The welds; the right plate's are the mirror images of the left one's.
        const double pi = kPi, h = kPi / 2;
        if (butt) {
            if (side == 0) {
                Weld(prm, x[0], y[0], tp, added + pi, h);
                Weld(prm, x[1], y[1], tp, added + h, h);
                Weld(prm, x[0], y[0], p.t_w, added + 3 * h, h);
                Weld(prm, x[1], y[1], p.t_w, added, h);
            } else {
                Weld(prm, x[0], y[0], tp, added + 3 * h, h);
                Weld(prm, x[1], y[1], tp, added, h);
                Weld(prm, x[0], y[0], p.t_w, added + pi, h);
                Weld(prm, x[1], y[1], p.t_w, added + h, h);
            }
        } else if (plain) {
            Weld(prm, x[0], y[0], g, side == 0 ? h : 0, h);
            Weld(prm, x[1], y[1], g, side == 0 ? pi : 3 * h, h);
        } else if (short_plate) {
            const double start = side == 0 ? theta + pi : theta;
            const double sweep = side == 0 ? -beta : beta;
            Weld(prm, x[0], y[0], a, start, sweep);
            Weld(prm, x[1], y[1], a, start, -sweep);
        } else {
            Weld(prm, x[3], y[3], g, theta + (side == 0 ? pi : 3 * h), h);
            Weld(prm, x[2], y[2], g, theta + (side == 0 ? h : 0), h);
        }
    }
}
