// Section and weld-group values of the DIN route against closed forms of
// thin-walled and solid sections, worked by hand in each case.
#include "weld/din/din_section_values.h"

#include "weld/din/din_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

using Din_Values = Din_Record_Test;

TEST_F(Din_Values, DoublySymmetricWeldedI) {
    // b 200, t_f 20, h_w 380, t_w 10 (h 420): I_y = (b h³ - (b - t_w) h_w³)/12,
    // I_z = (2 t_f b³ + h_w t_w³)/12, I_T = (2 b t_f³ + h_w t_w³)/3.
    const Din_I_Section v = Din_I_Section_Values(200, 200, 380, 20, 20, 10);
    EXPECT_NEAR(v.A, 118.0, 1e-9);
    EXPECT_NEAR(v.I_y, (200 * std::pow(420, 3) - 190 * std::pow(380, 3)) / 12 * 1e-4, 1e-6);
    EXPECT_NEAR(v.I_z, (2 * 20 * std::pow(200, 3) + 380 * 1000.0) / 12 * 1e-4, 1e-6);
    EXPECT_NEAR(v.I_T, (2 * 200 * 8000.0 + 380 * 1000.0) / 3 * 1e-4, 1e-6);
    EXPECT_NEAR(v.W_y_o, v.I_y / 21.0, 1e-9);
    EXPECT_NEAR(v.W_y_u, v.I_y / 21.0, 1e-9);
    EXPECT_NEAR(v.W_z, v.I_z / 10.0, 1e-9);
}

TEST_F(Din_Values, TubeAndItsWeldRing) {
    // D 100, t 5, ring of a = 4 on the outer diameter: A_w = pi D a,
    // I_w = pi (D/2)³ a (thin ring), W_Tw = 2 A_m a with A_m = pi D²/4.
    s.h = 100, s.t_w = 5, s.a_design = 4;
    Din_Tube_Values(&s);
    EXPECT_NEAR(s.area, kPi / 4 * (1e4 - 8100) / 100, 1e-9);
    EXPECT_NEAR(s.i_y, kPi / 64 * (1e8 - std::pow(90, 4)) * 1e-4, 1e-9);
    EXPECT_NEAR(s.i_t, 2 * s.i_y, 1e-9);
    EXPECT_NEAR(s.a_wg, kPi * 100 * 4 / 100, 1e-9);
    EXPECT_NEAR(s.i_yw, kPi * std::pow(50, 3) * 4 * 1e-4, 1e-9);
    EXPECT_NEAR(s.w_tw, 2 * (kPi * 1e4 / 4) * 4 * 1e-3, 1e-9);
    EXPECT_NEAR(s.l_w, kPi * 100, 1e-9);
    // The round bar: the tube without hole.
    Din_Round_Bar_Values(&s);
    EXPECT_NEAR(s.area, kPi / 4 * 1e4 / 100, 1e-9);
}

TEST_F(Din_Values, FlatBarWelds) {
    s.h = 100, s.t_f = 10, s.a_design = 4, s.weld_layout = 2;
    Din_Flat_Bar_Values(&s, &k);
    // All round: A_w = 2 (10 + 100) 4 = 880 mm²; I_yw = 2 a h³/12 + 2 (a t)(h/2)².
    EXPECT_NEAR(s.a_wg, 8.8, 1e-12);
    const double I_yw = 2 * 4 * 1e6 / 12 + 2 * 40 * 2500;
    EXPECT_NEAR(s.i_yw, I_yw * 1e-4, 1e-9);
    EXPECT_NEAR(s.w_yw, 2 * I_yw / 100 * 1e-3, 1e-9);
    EXPECT_NEAR(s.e_y, 0.0, 1e-12);
    // Solid rectangle 100 x 10: c_IT of the ratio 10 is 0.313, I_T = c h t³.
    EXPECT_NEAR(s.i_t, 0.313 * 100 * 1000 * 1e-4, 1e-9);
    // Welds 1 and 2 only: the centroid lies on them, e_z = -h/2, e_y = t/2.
    Din_Test_State(&s, &k, &f);
    s.h = 100, s.t_f = 10;
    k.sk_a[1] = k.sk_a[2] = 4, k.sk_l[1] = 10, k.sk_l[2] = 100;
    Din_Flat_Bar_Values(&s, &k);
    EXPECT_NEAR(s.e_z, -5.0, 1e-12);
    EXPECT_NEAR(s.e_y, 0.5, 1e-12);
    EXPECT_EQ(s.w_yw, -1.0); // welds 2 and 3 of unequal length
}

TEST_F(Din_Values, WeldLinesAndOutline) {
    // Welds 4 and 5 along z, 200 mm long, 10 mm apart, a = 5:
    // I_y = 2 a L³/12 = 666.7 cm⁴, symmetric about both axes.
    const int codes[9] = {0, 2, 2, 2, 1, 1, 2, 2, 2};
    Din_Test_Line(&k, 4, -5, -100, -5, 100, 5, 200);
    Din_Test_Line(&k, 5, 5, -100, 5, 100, 5, 200);
    Din_Weld_Group_Values(&s, &k, 5, codes);
    EXPECT_NEAR(s.i_yw, 2 * 5 * 8e6 / 12 * 1e-4, 1e-9);
    EXPECT_NEAR(s.i_zw, (2 * 200 * 125 / 12.0 + 2 * 1000 * 25) * 1e-4, 1e-9);
    EXPECT_NEAR(s.i_yzw, 0.0, 1e-12);
    EXPECT_NEAR(s.alpha_p, 0.0, 1e-12);
    EXPECT_NEAR(s.a_wz, 20.0, 1e-12);
    EXPECT_NEAR(s.a_wy, 0.0, 1e-12);
    // One line at 45°: I_y = I_z, principal moments I_a and I_L.
    Din_Test_State(&s, &k, &f);
    Din_Test_Line(&k, 1, 0, 0, 100, 100, 5, 100 * std::sqrt(2.0));
    Din_Weld_Group_Values(&s, &k, 5, codes);
    const double L = 100 * std::sqrt(2.0), I_L = 5 * L * L * L / 12, I_a = L * 125 / 12;
    EXPECT_NEAR(s.alpha_p, 45.0, 1e-9);
    EXPECT_NEAR(s.i_1w, I_a * 1e-4, 1e-6);
    EXPECT_NEAR(s.i_2w, I_L * 1e-4, 1e-6);
    EXPECT_NEAR(s.a_wz, 0.0, 1e-12); // a weld of code 2 only
    // An all-round outline 100 x 200 mm (cm points): I_y = a h³/6 + 2 b a (h/2)²
    // over the full lengths, the craters taken off the area only.
    Din_Test_State(&s, &k, &f);
    s.weld_layout = 2, s.crater_mode = 1;
    const double py[4] = {-5, 5, 5, -5}, pz[4] = {-10, -10, 10, 10};
    k.poly_count = 4;
    std::copy(py, py + 4, k.poly_y), std::copy(pz, pz + 4, k.poly_z);
    Din_Weld_Group_Values(&s, &k, 5, codes);
    EXPECT_NEAR(s.a_wg, (90 + 190 + 90 + 190) * 5 * 0.01, 1e-9);
    EXPECT_NEAR(s.i_yw, (5 * 8e6 / 6 + 2 * 500 * 1e4 + 2 * 100 * 125 / 12.0) * 1e-4, 1e-9);
    EXPECT_NEAR(s.y_sw, 0.0, 1e-12);
    EXPECT_EQ(s.a_wz, 0.0);
    // No weld at all: every value 0.
    Din_Test_State(&s, &k, &f);
    Din_Weld_Group_Values(&s, &k, 5, codes);
    EXPECT_EQ(s.a_wg, 0.0);
    EXPECT_EQ(s.i_yw, 0.0);
}

// Welds left out with a = 0 are no part of the group: the IPE 300 of flange
// welds 1, 8 (a 5, l 150) and web welds 4, 5 (a 4, l 248.6) has
// sum l_w = 2 150 + 2 248.6 = 797.2 mm, whatever lengths the inner flange
// welds 2, 3, 6, 7 (56.45 mm each) keep without a throat.
TEST_F(Din_Values, WeldsLeftOutCountNoLength) {
    const int codes[9] = {0, 2, 2, 2, 1, 1, 2, 2, 2};
    Din_Test_Line(&k, 1, -75, 0, 75, 0, 5, 150);
    Din_Test_Line(&k, 2, -75, 10.7, -3.55, 10.7, 0, 56.45);
    Din_Test_Line(&k, 3, 3.55, 10.7, 75, 10.7, 0, 56.45);
    Din_Test_Line(&k, 4, -3.55, 25.7, -3.55, 274.3, 4, 248.6);
    Din_Test_Line(&k, 5, 3.55, 25.7, 3.55, 274.3, 4, 248.6);
    Din_Test_Line(&k, 6, -75, 289.3, -3.55, 289.3, 0, 56.45);
    Din_Test_Line(&k, 7, 3.55, 289.3, 75, 289.3, 0, 56.45);
    Din_Test_Line(&k, 8, -75, 300, 75, 300, 5, 150);
    Din_Weld_Group_Values(&s, &k, 5, codes);
    EXPECT_NEAR(s.l_w_sum, 79.72, 1e-9);
    EXPECT_NEAR(s.a_wg, (2 * 150 * 5 + 2 * 248.6 * 4) * 0.01, 1e-9);
    EXPECT_NEAR(s.z_sw, 15.0, 1e-9);
    // End craters: 2 a off each weld; one shorter than 2 a counts 0, never
    // less (weld 1: 6 mm at a = 5 would be -4 mm).
    s.crater_mode = 1;
    k.sk_l[1] = 6;
    Din_Weld_Group_Values(&s, &k, 5, codes);
    EXPECT_NEAR(s.l_w_sum, (140 + 2 * 240.6) * 0.1, 1e-9);
    EXPECT_NEAR(s.a_wg, (140 * 5 + 2 * 240.6 * 4) * 0.01, 1e-9);
}

// The older module's routines without a caller, each against a closed form.
TEST_F(Din_Values, RoutinesOfTheOlderModule) {
    // First moments of the I of b 200, t_f 20, h_w 380, t_w 10, r 0 (cm³):
    // half section A_f (h - t_f)/2 + t_w h_w²/8; flange A_f t_f/8; A_f t_f/2.
    EXPECT_NEAR(Din_I_Section_First_Moment(1, 200, 200, 380, 20, 0, 10, 0), 40 * 20 + 1444 / 8.0,
                1e-9);
    EXPECT_NEAR(Din_I_Section_First_Moment(2, 200, 200, 380, 20, 0, 10, 0), 10.0, 1e-12);
    EXPECT_NEAR(Din_I_Section_First_Moment(3, 200, 200, 380, 20, 0, 10, 0), 40.0, 1e-12);
    // A rectangle 10 x 20 cm: A 200, I_y = b h³/12, I_z = h b³/12; the half
    // beyond the centroid has the first moment b h²/8 about it.
    const double             y[4] = {0, 10, 10, 0}, z[4] = {0, 0, 20, 20};
    const Din_Polygon_Values v = Din_Polygon_Section_Values(&s, 4, y, z);
    EXPECT_NEAR(v.area, 200, 1e-9);
    EXPECT_NEAR(s.poly_y_s, 5, 1e-9);
    EXPECT_NEAR(s.poly_z_s, 10, 1e-9);
    EXPECT_NEAR(s.i_y, 10 * 8000 / 12.0, 1e-9);
    EXPECT_NEAR(s.i_z, 20 * 1000 / 12.0, 1e-9);
    EXPECT_NEAR(v.i_yz, 0, 1e-9);
    EXPECT_NEAR(s.w_y_pos, (10 * 8000 / 12.0) / 10, 1e-9);
    EXPECT_NEAR(s.w_y_neg, -(10 * 8000 / 12.0) / 10, 1e-9);
    double width = 0, first = 0;
    Din_Polygon_Cut_At_Z(4, 0, 0, y, z, 10, &width, &first);
    EXPECT_NEAR(width, 10, 1e-9);
    EXPECT_NEAR(first, 10 * 400 / 8.0, 1e-9);
    Din_Polygon_Cut_At_Y(4, 0, 0, y, z, 5, &width, &first);
    EXPECT_NEAR(width, 20, 1e-9);
    EXPECT_NEAR(first, 20 * 100 / 8.0, 1e-9);
    // Shifted by (0, -10): the cut at z = 0 is the same centroid cut.
    Din_Polygon_Cut_At_Z(4, 0, -10, y, z, 0, &width, &first);
    EXPECT_NEAR(first, 500, 1e-9);
    // A point of the segment (0, 0)-(10, 20).
    double p = 0, q = 0;
    Din_Segment_Line_Point(1, 5, 0, 10, 0, 20, &p, &q);
    EXPECT_DOUBLE_EQ(p, 5);
    EXPECT_DOUBLE_EQ(q, 10);
    Din_Segment_Line_Point(0, 10, 0, 10, 0, 20, &p, &q);
    EXPECT_DOUBLE_EQ(p, 5);
    EXPECT_DOUBLE_EQ(q, 10);
    Din_Segment_Line_Point(1, 3, 2, 2, 1, 7, &p, &q); // along q: the larger end
    EXPECT_DOUBLE_EQ(q, 7);
    // Round bar D 60 (r 30 mm): I_T = pi D⁴/32, half-circle first moment 2/3 r³.
    Din_Test_State(&s, &k, &f);
    s.h = 60, s.a_design = 4;
    Din_Round_Bar_Values_Alt(&s);
    EXPECT_NEAR(s.i_t, kPi * std::pow(60, 4) / 32 * 1e-4, 1e-6);
    EXPECT_NEAR(s.s_1, 2.0 / 3 * 27000 * 1e-3, 1e-9);
    EXPECT_NEAR(s.w_tw, 2 * kPi * 900 * 4 * 1e-3, 1e-9);
    // Welds 1 and 8 of 150 x 5 on the flanges of h 300: I_yw = 2 A (h/2)².
    Din_Test_State(&s, &k, &f);
    s.h = 300, s.b = 150;
    k.sk_a[1] = k.sk_a[8] = 5, k.sk_l[1] = k.sk_l[8] = 150;
    char name[40] = "X";
    Din_I_Weld_Group_Values(&s, &k, 0, name);
    EXPECT_NEAR(s.a_wg, 15.0, 1e-12);
    EXPECT_NEAR(s.i_yw, 2 * 750 * 22500 * 1e-4, 1e-9);
}

} // namespace
