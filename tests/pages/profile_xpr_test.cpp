// The position's profile exchange file: a rolled I of the profile library
// written by its name and read by the section-outline exchange with the
// stand-in section tool, written again only when the source or the profile
// changed or when forced, and removed with its result when a step fails.

#include "pages/profile_xpr.h"

#include <gtest/gtest.h>

#include <string>

#include "base/base_path.h"
#include "base/run_mode.h"
#include "host/ui/spawn.h"
#include "meshtools/mesh_records.h"
#include "meshtools/section_exchange.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_import.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_polygons.h"
#include "support/restore_state.h"
#include "support/scratch.h"
#include "thinwall/thin_walled_model.h"

namespace {

const std::string kExec = EC3_FIXTURES_DIR "/exec";

const char* Suffix() {
    return "_01";
}

class ProfileXpr : public ::testing::Test {
protected:
    // The test's own section services; the program's come back at the end.
    Restore_State<Profil_Section_Services> sections_{
        Profil_Get_Section_Services(),
        [](const Profil_Section_Services& s) { Profil_Set_Section_Services(&s); }};
    void SetUp() override {
        Frame_Set_Refresh_Mode(1);
        Mesh_Reset();
        Reset_Profile_XPR_State();
        Reset_Section_Exchange_State();
        Reset_Profile_Manager_State();
        Reset_Profil_Import_State();
        Reset_Imported_Sections();
        Set_Line_Model_Analysis(nullptr);
        Reset_Base_Path_State();
        ASSERT_NE(Set_Base_Path((dir / "ABCD0001").c_str()), nullptr);
        Profil_Section_Services services;
        services.file_id_suffix = Suffix;
        Profil_Set_Section_Services(&services);
        Init_Profil(&p);
        p.source = PROFIL_LIBRARY;
        p.type = PROFIL_I;
        p.rolled = 1;
        Profil_Copy_Name(p.name, "IPE 300");
    }
    void TearDown() override {
        Release_Profil(&p);
        Reset_Profile_XPR_State();
        Reset_Section_Exchange_State();
        Reset_Profile_Manager_State();
        Profil_Set_Section_Services(nullptr);
        Reset_Profil_Import_State();
        Reset_Imported_Sections();
        Reset_Base_Path_State();
        Free_Profile_Polygons();
        DWQB_Reset_Model();
        KWS_Reset_Spawn_State();
        Mesh_Reset();
        Frame_Set_Refresh_Mode(0);
    }
    std::string Xpr() const { return dir / "ABCD0001_01.XPR"; }
    std::string Res() const { return dir / "ABCD0001_01.res"; }

    Scratch_Dir  dir;
    Env_Override temp{"TEMP", dir.path().c_str()};
    Env_Override exec{"EXEC", kExec.c_str()};
    Env_Override data{"DATA", EC3_GENERATED_DATA_DIR};
    Profil       p{};
};

TEST_F(ProfileXpr, ARolledIIsWrittenByItsNameAndItsResultComesBack) {
    ASSERT_EQ(Write_Profile_XPR(&p, 0), 0);
    EXPECT_EQ(Read_File(Xpr()), "\nOBJECT\n3 1 1\n\nPROFILNAME\nIPE 300\n");
    const std::string res = Read_File(Res());
    EXPECT_NE(res.find("\nNODES "), std::string::npos);
    EXPECT_NE(res.find("\nELEMENTS "), std::string::npos);
    EXPECT_FALSE(File_Exists(dir / "Profil.net"));
    EXPECT_FALSE(File_Exists(dir / "Profil.ref"));

    // The same profile again: nothing is done; forced, it is written again.
    ASSERT_EQ(remove(Res().c_str()), 0);
    EXPECT_EQ(Write_Profile_XPR(&p, 0), 0);
    EXPECT_FALSE(File_Exists(Res()));
    EXPECT_EQ(Write_Profile_XPR(&p, 1), 0);
    EXPECT_TRUE(File_Exists(Res()));
}

TEST_F(ProfileXpr, AParametrisedIGoesAsItsCentreLinePlates) {
    // A welded HE 280 A: h 270, b 280, t_w 8, t_f 13.
    p.source = PROFIL_PARAMETRISED;
    p.type = PROFIL_H;
    p.rolled = 0;
    p.h = 270;
    p.t_w = 8;
    p.b_fo = p.b_fu = 280;
    p.t_fo = p.t_fu = 13;
    p.a_o = p.a_u = 5;
    p.name[0] = '\0';
    ASSERT_EQ(Write_Profile_XPR(&p, 0), 0);
    const std::string xpr = Read_File(Xpr());
    EXPECT_EQ(xpr.find("\nOBJECT\n1 "), 0u);
    EXPECT_NE(xpr.find("\nNEWLINES\n"), std::string::npos);
    EXPECT_NE(Read_File(Res()).find("\nNODES "), std::string::npos);
    // A changed dimension is written again.
    ASSERT_EQ(remove(Res().c_str()), 0);
    p.t_w = 10;
    EXPECT_EQ(Write_Profile_XPR(&p, 0), 0);
    EXPECT_TRUE(File_Exists(Res()));
}

TEST_F(ProfileXpr, AFailedStepRemovesTheFileAndItsResult) {
    ASSERT_EQ(Write_Profile_XPR(&p, 0), 0);
    ASSERT_TRUE(File_Exists(Res()));
    // A profile that the manager does not know.
    Profil_Copy_Name(p.name, "IPE 333");
    EXPECT_EQ(Write_Profile_XPR(&p, 0), 31);
    EXPECT_FALSE(File_Exists(Xpr()));
    EXPECT_FALSE(File_Exists(Res()));
    // A known one without the section tool.
    Profil_Copy_Name(p.name, "IPE 300");
    {
        Env_Override no_tool{"EXEC", dir.path().c_str()};
        EXPECT_EQ(Write_Profile_XPR(&p, 0), 3);
    }
    EXPECT_FALSE(File_Exists(Xpr()));
    EXPECT_FALSE(File_Exists(Res()));
    // An imported section without its import.
    p.source = PROFIL_IMPORTED;
    EXPECT_EQ(Write_Profile_XPR(&p, 0), 1);
    EXPECT_FALSE(File_Exists(Xpr()));
}

} // namespace
