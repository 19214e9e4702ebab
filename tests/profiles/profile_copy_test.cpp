#include "profiles/profile_copy.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/alloc.h"
#include "profile_fixture.h"
#include "profiles/profile_values.h"

namespace pf = profile_fixture;

namespace {

Profil Parametrised_I() {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_I;
    p.h = 300;
    p.t_w = 8;
    p.b_fo = p.b_fu = 200;
    p.t_fo = p.t_fu = 12;
    return p;
}

int  g_uses = 0;
void Count_Uses(Imported_Section*, int delta) {
    g_uses += delta;
}

// An imported section with two nodes and one line.
Profil Imported(int* token) {
    Profil p;
    Init_Profil(&p);
    p.source = PROFIL_IMPORTED;
    p.import = reinterpret_cast<Imported_Section*>(token);
    p.node_count = 2;
    p.nodes =
        static_cast<Profil_Node*>(Mem_Calloc(__FILE__, __LINE__, "t", 2, sizeof(Profil_Node)));
    p.nodes[0] = {1, 0.0, 0.0, 0.0, 0};
    p.nodes[1] = {2, 0.0, 100.0, 0.0, 0};
    p.line_count = 1;
    p.lines =
        static_cast<Profil_Line*>(Mem_Calloc(__FILE__, __LINE__, "t", 1, sizeof(Profil_Line)));
    p.lines[0].number = 1;
    p.lines[0].p_a = 1;
    p.lines[0].p_e = 2;
    p.lines[0].d_a = p.lines[0].d_e = 10;
    p.A_imp = 1000;
    return p;
}

} // namespace

struct EqualCase {
    double delta;
    int    equal;
};
const EqualCase kEqual[] = {{0.0, 1}, {0.01, 1}, {-0.01, 1}, {0.011, 0}, {-0.011, 0}};

TEST(ProfileCopy, RealsAgreeWithinOneHundredthOfAMillimetre) {
    Profil_Reset_Services();
    for (const auto& c : kEqual) {
        SCOPED_TRACE(c.delta);
        Profil a = Parametrised_I(), b = Parametrised_I();
        b.t_fo += c.delta;
        EXPECT_EQ(Profil_Equal(&a, &b), c.equal);
        Profil big_a = Parametrised_I(), big_b = Parametrised_I();
        big_a.h = 20.0;
        big_b.h = 20.0 + c.delta; // 20.01 - 20 is a little above 0.01 in binary
        EXPECT_EQ(Profil_Equal(&big_a, &big_b), c.equal);
    }
}

TEST(ProfileCopy, LibraryAndParametrisedProfilesDiffer) {
    Profil_Reset_Services();
    Profil a = Parametrised_I(), b = Parametrised_I();
    b.source = PROFIL_LIBRARY;
    EXPECT_EQ(Profil_Equal(&a, &b), 0);
    EXPECT_EQ(Profil_Equal(&a, nullptr), 0);
    EXPECT_EQ(Profil_Equal(nullptr, &b), 0);
}

TEST(ProfileCopy, ComparedFieldsFollowTheRolledFlag) {
    Profil_Reset_Services();
    Profil a = Parametrised_I(), b = Parametrised_I();
    a.rolled = b.rolled = 0; // welded: radii do not count
    b.r_o = 20;
    EXPECT_EQ(Profil_Equal(&a, &b), 1);
    b.a_o = 5;
    EXPECT_EQ(Profil_Equal(&a, &b), 0);
    a = Parametrised_I();
    b = Parametrised_I();
    a.rolled = b.rolled = 1; // rolled: throats do not count
    b.a_o = 5;
    EXPECT_EQ(Profil_Equal(&a, &b), 1);
    b.r_2u = 1;
    EXPECT_EQ(Profil_Equal(&a, &b), 0);
    b = a;
    b.name[38] = 'X'; // names compare with their padding
    EXPECT_EQ(Profil_Equal(&a, &b), 0);
    b = a;
    b.grade.grade = 3;
    EXPECT_EQ(Profil_Equal(&a, &b), 0);
}

TEST(ProfileCopy, ImportedSectionsCompareByGeometryNotByName) {
    Profil_Reset_Services();
    int    token = 0;
    Profil a = Imported(&token), b = Imported(&token);
    std::strcpy(b.name, "other");
    b.h = 99;
    EXPECT_EQ(Profil_Equal(&a, &b), 1);
    b.nodes[1].z = 100.02;
    EXPECT_EQ(Profil_Equal(&a, &b), 0);
    b.nodes[1].z = 100;
    b.lines[0].d_e = 10.5;
    EXPECT_EQ(Profil_Equal(&a, &b), 0);
    b.lines[0].d_e = 10;
    b.A_imp = 1000.5;
    EXPECT_EQ(Profil_Equal(&a, &b), 0);
    Release_Profil(&a);
    Release_Profil(&b);
}

TEST(ProfileCopy, CopyOfAnImportedSectionTakesOneMoreUse) {
    Profil_Reset_Services();
    Profil_Shell_Services s;
    s.import_add_ref = Count_Uses;
    Profil_Set_Shell_Services(&s);
    int    token = 0;
    Profil src = Imported(&token);
    g_uses = 1;
    Profil dst;
    Copy_Profil(&src, &dst);
    EXPECT_EQ(g_uses, 2);
    EXPECT_EQ(dst.import, src.import);
    ASSERT_NE(dst.nodes, nullptr);
    EXPECT_NE(dst.nodes, src.nodes); // arrays of its own
    EXPECT_NE(dst.lines, src.lines);
    EXPECT_EQ(dst.nodes[1].z, 100.0);
    EXPECT_EQ(dst.lines[0].p_e, 2);
    EXPECT_EQ(Profil_Equal(&src, &dst), 1);
    Release_Profil(&dst);
    EXPECT_EQ(g_uses, 1);
    Release_Profil(&src);
}

namespace {
int No_Manager() {
    return 0;
}
int With_Manager() {
    return 1;
}
} // namespace

TEST(ProfileCopy, CopyTakesTheManagerFlagFromTheHostAndAllocatesNothingForNoLists) {
    Profil_Reset_Services();
    Profil_Library_Services lib;
    lib.catalox_available = With_Manager;
    Profil_Set_Library_Services(&lib);
    Reset_Profile_Library_State();
    Profil src = Parametrised_I();
    src.manager_present = 0;
    lib.catalox_available = No_Manager; // the set-up has already asked the host
    Profil_Set_Library_Services(&lib);
    Profil dst;
    Copy_Profil(&src, &dst);
    EXPECT_EQ(dst.manager_present, 1);
    EXPECT_EQ(dst.nodes, nullptr);
    EXPECT_EQ(dst.lines, nullptr);
    EXPECT_EQ(dst.h, 300.0);
    Copy_Profil(nullptr, &dst); // initialised only
    EXPECT_EQ(dst.h, 0.0);
    Copy_Profil(&src, &src); // onto itself: unchanged
    EXPECT_EQ(src.h, 300.0);
}

TEST(ProfileCopy, NetAreaOfAnAngleConnectedByItsShorterLeg) {
    pf::Install_All();
    Profil l;
    Init_Profil(&l);
    l.type = PROFIL_ANGLE;
    l.h = 150;
    l.t_w = 10;
    l.b_fo = 100;
    l.t_fo = 10;
    ASSERT_EQ(Calc_Profil_Values(&l, nullptr, 0, ""), 0);
    EXPECT_NEAR(l.A, 150 * 10 + 100 * 10 - 100, 1e-9);
    const double holes = 2 * 22.0 * 10.0;
    // Connected by the 100 mm leg: an equal angle 100 x 100 x 10.
    EXPECT_NEAR(Profil_Net_Area(&l, 1, 2, 22, 10), 1900 - holes, 1e-9);
    // Connected by the 150 mm leg: its own area.
    EXPECT_NEAR(Profil_Net_Area(&l, 0, 2, 22, 10), 2400 - holes, 1e-9);
    Profil i = Parametrised_I();
    i.A = 7000;
    EXPECT_NEAR(Profil_Net_Area(&i, 0, 4, 20, 12), 7000 - 960, 1e-9);
    EXPECT_EQ(Profil_Net_Area(nullptr, 0, 1, 1, 1), 0.0);
}
