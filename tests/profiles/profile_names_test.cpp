#include "profiles/profile_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "profile_fixture.h"

namespace pf = profile_fixture;

struct HeCase {
    const char* in;
    const char* out;
};
const HeCase
    kHe[] =
        {
            {"HEA200", "HE200A"},   {"HEB 300", "HE 300B"}, {"hem1000", "HE1000M"},
            {"HE200A", "HE200A"},   {"HEA", "HEA"},         {"IPE200", "IPE200"},
            {"HEAA100", "HE100AA"}, // every letter from the third on moves behind the digits
};

TEST(ProfileNames, HeSeriesTakesOneSpelling) {
    for (const auto& c : kHe) {
        SCOPED_TRACE(c.in);
        char name[40];
        std::strcpy(name, c.in);
        Normalise_HE_Name(name);
        EXPECT_STREQ(name, c.out);
    }
}

TEST(ProfileNames, HeNormalisationKeepsThePadding) {
    char name[40];
    std::strcpy(name, "HEA200");
    Profil_Pad(name, 40);
    Normalise_HE_Name(name);
    EXPECT_EQ(std::string(name), "HE200A" + std::string(33, ' '));
}

TEST(ProfileNames, HeNormalisationLeavesNoDigitBehindLeadingBlanks) {
    char name[40] = "  HEA200";
    Normalise_HE_Name(name);
    EXPECT_STREQ(name, "HE200A  ");
}

struct MatchCase {
    int group, type, result;
};
const MatchCase kMatch[] = {{9, 8, 1}, {9, 9, 1},   {4, 5, 1}, {4, 13, 1},  {5, 5, 0}, {12, 6, 1},
                            {6, 6, 0}, {11, 15, 1}, {3, 3, 1}, {16, 16, 1}, {4, 3, 0}, {14, 14, 1}};

TEST(ProfileNames, TypeGroupsAreMatchedByTheirRepresentative) {
    for (const auto& c : kMatch) {
        SCOPED_TRACE(testing::Message() << c.group << "," << c.type);
        EXPECT_EQ(Profil_Type_Matches(c.group, c.type), c.result);
    }
}

TEST(ProfileNames, TypeOfTheLibraryFamily) {
    pf::Install_All();
    int type = 0;
    EXPECT_EQ(Profil_Type_Of_Library_Family("HE280A", &type), 1);
    EXPECT_EQ(type, PROFIL_H);
    type = 0;
    EXPECT_EQ(Profil_Type_Of_Library_Family("IPE200", &type), 1);
    EXPECT_EQ(type, PROFIL_I);
    type = 0;
    EXPECT_EQ(Profil_Type_Of_Library_Family("R 88.9 x 5.0(w)", &type), 1);
    EXPECT_EQ(type, PROFIL_TUBE);
    type = PROFIL_Z; // family 0 does not hold a Z
    EXPECT_EQ(Profil_Type_Of_Library_Family("HE280A", &type), 0);
    EXPECT_EQ(type, PROFIL_Z);
    type = PROFIL_DIL; // another type of the same family fits
    EXPECT_EQ(Profil_Type_Of_Library_Family("HE280A", &type), 1);
    EXPECT_EQ(type, PROFIL_DIL);
    type = 0;
    EXPECT_EQ(Profil_Type_Of_Library_Family("???", &type), 0);
    EXPECT_EQ(type, 0);
}

TEST(ProfileNames, NameIsFoundWithoutItsBlanksAndStoredPadded) {
    pf::Install_All();
    Profil_Name_Record r;
    Init_Profile_Library(&r);
    EXPECT_EQ(Parse_Profile_Name(&r, "  IPE200  "), 1);
    EXPECT_EQ(std::string(r.name), "IPE200" + std::string(33, ' '));
    EXPECT_NE(r.table_entry, nullptr);
    EXPECT_EQ(Parse_Profile_Name(nullptr, "IPE200"), 0);
}

TEST(ProfileNames, LibrarySetUpRunsOnceAndAnswersAlike) {
    pf::Install_All();
    pf::g_library_setups = 0;
    Profil_Name_Record r;
    std::strcpy(r.name, "old");
    const int first = Init_Profile_Library(&r);
    EXPECT_STREQ(r.name, "");
    EXPECT_EQ(Init_Profile_Library(nullptr), first);
    EXPECT_EQ(Init_Profile_Library(&r), first);
    EXPECT_EQ(pf::g_library_setups, 1);
}

TEST(ProfileNames, FillingFromTheTableConvertsCentimetres) {
    pf::Install_All();
    Profil_Name_Record r;
    Init_Profile_Library(&r);
    Parse_Profile_Name(&r, "HE280A");
    Profil p;
    Init_Profil(&p);
    Fill_Profil_From_Library(&r, &p);
    EXPECT_EQ(p.rolled, 1);
    EXPECT_NEAR(p.h, 270, 1e-9);
    EXPECT_NEAR(p.b_fu, 280, 1e-9);
    EXPECT_NEAR(p.t_fu, 13, 1e-9);
    EXPECT_NEAR(p.A, 9730, 1e-9);
    EXPECT_NEAR(p.z_s, 135, 1e-9);
    EXPECT_NEAR(p.y_s, -140, 1e-9);
    EXPECT_NEAR(p.I_y, 1.367e8, 1e-3);
    EXPECT_NEAR(p.I_w, 7.854e11, 1);
    EXPECT_NEAR(p.W_pl_y, 1.112e6, 1e-6);
    EXPECT_EQ(p.alpha, 0.0); // tangent 0
    EXPECT_EQ(p.I_yz, 0.0);
    EXPECT_EQ(p.y_M, 0.0); // no manager record
}

TEST(ProfileNames, FlankOfTangentOneHalf) {
    pf::Install_All();
    Profil_Name_Record r;
    Init_Profile_Library(&r);
    Parse_Profile_Name(&r, "L150X100X10");
    Profil p;
    Init_Profil(&p);
    Fill_Profil_From_Library(&r, &p);
    EXPECT_NEAR(p.alpha, 26.565, 0.001);
    // I_yz = -(I_1 - I_2)/2 sin 2 alpha, sin 2 alpha = 2 t / (1 + t²) = 0.8
    EXPECT_NEAR(p.I_yz, -(637.0 - 112.0) * 1e4 / 2 * 0.8, 1e-3);
    // Toe radius 0.65 cm.
    EXPECT_NEAR(p.r_2o, 6.5, 1e-9);
}

namespace {

const pf::Entry kNoRadius = {"FLAT", 0, {10.0, 5.0, 0.5, 0.8, 10, 0, 5, 2.5, 0, 1, 1, 0, 0,  1,
                                         0,    0,   1,   0,   1,  0, 0, 1,   0, 1, 1, 0, 0.3}};
const Profile_Table_Entry* Find_No_Radius(const char*) {
    return reinterpret_cast<const Profile_Table_Entry*>(&kNoRadius);
}

} // namespace

TEST(ProfileNames, RootRadiusZeroTakesTheFlangeThickness) {
    pf::Install_All();
    Profil_Library_Services lib = Profil_Get_Library_Services();
    lib.find_table_record = Find_No_Radius;
    Profil_Set_Library_Services(&lib);
    Profil_Name_Record r;
    std::strcpy(r.name, "FLAT");
    Profil p;
    Init_Profil(&p);
    Fill_Profil_From_Library(&r, &p); // resolves the record's own name first
    EXPECT_NEAR(p.r_o, 8.0, 1e-9);
    EXPECT_NEAR(p.r_u, 8.0, 1e-9);
    EXPECT_NEAR(p.r_2o, 3.0, 1e-9);
}

TEST(ProfileNames, UnknownNameLeavesQuestionMarksAndKeepsTheRest) {
    pf::Install_All();
    Profil_Name_Record r;
    Init_Profile_Library(&r);
    Parse_Profile_Name(&r, "NOPE");
    Profil p;
    Init_Profil(&p);
    p.h = 100;
    p.rolled = 1;
    p.a_o = 4;
    p.U = 77;
    Fill_Profil_From_Library(&r, &p);
    EXPECT_EQ(std::string(p.name), "???" + std::string(36, ' '));
    EXPECT_EQ(p.h, 0.0);
    EXPECT_EQ(p.rolled, 0);
    EXPECT_EQ(p.a_o, 4.0); // throats are never touched
    EXPECT_EQ(p.U, 77.0);  // nor the perimeter
}

TEST(ProfileNames, EqualisedFlangesOfParametrisedProfiles) {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_I;
    p.b_fo = 200;
    p.t_fo = 12;
    p.b_fu = 150;
    p.t_fu = 9;
    p.rolled = 1;
    p.r_o = 18;
    p.r_2o = 3;
    Equalise_Profil_Dims(&p);
    EXPECT_EQ(p.b_fu, 200.0);
    EXPECT_EQ(p.t_fu, 12.0);
    EXPECT_EQ(p.r_u, 18.0);
    EXPECT_EQ(p.r_2u, 3.0);

    Init_Profil(&p);
    p.type = PROFIL_ANGLE;
    p.t_w = 10;
    p.t_fo = 8;
    Equalise_Profil_Dims(&p);
    EXPECT_EQ(p.t_fo, 10.0);
    EXPECT_EQ(p.t_fu, 10.0);

    Init_Profil(&p);
    p.source = PROFIL_LIBRARY; // library profiles keep their flanges
    p.type = PROFIL_I;
    p.b_fo = 200;
    Equalise_Profil_Dims(&p);
    EXPECT_EQ(p.b_fu, 0.0);
}
