// The line-model partial internal forces method through its check layer, on
// one plate t = 1, b = 10 cm along z at f_y = 23.5 kN/cm^2 (method 0, level
// 3): f_pl = A f_y / N and W_pl f_y / M with W_pl = t b^2 / 4, and the
// printout lines of the results.

#include <gtest/gtest.h>
#include <lp_lib.h>

#include <cmath>
#include <string>
#include <vector>

#include "plastic/line_model_check.h"
#include "plastic/line_model_method.h"
#include "printout/symbol_font.h"
#include "profiles/section_method_record.h"
#include "support/printout_lines.h"
#include "thinwall/computing_section.h"
#include "thinwall/resistance_plugin.h"
#include "thinwall/section_fixture.h"
#include "thinwall/section_link.h"

namespace {

const double kStrength[2] = {23.5, 23.5};

class SectionCheck : public AnalysedSection {
protected:
    void SetUp() override {
        AnalysedSection::SetUp();
        TSV_Register_Method(0, 3);
        Route(1);
    }
    void TearDown() override {
        TSV_Line_List_Free(lines);
        DWQB_Set_Callbacks(nullptr);
        AnalysedSection::TearDown();
    }
    TSV_Result     result{};
    TSV_Line_List* lines = nullptr;
};

// One plate t = 1, b = 10 along z.
class PlateCheck : public SectionCheck {
protected:
    void SetUp() override {
        SectionCheck::SetUp();
        Strip(1.0, 10.0);
        ASSERT_EQ(Analyse(), 0);
    }
};

TEST_F(PlateCheck, ClosedFormsOfTheRectangle) {
    struct Case {
        const char* name;
        double      n, m_y, f_pl;
    };
    const Case cases[] = {{"N", 100.0, 0.0, 2.350}, {"My", 0.0, 500.0, 1.175}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Internal_Forces f;
        f.N = c.n;
        f.M_y = c.m_y;
        ASSERT_EQ(TSV_EX_Check(&f, kStrength, nullptr, &result, &lines), 1);
        EXPECT_NEAR(result.f_pl, c.f_pl, 1e-6);
        EXPECT_NEAR(result.U_pl, 1 / c.f_pl, 1e-6);
        EXPECT_NEAR(result.limit.N, c.n * c.f_pl, 1e-6);
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(lines->count, 1);
        EXPECT_EQ(lines->items[0].number, 1);
        EXPECT_NEAR(lines->items[0].N, c.n, 1e-6);
        EXPECT_NEAR(std::fabs(lines->items[0].M_y), c.m_y, 1e-6);
    }
}

TEST_F(PlateCheck, ResultsPrintLineByLine) {
    Internal_Forces f;
    f.N = 100.0;
    ASSERT_EQ(TSV_EX_Check(&f, kStrength, nullptr, &result, &lines), 1);
    Zoz_Capture doc;
    ASSERT_EQ(TSV_EX_Print_Results(doc.file(), 0, nullptr, &f, &result, lines), 1);
    // I_w = 0: warping is negligible and the bimoment row free.
    EXPECT_EQ(Printed_Lines(doc),
              (std::vector<std::string>{
                  "Schnittgrößen bzgl. yz-Richtung in kN, m:  My = 0.00,  Mz = 0.00,  Vy = 0.00,  "
                  "Vz = 0.00",
                  "Teilschnittgrößen der Linien des Querschnitts in kN, m:",
                  "  1:   N = 100.00,  My = 0.00,  Mz = 0.00,  Vy = 0.00,  Vz = 0.00,  T = 0.00",
                  "Ausnutzungen der Linien des Querschnitts",
                  "  1:   U╬\\" WP_SIGMA "╬r = 0.426,  U╬\\" WP_TAU "╬r = 0.000,  U = 0.426",
                  "max. Lastfaktor (plast.): f╬\\pl╬r = 2.350",
                  "Verwölbungsungleichgewicht im Grenzzustand:  " WP_DELTA "B = 0.000 kNm╬/2╬r",
                  "Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\pl╬r = 0.426"}));
}

TEST_F(PlateCheck, LinesPrintTheirGeometry) {
    Zoz_Capture doc;
    ASSERT_EQ(TSV_EX_Print_Lines(doc.file(), 0, nullptr), 1);
    // The strip along z through the origin: 90 degrees.
    EXPECT_EQ(Printed_Lines(doc),
              (std::vector<std::string>{
                  " Linien des Querschnitts:",
                  "   1:   y╬\\s╬r = 0.00 cm,  z╬\\s╬r = 0.00 cm,  w╬\\s╬r = 0.00 "
                  "cm╬/2╬r,  t = 1.00 cm,  b = 10.00 cm,  " WP_ALPHA " = 90.00 °"}));
    EXPECT_EQ(TSV_EX_Print_Lines(nullptr, 0, nullptr), 0);
}

TEST_F(PlateCheck, EmptyListPrintsTheUtilisationHeadingNext) {
    TSV_Line_List empty{};
    result.status = kTSV_Result_Solved_Form;
    Zoz_Capture doc;
    ASSERT_EQ(TSV_EX_Print_Results(doc.file(), 0, "", nullptr, &result, &empty), 1);
    EXPECT_EQ(Printed_Lines(doc),
              (std::vector<std::string>{
                  "Schnittgrößen bzgl. yz-Richtung in kN, m:  My = 0.00,  Mz = 0.00,  Vy = 0.00,  "
                  "Vz = 0.00",
                  "Teilschnittgrößen der Linien des Querschnitts in kN, m:",
                  "Ausnutzungen der Linien des Querschnitts"}));
    EXPECT_EQ(TSV_EX_Print_Results(nullptr, 0, "", nullptr, &result, &empty), 0);
    EXPECT_EQ(TSV_EX_Print_Results(doc.file(), 0, "", nullptr, nullptr, &empty), 0);
}

// CHS 219.1 x 8 as two half-circle arcs of mean radius 10.555 cm.
void Round_Tube() {
    const double   r = 10.555;
    DWQB_Line_Data d{};
    d.t_a = d.t_e = 0.8;
    d.rise = r;
    DWQB_Add_Node(1, 0, -r);
    DWQB_Add_Node(2, 0, r);
    DWQB_Add_Line(1, 0, 1, 2, &d);
    DWQB_Add_Line(2, 0, 2, 1, &d);
}

TEST_F(SectionCheck, RoundTubeInBendingReachesItsPlasticModulus) {
    Round_Tube();
    ASSERT_EQ(Analyse(), 0);
    // W_pl = (D^3 - d^3) / 6 = 356.7 cm^3; the 16 groups never cross the axis,
    // so the optimum lies on the n axis, where the linearised surface is exact.
    const double    m_pl = 23.5 * (std::pow(21.91, 3) - std::pow(20.31, 3)) / 6;
    Internal_Forces f;
    f.M_y = 1000.0;
    ASSERT_EQ(TSV_EX_Check(&f, kStrength, nullptr, &result, &lines), 1);
    EXPECT_NEAR(result.f_pl * f.M_y, m_pl, 0.005 * m_pl);
    EXPECT_NE(result.status & kTSV_Result_Warping, 0); // I_w = 0: warping negligible
}

TEST_F(SectionCheck, WarpingOfAnISectionIsNotNegligible) {
    // IPE 200 without fillets: I_T = 6.98 cm^4, I_w = 12990 cm^6 >> 6.98 x 4.17e-7 x 100^2.
    I_Section(10.0, 20.0 - 0.85, 0.85, 0.56);
    ASSERT_EQ(Analyse(), 0);
    Internal_Forces f;
    f.N = 100.0;
    ASSERT_EQ(TSV_EX_Check(&f, kStrength, nullptr, &result, &lines), 1);
    EXPECT_EQ(result.status & kTSV_Result_Warping, 0);
    // N alone: N_pl = A f_y over the section's own outline area.
    EXPECT_NEAR(result.f_pl, 23.5 * V(kDWQB_V_A) / 100.0, 1e-5);
}

TEST_F(SectionCheck, AnotherMethodDropsTheProblemOfTheOldOne) {
    Strip(1.0, 10.0);
    ASSERT_EQ(Analyse(), 0);
    const double key = 23.5;
    auto*        before = static_cast<TSV_Problem*>(DWQB_Value_Changed(&key));
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->elements->n_vars, 3);
    TSV_Register_Method(0, 3); // the same again keeps it
    EXPECT_EQ(DWQB_Current_Problem(), before);
    TSV_Register_Method(3, 5);
    EXPECT_EQ(DWQB_Current_Problem(), nullptr);
    auto* after = static_cast<TSV_Problem*>(DWQB_Value_Changed(&key));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->elements->n_vars, 6);
    Internal_Forces f;
    f.N = 100.0;
    ASSERT_EQ(TSV_EX_Check(&f, kStrength, nullptr, &result, &lines), 1);
    EXPECT_NEAR(result.f_pl, 2.35, 1e-5);
    TSV_Register_Method(0, 3);
}

TEST_F(SectionCheck, EnableByShape) {
    struct Case {
        const char* what;
        int         kind, record;
        const char* name;
        int         outline, answer;
    };
    const Case cases[] = {{"flat bar", 0, 7, "PROFFL 100x10", 1, 2},
                          {"round tube", 0, 7, "PROFRO 219.1x8", 1, 5},
                          {"round bar", 12, 0, "", 1, 2},
                          {"import", 99, 0, "", 1, 5},
                          {"outline off", 99, 0, "", 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Route(c.outline);
        Computing_Section_Key key{};
        key.kind = c.kind;
        key.record = c.record;
        Section_Key_Data data{};
        data.method_data[0] = 7.0f;
        const int option = 0x7FFFFFF;
        EXPECT_EQ(TSV_EX_Enable(&option, &key, &data, c.name), c.answer);
        EXPECT_EQ(TSV_EX_Applicable(&key, &data, c.name), c.answer == 5 ? 1 : 0);
        if (c.answer == 5) {
            EXPECT_EQ(TSV_EX_Get_Method_Word(&key, &data), 0xFFFFF | 0x1000000);
            EXPECT_EQ(TSV_EX_Method_Data(&key, &data)[0], 1.0f);
            EXPECT_EQ(TSV_EX_Method_Data(&key, &data)[1], 1.0f);
        } else {
            EXPECT_EQ(TSV_EX_Get_Method_Word(&key, &data), 0);
        }
    }
}

TEST(LineModelMethod, RegistrationClampsMethodAndLevel) {
    const int cases[][4] = {{7, 0, 0, 3}, {2, 11, 2, 10}, {1, 5, 1, 5}, {0, 3, 0, 3}};
    for (const auto& c : cases) {
        TSV_Register_Method(c[0], c[1]);
        EXPECT_EQ(TSV_Method(), c[2]);
        EXPECT_EQ(TSV_Level(), c[3]);
    }
    DWQB_Set_Callbacks(nullptr);
    EXPECT_STREQ(TSV_Component_Name(9), "Tp");
    EXPECT_STREQ(TSV_Component_Name(10), "????");
    EXPECT_STREQ(TSV_Component_Name_Principal(5), "Mzeta");
}

// ---- A closed cell: the rectangular tube 200 x 100 x 8 on its centre lines ----

// b = 9.2, h = 19.2, t = 0.8 cm. The closed cell's warping ordinate about the
// centre (Bredt): d omega / ds = r_n - psi / t with psi / t = b h / (b + h), so
// that omega = k y z on the walls, with the corner value
// omega_c = (b h / 4) (h - b) / (h + b) = 15.55 cm^2 and k = -omega_c / (b h / 4).
constexpr double kTube_B = 9.2, kTube_H = 19.2, kTube_T = 0.8;
const double     kCorner_Omega = kTube_B * kTube_H / 4 * (kTube_H - kTube_B) / (kTube_H + kTube_B);

// N = -150.24 kN, M_y = 14.198 kNm, M_z = 5.767 kNm (kN, kNcm).
const double kTube_Forces[3] = {-150.24, 1419.8, 576.7};

// The largest factor lambda of a stress field |sigma| <= f_y on the centre-line
// walls, 200 fibres a wall, with sum sigma A (1, z, -y, omega) = lambda (N, M_y,
// M_z, 0); without the bimoment row when not asked. A program of its own, so
// that it shares nothing with the line model but the walls.
double Fibre_Optimum(bool zero_bimoment) {
    struct Fibre {
        double A, y, z;
    };
    std::vector<Fibre> fibres;
    const int          n = 200;
    const double       b = kTube_B, h = kTube_H, t = kTube_T;
    for (double z : {-h / 2, h / 2})
        for (int i = 0; i < n; ++i) fibres.push_back({t * b / n, -b / 2 + (i + 0.5) * b / n, z});
    for (double y : {-b / 2, b / 2})
        for (int i = 0; i < n; ++i) fibres.push_back({t * h / n, y, -h / 2 + (i + 0.5) * h / n});
    const double k = -kCorner_Omega / (b * h / 4);
    const int    columns = static_cast<int>(fibres.size()) + 1;
    lprec*       lp = make_lp(0, columns);
    if (!lp) return 0;
    set_verbose(lp, NEUTRAL);
    set_add_rowmode(lp, TRUE);
    for (int r = 0; r < (zero_bimoment ? 4 : 3); ++r) {
        std::vector<REAL> row(columns + 1, 0.0);
        for (size_t i = 0; i < fibres.size(); ++i) {
            const Fibre& f = fibres[i];
            const double a[4] = {1, f.z, -f.y, k * f.y * f.z};
            row[i + 1] = f.A * a[r];
        }
        row[columns] = r < 3 ? -kTube_Forces[r] : 0.0;
        add_constraint(lp, row.data(), EQ, 0.0);
    }
    set_add_rowmode(lp, FALSE);
    for (size_t i = 0; i < fibres.size(); ++i) set_bounds(lp, i + 1, -23.5, 23.5);
    std::vector<REAL> objective(columns + 1, 0.0);
    objective[columns] = 1;
    set_obj_fn(lp, objective.data());
    set_maxim(lp);
    const double lambda = solve(lp) == OPTIMAL ? get_objective(lp) : 0.0;
    delete_lp(lp);
    return lambda;
}

class ClosedCell : public SectionCheck {
protected:
    void SetUp() override {
        SectionCheck::SetUp();
        Tube(kTube_B, kTube_H, kTube_T);
        ASSERT_EQ(Analyse(), 0);
    }
};

// The bimoment row takes d omega / ds of the closed cell: the ordinates the
// elements imply at their ends, omega_mean -+ (p + psi / t) b / 2, meet at every
// corner with the closed form's value. The open section's slope r_n alone
// would leave jumps of 2 x 44.2 cm^2 there.
TEST_F(ClosedCell, WarpingOrdinatesMeetAtTheCorners) {
    const double key = 23.5;
    auto*        problem = static_cast<TSV_Problem*>(DWQB_Value_Changed(&key));
    ASSERT_NE(problem, nullptr);
    const TSV_Element_Set& set = *problem->elements;
    ASSERT_EQ(set.count, 4);
    struct End {
        double y, z, omega;
    };
    std::vector<End> ends;
    for (int i = 0; i < set.count; ++i) {
        const TSV_Element& e = set.element[i];
        const double       c = std::cos(e.phi), s = std::sin(e.phi);
        const double       slope = -(c * e.a_z - s * e.a_y + e.psi_t); // d omega / ds
        for (double side : {-1.0, 1.0})
            ends.push_back({e.e_y + side * c * e.b / 2, e.e_z + side * s * e.b / 2,
                            e.w + side * slope * e.b / 2});
    }
    int corners = 0;
    for (size_t i = 0; i < ends.size(); ++i)
        for (size_t j = i + 1; j < ends.size(); ++j) {
            // the outline's corner squares move the centres by less than the thickness
            if (std::hypot(ends[i].y - ends[j].y, ends[i].z - ends[j].z) > kTube_T / 2) continue;
            SCOPED_TRACE(testing::Message() << ends[i].y << " " << ends[i].z);
            ++corners;
            EXPECT_NEAR(ends[i].omega, ends[j].omega, 0.01 * kCorner_Omega);
            EXPECT_NEAR(std::fabs(ends[i].omega), kCorner_Omega, 0.01 * kCorner_Omega);
        }
    EXPECT_EQ(corners, 4);
}

// Under N, M_y and M_z the bimoment row is what limits the tube: free, the
// walls carry lambda = 3.076; with B = 0 the fibre program of the walls gives
// 2.520, and the line model, whose linearised yield surfaces lie inside the
// exact ones, approaches that value from below (level 3: within 1 %). The open section's slope
// would let it reach 2.862 (2.879 exact), above what the walls can carry.
// The outline with the walls' full thickness reaches 2.558, 1.5 % more than
// the centre lines.
TEST_F(ClosedCell, BimomentRowLimitsTheTube) {
    const double free = Fibre_Optimum(false), zero_b = Fibre_Optimum(true);
    ASSERT_NEAR(free, 3.076, 1e-3);
    ASSERT_NEAR(zero_b, 2.520, 1e-3);
    Internal_Forces f;
    f.N = kTube_Forces[0];
    f.M_y = kTube_Forces[1];
    f.M_z = kTube_Forces[2];
    ASSERT_EQ(TSV_EX_Check(&f, kStrength, nullptr, &result, &lines), 1);
    EXPECT_EQ(result.status & kTSV_Result_Warping, 0); // I_w = 3662 cm^6: not negligible
    EXPECT_LE(result.f_pl, zero_b * (1 + 1e-3));
    EXPECT_GE(result.f_pl, zero_b * (1 - 0.01));
    TSV_Options without{};
    without.word = kTSV_Warping_Negligible;
    without.c = 100.0;
    ASSERT_EQ(TSV_EX_Check(&f, kStrength, &without, &result, &lines), 1);
    EXPECT_LE(result.f_pl, free * (1 + 1e-3));
    EXPECT_GE(result.f_pl, free * (1 - 0.01));
}

} // namespace
