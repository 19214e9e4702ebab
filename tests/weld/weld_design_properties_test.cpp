// Properties of the weld design to EN 1993-1-8 4.5 that hold across shapes,
// checked over tables of profiles, weld sets, methods, shear splits and load
// combinations, with closed forms of all-round welds as outside oracles:
//   - the simplified method (4.5.3.3) is never less conservative than the
//     directional method (4.5.3.2) for the same weld and forces;
//   - a symmetric weld group gives the same utilisation for mirrored forces;
//   - the elastic distribution is linear: forces times k give U times |k|,
//     and no forces give no utilisation and no verdict;
//   - all-round welds of a flat bar, a rectangular and a circular hollow
//     section under one force agree with the hand formulas of the throat
//     stresses, with beta_w of EN 1993-1-8 Table 4.1;
//   - a throat or a plate thickness that cannot be meant gets no verdict;
//   - a printed utilisation line states a true relation.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "material/material_data.h"
#include "printout/markup.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_names.h"
#include "profiles/profile_search.h"
#include "weld/weld_check.h"
#include "weld/weld_group_design.h"
#include "weld/weld_group_input.h"
#include "weld/weld_seam.h"
#include "weld_group_fixture.h"

namespace {

using namespace weld_group_test;
using weld_test::Printout;
using weld_test::Take;
using weld_test::Z;

// ---- Shapes ----

// Symmetries of a shape and its welds (profile axes: x along the member,
// y across, z down). A mirror z -> -z turns M_y, V_z and M_x; a mirror
// y -> -y turns M_z, V_y and M_x; the half turn about x turns M_y, M_z, V_y
// and V_z.
constexpr int kMirror_Z = 1; // top and bottom alike
constexpr int kMirror_Y = 2; // left and right alike
constexpr int kHalf_Turn = 4;
constexpr int kDouble = kMirror_Z | kMirror_Y | kHalf_Turn;

struct Shape {
    const char* name;
    Profil      profil;
    int         symmetry;
};

Profil Parametrised(int type, double h, double b, double t_w, double t_f, double r = 0) {
    Profil p;
    Init_Profil(&p);
    p.type = type;
    p.h = h;
    p.b_fo = p.b_fu = b;
    p.t_w = t_w;
    p.t_fo = p.t_fu = t_f;
    if (r > 0) {
        p.rolled = 1;
        p.r_o = p.r_u = r;
    }
    S235(p.grade);
    Compute(p);
    return p;
}

// A rolled profile of the shipped table, through the program's own look-up.
Profil Library(const char* name) {
    Env_Override data("DATA", EC3_GENERATED_DATA_DIR);
    Env_Override exec("EXEC", nullptr);
    Profil_Reset_Services();
    Reset_Profile_Library_State();
    Reset_Profile_Manager_State();
    Reset_Profile_Search_State();
    Profil p;
    Init_Profil(&p);
    Material_Reset(&p.grade);
    const int rc = Init_Profil_By_Name(&p, name);
    Reset_Profile_Library_State();
    EXPECT_EQ(rc, 0) << name;
    return p;
}

// Every parametrised type with weld positions, and rolled profiles of the table.
std::vector<Shape> Shapes() {
    return {
        {"flat bar 200x20", Parametrised(PROFIL_FLAT, 200, 0, 20, 0), kDouble},
        {"round bar 60", Parametrised(PROFIL_ROUND, 60, 0, 0, 0), kDouble},
        {"angle 150x100x12", Angle(150, 100, 12, 12, 6), 0},
        {"I 300x150x8x12 welded", Parametrised(PROFIL_I, 300, 150, 8, 12), kDouble},
        {"H 200x200x10x16 rolled", Parametrised(PROFIL_H, 200, 200, 10, 16, 18), kDouble},
        {"C 200x80x8x12", Parametrised(PROFIL_C, 200, 80, 8, 12), kMirror_Z},
        {"DIL 400x200x12x20", Parametrised(PROFIL_DIL, 400, 200, 12, 20), kDouble},
        {"RHS 200x100x8", Parametrised(PROFIL_RHS, 200, 100, 8, 8), kDouble},
        {"tube 168.3x10", Parametrised(PROFIL_TUBE, 168.3, 0, 10, 0), kDouble},
        {"S 240x106x8.7x13.1", Parametrised(PROFIL_S, 240, 106, 8.7, 13.1, 8.7), kDouble},
        {"T 150x150x10x14", Parametrised(PROFIL_T, 150, 150, 10, 14), kMirror_Y},
        {"U 160x65x7.5x10.5", Parametrised(PROFIL_U, 160, 65, 7.5, 10.5, 10.5), kMirror_Z},
        {"W 310x165x6.6x9.7", Parametrised(PROFIL_W, 310, 165, 6.6, 9.7), kDouble},
        {"Z 200x150x8x12", Parametrised(PROFIL_Z, 200, 150, 8, 12), kHalf_Turn},
        {"half I 150x150x7x10.7", Parametrised(PROFIL_HALF_I, 150, 150, 7, 10.7), kMirror_Y},
        {"IPE 300", Library("IPE300"), kDouble},
        {"HE 200 B", Library("HE200B"), kDouble},
        {"RHS 200x100x8 rolled", Library("MSH200X100X8"), kDouble},
        {"CHS 168.3x10", Library("R168.3X10"), kDouble},
    };
}

// ---- Weld groups ----

struct Forces {
    double N, My, Mz, Vy, Vz, Mx; // kN, kNm
};

Forces Scaled(const Forces& f, double k) {
    return {k * f.N, k * f.My, k * f.Mz, k * f.Vy, k * f.Vz, k * f.Mx};
}

Forces Mirrored(const Forces& f, int symmetry) {
    switch (symmetry) {
    case kMirror_Z: return {f.N, -f.My, f.Mz, f.Vy, -f.Vz, -f.Mx};
    case kMirror_Y: return {f.N, f.My, -f.Mz, -f.Vy, f.Vz, -f.Mx};
    default: return {f.N, -f.My, -f.Mz, -f.Vy, -f.Vz, f.Mx};
    }
}

const Forces kLoads[] = {
    {100, 0, 0, 0, 0, 0},   {0, 20, 0, 0, 0, 0},   {0, 0, 8, 0, 0, 0},
    {0, 0, 0, 40, 0, 0},    {0, 0, 0, 0, 60, 0},   {0, 0, 0, 0, 0, 3},
    {150, 25, 0, 0, 60, 0}, {-80, 0, 6, 30, 0, 0}, {50, 15, 5, 20, 40, 2},
};

// How the welds are made and checked.
struct Welds {
    int    all_round = 1;
    int    kind = WELD_FILLET;
    int    through = 0; // butt weld welded through
    double theta = 90;
    int    method = 1;
    int    split = WELD_SPLIT_CONVENTIONAL;
    double contact = 0;
    double a = 5; // every throat, mm
};

// The group as the design run fills it: 20 mm S235 end plate, gamma_M2 1.25.
Weld_Group Group(const Profil& p, const Welds& w, const Forces& f) {
    Weld_Group_Connection c;
    c.gamma_M2 = 1.25;
    c.gamma_M0 = 1.0;
    End_Plate(c.plate);
    c.kind = w.kind;
    c.welded_through = w.through;
    c.fully_executed = 1;
    c.all_round = w.all_round;
    c.a_web = c.a_top = c.a_bottom = w.a;
    for (double& a : c.a) a = w.a;
    c.shear_split = w.split;
    c.contact_share = w.contact;
    c.method = w.method;
    c.profil = &p;
    c.N = f.N * 1e3;
    c.My = f.My * 1e6;
    c.Mz = f.Mz * 1e6;
    c.Vy = f.Vy * 1e3;
    c.Vz = f.Vz * 1e3;
    c.Mx = f.Mx * 1e6;
    Weld_Group g;
    Fill_Weld_Group(&c, &g, nullptr);
    g.theta = w.theta;
    return g;
}

struct Outcome {
    int    rc;
    double U;
};

Outcome Design(const Profil& p, const Welds& w, const Forces& f) {
    Weld_Group g = Group(p, w, f);
    const int  rc = Weld_Group_Design(&g, nullptr, 0, 0, 0, 0);
    return {rc, g.U_max};
}

std::string Trace(const Shape& s, const Welds& w, const Forces& f) {
    char text[300];
    snprintf(text, sizeof text,
             "%s, %s, kind %d%s theta %.0f, method %d, split %d, contact %.2f; "
             "N %g My %g Mz %g Vy %g Vz %g Mx %g",
             s.name, w.all_round ? "all round" : "single welds", w.kind,
             w.through ? " through" : "", w.theta, w.method, w.split, w.contact, f.N, f.My, f.Mz,
             f.Vy, f.Vz, f.Mx);
    return text;
}

// Utilisations agree within the rounding of the arithmetic.
bool Same_U(double u, double v) {
    return std::fabs(u - v) <= 1e-9 * std::max(1.0, std::fabs(v));
}

// The weld sets of the sweep: fillet welds at right angles all round and as
// single welds, inclined fillet welds and full-penetration butt welds, over
// both methods and the three shear splits.
std::vector<Welds> Weld_Sets(bool both_methods) {
    std::vector<Welds> sets;
    for (int method : {1, 0}) {
        if (!both_methods && method == 0) continue;
        for (int split : {WELD_SPLIT_CONVENTIONAL, WELD_SPLIT_STIFFNESS, WELD_SPLIT_NM}) {
            for (int all_round : {1, 0}) {
                Welds w;
                w.method = method;
                w.split = split;
                w.all_round = all_round;
                sets.push_back(w);
            }
            Welds inclined;
            inclined.method = method;
            inclined.split = split;
            inclined.theta = 120;
            sets.push_back(inclined);
            Welds butt;
            butt.method = method;
            butt.split = split;
            butt.kind = WELD_BUTT;
            butt.through = 1;
            sets.push_back(butt);
        }
    }
    return sets;
}

class WeldDesignProperties : public Captured_Fixture {
protected:
    void SetUp() override {
        Captured_Fixture::SetUp();
        shapes_ = Shapes();
    }
    std::vector<Shape> shapes_;
};

// ---- 1. The simplified method is never below the directional one ----

TEST_F(WeldDesignProperties, SimplifiedMethodIsNeverLessConservativeThanTheDirectional) {
    int compared = 0;
    for (const Shape& s : shapes_) {
        for (Welds w : Weld_Sets(false)) {
            for (const Forces& f : kLoads) {
                w.method = 1;
                const Outcome d = Design(s.profil, w, f);
                w.method = 0;
                const Outcome m = Design(s.profil, w, f);
                SCOPED_TRACE(Trace(s, w, f));
                EXPECT_EQ(d.U < 0, m.U < 0) << "directional " << d.U << ", simplified " << m.U;
                if (d.U < 0 || m.U < 0) continue;
                EXPECT_GE(m.U, d.U - 1e-9 * std::max(1.0, d.U));
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

// ---- 2. Mirrored forces on a symmetric group ----

TEST_F(WeldDesignProperties, SymmetricGroupGivesTheSameUtilisationForMirroredForces) {
    int compared = 0;
    for (const Shape& s : shapes_) {
        for (const Welds& w : Weld_Sets(true)) {
            for (const Forces& f : kLoads) {
                const Outcome base = Design(s.profil, w, f);
                for (int sym : {kMirror_Z, kMirror_Y, kHalf_Turn}) {
                    if (!(s.symmetry & sym)) continue;
                    const Forces  mf = Mirrored(f, sym);
                    const Outcome m = Design(s.profil, w, mf);
                    SCOPED_TRACE(Trace(s, w, f) + ", mirror " + std::to_string(sym));
                    EXPECT_TRUE(Same_U(m.U, base.U)) << base.U << " against " << m.U;
                    EXPECT_EQ(m.rc, base.rc);
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

TEST_F(WeldDesignProperties, HalfModelOfASymmetricISectionGivesTheFullModelsUtilisation) {
    int compared = 0;
    for (const Shape& s : shapes_) {
        if (!Is_I_Family(s.profil.type)) continue;
        for (const Welds& w : Weld_Sets(true)) {
            for (const Forces& f : kLoads) {
                if (f.Mz != 0 || f.Vy != 0 || f.Mx != 0) continue;
                Weld_Group full = Group(s.profil, w, f), half = full;
                half.no_symmetry = 0;
                SCOPED_TRACE(Trace(s, w, f));
                EXPECT_EQ(Weld_Group_Design(&half, nullptr, 0, 0, 0, 0),
                          Weld_Group_Design(&full, nullptr, 0, 0, 0, 0));
                EXPECT_TRUE(Same_U(half.U_max, full.U_max)) << full.U_max << " " << half.U_max;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 100);
}

// ---- 3. Linear in the forces ----

TEST_F(WeldDesignProperties, ForcesTimesKGiveUtilisationTimesK) {
    int compared = 0;
    for (const Shape& s : shapes_) {
        std::vector<Welds> sets = Weld_Sets(true);
        Welds              contact; // compression partly carried by contact: linear for k > 0
        contact.contact = 0.5;
        sets.push_back(contact);
        for (const Welds& w : sets) {
            for (const Forces& f : kLoads) {
                const Outcome base = Design(s.profil, w, f);
                for (double k : {2.5, 0.4, -1.0}) {
                    if (k < 0 && w.contact > 0) continue; // contact is not the same in tension
                    const Outcome m = Design(s.profil, w, Scaled(f, k));
                    SCOPED_TRACE(Trace(s, w, f) + ", k " + std::to_string(k));
                    if (base.U < 0) {
                        EXPECT_LT(m.U, 0);
                    } else {
                        EXPECT_TRUE(Same_U(m.U, std::fabs(k) * base.U))
                            << std::fabs(k) * base.U << " against " << m.U;
                    }
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

// ---- 4. Closed forms of all-round welds ----

// EN 1993-1-1 Table 3.1 (t <= 40 mm) and EN 1993-1-8 Table 4.1.
struct Grade {
    const char* name;
    int         index; // the program's EN grade list
    double      f_u;   // N/mm²
    double      beta_w;
};
const Grade kGrades[] = {
    {"S235", 0, 360, 0.80},      {"S275", 1, 430, 0.85},      {"S355", 2, 490, 0.90},
    {"S420 N/NL", 6, 520, 1.00}, {"S460 N/NL", 7, 540, 1.00},
};

void Set_Grade(Material_Data& m, int index, double t) {
    m.user_values = 0;
    m.kind = 0;
    m.grade = index;
    Material_Check(&m, t, nullptr, 0, "");
}

// What a hand calculation gives at the governing point of the weld ring:
// sigma_w,x across the throat, tau_w along the weld (N/mm²).
struct Ring_Case {
    const char* name;
    Forces      forces;
    double      sigma, tau;
};

// The throat stresses of a right-angled fillet weld, alpha = 45°:
// sigma_perp = tau_perp = sigma_w,x / sqrt 2, tau_par = tau_w, and
//   U = max( sqrt(sigma_perp² + 3 (tau_perp² + tau_par²)) beta_w gamma_M2 / f_u,
//            |sigma_perp| gamma_M2 / (0.9 f_u) )                  (4.5.3.2(6))
//   U = sqrt(sigma² + tau²) / (f_u / (sqrt 3 beta_w gamma_M2))  (4.5.3.3)
double Directional_U(double sigma, double tau, const Grade& g) {
    const double sp = sigma / std::sqrt(2.0), tp = sp;
    const double u_1 = std::sqrt(sp * sp + 3 * (tp * tp + tau * tau)) / (g.f_u / (g.beta_w * 1.25));
    const double u_2 = std::fabs(sp) / (0.9 * g.f_u / 1.25);
    return std::max(u_1, u_2);
}
double Simplified_U(double sigma, double tau, const Grade& g) {
    return std::hypot(sigma, tau) / (g.f_u / (std::sqrt(3.0) * g.beta_w * 1.25));
}

TEST_F(WeldDesignProperties, AllRoundWeldsAgreeWithTheHandFormulas) {
    const double a = 5;
    // Flat bar h 200, t 20: sum A = 2 a (h + t); I_w,y = 2 a t (h/2)² + 2 a h³/12;
    // V_z on the two long welds; the ring round the bar: tau = M_x / (2 h t a).
    const double h = 200, t = 20;
    const double A_f = 2 * a * (h + t), I_f = 2 * a * t * h * h / 4 + 2 * a * h * h * h / 12;
    // RHS 200 x 100 x 8 without corner radii: the same with b for t and the
    // ring modulus 2 b h a.
    const double H = 200, B = 100;
    const double A_r = 2 * a * (H + B), I_r = 2 * a * B * H * H / 4 + 2 * a * H * H * H / 12;
    // CHS 168.3 x 10: the ring of radius r, A = 2 pi r a, I = pi a r³, the
    // shear flow of a thin ring tau = 2 V / A, torsion tau = M_x / (2 pi r² a).
    const double r = 168.3 / 2, A_c = 2 * kPi * r * a, I_c = kPi * a * r * r * r;
    struct Profile_Cases {
        const char*            name;
        Profil                 profil;
        double                 tol; // relative
        std::vector<Ring_Case> cases;
    };
    const Profile_Cases profiles[] = {
        {"flat bar 200x20",
         Parametrised(PROFIL_FLAT, h, 0, t, 0),
         1e-9,
         {{"N", {300, 0, 0, 0, 0, 0}, 300e3 / A_f, 0},
          {"M_y", {0, 20, 0, 0, 0, 0}, 20e6 * h / 2 / I_f, 0},
          {"V_z", {0, 0, 0, 0, 150, 0}, 0, 150e3 / (2 * a * h)},
          {"M_x", {0, 0, 0, 0, 0, 1}, 0, 1e6 / (2 * h * t * a)}}},
        {"RHS 200x100x8",
         Parametrised(PROFIL_RHS, H, B, 8, 8),
         1e-9,
         {{"N", {300, 0, 0, 0, 0, 0}, 300e3 / A_r, 0},
          {"M_y", {0, 20, 0, 0, 0, 0}, 20e6 * H / 2 / I_r, 0},
          {"V_z", {0, 0, 0, 0, 150, 0}, 0, 150e3 / (2 * a * H)},
          {"M_x", {0, 0, 0, 0, 0, 10}, 0, 10e6 / (2 * B * H * a)}}},
        {"CHS 168.3x10",
         Library("R168.3X10"),
         1e-7, // the table holds single-precision values
         {{"N", {300, 0, 0, 0, 0, 0}, 300e3 / A_c, 0},
          {"M_y", {0, 20, 0, 0, 0, 0}, 20e6 * r / I_c, 0},
          {"M_z", {0, 0, 20, 0, 0, 0}, 20e6 * r / I_c, 0},
          {"V_z", {0, 0, 0, 0, 150, 0}, 0, 2 * 150e3 / A_c},
          {"V_y", {0, 0, 0, 150, 0, 0}, 0, 2 * 150e3 / A_c},
          {"M_x", {0, 0, 0, 0, 0, 10}, 0, 10e6 / (2 * kPi * r * r * a)}}},
    };
    for (const Profile_Cases& pc : profiles) {
        for (const Grade& grade : kGrades) {
            Profil p = pc.profil;
            Set_Grade(p.grade, grade.index, 10);
            for (const Ring_Case& c : pc.cases) {
                for (int method : {1, 0}) {
                    SCOPED_TRACE(std::string(pc.name) + ", " + grade.name + ", " + c.name +
                                 (method ? ", directional" : ", simplified"));
                    Welds w;
                    w.a = a;
                    w.method = method;
                    Weld_Group g = Group(p, w, c.forces);
                    Set_Grade(g.plate.material, grade.index, g.plate.t);
                    ASSERT_NEAR(g.plate.material.f_u, grade.f_u, 1e-9);
                    ASSERT_NEAR(g.plate.material.beta_w, grade.beta_w, 1e-9);
                    ASSERT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
                    const double tol = pc.tol * std::max(1.0, std::hypot(c.sigma, c.tau));
                    EXPECT_NEAR(std::fabs(g.sigma_w_x), c.sigma, tol);
                    if (method) {
                        EXPECT_NEAR(std::fabs(g.sigma_perp), c.sigma / std::sqrt(2.0), tol);
                        EXPECT_NEAR(std::fabs(g.tau_perp), c.sigma / std::sqrt(2.0), tol);
                        EXPECT_NEAR(std::fabs(g.tau_par), c.tau, tol);
                        EXPECT_NEAR(g.f_1_d, grade.f_u / (grade.beta_w * 1.25), 1e-9);
                        if (c.sigma > 0) {
                            EXPECT_NEAR(g.f_2_d, 0.9 * grade.f_u / 1.25, 1e-9);
                        }
                        EXPECT_NEAR(g.U_max, Directional_U(c.sigma, c.tau, grade), pc.tol);
                    } else {
                        // F_w,Rd = f_vw,d a, N/m
                        EXPECT_NEAR(g.F_w_Rd,
                                    1e3 * a * grade.f_u / (std::sqrt(3.0) * grade.beta_w * 1.25),
                                    1e-6);
                        EXPECT_NEAR(g.U_max, Simplified_U(c.sigma, c.tau, grade), pc.tol);
                    }
                }
            }
        }
    }
}

// ---- One weld under section forces ----

// The kinds and sides of one weld: a pair (side 0) and a butt weld through
// plate 2 are symmetric about its mid-plane; a weld on one side has its
// mirror image on the other.
struct One_Weld {
    const char* name;
    int         kind, full_penetration, side, options;
    double      theta, a;
    bool        one_sided; // the load eccentricity puts tension in the root
};
const One_Weld kOne_Welds[] = {
    {"fillet pair", WELD_FILLET, 0, 0, 0, 90, 4, false},
    {"fillet pair 60°", WELD_FILLET, 0, 0, 0, 60, 4, false},
    {"fillet pair 120°", WELD_FILLET, 0, 0, 0, 120, 4, false},
    {"one side of a pair", WELD_FILLET, 0, 1, 0, 90, 4, false},
    {"one-sided fillet", WELD_FILLET, 0, 1, WELD_OPT_ECCENTRICITY, 90, 4, true},
    {"partial butt pair", WELD_BUTT, 0, 0, 0, 60, 3, false},
    {"full butt", WELD_BUTT, 1, 0, 0, 90, 0, false},
    {"slot", WELD_SLOT, 0, 0, 0, 90, 4, false},
};

// N, M_p, M_s (N·m), V_p, V_s (N).
struct Seam_Forces {
    double N, M_p, M_s, V_p, V_s;
};
const Seam_Forces kSeam_Loads[] = {
    {1e5, 0, 0, 0, 0},
    {0, 500, 0, 0, 0},
    {0, 0, 3000, 0, 0},
    {0, 0, 0, 8e4, 0},
    {0, 0, 0, 0, 6e4},
    {8e4, 400, 0, 0, 5e4},
    {-6e4, -300, 2000, 4e4, 3e4},
    {5e4, -200, -1500, -3e4, 2e4},
};

// A weld of 200 mm between a 20 mm end plate and a 10 mm plate, S235, gamma_M2 1.25.
struct Seam_Run {
    Weld_Seam            s;
    Weld_Partial_Factors pf{};
    Seam_Run(const One_Weld& w, int directional, int side, const Seam_Forces& f, double k) {
        Init_Weld_Seam(&s);
        pf.gamma_M2 = 1.25;
        pf.gamma_M0 = 1.0;
        s.partial_factors = &pf;
        s.geometry.kind = w.kind;
        s.geometry.full_penetration = w.full_penetration;
        s.geometry.theta = w.theta;
        s.geometry.a = w.a;
        s.geometry.l = 200;
        s.geometry.no_crater_deduction = 1;
        if (w.kind == WELD_SLOT) {
            s.geometry.d = 80;
            s.geometry.hole_length = 140;
        }
        s.side = side;
        s.options = w.options | (directional ? WELD_OPT_DIRECTIONAL : 0);
        for (Weld_Plate* p : {&s.plate1, &s.plate2}) Weld_Plate_Init(p);
        s.plate1.t = 20;
        s.plate2.t = 10;
        Set_Grade(s.plate1.material, 0, 20);
        Set_Grade(s.plate2.material, 0, 10);
        s.load_mode = WELD_LOAD_FORCES;
        s.N_Ed = k * f.N;
        s.M_p_Ed = k * f.M_p;
        s.M_s_Ed = k * f.M_s;
        s.V_p_Ed = k * f.V_p;
        s.V_s_Ed = k * f.V_s;
        s.check = 1;
    }
    double U(FILE* printout = nullptr, int level = 0) {
        const int rc = Check_Weld_Seam(&s, printout, level, 0, "w");
        return rc ? -1 : s.U;
    }
};

std::string Seam_Trace(const One_Weld& w, int directional, const Seam_Forces& f) {
    char text[200];
    snprintf(text, sizeof text, "%s, %s; N %g M_p %g M_s %g V_p %g V_s %g", w.name,
             directional ? "directional" : "simplified", f.N, f.M_p, f.M_s, f.V_p, f.V_s);
    return text;
}

TEST_F(WeldDesignProperties, OneWeldKeepsTheSameProperties) {
    int compared = 0;
    for (const One_Weld& w : kOne_Welds) {
        for (const Seam_Forces& f : kSeam_Loads) {
            // The simplified method is never below the directional one.
            const double U_d = Seam_Run(w, 1, w.side, f, 1).U();
            const double U_s = Seam_Run(w, 0, w.side, f, 1).U();
            SCOPED_TRACE(Seam_Trace(w, 1, f));
            ASSERT_GE(U_d, 0);
            ASSERT_GE(U_s, 0);
            EXPECT_GE(U_s, U_d - 1e-9 * std::max(1.0, U_d));
            for (int directional : {1, 0}) {
                SCOPED_TRACE(Seam_Trace(w, directional, f));
                const double U = directional ? U_d : U_s;
                // Mirrored along the weld: V_p and M_s turn.
                const Seam_Forces along{f.N, f.M_p, -f.M_s, -f.V_p, f.V_s};
                EXPECT_TRUE(Same_U(Seam_Run(w, directional, w.side, along, 1).U(), U));
                // Mirrored across plate 2: V_s and M_p turn, and a weld on one
                // side goes to the other.
                const Seam_Forces across{f.N, -f.M_p, f.M_s, f.V_p, -f.V_s};
                const int         other = w.side == 1 ? 2 : w.side == 2 ? 1 : 0;
                EXPECT_TRUE(Same_U(Seam_Run(w, directional, other, across, 1).U(), U)) << "across";
                // Linear in the forces; a one-sided weld is not the same in
                // compression, where its root closes.
                for (double k : {2.5, 0.4, -1.0}) {
                    if (k < 0 && w.one_sided) continue;
                    EXPECT_TRUE(
                        Same_U(Seam_Run(w, directional, w.side, f, k).U(), std::fabs(k) * U))
                        << "k " << k;
                }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 100);
}

TEST_F(WeldDesignProperties, OneWeldAgreesWithTheHandFormulas) {
    // S235, gamma_M2 1.25: f_1w,d = 360 / (0.8 1.25) = 360, f_2w,d = 0.9 360 / 1.25 = 259.2;
    // a butt weld through plate 2 with its combined stress against the part's resistance,
    // min(f_y / gamma_M0, 0.9 f_u / gamma_M2) = min(235 / 1.0, 259.2) = 235. l = 200 mm.
    struct Case {
        const char* name;
        int         weld; // of kOne_Welds
        Seam_Forces forces;
        double      U;
    };
    // Fillet pair a = 4 under N = 100 kN and V_s = 60 kN: each weld takes
    // n = 250 and v = 150 N/mm. The weld the plate pushes against has
    // sigma_perp = (n - v) / (sqrt 2 a) = 17.68, tau_perp = (n + v) / (sqrt 2 a) = 70.71:
    // sqrt(17.68² + 3 70.71²) / 360 = 0.3437 (the other weld: 0.2141).
    const double r2 = std::sqrt(2.0);
    const double sp = 100 / (r2 * 4), tp = 400 / (r2 * 4);
    const double U_pair = std::max(std::sqrt(sp * sp + 3 * tp * tp) / 360, sp / 259.2);
    const Case   cases[] = {
          {"fillet pair, N and V_s", 0, {1e5, 0, 0, 0, 6e4}, U_pair},
          // Through t = 10: N = 80 kN, M_p = -0.4 kNm: the extreme fibre has
          // 80000 / 2000 + 6 400e3 / (10² 200) = 40 + 120 = 160 N/mm².
          {"full butt, N and M_p", 6, {8e4, -400, 0, 0, 0}, 160 / 235.0},
          // V_p = 80 kN: tau = 40, sqrt 3 40 = 69.28 N/mm².
          {"full butt, V_p", 6, {0, 0, 0, 8e4, 0}, std::sqrt(3.0) * 40 / 235},
    };
    for (const Case& c : cases) {
        for (int directional : {1, 0}) {
            SCOPED_TRACE(std::string(c.name) + (directional ? ", directional" : ", simplified"));
            const One_Weld& w = kOne_Welds[c.weld];
            const double    U = Seam_Run(w, directional, w.side, c.forces, 1).U();
            // The simplified method of the pair takes the resultant
            // sqrt(250² + 150²) / 4 = 72.89 N/mm² against f_vw,d = 360 / sqrt 3.
            const double U_simplified = std::hypot(250, 150) / 4 / (360 / std::sqrt(3.0));
            EXPECT_NEAR(U, directional || w.kind == WELD_BUTT ? c.U : U_simplified, 1e-9);
        }
    }
}

// ---- 5. Values that cannot be meant get no verdict ----

TEST_F(WeldDesignProperties, ThroatOrPlateThatCannotBeMeantGetsNoVerdict) {
    Weld_Services svc = Weld_Program_Services(); // the program's own plate check
    Weld_Set_Services(&svc);
    const double      nan = std::nan("");
    const std::string proof = Text_Proof_OK();
    // One weld: its throat, plate 1 or plate 2.
    for (double bad : {0.0, -5.0, nan, 1e-300}) {
        for (int what = 0; what < 3; ++what) {
            for (int directional : {1, 0}) {
                SCOPED_TRACE("one weld, value " + std::to_string(bad) + ", field " +
                             std::to_string(what) + ", method " + std::to_string(directional));
                Seam_Run run(kOne_Welds[0], directional, 0, kSeam_Loads[5], 1);
                double&  field = what == 0   ? run.s.geometry.a
                                 : what == 1 ? run.s.plate1.t
                                             : run.s.plate2.t;
                field = bad;
                run.s.summary = 1;
                EXPECT_LT(run.U(Printout(), 1), 0);
                EXPECT_EQ(Take().find(proof), std::string::npos);
            }
        }
    }
    // The group: every throat, one throat of single welds, the end plate.
    const Profil ipe = Library("IPE300");
    for (double bad : {0.0, -5.0, nan, 1e-300}) {
        for (int what = 0; what < 3; ++what) {
            if (what == 1 && !(bad < 0 || std::isnan(bad))) continue; // 0 there: no weld
            if (what == 0 && bad > 0) continue;                       // a thin weld is a weld
            SCOPED_TRACE("group, value " + std::to_string(bad) + ", field " + std::to_string(what));
            Welds w;
            w.all_round = what == 1 ? 0 : 1;
            Weld_Group g = Group(ipe, w, kLoads[6]);
            if (what == 0)
                for (double& a : g.a) a = bad;
            else if (what == 1)
                g.a[2] = bad;
            else
                g.plate.t = bad;
            EXPECT_NE(Weld_Group_Design(&g, Printout(), 1, 1, 0, 0), 0);
            EXPECT_LT(g.U_max, 0);
            EXPECT_EQ(Take().find(Markup_OK()), std::string::npos);
        }
    }
}

TEST_F(WeldDesignProperties, NoForcesGiveNoUtilisationAndNoVerdict) {
    const Forces none{0, 0, 0, 0, 0, 0};
    for (const Shape& s : shapes_) {
        for (const Welds& w : Weld_Sets(true)) {
            SCOPED_TRACE(Trace(s, w, none));
            Weld_Group g = Group(s.profil, w, none);
            EXPECT_EQ(Weld_Group_Design(&g, Printout(), 1, 1, 0, 1), 0);
            EXPECT_EQ(g.U_max, 0);
            const std::string out = Take();
            EXPECT_EQ(out.find(Markup_OK()), std::string::npos);
            EXPECT_EQ(out.find(Z(u8"Ergebnis")), std::string::npos);
        }
    }
    for (const One_Weld& w : kOne_Welds) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(Seam_Run(w, 1, w.side, kSeam_Loads[0], 0).U(), 0);
        EXPECT_EQ(Seam_Run(w, 0, w.side, kSeam_Loads[0], 0).U(), 0);
    }
}

// ---- 6. A printed utilisation states a true relation ----

// Every "U... = u  sign  1  markup" of the text: the sign is u's against 1 as
// printed, the markup ok exactly when the sign is not ">"; the largest
// printed u against the stored U. Returns the number of lines read.
int Check_Printed_Relations(const std::string& out, double U) {
    const std::string lead = Z(u8"U╬\\");
    const std::string le = Z(u8"≤"), ok = Markup_OK(), not_ok = Markup_Not_OK();
    int               lines = 0;
    double            largest = -1;
    for (size_t at = out.find(lead); at != std::string::npos; at = out.find(lead, at + 1)) {
        const size_t eq = out.find(Z(u8"╬r = "), at);
        if (eq == std::string::npos) break;
        const char*  start = out.c_str() + eq + Z(u8"╬r = ").size();
        char*        end = nullptr;
        const double u = std::strtod(start, &end);
        std::string  rest(end, std::min<size_t>(120, out.size() - (end - out.c_str())));
        std::string  sign;
        for (const std::string& candidate : {std::string("<"), std::string(">"), le})
            if (rest.compare(0, 2 + candidate.size() + 3, "  " + candidate + "  1") == 0)
                sign = candidate;
        if (sign.empty()) continue; // a U of another form ("U_max" of the packing plates)
        SCOPED_TRACE(std::string(start, static_cast<size_t>(end - start)) + " " + sign);
        const std::string want = u < 1 ? "<" : u > 1 ? ">" : le;
        EXPECT_EQ(sign, want);
        const std::string after = rest.substr(2 + sign.size() + 3);
        if (after.compare(0, 2, "  ") == 0 && after.size() > 2) {
            const bool shows_ok = after.compare(2, ok.size(), ok) == 0;
            const bool shows_not_ok = after.compare(2, not_ok.size(), not_ok) == 0;
            EXPECT_TRUE(shows_ok || shows_not_ok);
            EXPECT_EQ(shows_ok, sign != ">");
        }
        largest = std::max(largest, u);
        ++lines;
    }
    if (lines > 0) {
        EXPECT_EQ(largest > 1, U > 1 + 1e-9) << "stored U " << U << ", printed " << largest;
    }
    return lines;
}

TEST_F(WeldDesignProperties, PrintedUtilisationStatesATrueRelation) {
    const double targets[] = {1.0005, 1.00004, 1.0, 0.99996, 0.9995};
    int          lines = 0;
    // The group at both detail levels, the flat bar under N (every point alike).
    for (const Shape& s : {shapes_[0], shapes_[15]}) {
        for (int method : {1, 0}) {
            Welds w;
            w.method = method;
            const double U_1 = Design(s.profil, w, kLoads[6]).U;
            ASSERT_GT(U_1, 0);
            for (double target : targets) {
                for (int level : {1, 2}) {
                    SCOPED_TRACE(Trace(s, w, kLoads[6]) + ", target " + std::to_string(target) +
                                 ", level " + std::to_string(level));
                    Weld_Group g = Group(s.profil, w, Scaled(kLoads[6], target / U_1));
                    ASSERT_EQ(Weld_Group_Design(&g, Printout(), level, 1, 0, 1), 0);
                    EXPECT_NEAR(g.U_max, target, 1e-9);
                    lines += Check_Printed_Relations(Take(), g.U_max);
                }
            }
        }
    }
    // One weld with its verdict.
    for (const One_Weld& w : kOne_Welds) {
        for (int directional : {1, 0}) {
            const double U_1 = Seam_Run(w, directional, w.side, kSeam_Loads[5], 1).U();
            ASSERT_GT(U_1, 0);
            for (double target : targets) {
                for (int level : {0, 1, 2}) {
                    SCOPED_TRACE(Seam_Trace(w, directional, kSeam_Loads[5]) + ", target " +
                                 std::to_string(target) + ", level " + std::to_string(level));
                    Seam_Run run(w, directional, w.side, kSeam_Loads[5], target / U_1);
                    run.s.summary = 1;
                    const double      U = run.U(Printout(), level);
                    const std::string out = Take();
                    EXPECT_NEAR(U, target, 1e-9);
                    lines += Check_Printed_Relations(out, U);
                    EXPECT_EQ(out.find(Text_Proof_OK()) != std::string::npos,
                              level >= 1 && U <= 1 + 1e-9);
                }
            }
        }
    }
    EXPECT_GT(lines, 200);
}

} // namespace
