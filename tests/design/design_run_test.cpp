// The design run over all load combinations: the maxima and the verdict of
// the final result, combinations that are not computable, the print levels
// with their chapters and the one combination in detail, the hand-back into
// the record, and the demo position computed end to end against a hand
// calculation of its welds.

#include "design/design_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "design/design_drivers.h"
#include "host/gfx/charset.h"
#include "nad/nad_host.h"
#include "nad/nad_input_name.h"
#include "nad/nad_set.h"
#include "position/input_file.h"
#include "printout/markup.h"
#include "printout/stream_text.h"
#include "printout/zoz_capture.h"
#include "support/component_fixture.h"
#include "support/printout_lines.h"
#include "support/scratch.h"

namespace {

const std::string kDemo = std::string(EC3_SOURCE_DIR) + "/examples/demo/DEMO_01.INP";

// Counts of a text in a document.
int Count(const std::string& doc, const std::string& text) {
    int n = 0;
    for (size_t at = doc.find(text); at != std::string::npos; at = doc.find(text, at + 1)) ++n;
    return n;
}

// The scripted cross-section check: the section utilisation by the load
// combination's normal force in kN (the plastic closed form), -1 when none is
// scripted for it.
std::map<long, double> g_section_by_N;
int                    g_section_calls = 0;
int Scripted_Plastic(Profil*, double, const double forces[6], double* U_section, double* U_ct,
                     FILE*, int) {
    ++g_section_calls;
    const auto it = g_section_by_N.find(std::lround(forces[0] * 0.001));
    if (it == g_section_by_N.end()) return 1;
    *U_section = it->second;
    *U_ct = 0.5 * it->second;
    return 0;
}

class DesignRun : public component_test::Component_Test {
protected:
    void SetUp() override {
        Component_Test::SetUp();
        NAD_Set_Active_Name("Deutschland");
        // The program's own profile services and weld slots.
        Profil_Reset_Services();
        Set_Weld_Positions_Source(nullptr);
        g_section_by_N.clear();
        g_section_calls = 0;
        Section_Check_Services s;
        s.check_section_plastic = Scripted_Plastic;
        Set_Section_Check_Services(&s);
        Set_Din_Weld_Route(nullptr);
    }
    void TearDown() override {
        Set_Section_Check_Services(nullptr);
        Set_Din_Weld_Route(nullptr);
        Set_Profil_Block(nullptr, nullptr);
        Component_Test::TearDown();
    }
    // The demo position as the input-file reader gives it.
    void Read_Demo(Weld_Component* r) {
        FILE* in = fopen(kDemo.c_str(), "r");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(Read_Weld_Component(in, r), 0);
        Read_Annex_Selection(in);
        fclose(in);
    }
    // The demo connection with small normal forces in kN (no moments or
    // shear): the welds stay far below their resistance, the scripted section
    // check decides the maxima.
    void Small_Forces(Weld_Component* r, std::initializer_list<double> N_kN) {
        Read_Demo(r);
        Alloc_Load_Cases(r, static_cast<int>(N_kN.size()));
        int i = 0;
        for (double n : N_kN) {
            snprintf(r->load_cases[i].name, sizeof r->load_cases[i].name, " ");
            r->load_cases[i++].N = n * 1e3;
        }
        r->section_check = 1;
        r->section_method = 1;
    }
    std::string Run(Weld_Component* r) {
        Zoz_Capture cap;
        Weld_Design_Run(r, cap.file());
        return cap.text();
    }
};

} // namespace

// Welds of no standard kind get no strength check: every combination's row
// says so, their utilisation stays out of the maximum, and the final result
// gives no proof.
TEST_F(DesignRun, WeldsWithoutStrengthCheckAreNotVerified) {
    Weld_Component r{};
    Read_Demo(&r);
    r.weld_type = WELD_TYPE_OTHER;
    r.print_control.result_level = 1;
    const std::string doc = Run(&r);
    const size_t      final_result = doc.find("Endergebnis");
    ASSERT_NE(final_result, std::string::npos);
    const std::string tail = doc.substr(final_result);
    EXPECT_NE(tail.find(std::string("╬BNachweis wird nicht geführt ") + Markup_Warning()),
              std::string::npos);
    EXPECT_EQ(doc.find(Text_Proof_OK()), std::string::npos);
    EXPECT_EQ(tail.find("Maximale Ausnutzung"), std::string::npos);
    ASSERT_EQ(r.results_count, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.results[i].weld_not_verified, 1) << i;
        EXPECT_NEAR(r.results[i].U_weld, 0, 1e-12) << i;
    }
    Release_Weld_Component(&r);
}

// A file never saved through the settings page holds S235 without its values
// (f_y = f_u = 0 in the demo's material block): the protocol shows the
// strengths the checks use, EN 1993-1-1 Table 3.1 for t <= 40 mm, and the
// record itself keeps what was read.
TEST_F(DesignRun, ProtocolShowsTheStrengthsOfTheGrade) {
    Weld_Component r{};
    Read_Demo(&r);
    ASSERT_EQ(r.material.f_y, 0.0);
    r.print_control.input_parameters = 1;
    r.print_control.additional_info = 1;
    const std::string doc = Run(&r);
    EXPECT_NE(doc.find("Stahlgüte S235, Rechenparameter:"), std::string::npos);
    EXPECT_NE(doc.find("char. Streckgrenze f╬\\y╬r = 235.0 N/mm²"), std::string::npos);
    EXPECT_NE(doc.find("char. Zugfestigkeit f╬\\u╬r = 360.0 N/mm²"), std::string::npos);
    EXPECT_EQ(doc.find("= 0.0 N/mm²"), std::string::npos);
    EXPECT_EQ(r.material.f_y, 0.0);
    Release_Weld_Component(&r);
}

// The grade follows the edition the connection is designed to, in the protocol
// and in the weld strengths. Values for t <= 40 mm: the older edition from
// EN 1993-1-1:2005 Table 3.1 and EN 1993-1-8:2005 Table 4.1; the 2025 edition
// with its correlation factors of EN 1993-1-8:2024 (S460 0.85) and the grades
// of EN 1993-1-12 (S500 ... S690 Q/QL/QL1, f_u of EN 10025-6). The directional
// method's limits are closed forms: f_1w,d = f_u / (beta_w gamma_M2),
// f_2w,d = 0.9 f_u / gamma_M2 with gamma_M2 = 1.25 of the demo.
TEST_F(DesignRun, GradeValuesFollowTheChosenEdition) {
    struct Case {
        int         edition, grade;
        const char* line;
        double      f_y, f_u, beta_w;
    };
    const Case kCases[] = {
        {1, 7, "Stahlgüte S460 N/NL, Rechenparameter:", 460, 540, 0.85},
        {0, 7, "Stahlgüte S460 N/NL, Rechenparameter:", 460, 540, 1.00},
        {1, 14, "Stahlgüte S460 Q/QL/QL1, Rechenparameter:", 460, 540, 0.85},
        {0, 14, "Stahlgüte S460 Q/QL/QL1, Rechenparameter:", 460, 570, 1.00},
        {1, 31, "Stahlgüte S500 Q/QL/QL1, hochfester Stahl, Rechenparameter:", 500, 580, 0.90},
        {1, 34, "Stahlgüte S690 Q/QL/QL1, hochfester Stahl, Rechenparameter:", 690, 770, 1.10},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.line + std::string(c.edition ? " (2025)" : " (2010)"));
        Weld_Component r{};
        Read_Demo(&r);
        r.edition_flag = c.edition;
        r.material.grade = c.grade;
        r.print_control.input_parameters = 1;
        r.print_control.additional_info = 1;
        const std::string doc = Run(&r);
        EXPECT_NE(doc.find(c.line), std::string::npos);
        EXPECT_EQ(doc.find("Stahlgüte S235"), std::string::npos);
        EXPECT_NE(doc.find(Sprintf_Static("char. Streckgrenze f╬\\y╬r = %.1lf N/mm²", c.f_y)),
                  std::string::npos);
        EXPECT_NE(doc.find(Sprintf_Static("char. Zugfestigkeit f╬\\u╬r = %.1lf N/mm²", c.f_u)),
                  std::string::npos);
        EXPECT_NE(
            doc.find(Sprintf_Static("Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = %.2lf", c.beta_w)),
            std::string::npos);
        EXPECT_NE(doc.find(Sprintf_Static("f╬\\1w,d╬r = %.2lf N/mm²", c.f_u / (c.beta_w * 1.25))),
                  std::string::npos);
        EXPECT_NE(doc.find(Sprintf_Static("f╬\\2w,d╬r = %.2lf N/mm²", 0.9 * c.f_u / 1.25)),
                  std::string::npos);
        Release_Weld_Component(&r);
    }
}

// A plate of its own material whose given yield strength is no strength: the
// finding stands in the printout with its "nicht ok !!" markup, under either
// edition.
TEST_F(DesignRun, PlateMaterialErrorStandsInThePrintout) {
    for (const int edition : {0, 1}) {
        SCOPED_TRACE(edition);
        Weld_Component r{};
        Read_Demo(&r);
        r.edition_flag = edition;
        r.uniform_grade = 0;
        Material_Data& m = r.plate.material;
        m.user_values = 1;
        m.f_y_1 = m.f_y_2 = m.f_y_3 = 0.5;
        m.f_u_1 = m.f_u_2 = m.f_u_3 = 360;
        const std::string doc = Run(&r);
        EXPECT_NE(
            doc.find(std::string("Streckgrenze f╬\\y╬r = 0.5 N/mm² < 1 N/mm²  ") + Markup_Not_OK()),
            std::string::npos);
        Release_Weld_Component(&r);
    }
}

// The demo position end to end: an IPE 300 in S235 welded all round with
// fillet welds of a = 5 mm to a plate of 20 mm, directional method,
// conventional shear split, no cross-section check.
//
// Hand calculation of Lk 1 (N = -200 kN, M_y = 60 kNm, V_z = 80 kN) on the
// weld group as a line section (catalogue: h 300, b 150, t_w 7.1, t_f 10.7,
// r 15; the fillets are left out):
//   A_w = 2 b a + 4 c a + 4 t_f a + 2 d_w a with c = (b - t_w)/2 - r = 56.45,
//   d_w = h - 2 (t_f + r) = 248.6:  A_w = 5329 mm²
//   I_w,y = 2 b a (h/2)² + 4 c a (h/2 - t_f)² + 4 (t_f a (h/2 - t_f/2)² + a t_f³/12)
//           + 2 a d_w³/12 = 72.94e6 mm⁴
//   the outer top-flange weld (z = -150): sigma_w,x = N/A_w + M_y z/I_w,y
//           = -37.53 - 123.39 = -160.92 N/mm²
//   angle 90°: sigma_perp = tau_perp = sigma_w,x / sqrt 2, tau_par = 0
//   EN 1993-1-8 4.5.3.2: sqrt(sigma_perp² + 3 tau_perp²) = sqrt 2 |sigma_w,x| = 227.6
//           <= f_u / (beta_w gamma_M2) = 360 / (0.8 * 1.25) = 360:  U = 0.632
TEST_F(DesignRun, DemoPositionEndToEnd) {
    Weld_Component r{};
    Read_Demo(&r);
    r.print_control.input_parameters = 1;
    r.weld_method = 1;
    r.shear_split = 0;
    r.contact_share = 0;
    const std::string doc = Run(&r);
    for (const char* text : {"Schweißnahtanschluss", "Eingabeprotokoll", "Lk 1",
                             "Nachweis der Schweißnähte", "Endergebnis"})
        EXPECT_NE(doc.find(text), std::string::npos) << text;

    const double a = 5, h = 300, b = 150, t_w = 7.1, t_f = 10.7, rr = 15;
    const double c = (b - t_w) / 2 - rr, d_w = h - 2 * (t_f + rr);
    const double A_w = 2 * b * a + 4 * c * a + 4 * t_f * a + 2 * d_w * a;
    const double I_y =
        2 * b * a * (h / 2) * (h / 2) + 4 * c * a * (h / 2 - t_f) * (h / 2 - t_f) +
        4 * (t_f * a * (h / 2 - t_f / 2) * (h / 2 - t_f / 2) + a * t_f * t_f * t_f / 12) +
        2 * a * d_w * d_w * d_w / 12;
    const double sigma = -200e3 / A_w - 60e6 * (h / 2) / I_y;
    const double U_1 = std::sqrt(2.0) * std::fabs(sigma) / (360 / (0.8 * 1.25));
    EXPECT_NEAR(sigma, -160.92, 0.01);
    ASSERT_EQ(r.results_count, 3);
    EXPECT_NEAR(r.results[0].U_weld, U_1, U_1 * 1e-5); // the table holds single-precision values
    EXPECT_NEAR(r.results[0].U_section, 0, 1e-12);     // no section check
    // Lk 3 ("Anprall", N = 900 kN, M_y = 120 kNm): N/A_w alone gives
    // sqrt 2 * 168.9 / 360 = 0.66, the bending adds 246.8 N/mm² more.
    EXPECT_GT(r.results[2].U_weld, 1.0);
    EXPECT_EQ(r.max_lk, 3);
    EXPECT_NEAR(r.max_util, r.results[2].U_weld, 1e-12);
    EXPECT_EQ(r.failed, 0); // every check was made; the verdict is in the utilisation
    EXPECT_NE(doc.find(Sprintf_Static("max U = %.3lf", r.max_util)), std::string::npos);
    EXPECT_NE(doc.find(Text_Capacity_Not_Ensured()), std::string::npos);
    EXPECT_EQ(doc.find(Text_Proof_OK()), std::string::npos);
    // The working copy's rows hold the forces as checked.
    EXPECT_NEAR(Design_Work_Component.results[1].My, -40e6, 1e-6);
    Release_Weld_Component(&r);
}

// Lk 1 (U_section 0.4, U_weld small) and Lk 2 (1.02): the maximum line names
// Lk 2 with 1.020 and the not-ok markup; 5 % tolerance lets it pass with the
// note, 0 % does not.
TEST_F(DesignRun, MaximumAboveOneWithinTheTolerance) {
    g_section_by_N = {{100, 0.4}, {200, 1.02}};
    for (double t : {5.0, 0.0}) {
        SCOPED_TRACE(t);
        Weld_Component r{};
        Small_Forces(&r, {100, 200});
        r.print_control.tolerance_percent = t;
        const std::string doc = Run(&r);
        EXPECT_NEAR(r.results[0].U_section, 0.4, 1e-12);
        EXPECT_NEAR(r.results[1].U_section, 1.02, 1e-12);
        EXPECT_GT(r.results[0].U_weld, 0.01);
        EXPECT_LT(r.results[1].U_weld, 0.4);
        EXPECT_NEAR(r.results[1].U_ct, 0.51, 1e-12);
        EXPECT_NEAR(r.max_util, 1.02, 1e-12);
        EXPECT_NEAR(r.max_ct_util, 0.51, 1e-12);
        EXPECT_EQ(r.max_lk, 2);
        EXPECT_EQ(r.failed, 0);
        EXPECT_NE(doc.find(std::string("Maximale Ausnutzung [Lk 2]:╬r ╬tTragfähigkeit  ╬tmax U = "
                                       "1.020  >  1  ") +
                           Markup_Not_OK()),
                  std::string::npos);
        EXPECT_NE(doc.find("╬tc/t-Verhältnis ╬tmax U = 0.510"), std::string::npos);
        if (t > 0) {
            EXPECT_NE(doc.find(std::string("╬B") + Text_Proof_OK() + "╬r  (5% Toleranz)"),
                      std::string::npos);
            EXPECT_EQ(doc.find(Text_Capacity_Not_Ensured()), std::string::npos);
        } else {
            EXPECT_NE(doc.find(std::string("╬B") + Text_Capacity_Not_Ensured()), std::string::npos);
            EXPECT_EQ(doc.find("Toleranz"), std::string::npos);
        }
        Release_Weld_Component(&r);
    }
}

// The section check of the second of three is not computable: the scan stops
// there, the final result names the calculation error, the weld check of
// that combination still runs.
TEST_F(DesignRun, SecondOfThreeNotComputable) {
    g_section_by_N = {{100, 0.4}, {300, 0.5}};
    Weld_Component r{};
    Small_Forces(&r, {100, 200, 300});
    const std::string doc = Run(&r);
    EXPECT_NEAR(r.results[1].U_section, -1, 1e-12);
    EXPECT_GT(r.results[1].U_weld, 0.01);
    EXPECT_NEAR(r.results[2].U_section, 0.5, 1e-12);
    EXPECT_NEAR(r.max_util, -1, 1e-12);
    EXPECT_EQ(r.max_lk, 2);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(g_section_calls, 3);
    EXPECT_EQ(Count(doc, "Fehler bei der Berechnung der Querschnittstragfähigkeit"), 1);
    EXPECT_NE(doc.find("Fehler bei der Berechnung der maximalen Ausnutzung"), std::string::npos);
    EXPECT_EQ(doc.find("Maximale Ausnutzung"), std::string::npos);
    EXPECT_NE(doc.find(std::string("╬B") + Text_Capacity_Not_Ensured()), std::string::npos);
    Release_Weld_Component(&r);
}

// Without the cross-section checks in the program every combination with
// forces is not computable, and the welds are checked all the same.
TEST_F(DesignRun, SectionChecksNotAvailable) {
    Set_Section_Check_Services(nullptr);
    Weld_Component r{};
    Small_Forces(&r, {100, 200});
    const std::string doc = Run(&r);
    EXPECT_EQ(Count(doc, "Der Querschnittsnachweis ist in dieser Programmversion noch nicht "
                         "verfügbar"),
              2);
    EXPECT_EQ(Count(doc, "Fehler bei der Berechnung der Querschnittstragfähigkeit"), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(r.results[i].U_section, -1, 1e-12);
        EXPECT_GT(r.results[i].U_weld, 0.01);
    }
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.max_lk, 1);
    EXPECT_NE(doc.find(Text_Capacity_Not_Ensured()), std::string::npos);
    Release_Weld_Component(&r);
}

// No forces at all: the notice, no final result, no maximum.
TEST_F(DesignRun, NoLoadsNoChecks) {
    Weld_Component r{};
    Small_Forces(&r, {0, 0});
    const std::string doc = Run(&r);
    EXPECT_NE(
        doc.find(std::string("keine Belastung vorhanden  ê  Nachweise werden nicht geführt ") +
                 Markup_Warning()),
        std::string::npos);
    EXPECT_EQ(doc.find("Endergebnis"), std::string::npos);
    EXPECT_EQ(r.max_lk, -1);
    EXPECT_EQ(r.lk_count, 1); // the empty ones dropped, one row kept
    EXPECT_EQ(g_section_calls, 0);
    EXPECT_FALSE(ZOZ_Para_Is_Open());
    Release_Weld_Component(&r);
}

// The silent run (no printout) gives the same results.
TEST_F(DesignRun, SilentRunGivesTheSameResults) {
    g_section_by_N = {{100, 0.4}, {200, 1.02}};
    Weld_Component a{}, b{};
    Small_Forces(&a, {100, 200});
    Small_Forces(&b, {100, 200});
    Run(&a);
    Weld_Design_Run(&b, nullptr);
    EXPECT_EQ(a.max_lk, b.max_lk);
    EXPECT_NEAR(a.max_util, b.max_util, 1e-12);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(a.results[i].U_weld, b.results[i].U_weld, 1e-12);
    Release_Weld_Component(&a);
    Release_Weld_Component(&b);
}

// The general check records the level it gets (the elastic method takes it in full).
std::vector<int> g_levels;
int Recording_General(Profil*, double, int, const double[6], double out[7], FILE*, int level) {
    g_levels.push_back(level);
    out[1] = 0.3;
    return kSection_Flag_Result;
}

// Print level 5 with detail -3: no chapter per combination; the third
// combination alone, checked at level 2, without the suffix.
TEST_F(DesignRun, OneChosenCombinationInDetail) {
    Section_Check_Services s;
    s.check_section = Recording_General;
    Set_Section_Check_Services(&s);
    g_levels.clear();
    Weld_Component r{};
    Small_Forces(&r, {100, 200, 300});
    r.section_method = 0;
    r.print_control.result_level = 5;
    r.print_control.detail = -3;
    const std::string doc = Run(&r);
    EXPECT_EQ(g_levels, (std::vector<int>{2, 2, 2, 2})); // three silent, then the chapter
    EXPECT_EQ(Count(doc, "╬tLk "), 1);
    EXPECT_NE(doc.find("╬tLk 3\n"), std::string::npos);
    EXPECT_EQ(doc.find("maßgebend"), std::string::npos);
    EXPECT_EQ(Count(doc, "Nachweis der Schweißnähte»"), 1);
    EXPECT_EQ(r.print_control.result_level, 5); // the user's level stays
    Release_Weld_Component(&r);
}

// Print level 3 with detail 2: the result table, then the governing
// combination with " (maßgebend)".
TEST_F(DesignRun, TabularLevelWithTheGoverningCombination) {
    g_section_by_N = {{100, 0.4}, {200, 0.9}, {300, 0.5}};
    Weld_Component r{};
    Small_Forces(&r, {100, 200, 300});
    r.print_control.result_level = 3;
    r.print_control.detail = 2;
    const std::string doc = Run(&r);
    EXPECT_NE(doc.find("Ergebnistabelle"), std::string::npos);
    EXPECT_NE(doc.find("#SHOWTABLE\n0 1 0\n"), std::string::npos);
    EXPECT_EQ(Count(doc, "╬tLk "), 1);
    EXPECT_NE(doc.find("╬tLk 2 (maßgebend)\n"), std::string::npos);
    EXPECT_EQ(r.max_lk, 2);
    // Results come before the detail chapter.
    EXPECT_LT(doc.find("Endergebnis"), doc.find("Lk 2 (maßgebend)"));
    Release_Weld_Component(&r);
}

// Design code 1 without the DIN 18800 route in the program: not computable.
TEST_F(DesignRun, DinRouteNotAvailable) {
    Weld_Component r{};
    Small_Forces(&r, {100});
    r.design_code = 1;
    const std::string doc = Run(&r);
    EXPECT_NE(doc.find("Der Nachweis nach DIN 18800 ist in dieser Programmversion noch nicht "
                       "verfügbar"),
              std::string::npos);
    EXPECT_NEAR(r.results[0].U_weld, -1, 1e-12);
    EXPECT_EQ(r.failed, 1);
    EXPECT_LT(r.max_util, 0);
    EXPECT_EQ(g_section_calls, 0);
    Release_Weld_Component(&r);
}

int Din_Stand_In(Weld_Component*, Weld_Lk_Result* row, FILE*) {
    row->U_section = 0.3;
    row->U_weld = 0.6;
    return 0;
}

TEST_F(DesignRun, InstalledDinRouteDecides) {
    Set_Din_Weld_Route(Din_Stand_In);
    Weld_Component r{};
    Small_Forces(&r, {100});
    r.design_code = 1;
    Run(&r);
    EXPECT_NEAR(r.max_util, 0.6, 1e-12);
    EXPECT_EQ(r.max_lk, 1);
    EXPECT_EQ(r.failed, 0);
    Release_Weld_Component(&r);
}

// A Z profile on the DIN route is not verified: no check was made, so the
// connection counts as failed.
TEST_F(DesignRun, DinRouteRefusesZProfiles) {
    Set_Din_Weld_Route(Din_Stand_In);
    Weld_Component r{};
    Small_Forces(&r, {100});
    r.design_code = 1;
    Release_Profil(&r.profil);
    Init_Profil(&r.profil);
    r.profil.type = PROFIL_Z;
    r.profil.h = 200;
    r.profil.t_w = 8;
    r.profil.b_fo = r.profil.b_fu = 80;
    r.profil.t_fo = r.profil.t_fu = 10;
    const std::string doc = Run(&r);
    EXPECT_NE(
        doc.find(std::string("Profil nicht implementiert  ê  Nachweise werden nicht geführt ") +
                 Markup_Warning()),
        std::string::npos);
    EXPECT_EQ(doc.find("Endergebnis"), std::string::npos);
    EXPECT_NEAR(r.max_util, 0, 1e-12); // the route was not asked
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.max_lk, -1);
    Release_Weld_Component(&r);
}

// A connection the weld layout refuses (an imported section whose material
// is not steel to EN 1993): the error line instead of the chapters, failed,
// no utilisation.
TEST_F(DesignRun, RefusedConnection) {
    g_section_by_N = {{100, 0.4}};
    Weld_Component r{};
    Small_Forces(&r, {100});
    r.profil.source = PROFIL_IMPORTED;
    r.material.kind = 2;
    r.print_control.regulations = 1;
    const std::string doc = Run(&r);
    EXPECT_NE(doc.find(std::string("╬HFehler in den Eingabedaten ") + Markup_Alarm()),
              std::string::npos);
    EXPECT_EQ(doc.find("Endergebnis"), std::string::npos);
    EXPECT_EQ(doc.find("╬tLk 1"), std::string::npos);
    EXPECT_NE(doc.find("Vorschriften"), std::string::npos); // the closing chapters follow
    EXPECT_EQ(g_section_calls, 0);
    EXPECT_EQ(r.failed, 1);
    EXPECT_NEAR(r.max_util, 0, 1e-12);
    EXPECT_EQ(r.max_lk, -1);
    EXPECT_FALSE(ZOZ_Para_Is_Open());
    Release_Weld_Component(&r);
}

// Everything below 1: the verdict line at a print level above 0, none at 0.
TEST_F(DesignRun, VerdictLineByPrintLevel) {
    g_section_by_N = {{100, 0.4}};
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        Weld_Component r{};
        Small_Forces(&r, {100});
        r.print_control.result_level = level;
        const std::string doc = Run(&r);
        EXPECT_NE(doc.find("Maximale Ausnutzung:╬r ╬tTragfähigkeit  ╬tmax U = 0.400"),
                  std::string::npos);
        EXPECT_EQ(doc.find("[Lk"), std::string::npos); // one combination only
        EXPECT_EQ(doc.find(std::string("╬B") + Text_Proof_OK()) != std::string::npos, level > 0);
        EXPECT_EQ(doc.find(Text_Capacity_Not_Ensured()), std::string::npos);
        Release_Weld_Component(&r);
    }
}

// Host editions: 167 prints no title and, without loads, ends after the
// input protocol; 156 clears a pending EN 1993-1-8 note before the run, the
// standard edition prints it with the final result.
TEST_F(DesignRun, HostEditions) {
    struct Edition {
        const char* number;
        bool        title, note;
    };
    const Edition kEditions[] = {{"150", true, true}, {"156", true, false}, {"167", false, false}};
    for (const Edition& e : kEditions) {
        SCOPED_TRACE(e.number);
        setenv("EC3_APPLICATION_NUMBER", e.number, 1);
        g_section_by_N = {{100, 0.4}};
        Weld_Component r{};
        Small_Forces(&r, {100});
        EC3_Condition_Note_Pending = 1;
        const std::string doc = Run(&r);
        EXPECT_EQ(doc.find("Schweißnahtanschluss") != std::string::npos, e.title);
        if (e.title) {
            EXPECT_EQ(doc.find("Bedingung nach EC 3-1-8 sollte eingehalten werden") !=
                          std::string::npos,
                      e.note);
        }
        EXPECT_NE(doc.find("Endergebnis"), std::string::npos);
        Release_Weld_Component(&r);
    }
    Weld_Component r{};
    Small_Forces(&r, {0});
    r.print_control.input_parameters = 1;
    const std::string doc = Run(&r);
    EXPECT_NE(doc.find("Eingabeprotokoll"), std::string::npos);
    EXPECT_EQ(doc.find("keine Belastung vorhanden"), std::string::npos);
    EXPECT_FALSE(ZOZ_Para_Is_Open());
    Release_Weld_Component(&r);
    unsetenv("EC3_APPLICATION_NUMBER");
}

// The section check fails on a profile name of 14 characters: the host
// message asks for the profile again (not in refresh mode), the chapter
// names the calculation error, and the weld check still runs.
int No_Result(Profil*, double, int, const double[6], double[7], FILE*, int) {
    return 0;
}
TEST_F(DesignRun, ProfileNameProblemAsksForTheProfileAgain) {
    Section_Check_Services s;
    s.check_section = No_Result;
    Set_Section_Check_Services(&s);
    for (int refresh : {0, 1}) {
        SCOPED_TRACE(refresh);
        component_test::g_boxes.clear();
        Frame_Set_Refresh_Mode(refresh);
        Weld_Component r{};
        Small_Forces(&r, {100});
        r.section_method = 0;
        Profil_Copy_Name(r.profil.name, "IPE300 S235JR1");
        const std::string doc = Run(&r);
        EXPECT_NE(doc.find("Der Nachweis kann nicht geführt werden"), std::string::npos);
        EXPECT_NE(doc.find("Fehler bei der Berechnung der Querschnittstragfähigkeit"),
                  std::string::npos);
        EXPECT_GT(r.results[0].U_weld, 0.01);
        EXPECT_EQ(r.failed, 1);
        const std::vector<std::string> kAsked = {
            "|Fehler bei der Profilbezeichnung\nBitte wählen Sie das Profil erneut aus !"};
        EXPECT_EQ(component_test::g_boxes, refresh ? std::vector<std::string>{} : kAsked);
        Release_Weld_Component(&r);
    }
    Frame_Set_Refresh_Mode(0);
}

// The demo position names «Deutschland»; its set file in DATA is the built-in
// one or the same cut inside its EC3 section (a write that ran out of space).
// The cut file leaves the defaults of EN 1993-1-1 6.1(1) NOTE 2B, gamma_M1 1.00,
// where the German annex sets 1.10 (DIN EN 1993-1-1/NA, NDP 6.1(1)). The line
// under the annex line says so, and standard error once, refresh or not.
TEST_F(DesignRun, UnreadableAnnexSectionIsNotedUnderTheAnnexLine) {
    const std::string kNote = "NAD «Deutschland»: Abschnitt EC3 nicht lesbar, es werden die "
                              "Standardwerte (EC-Standard) verwendet";
    const std::string kAscii = "Abschnitt EC3 nicht lesbar, es werden die Standardwerte";
    struct Annex_Case {
        const char* file;
        bool        damaged;
        int         refresh;
        double      gamma_M1;
    };
    const Annex_Case kCases[] = {
        {EC3_FIXTURES_DIR "/nad/Deutschland_EC3_cut.NAD", true, 0, 1.00},
        {EC3_FIXTURES_DIR "/nad/Deutschland_EC3_cut.NAD", true, 1, 1.00},
        {EC3_SOURCE_DIR "/data/nad/Deutschland.NAD", false, 0, 1.10},
        {EC3_SOURCE_DIR "/data/nad/Deutschland.NAD", false, 1, 1.10},
    };
    for (const Annex_Case& c : kCases) {
        SCOPED_TRACE(std::string(c.file) + (c.refresh ? " refresh" : ""));
        Scratch_Dir dir;
        std::filesystem::create_directories(dir / "data/NAD");
        std::filesystem::create_directories(dir / "dram");
        ASSERT_TRUE(Write_File(dir / "data/NAD/Deutschland.NAD", Read_File(c.file)));
        Env_Override data("DATA", (dir / "data").c_str());
        Env_Override dram("DRAM", (dir / "dram").c_str());
        Frame_Set_Refresh_Mode(c.refresh);
        NAD_Set_Refresh_Mode(c.refresh);
        Weld_Component r{};
        Read_Demo(&r);
        EXPECT_EQ(NAD_Unread_Parts(), c.damaged ? kNadPart_EC3 : 0);

        testing::internal::CaptureStderr();
        Zoz_Capture cap;
        Weld_Design_Run(&r, cap.file());
        const std::string              err = testing::internal::GetCapturedStderr();
        const std::vector<std::string> lines = Printed_Lines(cap);

        // The annex line names the values the checks take.
        const std::string annex =
            c.damaged ? ", NA: EC-Standard (statt «Deutschland»)" : ", NA: Deutschland";
        size_t title = 0;
        while (title < lines.size() && lines[title].find(annex) == std::string::npos) ++title;
        ASSERT_LT(title + 1, lines.size());
        const std::string note =
            std::string(Markup_Violet_Text(kNote.c_str())) + " " + Markup_Warning();
        EXPECT_EQ(lines[title + 1] == note, c.damaged) << lines[title + 1];
        // So does the final result, for a reader of that page alone.
        size_t result = title;
        while (result < lines.size() && lines[result].find("max U = ") == std::string::npos)
            ++result;
        EXPECT_EQ(std::find(lines.begin() + result, lines.end(), note) != lines.end(), c.damaged);
        EXPECT_EQ(Count(cap.text(), "nicht lesbar"), c.damaged ? 2 : 0);
        EXPECT_EQ(Count(err, kAscii), c.damaged ? 1 : 0) << err;
        // Refresh mode and the box without a screen both write it for the
        // terminal, as UTF-8.
        if (c.damaged) {
            EXPECT_NE(err.find(Cp850_To_Utf8(kNote.c_str()) + "\n"), std::string::npos) << err;
        }
        // The run computes with the factors the set gave.
        EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M0, 1.00, 1e-12);
        EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M1, c.gamma_M1, 1e-12);
        EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M2, 1.25, 1e-12);
        EXPECT_NEAR(r.partial_factors.gamma_M1, c.gamma_M1, 1e-12);
        Release_Weld_Component(&r);
    }
    NAD_Set_Refresh_Mode(0);
    Frame_Set_Refresh_Mode(0);
}

// The demo connection with N = NaN and M_y = 500 kNm: with N = 0 the welds
// fail (U = 4.04), so NaN must never let the combination pass. Every one of
// the six forces, NaN or infinite, makes its combination not computable: the
// red calculation-error lines, the scan stopping there, no proof; the other
// combination is checked as before, and the printout shows the value.
struct Bad_Force {
    const char* what;
    double Weld_Load_Case::*force;
    double                  value;
};
const Bad_Force kBadForces[] = {
    {"N = nan", &Weld_Load_Case::N, NAN},      {"M_y = nan", &Weld_Load_Case::My, NAN},
    {"M_z = nan", &Weld_Load_Case::Mz, NAN},   {"V_y = nan", &Weld_Load_Case::Vy, NAN},
    {"V_z = nan", &Weld_Load_Case::Vz, NAN},   {"M_x = nan", &Weld_Load_Case::Mx, NAN},
    {"N = inf", &Weld_Load_Case::N, INFINITY}, {"M_y = -inf", &Weld_Load_Case::My, -INFINITY},
    {"V_z = -nan", &Weld_Load_Case::Vz, -NAN},
};
TEST_F(DesignRun, NonFiniteForceIsNotComputable) {
    {
        Weld_Component r{};
        Read_Demo(&r);
        Alloc_Load_Cases(&r, 1);
        r.load_cases[0].My = 500e6;
        Run(&r);
        EXPECT_NEAR(r.results[0].U_weld, 4.04, 0.005);
        Release_Weld_Component(&r);
    }
    for (const auto& c : kBadForces) {
        SCOPED_TRACE(c.what);
        g_section_by_N = {{100, 0.4}, {200, 0.5}};
        g_section_calls = 0;
        Weld_Component r{};
        Small_Forces(&r, {100, 200});
        r.load_cases[1].My = 500e6;
        r.load_cases[1].*c.force = c.value;
        const std::string doc = Run(&r);
        ASSERT_EQ(r.results_count, 2); // the combination is not dropped as empty
        EXPECT_NEAR(r.results[0].U_section, 0.4, 1e-12);
        EXPECT_GT(r.results[0].U_weld, 0.01);
        EXPECT_NEAR(r.results[1].U_section, -1, 1e-12);
        EXPECT_NEAR(r.results[1].U_weld, -1, 1e-12);
        EXPECT_NEAR(r.max_util, -1, 1e-12);
        EXPECT_EQ(r.max_lk, 2);
        EXPECT_EQ(r.failed, 1);
        EXPECT_EQ(g_section_calls, 1); // only the finite combination is checked
        EXPECT_EQ(Count(doc, "Fehler bei der Berechnung der Querschnittstragfähigkeit"), 1);
        EXPECT_EQ(Count(doc, "Fehler bei der Berechnung des Schweißnahtnachweises"), 1);
        EXPECT_NE(doc.find("Fehler bei der Berechnung der maximalen Ausnutzung"),
                  std::string::npos);
        EXPECT_NE(doc.find(std::string("╬B") + Text_Capacity_Not_Ensured()), std::string::npos);
        EXPECT_EQ(doc.find(Text_Proof_OK()), std::string::npos);
        EXPECT_TRUE(doc.find("nan") != std::string::npos || doc.find("inf") != std::string::npos);
        Release_Weld_Component(&r);
    }
}

// A value of the record that is no finite number (a throat from a page, a
// section check's result) makes the combinations not computable, never a
// pass; a profile dimension that is none leaves no section to check, and the
// position is refused with the reason.
TEST_F(DesignRun, NonFiniteValueOrResultIsNotComputable) {
    struct Bad_Value {
        const char* what;
        void (*set)(Weld_Component*);
        bool refused;
    };
    const Bad_Value kValues[] = {
        {"throats = nan", [](Weld_Component* r) { r->a_w1 = r->a_w2 = r->a_wfu = NAN; }, false},
        {"plate thickness = inf", [](Weld_Component* r) { r->plate.t = INFINITY; }, false},
        {"profile height = nan", [](Weld_Component* r) { r->profil.h = NAN; }, true},
        {"user f_u = nan",
         [](Weld_Component* r) {
             for (Material_Data* m : {&r->material, &r->profil.grade, &r->plate.material}) {
                 m->user_values = 1;
                 m->f_u_1 = m->f_u_2 = m->f_u_3 = NAN;
             }
         },
         false},
        {"stored area = -inf", [](Weld_Component* r) { r->profil.A_imp = -INFINITY; }, false},
    };
    for (const auto& c : kValues) {
        SCOPED_TRACE(c.what);
        g_section_by_N = {{100, 0.4}};
        g_section_calls = 0;
        Weld_Component r{};
        Small_Forces(&r, {100});
        c.set(&r);
        const std::string doc = Run(&r);
        if (c.refused) {
            EXPECT_NE(doc.find("Fehler bei der Querschnittsbeschreibung"), std::string::npos);
            EXPECT_NE(doc.find("Fehler in den Eingabedaten"), std::string::npos);
            EXPECT_EQ(doc.find("Endergebnis"), std::string::npos);
            EXPECT_EQ(g_section_calls, 0);
        } else {
            EXPECT_NEAR(r.results[0].U_weld, -1, 1e-12);
            EXPECT_NEAR(r.max_util, -1, 1e-12);
        }
        EXPECT_EQ(r.failed, 1);
        EXPECT_EQ(doc.find(Text_Proof_OK()), std::string::npos);
        Release_Weld_Component(&r);
    }
    {
        SCOPED_TRACE("U_section = nan");
        g_section_by_N = {{100, NAN}};
        Weld_Component r{};
        Small_Forces(&r, {100});
        const std::string doc = Run(&r);
        EXPECT_NEAR(r.results[0].U_section, -1, 1e-12);
        EXPECT_NEAR(r.results[0].U_ct, -1, 1e-12);
        EXPECT_GT(r.results[0].U_weld, 0.01);
        EXPECT_NEAR(r.max_util, -1, 1e-12);
        EXPECT_EQ(r.failed, 1);
        EXPECT_EQ(Count(doc, "Fehler bei der Berechnung der Querschnittstragfähigkeit"), 1);
        EXPECT_EQ(doc.find(Text_Proof_OK()), std::string::npos);
        Release_Weld_Component(&r);
    }
}

// A plate that fails its check leaves the position unverified, whatever the
// welds give; the line prints the limit the check takes and the thickness
// with the digits it takes for the relation to hold.
TEST_F(DesignRun, PlateFailingItsCheckIsNoProof) {
    struct Plate_Case {
        double      t;
        const char* line;
    };
    const Plate_Case kPlates[] = {
        {0.0, "Blechdicke t = 0.0 mm < 0.1 mm"},
        {-5.0, "Blechdicke t = -5.0 mm < 0.1 mm"},
        {1e-300, "Blechdicke t = 0.0 mm < 0.1 mm"},
        {0.05, "Blechdicke t = 0.05 mm < 0.1 mm"},
        {0.0999999, "Blechdicke t = 0.0999999 mm < 0.1 mm"},
        {1e308, "Blechdicke t = 1e+308 mm liegt nicht im Bereich 0 bis 10000 mm"},
    };
    for (const Plate_Case& c : kPlates) {
        SCOPED_TRACE(c.t);
        g_section_by_N = {{100, 0.4}};
        Weld_Component r{};
        Small_Forces(&r, {100});
        r.plate.t = c.t;
        const std::string doc = Run(&r);
        EXPECT_NE(doc.find(std::string(c.line) + "  " + Markup_Not_OK()), std::string::npos);
        EXPECT_EQ(r.failed, 1);
        EXPECT_EQ(doc.find(Text_Proof_OK()), std::string::npos);
        EXPECT_NE(doc.find(Text_Capacity_Not_Ensured()), std::string::npos);
        Release_Weld_Component(&r);
    }
}

// A set that cannot be loaded, or whose EN 1993 section holds a factor that
// cannot be meant, runs on the standard values: the annex line names them,
// the note under it and under the final result says why, and the checks take
// the standard factors, never the damaged ones.
TEST_F(DesignRun, StandardValuesInPlaceOfTheSetAreNamedInHeadAndResult) {
    const std::string kIntact = Read_File(EC3_SOURCE_DIR "/data/nad/Deutschland.NAD");
    const std::string kLine = " 5 1.000000 1.100000 1.250000 1.000000";
    ASSERT_NE(kIntact.find(kLine), std::string::npos);
    auto damaged = [&](const std::string& line) {
        std::string t = kIntact;
        return t.replace(t.find(kLine), kLine.size(), line);
    };
    struct Set_Case {
        const char* what;
        std::string file; // empty: no Deutschland.NAD
        const char* note;
    };
    const Set_Case kCases[] = {
        {"no set file", "",
         "NAD «Deutschland» kann nicht geladen werden, es werden die Standardwerte (EC-Standard) "
         "verwendet"},
        {"gamma_M0 -1", damaged(" 5 -1 1.100000 1.250000 1.000000"),
         "NAD «Deutschland»: Abschnitt EC3 nicht lesbar (gamma M0 = -1 liegt nicht im Bereich 1 "
         "bis 2), es werden die Standardwerte (EC-Standard) verwendet"},
        {"gamma_M2 nan", damaged(" 5 1.000000 1.100000 nan 1.000000"),
         "NAD «Deutschland»: Abschnitt EC3 nicht lesbar (gamma M2 ist keine Zahl), es werden die "
         "Standardwerte (EC-Standard) verwendet"},
    };
    for (const Set_Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Scratch_Dir dir;
        std::filesystem::create_directories(dir / "data/NAD");
        std::filesystem::create_directories(dir / "dram");
        if (!c.file.empty()) {
            ASSERT_TRUE(Write_File(dir / "data/NAD/Deutschland.NAD", c.file));
        }
        Env_Override data("DATA", (dir / "data").c_str());
        Env_Override dram("DRAM", (dir / "dram").c_str());
        NAD_Reset_State();
        g_section_by_N = {{100, 0.4}};
        Weld_Component r{};
        testing::internal::CaptureStderr();
        Small_Forces(&r, {100});
        r.partial_factors.gamma_M0 = r.partial_factors.gamma_M2 = 7; // taken afresh from the set
        Zoz_Capture cap;
        Weld_Design_Run(&r, cap.file());
        testing::internal::GetCapturedStderr();
        const std::vector<std::string> lines = Printed_Lines(cap);
        const std::string note = std::string(Markup_Violet_Text(c.note)) + " " + Markup_Warning();
        size_t            title = 0;
        while (title < lines.size() &&
               lines[title].find(", NA: EC-Standard (statt «Deutschland»)") == std::string::npos)
            ++title;
        ASSERT_LT(title + 1, lines.size());
        EXPECT_EQ(lines[title + 1], note);
        size_t proof = title;
        while (proof < lines.size() && lines[proof].find(Text_Proof_OK()) == std::string::npos)
            ++proof;
        ASSERT_LT(proof + 1, lines.size());
        EXPECT_EQ(lines[proof + 1], note);
        EXPECT_NEAR(r.partial_factors.gamma_M0, 1.0, 1e-12);
        EXPECT_NEAR(r.partial_factors.gamma_M2, 1.25, 1e-12);
        Release_Weld_Component(&r);
    }
}

// The final result compares the unrounded maximum and prints it with the
// digits that keep the relation true: a row of 1.0005 reads "max U = 1.0005 >
// 1", never "1.000"; the tolerance of the print control alone lets a maximum
// above 1 pass.
TEST_F(DesignRun, FinalResultComparesTheUnroundedMaximum) {
    struct Final_Case {
        double      u;
        const char* line;
        bool        proof;
    };
    const Final_Case kCases[] = {
        {0.9995, "max U = 0.9995  <  1  ", true},  {0.99999, "max U = 0.99999  <  1  ", true},
        {1.0, "max U = 1.000  \xF3  1  ", true},   {1.0001, "max U = 1.0001  >  1  ", false},
        {1.0005, "max U = 1.0005  >  1  ", false}, {1.0009, "max U = 1.001  >  1  ", false},
        {1.001, "max U = 1.001  >  1  ", false},
    };
    for (double tolerance : {0.0, 1.0}) {
        for (const Final_Case& c : kCases) {
            SCOPED_TRACE(std::to_string(c.u) + " tolerance " + std::to_string(tolerance));
            g_section_by_N = {{100, c.u}};
            Weld_Component r{};
            Small_Forces(&r, {100});
            r.print_control.tolerance_percent = tolerance;
            const std::string doc = Run(&r);
            EXPECT_EQ(r.max_util, c.u);
            const std::string mark = c.proof ? Markup_OK() : Markup_Not_OK();
            EXPECT_NE(doc.find(std::string(c.line) + mark), std::string::npos) << doc;
            const bool tolerated = !c.proof && tolerance > 0;
            EXPECT_EQ(doc.find(std::string("╬B") + Text_Proof_OK() + "\n") != std::string::npos,
                      c.proof);
            EXPECT_EQ(doc.find("% Toleranz)") != std::string::npos, tolerated);
            EXPECT_EQ(doc.find(Text_Capacity_Not_Ensured()) != std::string::npos,
                      !c.proof && !tolerated);
            Release_Weld_Component(&r);
        }
    }
}

// A value that cannot be meant, as a page may hand it over, gets no verdict:
// the printout names it, the position is refused, and nothing is checked.
TEST_F(DesignRun, ValueThatCannotBeMeantIsNamedAndRefused) {
    struct Nonsense_Case {
        const char* what;
        void (*set)(Weld_Component*);
        const char* line;
    };
    const Nonsense_Case kCases[] = {
        {"web height 2.1e9", [](Weld_Component* r) { r->profil.h = 2.1e9; },
         "Profilhöhe h = 2.1e+09 mm liegt nicht im Bereich 0 bis 10000 mm"},
        {"contact share 1e308", [](Weld_Component* r) { r->contact_share = 1e308; },
         "Abtrag über Druckkontakt = 1e+308 liegt nicht im Bereich 0 bis 1"},
        {"contact share 150 %", [](Weld_Component* r) { r->contact_share = 1.5; },
         "Abtrag über Druckkontakt = 1.5 liegt nicht im Bereich 0 bis 1"},
        {"throat -1", [](Weld_Component* r) { r->a_w1 = -1; },
         "Nahtdicke aw,1 = -1 mm liegt nicht im Bereich 0 bis 10000 mm"},
        {"own gamma_M2 0",
         [](Weld_Component* r) {
             r->partial_factors.standardised = 0;
             r->partial_factors.gamma_M2 = 0;
         },
         "Teilsicherheitsbeiwert gamma M2 = 0 liegt nicht im Bereich 1 bis 2"},
    };
    for (const Nonsense_Case& c : kCases) {
        SCOPED_TRACE(c.what);
        g_section_by_N = {{100, 0.4}};
        g_section_calls = 0;
        Weld_Component r{};
        Small_Forces(&r, {100});
        c.set(&r);
        const std::string doc = Run(&r);
        EXPECT_NE(doc.find(std::string(c.line) + "  " + Markup_Not_OK()), std::string::npos) << doc;
        EXPECT_NE(doc.find(std::string("╬HFehler in den Eingabedaten ") + Markup_Alarm()),
                  std::string::npos);
        EXPECT_EQ(doc.find("Endergebnis"), std::string::npos);
        EXPECT_EQ(doc.find(Text_Proof_OK()), std::string::npos);
        EXPECT_EQ(g_section_calls, 0);
        EXPECT_EQ(r.failed, 1);
        Release_Weld_Component(&r);
    }
}

// The demo's IPE 300 in S235 butt welded through to its S235 plate: each weld
// has the resistance of the part it joins, f_y t / gamma_M0 (235 N/mm² is below
// 0.9 f_u / gamma_M2 = 259.2), with gamma_M0 of the connection: t_f = 10.7 mm
// gives 235 * 10.7 / 1.1 = 2285.91 kN/m, t_w = 7.1 mm 1516.82 kN/m. With
// gamma_M0 1.0 every weld utilisation is 1.1 times smaller.
TEST_F(DesignRun, FullPenetrationButtWeldsTakeThePartsResistance) {
    double U[2][3] = {};
    for (int k = 0; k < 2; ++k) {
        const double gamma_M0 = k == 0 ? 1.1 : 1.0;
        SCOPED_TRACE(gamma_M0);
        Weld_Component r{};
        Read_Demo(&r);
        r.weld_type = WELD_TYPE_BUTT;
        r.full_penetration = 1;
        r.partial_factors.standardised = 0;
        r.partial_factors.gamma_M0 = gamma_M0;
        r.print_control.result_level = 2;
        const std::string doc = Run(&r);
        const char* flange = k == 0 ? "╬\\M0╬r = 2285.91 kN/m" : "╬\\M0╬r = 2514.50 kN/m";
        const char* web = k == 0 ? "╬\\M0╬r = 1516.82 kN/m" : "╬\\M0╬r = 1668.50 kN/m";
        EXPECT_NE(doc.find(std::string("Tragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = f╬\\y╬r")),
                  std::string::npos);
        EXPECT_NE(doc.find(flange), std::string::npos);
        EXPECT_NE(doc.find(web), std::string::npos);
        EXPECT_EQ(doc.find("F╬\\w,Rd╬r = 0.9"), std::string::npos);
        ASSERT_EQ(r.results_count, 3);
        for (int i = 0; i < 3; ++i) U[k][i] = r.results[i].U_weld;
        Release_Weld_Component(&r);
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(U[1][i], 0);
        EXPECT_NEAR(U[0][i], 1.1 * U[1][i], 1e-5 * U[0][i]); // the table keeps floats
    }
}
