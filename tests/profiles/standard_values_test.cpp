#include "profiles/standard_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "profile_fixture.h"
#include "profiles/profile_values.h"
#include "profiles/stiffener_outline.h"

namespace pf = profile_fixture;

namespace {

constexpr double kPi = std::numbers::pi;

Profil Flat(double h, double t) {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_FLAT;
    p.h = h;
    p.t_w = t;
    return p;
}

// A stand-in solver that reports the values of an analysed section as given.
Profil_Outline_Values g_values;
int                   g_status = 0;
double                g_cut_0 = 0, g_cut_90 = 0;
int                   Calc() {
                      return g_status;
}
int Values(Profil_Outline_Values* v) {
    *v = g_values;
    return 1;
}
int Cuts(double* w0, double* w90) {
    *w0 = g_cut_0;
    *w90 = g_cut_90;
    return 1;
}

void Install_Reporting_Solver() {
    pf::Install_Recorder();
    Profil_Solver_Services s = Profil_Get_Solver_Services();
    s.calc_section = Calc;
    s.section_values = Values;
    s.plastic_moduli = Cuts;
    Profil_Set_Solver_Services(&s);
}

} // namespace

TEST(StandardValues, StockyFlatBarTakesTheClosedForms) {
    Profil_Reset_Services();
    pf::Install_No_Solver();
    Set_Section_Values_Plastic_Moduli(1);
    Profil p = Flat(40, 10);
    // The thin-walled solver is not there: the closed forms stand, the status says so.
    EXPECT_EQ(Calc_Profil_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr),
              kProfil_Service_Missing);
    Set_Section_Values_Plastic_Moduli(0);
    EXPECT_NEAR(p.A, 400, 1e-12);
    EXPECT_NEAR(p.I_y, 10 * 40.0 * 40 * 40 / 12, 1e-9);
    EXPECT_NEAR(p.I_z, 40 * 10.0 * 10 * 10 / 12, 1e-9);
    EXPECT_NEAR(p.y_s, -5, 1e-12);
    EXPECT_NEAR(p.z_s, 20, 1e-12);
    EXPECT_NEAR(p.W_pl_y, 10 * 1600.0 / 4, 1e-9);
    EXPECT_NEAR(p.W_pl_z, 40 * 100.0 / 4, 1e-9);
    EXPECT_NEAR(p.I_T, Torsion_Rectangle(10, 40, nullptr), 1e-9); // n = 4: 0.281 t³ l
    EXPECT_NEAR(p.I_T, 0.281 * 1000 * 40, 1e-9);
    EXPECT_EQ(p.I_w, 0.0);
    EXPECT_EQ(p.y_M, 0.0);
}

TEST(StandardValues, SlenderFlatBarNeedsTheSolver) {
    Profil_Reset_Services();
    pf::Install_No_Solver();
    Profil p = Flat(100, 10); // ratio 10: a thin plate
    EXPECT_EQ(Calc_Profil_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr),
              kProfil_Service_Missing);
    EXPECT_EQ(p.A, kProfil_Not_Computed);
    EXPECT_EQ(p.I_T, kProfil_Not_Computed);
    EXPECT_EQ(p.W_pl_y, 0.0); // switch off: 0 whatever the profile
}

TEST(StandardValues, RoundBarClosedForms) {
    Profil_Reset_Services();
    Set_Section_Values_Plastic_Moduli(1);
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_ROUND;
    p.h = 20;
    Calc_Profil_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr);
    Set_Section_Values_Plastic_Moduli(0);
    EXPECT_NEAR(p.A, 100 * kPi, 1e-9);
    EXPECT_NEAR(p.I_y, 2500 * kPi, 1e-9);
    EXPECT_NEAR(p.I_z, 2500 * kPi, 1e-9);
    EXPECT_NEAR(p.I_T, 5000 * kPi, 1e-9);
    EXPECT_NEAR(p.W_pl_y, 4000.0 / 3, 1e-9);
    EXPECT_NEAR(p.y_s, -10, 1e-12);
    EXPECT_NEAR(p.z_s, 10, 1e-12);
}

TEST(StandardValues, SwitchOffLeavesThePlasticModuliZero) {
    Profil_Reset_Services();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_ROUND;
    p.h = 20;
    p.W_pl_y = p.W_pl_z = 99;
    Calc_Profil_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(p.W_pl_y, 0.0);
    EXPECT_EQ(p.W_pl_z, 0.0);
}

TEST(StandardValues, EmptyOutlineGivesOneWithAllValuesZero) {
    Profil_Reset_Services();
    Install_Reporting_Solver();
    g_values = Profil_Outline_Values{}; // nothing analysed: no area
    g_status = 1;                       // no nodes or lines
    Profil p;
    Init_Profil(&p);
    p.U = 12;
    EXPECT_EQ(Calc_Profil_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(p.A, 0.0);
    EXPECT_EQ(p.I_y, 0.0);
    EXPECT_EQ(p.U, 12.0); // not part of the block
}

TEST(StandardValues, SolverValuesAreTakenToMillimetresAndTheReferenceEdge) {
    Profil_Reset_Services();
    Install_Reporting_Solver();
    g_status = 0;
    g_values.A = 97.0;
    g_values.y_s = 0.0;
    g_values.z_s = 13.5;
    g_values.I_y = 13000;
    g_values.I_z = 4700;
    g_values.I_yz = 1e-9; // numerical noise of a symmetric section
    g_values.I_T = 50;
    g_values.I_w = 7.8e5;
    g_values.alpha = 0.0;
    g_values.y_M = 0.0;
    g_values.z_M = 13.5;
    g_cut_0 = 1100;
    g_cut_90 = 510;
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_H;
    p.h = 270;
    p.t_w = 8;
    p.b_fo = p.b_fu = 280;
    p.t_fo = p.t_fu = 13;
    p.rolled = 1;
    p.r_o = p.r_u = 24; // larger than every plate: the analysis counts the fillets
    Set_Section_Values_Plastic_Moduli(1);
    EXPECT_EQ(Calc_Profil_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);
    Set_Section_Values_Plastic_Moduli(0);
    EXPECT_NEAR(p.A, 9700, 1e-9);
    EXPECT_NEAR(p.y_s, -140, 1e-12);
    EXPECT_NEAR(p.z_s, 135, 1e-12);
    EXPECT_NEAR(p.I_y, 1.3e8, 1e-3);
    EXPECT_EQ(p.I_yz, 0.0);
    EXPECT_EQ(p.y_M, 0.0);
    EXPECT_NEAR(p.I_T, 50e4, 1e-6); // no fillet factor on top of the analysis
    EXPECT_NEAR(p.I_w, 7.8e11, 1e-3);
    EXPECT_NEAR(p.W_pl_y, 1.1e6, 1e-6);
    EXPECT_NEAR(p.W_pl_z, 5.1e5, 1e-6);
    EXPECT_FALSE(pf::g_lines.empty()); // the outline went to the solver
}

TEST(StandardValues, SolverStatusIsPassedOn) {
    Profil_Reset_Services();
    Install_Reporting_Solver();
    g_values = Profil_Outline_Values{};
    g_values.A = 10;
    g_status = 3; // a thickness of 0
    Profil p = Flat(100, 10);
    EXPECT_EQ(Calc_Profil_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 3);
    EXPECT_EQ(p.A, 0.0);
}

TEST(StandardValues, MirroredAngleMeasuresFromTheOtherSide) {
    Profil_Reset_Services();
    Install_Reporting_Solver();
    g_values = Profil_Outline_Values{};
    g_values.A = 19;
    g_values.y_s = 1.2; // cm, in the model's axes
    g_status = 0;
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_ANGLE;
    p.h = p.b_fo = 100;
    p.t_w = p.t_fo = 10;
    Calc_Profil_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_NEAR(p.y_s, 12 - 50, 1e-12);
    Calc_Profil_Section_Values(&p, nullptr, nullptr, 1, 0, nullptr);
    EXPECT_NEAR(p.y_s, -50 - 12, 1e-12);
}

TEST(StandardValues, ImportedSectionBuildsItsModelOnly) {
    Profil_Reset_Services();
    pf::Install_No_Solver();
    Profil p;
    Init_Profil(&p);
    p.source = PROFIL_IMPORTED;
    p.A = 123;
    EXPECT_EQ(Calc_Profil_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr),
              kProfil_Service_Missing);
    EXPECT_EQ(p.A, 123.0);
}

TEST(StandardValues, StiffenersWithoutTheSolverGiveNothing) {
    Profil_Reset_Services();
    pf::Install_No_Solver();
    Profil          p = Flat(40, 10);
    Stiffener_Group groups[3];
    // Even a stocky bar has no closed form once stiffeners may stand on it.
    EXPECT_EQ(Calc_Profil_Section_Values(&p, groups, nullptr, 0, 0, nullptr),
              kProfil_Service_Missing);
    EXPECT_EQ(p.A, kProfil_Not_Computed);
}

TEST(StandardValues, SmallProfileFunctions) {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_U;
    p.h = 200;
    p.t_fo = 10;
    double o1 = -1, o4 = -1;
    EXPECT_EQ(Profil_Extra_Values(&p, 0, &o1, nullptr, nullptr, &o4), 0);
    EXPECT_EQ(o1, 0.0);
    EXPECT_EQ(o4, 95.0);
    p.type = PROFIL_TRAPEZ;
    // A trapezoid without walls has no offsets.
    EXPECT_EQ(Profil_Extra_Values(&p, 0, &o1, nullptr, nullptr, &o4), 0);
    EXPECT_EQ(o4, 0.0);

    Init_Profil(&p);
    p.type = PROFIL_I;
    p.t_w = 8;
    p.rolled = 1;
    p.r_o = p.r_u = 10;
    p.b_fo = 40; // 8 + 20 + 16 > 40
    p.b_fu = 200;
    EXPECT_EQ(Profil_Flange_Too_Narrow(&p), 1);
    p.b_fo = 200;
    EXPECT_EQ(Profil_Flange_Too_Narrow(&p), 0);
    p.source = PROFIL_LIBRARY;
    p.b_fo = 40;
    EXPECT_EQ(Profil_Flange_Too_Narrow(&p), 0);
    p.b_fu = 150;
    EXPECT_EQ(Profil_Flange_Outstand(&p), 16.0);
    double block[7] = {1, 2, 3, 4, 5, 6, 7};
    Clear_Value_Block(block);
    EXPECT_EQ(block[5], 0.0);
    EXPECT_EQ(block[6], 7.0);
}
