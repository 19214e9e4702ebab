// Strain ranges, limit strain planes and strain utilisation of a section.

#include "plastic/engine/limit_strains.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/ptr_array.h"
#include "plastic/engine/engine_settings.h"
#include "plastic/engine/resultants.h"
#include "plastic/engine/section_objects.h"
#include "plastic/engine/section_update.h"

namespace {

constexpr double  kMax = kEngine_Unbounded;
constexpr int32_t kOpt_Fields = 0x2000;

// Turns the frame of q by an angle for the lifetime of the object.
class Frame_Turn {
public:
    Frame_Turn(Querschnitt* q, double angle) : q_(q), saved_(q->frame), turned_(angle != 0.0) {
        if (turned_) Querschnitt_Set_Frame(q, saved_.y0, saved_.z0, saved_.angle + angle, 0);
        Querschnitt_Update(q, 0);
    }
    ~Frame_Turn() {
        if (!turned_) return;
        Querschnitt_Copy_Frame(q_, &saved_, 0);
        Querschnitt_Update(q_, 0);
    }
    Frame_Turn(const Frame_Turn&) = delete;
    Frame_Turn& operator=(const Frame_Turn&) = delete;

private:
    Querschnitt*  q_;
    Section_Frame saved_;
    bool          turned_;
};

// The strain plane acting on a group, relative to the current frame: the
// given plane (along the frame's first axis), the law's own plane when the
// section lets it into the ranges, minus e3 times the group's field.
Strain_Plane Composed_Plane(const Querschnitt* q, const Strain_Plane& given,
                            const Querschnittsgruppe* g) {
    Strain_Plane        sum = {0.0, given.eps0, given.kappa, 0.0};
    const Prepared_Law& law = g->law->prepared;
    const double        factor = Section_Engine().law_plane_factor;
    if ((q->flags & kQS_Law_Planes_In_Hull) != 0 &&
        (law.own_plane.eps0 != 0.0 || law.own_plane.kappa != 0.0)) {
        const Strain_Plane scaled = {law.own_plane.theta, law.own_plane.eps0 * factor,
                                     law.own_plane.kappa * factor, 0.0};
        Strain_Plane       here{};
        Strain_Plane_To_Frame_Record(&scaled, &q->frame, &here, 0);
        Strain_Plane_Add(&sum, &here, &sum);
    }
    if ((q->options.flags & kOpt_Fields) != 0 && Group_Strain_Field_Active(&g->field) != 0 &&
        given.e3 != 0.0) {
        const double c[4] = {g->field.c0, g->field.cy, g->field.cz, 0.0};
        double       p[4] = {0.0, 0.0, 0.0, 0.0};
        Strain_Plane_In_Frame(c, q->frame.y0, q->frame.z0, q->frame.angle, p);
        const Strain_Plane_Cartesian f = {-given.e3 * p[0], -given.e3 * p[1], -given.e3 * p[2],
                                          0.0};
        Strain_Plane                 fp{};
        Strain_Plane_To_Polar(&f, &fp);
        Strain_Plane_Add(&sum, &fp, &sum);
    }
    return sum;
}

// The least and greatest strain of a group of class 1 or 2 for a plane given
// in the current frame; false when the group takes no part.
bool Group_Strains(Querschnitt* q, const Strain_Plane& plane, const Querschnittsgruppe* g,
                   double* lo, double* hi, double* u_lo, double* u_hi) {
    if (g == nullptr || g->law == nullptr) return false;
    const int cls = Law_Class(g->law);
    if (cls != 1 && cls != 2) return false;
    Strain_Plane c = Composed_Plane(q, plane, g);
    if (c.kappa < 0.0) {
        c.kappa = -c.kappa;
        c.theta += kPi;
    }
    const double turn = c.kappa != 0.0 && std::fabs(c.theta) > 1e-10 ? c.theta : 0.0;
    Frame_Turn   t(q, turn);
    double       a = 0.0, b = 0.0;
    if (Group_Local_Extent(g, &a, &b) == 0) return false;
    const double ea = c.eps0 + c.kappa * a, eb = c.eps0 + c.kappa * b;
    if (ea <= eb) {
        *lo = ea, *hi = eb, *u_lo = a, *u_hi = b;
    } else {
        *lo = eb, *hi = ea, *u_lo = b, *u_hi = a;
    }
    return true;
}

void Record(double q, Strain_Utilisation* out) {
    if (q < 0.0 && q < out->least) out->least = q;
    if (q > 0.0 && q > out->greatest) out->greatest = q;
}

Strain_Limits Limits(Querschnitt* q) {
    Querschnitt_Update(q, 0);
    return q->limits;
}

} // namespace

void Strain_Range_Init(Strain_Range* r, double theta) {
    if (r == nullptr) return;
    *r = {theta, kMax, -kMax, kMax, -kMax, 0.0, 0.0, 0.0, 0.0};
}

int Group_Local_Extent(const Querschnittsgruppe* g, double* least, double* greatest) {
    if (g == nullptr || least == nullptr || greatest == nullptr) return 0;
    double lo = kMax, hi = -kMax;
    auto   take = [&](const Querschnittsknoten* n) {
        if (n == nullptr) return;
        lo = std::fmin(lo, n->y_frame);
        hi = std::fmax(hi, n->y_frame);
    };
    switch (g->kind) {
    case kGroup_Points:
        for (int i = 0; i < PtrArray_Count(g->items); ++i) {
            const auto* p = static_cast<const Group_Point*>(PtrArray_Get(g->items, i));
            if (p != nullptr) take(p->node);
        }
        break;
    case kGroup_Area:
        for (int i = 0; i < PtrArray_Count(g->items); ++i) {
            const auto* e = static_cast<const Querschnittskante*>(PtrArray_Get(g->items, i));
            if (e != nullptr) {
                take(e->start);
                take(e->end);
            }
        }
        break;
    case kGroup_Circle:
        if (g->centre == nullptr || g->radius < 0.0) return 0;
        lo = g->centre->y_frame - g->radius;
        hi = g->centre->y_frame + g->radius;
        break;
    case kGroup_Lines:
        for (int i = 0; i < PtrArray_Count(g->items); ++i) {
            const auto* l = static_cast<const Group_Line*>(PtrArray_Get(g->items, i));
            if (l != nullptr && l->edge != nullptr) {
                take(l->edge->start);
                take(l->edge->end);
            }
        }
        break;
    default: return 0;
    }
    if (lo > hi) return 0; // no items
    *least = lo;
    *greatest = hi;
    return 1;
}

int Group_Strain_Extremes(Querschnitt* q, const Strain_Plane* plane, const Querschnittsgruppe* g,
                          Strain_Range* range) {
    if (q == nullptr || plane == nullptr || range == nullptr) return 1;
    double lo = 0.0, hi = 0.0, u_lo = 0.0, u_hi = 0.0;
    if (!Group_Strains(q, *plane, g, &lo, &hi, &u_lo, &u_hi)) return 1;
    if (Law_Class(g->law) == 1) {
        if (lo < range->c1_least) range->c1_least = lo, range->u_c1_least = u_lo;
        if (hi > range->c1_greatest) range->c1_greatest = hi, range->u_c1_greatest = u_hi;
    } else {
        if (lo < range->c2_least) range->c2_least = lo, range->u_c2_least = u_lo;
        if (hi > range->c2_greatest) range->c2_greatest = hi, range->u_c2_greatest = u_hi;
    }
    return 1;
}

int Querschnitt_Strain_Range(Querschnitt* q, const Strain_Plane* plane, Strain_Range* out) {
    if (q == nullptr || plane == nullptr || out == nullptr) return 0;
    Strain_Range_Init(out, plane->theta);
    // a plane that is no number has no strains to rate
    if (!std::isfinite(plane->theta) || !std::isfinite(plane->eps0) ||
        !std::isfinite(plane->kappa) || !std::isfinite(plane->e3))
        return 0;
    int ok = 1;
    {
        Frame_Turn         t(q, plane->theta);
        const Strain_Plane along = {0.0, plane->eps0, plane->kappa, plane->e3};
        for (int i = 0; i < Querschnitt_Group_Count(q); ++i)
            ok &= Group_Strain_Extremes(q, &along, Querschnitt_Group(q, i), out);
    }
    const bool c1_empty = out->c1_least > out->c1_greatest;
    const bool c2_empty = out->c2_least > out->c2_greatest;
    if (c1_empty && !c2_empty) {
        out->c1_least = out->c2_least, out->c1_greatest = out->c2_greatest;
        out->u_c1_least = out->u_c2_least, out->u_c1_greatest = out->u_c2_greatest;
    } else if (c1_empty && c2_empty) {
        out->c1_least = out->c1_greatest = out->c2_least = out->c2_greatest = 0.0;
    } else if (c2_empty) {
        out->c2_least = out->c1_least, out->c2_greatest = out->c1_greatest;
        out->u_c2_least = out->u_c1_least, out->u_c2_greatest = out->u_c1_greatest;
    }
    return ok;
}

int Querschnitt_Plane_Strain_Range(Querschnitt* q, const Strain_Plane* plane, Strain_Range* out) {
    return Querschnitt_Strain_Range(q, plane, out);
}

int Querschnitt_Limit_Strain_Plane(Querschnitt* q, const Limit_State_Param* state,
                                   Strain_Plane* out) {
    if (q == nullptr || state == nullptr || out == nullptr) return 0;
    if ((q->flags & kQS_Hull_Mode) != 0) return Querschnitt_Hull_Strain_Plane(q, state, out);
    const Strain_Limits L = Limits(q);
    Strain_Range        r{};
    const Strain_Plane  unit = {state->theta, 0.0, 1.0, 0.0};
    Querschnitt_Strain_Range(q, &unit, &r);
    const double u1 = r.u_c1_least, u2 = r.u_c1_greatest, u4 = r.u_c2_greatest;
    const double t = std::clamp(state->t, 0.0, 33.0);
    double       e = 0.0, f = 0.0, g = 0.0;
    if (t <= 5.0) {
        e = L.E_c2 + (L.E_cu - L.E_c2) * t / 5.0;
        f = (5.0 - t) * L.E_c2 / 5.0;
        g = u2;
    } else if (t <= 6.0) {
        e = L.E_cu;
        g = (6.0 - t) * u2 + (t - 5.0) * u4;
    } else if (t <= 16.0) {
        e = L.E_cu;
        f = L.E_s_high * (t - 6.0) / 10.0;
        g = u4;
    } else {
        e = L.E_cu + (t - 16.0) * (L.E_s_high - L.E_cu) * 0.058823529411764705;
        f = L.E_s_high;
        g = u4;
    }
    *out = {state->theta, 0.0, 0.0, 0.0};
    if (g > u1) {
        out->kappa = (e - f) / (u1 - g);
        out->eps0 = (f * u1 - g * e) / (u1 - g);
    }
    return 1;
}

int Querschnitt_Limit_State_Resultants(Querschnitt* q, const Limit_State_Param* state,
                                       double class2_factor, Section_Forces* out) {
    if (out == nullptr) return 0;
    *out = {0.0, 0.0, 0.0, 0.0};
    Strain_Plane plane{};
    if (Querschnitt_Limit_Strain_Plane(q, state, &plane) == 0) return 0;
    Section_Result r{};
    const int      ok = Querschnitt_Integrate(q, &plane, &r, class2_factor, 1);
    *out = {r.r[0], r.r[1], r.r[2], r.r[3]};
    return ok;
}

int Querschnitt_Limit_Strain_Range(Querschnitt* q, const Limit_State_Param* state,
                                   Strain_Range* out) {
    if (out == nullptr) return 0;
    Strain_Plane plane{};
    if (Querschnitt_Limit_Strain_Plane(q, state, &plane) == 0) return 0;
    return Querschnitt_Strain_Range(q, &plane, out);
}

int Querschnitt_Limit_Plane_Derivatives(Querschnitt* q, const Limit_State_Param* state, double h,
                                        double out[4]) {
    if (q == nullptr || state == nullptr || out == nullptr) return 0;
    if (h <= 0.0) h = 1e-4;
    const double            dth = 2.0 * kPi * h, dt = 33.0 * h;
    Strain_Plane            p[4]{};
    const Limit_State_Param s[4] = {{state->theta + dth, state->t},
                                    {state->theta - dth, state->t},
                                    {state->theta, state->t + dt},
                                    {state->theta, state->t - dt}};
    for (int k = 0; k < 4; ++k)
        if (Querschnitt_Limit_Strain_Plane(q, &s[k], &p[k]) == 0) return 0;
    const double a = (p[0].kappa - p[1].kappa) / (2.0 * dth);
    const double c = (p[0].eps0 - p[1].eps0) / (2.0 * dth);
    const double b = (p[2].eps0 - p[3].eps0) / (2.0 * dt);
    const double d = (p[2].kappa - p[3].kappa) / (2.0 * dt);
    const double A = a * b - c * d;
    out[0] = out[1] = out[2] = out[3] = 0.0;
    if (A != 0.0) {
        out[1] = a / A;
        out[2] = -c / A;
    } else {
        if (c == 0.0 && b != 0.0) out[1] = 1.0 / b;
        if (d != 0.0 && a == 0.0) out[2] = 1.0 / d;
    }
    return 1;
}

int Querschnitt_Plane_Through_Fibres(Querschnitt* q, const double fibres[3], int flags,
                                     Strain_Plane* out) {
    if (q == nullptr || fibres == nullptr || out == nullptr) return 0;
    const double       theta = fibres[0], s1 = fibres[1], s2 = fibres[2];
    Strain_Range       r1{}, r2{};
    const Strain_Plane uniform = {theta, 1.0, 0.0, 0.0}, unit = {theta, 0.0, 1.0, 0.0};
    Querschnitt_Strain_Range(q, &uniform, &r1);
    Querschnitt_Strain_Range(q, &unit, &r2);
    const bool   first_c2 = (flags & 0x2) != 0, second_c1 = (flags & 0x10) != 0;
    const double e = first_c2 ? r1.c2_least : r1.c1_least;
    const double d = second_c1 ? r1.c1_greatest : r1.c2_greatest;
    const double b = first_c2 ? r2.c2_least : r2.c1_least;
    const double c = second_c1 ? r2.c1_greatest : r2.c2_greatest;
    const double F = c * e - b * d;
    if (F == 0.0) return 0;
    *out = {theta, (c * s1 - b * s2) / F, (e * s2 - d * s1) / F, 0.0};
    return 1;
}

int Querschnitt_Two_Sided_Only(const Querschnitt* q) {
    if (q == nullptr) return 0;
    int two_sided = 0;
    for (int i = 0; i < Querschnitt_Group_Count(q); ++i) {
        const Querschnittsgruppe* g = Querschnitt_Group(q, i);
        if (g == nullptr || g->law == nullptr) continue;
        const int cls = Law_Class(g->law);
        if (cls == 1) return 0;
        if (cls == 2) two_sided = 1;
    }
    return two_sided;
}

int Querschnitt_Strain_Utilisation(Querschnitt* q, const Strain_Plane* plane,
                                   Strain_Utilisation* out) {
    if (q == nullptr || plane == nullptr || out == nullptr) return 0;
    *out = {0.0, 0.0, 0.0};
    // a plane that is no number has no strains to rate
    if (!std::isfinite(plane->theta)) return 0;
    // The range and the ratios in one turned frame: the range of the plane
    // along the turned axis is that of the plane itself.
    const Strain_Limits L = Limits(q);
    Frame_Turn          t(q, plane->theta);
    const Strain_Plane  along = {0.0, plane->eps0, plane->kappa, plane->e3};
    Strain_Range        range{};
    if (Querschnitt_Strain_Range(q, &along, &range) == 0) return 0;
    const double X = range.c1_greatest;
    for (int i = 0; i < Querschnitt_Group_Count(q); ++i) {
        const Querschnittsgruppe* g = Querschnitt_Group(q, i);
        double                    lo = 0.0, hi = 0.0, u_lo = 0.0, u_hi = 0.0;
        if (!Group_Strains(q, along, g, &lo, &hi, &u_lo, &u_hi)) continue;
        if (Law_Class(g->law) == 1) {
            if (L.E_c2 < 0.0 && X <= 0.0 && hi <= 0.0) {
                // all compression-only material compressed: the limit strain
                // runs from E_c2 (uniform) to E_cu at the edge
                const double p = X * (L.E_cu - L.E_c2) / L.E_c2;
                double       rho = 0.0;
                if (p >= 0.0) {
                    rho = lo / L.E_cu;
                } else {
                    const double D = L.E_cu * L.E_cu - 4.0 * p * lo;
                    if (D < 0.0) {
                        rho = lo / L.E_c2;
                    } else {
                        const double r = (std::sqrt(D) + L.E_cu) / (2.0 * p);
                        if (lo > L.E_c2 * r)
                            rho = lo / L.E_c2;
                        else if (r * L.E_cu <= lo)
                            rho = r;
                        else
                            rho = lo / L.E_cu;
                    }
                }
                if (rho > out->greatest) out->greatest = rho;
            } else {
                if (L.E_c2 > 0.0) Record(lo / L.E_c2, out), Record(hi / L.E_c2, out);
                if (L.E_cu < 0.0) Record(lo / L.E_cu, out), Record(hi / L.E_cu, out);
            }
        } else {
            if (L.E_s_high > 0.0) Record(lo / L.E_s_high, out), Record(hi / L.E_s_high, out);
            if (L.E_s_low < 0.0) Record(lo / L.E_s_low, out), Record(hi / L.E_s_low, out);
        }
        out->utilisation = out->greatest;
    }
    return 1;
}
