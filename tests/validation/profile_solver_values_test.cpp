// Source: section tables of a public open-source structural-analysis
// repository, compiled from the manufacturers' published tables
// (ArcelorMittal sections catalogue: IPE 300, HE 280 A). Values copied as
// published there in SI units; that source names the strong axis z, here it
// is y, so its Iz is I_y here and its Wzpl is W_pl,y. The table has no
// warping constant for these sections: its oracle is the rolled I's
// I_w = I_z (h - t_f)² / 4 with the catalogue's I_z, h and t_f.
//
// The profiles take their dimensions from the installation's generated
// profile table; the torsion and warping constants and the plastic moduli
// come from the thin-walled analysis of their outline (root fillets included).
// Tolerances as for the rolled I sections of the thin-walled catalogue test:
// W_pl 0.5 %, I_T 5 %, I_w 2 %.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "profiles/profil.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_names.h"
#include "profiles/profile_search.h"
#include "profiles/profile_services.h"
#include "profiles/profile_values.h"
#include "profiles/standard_values.h"
#include "support/scratch.h"
#include "thinwall/computing_section.h"
#include "thinwall/section_link.h"
#include "thinwall/section_store.h"

namespace {

struct Catalogue_I {
    const char* name;
    int         type;
    double      h, tf;      // m
    double      Iy;         // m⁴, weak axis (I_z here)
    double      Wzpl, Wypl; // m³, strong and weak axis
    double      It;         // m⁴
};

const Catalogue_I kI[] = {
    {"IPE300", PROFIL_I, 0.3, 0.0107, 6.038e-06, 0.0006284, 0.0001252, 2.012e-07},
    {"HE280A", PROFIL_H, 0.27, 0.013, 4.763e-05, 0.001112, 0.0005181, 6.21e-07},
};

class Profile_Solver_Values : public ::testing::Test {
protected:
    void SetUp() override {
        Profil_Reset_Services();
        Reset_Profile_Library_State();
        Reset_Profile_Manager_State();
        Reset_Profile_Search_State();
    }
    void TearDown() override {
        Set_Section_Values_Plastic_Moduli(0);
        Reset_Profile_Manager_State();
        Reset_Profile_Search_State();
        DWQB_Reset_Section();
        Get_Computing_Section()->outline_switch = 0;
        Get_Computing_Section()->second_switch = 0;
    }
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

TEST_F(Profile_Solver_Values, RolledIFromTheTableMatchesTheCatalogue) {
    for (const Catalogue_I& s : kI) {
        SCOPED_TRACE(s.name);
        Profil p = Filled(s.name); // the table's dimensions
        p.type = s.type;
        ASSERT_EQ(p.rolled, 1);
        Set_Section_Values_Plastic_Moduli(1);
        ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
        Set_Section_Values_Plastic_Moduli(0);
        // m³ -> mm³: 1e9; m⁴ -> mm⁴: 1e12; m⁶ -> mm⁶: 1e18.
        const double W_pl_y = s.Wzpl * 1e9, W_pl_z = s.Wypl * 1e9, I_T = s.It * 1e12;
        const double I_w = s.Iy * std::pow(s.h - s.tf, 2) / 4.0 * 1e18;
        EXPECT_NEAR(p.W_pl_y, W_pl_y, 0.005 * W_pl_y);
        EXPECT_NEAR(p.W_pl_z, W_pl_z, 0.005 * W_pl_z);
        // The analysis' I_T (cm⁴) holds the fillet zones.
        const double I_T_solver = Get_Computing_Section()->values[kDWQB_V_I_T] * 1e4;
        EXPECT_NEAR(I_T_solver, I_T, 0.05 * I_T);
        EXPECT_NEAR(p.I_w, I_w, 0.02 * I_w);
        EXPECT_NEAR(p.y_M, 0.0, 1e-9); // doubly symmetric
        EXPECT_NEAR(p.alpha, 0.0, 1e-9);
    }
}

// The profile's own I_T is the analysis' value: the outline's root fillets are
// counted there, so no fillet factor is applied on top (it would add the
// fillets twice and overstate I_T by a quarter). Catalogue I_T (m⁴).
TEST_F(Profile_Solver_Values, RolledITorsionConstantMatchesTheCatalogue) {
    const struct {
        const char* name;
        int         type;
        double      It;
    } cases[] = {{"IPE200", PROFIL_I, 6.98e-08},
                 {"IPE300", PROFIL_I, 2.012e-07},
                 {"HE200B", PROFIL_H, 5.928e-07},
                 {"HE280A", PROFIL_H, 6.21e-07}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Profil p = Filled(c.name);
        p.type = c.type;
        ASSERT_EQ(p.rolled, 1);
        ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
        EXPECT_NEAR(p.I_T, c.It * 1e12, 0.05 * c.It * 1e12);
    }
}
