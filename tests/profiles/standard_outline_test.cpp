#include "profiles/standard_outline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "profile_fixture.h"

namespace pf = profile_fixture;

namespace {

Profil Rolled_I() {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_I;
    p.h = 300;
    p.t_w = 8;
    p.b_fo = p.b_fu = 200;
    p.t_fo = p.t_fu = 12;
    p.rolled = 1;
    p.r_o = p.r_u = 18;
    p.r_2o = p.r_2u = 4;
    return p;
}

void Expect_Node(int n, double y_cm, double z_cm) {
    SCOPED_TRACE(testing::Message() << "node " << n);
    const pf::Node* x = pf::Node_Number(n);
    ASSERT_NE(x, nullptr);
    EXPECT_NEAR(x->y, y_cm, 1e-12);
    EXPECT_NEAR(x->z, z_cm, 1e-12);
}

} // namespace

TEST(StandardOutline, RoundBarIsARingOfThirtyTwoNodes) {
    Profil_Reset_Services();
    pf::Install_Recorder();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_ROUND;
    p.h = 40;
    Build_Profil_Outline_By_Type(p, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_EQ(pf::g_nodes.size(), 32u);
    ASSERT_EQ(pf::g_lines.size(), 32u);
    Expect_Node(1, 0.0, 1.0);
    Expect_Node(9, 1.0, 0.0);
    Expect_Node(17, 0.0, -1.0);
    for (const auto& l : pf::g_lines) {
        EXPECT_NEAR(l.d.t_a, 2.0, 1e-12); // h/2 in cm
        EXPECT_NEAR(l.d.t_e, 2.0, 1e-12);
        EXPECT_EQ(l.type, 0);
    }
    EXPECT_EQ(pf::g_lines.back().a, 32);
    EXPECT_EQ(pf::g_lines.back().e, 1);
    for (const auto& n : pf::g_nodes) EXPECT_NEAR(std::hypot(n.y, n.z), 1.0, 1e-12);
}

TEST(StandardOutline, TubeRingLiesOnTheMidLineOfTheWall) {
    Profil_Reset_Services();
    pf::Install_Recorder();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_TUBE;
    p.h = 100;
    p.t_w = 10;
    Build_Profil_Outline_By_Type(p, nullptr, nullptr, 0, 0, nullptr);
    Expect_Node(1, 0.0, 4.5);
    EXPECT_NEAR(pf::g_lines[0].d.t_a, 1.0, 1e-12);
}

TEST(StandardOutline, RolledISectionCarriesItsFillets) {
    Profil_Reset_Services();
    pf::Install_Recorder();
    Build_Profil_Outline_By_Type(Rolled_I(), nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(pf::g_resets, 1);
    ASSERT_EQ(pf::g_nodes.size(), 6u);
    ASSERT_EQ(pf::g_lines.size(), 5u);
    Expect_Node(1, 10.0, 0.6);
    Expect_Node(2, 0.0, 0.6);
    Expect_Node(6, -10.0, 29.4);
    const auto& top_right = pf::g_lines[0]; // 1 -> 2: A right R3, E right R1
    EXPECT_EQ(top_right.a, 1);
    EXPECT_EQ(top_right.e, 2);
    EXPECT_NEAR(top_right.d.t_a, 1.2, 1e-12);
    EXPECT_NEAR(top_right.d.r_ar, 0.4, 1e-12);
    EXPECT_NEAR(top_right.d.r_er, 1.8, 1e-12);
    EXPECT_EQ(top_right.d.r_al, 0.0);
    const auto& web = pf::g_lines[4];
    EXPECT_EQ(web.a, 2);
    EXPECT_EQ(web.e, 5);
    EXPECT_NEAR(web.d.t_a, 0.8, 1e-12);
    for (double r : {web.d.r_al, web.d.r_ar, web.d.r_el, web.d.r_er}) EXPECT_NEAR(r, 1.8, 1e-12);
}

TEST(StandardOutline, WeldedISectionIsTheRolledOneWithoutRadii) {
    Profil_Reset_Services();
    Profil welded = Rolled_I();
    welded.rolled = 0;
    welded.a_o = welded.a_u = 5;
    pf::Install_Recorder();
    Build_Profil_Outline_By_Type(welded, nullptr, nullptr, 0, 0, nullptr);
    const auto nodes_w = pf::g_nodes;
    const auto lines_w = pf::g_lines;
    Profil     plain = Rolled_I();
    plain.r_o = plain.r_u = plain.r_2o = plain.r_2u = 0;
    pf::Install_Recorder();
    Build_Profil_Outline_By_Type(plain, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_EQ(lines_w.size(), pf::g_lines.size());
    for (size_t i = 0; i < lines_w.size(); ++i) {
        const auto &a = lines_w[i].d, &b = pf::g_lines[i].d;
        EXPECT_EQ(a.r_al + a.r_ar + a.r_el + a.r_er, 0.0);
        EXPECT_EQ(b.r_al + b.r_ar + b.r_el + b.r_er, 0.0);
        EXPECT_EQ(lines_w[i].a, pf::g_lines[i].a);
        EXPECT_EQ(a.t_a, b.t_a);
    }
    EXPECT_EQ(nodes_w.size(), pf::g_nodes.size());
}

TEST(StandardOutline, TopFilletsThatDoNotFitAreLeftOut) {
    Profil_Reset_Services();
    pf::Install_Recorder();
    Profil p = Rolled_I();
    p.b_fo = 40; // 8 + 2 x 18 > 40
    Build_Profil_Outline_By_Type(p, nullptr, nullptr, 0, 0, nullptr);
    const auto& web = pf::g_lines[4];
    EXPECT_EQ(web.d.r_al, 0.0);
    EXPECT_EQ(web.d.r_ar, 0.0);
    EXPECT_NEAR(web.d.r_el, 1.8, 1e-12);
    EXPECT_EQ(pf::g_lines[0].d.r_ar, 0.0); // no toe radius either
}

TEST(StandardOutline, ISectionWithoutBottomFlangeIsAT) {
    Profil_Reset_Services();
    pf::Install_Recorder();
    Profil p = Rolled_I();
    p.b_fu = 0;
    Build_Profil_Outline_By_Type(p, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_EQ(pf::g_nodes.size(), 4u);
    ASSERT_EQ(pf::g_lines.size(), 3u);
    Expect_Node(4, 0.0, 29.4);
    EXPECT_EQ(pf::g_lines[2].a, 2);
    EXPECT_EQ(pf::g_lines[2].e, 4);
}

TEST(StandardOutline, ChannelWithoutFlangesIsItsWeb) {
    Profil_Reset_Services();
    pf::Install_Recorder();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_U;
    p.h = 200;
    p.t_w = 8;
    p.b_fo = 80;
    p.t_fo = 0;
    Build_Profil_Outline_By_Type(p, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_EQ(pf::g_lines.size(), 1u);
    Expect_Node(1, 3.6, 0.0);
    Expect_Node(2, 3.6, 20.0);
}

TEST(StandardOutline, MirroredAngleIsTheMirrorImage) {
    Profil_Reset_Services();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_ANGLE;
    p.h = 150;
    p.t_w = 10;
    p.b_fo = 100;
    p.t_fo = 12;
    p.rolled = 1;
    p.r_o = 12;
    p.r_2o = 6;
    p.r_2u = 5;
    pf::Install_Recorder();
    Build_Profil_Outline_By_Type(p, nullptr, nullptr, 0, 0, nullptr);
    const auto nodes = pf::g_nodes;
    const auto lines = pf::g_lines;
    pf::Install_Recorder();
    Build_Profil_Outline_By_Type(p, nullptr, nullptr, 1, 0, nullptr);
    ASSERT_EQ(nodes.size(), 3u);
    ASSERT_EQ(pf::g_nodes.size(), 3u);
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i].number, pf::g_nodes[i].number);
        EXPECT_NEAR(nodes[i].y, -pf::g_nodes[i].y, 1e-12);
        EXPECT_NEAR(nodes[i].z, pf::g_nodes[i].z, 1e-12);
    }
    Expect_Node(1, -4.5, 0.0); // mirrored (b_fo - t_w)/2
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].d.r_al, pf::g_lines[i].d.r_ar);
        EXPECT_EQ(lines[i].d.r_ar, pf::g_lines[i].d.r_al);
        EXPECT_EQ(lines[i].d.r_el, pf::g_lines[i].d.r_er);
    }
    EXPECT_NEAR(lines[0].d.r_ar, 0.5, 1e-12); // R4 at the tip of the second leg
    EXPECT_NEAR(lines[1].d.r_al, 0.6, 1e-12); // R3 at the end of the first leg
}

TEST(StandardOutline, BoxWithOneOverhang) {
    Profil_Reset_Services();
    pf::Install_Recorder();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_BOX;
    p.h = 400;
    p.t_w = 10;
    p.b_fo = p.b_fu = 300;
    p.t_fo = p.t_fu = 15;
    p.b_uu = 5;
    Build_Profil_Outline_By_Type(p, nullptr, nullptr, 0, 0, nullptr);
    ASSERT_EQ(pf::g_nodes.size(), 6u);
    ASSERT_EQ(pf::g_lines.size(), 6u);
    EXPECT_EQ(pf::g_lines[0].a, 1); // top flange between the webs
    EXPECT_EQ(pf::g_lines[0].e, 2);
    Expect_Node(3, 15.5, 39.25);                   // bottom right end
    EXPECT_NEAR(pf::g_lines[4].d.t_a, 1.0, 1e-12); // webs
    EXPECT_EQ(pf::g_lines[4].a, 1);
    EXPECT_EQ(pf::g_lines[4].e, 4);
}

TEST(StandardOutline, TrapezoidWithEqualWidthsHasVerticalWalls) {
    Profil_Reset_Services();
    pf::Install_Recorder();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_TRAPEZ;
    p.h = 100;
    p.t_w = 4;
    p.t_fo = 6;
    p.b_fo = p.b_fu = 200;
    Build_Profil_Outline_By_Type(p, nullptr, nullptr, 0, 0, nullptr);
    Expect_Node(1, 9.8, 10.0);
    Expect_Node(2, -9.8, 10.0);
    Expect_Node(3, -9.8, 0.3);
    Expect_Node(4, 9.8, 0.3);
    EXPECT_EQ(pf::g_lines[1].a, 3);
    EXPECT_NEAR(pf::g_lines[1].d.t_a, 0.6, 1e-12);
}

TEST(StandardOutline, ImportedProfileLeavesTheModelAndTypeZeroEmptiesIt) {
    Profil_Reset_Services();
    pf::Install_Recorder();
    Profil p;
    Init_Profil(&p);
    p.source = PROFIL_IMPORTED;
    Build_Profil_Outline_By_Type(p, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(pf::g_resets, 0);
    p.source = PROFIL_PARAMETRISED;
    p.type = PROFIL_DEFAULT;
    Build_Profil_Outline_By_Type(p, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_EQ(pf::g_resets, 1);
    EXPECT_TRUE(pf::g_nodes.empty());
    EXPECT_TRUE(pf::g_lines.empty());
}
