#include "sketch/sketch_rotation.h"

#include <cmath>

#include "base/numeric.h"

namespace {

constexpr double kSnap = 0.001;

struct Quarter {
    double angle, c, s;
};
const Quarter kQuarters[] = {{0.0, 1.0, 0.0},
                             {kPi, -1.0, 1.2246467991473532e-16},
                             {kPi / 2, 6.123233995736766e-17, 1.0},
                             {3 * kPi / 2, -1.8369701987210297e-16, -1.0}};

void Turn(double* x, double* y, double cx, double cy, double c, double s) {
    const double dx = *x - cx, dy = *y - cy;
    *x = cx + dx * c + dy * s;
    *y = cy + dy * c - dx * s;
}

void Turn_Many(double* x, double* y, int n, double cx, double cy, double a, bool full_turn) {
    double c, s;
    Sketch_Cos_Sin(a, full_turn, &c, &s);
    for (int i = 0; i < n; ++i) Turn(&x[i], &y[i], cx, cy, c, s);
}

} // namespace

void Sketch_Cos_Sin(double a, bool full_turn, double* c, double* s) {
    for (const Quarter& q : kQuarters)
        if (Reals_Equal(a, q.angle, kSnap)) {
            *c = q.c;
            *s = q.s;
            return;
        }
    if (full_turn && Reals_Equal(a, 2 * kPi, kSnap)) {
        *c = 1.0;
        *s = 0.0;
        return;
    }
    *c = std::cos(a);
    *s = std::sin(a);
}

void Rotate_Sketch_Point(double* x, double* y, double cx, double cy, double a) {
    if (std::fabs(a) < kSnap) return;
    Turn_Many(x, y, 1, cx, cy, a, true);
}

void Rotate_One_Point(double* x, double* y, double cx, double cy, double a) {
    Turn_Many(x, y, 1, cx, cy, a, false);
}

void Rotate_Four_Points(double x[4], double y[4], double cx, double cy, double a) {
    Turn_Many(x, y, 4, cx, cy, a, false);
}

void Rotate_Six_Points(double x[6], double y[6], double cx, double cy, double a) {
    Turn_Many(x, y, 6, cx, cy, a, false);
}

void Sketch_Rotate_Points(double cx, double cy, double* x, double* y, int n, double a) {
    if (std::fabs(a) < kSnap || n < 1 || !x || !y) return;
    Turn_Many(x, y, n, cx, cy, a, true);
}
