// Source: section tables of a public open-source structural-analysis
// repository, compiled from the manufacturers' published tables
// (ArcelorMittal sections catalogue: IPE 300, HE 280 A, L 100 x 100 x 10).
// Values copied as published there: SI units (m, m², m³, m⁴), the strong axis
// named z, the angle's product moment Iyz and its principal moments Iu, Iv.
//
// A library profile takes its dimensions and section values from the
// installation's generated profile table: the second moments about y and z
// from the table's I_y, I_z slots, the product moment from the principal
// moments and the principal-axis angle, the plastic moduli, the torsion
// constant and (from the profile manager's database) the shear centre.

#include "profiles/profil.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_names.h"
#include "profiles/profile_search.h"
#include "profiles/profile_values.h"

#include "support/scratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Catalogue_I {
    const char* name;
    double      h, b, tw, tf, r; // m
    double      A;               // m²
    double      Iz, Iy;          // m⁴, strong and weak axis
    double      Wzpl, Wypl;      // m³
    double      It;              // m⁴
};

const Catalogue_I kI[] = {
    {"IPE300", 0.3, 0.15, 0.0071, 0.0107, 0.015, 0.005381, 8.356e-05, 6.038e-06, 0.0006284,
     0.0001252, 2.012e-07},
    {"HE280A", 0.27, 0.28, 0.008, 0.013, 0.024, 0.00973, 0.0001367, 4.763e-05, 0.001112, 0.0005181,
     6.21e-07},
};

// Single-precision storage of the table: seven digits.
void Expect_Stored(double value, double expected, const char* what) {
    EXPECT_NEAR(value, expected, 1e-6 * std::fabs(expected) + 1e-6) << what;
}

class Library_Values : public ::testing::Test {
protected:
    void SetUp() override {
        Profil_Reset_Services();
        Reset_Profile_Library_State();
        Reset_Profile_Manager_State();
        Reset_Profile_Search_State();
    }
    void TearDown() override {
        Reset_Profile_Manager_State();
        Reset_Profile_Search_State();
    }
    // The profile filled from the library entry of name.
    Profil Filled(const char* name) {
        Profil             p;
        Profil_Name_Record record;
        Init_Profil(&p);
        Init_Profile_Library(&record);
        Parse_Profile_Name(&record, name);
        Fill_Profil_From_Library(&record, &p);
        return p;
    }
    Env_Override data_{"DATA", EC3_GENERATED_DATA_DIR};
    Env_Override exec_{"EXEC", nullptr};
};

} // namespace

TEST_F(Library_Values, RolledIAndHSectionsCarryTheCatalogueValuesInMillimetres) {
    for (const Catalogue_I& s : kI) {
        SCOPED_TRACE(s.name);
        const Profil p = Filled(s.name);
        EXPECT_EQ(p.rolled, 1);
        EXPECT_EQ(std::string(p.name).substr(0, 7), std::string(s.name) + " ");
        // m -> mm: 1e3; m² -> mm²: 1e6; m³ -> mm³: 1e9; m⁴ -> mm⁴: 1e12.
        Expect_Stored(p.h, s.h * 1e3, "h");
        Expect_Stored(p.b_fo, s.b * 1e3, "b_fo");
        Expect_Stored(p.b_fu, s.b * 1e3, "b_fu");
        Expect_Stored(p.t_w, s.tw * 1e3, "t_w");
        Expect_Stored(p.t_fo, s.tf * 1e3, "t_fo");
        Expect_Stored(p.r_o, s.r * 1e3, "r_o");
        Expect_Stored(p.r_u, s.r * 1e3, "r_u");
        EXPECT_EQ(p.r_2o, 0.0);
        Expect_Stored(p.A, s.A * 1e6, "A");
        Expect_Stored(p.z_s, s.h * 1e3 / 2, "z_s");
        Expect_Stored(p.y_s, -s.b * 1e3 / 2, "y_s");
        Expect_Stored(p.I_y, s.Iz * 1e12, "I_y (strong axis)");
        Expect_Stored(p.I_z, s.Iy * 1e12, "I_z (weak axis)");
        EXPECT_EQ(p.I_yz, 0.0);
        EXPECT_EQ(p.alpha, 0.0);
        Expect_Stored(p.W_pl_y, s.Wzpl * 1e9, "W_pl,y");
        Expect_Stored(p.W_pl_z, s.Wypl * 1e9, "W_pl,z");
        Expect_Stored(p.I_T, s.It * 1e12, "I_T");
        EXPECT_EQ(p.y_M, 0.0); // doubly symmetric
    }
}

// The profile's values computed as every check computes them (the outline
// analysis through the thin-walled solver) keep the catalogue's torsion
// constant: IPE 300 I_T = 20.12 cm⁴, HE 280 A 62.1 cm⁴, the values the
// computing section takes from the table too.
TEST_F(Library_Values, ComputedValuesKeepTheCatalogueTorsionConstant) {
    for (const Catalogue_I& s : kI) {
        SCOPED_TRACE(s.name);
        Profil p = Filled(s.name);
        p.source = PROFIL_LIBRARY;
        p.type = PROFIL_I;
        EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
        Expect_Stored(p.I_T, s.It * 1e12, "I_T");
        Release_Profil(&p);
    }
}

TEST_F(Library_Values, EqualAngleTakesItsProductMomentFromThePrincipalMoments) {
    // L 100 x 100 x 10: Iy = Iz = 1.767e-06, Iyz = -1.04e-06, Iu = 2.807e-06,
    // Iv = 7.265e-07 m⁴, A = 0.00192 m², r1 = 0.012, r2 = 0.006 m. The
    // catalogue prints the centroid distances at a tenth of their value (its
    // W_el = I / (h - z_s) holds with 28.2 mm); they are 28.2 mm.
    const Profil p = Filled("L100X10");
    Expect_Stored(p.h, 100, "h");
    Expect_Stored(p.b_fo, 100, "b_fo");
    Expect_Stored(p.t_w, 10, "t_w");
    Expect_Stored(p.r_o, 12, "r_o");
    Expect_Stored(p.r_2o, 6, "r_2o");
    Expect_Stored(p.A, 0.00192 * 1e6, "A");
    Expect_Stored(p.I_y, 1.767e-06 * 1e12, "I_y");
    Expect_Stored(p.I_z, 1.767e-06 * 1e12, "I_z");
    EXPECT_NEAR(p.alpha, 45.0, 1e-9); // tan alpha = 1: the axis of symmetry
    // I_yz = -(I_u - I_v)/2 sin(2 alpha) = -(280.7 - 72.65)/2 cm⁴; the
    // catalogue's -104 cm⁴ is rounded to three digits.
    EXPECT_NEAR(p.I_yz, -(2.807e-06 - 7.265e-07) / 2 * 1e12, 1.0);
    EXPECT_NEAR(p.I_yz, -1.04e-06 * 1e12, 0.001 * 1.04e6);
    EXPECT_NEAR(p.y_s, -28.2, 1e-4);
    EXPECT_NEAR(p.z_s, 100 - 28.2, 1e-4);
    // Shear centre at the crossing of the legs' mid-lines: y_s - t/2 from the
    // centroid, 28.2 - 5 mm.
    EXPECT_NEAR(p.y_M, 23.2, 1e-4);
}
