#include "thinwall/line_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/numeric.h"

void DWQB_Geometry_Set(double y_a, double z_a, double y_e, double z_e, double rise, double t_a,
                       double t_e, double tolerance, DWQB_Line_Geometry* g) {
    if (!g) return;
    std::memset(g, 0, sizeof *g);
    g->tolerance = tolerance;
    g->cos_a = 1.0;
    g->y_a = y_a;
    g->z_a = z_a;
    g->y_e = y_e;
    g->z_e = z_e;
    g->rise = rise;
    g->half_t = (t_a + t_e) / 4.0;
    g->half_slope = (t_e - t_a) / 4.0;
    g->y_m = (y_a + y_e) / 2.0;
    g->z_m = (z_a + z_e) / 2.0;
    double dy = y_e - y_a, dz = z_e - z_a;
    double c2 = dy * dy + dz * dz;
    double c = std::sqrt(c2);
    g->length = c;
    if (!(c2 > 0.0)) return;
    g->angle = std::atan2(dz, dy);
    g->cos_a = dy / c;
    g->sin_a = dz / c;
    if (!(std::fabs(rise) > c * tolerance)) {
        g->half_length = c / 2.0;
        return;
    }
    // Arc through A, E and the apex at rise f: cos theta = (c^2 - 4 f^2) / (c^2 + 4 f^2),
    // R = (c^2 + 4 f^2) / (8 f), the centre at the chord midpoint + (f - R) N.
    double f2 = 4.0 * rise * rise;
    double q = (c2 - f2) / (c2 + f2);
    g->theta = std::atan2(std::sqrt(std::max(0.0, 1.0 - q * q)), q);
    if (rise < 0.0) g->theta = -g->theta;
    g->radius = (c2 + f2) / (8.0 * rise);
    g->y_m += (rise - g->radius) * -g->sin_a;
    g->z_m += (rise - g->radius) * g->cos_a;
    int half = static_cast<int>(std::fabs(g->theta) * 0.5 / std::sqrt(6.0 * tolerance));
    g->steps = half > 0 ? 2 * half : 1;
    g->length = std::fabs(2.0 * g->theta * g->radius);
}

void DWQB_Geometry_Point(double s, double u, const DWQB_Line_Geometry* g, double* y, double* z) {
    double py = 0.0, pz = 0.0;
    if (g) {
        // Radial offset g = R + u h(s); along the chord h = s L/2, on an arc the
        // offset turns with phi = s theta.
        double r = g->radius;
        if (!Reals_Within(u, 0.0, 0.0)) r += u * (g->half_t + s * g->half_slope);
        double h;
        if (g->steps < 1) {
            h = s * g->half_length;
        } else {
            double phi = s * g->theta;
            h = r * std::sin(phi);
            r = r * std::cos(phi);
        }
        py = g->y_m + h * g->cos_a - r * g->sin_a;
        pz = g->z_m + h * g->sin_a + r * g->cos_a;
    }
    if (y) *y = py;
    if (z) *z = pz;
}

void DWQB_Geometry_Tangent(double s, double u, const DWQB_Line_Geometry* g, double* dy,
                           double* dz) {
    double ty = 0.0, tz = 0.0;
    if (g) {
        double c = g->cos_a, sn = g->sin_a;
        if (g->steps < 1) {
            // d = L/2 (cos, sin) + u h_s (-sin, cos)
            ty = g->half_length * c - u * g->half_slope * sn;
            tz = g->half_length * sn + u * g->half_slope * c;
        } else {
            // d = u h_s (sin phi T + cos phi N) + g theta (cos phi T - sin phi N)
            double phi = s * g->theta;
            double cp = std::cos(phi), sp = std::sin(phi);
            double r = g->radius + u * (g->half_t + s * g->half_slope);
            double at = r * g->theta * cp, an = -r * g->theta * sp;
            if (!Reals_Within(u, 0.0, 0.0)) {
                at += u * g->half_slope * sp;
                an += u * g->half_slope * cp;
            }
            ty = at * c - an * sn;
            tz = at * sn + an * c;
        }
    }
    if (dy) *dy = ty;
    if (dz) *dz = tz;
}

void DWQB_Geometry_Length_Tangent(double s, const DWQB_Line_Geometry* g, double* dy, double* dz) {
    const double L = g->length;
    DWQB_Geometry_Tangent(s, 0.0, g, dy, dz);
    const double d = std::hypot(*dy, *dz);
    if (d > 0.0) {
        *dy *= L / d;
        *dz *= L / d;
    } else {
        *dy = *dz = 0.0;
    }
}

void DWQB_Geometry_Locate(double y, double z, const DWQB_Line_Geometry* g, double* s, double* u) {
    double ps = 0.0, pu = 0.0;
    if (g) {
        double dy = y - g->y_m, dz = z - g->z_m;
        if (g->steps < 1) {
            if (g->half_length > 0.0) {
                ps = (dy * g->cos_a + dz * g->sin_a) / g->half_length;
                double h = g->half_t + ps * g->half_slope;
                if (!Reals_Within(h, 0.0, 0.0)) pu = (dz * g->cos_a - dy * g->sin_a) / h;
            }
        } else {
            double a = dy * g->cos_a + dz * g->sin_a;
            double b = dz * g->cos_a - dy * g->sin_a;
            double r = std::sqrt(dy * dy + dz * dz);
            if (g->radius < 0.0) {
                a = -a;
                b = -b;
                r = -r;
            }
            double phi =
                (Reals_Within(a, 0.0, 0.0) && Reals_Within(b, 0.0, 0.0)) ? 0.0 : std::atan2(a, b);
            if (!Reals_Within(g->theta, 0.0, 0.0)) ps = phi / g->theta;
            double h = g->half_t + ps * g->half_slope;
            if (!Reals_Within(h, 0.0, 0.0)) pu = (r - g->radius) / h;
        }
    }
    if (s) *s = ps;
    if (u) *u = pu;
}
