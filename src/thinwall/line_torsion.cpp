#include "thinwall/line_torsion.h"

#include <cmath>
#include <initializer_list>

#include "thinwall/thin_walled_model.h"

namespace {

struct Point {
    double y, z;
};

double Dist(Point a, Point b) {
    return std::hypot(a.y - b.y, a.z - b.z);
}

// I_T of a plate tapering from width w1 to w2 over length l, per face:
// l / 12 x w (w^2 + d^2/4) with the mean w and the difference d.
double Half_Tapered(double l, double w1, double w2) {
    double w = (w1 + w2) / 2.0, d = w2 - w1;
    return l / 12.0 * w * (w * w + d * d / 4.0);
}

// One fillet zone of the line at a corner edge, by the edge's place.
struct Zone {
    double term;   // added torsion value
    double axial;  // length along the line from its end to the face end
    double w_face; // width at the face end
};

Zone Fillet_Zone(const DWQB_Line* l, int place) {
    const DWQB_Outline_Edge& e = l->edge[place];
    const bool               at_a = place == 1 || place == 8;
    // Face end and inner end: place 1 and 6 run from the inner end to the face,
    // places 8 and 3 from the face to the inner end.
    const bool                face_at_end = place == 1 || place == 6;
    Point                     face = face_at_end ? Point{e.y1, e.z1} : Point{e.y0, e.z0};
    Point                     inner = face_at_end ? Point{e.y0, e.z0} : Point{e.y1, e.z1};
    double                    s_f = face_at_end ? e.s_to : e.s_from;
    const DWQB_Line_Geometry& g = l->geom;
    Point                     a{g.y_a, g.z_a}, x_end{g.y_e, g.z_e};
    Point                     x = at_a ? a : x_end;

    Zone z{};
    z.axial = (at_a ? std::fabs(1.0 + s_f) : std::fabs(s_f - 1.0)) * l->length / 2.0;
    Point on_chord{((1.0 - s_f) * a.y + (1.0 + s_f) * x_end.y) / 2.0,
                   ((1.0 - s_f) * a.z + (1.0 + s_f) * x_end.z) / 2.0};
    z.w_face = 2.0 * Dist(face, on_chord);

    // Inner width: to the other face's corner at this end, at most twice the
    // distance to the line end. A partner edge that was never written gives
    // no width.
    const int                partner_place[10] = {0, 8, 0, 6, 0, 0, 3, 0, 1, 0};
    const DWQB_Outline_Edge& p = l->edge[partner_place[place]];
    double                   w_n = 2.0 * Dist(inner, x);
    if (p.flags & kDWQB_Edge_Set) {
        // Place 1 pairs with the end of place 8, place 6 with the end of place 3;
        // places 8 and 3 with the starts of places 1 and 6.
        Point  partner = (place == 1 || place == 6) ? Point{p.y1, p.z1} : Point{p.y0, p.z0};
        double across = Dist(inner, partner);
        if (across < w_n) w_n = across;
    }
    z.term = Half_Tapered(DWQB_Edge_Length(e) + z.axial, w_n, z.w_face);
    return z;
}

} // namespace

void DWQB_Line_Torsion_With_Fillets(const DWQB_Line* l, double* result) {
    if (!result) return;
    if (!l) {
        *result = 0.0;
        return;
    }
    // Open plate: L_g / 3 t_m (t_m^2 + dt^2 / 4) = L_g (t_A + t_E)(t_A^2 + t_E^2) / 12.
    const DWQB_Line_Geometry& g = l->geom;
    double                    tm = 2.0 * g.half_t, dt = 4.0 * g.half_slope;
    double                    t = g.length / 3.0 * tm * (tm * tm + dt * dt / 4.0);

    auto present = [&](int place) { return DWQB_Edge_Valid(l->edge[place]); };
    if (l->a_next || l->a_prev) {
        for (int place : {1, 8})
            if (present(place)) t += Fillet_Zone(l, place).term;
    }
    if (l->e_prev || l->e_next) {
        for (int place : {3, 6}) {
            if (!present(place)) continue;
            Zone z = Fillet_Zone(l, place);
            t += z.term;
            if (place == 6) {
                // The line's own plate over that zone, taken away once at half weight.
                double te = 2.0 * (g.half_t + g.half_slope);
                double m = (te + z.w_face) / 2.0, e = z.w_face - te;
                t -= z.axial / 6.0 * m * (m * m + e * e / 4.0);
            }
        }
    }
    *result = t;
}
