#include "plastic/plastic_limit_outline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/alloc.h"
#include "base/numeric.h"
#include "plastic/engine/engine_settings.h"
#include "plastic/engine/resultants.h"
#include "plastic/engine/section_objects.h"
#include "plastic/engine/ultimate_search.h"
#include "plastic/line_model_check.h"
#include "profiles/section_method_record.h"
#include "thinwall/computing_section.h"
#include "thinwall/outline_masks.h"
#include "thinwall/outline_segments.h"
#include "thinwall/resistance_plugin.h"
#include "thinwall/section_link.h"

namespace {

constexpr int    kMethod_Options = 0xFFFFF;
constexpr double kWarping_Test = 4.1666666666666667e-7; // I_w <= I_T c^2 / 2 400 000
constexpr double kMax_Shear_Ratio = 0.9999995;
constexpr double kNo_Limit = 1000000.0;
constexpr int    kLoad_Factor_Status = 0x1000001;
constexpr int    kZero_Forces_Status = 0x1001001;
constexpr int    kOption_Post_Limit = 0x1;
constexpr int    kOption_Fields = 0x2000;
constexpr int    kMax_Steps = 30;

const PLO_Options      kDefault_Options{};
const Solve_Options    kLimit_Solve{1e-4, 100};
constexpr double       kNo_Factor = 1.0;
constexpr Strain_Plane kZero_Plane{0.0, 0.0, 0.0, 0.0};
constexpr double       kWithout_Warping_Factors[4] = {1.0, 1.0, 1.0, 0.0};

// The five values that describe the outline model's law.
void Mask_Values(const PLO_Material& m, double out[5]) {
    out[0] = m.f_y;
    out[1] = m.E;
    out[2] = m.epsu;
    out[3] = m.hardening;
    out[4] = m.post_limit;
}

Querschnitt* Outline_Model(const PLO_Material& m) {
    double values[5];
    Mask_Values(m, values);
    return static_cast<Querschnitt*>(DWQB_Build_Section_Mask(values));
}

// Forces (V, M) of the principal axes turned into the section's y, z by a.
void Turn(double& y, double& z, double a) {
    const double c = std::cos(a), s = std::sin(a);
    const double yy = y * c - z * s, zz = z * c + y * s;
    y = yy;
    z = zz;
}

// One evaluation of the normal-stress load factor for a shear factor t.
struct Evaluation {
    double          t = 0.0;
    double          g = 0.0; // t - f(t)
    Ultimate_Result result{};
};

// Everything the fixed-point search of one limit state needs.
struct Search {
    const Internal_Forces* forces;
    const PLO_Material*    material;
    const TSG_Stress_List* stresses;
    int                    with_warping;
    int                    flags;
    int                    status = 0;

    // f(t) from the plane of start when given (search bit 0), once more
    // without it when that fails; false when no limit state was found.
    bool Evaluate(double t, Evaluation* out, const Strain_Plane* start = nullptr) {
        out->t = t;
        out->result = Ultimate_Result{};
        int  st = 0;
        bool ok = false;
        if (start) {
            out->result.plane = *start;
            ok = Plo_Load_Factor(forces, material, &kLimit_Solve, t, with_warping, stresses,
                                 material->strain_ratio, &out->result,
                                 flags | kUltimate_Start_From_Plane, &st) != 0;
            if (!ok) out->result = Ultimate_Result{};
        }
        if (!ok)
            ok = Plo_Load_Factor(forces, material, &kLimit_Solve, t, with_warping, stresses,
                                 material->strain_ratio, &out->result, flags, &st) != 0;
        if (!ok) return false;
        status = st;
        out->g = t - out->result.load_factor;
        return true;
    }
};

// The plane between the planes of two ends, linear in the Cartesian form.
Strain_Plane Interpolate(const Evaluation& a, const Evaluation& b, double t) {
    const double           w = b.t != a.t ? (t - a.t) / (b.t - a.t) : 0.0;
    Strain_Plane_Cartesian pa, pb, p;
    Strain_Plane_From_Polar(&a.result.plane, &pa);
    Strain_Plane_From_Polar(&b.result.plane, &pb);
    p.eps0 = pa.eps0 + w * (pb.eps0 - pa.eps0);
    p.ky = pa.ky + w * (pb.ky - pa.ky);
    p.kz = pa.kz + w * (pb.kz - pa.kz);
    p.e3 = pa.e3 + w * (pb.e3 - pa.e3);
    Strain_Plane out;
    Strain_Plane_To_Polar(&p, &out);
    out.e3 = p.e3;
    return out;
}

// Bisection of g over [lo, hi]; false when an evaluation fails.
bool Bisect(Search& s, Evaluation lo, double hi, double tol, Evaluation* accepted) {
    while (hi - lo.t > tol) {
        Evaluation e;
        if (!s.Evaluate((lo.t + hi) / 2.0, &e)) return false;
        if (std::fabs(e.g) <= tol) {
            *accepted = e;
            return true;
        }
        if (e.g > 0.0)
            hi = e.t;
        else
            lo = e;
    }
    *accepted = lo;
    return true;
}

// Brent's method on g over [lo, hi] (g(lo) < 0 < g(hi)); 1 accepted, 0 go on
// by bisection, -1 an evaluation failed.
int Brent(Search& s, Evaluation a, Evaluation b, double tol, Evaluation* accepted) {
    const double tol100 = tol * 0.01;
    Evaluation   c = a;
    double       d = b.t - a.t, e = d;
    double       last = b.t;
    for (int k = 0; k < kMax_Steps; ++k) {
        if ((b.g > 0.0) == (c.g > 0.0)) {
            c = a;
            d = e = b.t - a.t;
        }
        if (std::fabs(c.g) < std::fabs(b.g)) {
            a = b;
            b = c;
            c = a;
        }
        const double tol1 = 2e-12 * std::fabs(b.t) + tol100 / 2.0;
        const double xm = (c.t - b.t) / 2.0;
        if (std::fabs(xm) <= tol1) {
            if (std::fabs(b.t - last) <= tol100) {
                *accepted = b;
                return 1;
            }
            return 0;
        }
        if (std::fabs(e) >= tol1 && std::fabs(a.g) > std::fabs(b.g)) {
            // Inverse quadratic or secant step.
            double       p, q;
            const double r3 = b.g / a.g;
            if (a.t == c.t) {
                p = 2.0 * xm * r3;
                q = 1.0 - r3;
            } else {
                const double r1 = a.g / c.g, r2 = b.g / c.g;
                p = r3 * (2.0 * xm * r1 * (r1 - r2) - (b.t - a.t) * (r2 - 1.0));
                q = (r1 - 1.0) * (r2 - 1.0) * (r3 - 1.0);
            }
            if (p > 0.0) q = -q;
            p = std::fabs(p);
            if (2.0 * p < std::min(3.0 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        const double       t = b.t + (std::fabs(d) > tol1 ? d : (xm > 0.0 ? tol1 : -tol1));
        const Strain_Plane start = Interpolate(b, c, t);
        Evaluation         n;
        if (!s.Evaluate(t, &n, &start)) return 0;
        last = t;
        if (std::fabs(n.g) <= tol) {
            *accepted = n;
            return 1;
        }
        b = n;
    }
    return 0;
}

void Clear(PLO_Result* r) {
    *r = PLO_Result{};
    r->U = -1.0;
}

// The lines of the result in the holder's list (reused when it holds enough).
PLO_Line_List* Make_Lines(PLO_Line_List* old, const DWQB_Outline_Segment_List* segments,
                          const TSG_Stress_List* stresses) {
    const int      n = stresses->count;
    PLO_Line_List* list = old;
    if (!list) {
        list = static_cast<PLO_Line_List*>(MEM_CALLOC(1, sizeof(PLO_Line_List)));
        if (!list) return nullptr;
    }
    if (list->capacity < n) {
        void* items = MEM_REALLOC(list->items, sizeof(PLO_Line_Result) * (n > 0 ? n : 1));
        if (!items) {
            Free_PLO_Line_List(list);
            return nullptr;
        }
        list->items = static_cast<PLO_Line_Result*>(items);
        list->capacity = n;
    }
    list->count = n;
    for (int i = 0; i < n; ++i) {
        PLO_Line_Result&            item = list->items[i];
        const DWQB_Outline_Segment* seg = i < segments->count ? &segments->segments[i] : nullptr;
        item = PLO_Line_Result{};
        item.number = seg ? seg->number : stresses->items[i].number;
        item.type = seg ? seg->type : 0;
        item.stress = stresses->items[i];
        item.A = seg ? seg->area : 0.0;
    }
    return list;
}

// The engine flags, the section's options and the engine factors of the
// call, put back on every way out.
struct Engine_Switches {
    uint32_t            flags = Section_Engine_Get_Flags();
    Querschnitt*        section = nullptr;
    Querschnitt_Options options{};
    bool                factors_saved = false;
    double              factors[4] = {};
    const double*       active = nullptr;

    void Keep_Factors() {
        active = Section_Engine_Get_Factors(factors);
        factors_saved = true;
    }
    ~Engine_Switches() {
        Section_Engine_Set_Flags(flags);
        if (section) Querschnitt_Set_Options(section, &options);
        if (factors_saved) Section_Engine_Set_Factors(active);
    }
};

void Set_Warping(Querschnitt* q, bool on) {
    Querschnitt_Options o;
    Querschnitt_Get_Options(q, &o);
    o.flags = on ? (o.flags | kOption_Fields) : (o.flags & ~kOption_Fields);
    Querschnitt_Set_Options(q, &o);
    const uint32_t f = Section_Engine_Get_Flags();
    Section_Engine_Set_Flags(on ? (f | kEngine_Fields) : (f & ~kEngine_Fields));
}

} // namespace

int PLO_Applicable(const Computing_Section_Key* key, const Section_Key_Data* data,
                   const char* name) {
    // The line-model method applies to the same sections.
    return TSV_EX_Applicable(key, data, name);
}

int PLO_Enable(const PLO_Options* options, const Computing_Section_Key* key, Section_Key_Data* data,
               const char* name) {
    if (!Get_Computing_Section()->outline_switch || !key || !data || !name)
        return kPLO_Not_Applicable;
    const PLO_Options& o = options ? *options : kDefault_Options;
    // The method's own six values; the entries behind them (the I-section
    // method's, which shares the record) stay as they are.
    constexpr int kBlock = 6;
    float*        block = PLO_Method_Data(key, data);
    for (int i = 0; i < kBlock; ++i) block[i] = 0.0f;
    if (!PLO_Applicable(key, data, name)) return kPLO_Not_Applicable;
    const double values[kBlock] = {1.0,         1.0,           o.tolerance, o.limit_strain,
                                   o.hardening, o.strain_ratio};
    for (int i = 0; i < kBlock; ++i) block[i] = static_cast<float>(values[i]);
    PLO_Set_Method_Word(key, data, (o.flags & kMethod_Options) | kMethod_Word_Prepared);
    return kPLO_Enabled;
}

Querschnitt* Get_DWQB_PLO_TSG_Querschnitt(const PLO_Material* material, const TSG_Stress_List* list,
                                          double f_tau, int* all_found) {
    if (all_found) *all_found = 1;
    if (!material) return nullptr;
    Querschnitt* q = Outline_Model(*material);
    if (!q || !list) return q;
    const PLO_Material& m = *material;
    const double        e = m.epsu > 0.0 ? m.epsu : 150.0;
    // Over the strain e the second branch rises by d times the yield strength.
    const double s = m.hardening * (10.0 * m.f_y) * 1000.0 / e;
    for (int i = 0; i < list->count; ++i) {
        const Line_Group_Stress& st = list->items[i];
        Spannungsdehnungslinie*  law = Querschnitt_Find_Law(q, st.number);
        if (!law) {
            std::fprintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n",
                         st.number);
            if (all_found) *all_found = 0;
            continue;
        }
        // sigma_y,red = sqrt(1 - h^2) f_y with h = f_tau sqrt(3) tau / f_y   (von Mises)
        const double h = std::clamp(f_tau * st.ratio, 0.0, kMax_Shear_Ratio);
        Law_Params   p;
        if (!Bilinear_Law_Params(10.0 * m.E, std::sqrt(1.0 - h * h) * 10.0 * m.f_y, e, s, &p) ||
            !Spannungsdehnungslinie_Set_Params(q, law, &p))
            return q;
    }
    Querschnitt_Options o;
    if (Querschnitt_Get_Options(q, &o)) {
        o.flags =
            m.post_limit > 0.0 ? (o.flags | kOption_Post_Limit) : (o.flags & ~kOption_Post_Limit);
        o.value = m.post_limit;
        Querschnitt_Set_Options(q, &o);
    }
    return q;
}

int Plo_Load_Factor(const Internal_Forces* forces, const PLO_Material* material,
                    const Solve_Options* solve, double f_tau, int with_warping,
                    const TSG_Stress_List* list, double m, Ultimate_Result* result, int flags,
                    int* status) {
    if (status) *status = 0;
    if (!forces || !result) return 0;
    int          all_found = 1;
    Querschnitt* q = Get_DWQB_PLO_TSG_Querschnitt(material, list, f_tau, &all_found);
    // A line that keeps its full strength would lose its shear reduction.
    if (!q || !all_found) return 0;
    const Section_Forces S{forces->N, forces->M_y * 0.01, forces->M_z * 0.01,
                           with_warping ? forces->M_w * 0.0001 : 0.0};
    if (S.N * S.N + S.My * S.My + S.Mz * S.Mz + S.R3 * S.R3 < 1e-12) {
        result->plane = kZero_Plane;
        result->resultants = S;
        result->residual_norm = 0.0;
        result->iterations = 0;
        result->status = 0;
        result->load_factor = kNo_Limit;
        result->strain_utilisation = 1.0;
        if (status) *status = kZero_Forces_Status;
        return 1;
    }
    if (!Querschnitt_Ultimate_Search(q, &S, kNo_Factor, solve, result, flags, m)) return 0;
    if (status) *status |= kLoad_Factor_Status;
    return 1;
}

int PLO_Limit_State(const Internal_Forces* forces, const PLO_Material* material,
                    const PLO_Limit_Options* options, PLO_Result* result, PLO_Line_List** lines) {
    PLO_Line_List* old = nullptr;
    if (lines) {
        old = *lines;
        *lines = nullptr;
    }
    DWQB_Outline_Segment_List* segments = nullptr;
    TSG_Stress_List*           stresses = nullptr;
    // Whatever happens, the segments, the stresses and an old list not reused go.
    struct Cleanup {
        DWQB_Outline_Segment_List*& segments;
        TSG_Stress_List*&           stresses;
        PLO_Line_List*&             old;
        ~Cleanup() {
            DWQB_Free_Outline_Segment_List(segments);
            TSG_Free_Stresses(stresses);
            Free_PLO_Line_List(old);
        }
    } cleanup{segments, stresses, old};

    if (result) Clear(result);
    if (!result || !forces || !material) return 0;
    // Forces that are no numbers give no limit state, never one without stresses.
    for (int i = 0; i < Internal_Forces::kCount; ++i)
        if (!std::isfinite((*forces)[i])) return 0;
    Querschnitt* q = Outline_Model(*material);
    if (!q) return 0;
    Engine_Switches switches;
    if (!DWQB_Build_Outline_Segment_List(&segments, 0)) return 0;
    DWQB_Sort_Outline_Segments(segments);
    switches.section = q;
    Querschnitt_Get_Options(q, &switches.options);

    PLO_Limit_Options o;
    if (options) {
        o = *options;
    } else {
        const double* v = Get_Computing_Section()->values;
        o.alpha = v[kDWQB_V_Alpha];
        o.y_ref = v[kDWQB_V_Y_S];
        o.z_ref = v[kDWQB_V_Z_S];
        o.y_shear = v[kDWQB_V_Y_M];
        o.z_shear = v[kDWQB_V_Z_M];
    }
    double tol = o.tolerance;

    // Warping counts unless switched off or negligible: I_w <= I_T c^2 / 2 400 000.
    const double* cv = Get_Computing_Section()->values;
    const bool    without_warping =
        (o.flags & kPLO_Never_Warping) ||
        (!(o.flags & kPLO_Always_Warping) &&
         cv[kDWQB_V_I_Omega] <= cv[kDWQB_V_I_T] * kWarping_Test * o.c * o.c);
    int search_flags = 0;
    if (without_warping) {
        Set_Warping(q, false);
        switches.Keep_Factors();
        Section_Engine_Set_Factors(kWithout_Warping_Factors);
    } else {
        Set_Warping(q, true);
        search_flags = kUltimate_No_Limit_State;
    }

    // The forces in the section's axes with the moments about its origin.
    Internal_Forces F = *forces;
    if (o.alpha != 0.0) {
        Turn(F.V_y, F.V_z, o.alpha);
        Turn(F.M_y, F.M_z, o.alpha);
    }
    F.M_y += o.z_ref * F.N;
    F.M_z -= o.y_ref * F.N;

    if (!TSG_Group_Stresses(&F, segments, material->f_y, &stresses, 0, 0)) return 0;
    const double h = stresses->max_ratio;
    for (int i = 0; i < stresses->count; ++i)
        if (!std::isfinite(stresses->items[i].ratio)) return 0;
    if (!std::isfinite(h)) return 0;
    tol = std::max(tol, 1e-6);
    const double tol100 = tol * 0.01;

    Search     s{&F, material, stresses, without_warping ? 0 : 1, search_flags};
    Evaluation accepted;
    double     f_tau = 0.0;
    bool       estimated = false, unscaled = false, found = false;

    if (o.flags & kPLO_Estimate_Shear) {
        Evaluation e;
        if (h >= tol100) {
            double t = 1.0 / h;
            if (t > 1.0) t = 1.0 + (std::sqrt(t) - 1.0) / 2.0;
            if (s.Evaluate(t, &e) && e.result.load_factor >= 1.0) {
                f_tau = (s.status & kPLO_No_Normal_Stresses) ? 1.0 / h : t;
                accepted = e;
                estimated = found = true;
            }
        } else if (s.Evaluate(0.0, &e)) {
            f_tau = 100.0 / tol;
            s.status |= kPLO_No_Shear_Stresses;
            accepted = e;
            estimated = unscaled = found = true;
        }
    }
    if (!found) {
        Evaluation e0;
        if (!s.Evaluate(0.0, &e0)) return 0;
        const double f0 = e0.result.load_factor;
        if ((s.status & kPLO_No_Normal_Stresses) || f0 > 100.0 / tol) {
            accepted = e0;
            if (h >= tol100) {
                f_tau = 1.0 / h;
                s.status |= kPLO_No_Normal_Stresses;
            } else {
                f_tau = 100.0 / tol;
                s.status |= kPLO_No_Normal_Stresses | kPLO_No_Shear_Stresses;
                unscaled = true;
            }
        } else if (h < tol100) {
            accepted = e0;
            f_tau = 100.0 / tol;
            s.status |= kPLO_No_Shear_Stresses;
            unscaled = true;
        } else {
            // Fixed point t = f(t) of the normal-stress factor with the laws
            // weakened for the shear factor t.
            double t = std::min(f0, 0.9 / h);
            if (t > 1.0) tol *= t;
            const double limit = 1.0 / h;
            Evaluation   lo = e0;
            lo.t = 0.0;
            lo.g = -f0;
            int outcome = 0; // 1 accepted, 2 bracketed, 3 bisection to the limit
            for (int k = 0; k < kMax_Steps && outcome == 0; ++k) {
                Evaluation e;
                if (!s.Evaluate(t, &e)) return 0;
                if (std::fabs(e.g) <= tol) {
                    accepted = e;
                    outcome = 1;
                } else if (e.g < 0.0) {
                    lo = e;
                    const double d = limit - t;
                    if (d <= tol) {
                        accepted = e;
                        outcome = 1;
                    } else {
                        t += 0.9 * d;
                    }
                } else {
                    const int b = Brent(s, lo, e, tol, &accepted);
                    if (b < 0) return 0;
                    if (b == 1) {
                        outcome = 1;
                    } else {
                        if (!Bisect(s, lo, e.t, tol, &accepted)) return 0;
                        outcome = 1;
                    }
                }
            }
            if (outcome == 0 && !Bisect(s, lo, limit, tol, &accepted)) return 0;
            f_tau = accepted.t;
        }
    }
    const int status = s.status;

    // The laws as the limit state has them.
    int all_found = 1;
    if (!Get_DWQB_PLO_TSG_Querschnitt(material, stresses,
                                      (unscaled || (status & kPLO_No_Shear_Stresses)) ? 0.0 : f_tau,
                                      &all_found) ||
        !all_found)
        return 0;
    Clear(result);
    const double f_sigma = accepted.result.load_factor;
    result->f_tau = f_tau;
    result->f_sigma = f_sigma;
    result->flags = status | kPLO_Limit_State;
    result->f = std::min(f_tau, f_sigma);
    result->U = result->f > 0.0 ? 1.0 / result->f : kNo_Limit;
    if (without_warping) result->flags |= kPLO_Without_Warping;
    if (estimated) {
        result->flags |= kPLO_Shear_Estimated;
        if (f_tau <= 0.0) {
            result->U = f_sigma <= 0.0 ? kNo_Limit : std::max(1.0 / f_sigma, kNo_Limit);
        } else if (f_sigma <= 0.0) {
            result->U = std::max(1.0 / f_tau, kNo_Limit);
        } else {
            const double u_tau = 1.0 / f_tau;
            double       u_sigma = 1.0 / f_sigma;
            if (u_tau < 1.0 && u_sigma < 1.0)
                u_sigma = std::sqrt(u_tau * u_tau + (1.0 - u_tau * u_tau) * u_sigma * u_sigma);
            result->U = std::max(u_tau, u_sigma);
        }
    }

    if (!(status & kPLO_No_Normal_Stresses)) {
        const Strain_Plane& plane = accepted.result.plane;
        result->plane[0] = plane.theta;
        result->plane[1] = plane.eps0;
        result->plane[2] = plane.kappa;
        result->plane[3] = plane.e3;
        double zero[3];
        if (Strain_Plane_Zero_Line(q, &plane, zero)) {
            result->zero_line_angle = zero[0];
            result->y0 = zero[1] * 100.0;
            result->z0 = zero[2] * 100.0;
        }
        Section_Forces r = accepted.result.resultants;
        if (without_warping) {
            // The bimoment of the limit state with the warping taking part.
            const uint32_t      flags = Section_Engine_Get_Flags();
            Querschnitt_Options qo;
            Querschnitt_Get_Options(q, &qo);
            double        kept[4];
            const double* active = Section_Engine_Get_Factors(kept);
            Set_Warping(q, true);
            Section_Engine_Set_Factors(nullptr);
            Querschnitt_Resultants(q, &plane, kNo_Factor, &r);
            Section_Engine_Set_Factors(active);
            Querschnitt_Set_Options(q, &qo);
            Section_Engine_Set_Flags(flags);
        }
        result->N = r.N;
        result->M_w = r.R3 * 10000.0;
        double my = r.My * 100.0 - o.z_ref * r.N, mz = o.y_ref * r.N + r.Mz * 100.0;
        if (o.alpha != 0.0) Turn(my, mz, -o.alpha);
        result->M_y = my;
        result->M_z = mz;
    }
    if (!unscaled) {
        result->V_y = forces->V_y * f_tau;
        result->V_z = forces->V_z * f_tau;
        result->M_xp = forces->M_xp * f_tau;
        result->M_xs = forces->M_xs * f_tau;
    }
    if (lines) {
        PLO_Line_List* list = Make_Lines(old, segments, stresses);
        old = nullptr; // reused, or freed by Make_Lines
        if (!list) return 0;
        *lines = list;
    }
    return 1;
}

int PLO_Limit_State_For_Form(const Internal_Forces* forces, const PLO_Material* material,
                             const Computing_Section_Key* key, const Section_Key_Data* data, int,
                             PLO_Result* result, PLO_Line_List** lines) {
    const double*     v = Get_Computing_Section()->values;
    PLO_Limit_Options o;
    o.flags = PLO_Get_Method_Word(key, data);
    o.alpha = v[kDWQB_V_Alpha];
    o.y_ref = v[kDWQB_V_Y_S];
    o.z_ref = v[kDWQB_V_Z_S];
    o.y_shear = v[kDWQB_V_Y_M];
    o.z_shear = v[kDWQB_V_Z_M];
    const float* block = PLO_Method_Data(key, const_cast<Section_Key_Data*>(data));
    if (block) o.tolerance = block[2];
    return PLO_Limit_State(forces, material, &o, result, lines);
}

void Free_PLO_Line_List(PLO_Line_List* list) {
    if (!list) return;
    MEM_FREE(list->items);
    MEM_FREE(list);
}

PLO_Line_Result* PLO_Find_Line(const PLO_Line_List* list, int number, int* index) {
    const int count = list ? list->count : 0;
    for (int i = 0; i < count; ++i)
        if (list->items[i].number == number) {
            if (index) *index = i;
            return &list->items[i];
        }
    if (index) *index = count;
    return nullptr;
}

int PLO_Match_First_Word(const void* item, const void* key) {
    if (!item || !key) return 0;
    int32_t word;
    std::memcpy(&word, item, sizeof word);
    return word == *static_cast<const int*>(key) ? 1 : 0;
}

int PLO_Match_Third_Word(const void* item, const void* key) {
    if (!item || !key) return 0;
    int32_t word;
    std::memcpy(&word, static_cast<const char*>(item) + 2 * sizeof(int32_t), sizeof word);
    return word == *static_cast<const int*>(key) ? 1 : 0;
}
