#include "profiles/section_forces.h"

#include "profiles/section_line_models.h"
#include "thinwall/computing_section.h"
#include "thinwall/section_link.h"

#include <algorithm>
#include <cmath>

static_assert(kSection_Max_Check_Points == kComputing_Section_Max_Points);
static_assert(kSection_Max_Plates == kComputing_Section_Max_Lines);

namespace {

Section_Stress_Data  g_own{};
Section_Stress_Data* g_target = nullptr;

struct Actions {
    double n, v_y, v_z, m_x, m_y, m_z, a_7, a_8;
};

// (V_y, V_z) and (M_y, M_z) turned by the angle of cos c and sin s.
void Turn(Actions& f, double c, double s) {
    const double v_y = f.v_y * c + f.v_z * s, v_z = f.v_z * c - f.v_y * s;
    const double m_y = f.m_y * c + f.m_z * s, m_z = f.m_z * c - f.m_y * s;
    f.v_y = v_y, f.v_z = v_z, f.m_y = m_y, f.m_z = m_z;
}

// The resultant forms of sections without preferred axes: modes 5 to 7.
void Resultant_Shear(Actions& f) {
    f.v_z = std::hypot(f.v_y, f.v_z);
    f.v_y = 0;
    f.m_x = std::fabs(f.m_x);
}

void Resultant_Moment(Actions& f) {
    f.m_y = std::hypot(f.m_y, f.m_z);
    f.m_z = 0;
}

void Shift(Actions& f, double y_1, double z_1, double y_2, double z_2) {
    const double dy = y_1 - y_2, dz = z_1 - z_2;
    f.m_y += f.n * dz;
    f.m_z -= f.n * dy;
    f.m_x += f.v_z * dy - f.v_y * dz;
}

Actions Read(double* n, double* v_y, double* v_z, double* m_x, double* m_y, double* m_z,
             double* a_7, double* a_8) {
    return {*n, *v_y, *v_z, *m_x, *m_y, *m_z, *a_7, *a_8};
}

void Write(const Actions& f, double* n, double* v_y, double* v_z, double* m_x, double* m_y,
           double* m_z, double* a_7, double* a_8) {
    *n = f.n, *v_y = f.v_y, *v_z = f.v_z, *m_x = f.m_x, *m_y = f.m_y, *m_z = f.m_z, *a_7 = f.a_7,
    *a_8 = f.a_8;
}

// The force modes the transformation and the point stresses share: 2 turned
// by (c, s), 5 the resultant shear, 6 that turned, 7 the resultant shear and
// moment; false for any other mode, the actions untouched.
bool Resolve_In_Mode(Actions& f, int mode, double c, double s) {
    switch (mode) {
    case 2: Turn(f, c, s); return true;
    case 5: Resultant_Shear(f); return true;
    case 6:
        Resultant_Shear(f);
        Turn(f, c, s);
        return true;
    case 7:
        Resultant_Shear(f);
        Resultant_Moment(f);
        return true;
    default: return false;
    }
}

} // namespace

Section_Stress_Data* Section_Stress_Target() {
    return g_target ? g_target : &g_own;
}

void Set_Section_Stress_Target(Section_Stress_Data* data) {
    g_target = data;
}

Section_Stress_Data* Section_Stress_Own() {
    return &g_own;
}

void Transform_Section_Forces(double* n, double* v_y, double* v_z, double* m_x, double* m_y,
                              double* m_z, double* a_7, double* a_8, double angle, int mode) {
    if (!n || !v_y || !v_z || !m_x || !m_y || !m_z || !a_7 || !a_8) return;
    Actions f = Read(n, v_y, v_z, m_x, m_y, m_z, a_7, a_8);
    switch (mode) {
    case 1:
    case 3:
    case 4: break;
    default:
        if (!Resolve_In_Mode(f, mode, std::cos(angle), std::sin(angle))) f = Actions{};
        break;
    }
    Write(f, n, v_y, v_z, m_x, m_y, m_z, a_7, a_8);
}

static int Calc_Point_Stresses_Of_Target(double n, double v_y, double v_z, double m_x, double m_y,
                                         double m_z, double a_7, double a_8) {
    Section_Stress_Data&    s = *Section_Stress_Target();
    Section_Point_Stresses& r = s.stress;
    for (int k = 0; k < 3; ++k) {
        r.minimum[k] = r.maximum[k] = r.largest[k] = 0;
        r.min_point[k] = r.max_point[k] = r.largest_point[k] = 0;
    }
    const int count = std::clamp(s.n_points, 0, kSection_Max_Check_Points);
    if (count == 0) return 0;

    Actions f{n, v_y, v_z, m_x, m_y, m_z, a_7, a_8};
    switch (s.mode) {
    case 1:
    case 3: break;
    case 4:
        if (std::fabs(s.force_angle) > 0.001) {
            // M_y and V_z about the given axes onto the principal axes, with
            // j = -I_yz / I_y the coupling of the centroidal second moments.
            const double I_y = s.values ? s.values[kDWQB_V_I_Y] : 0.0;
            const double I_yz = s.values ? s.values[kDWQB_V_I_YZ] : 0.0;
            const double j = std::fabs(I_y) > 1e-12 ? -I_yz / I_y : 0.0;
            const double c = s.force_cos, sn = s.force_sin;
            f.m_z = m_y * (j * c - sn);
            f.m_y = m_y * (c + j * sn);
            f.v_y = v_z * (sn - j * c);
            f.v_z = v_z * (c + j * sn);
        }
        break;
    default:
        if (!Resolve_In_Mode(f, s.mode, s.force_cos, s.force_sin)) f = Actions{};
        break;
    }

    for (int i = 0; i < count; ++i) {
        const Section_Check_Point& p = s.point[i];
        const double sigma = f.n * p.c_n + f.m_y * p.c_m_y + f.m_z * p.c_m_z + f.a_8 * p.c_8;
        const double tau = f.v_y * p.c_v_y + f.v_z * p.c_v_z + f.m_x * p.c_m_x + f.a_7 * p.c_7;
        r.value[kStress_Sigma][i] = sigma;
        r.value[kStress_Tau][i] = tau;
        r.value[kStress_Comparison][i] = std::sqrt(sigma * sigma + 3 * tau * tau);
    }
    for (int k = 0; k < 3; ++k) {
        const double* v = r.value[k];
        r.minimum[k] = r.maximum[k] = v[0];
        for (int i = 1; i < count; ++i) {
            if (v[i] < r.minimum[k]) r.minimum[k] = v[i], r.min_point[k] = i;
            if (v[i] > r.maximum[k]) r.maximum[k] = v[i], r.max_point[k] = i;
        }
        const bool low = std::fabs(r.minimum[k]) > std::fabs(r.maximum[k]);
        r.largest[k] = low ? std::fabs(r.minimum[k]) : std::fabs(r.maximum[k]);
        r.largest_point[k] = low ? r.min_point[k] : r.max_point[k];
    }
    return 0;
}

int Calc_Section_Point_Stresses(double n, double v_y, double v_z, double m_x, double m_y,
                                double m_z, double a_7, double a_8) {
    const int result = Calc_Point_Stresses_Of_Target(n, v_y, v_z, m_x, m_y, m_z, a_7, a_8);
    if (Section_Stress_Target() == &g_own) {
        // The module's own record stands for the computing section.
        const Section_Point_Stresses& r = g_own.stress;
        Computing_Section_Stresses&   c = Get_Computing_Section()->stress;
        for (int k = 0; k < 3; ++k) {
            std::copy_n(r.value[k], kSection_Max_Check_Points, c.value[k]);
            c.minimum[k] = r.minimum[k], c.maximum[k] = r.maximum[k], c.largest[k] = r.largest[k];
            c.min_point[k] = r.min_point[k], c.max_point[k] = r.max_point[k];
            c.largest_point[k] = r.largest_point[k];
        }
    }
    return result;
}

int Calc_Section_Point_Stresses_7(double n, double v_y, double v_z, double m_x, double m_y,
                                  double m_z, double a_8) {
    return Calc_Section_Point_Stresses(n, v_y, v_z, m_x, m_y, m_z, 0.0, a_8);
}

int Get_Section_Plate(int index, double* c_t, double* sigma_1, double* sigma_2) {
    const Section_Stress_Data& s = *Section_Stress_Target();
    double                     ct = 0, s1 = 0, s2 = 0;
    int                        kind = kPlate_None;
    if (index >= 0 && index < std::min(s.n_plates, kSection_Max_Plates) &&
        s.plate[index].support != kPlate_None) {
        const Section_Plate& p = s.plate[index];
        kind = p.support;
        ct = std::max(p.c_t, 1.0);
        const int n = std::clamp(s.n_points, 0, kSection_Max_Check_Points);
        auto      sigma = [&](int point) {
            return point >= 0 && point < n ? 10.0 * s.stress.value[kStress_Sigma][point] : 0.0;
        };
        const double a = sigma(p.point[0]), e = sigma(p.point[1]);
        s1 = a * (1 - p.end[0]) + e * p.end[0];
        s2 = e * (1 - p.end[1]) + a * p.end[1];
    }
    if (c_t) *c_t = ct;
    if (sigma_1) *sigma_1 = s1;
    if (sigma_2) *sigma_2 = s2;
    return kind;
}

int Set_Section_Plates_Round_Wall(double c_t) {
    Section_Stress_Data& s = *Section_Stress_Target();
    const int            n = std::clamp(s.n_plates, 0, kSection_Max_Plates);
    Computing_Section&   cs = *Get_Computing_Section();
    const bool           own = &s == Section_Stress_Own();
    int                  count = 0;
    for (int i = 0; i < n; ++i) {
        if (s.plate[i].support == kPlate_None) continue;
        s.plate[i].support = kPlate_Tube;
        s.plate[i].c_t = c_t;
        if (own && i < cs.n_plates && i < kComputing_Section_Max_Lines) {
            cs.plate[i].support = kPlate_Tube;
            cs.plate[i].c_t = c_t;
        }
        ++count;
    }
    return count;
}

void Shift_Rotate_Section_Forces(double y_1, double z_1, double y_2, double z_2, double angle,
                                 double* n, double* v_y, double* v_z, double* m_x, double* m_y,
                                 double* m_z, double* a_7, double* a_8) {
    if (!n || !v_y || !v_z || !m_x || !m_y || !m_z || !a_7 || !a_8) return;
    Actions f = Read(n, v_y, v_z, m_x, m_y, m_z, a_7, a_8);
    Shift(f, y_1, z_1, y_2, z_2);
    Turn(f, std::cos(angle), std::sin(angle));
    Write(f, n, v_y, v_z, m_x, m_y, m_z, a_7, a_8);
}

void Rotate_Shift_Section_Forces(double y_1, double z_1, double y_2, double z_2, double angle,
                                 double* n, double* v_y, double* v_z, double* m_x, double* m_y,
                                 double* m_z, double* a_7, double* a_8) {
    if (!n || !v_y || !v_z || !m_x || !m_y || !m_z || !a_7 || !a_8) return;
    Actions f = Read(n, v_y, v_z, m_x, m_y, m_z, a_7, a_8);
    Turn(f, std::cos(angle), std::sin(angle));
    Shift(f, y_1, z_1, y_2, z_2);
    Write(f, n, v_y, v_z, m_x, m_y, m_z, a_7, a_8);
}
