#include "sectioncheck/design_check_plates.h"

#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "material/steel_grades.h"

namespace {

// Radius, angle and principal stresses of one face; the largest shear takes
// the radius when it is strictly greater.
void Mohr(const double s[3], double principal[4], double position, double* tau_max,
          double* pos_tau) {
    const double d = s[0] - s[1], m = (s[0] + s[1]) / 2;
    double       R = 0, angle = 0;
    if (d != 0 || s[2] != 0) {
        R = 0.5 * std::sqrt(d * d + 4 * s[2] * s[2]);
        angle = 0.5 * std::atan2(2 * s[2], d) * kDegrees_Per_Radian;
        if (R > *tau_max) {
            *tau_max = R;
            *pos_tau = position;
        }
    }
    principal[0] = m + R;
    principal[1] = m - R;
    principal[2] = R;
    principal[3] = angle;
}

} // namespace

int Grade_Word_Of_Kind(int kind, int grade) {
    const int g = grade & 0xFFFF;
    return (kind & 0xFFFF) == 1 ? g | 0x10000 : g;
}

Check_Words Check_Words_Of_Object(const Check_Data_Object* o) {
    Check_Words w;
    if (!o) return w;
    int  base = 0;
    bool sub_adds = false;
    switch (o->kind) {
    case 211: base = 1, sub_adds = true; break;
    case 212:
    case 213:
    case 214: base = 0x10001; break;
    case 261: base = 2, sub_adds = true; break;
    case 262:
    case 264: base = 0x10002; break;
    default: return w;
    }
    w.word = base;
    if (o->sub && o->count > 0) {
        if (sub_adds && o->sub[0]) w.word |= 0x10000;
        if (o->count > 1) {
            if (o->sub[1]) w.word |= 0x20000;
            if (o->count != 2 && o->sub[2]) w.word |= 0x40000;
        }
    }
    w.fire = o->kind == 214 ? 0x10000 : 0;
    return w;
}

int Check_Word_Of_Object(const Check_Data_Object* o) {
    return Check_Words_Of_Object(o).word;
}

Check_Data_Object Check_Data_Object_Of(const Check_Data* d) {
    Check_Data_Object o;
    if (!d) return o;
    o.kind = d->kind;
    o.unused = d->n_reals;
    o.factors = d->n_reals > 0 ? d->reals : nullptr;
    o.count = d->n_extra;
    o.sub = d->n_extra > 0 ? d->integers : nullptr;
    return o;
}

Check_Words Check_Words_Of_Element(const Check_Data_Slot* element) {
    const Check_Data* d = Check_Data_Sub_Record(element);
    if (!d) return Check_Words{};
    const Check_Data_Object o = Check_Data_Object_Of(d);
    return Check_Words_Of_Object(&o);
}

int Check_Word_Of_Element(const Check_Data_Slot* element) {
    return Check_Words_Of_Element(element).word;
}

int Plate_Stress_State(const Plate_Forces& f, Plate_Stress_Record* r, double t) {
    if (!r) return 0;
    *r = Plate_Stress_Record{};
    // Membrane, bending (6 m / t²) and the peak of the parabolic transverse
    // shear (1.5 q / t), MN/m² from kN/m, kNm/m and cm.
    double a = 0, b = 0, s = 0;
    if (0.01 * t != 0) {
        a = 0.1 / t;
        b = 60 / (t * t);
        s = 1.5 * a;
    }
    const double an_x = a * f.n_x, an_y = a * f.n_y, an_xy = a * f.n_xy;
    const double bm_x = b * f.m_x, bm_y = b * f.m_y, bm_xy = b * f.m_xy;
    r->face_1[0] = an_x - bm_x, r->face_1[1] = an_y - bm_y, r->face_1[2] = an_xy - bm_xy;
    r->face_2[0] = an_x + bm_x, r->face_2[1] = an_y + bm_y, r->face_2[2] = an_xy + bm_xy;
    r->tau_xz = s * f.q_x;
    r->tau_yz = s * f.q_y;
    const double K = r->tau_xz * r->tau_xz + r->tau_yz * r->tau_yz;

    r->tau_max = std::sqrt(K);
    r->pos_tau = 0.0;
    Mohr(r->face_2, r->principal_2, 1.0, &r->tau_max, &r->pos_tau);
    Mohr(r->face_1, r->principal_1, -1.0, &r->tau_max, &r->pos_tau);

    if (r->principal_2[1] > r->principal_1[1])
        r->sigma_2 = r->principal_1[1], r->pos_2 = -1.0;
    else
        r->sigma_2 = r->principal_2[1], r->pos_2 = 1.0;
    if (r->principal_1[0] > r->principal_2[0])
        r->sigma_1 = r->principal_1[0], r->pos_1 = -1.0;
    else
        r->sigma_1 = r->principal_2[0], r->pos_1 = 1.0;

    // Squared equivalent stress at the relative depth z.
    auto v2 = [&](double z) {
        const double sx = an_x + z * bm_x, sy = an_y + z * bm_y, txy = an_xy + z * bm_xy;
        const double q = 1 - z * z;
        return sx * sx + sy * sy - sx * sy + 3 * (txy * txy + K * q * q);
    };
    const double v_1 = v2(-1.0), v_2 = v2(1.0);
    double       best = v_2, pos = 1.0;
    if (v_1 > v_2) best = v_1, pos = -1.0;

    // Interior maxima: the roots of 6 K z³ - M z + c = 0 with a negative
    // second derivative (M > 18 K z²).
    const double M = 6 * K - 3 * bm_xy * bm_xy - bm_x * bm_x - bm_y * bm_y + bm_x * bm_y;
    const double c =
        an_x * bm_x + an_y * bm_y - 0.5 * (an_x * bm_y + an_y * bm_x) + 3 * an_xy * bm_xy;
    if (M > 0) {
        double roots[3];
        int    n = 0;
        if (6 * K <= 0.000001 * M && 6 * K <= 0.000001 * std::fabs(c)) {
            if (M > 0.000001 * std::fabs(c)) roots[n++] = c / M;
        } else {
            const double Y = M / (18 * K), Z = c / (12 * K), sY = std::sqrt(Y);
            const double w = -Z / (Y * sY);
            if (std::fabs(w) > 1) {
                const double z = 2 * sY * std::cosh(std::acosh(std::fabs(w)) / 3);
                roots[n++] = Z > 0 ? -z : z;
            } else {
                const double th = std::acos(w) / 3;
                roots[n++] = 2 * sY * std::cos(th);
                roots[n++] = sY * (std::sqrt(3.0) * std::sin(th) - std::cos(th));
                roots[n++] = -sY * (std::sqrt(3.0) * std::sin(th) + std::cos(th));
            }
        }
        for (int k = 0; k < n; ++k) {
            const double z = roots[k];
            if (!(std::fabs(z) < 1) || !(M > 18 * K * z * z)) continue;
            const double v = v2(z);
            if (v > best) best = v, pos = z;
        }
    }
    r->sigma_v = std::sqrt(best);
    r->pos_v = pos;
    r->sigma_abs = std::fabs(r->sigma_2);
    r->pos_abs = r->pos_2;
    if (std::fabs(r->sigma_1) > r->sigma_abs) {
        r->sigma_abs = std::fabs(r->sigma_1);
        r->pos_abs = r->pos_1;
    }
    return 1;
}

int Plate_Stress_State_Of(const Design_Plate* plate, const Plate_Forces* f,
                          Plate_Stress_Record* r) {
    if (!plate || !f || !r) return 0;
    return Plate_Stress_State(*f, r, plate->t);
}

int Plate_Utilisations(int flags, const double strengths[4], const Plate_Stress_Record* r,
                       Plate_Utilisation* out) {
    if (!strengths || !r || !out) return 0;
    *out = Plate_Utilisation{};
    if ((flags & (0x4 | 0x100)) && strengths[0] > 0 && r->sigma_2 < 0)
        out->compression = -r->sigma_2 / strengths[0];
    if ((flags & (0x4 | 0x200)) && strengths[1] > 0 && r->sigma_1 > 0)
        out->tension = r->sigma_1 / strengths[1];
    if ((flags & 0x8) && strengths[2] > 0 && r->tau_max > 0) out->shear = r->tau_max / strengths[2];
    if ((flags & 0x10) && strengths[3] > 0 && r->sigma_v > 0)
        out->equivalent = r->sigma_v / strengths[3];
    if (out->compression > 0) out->governing = out->compression, out->position = r->pos_2;
    if (out->tension > out->governing) out->governing = out->tension, out->position = r->pos_1;
    if (out->shear > out->governing) out->governing = out->shear, out->position = r->pos_tau;
    if (out->equivalent > out->governing)
        out->governing = out->equivalent, out->position = r->pos_v;
    out->normal = out->compression > out->tension ? out->compression : out->tension;
    return 1;
}

int Check_Plate(const Design_Plate* plate, const Plate_Forces* f, Plate_Stress_Record* r,
                Plate_Utilisation* out) {
    if (!plate || !f || !r || !out) return 0;
    // Without a thickness the stresses would all be 0 and read as a pass.
    if (!(plate->t > 0) || !std::isfinite(plate->t)) {
        *r = Plate_Stress_Record{};
        *out = Plate_Utilisation{};
        return 0;
    }
    Plate_Stress_State(*f, r, plate->t);
    double    strengths[4] = {};
    const int known = Steel_Design_Strengths(plate->grade, 10 * plate->t, plate->gamma, strengths);
    if (!Plate_Utilisations(plate->flags, strengths, r, out)) return 0;
    return known && std::strcmp(Steel_Grade_Name(plate->grade), "?????") != 0 ? 1 : 0;
}
