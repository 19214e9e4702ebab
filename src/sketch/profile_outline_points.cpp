#include "sketch/profile_outline_points.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "profiles/profil.h"
#include "sketch/imported_outline.h"
#include "sketch/profile_outline.h"
#include "sketch/sketch_rotation.h"

namespace {
constexpr int kTube_Points = 32;

void Circle(double cx, double cy, double r, std::vector<double>& x, std::vector<double>& y) {
    for (int i = 0; i < kTube_Points; ++i) {
        const double a = i * kPi / 16;
        x.push_back(cx + r * std::cos(a));
        y.push_back(cy - r * std::sin(a));
    }
}

} // namespace

void Profil_Outline_Points(const Profil* p, int mirror_y, int mirror_x, int inner, const double* x0,
                           const double* y0, double angle_deg, int* count_out, double* x_out,
                           double* y_out, double* extra_x, double* extra_y) {
    if (!p) {
        if (count_out) *count_out = 0;
        return;
    }
    const bool          extra = extra_x && extra_y;
    std::vector<double> x, y;
    // The centre of the turn: the origin, moved to the type's reference point.
    double X = (x0 && y0) ? *x0 : 0.0, Y = (x0 && y0) ? *y0 : 0.0;
    double turn = angle_deg * kRadians_Per_Degree;

    if (p->source == PROFIL_IMPORTED) {
        const int n =
            (p->nodes && p->node_count > 0) ? std::min(p->node_count, kSketch_Outline_Points) : 0;
        for (int i = 0; i < n; ++i) {
            x.push_back(X - p->nodes[i].y);
            y.push_back(Y + p->nodes[i].z);
        }
    } else {
        int my = mirror_y;
        if (p->type == PROFIL_ANGLE) {
            my = mirror_y ? 0 : 1;
            turn += kPi / 2;
        }
        double rx = 0, ry = 0;
        Profil_Outline_Reference(*p, my, mirror_x, &rx, &ry);
        X += rx;
        Y += ry;
        if (p->type == PROFIL_TUBE) {
            Circle(X, Y + p->h / 2, inner ? p->h / 2 - p->t_w : p->h / 2, x, y);
        } else if (p->type != PROFIL_ROUND) {
            Profil_Outline o;
            Build_Profil_Outline(*p, Profil_Outline_Legs(*p), X, Y, my, mirror_x,
                                 Outline_Corners::Fine, &o);
            const bool ring = inner && (p->type == PROFIL_RHS || p->type == PROFIL_BOX);
            x = ring ? o.x2 : o.x;
            y = ring ? o.y2 : o.y;
        }
        if (p->type == PROFIL_ANGLE && extra) Rotate_Sketch_Point(extra_x, extra_y, X, Y, -kPi / 2);
    }
    Sketch_Rotate_Points(X, Y, x.data(), y.data(), static_cast<int>(x.size()), turn);
    if (extra) Rotate_Sketch_Point(extra_x, extra_y, X, Y, turn);
    if (count_out) *count_out = static_cast<int>(x.size());
    if (x_out) std::copy(x.begin(), x.end(), x_out);
    if (y_out) std::copy(y.begin(), y.end(), y_out);
}
