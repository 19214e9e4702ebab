// The plastic roads of the member check (partial internal forces of
// I-sections, plastic limit stresses of the outline, partial internal forces
// of the line model) against hand calculations: the rigid-plastic capacity of
// an angle about its principal axis, worked out here from the polygon of its
// outline, and the elastic road of the same section, which no plastic road
// may exceed.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "printout/zoz_capture.h"
#include "sectioncheck/ipe300_fixture.h"
#include "sectioncheck/member_section_check.h"
#include "sectioncheck/section_general_check.h"
#include "support/printout_lines.h"

namespace {

// ---- Hand calculation: sections as polygons, f_y 235 N/mm², mm ----

struct Pt {
    double y, z;
};

// int 1, int y, int z over a polygon (either sense of turning).
struct Moments {
    double A = 0, S_y = 0, S_z = 0;
};

Moments Integrate(const std::vector<Pt>& p) {
    Moments m;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt&    a = p[i];
        const Pt&    b = p[(i + 1) % p.size()];
        const double c = a.y * b.z - b.y * a.z;
        m.A += c / 2;
        m.S_y += (a.y + b.y) * c / 6;
        m.S_z += (a.z + b.z) * c / 6;
    }
    if (m.A < 0) m.A = -m.A, m.S_y = -m.S_y, m.S_z = -m.S_z;
    return m;
}

// int y², int z², int y z about the origin.
void Second_Moments(const std::vector<Pt>& p, double* yy, double* zz, double* yz) {
    double s = 0;
    *yy = *zz = *yz = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt&    a = p[i];
        const Pt&    b = p[(i + 1) % p.size()];
        const double c = a.y * b.z - b.y * a.z;
        s += c;
        *yy += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
        *zz += (a.z * a.z + a.z * b.z + b.z * b.z) * c / 12;
        *yz += (a.y * b.z + 2 * a.y * a.z + 2 * b.y * b.z + b.y * a.z) * c / 24;
    }
    if (s < 0) *yy = -*yy, *zz = -*zz, *yz = -*yz;
}

// The part of a convex-or-not polygon with n.x <= c (Sutherland-Hodgman).
std::vector<Pt> Clip(const std::vector<Pt>& p, double ny, double nz, double c) {
    std::vector<Pt> out;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt&    a = p[i];
        const Pt&    b = p[(i + 1) % p.size()];
        const double da = ny * a.y + nz * a.z - c, db = ny * b.y + nz * b.z - c;
        if (da <= 0) out.push_back(a);
        if (da * db < 0) {
            const double t = da / (da - db);
            out.push_back({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
        }
    }
    return out;
}

// A section with its centroid at the origin, and its major principal axis:
// eta = (cos a, sin a), I_eta the greater principal moment, zeta normal to it.
struct Hand_Section {
    std::vector<Pt> outline;
    double          A, alpha, I_eta, I_zeta;
};

Hand_Section Centred(std::vector<Pt> p) {
    const Moments m = Integrate(p);
    for (Pt& q : p) q.y -= m.S_y / m.A, q.z -= m.S_z / m.A;
    double yy, zz, yz;
    Second_Moments(p, &yy, &zz, &yz);
    // I_y = int z², I_z = int y²: the major axis at 2a = atan2(-2 I_yz, I_y - I_z).
    const double alpha = std::atan2(-2 * yz, zz - yy) / 2;
    const double r = std::hypot((zz - yy) / 2, yz);
    return {p, m.A, alpha, (zz + yy) / 2 + r, (zz + yy) / 2 - r};
}

// sigma = M_eta zeta / I_eta - M_zeta eta / I_zeta at the worst corner, over f_y; Nmm.
double Elastic_U(const Hand_Section& s, double M_eta, double M_zeta = 0) {
    const double c = std::cos(s.alpha), sn = std::sin(s.alpha);
    double       worst = 0;
    for (const Pt& q : s.outline) {
        const double eta = q.y * c + q.z * sn, zeta = q.z * c - q.y * sn;
        worst = std::fmax(worst, std::fabs(M_eta * zeta / s.I_eta - M_zeta * eta / s.I_zeta));
    }
    return worst / 235;
}

// The rigid-plastic moment vector (M_eta, M_zeta) = f_y (int sigma zeta, -int sigma eta) of
// the stress +f_y on the side n.x > c and -f_y below, the neutral axis of normal
// (cos b, sin b) halving the area.
void Plastic_Moments(const Hand_Section& s, double b, double* M_eta, double* M_zeta) {
    const double ny = std::cos(b), nz = std::sin(b);
    double       lo = -1e4, hi = 1e4;
    for (int i = 0; i < 200; ++i) {
        const double c = (lo + hi) / 2;
        (Integrate(Clip(s.outline, ny, nz, c)).A < s.A / 2 ? lo : hi) = c;
    }
    const Moments below = Integrate(Clip(s.outline, ny, nz, lo));
    // Above minus below; the whole section's first moments are zero.
    const double M_y = 235 * -2 * below.S_z, M_z = -235 * -2 * below.S_y;
    const double ca = std::cos(s.alpha), sa = std::sin(s.alpha);
    *M_eta = M_y * ca + M_z * sa;
    *M_zeta = M_z * ca - M_y * sa;
}

// The rigid-plastic utilisation of the moments (M_eta, M_zeta): the neutral
// axis whose moment vector points along them, found by bisection on its turn.
double Plastic_U(const Hand_Section& s, double M_eta, double M_zeta = 0) {
    const double M = std::hypot(M_eta, M_zeta), ue = M_eta / M, uz = M_zeta / M;
    // the component of the plastic moment across the load, and along it
    auto across = [&](double b, double* along) {
        double e = 0, z = 0;
        Plastic_Moments(s, b, &e, &z);
        *along = e * ue + z * uz;
        return z * ue - e * uz;
    };
    const int n = 720;
    double    prev_b = 0, prev_along = 0, prev_x = across(0, &prev_along);
    for (int i = 1; i <= n; ++i) {
        const double b = 2 * M_PI * i / n;
        double       along = 0;
        const double x = across(b, &along);
        if (along > 0 && prev_along > 0 && (x <= 0) != (prev_x <= 0)) {
            double lo = prev_b, hi = b, x_lo = prev_x;
            for (int k = 0; k < 60; ++k) {
                const double mid = (lo + hi) / 2, xm = across(mid, &along);
                if ((xm <= 0) == (x_lo <= 0))
                    lo = mid, x_lo = xm;
                else
                    hi = mid;
            }
            across(lo, &along);
            return M / along;
        }
        prev_b = b, prev_along = along, prev_x = x;
    }
    return 0;
}

// An angle as the program lays it: the leg h x t_w upright on the right (z
// downwards), the leg b x t_f along the bottom, the heel at the origin.
Hand_Section Angle(double h, double t_w, double b, double t_f) {
    return Centred({{0, 0}, {-b, 0}, {-b, -t_f}, {-t_w, -t_f}, {-t_w, -h}, {0, -h}});
}

// ---- The program's roads ----

class PlasticRoads : public IPE300 {
protected:
    void SetUp() override {
        IPE300::SetUp();
        // The line model registers its method with the first check of a process.
        Reset_Section_General_Check_State();
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override {
        std::filesystem::current_path(old_cwd_);
        IPE300::TearDown();
    }
    // A parametrised profile in S235 with its values.
    static Profil Shape(int type, double h, double t_w, double b, double t_f) {
        Profil p;
        Init_Profil(&p);
        Material_Reset(&p.grade);
        p.type = type;
        p.h = h, p.t_w = t_w, p.b_fo = p.b_fu = b, p.t_fo = p.t_fu = t_f;
        p.b_uo = p.b_uu = 20, p.a_o = p.a_u = 4;
        EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0) << type;
        return p;
    }
    // The utilisation of a method (0 elastic, 1 to 3 plastic), -1 when the
    // road refused or verified nothing; kN, kNm.
    static double U(Profil& p, int method, double N, double M_y, double M_z) {
        double                   u = -1, u_max = 0, s_max, s_min, tau, s_v, m_limit;
        const Member_Check_Slots s{&u_max, &u, nullptr, &s_max, &s_min, &tau, &s_v, &m_limit};
        const Section_Check_Word w =
            Check_Section(&p, 1.0, 0, 0, 1, method, N, M_y, M_z, 0, 0, 0, 0, 0, s, nullptr, 0);
        return w & kMember_Verified ? u : -1;
    }
    Scratch_Dir           dir_;
    std::filesystem::path old_cwd_;
};

constexpr int kMethods[] = {1, 2, 3};

} // namespace

// L 150 x 75 x 10 under M_y = 10 kNm about its major principal axis
// (alpha = 0.2599 rad from the long leg): elastic U = M zeta_max / (I_eta f_y)
// = 0.772; the rigid-plastic capacity of the outline is M_pl = 22.16 kNm,
// U = 0.451. Every plastic road lies on or above that lower bound; the line
// model's inscribed yield surfaces keep it up to 2 % above.
TEST_F(PlasticRoads, UnequalAngleBendsAboutItsPrincipalAxis) {
    const Hand_Section hand = Angle(150, 10, 75, 10);
    ASSERT_NEAR(hand.alpha, 0.2599, 1e-4);
    const double U_el = Elastic_U(hand, 10e6), U_pl = Plastic_U(hand, 10e6);
    ASSERT_NEAR(U_el, 0.772, 5e-4);
    ASSERT_NEAR(U_pl, 0.451, 5e-4);
    Profil p = Shape(PROFIL_ANGLE, 150, 10, 75, 10);
    EXPECT_NEAR(U(p, 0, 0, 10, 0), U_el, 1e-3 * U_el);
    for (int method : kMethods) {
        SCOPED_TRACE(method);
        const double u = U(p, method, 0, 10, 0);
        EXPECT_GE(u, U_pl * (1 - 1e-3));
        EXPECT_LE(u, U_pl * 1.02);
    }
}

// The same angle under M_y and M_z about its principal axes, of both signs:
// the elastic road matches sigma = M_eta zeta / I_eta - M_zeta eta / I_zeta,
// the plastic limit stresses the rigid-plastic capacity of the outline, and
// the two partial internal forces methods, lower bounds with fewer freedoms
// (up to 11 % more for M_y = 10, M_z = 5), lie between the two.
TEST_F(PlasticRoads, UnequalAngleUnderBothMoments) {
    const Hand_Section hand = Angle(150, 10, 75, 10);
    Profil             p = Shape(PROFIL_ANGLE, 150, 10, 75, 10);
    struct Moments_Case {
        double M_y, M_z; // kNm
    };
    const Moments_Case cases[] = {{10, 5}, {10, -5}, {-10, 5}, {0, 5}, {0, -5}};
    for (const Moments_Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.M_y << " " << c.M_z);
        const double U_el = Elastic_U(hand, c.M_y * 1e6, c.M_z * 1e6);
        const double U_pl = Plastic_U(hand, c.M_y * 1e6, c.M_z * 1e6);
        EXPECT_NEAR(U(p, 0, 0, c.M_y, c.M_z), U_el, 1e-3 * U_el);
        const double outline = U(p, 2, 0, c.M_y, c.M_z);
        EXPECT_GE(outline, U_pl * (1 - 1e-3));
        EXPECT_LE(outline, U_pl * 1.01);
        for (int method : {1, 3}) {
            SCOPED_TRACE(method);
            const double u = U(p, method, 0, c.M_y, c.M_z);
            EXPECT_GE(u, U_pl * (1 - 1e-3));
            EXPECT_LE(u, U_el);
        }
    }
}

// Equal angles have equal I_y and I_z; M_y then acts about the major axis on
// every road (alpha = +-pi/4), whatever the rounding of the two moments:
// the elastic road gives M zeta_max / I_major, the plastic roads the
// rigid-plastic capacity about the same axis.
TEST_F(PlasticRoads, EqualAngleBendsAboutTheSameAxisOnEveryRoad) {
    struct Case {
        double b, t;
    };
    const Case cases[] = {{50, 5}, {80, 8}, {100, 10}, {150, 10}, {150, 12}, {200, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.b << " x " << c.t);
        const Hand_Section hand = Angle(c.b, c.t, c.b, c.t);
        const double       M_pl = 1 / Plastic_U(hand, 1);
        const double       M = 0.4 * M_pl * 1e-6; // kNm
        Profil             p = Shape(PROFIL_ANGLE, c.b, c.t, c.b, c.t);
        const double       U_el = Elastic_U(hand, M * 1e6);
        EXPECT_NEAR(U(p, 0, 0, M, 0), U_el, 1e-3 * U_el);
        for (int method : kMethods) {
            SCOPED_TRACE(method);
            const double u = U(p, method, 0, M, 0);
            EXPECT_GE(u, 0.4 * (1 - 1e-3));
            EXPECT_LE(u, 0.4 * 1.02);
        }
    }
}

// For the same forces a plastic utilisation is never above the elastic one:
// the elastic stresses are one admissible state of the plastic methods. Every
// parametrised type with a plastic road, moments of both signs about both
// axes and with normal forces, scaled to an elastic U of 0.7.
TEST_F(PlasticRoads, PlasticNeverAboveElastic) {
    struct Forces {
        double n, m_y, m_z; // N / N_pl and moments per A f_y h / 4
    };
    const Forces forces[] = {{0, 1, 0},      {0, -1, 0},      {0, 0, 1},    {0, 0, -1},
                             {0, 1, 0.5},    {0, 1, -0.5},    {0, -1, 0.5}, {0, -1, -0.5},
                             {-0.3, 1, 0.2}, {0.3, -0.5, 0.5}};
    int          checked = 0;
    for (int type = 0; type < kProfil_Type_Count; ++type) {
        SCOPED_TRACE(Profil_Type_Names[type]);
        Profil p;
        if (type == PROFIL_DEFAULT || type == PROFIL_ROUND) continue; // no plastic road
        if (type == PROFIL_FLAT)
            p = Shape(type, 200, 20, 0, 0);
        else if (type == PROFIL_TUBE)
            p = Shape(type, 219.1, 8, 0, 0);
        else
            p = Shape(type, 200, 8, 100, 12);
        for (const Forces& f : forces) {
            SCOPED_TRACE(testing::Message() << f.n << " " << f.m_y << " " << f.m_z);
            // The line model's plates carry no bending through their
            // thickness: a flat bar has no M_z capacity on that road.
            if (type == PROFIL_FLAT && f.m_z != 0) continue;
            const double N_pl = p.A * 0.235, M_0 = N_pl * p.h / 4000; // kN, kNm
            const double u_1 = U(p, 0, f.n * N_pl, f.m_y * M_0, f.m_z * M_0);
            ASSERT_GT(u_1, 0);
            const double k = 0.7 / u_1, N = k * f.n * N_pl, M_y = k * f.m_y * M_0,
                         M_z = k * f.m_z * M_0;
            const double u_el = U(p, 0, N, M_y, M_z);
            ASSERT_NEAR(u_el, 0.7, 1e-6);
            for (int method : kMethods) {
                SCOPED_TRACE(method);
                const double u = U(p, method, N, M_y, M_z);
                if (u < 0) continue; // a refused road
                EXPECT_LE(u, u_el * (1 + 1e-6));
                EXPECT_GT(u, 0.3);
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 350);
}

// RHS 200 x 100 x 8 under N = -150.24 kN, M_y = 14.198 kNm, M_z = 5.767 kNm,
// no bimoment: the zero-bimoment optimum of the outline with its closed-cell
// warping is lambda = 2.558, that of the centre-line walls 2.520 (the line
// model's own test works it out). The limit stresses of the outline reach
// the first, the line model approaches the second from below; the two roads
// lie within those 1.5 % and the linearisation's 1 %.
TEST_F(PlasticRoads, RectangularHollowSectionUnderBiaxialBending) {
    Profil       p = Shape(PROFIL_RHS, 200, 8, 100, 8);
    const double outline = 1 / U(p, 2, -150.24, 14.198, 5.767);
    const double lines = 1 / U(p, 3, -150.24, 14.198, 5.767);
    EXPECT_NEAR(outline, 2.558, 0.002 * 2.558);
    EXPECT_LE(lines, 2.520 * (1 + 1e-3));
    EXPECT_GE(lines, 2.520 * (1 - 0.01));
    EXPECT_NEAR(lines / outline, 1, 0.025);
}
