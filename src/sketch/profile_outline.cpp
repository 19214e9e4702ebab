#include "sketch/profile_outline.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "profiles/profil.h"
#include "profiles/profile_values.h"
#include "sketch/sketch_geometry.h"

namespace {

constexpr double kTip_Rounding = 0.01; // mm: smaller flange-tip radii stay sharp

enum class Corner_Kind { Tip, Root, Ring };

// The unit direction of the quarter q (0 up the sheet, 1 right, 2 down, 3 left, 4 up).
void Unit(double q, double* ux, double* uy) {
    const double t = q * kPi / 2;
    *ux = std::sin(t);
    *uy = -std::cos(t);
}

class Outline_Writer {
public:
    Outline_Writer(std::vector<double>& x, std::vector<double>& y, Outline_Corners style,
                   bool rolled)
        : x_(x), y_(y), style_(style), rolled_(rolled) {}

    void Point(double px, double py) {
        x_.push_back(px);
        y_.push_back(py);
    }

    // A quarter corner at (xc, yc) of size r, entered with the arc at quarter
    // qs and left at qe (qe = qs +- 1): the tangent points lie at
    // corner - r U(qe) and corner - r U(qs), the centre at corner - r (U(qs) + U(qe)).
    void Corner(Corner_Kind kind, double xc, double yc, double r, int qs, int qe) {
        const bool rounded = kind == Corner_Kind::Tip ? r > kTip_Rounding : rolled_;
        double     usx, usy, uex, uey;
        Unit(qs, &usx, &usy);
        Unit(qe, &uex, &uey);
        const double cx = xc - r * (usx + uex), cy = yc - r * (usy + uey);
        const int    inner = style_ == Outline_Corners::Sketch ? 3 : 5;
        if (style_ == Outline_Corners::Fine && !rounded) {
            const int n = kind == Corner_Kind::Tip ? 6 : 7;
            for (int i = 0; i < n; ++i) Point(xc, yc);
            return;
        }
        Point(xc - r * uex, yc - r * uey);
        if (!rounded) {
            for (int i = 0; i < inner; ++i) Point(xc, yc);
        } else if (kind == Corner_Kind::Tip) {
            // Flange tips through the corner generators, in the walking direction.
            const int sense = qs > qe ? -1 : 1;
            const int q0 = std::min(qs, qe);
            double    ax[5], ay[5];
            if (style_ == Outline_Corners::Sketch)
                Fillet_Arc_Points(ax, ay, 4 * q0, cx, cy, r, r, sense);
            else
                Fillet_Arc_Points_Fine(ax, ay, 6 * q0, cx, cy, r, r, sense);
            for (int i = 0; i < inner; ++i) Point(ax[i], ay[i]);
        } else {
            for (int i = 1; i <= inner; ++i) {
                const double q = qs + (qe - qs) * static_cast<double>(i) / (inner + 1);
                double       ux, uy;
                Unit(q, &ux, &uy);
                Point(cx + r * ux, cy + r * uy);
            }
        }
        Point(xc - r * usx, yc - r * usy);
    }

private:
    std::vector<double>& x_;
    std::vector<double>& y_;
    Outline_Corners      style_;
    bool                 rolled_;
};

// The points so far, mirrored by map and appended in reverse order.
template <class Map> void Append_Reversed(std::vector<double>& x, std::vector<double>& y, Map map) {
    const size_t n = x.size();
    for (size_t i = n; i-- > 0;) {
        double px = x[i], py = y[i];
        map(&px, &py);
        x.push_back(px);
        y.push_back(py);
    }
}

void Mirror_X(std::vector<double>& x, double X) {
    for (double& v : x) v = 2 * X - v;
}
void Mirror_Y(std::vector<double>& y, double Y) {
    for (double& v : y) v = 2 * Y - v;
}

} // namespace

Outline_Legs Profil_Outline_Legs(const Profil& p) {
    Outline_Legs l;
    Profil_Weld_Legs(&p, &l.c_top, &l.c_bottom, &l.c_tip_top, &l.c_tip_bottom);
    return l;
}

double Box_Girder_Width(const Profil& p) {
    return std::max(2 * p.b_uu + p.b_fu, 2 * p.b_uo + p.b_fo);
}

double Box_Girder_Web_Width(const Profil& p, double* beta) {
    const double dx = (p.b_fo - p.b_fu) / 2, dz = p.h - p.t_fo - p.t_fu;
    if (beta) *beta = std::atan2(dx, dz);
    if (!(dz > 0)) return p.t_w;
    return p.t_w * std::sqrt(dx * dx + dz * dz) / dz;
}

void Profil_Outline_Reference(const Profil& p, int mirror_y, int mirror_x, double* X, double* Y) {
    double x = 0, y = 0;
    switch (p.type) {
    case PROFIL_FLAT: x = mirror_x ? p.t_w : 0; break;
    case PROFIL_ROUND:
    case PROFIL_TUBE: x = p.h / 2; break;
    case PROFIL_ANGLE: y = mirror_y ? 0 : p.b_fo; break;
    case PROFIL_C:
    case PROFIL_U: y = p.h / 2; break;
    case PROFIL_RHS:
    case PROFIL_Z: x = p.b_fo / 2; break;
    case PROFIL_T:
    case PROFIL_HALF_I:
        x = p.b_fo / 2;
        y = mirror_y ? p.h : 0;
        break;
    case PROFIL_BOX: x = Box_Girder_Width(p) / 2; break;
    case PROFIL_TRAPEZ: x = std::max(p.b_fo, p.b_fu) / 2; break;
    default:
        if (Is_I_Family(p.type)) x = std::max(p.b_fo, p.b_fu) / 2;
        break;
    }
    *X = x;
    *Y = y;
}

void Profil_Outline_Extent(const Profil& p, double* w, double* h) {
    double a = 0, b = 0;
    switch (p.type) {
    case PROFIL_FLAT: a = p.t_w, b = p.h; break;
    case PROFIL_ROUND:
    case PROFIL_TUBE: a = b = p.h; break;
    case PROFIL_ANGLE: a = p.h, b = p.b_fo; break;
    case PROFIL_C:
    case PROFIL_U:
    case PROFIL_RHS:
    case PROFIL_T:
    case PROFIL_HALF_I:
    case PROFIL_Z: a = p.b_fo, b = p.h; break;
    case PROFIL_BOX: a = Box_Girder_Width(p), b = p.h; break;
    case PROFIL_TRAPEZ: a = std::max(p.b_fo, p.b_fu), b = p.h; break;
    default:
        if (Is_I_Family(p.type)) a = std::max(p.b_fo, p.b_fu), b = p.h;
        break;
    }
    *w = a;
    *h = b;
}

void Build_Profil_Outline(const Profil& p, const Outline_Legs& legs, double X, double Y,
                          int mirror_y, int mirror_x, Outline_Corners corners,
                          Profil_Outline* out) {
    out->x.clear();
    out->y.clear();
    out->x2.clear();
    out->y2.clear();
    std::vector<double>& x = out->x;
    std::vector<double>& y = out->y;
    Outline_Writer       w(x, y, corners, p.rolled != 0);
    const double         h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo;
    const double         b_fu = p.b_fu, t_fu = p.t_fu;
    const auto           mirror_at_x = [X](double* px, double*) { *px = 2 * X - *px; };
    const auto           mirror_at_y = [Y](double*, double* py) { *py = 2 * Y - *py; };

    switch (p.type) {
    case PROFIL_FLAT:
        w.Point(X, Y);
        w.Point(X, Y + h);
        w.Point(X + t_w, Y + h);
        w.Point(X + t_w, Y);
        if (mirror_x) Mirror_X(x, X);
        return;
    case PROFIL_ANGLE: {
        // Leg 1 (l1 = h, t1 = t_w) along the bottom, leg 2 (l2 = b_fo, t2 = t_fo) upright.
        const double l1 = h, t1 = t_w, l2 = b_fo, t2 = t_fo;
        w.Point(X, Y - l2);
        w.Point(X, Y);
        w.Point(X + l1, Y);
        w.Corner(Corner_Kind::Tip, X + l1, Y - t1, legs.c_tip_top, 1, 0);
        w.Corner(Corner_Kind::Root, X + t2, Y - t1, legs.c_top, 2, 3);
        w.Corner(Corner_Kind::Tip, X + t2, Y - l2, legs.c_tip_bottom, 1, 0);
        if (mirror_y) Mirror_Y(y, Y);
        if (mirror_x) Mirror_X(x, X);
        return;
    }
    case PROFIL_C:
    case PROFIL_U: {
        const double l = b_fo, t_f = t_fo, top = Y - h / 2;
        w.Corner(Corner_Kind::Root, X + t_w, top + t_f, legs.c_top, 3, 4);
        w.Corner(Corner_Kind::Tip, X + l, top + t_f, legs.c_tip_top, 2, 1);
        w.Point(X + l, top);
        w.Point(X, top);
        Append_Reversed(x, y, mirror_at_y);
        if (mirror_x) Mirror_X(x, X);
        return;
    }
    case PROFIL_RHS: {
        const double b = b_fo, t_f = t_fo;
        w.Corner(Corner_Kind::Ring, X + b / 2, Y, legs.c_top, 0, 1);
        w.Corner(Corner_Kind::Ring, X + b / 2, Y + h, legs.c_top, 1, 2);
        Append_Reversed(x, y, mirror_at_x);
        Outline_Writer inner(out->x2, out->y2, corners, p.rolled != 0);
        inner.Corner(Corner_Kind::Ring, X + b / 2 - t_w, Y + t_f, legs.c_tip_top, 0, 1);
        inner.Corner(Corner_Kind::Ring, X + b / 2 - t_w, Y + h - t_f, legs.c_tip_top, 1, 2);
        Append_Reversed(out->x2, out->y2, mirror_at_x);
        return;
    }
    case PROFIL_T:
    case PROFIL_HALF_I: {
        const double b_f = b_fo, t_f = t_fo;
        w.Point(X - b_f / 2, Y);
        w.Corner(Corner_Kind::Tip, X - b_f / 2, Y + t_f, legs.c_tip_top, 3, 2);
        w.Corner(Corner_Kind::Root, X - t_w / 2, Y + t_f, legs.c_top, 0, 1);
        w.Point(X - t_w / 2, Y + h);
        Append_Reversed(x, y, mirror_at_x);
        if (mirror_y) Mirror_Y(y, Y);
        return;
    }
    case PROFIL_Z: {
        // Each flange reaches b_f = (b + t_w)/2 from the web's far face.
        const double b_f = (b_fo + t_w) / 2, t_f = t_fo;
        w.Corner(Corner_Kind::Root, X - t_w / 2, Y + t_f, legs.c_top, 1, 0);
        w.Corner(Corner_Kind::Tip, X + t_w / 2 - b_f, Y + t_f, legs.c_tip_top, 2, 3);
        w.Point(X + t_w / 2 - b_f, Y);
        w.Point(X + t_w / 2, Y);
        const size_t n = x.size();
        for (size_t i = 0; i < n; ++i) w.Point(2 * X - x[i], 2 * Y + h - y[i]);
        if (mirror_x) Mirror_X(x, X);
        return;
    }
    case PROFIL_BOX: {
        const double b_uo = p.b_uo, b_uu = p.b_uu;
        w.Point(X - b_fo / 2 - b_uo, Y);
        w.Point(X - b_fo / 2 - b_uo, Y + t_fo);
        w.Point(X - b_fo / 2, Y + t_fo);
        w.Point(X - b_fu / 2, Y + h - t_fu);
        w.Point(X - b_fu / 2 - b_uu, Y + h - t_fu);
        w.Point(X - b_fu / 2 - b_uu, Y + h);
        Append_Reversed(x, y, mirror_at_x);
        const double   web = Box_Girder_Web_Width(p, nullptr);
        Outline_Writer inner(out->x2, out->y2, corners, false);
        inner.Point(X - b_fo / 2 + web, Y + t_fo);
        inner.Point(X - b_fu / 2 + web, Y + h - t_fu);
        Append_Reversed(out->x2, out->y2, mirror_at_x);
        return;
    }
    case PROFIL_TRAPEZ: {
        const double a = Profil_Flank_Angle(&p), b_f = b_fo, t_f = t_fo, b = b_fu;
        const double wall = t_w / std::cos(a);
        w.Point(X - b_f / 2, Y);
        w.Point(X - b / 2, Y + h);
        w.Point(X - b / 2 + wall, Y + h);
        w.Point(X - b_f / 2 + wall - t_f * std::tan(a), Y + t_f);
        Append_Reversed(x, y, mirror_at_x);
        return;
    }
    default: break;
    }
    if (!Is_I_Family(p.type)) return;
    w.Point(X - b_fo / 2, Y);
    w.Corner(Corner_Kind::Tip, X - b_fo / 2, Y + t_fo, legs.c_tip_top, 3, 2);
    w.Corner(Corner_Kind::Root, X - t_w / 2, Y + t_fo, legs.c_top, 0, 1);
    w.Corner(Corner_Kind::Root, X - t_w / 2, Y + h - t_fu, legs.c_bottom, 1, 2);
    w.Corner(Corner_Kind::Tip, X - b_fu / 2, Y + h - t_fu, legs.c_tip_bottom, 4, 3);
    w.Point(X - b_fu / 2, Y + h);
    Append_Reversed(x, y, mirror_at_x);
}
