// Source: section tables of a public open-source structural-analysis
// repository, compiled from the manufacturers' published tables
// (ArcelorMittal sections catalogue: IPE 300, h 300, b 150, t_w 7.1, t_f 10.7,
// r 15 mm). Values copied as published there in SI units and converted to cm;
// that source names the strong axis z, here it is y, so its Iz is I_y here
// and its Wzel W_el,y (its Iy and Wyel are I_z and W_el,z here).
//
// The IPE 300 is taken from the installation's profile table by its name and
// set up as the computing section with the real thin-walled solver on its
// outline route (as the program runs it once the profile library is set up)
// and no preset (every value is the analysis' own), the module's own records
// in use, so that the values, check points and plates are those of the
// computing section itself.

#include <gtest/gtest.h>

#include <cmath>

#include "profiles/profile_table.h"
#include "profiles/section_descriptor.h"
#include "profiles/section_forces.h"
#include "profiles/section_setup.h"
#include "support/profile_library_fixture.h"
#include "support/scratch.h"
#include "thinwall/computing_section.h"
#include "thinwall/section_link.h"
#include "thinwall/section_store.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// IPE 300, cm units.
constexpr double kH = 30.0, kT_f = 1.07, kT_w = 0.71, kB = 15.0, kR = 1.5;
constexpr double kA = 0.005381 * 1e4;      // 53.81 cm²
constexpr double kI_y = 8.356e-05 * 1e8;   // 8356 cm⁴
constexpr double kI_z = 6.038e-06 * 1e8;   // 603.8 cm⁴
constexpr double kW_el_z = 8.05e-05 * 1e6; // 80.5 cm³

// The computing section models the plates alone: the root radius of a rolled I
// enters only its c/t ratios, so the four root fillets are taken off the
// catalogue's values by hand. One fillet (a square r x r less a quarter
// circle): area a = (1 - pi/4) r², centroid e = r (10 - 3 pi) / (12 - 3 pi)
// from the web and the flange, own second moment r⁴ (1 - 5 pi/16) - a e²;
// its centroid d = h/2 - t_f - e from the strong axis.
const double kFillet = (1 - kPi / 4) * kR * kR;
const double kE = kR * (10 - 3 * kPi) / (12 - 3 * kPi);
const double kD = kH / 2 - kT_f - kE;
const double kPlates_A = kA - 4 * kFillet;
const double kPlates_I_y =
    kI_y - 4 * (kFillet * kD * kD + std::pow(kR, 4) * (1 - 5 * kPi / 16) - kFillet * kE * kE);
const double kPlates_W_el_y = kPlates_I_y / (kH / 2);
// Open plates along their centre lines: I_T = sum l t³ / 3, the flanges b
// long, the web h - t_f between the flanges' centre lines.
const double kPlates_I_T = (2 * kB * std::pow(kT_f, 3) + (kH - kT_f) * std::pow(kT_w, 3)) / 3;

class Section_Setup_Catalogue : public Profile_Library_Test {};

TEST_F(Section_Setup_Catalogue, IPE300FromTheTableThroughTheSolver) {
    Section_Descriptor d{};
    Init_Section_Descriptor(&d);
    Set_Section_Descriptor_Profile(&d, 5, 110, "IPE300");
    Computing_Section_Key key{};
    ASSERT_EQ(Descriptor_To_Section_Key(&d, 0.5, &key), 1);
    ASSERT_GE(key.record, 1);
    Set_Section_Preset_Word(0);
    ASSERT_LE(Setup_Computing_Section_Plain(&key, nullptr, nullptr, 2, nullptr, nullptr), 0);

    const Computing_Section& cs = *Get_Computing_Section();
    const double*            v = cs.values;
    EXPECT_EQ(cs.mode, 2);
    EXPECT_EQ(cs.flags & (kPreset_Basic | kPreset_IT | kPreset_Iw | kPreset_Wpl), 0);
    // The plates against the catalogue less its fillets: 0.5 % (the table's
    // four digits), as in the thin-walled catalogue test; the weak axis and
    // its modulus, where the fillets count for 0.2 %, against the catalogue.
    EXPECT_NEAR(v[kDWQB_V_A], kPlates_A, 0.005 * kPlates_A);
    EXPECT_NEAR(v[kDWQB_V_I_Y], kPlates_I_y, 0.005 * kPlates_I_y);
    EXPECT_NEAR(v[kDWQB_V_I_Z], kI_z, 0.005 * kI_z);
    EXPECT_NEAR(v[kDWQB_V_W_Eta_Pos], kPlates_W_el_y, 0.005 * kPlates_W_el_y);
    EXPECT_NEAR(-v[kDWQB_V_W_Eta_Neg], kPlates_W_el_y, 0.005 * kPlates_W_el_y);
    EXPECT_NEAR(std::fabs(v[kDWQB_V_W_Zeta_Pos]), kW_el_z, 0.005 * kW_el_z);
    EXPECT_NEAR(v[kDWQB_V_I_T], kPlates_I_T, 0.005 * kPlates_I_T);
    // Centred on its extents: the doubly symmetric section's centroid and
    // shear centre at the origin, its principal axes unturned.
    EXPECT_NEAR(v[kDWQB_V_Y_S], 0.0, 1e-6);
    EXPECT_NEAR(v[kDWQB_V_Z_S], 0.0, 1e-6);
    EXPECT_NEAR(v[kDWQB_V_Y_M], 0.0, 1e-6);
    EXPECT_NEAR(v[kDWQB_V_Z_M], 0.0, 1e-6);
    EXPECT_NEAR(v[kDWQB_V_Alpha], 0.0, 1e-9);

    // The stresses of the computing section's check points: N = 100 kN gives
    // N/A everywhere, M_y = 1000 kNcm gives M/W_el,y at the flanges' outer fibres.
    Section_Stress_Data& sd = *Section_Stress_Own();
    ASSERT_GT(sd.n_points, 0);
    EXPECT_EQ(sd.n_points, cs.check.n_points);
    Calc_Section_Point_Stresses(100, 0, 0, 0, 0, 0, 0, 0);
    const double sigma_N = 100 / kPlates_A, sigma_M = 1000 / kPlates_W_el_y;
    EXPECT_NEAR(cs.stress.maximum[kStress_Sigma], sigma_N, 0.005 * sigma_N);
    EXPECT_NEAR(cs.stress.minimum[kStress_Sigma], sigma_N, 0.005 * sigma_N);
    Calc_Section_Point_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_NEAR(cs.stress.largest[kStress_Sigma], sigma_M, 0.005 * sigma_M);

    // Set up again with the same key: nothing is computed, the mode follows.
    EXPECT_EQ(Setup_Computing_Section_Plain(&key, nullptr, nullptr, 1, nullptr, nullptr), 0);
    EXPECT_EQ(cs.mode, 1);
}

// UPN 200 from the table with the program's own preset word: the computing
// section takes the catalogue's warping constant, 9.07e3 cm⁶ (ArcelorMittal
// sections catalogue), not the plate model's; single precision of the table.
TEST_F(Section_Setup_Catalogue, UPN200TakesTheCatalogueWarpingConstant) {
    Section_Descriptor d{};
    Init_Section_Descriptor(&d);
    Set_Section_Descriptor_Profile(&d, 5, 110, "UPN200");
    Computing_Section_Key key{};
    ASSERT_EQ(Descriptor_To_Section_Key(&d, 0.5, &key), 1);
    ASSERT_GE(key.record, 1);
    ASSERT_NE(Section_Preset_Word() & 0x8, 0);
    ASSERT_LE(Setup_Computing_Section_Plain(&key, nullptr, nullptr, 2, nullptr, nullptr), 0);
    const Computing_Section& cs = *Get_Computing_Section();
    EXPECT_NE(cs.flags & kPreset_Iw, 0);
    EXPECT_NEAR(cs.values[kDWQB_V_I_Omega], 9.07e3, 1e-6 * 9.07e3);
}

} // namespace
