// Frame, node transformation, strain limits and the preparation of the laws
// into segment tables.

#include "plastic/engine/section_update.h"

#include <cmath>
#include <cstring>

#include "base/ptr_array.h"
#include "plastic/engine/engine_settings.h"
#include "plastic/engine/section_objects.h"
#include "plastic/engine/stress_strain.h"

namespace {

constexpr double kMax = kEngine_Unbounded;

// Option bits read by the preparation.
constexpr int32_t kOpt_Post_Limit = 0x1;
constexpr int32_t kOpt_No_Post_Compression_Only = 0x2;
constexpr int32_t kOpt_No_Post_Two_Sided = 0x4;
constexpr int32_t kOpt_No_Own_Planes = 0x1000;

// The segment table being built.
struct Table_Builder {
    Prepared_Law& law;
    bool          full = false;

    Law_Segment* Append(double origin, double bound, double offset, double scale,
                        double strain_scale, double parameter, int32_t shape) {
        if (law.count >= kLaw_Max_Segments) {
            full = true;
            return nullptr;
        }
        Law_Segment& s = law.segment[law.count++];
        s = kLaw_Segment_Template;
        s.origin = origin;
        s.bound = bound;
        s.offset = offset;
        s.scale = scale;
        s.strain_scale = strain_scale;
        s.parameter = parameter;
        s.shape = shape;
        return &s;
    }
    void Constant(double bound, double value) { Append(bound, bound, value, 0.0, 1.0, 0.0, 0); }
    void Empty(double bound) { Append(0.0, bound, 0.0, 0.0, 1.0, 0.0, kShape_None); }
    // stress = offset + slope (eps - origin)
    void Linear(double origin, double bound, double offset, double slope) {
        Append(origin, bound, offset, slope, 1.0, 1.0, kShape_Linear);
    }
    double Last_Bound() const { return law.count > 0 ? law.segment[law.count - 1].bound : -kMax; }
};

// Stress and tangent of a segment at eps without the law modifiers.
void Segment_Value(const Law_Segment& s, double eps, double* stress, double* tangent) {
    if (s.shape < 0) {
        *stress = *tangent = 0.0;
        return;
    }
    const double x = (eps - s.origin) * s.strain_scale;
    *stress = s.offset + s.scale * Stress_Strain_Value(s.shape, x, s.parameter);
    *tangent = Stress_Strain_Tangent(s.shape, x, s.parameter) * s.strain_scale * s.scale;
}

// The jumps at every bound: next segment minus this one (nothing beyond the last).
void Compute_Jumps(Prepared_Law& law) {
    for (int i = 0; i < law.count; ++i) {
        Law_Segment& s = law.segment[i];
        double       s0 = 0.0, t0 = 0.0, s1 = 0.0, t1 = 0.0;
        Segment_Value(s, s.bound, &s0, &t0);
        if (i + 1 < law.count) Segment_Value(law.segment[i + 1], s.bound, &s1, &t1);
        if (std::fabs(s.bound) >= kMax) s0 = s1 = t0 = t1 = 0.0;
        s.stress_jump = s1 - s0;
        s.tangent_jump = t1 - t0;
    }
}

// Merges a segment into its predecessor where the two are one straight piece.
void Merge_Segments(Prepared_Law& law, double fc, double ft, double ec, double et) {
    const double tol = (std::fabs(fc) + std::fabs(ft)) * 1e-10;
    const double L = std::fabs(et) + std::fabs(ec);
    int          kept = 0;
    for (int i = 0; i < law.count; ++i) {
        const Law_Segment& s = law.segment[i];
        if (kept > 0) {
            const Law_Segment& p = law.segment[kept - 1];
            const bool smooth = std::fabs(p.stress_jump) + std::fabs(p.tangent_jump) * L < tol;
            const bool same_slope = s.shape == kShape_Linear &&
                                    std::fabs(p.scale * p.strain_scale - s.scale * s.strain_scale) <
                                        (L > 0.0 ? tol / L : 0.0);
            if (p.shape == s.shape && smooth && (s.shape == kShape_Constant || same_slope)) {
                law.segment[kept - 1] = s;
                continue;
            }
        }
        law.segment[kept++] = s;
    }
    law.count = kept;
}

// Function codes 5 and 6: symmetric law with rounded knees.
void Prepare_Rounded(Table_Builder& t, const Law_Params& p, int code, double P, bool post) {
    const double fc = p.betaD, ft = p.betaZ, ec = p.epsD, et = p.epsZ, epsu = p.epsu;
    const double n = p.exponent;
    double       E = p.steigung;
    const double k0 = E > 0.0 ? ft / E : 0.0;
    double       f2 = 0.0, e2 = 0.0, b = 2.01;
    if (fc <= ft) {
        f2 = ft;
        e2 = k0;
    } else {
        f2 = fc;
        if (ec <= k0) {
            e2 = k0;
        } else {
            e2 = ec;
            b = std::fmax(2.01, (ec - k0) * E / (fc - ft));
        }
    }
    double f1 = ft;
    if (n < 0.0) { // a negative exponent lowers the stresses
        if (f2 + n <= 0.0) {
            f1 = f2 = E = 0.0;
        } else {
            f1 = std::fmax(ft + n, 0.0);
            f2 = f2 + n;
            E = k0 > 0.0 ? f1 / k0 : 0.0;
        }
    }
    const double knee = std::sqrt(b * (b - 2.0)) / (b - 1.0);
    const double knee_scale = (b - 1.0) / (b - 2.0);
    auto         open = [&](double bound) { return bound > t.Last_Bound(); };

    // below -epsu
    if (code == 5)
        t.Constant(-epsu, -f2);
    else if (post)
        t.Linear(-epsu, -epsu, 0.0, P);
    else
        t.Empty(-epsu);
    if (open(-et)) {
        if (code == 6)
            t.Linear(-epsu, -et, 0.0, f2 / (et - epsu));
        else
            t.Constant(-et, -f2);
    }
    if (open(-e2)) t.Constant(-e2, -f2);
    if (open(-k0) && e2 > k0)
        t.Append(-e2, -k0, -f2, (f2 - f1) * knee_scale, knee / (e2 - k0), b, kShape_Circle);
    if (open(k0)) t.Linear(0.0, k0, 0.0, E);
    if (open(e2) && e2 > k0)
        t.Append(e2, e2, f2, (f1 - f2) * knee_scale, knee / (k0 - e2), b, kShape_Circle);
    if (open(et)) t.Constant(et, f2);
    if (open(epsu)) {
        if (code == 6)
            t.Linear(et, epsu, f2, -f2 / (epsu - et));
        else
            t.Constant(epsu, f2);
    }
    if (epsu < kMax) {
        if (code == 5)
            t.Append(epsu, kMax, f2, 0.0, 1.0, 0.0, kShape_Constant);
        else if (post)
            t.Linear(epsu, kMax, 0.0, P);
        else
            t.Empty(kMax);
    }
}

// Shape of a rising branch by function code and exponent.
int32_t Rising_Shape(int code, double n) {
    if (code == 1 || code == 3) return kShape_Rational;
    if (code == 2 || code == 4) return kShape_Cubic;
    if (n == 2.0) return kShape_Parabola;
    if (n == 1.0) return kShape_Linear;
    return kShape_Power;
}

// All other function codes, segments in order of increasing strain.
void Prepare_General(Table_Builder& t, const Law_Params& p, int code, bool two_sided, double P,
                     bool post, double* ft_out, double* et_out) {
    const double fc = p.betaD, ec = p.epsD, e = std::fabs(p.epsu), n = p.exponent;
    const double s = p.steigung;
    double       ft = p.betaZ, et = p.epsZ;
    const double U = two_sided ? e : kMax;

    // 1. below the lower limit
    if (-e > -kMax) {
        const double offset = code == 4 ? 0.0 : (-e - ec) * s - fc;
        if (post)
            t.Linear(-e, -e, offset, P);
        else if (offset != 0.0)
            t.Constant(-e, offset);
        else
            t.Empty(-e);
    }
    // 2. hardening branch from -e to ec
    if (-e < ec) {
        if (code == 4 && n != 0.0)
            t.Linear(ec, ec, -fc, fc / (-e - ec));
        else if (code == 3 && n != 0.0)
            t.Append(0.0, ec, 0.0, -fc, 1.0 / ec, n, kShape_Rational);
        else if (s == 0.0 && fc != 0.0)
            t.Constant(ec, -fc);
        else if (s == 0.0)
            t.Empty(ec);
        else
            t.Linear(ec, ec, -fc, s);
    }
    // 3. rising compression branch from ec to 0
    const Law_Segment* rising = nullptr;
    if (ec < 0.0) {
        if (n != 0.0)
            rising = t.Append(0.0, 0.0, 0.0, -fc, 1.0 / ec, n, Rising_Shape(code, n));
        else
            t.Empty(0.0);
    }
    // 4. tension branch from 0 to et
    if (et > 0.0) {
        if (!two_sided && ft != 0.0) {
            if (code == 7 && rising != nullptr) {
                double tangent = 0.0, stress = 0.0;
                Segment_Value(*rising, 0.0, &stress, &tangent);
                const double secant = ft / et;
                const double b = secant != 0.0 && tangent / secant >= 0.0 ? tangent / secant : 0.0;
                t.Append(0.0, et, 0.0, ft, 1.0 / et, b, kShape_Power);
            } else {
                t.Append(0.0, et, 0.0, ft, 1.0 / et, 1.0, kShape_Linear);
            }
            if (code == 8) {
                const double r = p.tension_ratio, q = p.tension_spread;
                if (q > 0.0) {
                    t.Append(et, (1.0 + q) * et, ft, (r - 1.0) * ft, 1.0 / (q * et), 1.0,
                             kShape_Linear);
                    et = (1.0 + q) * et;
                }
                ft = r * ft;
            } else if (code != 9 && !(code == 7 && rising != nullptr)) {
                ft = 0.0; // the stress drops to zero after et
            }
        } else if (two_sided && n != 0.0) {
            t.Append(0.0, et, 0.0, ft, 1.0 / et, n, Rising_Shape(code, n));
        } else {
            t.Empty(et);
        }
    } else if (!two_sided) {
        if (et < U) {
            if (s == 0.0)
                t.Empty(U);
            else
                t.Linear(et, U, 0.0, s);
        }
        *ft_out = ft;
        *et_out = et;
        return;
    }
    // 5. hardening in tension from et to U
    if (U > et) {
        const double bound = U < kMax ? U : kMax;
        if (s == 0.0 && ft != 0.0)
            t.Append(et, bound, ft, 0.0, 1.0, 0.0, kShape_Constant);
        else if (s == 0.0)
            t.Empty(bound);
        else
            t.Linear(et, bound, ft, s);
    }
    // 6. above the upper limit
    if (U < kMax) {
        const double offset = (U - et) * s + ft;
        if (post)
            t.Linear(U, kMax, offset, P);
        else if (offset != 0.0)
            t.Append(U, kMax, offset, 0.0, 1.0, 0.0, kShape_Constant);
        else
            t.Empty(kMax);
    }
    *ft_out = ft;
    *et_out = et;
}

// Keeps one side of a table: side 1 the strains above 0, side 2 those up to 0.
// A segment that runs across 0 (the merged elastic part of a steel law) is cut
// there, so that neither side keeps stresses of the other.
void Trim_Side(Prepared_Law& p, int side) {
    int first_positive = 0;
    while (first_positive < p.count && p.segment[first_positive].bound <= 0.0) ++first_positive;
    if (side == 1) {
        for (int k = 0; k < first_positive; ++k) {
            const double bound = p.segment[k].bound;
            p.segment[k] = kLaw_Segment_Template;
            p.segment[k].bound = bound;
        }
        if (first_positive > 0) {
            p.segment[first_positive - 1].bound = 0.0;
        } else if (p.count > 0 && p.count < kLaw_Max_Segments) {
            for (int k = p.count; k > 0; --k) p.segment[k] = p.segment[k - 1];
            p.segment[0] = kLaw_Segment_Template; // no stress up to 0
            ++p.count;
        }
        return;
    }
    const bool straddles = first_positive < p.count &&
                           (first_positive == 0 || p.segment[first_positive - 1].bound < 0.0);
    for (int k = first_positive + (straddles ? 1 : 0); k < p.count; ++k) {
        const double bound = p.segment[k].bound;
        p.segment[k] = kLaw_Segment_Template;
        p.segment[k].bound = bound;
    }
    if (straddles) p.segment[first_positive].bound = 0.0;
}

// Node frame coordinates of the current frame; c, s its angle's cosine and sine.
void Transform(Querschnittsknoten* n, const Section_Frame& f, double c, double s) {
    const double dy = n->y - f.y0, dz = n->z - f.z0;
    n->y_frame = dy * c + dz * s;
    n->z_frame = dz * c - dy * s;
}

} // namespace

int Section_Frame_Copy(const Section_Frame* source, Section_Frame* target, int mode) {
    if (source == nullptr || target == nullptr) return 0;
    const Section_Frame f = *source;
    if ((mode & 1) == 0) {
        *target = f;
        return 1;
    }
    if (f.y0 == 0.0 && f.z0 == 0.0) {
        *target = {0.0, 0.0, -f.angle};
        return 1;
    }
    const double c = std::cos(f.angle), s = std::sin(f.angle);
    *target = {-(f.y0 * c + f.z0 * s), f.y0 * s - f.z0 * c, -f.angle};
    return 1;
}

int Querschnitt_Set_Frame(Querschnitt* q, double y0, double z0, double angle, int mode) {
    if (q == nullptr) return 0;
    const Section_Frame f = {y0, z0, angle};
    return Section_Frame_Copy(&f, &q->frame, mode);
}

int Querschnitt_Copy_Frame(Querschnitt* q, const Section_Frame* frame, int mode) {
    if (q == nullptr || frame == nullptr) return 0;
    return Section_Frame_Copy(frame, &q->frame, mode);
}

int Strain_Plane_In_Frame(const double* field, double y0, double z0, double angle, double out[4]) {
    if (out == nullptr) return 0;
    if (field == nullptr) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
        return 0;
    }
    const double e0 = field[0], ey = field[1], ez = field[2], w = field[3];
    const double c = std::cos(angle), s = std::sin(angle);
    out[0] = e0 + y0 * ey + z0 * ez;
    out[1] = ey * c + ez * s;
    out[2] = ez * c - ey * s;
    out[3] = w;
    return 1;
}

int Querschnitt_Transform_Nodes(Querschnitt* q) {
    if (q == nullptr) return 0;
    const double c = std::cos(q->frame.angle), s = std::sin(q->frame.angle);
    for (int i = 0; i < PtrArray_Count(q->nodes); ++i) {
        Querschnittsknoten* n = Querschnitt_Node(q, i);
        if (n != nullptr) Transform(n, q->frame, c, s);
    }
    q->cached_frame = q->frame;
    q->flags |= kQS_Nodes_Transformed;
    return 1;
}

int Spannungsdehnungslinie_Strain_Limits(const Spannungsdehnungslinie* law, double* lower,
                                         double* upper) {
    if (law == nullptr || lower == nullptr || upper == nullptr) return 0;
    const double e = std::fabs(law->params.epsu);
    *lower = -e;
    if (Law_Is_Two_Sided(law) != 0) {
        *upper = e;
        return 2;
    }
    *upper = kMax;
    return 1;
}

int Querschnitt_Strain_Limits(Querschnitt* q) {
    if (q == nullptr) return 0;
    q->work = 0.0;
    for (double& w : q->work_after) w = 0.0;
    Strain_Limits l = {kMax, -kMax, kMax, -kMax};
    bool          compression_only = false, two_sided = false;
    for (int i = 0; i < Querschnitt_Law_Count(q); ++i) {
        const Spannungsdehnungslinie* law = Querschnitt_Law(q, i);
        if (law == nullptr) continue;
        const double e = std::fabs(law->params.epsu);
        if (Law_Is_Two_Sided(law) != 0) {
            two_sided = true;
            l.E_s_low = std::fmin(l.E_s_low, -e);
            l.E_s_high = std::fmax(l.E_s_high, e);
        } else {
            compression_only = true;
            l.E_cu = std::fmin(l.E_cu, -e);
            l.E_c2 = std::fmax(l.E_c2, law->params.epsD);
        }
    }
    if (!compression_only && two_sided) {
        // Without compression-only material the compression limit of the
        // two-sided laws starts the limit states: state 0 is uniform E_s-.
        l.E_cu = l.E_s_low;
        l.E_c2 = l.E_s_low;
    } else if (compression_only && !two_sided) {
        l.E_s_low = l.E_cu;
        l.E_s_high = l.E_c2;
    } else if (!compression_only && !two_sided) {
        l = {0.0, 0.0, 0.0, 0.0};
    }
    q->limits = l;
    q->flags |= kQS_Limits_Valid;
    return 1;
}

int Spannungsdehnungslinie_Prepare(Spannungsdehnungslinie*    law,
                                   const Querschnitt_Options* options) {
    if (law == nullptr) return 0;
    const Querschnitt_Options o = options != nullptr ? *options : Querschnitt_Options{0, 0, 0.0};
    const Law_Params&         p = law->params;
    Prepared_Law&             prepared = law->prepared;
    const bool                two_sided = Law_Is_Two_Sided(law) != 0;
    const int                 code = static_cast<int>(law->type >> kLaw_Function_Shift);

    // 1. the law's own plane
    if ((o.flags & kOpt_No_Own_Planes) != 0) {
        prepared.own_plane.theta = prepared.own_plane.eps0 = prepared.own_plane.kappa = 0.0;
    } else {
        prepared.own_plane.theta = p.plane_angle;
        prepared.own_plane.eps0 = p.epsV;
        prepared.own_plane.kappa = p.plane_gradient;
    }
    // 2. post-limit slope
    const double  fc = p.betaD, ft = p.betaZ, ec = p.epsD, et = p.epsZ;
    const int32_t excluded = two_sided ? kOpt_No_Post_Two_Sided : kOpt_No_Post_Compression_Only;
    const bool    post = (o.flags & kOpt_Post_Limit) != 0 && o.value > 0.0 &&
                      (o.flags & excluded) == 0 && std::fabs(ec) + std::fabs(et) > 0.0;
    const double P =
        post ? o.value * (std::fabs(fc) + std::fabs(ft)) / (std::fabs(ec) + std::fabs(et)) : 0.0;

    prepared.count = 0;
    for (Law_Segment& s : prepared.segment) s = kLaw_Segment_Template;
    Table_Builder t{prepared};

    // 3. rigid-plastic law: two constant segments
    if (p.exponent >= 10000.0) {
        if (fc > 0.0)
            t.Constant(0.0, -fc);
        else
            t.Empty(0.0);
        if (ft > 0.0)
            t.Append(0.0, kMax, ft, 0.0, 1.0, 0.0, kShape_Constant);
        else
            t.Empty(kMax);
        Compute_Jumps(prepared);
        return 1;
    }
    double ft_after = ft, et_after = et;
    if (code == 5 || code == 6)
        Prepare_Rounded(t, p, code, P, post);
    else
        Prepare_General(t, p, code, two_sided, P, post, &ft_after, &et_after);
    Compute_Jumps(prepared);
    Merge_Segments(prepared, fc, ft_after, ec, et_after);
    return t.full ? 0 : 1;
}

int Querschnitt_Prepare_Laws(Querschnitt* q) {
    if (q == nullptr) return 0;
    int ok = 1;
    q->flags &= ~kQS_Law_Planes;
    for (int i = 0; i < Querschnitt_Law_Count(q); ++i) {
        Spannungsdehnungslinie* law = Querschnitt_Law(q, i);
        if (law == nullptr) continue;
        if (Spannungsdehnungslinie_Prepare(law, &q->options) == 0) ok = 0;
        if (law->prepared.own_plane.eps0 != 0.0 || law->prepared.own_plane.kappa != 0.0)
            q->flags |= kQS_Law_Planes;
    }
    q->flags |= kQS_Laws_Prepared;
    return ok;
}

int Querschnitt_Trim_Law_Segments(Querschnitt* q, int side) {
    if (q == nullptr) return 0;
    const int ok = Querschnitt_Prepare_Laws(q);
    if (side != 1 && side != 2) return ok;
    for (int i = 0; i < Querschnitt_Law_Count(q); ++i) {
        Spannungsdehnungslinie* law = Querschnitt_Law(q, i);
        if (law != nullptr) Trim_Side(law->prepared, side);
    }
    return ok;
}

int Querschnitt_Check_Strain_Fields(Querschnitt* q) {
    if (q == nullptr) return 0;
    q->flags &= ~kQS_Fields_Present;
    Section_Engine_State& engine = Section_Engine();
    const uint32_t        kept = engine.flags;
    engine.flags = kEngine_Fields;
    for (int i = 0; i < Querschnitt_Group_Count(q); ++i) {
        const Querschnittsgruppe* g = Querschnitt_Group(q, i);
        if (g != nullptr && Group_Strain_Field_Active(&g->field) != 0) {
            q->flags |= kQS_Fields_Present;
            break;
        }
    }
    engine.flags = kept;
    q->flags |= kQS_Fields_Checked;
    return 1;
}

int Querschnitt_Invalidate(Querschnitt* q, int mask) {
    if (q == nullptr) return 0;
    q->flags &= ~(mask & kQS_Validity_Mask);
    return 1;
}

int Querschnitt_Update(Querschnitt* q, int mask) {
    if (q == nullptr) return 0;
    if (mask != 0) Querschnitt_Invalidate(q, mask);
    int ok = 1;
    if ((q->flags & kQS_Nodes_Transformed) == 0 ||
        std::memcmp(&q->frame, &q->cached_frame, sizeof(Section_Frame)) != 0)
        ok &= Querschnitt_Transform_Nodes(q);
    if ((q->flags & kQS_Limits_Valid) == 0) ok &= Querschnitt_Strain_Limits(q);
    if ((q->flags & kQS_Laws_Prepared) == 0) {
        q->flags &= ~kQS_Hull_Valid;
        ok &= Querschnitt_Prepare_Laws(q);
    }
    if ((q->flags & kQS_Fields_Checked) == 0) Querschnitt_Check_Strain_Fields(q);
    return ok;
}
