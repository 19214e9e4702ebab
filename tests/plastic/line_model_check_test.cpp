// The line-model partial internal forces method through its check layer, on
// one plate t = 1, b = 10 cm along z at f_y = 23.5 kN/cm^2 (method 0, level
// 3): f_pl = A f_y / N and W_pl f_y / M with W_pl = t b^2 / 4, and the
// printout lines of the results.

#include <gtest/gtest.h>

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

} // namespace
