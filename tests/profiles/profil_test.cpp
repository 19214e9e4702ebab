#include "profiles/profil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <string>

#include "base/alloc.h"
#include "model/plate_data.h"
#include "profile_fixture.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_names.h"
#include "profiles/profile_search.h"
#include "profiles/profile_values.h"
#include "support/scratch.h"

namespace pf = profile_fixture;

namespace {

std::string Blanks(int n) {
    return std::string(static_cast<size_t>(n), ' ');
}

} // namespace

TEST(ProfilRecord, InitGivesBlankNameTypeZeroAndNothingToCompute) {
    Profil_Reset_Services();
    Profil p;
    p.h = 5;
    p.type = 4;
    Init_Profil(&p);
    EXPECT_EQ(std::string(p.name), Blanks(39));
    EXPECT_EQ(p.type, 0);
    EXPECT_EQ(p.source, 0);
    EXPECT_EQ(p.h, 0.0);
    EXPECT_EQ(p.nodes, nullptr);
    EXPECT_EQ(p.import, nullptr);
    EXPECT_NEAR(p.grade.E, 210000.0, 1e-9); // steel defaults
    EXPECT_NEAR(p.grade.beta_w, 0.8, 1e-12);
    // Type 0: no error, nothing computed, even with no services at all.
    EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    EXPECT_EQ(p.A, 0.0);
    Init_Profil(nullptr); // ignored
}

TEST(ProfilRecord, TypeNamesArePaddedToTenCharacters) {
    for (int i = 0; i < kProfil_Type_Count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::strlen(Profil_Type_Names[i]), 10u);
    }
    EXPECT_STREQ(Profil_Type_Names[5], "H-Profil  ");
    // The half I begins with the one-byte CP850 sign for one half.
    EXPECT_EQ(static_cast<unsigned char>(Profil_Type_Names[15][0]), 0xABu);
    EXPECT_STREQ(Profil_Type_Names[15] + 1, "I-Profil ");
}

TEST(ProfilRecord, UnknownLibraryNameGivesOneQuestionMarksAndZeros) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    EXPECT_EQ(Init_Profil_By_Name(&p, "XYZ123"), 1);
    EXPECT_EQ(p.source, PROFIL_LIBRARY);
    EXPECT_EQ(std::string(p.name), "???" + Blanks(36));
    EXPECT_EQ(p.h, 0.0);
    EXPECT_EQ(p.t_w, 0.0);
    EXPECT_EQ(p.b_fo, 0.0);
    EXPECT_EQ(p.A, 0.0);
    EXPECT_EQ(p.I_y, 0.0);
    EXPECT_EQ(Init_Profil_By_Name(nullptr, "HE280A"), 1);
}

TEST(ProfilRecord, NameOfTheHFamilyGivesTypeFiveAndKeepsTheGrade) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.grade.grade = 7;
    ASSERT_EQ(Init_Profil_By_Name(&p, "HE280A"), 0);
    EXPECT_EQ(p.type, PROFIL_H);
    EXPECT_EQ(p.source, PROFIL_LIBRARY);
    EXPECT_EQ(std::string(p.name), "HE280A" + Blanks(33));
    EXPECT_EQ(p.grade.grade, 7);
    EXPECT_NEAR(p.h, 270.0, 1e-9);
    EXPECT_NEAR(p.t_fo, 13.0, 1e-9);
    EXPECT_NEAR(p.r_o, 24.0, 1e-9);
    // The values are those computed from the library's dimensions:
    // A = 2 b t_f + (h - 2 t_f) t_w + 4 (1 - pi/4) r².
    EXPECT_NEAR(p.A, 2 * 280 * 13 + 244 * 8 + 4 * (1 - std::numbers::pi / 4) * 24 * 24, 1e-6);
}

TEST(ProfilRecord, DefaultProfileComesFromTheLibrary) {
    pf::Install_All();
    Profil p;
    Init_Default_Profil_HE280A(&p);
    EXPECT_EQ(p.source, PROFIL_LIBRARY);
    EXPECT_EQ(p.type, PROFIL_H);
    EXPECT_STREQ(p.name, "HE280A"); // trimmed
    EXPECT_NEAR(p.b_fo, 280.0, 1e-9);
    EXPECT_GT(p.A, 9700.0);
    EXPECT_NEAR(pf::g_checked_thickness, 13.0, 1e-9); // grade checked for the flange
}

// The default profile through the wired services: the installation's
// generated profile table, the real grade check, no profile manager.
TEST(ProfilRecord, DefaultHE280AComesFromTheGeneratedTable) {
    Env_Override data("DATA", EC3_GENERATED_DATA_DIR);
    Env_Override exec("EXEC", nullptr);
    Profil_Reset_Services();
    Reset_Profile_Library_State();
    Reset_Profile_Manager_State();
    Reset_Profile_Search_State();
    Profil p;
    Init_Default_Profil_HE280A(&p);
    EXPECT_EQ(p.source, PROFIL_LIBRARY);
    EXPECT_EQ(p.type, PROFIL_H);
    EXPECT_EQ(p.manager_present, 0);
    EXPECT_STREQ(p.name, "HE280A"); // trimmed
    EXPECT_EQ(p.rolled, 1);
    // HE 280 A: h 270, b 280, t_w 8, t_f 13, r 24 mm (catalogue dimensions).
    EXPECT_NEAR(p.h, 270.0, 1e-4);
    EXPECT_NEAR(p.b_fo, 280.0, 1e-4);
    EXPECT_NEAR(p.b_fu, 280.0, 1e-4);
    EXPECT_NEAR(p.t_w, 8.0, 1e-4);
    EXPECT_NEAR(p.t_fo, 13.0, 1e-4);
    EXPECT_NEAR(p.t_fu, 13.0, 1e-4);
    EXPECT_NEAR(p.r_o, 24.0, 1e-4);
    EXPECT_NEAR(p.r_u, 24.0, 1e-4);
    // A = 2 b t_f + (h - 2 t_f) t_w + 4 (1 - pi/4) r²
    EXPECT_NEAR(p.A, 2 * 280 * 13 + 244 * 8 + 4 * (1 - std::numbers::pi / 4) * 24 * 24, 1e-3);
    // The steel defaults, checked for the flange: S235 below 40 mm.
    EXPECT_EQ(p.grade.kind, 0);
    EXPECT_EQ(p.grade.grade, 0);
    EXPECT_NEAR(p.grade.f_y, 235.0, 1e-9);
    EXPECT_NEAR(p.grade.f_u, 360.0, 1e-9);
}

// A name typed in one of its usual spellings takes the table's: "HEA 300"
// is the HE 300 A of the generated table (h 290, b 300 mm), and an unknown
// name finds nothing.
TEST(ProfilRecord, TypedSpellingTakesTheTableName) {
    Env_Override data("DATA", EC3_GENERATED_DATA_DIR);
    Env_Override exec("EXEC", nullptr);
    Profil_Reset_Services();
    Reset_Profile_Library_State();
    Reset_Profile_Manager_State();
    Reset_Profile_Search_State();
    for (const char* typed : {"HEA 300", "HE 300 A", "he300a", " HE300A "}) {
        SCOPED_TRACE(typed);
        Profil_Name_Record record;
        ASSERT_EQ(Parse_Profile_Name(&record, typed), 1);
        std::string name(record.name);
        EXPECT_EQ(name.substr(0, name.find_last_not_of(' ') + 1), "HE300A");
        Profil p;
        ASSERT_EQ(Init_Profil_By_Name(&p, typed), 0);
        Profil_Trim(p.name);
        EXPECT_STREQ(p.name, "HE300A");
        EXPECT_NEAR(p.h, 290.0, 1e-4);
        EXPECT_NEAR(p.b_fo, 300.0, 1e-4);
    }
    for (const char* unknown : {"IPE301", "IPE30", "HEA 301", ""}) {
        SCOPED_TRACE(unknown);
        Profil_Name_Record record;
        EXPECT_EQ(Parse_Profile_Name(&record, unknown), 0);
        EXPECT_EQ(record.table_entry, nullptr);
    }
}

// With the host's profile manager the same profile comes from its database.
TEST(ProfilRecord, DefaultHE280AComesFromTheManagerDatabaseWhenItIsThere) {
    Env_Override data("DATA", EC3_GENERATED_DATA_DIR);
    Env_Override exec("EXEC", EC3_FIXTURES_DIR "/exec");
    Profil_Reset_Services();
    Reset_Profile_Library_State();
    Reset_Profile_Manager_State();
    Reset_Profile_Search_State();
    Profil p;
    Init_Default_Profil_HE280A(&p);
    EXPECT_EQ(p.manager_present, 1);
    EXPECT_EQ(p.source, PROFIL_LIBRARY);
    EXPECT_EQ(p.type, PROFIL_H);
    EXPECT_STREQ(p.name, "HE280A");
    EXPECT_NEAR(p.h, 270.0, 1e-4);
    EXPECT_NEAR(p.b_fo, 280.0, 1e-4);
    EXPECT_NEAR(p.r_o, 24.0, 1e-4);
    Reset_Profile_Manager_State();
}

namespace {

// The first name the table was asked for (an unknown name is asked again
// from the empty record).
std::string                g_asked;
const Profile_Table_Entry* Record_Name(const char* name) {
    if (g_asked.empty()) g_asked = name;
    return nullptr;
}
int With_Manager() {
    return 1;
}

} // namespace

TEST(ProfilRecord, DefaultAngleNamesDependOnTheProfileManager) {
    pf::Install_All();
    Profil_Library_Services lib = Profil_Get_Library_Services();
    lib.find_table_record = Record_Name;
    Profil_Set_Library_Services(&lib);
    Profil p;
    g_asked.clear();
    Init_Default_Profil_L120x10(&p);
    EXPECT_EQ(g_asked, "L120X10");

    lib.catalox_available = With_Manager;
    Profil_Set_Library_Services(&lib);
    Reset_Profile_Library_State();
    g_asked.clear();
    Init_Default_Profil_L120x10(&p);
    EXPECT_EQ(g_asked, "L 120 X 10");
    EXPECT_EQ(p.manager_present, 1);
    g_asked.clear();
    Init_Default_Profil_L150x100x10(&p);
    EXPECT_EQ(g_asked, "L 150 X 100 X 10");
}

TEST(ProfilRecord, DefaultFlatBarNeedsNoLibrary) {
    pf::Install_All();
    Profil p;
    Init_Default_Profil_Flat100x10(&p);
    EXPECT_EQ(p.type, PROFIL_FLAT);
    EXPECT_NEAR(p.A, 1000.0, 1e-9);
    EXPECT_STREQ(p.name, "");
}

// A plate 100 mm wide and 10 mm thick of S355 becomes the flat bar 100 x 10:
// A = b t, I_y = t b^3 / 12, I_z = b t^3 / 12, I_T = b t^3 / 3 of a thin
// plate, the centroid at half the height and half the thickness.
TEST(ProfilRecord, PlateBecomesAFlatBarOfItsWidthAndThickness) {
    Profil_Reset_Services();
    Plate_Data plate;
    Plate_Init(&plate);
    plate.t = 10.0;
    plate.b = 100.0;
    plate.l = 250.0;
    plate.material.grade = 2; // S355 of the EN list
    ASSERT_EQ(Material_Check(&plate.material, plate.t, nullptr, 0, ""), 0);
    Profil p;
    p.h = 7;
    p.b_fo = 30; // cleared as by Init_Profil
    Init_Profil_From_Plate(&plate, &p);
    EXPECT_EQ(p.source, PROFIL_PARAMETRISED);
    EXPECT_EQ(p.type, PROFIL_FLAT);
    EXPECT_DOUBLE_EQ(p.h, 100.0);
    EXPECT_DOUBLE_EQ(p.t_w, 10.0);
    EXPECT_DOUBLE_EQ(p.b_fo, 0.0);
    EXPECT_STREQ(p.name, Blanks(39).c_str());
    EXPECT_NEAR(p.A, 100.0 * 10.0, 1e-9);
    EXPECT_NEAR(p.I_y, 10.0 * 1e6 / 12.0, 1e-6);
    EXPECT_NEAR(p.I_z, 100.0 * 1e3 / 12.0, 1e-6);
    EXPECT_NEAR(p.I_T, 100.0 * 1e3 / 3.0, 1e-6);
    EXPECT_NEAR(p.z_s, 50.0, 1e-9);
    EXPECT_NEAR(p.y_s, -5.0, 1e-9);
    EXPECT_EQ(p.grade.grade, 2);
    EXPECT_EQ(p.grade.kind, plate.material.kind);
    EXPECT_DOUBLE_EQ(p.grade.f_y, 355.0);
    EXPECT_EQ(Material_Equal(&p.grade, &plate.material), 1);

    // A null plate or profile changes nothing.
    Init_Profil_From_Plate(nullptr, &p);
    EXPECT_DOUBLE_EQ(p.h, 100.0);
    Init_Profil_From_Plate(&plate, nullptr);
}

namespace {

int  g_uses = 0;
void Count_Uses(Imported_Section*, int delta) {
    g_uses += delta;
}

} // namespace

TEST(ProfilRecord, ReleaseFreesTheArraysAndGivesTheImportBack) {
    Profil_Reset_Services();
    Profil_Shell_Services s;
    s.import_add_ref = Count_Uses;
    Profil_Set_Shell_Services(&s);
    Profil p;
    Init_Profil(&p);
    p.node_count = 2;
    p.nodes =
        static_cast<Profil_Node*>(Mem_Calloc(__FILE__, __LINE__, "t", 2, sizeof(Profil_Node)));
    p.line_count = 1;
    p.lines =
        static_cast<Profil_Line*>(Mem_Calloc(__FILE__, __LINE__, "t", 1, sizeof(Profil_Line)));
    int token = 0;
    p.import = reinterpret_cast<Imported_Section*>(&token);
    g_uses = 1;
    Release_Profil(&p);
    EXPECT_EQ(p.nodes, nullptr);
    EXPECT_EQ(p.lines, nullptr);
    EXPECT_EQ(p.node_count, 0);
    EXPECT_EQ(p.import, nullptr);
    EXPECT_EQ(g_uses, 0);
}
