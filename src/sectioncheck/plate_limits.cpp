#include "sectioncheck/plate_limits.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "profiles/section_forces.h"
#include "thinwall/computing_section.h"

namespace {

// beta_1, beta_2, beta_3 of EN 1999-1-1 Table 6.2: [outstand 0 / internal 1]
// [class A unwelded, A welded, B unwelded, B welded].
constexpr double kAlu_Beta[2][4][3] = {
    {{3, 4.5, 6}, {2.5, 4, 5}, {3.5, 4.5, 5}, {3, 3.5, 4}},
    {{11, 16, 22}, {9, 13, 18}, {13, 16.5, 18}, {10, 13.5, 15}},
};

const double* Alu_Beta(int flags, bool internal) {
    return Alu_Beta_Limits((flags & kPlate_Flag_Alu_Class_B) != 0,
                           (flags & kPlate_Flag_Alu_Welded) != 0, internal);
}

// k_sigma of EN 1993-1-5 Tables 4.1 (internal) and 4.2 (outstands).
double K_Sigma(int kind, double psi) {
    switch (kind) {
    case kPlate_Internal:
        return psi > 0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    case kPlate_Outstand_First: return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    case kPlate_Outstand_Second:
        return psi >= 0 ? 0.578 / (psi + 0.34) : 1.7 - 5 * psi + 17.1 * psi * psi;
    default: return 1;
    }
}

void Limits_DIN(int kind, Plate_Limits& l) {
    const double e = l.eps, e3 = l.eps_3, a = l.alpha, psi = l.psi, k = std::sqrt(l.k_sigma);
    switch (kind) {
    case kPlate_Internal:
        l.lim_1 = 32 * e / a;
        l.lim_2 = 37 * e / a;
        l.lim_3 = (psi > 0 ? 1 - 0.278 * psi - 0.025 * psi * psi : 1.0) * 27.1367 * e3 * k;
        break;
    case kPlate_Outstand_First:
    case kPlate_Outstand_Second:
        l.lim_1 = 9 * e;
        l.lim_2 = 11 * e;
        l.lim_3 = 19.6876 * e3 * k;
        l.alpha = 1;
        break;
    case kPlate_Tube:
        l.lim_1 = 50 * e * e;
        l.lim_2 = 70 * e * e;
        l.lim_3 = (90 - 10 * (psi + 1)) * e3 * e3;
        break;
    default: break;
    }
}

// Classes 1 and 2 of an internal plate of compressed share alpha, EN 1993-1-1
// Table 5.2: 396 eps / (13 alpha - 1), 456 eps / (13 alpha - 1) for alpha >
// 0.5 (2025: 126 eps / (5.5 alpha - 1), 188 eps / (6.53 alpha - 1)), else
// 36 eps / alpha, 41.5 eps / alpha.
void Internal_Limits_1_2(double alpha, bool edition_2025, Plate_Limits& l) {
    const double a = std::clamp(alpha, 0.01, 1.0), e = l.eps;
    if (a > 0.5) {
        l.lim_1 = edition_2025 ? 126 * e / (5.5 * a - 1) : 396 * e / (13 * a - 1);
        l.lim_2 = edition_2025 ? 188 * e / (6.53 * a - 1) : 456 * e / (13 * a - 1);
    } else {
        l.lim_1 = 36 * e / a;
        l.lim_2 = 41.5 * e / a;
    }
}

void Limits_EN1993(int kind, bool edition_2025, Plate_Limits& l) {
    const double e = l.eps, e3 = l.eps_3, a = l.alpha, psi = l.psi;
    switch (kind) {
    case kPlate_Internal:
        if (a > 0.5) {
            l.lim_1 = edition_2025 ? 126 * e / (5.5 * a - 1) : 396 * e / (13 * a - 1);
            l.lim_2 = edition_2025 ? 188 * e / (6.53 * a - 1) : 456 * e / (13 * a - 1);
        } else {
            l.lim_1 = 72 * e;
            l.lim_2 = 83 * e;
        }
        l.lim_3 = edition_2025 ? 38 * e3 / (0.608 + 0.343 * psi + 0.049 * psi * psi)
                               : 42 * e3 / (0.67 + 0.33 * psi);
        break;
    case kPlate_Outstand_First:
        l.lim_1 = 9 * e / a;
        l.lim_2 = 10 * e / a;
        l.lim_3 = 21 * e3 * std::sqrt(l.k_sigma);
        break;
    case kPlate_Outstand_Second:
        l.lim_1 = 9 * e / (a * std::sqrt(a));
        l.lim_2 = 10 * e / (a * std::sqrt(a));
        l.lim_3 = 21 * e3 * std::sqrt(l.k_sigma);
        break;
    case kPlate_Tube:
        l.lim_1 = 50 * e * e;
        l.lim_2 = 70 * e * e;
        l.lim_3 = edition_2025 ? 2520 * e3 * e3 / (5 * psi + 23) : 90 * e3 * e3;
        break;
    default: break;
    }
}

void Limits_EN1999(int kind, int flags, Plate_Limits& l) {
    const double e = l.eps, eta = 0.7 + 0.3 * l.psi;
    switch (kind) {
    case kPlate_Internal:
    case kPlate_Outstand_Second: {
        const double* b = Alu_Beta(flags, kind == kPlate_Internal);
        l.lim_1 = b[0] * e / eta;
        l.lim_2 = b[1] * e / eta;
        l.lim_3 = b[2] * e / eta;
        break;
    }
    case kPlate_Outstand_First: {
        const double* b = Alu_Beta(flags, false);
        l.lim_1 = b[0] * e;
        l.lim_2 = b[1] * e;
        l.lim_3 = b[2] * e;
        break;
    }
    case kPlate_Tube: {
        const double* b = Alu_Beta(flags, true);
        l.lim_1 = (b[0] * e) * (b[0] * e) / 9;
        l.lim_2 = (b[1] * e) * (b[1] * e) / 9;
        l.lim_3 = (b[2] * l.eps_3) * (b[2] * l.eps_3) / 9;
        break;
    }
    default: break;
    }
}

} // namespace

const double* Alu_Beta_Limits(bool class_b, bool welded, bool internal) {
    return kAlu_Beta[internal ? 1 : 0][(class_b ? 2 : 0) + (welded ? 1 : 0)];
}

int Plate_Class_Limits(const Plate_Record* plate, Plate_Limits* limits) {
    Plate_Limits l;
    if (limits) *limits = l;
    if (!plate) return 0;
    int kind = plate->kind;
    if (kind == kPlate_None) {
        l.k_sigma = 1;
        if (limits) *limits = l;
        return 1;
    }
    const int standard = plate->standard_word & 0xFFFF;
    // Compression positive; the first end becomes the more compressed one.
    double c_1 = -plate->sigma_1, c_2 = -plate->sigma_2;
    if (plate->sigma_2 < plate->sigma_1) {
        std::swap(c_1, c_2);
        if (kind == kPlate_Outstand_First)
            kind = kPlate_Outstand_Second;
        else if (kind == kPlate_Outstand_Second)
            kind = kPlate_Outstand_First;
    }
    // Without a yield strength there is no epsilon: the limits would be those
    // of the reference steel, a plate could pass that no limit was formed for.
    if (!(plate->f_y >= 0.001)) {
        if (limits) *limits = l;
        return c_1 > 0 ? -1 : 1;
    }
    const bool plastic =
        standard == kPlate_Standard_EN1993 && kind == kPlate_Internal && plate->alpha_plastic >= 0;
    const bool   edition_2025 = (plate->standard_word & kPlate_Edition_2025) != 0;
    const double base = (plate->flags & kPlate_Flag_Factor) ? plate->factor : 1.0;
    const double f_ref = standard == kPlate_Standard_DIN18800 ? 240.0
                         : standard == kPlate_Standard_EN1999 ? 250.0
                                                              : 235.0;
    double       eps = base * std::sqrt(f_ref / plate->f_y);
    if (plate->E > 0)
        eps *= std::sqrt(plate->E / (standard == kPlate_Standard_EN1999 ? 70000.0 : 210000.0));
    if (c_1 <= plate->f_y * 0.00001) {
        l.alpha = 0;
        l.psi = -1000;
        l.k_sigma = 1;
        // Compressed by the plastic distribution alone: classes 1 and 2 only.
        if (plastic && plate->alpha_plastic >= 0.01) {
            l.eps = l.eps_3 = eps;
            l.alpha = plate->alpha_plastic;
            Internal_Limits_1_2(l.alpha, edition_2025, l);
        }
        if (limits) *limits = l;
        return 1;
    }

    l.eps = eps;
    l.eps_3 = l.eps;
    const bool raise = standard == kPlate_Standard_DIN18800 ||
                       (standard == kPlate_Standard_EN1993 && (plate->flags & kPlate_Flag_Raise));
    if (raise && plate->f_yd > 0 && c_1 < plate->f_yd)
        l.eps_3 = l.eps * std::sqrt(plate->f_yd / c_1);

    l.psi = std::max(c_2 / c_1, -1.0);
    l.alpha = (l.psi >= 0 || (plate->flags & kPlate_Flag_Uniform)) ? 1.0 : 1.0 / (1.0 - l.psi);
    l.k_sigma = K_Sigma(kind, l.psi);

    switch (standard) {
    case kPlate_Standard_DIN18800: Limits_DIN(kind, l); break;
    case kPlate_Standard_EN1993:
        Limits_EN1993(kind, edition_2025, l);
        if (plastic) {
            l.alpha = plate->alpha_plastic;
            Internal_Limits_1_2(l.alpha, edition_2025, l);
        }
        break;
    case kPlate_Standard_EN1999: Limits_EN1999(kind, plate->flags, l); break;
    default: break;
    }
    if (limits) *limits = l;
    return 1;
}

int Classify_Section_Plates(const Plate_Class_Parameters* parameters,
                            double                        result[kPlate_Result_Size]) {
    if (result) std::fill(result, result + kPlate_Result_Size, 0.0);
    if (!result || !parameters) return 0;

    // The plate look-up reads the installed stress record: the chosen list for
    // the duration of the loop.
    Section_Stress_Data* const previous = Section_Stress_Target();
    if (parameters->plates)
        Set_Section_Stress_Target(const_cast<Section_Stress_Data*>(parameters->plates));
    const Section_Stress_Data& list = *Section_Stress_Target();
    const int                  n = std::clamp(list.n_plates, 0, kSection_Max_Plates);
    int                        status = 1;
    for (int i = 0; i < n && status == 1; ++i) {
        double    s_1 = 0, s_2 = 0;
        const int kind = Get_Section_Plate(i, nullptr, &s_1, &s_2);
        if (kind == kPlate_None) continue;
        Plate_Record plate;
        plate.standard_word = parameters->standard_word;
        plate.flags = parameters->flags;
        plate.kind = kind;
        plate.f_y = parameters->f_y;
        plate.E = parameters->E;
        plate.f_yd = parameters->f_yd;
        plate.sigma_1 = s_1;
        plate.sigma_2 = s_2;
        plate.factor = parameters->factor;
        if (parameters->alpha_plastic && i < parameters->n_alpha_plastic)
            plate.alpha_plastic = parameters->alpha_plastic[i];
        Plate_Limits l;
        const int    formed = Plate_Class_Limits(&plate, &l);
        if (formed < 0) {
            status = 0;
            break;
        }
        if (formed == 0) continue;
        int group = 0;
        if (kind == kPlate_Outstand_First || kind == kPlate_Outstand_Second)
            group = kPlate_Result_Outstand;
        else if (kind == kPlate_Internal || kind == kPlate_Tube)
            group = kPlate_Result_Internal;
        else
            continue;
        const double r = std::max(list.plate[i].c_t, 0.0);
        const double lim[3] = {l.lim_1, l.lim_2, l.lim_3};
        for (int j = 0; j < 3; ++j) {
            if (!(lim[j] > 0)) continue;
            const double U = r / lim[j];
            if (U > result[group + j]) {
                result[group + j] = U;
                if (U > result[kPlate_Result_All + j]) {
                    result[kPlate_Result_All + j] = U;
                    result[kPlate_Result_Eps + j] = j < 2 ? l.eps : l.eps_3;
                }
            }
        }
        if ((parameters->flags & kPlate_Flag_Raise) && l.eps_3 > 0) {
            const double G_3 = result[group + 2];
            if (l.eps * G_3 / l.eps_3 > 1)
                result[kPlate_Result_G3_Square] =
                    std::max(result[kPlate_Result_G3_Square], G_3 * G_3);
        }
    }
    Set_Section_Stress_Target(previous == Section_Stress_Own() ? nullptr : previous);
    if (status == 0) std::fill(result, result + kPlate_Result_Size, 0.0);
    return status;
}

namespace {

// The share of the stretch from g_1 to g_2 (linear) where g lies below g_0.
double Share_Below(double g_1, double g_2, double g_0) {
    if (std::fabs(g_2 - g_1) <= 1e-12 * (std::fabs(g_1) + std::fabs(g_2)) + 1e-300)
        return g_1 < g_0 ? 1.0 : 0.0;
    const double t = std::clamp((g_0 - g_1) / (g_2 - g_1), 0.0, 1.0);
    return g_1 < g_2 ? t : 1 - t;
}

} // namespace

void Section_Plates_Plastic_Alpha(double N, double M_y, double M_z, double f_yd, double* alpha,
                                  int n) {
    if (!alpha) return;
    std::fill(alpha, alpha + std::max(n, 0), -1.0);
    if (!(f_yd > 0) || (std::fabs(M_y) < 0.0001 && std::fabs(M_z) < 0.0001)) return;
    const Computing_Section& cs = *Get_Computing_Section();
    Section_Stress_Data&     sd = *Section_Stress_Target();
    // The stresses of the moments alone (linear over the section, compression
    // where they are small); those of the caller's forces come back after.
    const auto saved = std::make_unique<Section_Point_Stresses>(sd.stress);
    struct Restore {
        Section_Stress_Data&          sd;
        const Section_Point_Stresses& s;
        ~Restore() { sd.stress = s; }
    } restore{sd, *saved};
    Calc_Section_Point_Stresses(0, 0, 0, 0, 100 * M_y, 100 * M_z, 0, 0);
    const int points = std::clamp(sd.n_points, 0, kSection_Max_Check_Points);
    auto      g = [&](int point) {
        return point >= 0 && point < points ? sd.stress.value[kStress_Sigma][point] : 0.0;
    };
    struct Stretch {
        double area, g_a, g_e;
    };
    std::vector<Stretch> lines;
    double               A = 0, g_lo = 0, g_hi = 0;
    const int            n_lines = std::clamp(cs.n_lines, 0, kComputing_Section_Max_Lines);
    for (int l = 0; l < n_lines; ++l) {
        const Computing_Section_Line& line = cs.line[l];
        if (line.node_a < 0 || line.node_e < 0 || line.node_a >= cs.n_nodes ||
            line.node_e >= cs.n_nodes || 33 * l + 30 >= points)
            continue;
        const Computing_Section_Node &a = cs.node[line.node_a], &e = cs.node[line.node_e];
        const double                  area = std::hypot(e.y - a.y, e.z - a.z) * line.t;
        if (!(area > 0)) continue;
        const Stretch s{area, g(33 * l), g(33 * l + 30)};
        g_lo = lines.empty() ? std::min(s.g_a, s.g_e) : std::min({g_lo, s.g_a, s.g_e});
        g_hi = lines.empty() ? std::max(s.g_a, s.g_e) : std::max({g_hi, s.g_a, s.g_e});
        lines.push_back(s);
        A += area;
    }
    if (!(A > 0) || !(g_hi > g_lo)) return;
    // f_yd (A_c - A_t) = -N (kN, kN/cm²): A_c = (A - N / f) / 2.
    const double A_c = (A - N / (f_yd / 10)) / 2;
    double       g_0 = 0;
    if (A_c <= 0) {
        g_0 = g_lo - 1;
    } else if (A_c >= A) {
        g_0 = g_hi + 1;
    } else {
        double lo = g_lo, hi = g_hi;
        for (int i = 0; i < 200 && hi - lo > 1e-13 * (std::fabs(g_lo) + std::fabs(g_hi)); ++i) {
            const double mid = (lo + hi) / 2;
            double       below = 0;
            for (const Stretch& s : lines) below += s.area * Share_Below(s.g_a, s.g_e, mid);
            (below < A_c ? lo : hi) = mid;
        }
        g_0 = (lo + hi) / 2;
    }
    const int plates = std::min(std::clamp(sd.n_plates, 0, kSection_Max_Plates), n);
    for (int i = 0; i < plates; ++i) {
        const Section_Plate& p = sd.plate[i];
        if (p.support != kPlate_Internal) continue;
        // The plate's ends between its check points, as Get_Section_Plate takes them.
        const double a = g(p.point[0]), e = g(p.point[1]);
        double       g_1 = a * (1 - p.end[0]) + e * p.end[0];
        double       g_2 = e * (1 - p.end[1]) + a * p.end[1];
        // alpha belongs to the width c = (c/t) t that the limits judge: the
        // middle of a plate whose ends reach into the corners.
        const int q_0 = p.point[0], q_1 = p.point[1];
        if (q_0 >= 0 && q_0 < points && q_1 >= 0 && q_1 < points && i < n_lines) {
            const Section_Check_Point &from = sd.point[q_0], &to = sd.point[q_1];
            const double               L =
                std::hypot(to.y - from.y, to.z - from.z) * std::fabs(1 - p.end[0] - p.end[1]);
            const double c = std::max(p.c_t, 0.0) * cs.line[i].t;
            if (c > 0 && c < L) {
                const double s = (1 - c / L) / 2, d = g_2 - g_1;
                g_1 += s * d;
                g_2 -= s * d;
            }
        }
        alpha[i] = Share_Below(g_1, g_2, g_0);
    }
}
