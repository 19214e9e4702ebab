// The section-check examples of examples/section-check/: an HE 200 B in S355
// welded all round (a = 6 mm) to a 20 mm plate, checked elastically (SECT_01)
// and plastically (SECT_02). Their input files are exactly what the writer
// puts out (EC3_UPDATE_DEMO=1 writes them anew), and the design run gives the
// section utilisations worked by hand from EN 1993-1-1 6.2.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/design_drivers.h"
#include "design/design_run.h"
#include "design/section_check_adapters.h"
#include "material/material_data.h"
#include "nad/nad_input_name.h"
#include "position/input_file.h"
#include "printout/zoz_capture.h"
#include "support/component_fixture.h"
#include "support/example_files.h"
#include "support/scratch.h"

namespace {

const std::string kDir = std::string(EC3_SOURCE_DIR) + "/examples/section-check/";

// The HE 200 B of the profile table (h 200, b 200, t_w 9, t_f 15, r 18 mm),
// S355 throughout; LC 1: N = -500 kN, M_y = 120 kNm, V_z = 150 kN; LC 2:
// M_y = 170 kNm, V_z = 300 kN. method 0 elastic, 1 plastic.
void Section_Example(Weld_Component* r, int method) {
    example_files::Rolled_Library_Connection(r, PROFIL_H, "HE200B", 200, 200, 9, 15, 18, 2); // S355
    r->material.grade = 2;
    r->plate.material.grade = 2;
    r->plate.t = 20;
    Material_Check(&r->material, 20, nullptr, 0, "");
    Material_Check(&r->plate.material, 20, nullptr, 0, "");
    r->section_check = 1;
    r->section_method = method;
    r->all_round = 1;
    r->weld_type = WELD_TYPE_FILLET;
    r->a_w1 = r->a_w2 = r->a_wfu = 6;
    Check_Weld_Profil_Source(r, nullptr, 0);
    for (int i = 0; i < r->weld_count; ++i) r->weld_throat[i] = 6;
    Alloc_Load_Cases(r, 2);
    snprintf(r->load_cases[0].name, sizeof r->load_cases[0].name, "%s", "Druck und Biegung");
    r->load_cases[0].N = -500e3;
    r->load_cases[0].My = 120e6;
    r->load_cases[0].Vz = 150e3;
    snprintf(r->load_cases[1].name, sizeof r->load_cases[1].name, "%s", "Biegung und Querkraft");
    r->load_cases[1].My = 170e6;
    r->load_cases[1].Vz = 300e3;
    r->print_control.graphics = 1;
    r->print_control.input_parameters = 1;
    r->print_control.result_level = 3; // the result table
    r->print_control.detail = 1;       // and the governing combination in detail
}

std::string Position_Text(int id) {
    return std::string("SECT\n") + std::to_string(id) +
           "\nHE 200 B in S355, Querschnittsnachweis " + (id == 1 ? "elastisch" : "plastisch") +
           "\n";
}

class SectionExample : public component_test::Component_Test {
protected:
    void SetUp() override {
        Component_Test::SetUp();
        NAD_Set_Active_Name("Deutschland");
        Profil_Reset_Services();
        const Section_Check_Services checks = Program_Section_Checks();
        Set_Section_Check_Services(&checks);
    }
    void TearDown() override {
        Set_Section_Check_Services(nullptr);
        Set_Profil_Block(nullptr, nullptr);
        Component_Test::TearDown();
    }
    // The profile table of the build.
    Env_Override data_{"DATA", EC3_GENERATED_DATA_DIR};
    // Reads the example back and runs the design with a printout.
    std::string Run(const std::string& file, Weld_Component* r) {
        FILE* in = fopen((kDir + file).c_str(), "r");
        EXPECT_NE(in, nullptr);
        if (!in) return "";
        EXPECT_EQ(Read_Weld_Component(in, r), 0);
        Read_Annex_Selection(in);
        fclose(in);
        Zoz_Capture cap;
        Weld_Design_Run(r, cap.file());
        return cap.text();
    }
};

} // namespace

TEST_F(SectionExample, InputFilesAreTheWritersAndReadBack) {
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        Weld_Component ex{};
        Section_Example(&ex, id == 1 ? 0 : 1);
        Weld_Component back{};
        ASSERT_NO_FATAL_FAILURE(example_files::Check_Example_Files(
            &ex, kDir + "SECT_0" + std::to_string(id), Position_Text(id), &back));
        // The profile grade's values for the thickness in use are not part of
        // the file (its three ranges are); the run takes them anew.
        EXPECT_EQ(back.profil.grade.f_y_1, ex.profil.grade.f_y_1);
        back.profil.grade.f_y = ex.profil.grade.f_y;
        back.profil.grade.f_u = ex.profil.grade.f_u;
        component_test::Expect_Same_Connection(ex, back);
        EXPECT_EQ(back.section_check, 1);
        EXPECT_EQ(back.section_method, id == 1 ? 0 : 1);
        Release_Weld_Component(&ex);
        Release_Weld_Component(&back);
    }
}

// SECT_02 by hand (table values A 78.1 cm², W_pl,y 642.5 cm³, A_vz 24.85 cm²,
// f_y 355, gamma_M0 1.0): N_pl,Rd 2772.6 kN, M_pl,y,Rd 228.09 kNm, V_pl,z,Rd
// 509.3 kN.
// LC 1: V/V_pl 0.29, rho 0; n = 500 / 2772.6 = 0.180, a = (A - 2 b t_f) / A
// = 0.232, M_N,y,Rd = M_pl (1 - n) / (1 - 0.5 a) = 211.46 kNm, U = 120 /
// 211.46 = 0.567; c/t of the flange (200/2 - 9/2 - 18) / 15 = 5.17 against
// 10 eps = 8.14 (class 3): 0.635.
// LC 2: V/V_pl 0.589, rho = (2 V/V_pl - 1)² = 0.0317, M_V,y,Rd = f_y (W_pl -
// rho (W_pl - b t_f (h - t_f))) = 227.10 kNm, U = 170 / 227.10 = 0.749.
// Within 0.1 % for the profile's own A of 78.08 cm².
TEST_F(SectionExample, PlasticAgainstTheHandCalculation) {
    Weld_Component    r{};
    const std::string doc = Run("SECT_02.INP", &r);
    ASSERT_EQ(r.results_count, 2);
    EXPECT_NEAR(r.results[0].U_section, 0.567, 0.001 * 0.567 + 0.0005);
    EXPECT_NEAR(r.results[0].U_ct, 0.635, 0.001 * 0.635 + 0.0005);
    EXPECT_NEAR(r.results[1].U_section, 0.749, 0.001 * 0.749 + 0.0005);
    EXPECT_NE(doc.find("Querschnittsnachweis"), std::string::npos);
    EXPECT_NE(doc.find("Ergebnistabelle"), std::string::npos);
    EXPECT_NE(doc.find("Endergebnis"), std::string::npos);
    EXPECT_EQ(doc.find("noch nicht verfügbar"), std::string::npos);
    Release_Weld_Component(&r);
}

// SECT_01 by beam theory at the flange-web junction, where the largest normal
// stress meets the shear flow of the flange (S = b t_f (h - t_f) / 2): the
// plates without fillets at the web root (z = h / 2 - t_f = 85 mm) give the
// lower bound (0.818 for LC 1), the centre-line plates at the flange's mid
// plane (z = 92.5 mm) the upper one; the thin-walled model lies between.
// LC 2 lies beyond the elastic resistance, which the plastic check of SECT_02
// still takes.
double Junction_U(double N, double M, double V, bool centre_line) {
    const double b = 200, t_f = 15, t_w = 9, h = 200, f_y = 355;
    const double e = (h - t_f) / 2;                         // flange centroid
    const double h_w = centre_line ? h - t_f : h - 2 * t_f; // web length
    const double z = centre_line ? e : h / 2 - t_f;         // the point
    const double A = 2 * b * t_f + t_w * h_w;
    const double I = 2 * (b * t_f * t_f * t_f / 12 + b * t_f * e * e) + t_w * h_w * h_w * h_w / 12;
    const double sigma = std::fabs(N * 1e3 / A) + M * 1e6 * z / I;
    const double tau = V * 1e3 * b * t_f * e / (I * t_w);
    return std::sqrt(sigma * sigma + 3 * tau * tau) / f_y;
}

TEST_F(SectionExample, ElasticBetweenTheBeamTheoryBounds) {
    EXPECT_NEAR(Junction_U(-500, 120, 150, false), 0.818, 0.0005);
    Weld_Component    r{};
    const std::string doc = Run("SECT_01.INP", &r);
    ASSERT_EQ(r.results_count, 2);
    const struct { double N, M, V; } lc[2] = {{-500, 120, 150}, {0, 170, 300}};
    for (int i = 0; i < 2; ++i) {
        const double lower = Junction_U(lc[i].N, lc[i].M, lc[i].V, false);
        const double upper = Junction_U(lc[i].N, lc[i].M, lc[i].V, true);
        EXPECT_GE(r.results[i].U_section, lower) << i;
        EXPECT_LE(r.results[i].U_section, upper) << i;
    }
    EXPECT_GT(r.results[1].U_section, 1.0);
    EXPECT_NE(doc.find("Querschnittsnachweis"), std::string::npos);
    EXPECT_NE(doc.find("Ergebnistabelle"), std::string::npos);
    EXPECT_NE(doc.find("Tragfähigkeit nicht gewährleistet"), std::string::npos);
    EXPECT_EQ(doc.find("noch nicht verfügbar"), std::string::npos);
    Release_Weld_Component(&r);
}
