// Source: section tables of a public open-source structural-analysis
// repository, compiled from the manufacturers' published tables
// (ArcelorMittal sections catalogue: IPE 200, HE 200 B, IPN 200, UPN 200,
// L 100 x 100 x 10) and from the EN 10210-2 formulae (hot-finished CHS
// 168.3 x 8, RHS 200 x 100 x 8, SHS 100 x 100 x 6). Values copied as
// published there, converted from m to cm; that source names the strong axis
// z, here it is y (bending about y, I_y = int z^2 dA), so its Iz is I_y here.
// Its UPN warping constants carry a factor 1e-7 against the m^6 of the other
// values: its 9.07e-16 for UPN 200 is the published 9.07e3 cm^6.
//
// Every section is built as the thin-walled model the program makes of it
// (centre lines, root fillets, toe roundings, corner radii, arcs) and analysed
// on the outline route with no preset; the table's values are its oracle.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "thinwall/analysis_run.h"
#include "thinwall/section_link.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

DWQB_Line_Data Wall(double t_a, double t_e) {
    DWQB_Line_Data d{};
    d.t_a = t_a;
    d.t_e = t_e;
    return d;
}

// Rolled I: flange halves from the tips to the web, web from top to bottom;
// root fillets r, toe roundings r2 on the inner flange faces. A tapered flange
// (thickness tf at a quarter of the width from the tip, the inner face sloped)
// keeps its outer face flat: its centre line runs at half its thickness below it.
void Build_I(double h, double b, double tw, double tf, double r, double r2, double slope) {
    const double t_tip = tf - slope * b / 4.0, t_root = tf + slope * b / 4.0;
    const double z_tip = (h - t_tip) / 2.0, z_root = (h - t_root) / 2.0;
    DWQB_Add_Node(1, -b / 2, z_tip);
    DWQB_Add_Node(2, 0, z_root);
    DWQB_Add_Node(3, b / 2, z_tip);
    DWQB_Add_Node(4, -b / 2, -z_tip);
    DWQB_Add_Node(5, 0, -z_root);
    DWQB_Add_Node(6, b / 2, -z_tip);
    // Top flange: below it (its right side for +y) is inside; bottom flange: above (left).
    DWQB_Line_Data f1 = Wall(t_tip, t_root), f2 = Wall(t_root, t_tip);
    f1.r_er = r, f1.r_ar = r2;
    f2.r_ar = r, f2.r_er = r2;
    DWQB_Add_Line(1, 0, 1, 2, &f1);
    DWQB_Add_Line(2, 0, 2, 3, &f2);
    DWQB_Line_Data f3 = Wall(t_tip, t_root), f4 = Wall(t_root, t_tip);
    f3.r_el = r, f3.r_al = r2;
    f4.r_al = r, f4.r_el = r2;
    DWQB_Add_Line(3, 0, 4, 5, &f3);
    DWQB_Add_Line(4, 0, 5, 6, &f4);
    DWQB_Line_Data w = Wall(tw, tw);
    w.r_al = w.r_ar = w.r_el = w.r_er = r;
    DWQB_Add_Line(5, 0, 2, 5, &w);
}

// Channel with its web's back on y = 0 and the flanges towards +y, tapered by
// the slope (thickness tf at half the width from the back, outer faces flat).
void Build_U(double h, double b, double tw, double tf, double r, double r2, double slope) {
    const double y = tw / 2.0;
    const double t_root = tf + slope * (b / 2.0 - y), t_tip = tf - slope * b / 2.0;
    const double z_root = (h - t_root) / 2.0, z_tip = (h - t_tip) / 2.0;
    DWQB_Add_Node(1, y, z_root);
    DWQB_Add_Node(2, b, z_tip);
    DWQB_Add_Node(3, y, -z_root);
    DWQB_Add_Node(4, b, -z_tip);
    DWQB_Line_Data top = Wall(t_root, t_tip), bottom = Wall(t_root, t_tip);
    top.r_ar = r, top.r_er = r2; // inside below the top flange (right of +y)
    bottom.r_al = r, bottom.r_el = r2;
    DWQB_Add_Line(1, 0, 1, 2, &top);
    DWQB_Add_Line(2, 0, 3, 4, &bottom);
    DWQB_Line_Data web = Wall(tw, tw);
    web.r_al = web.r_el = r; // the web runs -z: its left is +y
    DWQB_Add_Line(3, 0, 1, 3, &web);
}

// Angle with its heel at the origin and the legs along +y and +z.
void Build_L(double h, double b, double t, double r1, double r2) {
    DWQB_Add_Node(1, t / 2, t / 2);
    DWQB_Add_Node(2, b, t / 2);
    DWQB_Add_Node(3, t / 2, h);
    DWQB_Line_Data y_leg = Wall(t, t), z_leg = Wall(t, t);
    y_leg.r_al = r1, y_leg.r_el = r2; // inside above the y leg (its left)
    z_leg.r_ar = r1, z_leg.r_er = r2; // inside beside the z leg (its right)
    DWQB_Add_Line(1, 0, 1, 2, &y_leg);
    DWQB_Add_Line(2, 0, 1, 3, &z_leg);
}

// Circular tube as four quarter arcs on the mean radius.
void Build_CHS(double D, double t) {
    const double R = (D - t) / 2.0, rise = R * (1.0 - std::cos(kPi / 4.0));
    for (int k = 0; k < 4; ++k)
        DWQB_Add_Node(k + 1, R * std::cos(k * kPi / 2), R * std::sin(k * kPi / 2));
    for (int k = 0; k < 4; ++k) {
        DWQB_Line_Data d = Wall(t, t);
        d.rise = -rise; // anticlockwise: the apex lies to the right, outside
        DWQB_Add_Line(k + 1, 0, k + 1, (k + 1) % 4 + 1, &d);
    }
}

// Rectangular tube (width b along y, height h along z), walls anticlockwise so
// that the hollow lies left; corner radii outside r0 = 1.5 t, inside 1.0 t.
void Build_RHS(double h, double b, double t) {
    const double a = (b - t) / 2.0, c = (h - t) / 2.0;
    DWQB_Add_Node(1, a, -c);
    DWQB_Add_Node(2, a, c);
    DWQB_Add_Node(3, -a, c);
    DWQB_Add_Node(4, -a, -c);
    for (int k = 0; k < 4; ++k) {
        DWQB_Line_Data d = Wall(t, t);
        d.r_al = d.r_el = 1.0 * t;
        d.r_ar = d.r_er = 1.5 * t;
        DWQB_Add_Line(k + 1, 0, k + 1, (k + 1) % 4 + 1, &d);
    }
}

enum Value { kA, kIy, kIz, kWely, kWelz, kWply, kWplz, kIT, kIw, kIu, kIv, kN_Values };
const char* const kValue_Names[] = {"A",      "I_y", "I_z", "W_el,y", "W_el,z", "W_pl,y",
                                    "W_pl,z", "I_T", "I_w", "I_u",    "I_v"};

struct Catalogue_Case {
    const char* name;
    void (*build)();
    double value[kN_Values]; // cm units; 0: not in the table. I_u, I_v: the larger and
                             // the smaller principal second moment
    double tol[kN_Values];   // relative
};

// Elastic moduli of the section: I over the larger extreme distance.
double W_El(const double* v, int axis) {
    if (axis == 0)
        return v[kDWQB_V_I_Y] /
               std::fmax(v[kDWQB_V_Z_Max] - v[kDWQB_V_Z_S], v[kDWQB_V_Z_S] - v[kDWQB_V_Z_Min]);
    return v[kDWQB_V_I_Z] /
           std::fmax(v[kDWQB_V_Y_Max] - v[kDWQB_V_Y_S], v[kDWQB_V_Y_S] - v[kDWQB_V_Y_Min]);
}

// m-based table values in cm.
constexpr double cm2(double m2) {
    return m2 * 1e4;
}
constexpr double cm3(double m3) {
    return m3 * 1e6;
}
constexpr double cm4(double m4) {
    return m4 * 1e8;
}

// clang-format off
const Catalogue_Case kCases[] = {
    // IPE 200: h 200, b 100, tw 5.6, tf 8.5, r 12 mm.
    {"IPE 200", [] { Build_I(20, 10, 0.56, 0.85, 1.2, 0, 0); },
     {cm2(0.002848), cm4(1.943e-05), cm4(1.424e-06), cm3(0.0001943), cm3(2.847e-05),
      cm3(0.0002206), cm3(4.461e-05), cm4(6.98e-08), 0, 0, 0},
     // The outline with its fillets is the catalogue's shape: 0.5 % (rounding of
     // the table's four digits); I_T of the open plates with fillet zones 5 %.
     {0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.05, 0, 0, 0}},
    // HE 200 B: h 200, b 200, tw 9, tf 15, r 18 mm.
    {"HE 200 B", [] { Build_I(20, 20, 0.9, 1.5, 1.8, 0, 0); },
     {cm2(0.00781), cm4(5.696e-05), cm4(2.003e-05), cm3(0.0005696), cm3(0.0002003),
      cm3(0.0006425), cm3(0.0003058), cm4(5.928e-07), 0, 0, 0},
     // As IPE 200.
     {0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.05, 0, 0, 0}},
    // IPN 200: h 200, b 90, tw 7.5, tf 11.3, r1 7.5, r2 4.5 mm, flanges sloped 14 %.
    {"IPN 200", [] { Build_I(20, 9, 0.75, 1.13, 0.75, 0.45, 0.14); },
     {cm2(0.00334), cm4(2.14e-05), cm4(1.17e-06), cm3(0.000214), cm3(2.6e-05),
      cm3(0.00025), cm3(4.35e-05), cm4(1.35e-07), 0, 0, 0},
     // The table gives three digits (half a unit of the third is up to 0.5 %);
     // the sloped inner face is a straight taper of the centre-line model, the
     // tapered flange's fillet and toe arcs meet it at a slight angle: 1 %.
     // I_T with the fillet zones: 5 %.
     {0.005, 0.005, 0.01, 0.005, 0.01, 0.01, 0.005, 0.05, 0, 0, 0}},
    // UPN 200: h 200, b 75, tw 8.5, tf 11.5, r1 11.5, r2 6 mm, flanges sloped 8 %.
    {"UPN 200", [] { Build_U(20, 7.5, 0.85, 1.15, 1.15, 0.6, 0.08); },
     {cm2(0.00322), cm4(1.91e-05), cm4(1.48e-06), cm3(0.000191), cm3(2.7e-05),
      cm3(0.000228), cm3(5.18e-05), cm4(1.19e-07), 9.07e3, 0, 0},
     // As IPN 200 for the taper: 0.5 % and 1 % (three digits of I_z and W_el,z).
     // I_T: the fillet zones count the channel's large root fillets (r1 = tf) as
     // tapered plates across the corner, 20 % above the table; I_w 2 %.
     {0.005, 0.005, 0.01, 0.005, 0.01, 0.005, 0.005, 0.25, 0.02, 0, 0}},
    // L 100 x 100 x 10: r1 12, r2 6 mm.
    {"L 100 x 100 x 10", [] { Build_L(10, 10, 1.0, 1.2, 0.6); },
     {cm2(0.00192), cm4(1.767e-06), cm4(1.767e-06), cm3(2.462e-05), cm3(2.462e-05),
      0, 0, 0, 0, cm4(2.807e-06), cm4(7.265e-07)},
     // Root fillet and toe roundings in the outline; the table's A has three digits: 0.5 %.
     {0.005, 0.005, 0.005, 0.005, 0.005, 0, 0, 0, 0, 0.005, 0.005}},
    // CHS 168.3 x 8.
    {"CHS 168.3 x 8", [] { Build_CHS(16.83, 0.8); },
     {cm2(0.004028778418963555), cm4(1.2972711832819855e-05), cm4(1.2972711832819855e-05),
      cm3(0.00015416175677741956), cm3(0.00015416175677741956), cm3(0.0002057393866666668),
      cm3(0.0002057393866666668), cm4(2.594542366563971e-05), 0, 0, 0},
     // The arcs are integrated along about 80 chords per circle, which cut
     // 0.2 % off A and I: 0.5 %. I_T of Bredt on the mean circle: 1 %.
     {0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.01, 0, 0, 0}},
    // RHS 200 x 100 x 8 (h 200 along z, b 100 along y).
    {"RHS 200 x 100 x 8", [] { Build_RHS(20, 10, 0.8); },
     {cm2(0.004475327412287184), cm4(2.2336015113913767e-05), cm4(7.390094311239264e-06),
      cm3(0.00022336015113913767), cm3(0.00014780188622478526), cm3(0.00028195039333392467),
      cm3(0.00017178402271956537), cm4(1.8044557076631903e-05), 0, 0, 0},
     // Corner radii r0 = 1.5 t and ri = t in the outline, as in EN 10210-2: the
     // table's formulae (1e-5). I_T: Bredt's cell on the sharp centre-line
     // corners, where EN 10210-2 rounds them: 5 %.
     {1e-5, 1e-5, 1e-5, 1e-5, 1e-5, 1e-5, 1e-5, 0.05, 0, 0, 0}},
    // SHS 100 x 100 x 6.
    {"SHS 100 x 100 x 6", [] { Build_RHS(10, 10, 0.6); },
     {cm2(0.002217371669411541), cm4(3.2318209661315156e-06), cm4(3.2318209661315156e-06),
      cm3(6.463641932263031e-05), cm3(6.463641932263031e-05), cm3(7.761353045246086e-05),
      cm3(7.761353045246086e-05), cm4(5.130117189154353e-06), 0, 0, 0},
     {1e-5, 1e-5, 1e-5, 1e-5, 1e-5, 1e-5, 1e-5, 0.05, 0, 0, 0}},
};
// clang-format on

class ThinWalledCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        DWQB_Reset_Section();
        Get_Computing_Section()->outline_switch = 1;
    }
    void TearDown() override {
        DWQB_Reset_Section();
        Get_Computing_Section()->outline_switch = 0;
    }
};

TEST_F(ThinWalledCatalogue, OneProfileOfEachFamily) {
    for (const Catalogue_Case& c : kCases) {
        SCOPED_TRACE(c.name);
        DWQB_Reset_Section();
        c.build();
        testing::internal::CaptureStdout();
        const int         r = DWQB_Analyse();
        const std::string messages = testing::internal::GetCapturedStdout();
        ASSERT_EQ(r, 0);
        EXPECT_EQ(messages, "");
        const double* v = DWQB_Section().values;
        const double  got[kN_Values] = {v[kDWQB_V_A],
                                        v[kDWQB_V_I_Y],
                                        v[kDWQB_V_I_Z],
                                        W_El(v, 0),
                                        W_El(v, 1),
                                        v[kDWQB_V_W_Pl_Y],
                                        v[kDWQB_V_W_Pl_Z],
                                        v[kDWQB_V_I_T],
                                        v[kDWQB_V_I_Omega],
                                        std::fmax(v[kDWQB_V_I_Eta], v[kDWQB_V_I_Zeta]),
                                        std::fmin(v[kDWQB_V_I_Eta], v[kDWQB_V_I_Zeta])};
        for (int k = 0; k < kN_Values; ++k) {
            if (!(c.value[k] > 0.0)) continue; // not in the table
            SCOPED_TRACE(kValue_Names[k]);
            EXPECT_NEAR(got[k], c.value[k], c.tol[k] * c.value[k]);
        }
    }
}

} // namespace
