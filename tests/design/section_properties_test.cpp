// Properties the cross-section check (EN 1993-1-1 6.2, elastic and plastic
// methods, on the design run's road) must have over the parametrised shapes
// and rolled profiles of the table, whatever its numbers:
//   (a) a doubly symmetric section's utilisation does not change when the
//       forces are mirrored about one of its axes of symmetry, nor, on the
//       elastic road, when N changes sign;
//   (b) on the elastic road the utilisation scales with the forces, and
//       turning the normal-stress forces or the shear forces as a group
//       changes nothing;
//   (c) a thickness that cannot be meant (0, below 0, NaN) never ends in
//       "Nachweis erbracht".
// A sign change of one force alone is a mirror only while the force it pairs
// with under that mirror is 0 (M_y with V_z about the y axis, M_z with V_y
// about the z axis, N with the torsion moment): (a) flips the pairs in a
// full combination and each force alone where its partner is 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "design/design_drivers.h"
#include "design/design_run.h"
#include "design/section_check_adapters.h"
#include "position/input_file.h"
#include "printout/markup.h"
#include "printout/zoz_capture.h"
#include "profiles/profile_values.h"
#include "sectioncheck/section_general_check.h"
#include "support/component_fixture.h"
#include "support/scratch.h"
#include "support/section_check_fixture.h"

namespace {

const std::string kDemo = std::string(EC3_SOURCE_DIR) + "/examples/demo/DEMO_01.INP";

// A shape: a parametrised profile (mm) or a table profile by its name.
struct Shape {
    const char* what;
    int         type = 0;
    double      h = 0, t_w = 0, b_fo = 0, t_fo = 0, b_fu = 0, t_fu = 0;
    int         rolled = 0;
    double      r_o = 0, r_2o = 0, b_uo = 0;
    const char* table_name = nullptr;
    int         mirrors = 0; // kAbout_Y: symmetric about the y axis, kAbout_Z: about z
};

constexpr int kAbout_Y = 1, kAbout_Z = 2, kDoubly = kAbout_Y | kAbout_Z;

// clang-format off
const Shape kShapes[] = {
    {"flat bar 120 x 12", PROFIL_FLAT, 120, 12, 0, 0, 0, 0, 1, 0, 0, 0, nullptr, kDoubly},
    {"flat bar 100 x 25 (closed form)", PROFIL_FLAT, 100, 25, 0, 0, 0, 0, 1, 0, 0, 0, nullptr, kDoubly},
    {"round bar 60", PROFIL_ROUND, 60, 0, 0, 0, 0, 0, 1, 0, 0, 0, nullptr, kDoubly},
    {"welded I 300", PROFIL_I, 300, 8, 150, 12, 150, 12, 0, 0, 0, 0, nullptr, kDoubly},
    {"rolled H 200", PROFIL_H, 200, 9, 200, 15, 200, 15, 1, 18, 0, 0, nullptr, kDoubly},
    {"welded W 400", PROFIL_W, 400, 10, 200, 16, 200, 16, 0, 0, 0, 0, nullptr, kDoubly},
    {"RHS 200 x 100 x 8", PROFIL_RHS, 200, 8, 100, 8, 100, 8, 1, 12, 8, 0, nullptr, kDoubly},
    {"tube 219.1 x 8", PROFIL_TUBE, 219.1, 8, 0, 0, 0, 0, 1, 0, 0, 0, nullptr, kDoubly},
    {"box 400 x 300", PROFIL_BOX, 400, 10, 300, 15, 300, 15, 0, 0, 0, 20, nullptr, kDoubly},
    {"I with unequal flanges", PROFIL_I, 300, 8, 200, 15, 120, 10, 0, 0, 0, 0, nullptr, kAbout_Z},
    {"angle 100 x 10", PROFIL_ANGLE, 100, 10, 100, 10, 0, 0, 1, 12, 6, 0, nullptr, 0},
    {"angle 150 x 75 x 10", PROFIL_ANGLE, 150, 10, 75, 10, 0, 0, 0, 0, 0, 0, nullptr, 0},
    {"channel 200", PROFIL_U, 200, 8.5, 75, 11.5, 0, 0, 0, 0, 0, 0, nullptr, kAbout_Y},
    {"T 200", PROFIL_T, 200, 10, 150, 12, 0, 0, 0, 0, 0, 0, nullptr, kAbout_Z},
    {"Z 200", PROFIL_Z, 200, 8, 150, 10, 0, 0, 0, 0, 0, 0, nullptr, 0},
    {"channel C 160", PROFIL_C, 160, 7.5, 65, 10.5, 0, 0, 0, 0, 0, 0, nullptr, kAbout_Y},
    {"rolled DIL 300", PROFIL_DIL, 300, 10, 150, 15, 150, 15, 1, 15, 0, 0, nullptr, kDoubly},
    {"rolled S 300", PROFIL_S, 300, 10.8, 125, 16.2, 125, 16.2, 1, 10.8, 6.5, 0, nullptr, kDoubly},
    {"half I 150", PROFIL_HALF_I, 150, 7.1, 150, 10.7, 0, 0, 1, 15, 0, 0, nullptr, kAbout_Z},
    {"trough 200", PROFIL_TRAPEZ, 200, 8, 200, 10, 300, 0, 0, 0, 0, 0, nullptr, kAbout_Z},
    {"IPE 300", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "IPE300", kDoubly},
    {"HE 200 B", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "HE200B", kDoubly},
    {"MSH 200 x 100 x 8", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MSH200X100X8", kDoubly},
    {"R 219.1 x 8", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "R219.1X8", kDoubly},
    {"UPN 200", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "UPN200", kAbout_Y},
    {"L 100 x 10", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "L100X10", 0},
};
// clang-format on

// Forces in kN and kNm: N, M_y, M_z, V_y, V_z.
struct Forces {
    double N, M_y, M_z, V_y, V_z;
    Forces operator*(double k) const { return {k * N, k * M_y, k * M_z, k * V_y, k * V_z}; }
};

class SectionProperties : public section_check_test::Section_Check_Test {
protected:
    void SetUp() override {
        Section_Check_Test::SetUp();
        // The general check registers the line model's method once per run;
        // the test listener puts the thin-walled model's callbacks back as
        // each test found them, so each test here registers it afresh.
        Reset_Section_General_Check_State();
        Init_Weld_Component(&w);
        w.design_code = 0;
        w.section_check = 1;
        w.partial_factors.gamma_M0 = 1.0;
    }
    void TearDown() override {
        Release_Weld_Component(&w);
        Section_Check_Test::TearDown();
    }
    // The connection's profile becomes the shape in S235 with its values.
    void Take(const Shape& s, Profil* p) {
        Release_Profil(p);
        Init_Profil(p);
        Material_Reset(&p->grade);
        if (s.table_name) {
            ASSERT_EQ(Init_Profil_By_Name(p, s.table_name), 0);
        } else {
            p->type = s.type;
            p->h = s.h;
            p->t_w = s.t_w;
            p->b_fo = s.b_fo;
            p->t_fo = s.t_fo;
            p->b_fu = s.b_fu;
            p->t_fu = s.t_fu;
            p->rolled = s.rolled;
            p->r_o = p->r_u = s.r_o;
            p->r_2o = p->r_2u = s.r_2o;
            p->b_uo = p->b_uu = s.b_uo;
            p->a_o = p->a_u = s.rolled ? 0 : 4;
        }
        ASSERT_EQ(Calc_Profil_Values(p, nullptr, 0, ""), 0);
    }
    // Forces of about a sixth of the section's elastic resistances (f_y 235).
    Forces Moderate(const Profil& p) const {
        const double f = 235e-3; // kN/mm²
        double       b = std::max({p.b_fo, p.b_fu, p.t_w});
        if (p.type == PROFIL_ROUND || p.type == PROFIL_TUBE) b = p.h;
        const double W_y = p.I_y / (p.h / 2), W_z = p.I_z / (b / 2);
        return {-0.05 * p.A * f, 0.06 * W_y * f * 1e-3, 0.04 * W_z * f * 1e-3,
                0.02 * p.A * f / std::sqrt(3.0), 0.04 * p.A * f / std::sqrt(3.0)};
    }
    // Shear above half the plastic shear resistances, where the plastic
    // check reduces the yield strength (EN 1993-1-1 6.2.8(2)).
    Forces Heavy_Shear(const Profil& p) const {
        const double f = 235e-3 / std::sqrt(3.0);
        Forces       F = Moderate(p);
        F.V_y = 0.55 * p.A_vy * f;
        F.V_z = 0.6 * p.A_vz * f;
        return F;
    }
    // The section check's utilisation on the design run's road (method 0
    // elastic, 1 plastic); -1 when it is not computable.
    double U(int method, const Forces& f, Weld_Lk_Result* out = nullptr) {
        w.section_method = method;
        Weld_Lk_Result row{};
        row.N = f.N * 1e3;
        row.My = f.M_y * 1e6;
        row.Mz = f.M_z * 1e6;
        row.Vy = f.V_y * 1e3;
        row.Vz = f.V_z * 1e3;
        Design_Lk_Section_Check(&w, &row, nullptr, 0);
        if (out) *out = row;
        return row.U_section;
    }
    Env_Override   data_{"DATA", EC3_GENERATED_DATA_DIR};
    Env_Override   exec_{"EXEC", nullptr};
    Weld_Component w{};
};

// Two utilisations of one section agree to the solver's round-off.
void Expect_Same_U(double a, double b, const char* what) {
    EXPECT_NEAR(a, b, 1e-6 * std::max(1.0, std::fabs(a))) << what;
}

} // namespace

// (a) Mirrors of the forces about an axis of symmetry: about y, z -> -z
// turns M_y and V_z; about z, y -> -y turns M_z and V_y; both, and the sign
// of every force on the elastic road, turn N alone.
TEST_F(SectionProperties, SymmetricSectionIgnoresMirroredForces) {
    std::vector<std::string> no_plastic_check;
    for (const Shape& s : kShapes) {
        if (!s.mirrors) continue;
        Take(s, &w.profil);
        for (int method : {0, 1}) {
            for (const Forces& F : {Moderate(w.profil), Heavy_Shear(w.profil)}) {
                SCOPED_TRACE(testing::Message() << s.what << (method ? ", plastic" : ", elastic")
                                                << ", V_z = " << F.V_z << " kN");
                const double u = U(method, F);
                if (method == 1 && u < 0) {
                    no_plastic_check.push_back(s.what);
                    continue;
                }
                EXPECT_GT(u, 0.05);
                if (s.mirrors & kAbout_Y) {
                    Expect_Same_U(u, U(method, {F.N, -F.M_y, F.M_z, F.V_y, -F.V_z}), "M_y, V_z");
                    // One force alone changes sign where its partner is 0.
                    Expect_Same_U(U(method, {F.N, F.M_y, F.M_z, F.V_y, 0}),
                                  U(method, {F.N, -F.M_y, F.M_z, F.V_y, 0}), "M_y alone");
                    Expect_Same_U(U(method, {F.N, 0, F.M_z, F.V_y, F.V_z}),
                                  U(method, {F.N, 0, F.M_z, F.V_y, -F.V_z}), "V_z alone");
                }
                if (s.mirrors & kAbout_Z) {
                    Expect_Same_U(u, U(method, {F.N, F.M_y, -F.M_z, -F.V_y, F.V_z}), "M_z, V_y");
                    Expect_Same_U(U(method, {F.N, F.M_y, F.M_z, 0, F.V_z}),
                                  U(method, {F.N, F.M_y, -F.M_z, 0, F.V_z}), "M_z alone");
                    Expect_Same_U(U(method, {F.N, F.M_y, 0, F.V_y, F.V_z}),
                                  U(method, {F.N, F.M_y, 0, -F.V_y, F.V_z}), "V_y alone");
                }
                if (s.mirrors == kDoubly) {
                    Expect_Same_U(u, U(method, {F.N, -F.M_y, -F.M_z, -F.V_y, -F.V_z}),
                                  "turned 180°");
                    if (method == 0)
                        Expect_Same_U(u, U(0, {-F.N, F.M_y, F.M_z, F.V_y, F.V_z}), "N");
                }
            }
        }
    }
    // The program offers no plastic check of a round bar.
    EXPECT_EQ(no_plastic_check, (std::vector<std::string>{"round bar 60", "round bar 60"}));
}

// (b) sigma = N/A + M_y z/I_y - M_z y/I_z and tau are linear in the forces,
// and so is their comparison stress: U(k F) = k U(F).
TEST_F(SectionProperties, ElasticUtilisationScalesWithTheForces) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.what);
        Take(s, &w.profil);
        const Forces F = Moderate(w.profil);
        const double u = U(0, F);
        ASSERT_GT(u, 0.05);
        ASSERT_LT(u, 0.45);
        for (double k : {0.5, 2.0}) Expect_Same_U(k * u, U(0, F * k), k < 1 ? "half" : "twice");
    }
}

// sigma_v = (sigma² + 3 tau²)^1/2 (EN 1993-1-1 (6.1)) at every point, with
// sigma linear in N, M_y, M_z and tau in V_y, V_z: turning either group as
// a whole changes no point's comparison stress, whatever the section.
TEST_F(SectionProperties, ElasticUtilisationIgnoresTheSignOfEachStressGroup) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.what);
        Take(s, &w.profil);
        const Forces F = Moderate(w.profil);
        const double u = U(0, F);
        ASSERT_GT(u, 0.05);
        Expect_Same_U(u, U(0, {-F.N, -F.M_y, -F.M_z, F.V_y, F.V_z}), "N, M_y, M_z");
        Expect_Same_U(u, U(0, {F.N, F.M_y, F.M_z, -F.V_y, -F.V_z}), "V_y, V_z");
    }
}

// (c) Each thickness of the shape set to 0, below 0 and NaN (a zero flange
// thickness of the I family and the box takes the other flange's, which is
// a description): the design run ends without a proof, and says why.
TEST_F(SectionProperties, ThicknessThatCannotBeMeantGetsNoProof) {
    Frame_Set_Refresh_Mode(1); // the refresh road: no message boxes
    FILE* in = fopen(kDemo.c_str(), "r");
    ASSERT_NE(in, nullptr);
    Weld_Component demo{};
    ASSERT_EQ(Read_Weld_Component(in, &demo), 0);
    fclose(in);
    struct Thickness {
        double Profil::*    field;
        std::vector<double> values;
    };
    for (const Shape& s : kShapes) {
        if (s.table_name) continue;
        std::vector<Thickness> fields;
        if (s.type == PROFIL_ROUND) {
            fields.push_back({&Profil::h, {0, -5, NAN}});
        } else {
            fields.push_back({&Profil::t_w, {0, -5, NAN}});
            if (s.t_fo > 0) {
                const bool other_takes = Is_I_Family(s.type) || s.type == PROFIL_BOX;
                fields.push_back({&Profil::t_fo, other_takes ? std::vector<double>{-5, NAN}
                                                             : std::vector<double>{0, -5, NAN}});
            }
        }
        // The described section with small forces, which it and its welds take.
        SCOPED_TRACE(s.what);
        Weld_Component base{};
        Copy_Weld_Component(&demo, &base);
        Take(s, &base.profil);
        Alloc_Load_Cases(&base, 1);
        std::snprintf(base.load_cases[0].name, sizeof base.load_cases[0].name, " ");
        base.load_cases[0].N = 5e3;
        base.load_cases[0].My = 0.2e6;
        for (int method : {0, 1}) {
            SCOPED_TRACE(method ? "plastic" : "elastic");
            base.section_method = method;
            // (The connection has no weld positions on a box or a trough.)
            if (s.type != PROFIL_BOX && s.type != PROFIL_TRAPEZ) {
                Weld_Component r{};
                Copy_Weld_Component(&base, &r);
                Zoz_Capture cap;
                Weld_Design_Run(&r, cap.file());
                EXPECT_NE(cap.text().find(Text_Proof_OK()), std::string::npos) << "described";
                Release_Weld_Component(&r);
            }
            for (const Thickness& t : fields) {
                for (double v : t.values) {
                    SCOPED_TRACE(testing::Message() << "thickness " << v);
                    Weld_Component r{};
                    Copy_Weld_Component(&base, &r);
                    r.profil.*t.field = v;
                    Zoz_Capture cap;
                    Weld_Design_Run(&r, cap.file());
                    EXPECT_EQ(cap.text().find(Text_Proof_OK()), std::string::npos);
                    EXPECT_NE(cap.text().find("Fehler bei der Querschnittsbeschreibung"),
                              std::string::npos);
                    EXPECT_EQ(r.failed, 1);
                    Release_Weld_Component(&r);
                }
            }
        }
        Release_Weld_Component(&base);
    }
    Release_Weld_Component(&demo);
}

// Every shape type of the table describes a section whose values are
// positive and finite numbers: area, second moments, torsion constant and
// shear areas (a warping constant may be 0; the plastic moduli are the
// plastic check's own).
TEST_F(SectionProperties, SectionValuesArePositiveAndFinite) {
    std::vector<int> types;
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.what);
        Take(s, &w.profil);
        const Profil& p = w.profil;
        EXPECT_EQ(Profil_Section_Described(&p), 1);
        const struct {
            double      v;
            const char* name;
        } positive[] = {{p.A, "A"},     {p.I_y, "I_y"},    {p.I_z, "I_z"},
                        {p.I_T, "I_T"}, {p.A_vy, "A_v,y"}, {p.A_vz, "A_v,z"}};
        for (const auto& v : positive) {
            EXPECT_TRUE(std::isfinite(v.v) && v.v > 0) << v.name << " = " << v.v;
        }
        EXPECT_TRUE(std::isfinite(p.I_w) && p.I_w >= 0) << "I_w = " << p.I_w;
        for (double v : {p.y_s, p.z_s, p.y_M, p.z_M}) EXPECT_TRUE(std::isfinite(v));
        // No shear area exceeds the area.
        EXPECT_LE(p.A_vy, p.A * (1 + 1e-9));
        EXPECT_LE(p.A_vz, p.A * (1 + 1e-9));
        if (!s.table_name) types.push_back(p.type);
    }
    // Every type of parametrised profile, 1 to 17, is in the table.
    for (int t = PROFIL_FLAT; t <= PROFIL_TRAPEZ; ++t)
        EXPECT_NE(std::find(types.begin(), types.end(), t), types.end()) << "type " << t;
}

// EN 1993-1-1 6.2.1(7), 6.2.9: the plastic resistances are at least the
// elastic ones (the elastic check of (6.1) is the conservative one), so the
// plastic utilisation of a section is never above the elastic one for the
// same forces. Compared where both checks take the section as it is: the
// shapes of the plastic closed forms (I and H shapes with equal flanges,
// hollow sections, flat bars). Tolerance 5e-4 relative: the
// elastic check's section model draws the root fillets as polygons, its
// area lies up to 0.03 % above the table's (HE 200 B under N alone: 0.29993
// against the plastic 0.3).
TEST_F(SectionProperties, PlasticUtilisationNeverAboveTheElasticOne) {
    int compared = 0;
    for (const Shape& s : kShapes) {
        const std::string name = s.table_name ? s.table_name : "";
        const bool        closed_form =
            s.table_name
                       ? name != "UPN200" && name != "L100X10"
                       : (Is_I_Family(s.type) && s.b_fo == s.b_fu && s.t_fo == s.t_fu) ||
                      s.type == PROFIL_RHS || s.type == PROFIL_TUBE || s.type == PROFIL_FLAT;
        if (!closed_form) continue;
        Take(s, &w.profil);
        const Forces M = Moderate(w.profil), S = Heavy_Shear(w.profil);
        const Forces cases[] = {
            M,
            S,
            M * 2.5,
            {-M.N, M.M_y, M.M_z, M.V_y, M.V_z}, // tension
            {M.N * 6, 0, 0, 0, 0},              // compression alone
            {-M.N * 6, 0, 0, 0, 0},             // tension alone
            {0, M.M_y * 5, 0, 0, 0},
            {0, 0, M.M_z * 5, 0, 0},
            {0, 0, 0, S.V_y, 0},
            {0, 0, 0, 0, S.V_z},
            {0, S.M_y * 3, 0, 0, S.V_z}, // bending with shear above half V_pl
        };
        for (const Forces& F : cases) {
            SCOPED_TRACE(testing::Message()
                         << s.what << ", N " << F.N << " M_y " << F.M_y << " M_z " << F.M_z
                         << " V_y " << F.V_y << " V_z " << F.V_z);
            const double elastic = U(0, F), plastic = U(1, F);
            ASSERT_GT(elastic, 0);
            if (plastic < 0) continue; // no plastic check of this shape (the round bar)
            EXPECT_LE(plastic, elastic * (1 + 5e-4) + 1e-9);
            ++compared;
        }
    }
    EXPECT_GE(compared, 11 * 11);
}

// The plastic resistances of EN 1993-1-1 6.2.4 to 6.2.10 take |N_Ed|: a
// doubly symmetric section whose plates meet the class-2 limits under the
// compression and under the tension (so that the class decides nothing)
// has the same plastic utilisation for both.
TEST_F(SectionProperties, PlasticUtilisationIgnoresTheSignOfNWhereTheClassDoesNot) {
    int compared = 0;
    for (const Shape& s : kShapes) {
        if (s.mirrors != kDoubly) continue;
        Take(s, &w.profil);
        for (const Forces& F : {Moderate(w.profil), Heavy_Shear(w.profil)}) {
            SCOPED_TRACE(s.what);
            const Forces   T{-F.N, F.M_y, F.M_z, F.V_y, F.V_z};
            Weld_Lk_Result c{}, t{};
            const double   u_c = U(1, F, &c), u_t = U(1, T, &t);
            if (u_c < 0 || u_t < 0) continue;
            if (!(c.U_ct <= 1 && t.U_ct <= 1)) continue;
            Expect_Same_U(u_c, u_t, "N");
            ++compared;
        }
    }
    EXPECT_GE(compared, 10);
}
