// Stress check points and the plate list of the computing section on both
// routes, against closed forms on the centre lines and against each other.

#include <gtest/gtest.h>

#include <cmath>

#include "section_fixture.h"
#include "thinwall/check_points.h"
#include "thinwall/plates.h"

namespace {

class CheckPoints : public AnalysedSection {
protected:
    static const Computing_Section_Point& P(int line, int k, int j) {
        return CS()->check.point[3 * (11 * line + k) + j];
    }
    // The thin-flanged I of these tests: b = 10, h = 20, t_f = 1, t_w = 0.5.
    static void Analysed_I(int route) {
        Clear();
        Route(route);
        I_Section(10, 20, 1.0, 0.5);
        ASSERT_EQ(Analyse(), 0);
        ASSERT_EQ(DWQB_Build_Check_Points(), 0);
    }
};

TEST_F(CheckPoints, LineRouteOfAnI) {
    Analysed_I(0);
    const Computing_Section_Check_Points& c = CS()->check;
    EXPECT_EQ(c.n_lines, 5);
    EXPECT_EQ(c.n_stations, 55);
    EXPECT_EQ(c.n_points, 165);
    EXPECT_EQ(c.cos_alpha, 1.0);
    // Centre-line values: A = 30, I_y = 2 b t_f (h/2)^2 + t_w h^3 / 12, I_T = sum L t^3 / 3.
    const double A = 30, iy = 2000 + 0.5 * 8000 / 12, it = (20 + 20 * 0.125) / 3;
    // Line 0 runs from the tip (-5, 10) to the web; its left face is the top.
    const Computing_Section_Point& top = P(0, 0, 1);
    EXPECT_NEAR(top.y, -5, 1e-6);
    EXPECT_NEAR(top.z, 10.5, 1e-6);
    EXPECT_NEAR(top.c_n, 1 / A, 1e-9);
    EXPECT_NEAR(top.c_m_eta, 10.5 / iy, 1e-9);
    EXPECT_NEAR(top.c_m_zeta, 5.0 / V(kDWQB_V_I_Zeta), 1e-9);
    // tau of unit torque: 0 on the centre line, t / I_T at the faces.
    EXPECT_NEAR(P(0, 0, 0).c_m_t, 0.0, 1e-12);
    EXPECT_NEAR(top.c_m_t, -1.0 / it, 1e-9);
    EXPECT_NEAR(P(0, 0, 2).c_m_t, 1.0 / it, 1e-9);
    // omega / I_omega at the tip, omega = b h / 4.
    EXPECT_NEAR(std::fabs(top.c_bimoment), 50.0 / V(kDWQB_V_I_Omega), 1e-9);
    // The web's middle: tau = V S / (I t), S = b t_f h/2 + t_w (h/2)^2 / 2.
    const Computing_Section_Point& mid = P(4, 5, 0);
    EXPECT_NEAR(std::fabs(mid.c_v_zeta), 125.0 / (iy * 0.5), 1e-9);
    EXPECT_NEAR(mid.c_v_eta, 0.0, 1e-9);
    EXPECT_NEAR(mid.y, 0.0, 1e-6);
    EXPECT_NEAR(mid.z, 0.0, 1e-6);
    EXPECT_NEAR(P(4, 5, 1).y, 0.25, 1e-6); // the web runs down: its left face is +y
    EXPECT_EQ(mid.t, 0.5);
}

TEST_F(CheckPoints, LineRouteWallOfThicknessZeroCarriesNoShear) {
    Analysed_I(0);
    CS()->line[4].t = 0.0f;
    CS()->values[kDWQB_V_I_Omega] = 1e-10;
    ASSERT_EQ(DWQB_Build_Check_Points(), 0);
    for (int k = 0; k < 11; ++k) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(P(4, k, j).c_v_eta, 0.0);
            EXPECT_EQ(P(4, k, j).c_v_zeta, 0.0);
            EXPECT_EQ(P(4, k, j).c_m_w, 0.0);
            EXPECT_EQ(P(0, k, j).c_bimoment, 0.0); // |I_omega| not above 1e-10
        }
    }
}

TEST_F(CheckPoints, LineOfTheTableNotInTheModel) {
    for (int route = 0; route < 2; ++route) {
        Analysed_I(route);
        CS()->line[2].number = 99;
        EXPECT_EQ(DWQB_Build_Check_Points(), kDWQB_Points_Line_Unknown);
        EXPECT_EQ(DWQB_Build_Plate_List(), kDWQB_Plates_Line_Unknown);
    }
}

TEST_F(CheckPoints, OutlineRouteOfAnI) {
    Analysed_I(1);
    const double iy = V(kDWQB_V_I_Y), it = V(kDWQB_V_I_T);
    EXPECT_NEAR(it, (20 + 20 * 0.125) / 3, 1e-9);
    // The top flange's tip, centre line and faces.
    const Computing_Section_Point& centre = P(0, 0, 0);
    const Computing_Section_Point& top = P(0, 0, 1);
    EXPECT_NEAR(centre.y, -5, 1e-9);
    EXPECT_NEAR(centre.z, 10, 1e-9);
    EXPECT_NEAR(top.y, -5, 1e-9);
    EXPECT_NEAR(top.z, 10.5, 1e-9);
    EXPECT_NEAR(P(0, 0, 2).z, 9.5, 1e-9);
    EXPECT_NEAR(top.c_m_eta, 10.5 / iy, 1e-12);
    EXPECT_NEAR(top.c_m_t, -1.0 / it, 1e-9);
    EXPECT_NEAR(P(0, 0, 2).c_m_t, 1.0 / it, 1e-9);
    EXPECT_EQ(top.t, 1.0);
    // The web's centre points run from node to node, its face points between
    // the corners with the flanges' inner faces.
    EXPECT_NEAR(P(4, 0, 0).z, 10, 1e-9);
    EXPECT_NEAR(P(4, 10, 0).z, -10, 1e-9);
    EXPECT_NEAR(P(4, 0, 1).z, 9.5, 1e-9);
    EXPECT_NEAR(P(4, 10, 2).z, -9.5, 1e-9);
    EXPECT_NEAR(P(4, 10, 2).y, -0.25, 1e-9);
    EXPECT_NEAR(P(4, 5, 1).y, 0.25, 1e-9);
    // The warping ordinates of the stations go back into the lines.
    const DWQB_Line* tip = DWQB_Find_Line(1);
    EXPECT_EQ(tip->omega_a, centre.omega);
    EXPECT_EQ(CS()->check.line_omega_e[0], P(0, 10, 0).omega);
    EXPECT_NEAR(std::fabs(centre.omega), 50.0, 1e-6);
}

TEST_F(CheckPoints, RoutesGiveTheSameUnitStressesOnAThinI) {
    // t / b = 0.005: the outlines differ from the centre lines by that order.
    Clear();
    I_Section(10, 20, 0.05, 0.04);
    ASSERT_EQ(Analyse(), 0);
    ASSERT_EQ(DWQB_Build_Check_Points(), 0);
    static Computing_Section_Check_Points line;
    line = CS()->check;
    Clear();
    Route(1);
    I_Section(10, 20, 0.05, 0.04);
    ASSERT_EQ(Analyse(), 0);
    ASSERT_EQ(DWQB_Build_Check_Points(), 0);
    const Computing_Section_Check_Points& out = CS()->check;
    // Inner stations of every line, centre points: the line ends differ by the
    // corner zones the outline leaves out.
    for (int l = 0; l < 5; ++l) {
        for (int k = 2; k <= 8; ++k) {
            SCOPED_TRACE(11 * l + k);
            const Computing_Section_Point& a = line.point[3 * (11 * l + k)];
            const Computing_Section_Point& b = out.point[3 * (11 * l + k)];
            EXPECT_NEAR(b.c_m_eta, a.c_m_eta, 0.02 * std::fabs(a.c_m_eta) + 1e-9);
            EXPECT_NEAR(b.c_m_zeta, a.c_m_zeta, 0.02 * std::fabs(a.c_m_zeta) + 1e-9);
            const double v_scale = std::fmax(std::fabs(a.c_v_zeta), std::fabs(a.c_v_eta));
            EXPECT_NEAR(b.c_v_zeta, a.c_v_zeta, 0.02 * v_scale);
            EXPECT_NEAR(b.c_v_eta, a.c_v_eta, 0.02 * v_scale);
            EXPECT_NEAR(b.c_bimoment, a.c_bimoment, 0.02 * std::fabs(a.c_bimoment) + 1e-12);
            const double w_scale = 0.02 * std::fabs(line.point[3 * (11 * l + 5)].c_m_w) + 1e-12;
            EXPECT_NEAR(b.c_m_w, a.c_m_w, w_scale + 0.02 * std::fabs(a.c_m_w));
        }
    }
}

TEST_F(CheckPoints, OutlinePresetsOfTorsionAndWarping) {
    Clear();
    Route(1);
    I_Section(10, 20, 1.0, 0.5);
    CS()->flags = kDWQB_Flag_IT_Preset | kDWQB_Flag_Iw_Preset;
    CS()->values[kDWQB_V_I_T] = 10.0;
    CS()->values[kDWQB_V_I_Omega] = 5000.0;
    ASSERT_EQ(Analyse(), 0);
    ASSERT_EQ(DWQB_Build_Check_Points(), 0);
    const Computing_Section_Point& top = P(0, 0, 1);
    EXPECT_NEAR(top.c_m_t, -1.0 / 10.0, 1e-12);             // t / I_T,preset
    EXPECT_NEAR(top.c_bimoment, top.omega / 5000.0, 1e-15); // omega / I_omega,preset
}

TEST_F(CheckPoints, WeldLineCarriesNoNormalStress) {
    Clear();
    Route(1);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 10, 5);
    DWQB_Add_Line_Constant_T(1, 1, 2, 1.0);
    DWQB_Line_Data weld{};
    weld.t_a = weld.t_e = 0.5;
    DWQB_Add_Line(2, 1, 2, 3, &weld);
    std::string messages;
    ASSERT_EQ(Analyse(&messages), 0);
    ASSERT_EQ(DWQB_Build_Check_Points(), 0);
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(P(1, k, 0).c_n, 0.0);
        EXPECT_EQ(P(1, k, 1).c_m_eta, 0.0);
        EXPECT_NE(P(0, k, 0).c_n, 0.0);
    }
}

TEST_F(CheckPoints, PlateListFromThePlateFields) {
    for (int i = 0; i < 7; ++i) {
        DWQB_Add_Node(i + 1, i, 0);
    }
    for (int i = 0; i < 7; ++i) DWQB_Add_Line_Constant_T(i + 1, i + 1, i < 6 ? i + 2 : 1, 1.0);
    DWQB_Copy_To_Section();
    for (DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) l->plate_support = -1;
    // Line 5 (position 4) starts a plate that ends at node E of position 4 and at
    // node A of position 6.
    DWQB_Line* first = DWQB_Find_Line(5);
    first->plate_support = 3;
    first->plate_end_line[0] = 4;
    first->plate_end_flag[0] = 1;
    first->plate_end_line[1] = 6;
    first->plate_end_flag[1] = 0;
    first->plate_c = 12.0;
    first->plate_t = -0.5;
    first->end_reduction[0] = 0.1;
    first->end_reduction[1] = 0.2;
    DWQB_Find_Line(2)->plate_support = 1;
    DWQB_Find_Line(2)->plate_c = 3.0;
    DWQB_Find_Line(2)->plate_t = 0.0; // no thickness: c/t stays 0
    DWQB_Find_Line(3)->plate_support = 2;
    DWQB_Find_Line(3)->plate_t = 1.0;
    CS()->plate[0].point[0] = 77; // an entry without a plate keeps its pair
    EXPECT_EQ(DWQB_Build_Plate_List(), 0);
    EXPECT_EQ(CS()->n_plates, 7);
    const Computing_Section_Plate* p = CS()->plate;
    EXPECT_EQ(p[0].support, kDWQB_Support_None);
    EXPECT_EQ(p[0].c_t, 0.0);
    EXPECT_EQ(p[0].point[0], 77);
    EXPECT_EQ(p[1].support, 1);
    EXPECT_EQ(p[1].c_t, 0.0);
    EXPECT_EQ(p[2].support, 0);
    EXPECT_EQ(p[4].support, 2);
    EXPECT_EQ(p[4].c_t, 24.0);
    EXPECT_EQ(p[4].point[0], 162);
    EXPECT_EQ(p[4].point[1], 198);
    EXPECT_EQ(p[4].end[0], 0.1);
    EXPECT_EQ(p[4].end[1], 0.2);
    EXPECT_EQ(p[5].support, kDWQB_Support_None);
}

TEST_F(CheckPoints, PlateListOfAnEmptyTable) {
    CS()->n_lines = 0;
    CS()->plate[0].support = 5;
    EXPECT_EQ(DWQB_Build_Plate_List(), 0);
    EXPECT_EQ(CS()->plate[0].support, 5); // nothing written
    CS()->n_lines = 1;
    CS()->line[0].number = 1;
    EXPECT_EQ(DWQB_Build_Plate_List(), kDWQB_Plates_Line_Unknown); // the model has no line
    EXPECT_EQ(CS()->plate[0].support, kDWQB_Support_None);
}

} // namespace
