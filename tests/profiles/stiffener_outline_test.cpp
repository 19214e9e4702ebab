// Stiffeners, plate gaps and stress points on the outline of a standard
// profile, recorded from the outline writer (model in cm, inputs in mm).

#include "profiles/stiffener_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "profile_fixture.h"
#include "profiles/standard_outline.h"
#include "profiles/standard_values.h"

namespace pf = profile_fixture;

namespace {

Profil Shape(Profil_Type type, double h, double t_w, double b = 0, double t_f = 0) {
    Profil p;
    Init_Profil(&p);
    p.type = type;
    p.h = h;
    p.t_w = t_w;
    p.b_fo = p.b_fu = b;
    p.t_fo = p.t_fu = t_f;
    return p;
}

struct Groups {
    Stiffener_Group s[3];
    Plate_Gap_Group g[3];
};

std::unique_ptr<Groups> One_Stiffener(const Profil& S, double at) {
    auto g = std::make_unique<Groups>();
    g->s[0].count = 1;
    g->s[0].stiffener = S;
    g->s[0].spacing[1] = at;
    return g;
}

void Expect_Node(int n, double y_mm, double z_mm) {
    SCOPED_TRACE(testing::Message() << "node " << n);
    const pf::Node* x = pf::Node_Number(n);
    ASSERT_NE(x, nullptr);
    EXPECT_NEAR(x->y, y_mm / 10, 1e-12);
    EXPECT_NEAR(x->z, z_mm / 10, 1e-12);
}

void Expect_Line(size_t i, int a, int e, double t_mm) {
    SCOPED_TRACE(testing::Message() << "line " << i + 1);
    ASSERT_LT(i, pf::g_lines.size());
    EXPECT_EQ(pf::g_lines[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(pf::g_lines[i].a, a);
    EXPECT_EQ(pf::g_lines[i].e, e);
    EXPECT_NEAR(pf::g_lines[i].d.t_a, t_mm / 10, 1e-12);
}

class StiffenerOutline : public ::testing::Test {
protected:
    void SetUp() override {
        Profil_Reset_Services();
        pf::Install_Recorder();
    }
    void TearDown() override { Profil_Reset_Services(); }
};

} // namespace

TEST_F(StiffenerOutline, FlatStiffenerOnAFlatBar) {
    const Profil bar = Shape(PROFIL_FLAT, 600, 10);
    auto         g = One_Stiffener(Shape(PROFIL_FLAT, 80, 8), 250);
    ASSERT_EQ(Build_Profil_Outline_By_Type(bar, g->s, nullptr, 0, 0, nullptr), 0);
    ASSERT_EQ(pf::g_nodes.size(), 4u);
    Expect_Node(1, 0, 0);
    Expect_Node(2, 0, 250);
    Expect_Node(3, 85, 250); // t/2 + h of the stiffener toward +y
    Expect_Node(4, 0, 600);
    ASSERT_EQ(pf::g_lines.size(), 3u);
    Expect_Line(0, 1, 2, 10);
    Expect_Line(1, 2, 3, 8);
    Expect_Line(2, 2, 4, 10);
}

TEST_F(StiffenerOutline, GapInterruptsThePlate) {
    const Profil bar = Shape(PROFIL_FLAT, 600, 10);
    auto         g = One_Stiffener(Shape(PROFIL_FLAT, 80, 8), 250);
    g->g[0].width[0] = 30;
    g->g[0].centre[0] = 100;
    ASSERT_EQ(Build_Profil_Outline_By_Type(bar, g->s, g->g, 0, 0, nullptr), 0);
    Expect_Node(2, 0, 85);
    Expect_Node(3, 0, 115);
    Expect_Line(0, 1, 2, 10);
    Expect_Line(1, 3, 4, 10); // no line crosses the gap
    Expect_Line(2, 4, 5, 8);
    Expect_Line(3, 4, 6, 10);

    // A count of -1 switches the plate's gaps off; without stiffener groups gap 0 counts.
    g->s[0].count = -1;
    pf::Install_Recorder();
    Build_Profil_Outline_By_Type(bar, g->s, g->g, 0, 0, nullptr);
    EXPECT_EQ(pf::g_lines.size(), 1u);
    pf::Install_Recorder();
    Build_Profil_Outline_By_Type(bar, nullptr, g->g, 0, 0, nullptr);
    ASSERT_EQ(pf::g_lines.size(), 2u);
    Expect_Node(3, 0, 115);
}

TEST_F(StiffenerOutline, ChannelStiffenerFixesAtTwoPoints) {
    const Profil bar = Shape(PROFIL_FLAT, 600, 10);
    Profil       channel = Shape(PROFIL_U, 80, 5, 40, 6);
    auto         g = One_Stiffener(channel, 250);
    Stress_Point at_fixing;
    at_fixing.id = 1;
    at_fixing.flags = kStress_Web;
    at_fixing.z = 287; // the fixing node after which the plate goes on
    ASSERT_EQ(Build_Profil_Outline_By_Type(bar, g->s, nullptr, 0, 1, &at_fixing), 0);
    Expect_Node(2, 0, 213); // (h - t_fo) / 2 = 37 either side
    Expect_Node(3, 0, 287);
    ASSERT_EQ(pf::g_lines.size(), 6u);
    Expect_Line(0, 1, 2, 10);
    Expect_Line(1, 2, 3, 10);
    Expect_Line(2, 3, 4, 6); // attachment to a: flange
    Expect_Line(3, 4, 5, 5); // a to b: web
    Expect_Line(4, 5, 2, 6); // back to the fixing node at 213
    Expect_Line(5, 3, 6, 10);
    const double u2 = 40 - 3 + 5; // b_fo - t_fo/2 + t/2
    Expect_Node(4, u2, 287);
    Expect_Node(5, u2, 213);
    EXPECT_EQ(at_fixing.line, 6);
}

TEST_F(StiffenerOutline, StressPointsOfAnIAndARectangularHollowSection) {
    const Profil i = Shape(PROFIL_I, 300, 8, 200, 12);
    Stress_Point p[4];
    p[0] = {1, kStress_Top, 0, 0.0, 6.0, {}};
    p[1] = {2, kStress_Top | kStress_Bottom, 0, 0.0, 294.0, {}};
    p[2] = {3, kStress_Web, 0, 0.0, 12.0, {}}; // the web counts from the flange's face
    p[3] = {-1, kStress_Web, 0, 0.0, 100.0, {}};
    ASSERT_EQ(Build_Profil_Outline_By_Type(i, nullptr, nullptr, 0, 4, p), 0);
    EXPECT_EQ(p[0].line, 2); // top flange, left half: the later line
    EXPECT_EQ(p[1].line, 4); // bottom flange, left half
    EXPECT_EQ(p[2].line, 5);
    EXPECT_EQ(p[3].line, 0); // an empty entry

    const Profil rhs = Shape(PROFIL_RHS, 200, 10, 100, 10);
    Stress_Point left = {1, kStress_Web, 0, -45.0, 100.0, {}};
    pf::Install_Recorder();
    ASSERT_EQ(Build_Profil_Outline_By_Type(rhs, nullptr, nullptr, 0, 1, &left), 0);
    EXPECT_EQ(left.line, 3); // the right web's line
}

TEST_F(StiffenerOutline, RingPointAtNodeOneEndsOnTheLastLine) {
    const Profil tube = Shape(PROFIL_TUBE, 100, 10);
    Stress_Point p[2] = {{1, kStress_Web, 0, 0.0, 45.0, {}}, {2, kStress_Web, 0, 45.0, 0.0, {}}};
    ASSERT_EQ(Build_Profil_Outline_By_Type(tube, nullptr, nullptr, 0, 2, p), 0);
    EXPECT_EQ(p[0].line, 32);
    EXPECT_EQ(p[1].line, 8); // node 9 at +y ends line 8
}

TEST_F(StiffenerOutline, CountsBeyondTheArraysAreRefused) {
    const Profil bar = Shape(PROFIL_FLAT, 600, 10);
    auto         g = One_Stiffener(Shape(PROFIL_FLAT, 80, 8), 1);
    g->s[0].count = 301;
    EXPECT_EQ(Build_Profil_Outline_By_Type(bar, g->s, nullptr, 0, 0, nullptr), 1);
    EXPECT_TRUE(pf::g_nodes.empty());
    g->s[0].count = 201;
    EXPECT_EQ(Build_Profil_Outline_By_Type(bar, g->s, g->g, 0, 0, nullptr), 1);
    EXPECT_EQ(Build_Profil_Outline_By_Type(bar, g->s, nullptr, 0, 0, nullptr), 0);
}

TEST_F(StiffenerOutline, StiffenersOnTheFlangesOfAnI) {
    const Profil i = Shape(PROFIL_I, 300, 8, 200, 12);
    auto         g = std::make_unique<Groups>();
    g->s[1].count = 1;
    g->s[1].stiffener = Shape(PROFIL_FLAT, 50, 6);
    g->s[1].spacing[1] = 40;
    ASSERT_EQ(Build_Profil_Outline_By_Type(i, g->s, nullptr, 0, 0, nullptr), 0);
    // Six outline nodes, then per top half the plate node and the stiffener tip.
    ASSERT_EQ(pf::g_nodes.size(), 10u);
    Expect_Node(7, 60, 6);          // b_fo/2 - 40
    Expect_Node(8, 60, 6 + 6 + 50); // downward: t/2 + h
    Expect_Node(9, -60, 6);
    Expect_Line(0, 1, 7, 12);
    Expect_Line(1, 7, 8, 6);
    Expect_Line(2, 7, 2, 12);
}

TEST(StiffenerFunctions, TroughChannelAndWidths) {
    Profil trough = Shape(PROFIL_TRAPEZ, 100, 4, 0, 5);
    trough.b_fo = 60;
    trough.b_fu = 160;
    const double alpha = std::atan(50.0 / 100.0), T = 4 / std::cos(alpha);
    double       a = 0, w = 0, shift = 0, half = 0;
    Trough_Offsets(&trough, 10, &a, &w, &shift, &half);
    EXPECT_NEAR(a, alpha, 1e-12);
    EXPECT_NEAR(w, T, 1e-12);
    EXPECT_NEAR(shift, (100 + 5 - 2.5) * std::tan(alpha), 1e-12);
    EXPECT_NEAR(half, (10 * std::tan(alpha) - T + 160) / 2, 1e-12);
    double o[4] = {-1, -1, -1, -1};
    Trough_Offsets_Or_Zero(nullptr, 10, &o[0], &o[1], &o[2], &o[3]);
    for (double v : o) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Profil_Extra_Values(&trough, 10, &o[0], &o[1], &o[2], &o[3]), 0);
    EXPECT_NEAR(o[3], half, 1e-12);

    const Profil channel = Shape(PROFIL_C, 80, 5, 40, 6);
    EXPECT_EQ(Stiffener_Is_Closed(&channel), 1);
    EXPECT_EQ(Stiffener_Is_Closed(&trough), 1);
    const Profil flat = Shape(PROFIL_FLAT, 80, 8);
    EXPECT_EQ(Stiffener_Is_Closed(&flat), 0);
    EXPECT_EQ(Stiffener_Is_Closed(nullptr), 0);
    EXPECT_EQ(Stiffener_Attach_Thickness(&channel), 6.0);
    EXPECT_NEAR(Stiffener_Attach_Thickness(&trough), T, 1e-12);
    EXPECT_EQ(Stiffener_Attach_Thickness(&flat), 8.0);
    EXPECT_EQ(Get_Stiffener_Width_Mode(), 0);
    EXPECT_EQ(Stiffener_Attach_Width(&channel, 10), 74.0);
    EXPECT_EQ(Stiffener_Attach_Width(&flat, 10), 0.0);
    EXPECT_NEAR(Stiffener_Attach_Width(&trough, 10), 2 * half, 1e-12);
    Set_Stiffener_Width_Mode(1);
    EXPECT_EQ(Stiffener_Attach_Width(&channel, 10), 80.0);
    EXPECT_EQ(Stiffener_Attach_Width(&flat, 10), 8.0);
    Set_Stiffener_Width_Mode(0);
}

TEST_F(StiffenerOutline, StiffenersInsideABox) {
    const Profil box = Shape(PROFIL_BOX, 400, 10, 300, 12);
    auto         g = std::make_unique<Groups>();
    g->s[0].count = 1; // the webs
    g->s[0].stiffener = Shape(PROFIL_FLAT, 60, 6);
    g->s[0].spacing[1] = 100;
    g->s[1].count = 1; // the top flange
    g->s[1].stiffener = Shape(PROFIL_FLAT, 60, 6);
    g->s[1].spacing[1] = 50;
    ASSERT_EQ(Build_Profil_Outline_By_Type(box, g->s, nullptr, 0, 0, nullptr), 0);
    // Four web nodes, then the top flange's stiffener (downward, inside) ...
    Expect_Node(5, 150 - 10 - 50, 6);
    Expect_Node(6, 90, 6 + 6 + 60);
    Expect_Line(0, 1, 5, 12);
    Expect_Line(1, 5, 6, 6);
    Expect_Line(2, 5, 2, 12);
    Expect_Line(3, 3, 4, 12);
    // ... and one on each web at z = t_fo + 100, pointing inside.
    Expect_Node(7, 145, 112);
    Expect_Node(8, 145 - 5 - 60, 112);
    Expect_Node(9, -145, 112);
    Expect_Node(10, -145 + 5 + 60, 112);
    Expect_Line(4, 1, 7, 10);
    Expect_Line(5, 7, 8, 6);
    Expect_Line(6, 7, 3, 10);
    EXPECT_EQ(pf::g_lines.size(), 10u);
}

TEST_F(StiffenerOutline, StressPointsOfTheShapesWithoutRuns) {
    struct Case {
        const char* what;
        Profil      shape;
        int         flags;
        double      y, z;
        int         line;
    };
    const Case cases[] = {
        {"channel top flange", Shape(PROFIL_U, 200, 8, 80, 10), kStress_Top, 0, 5, 1},
        {"channel bottom flange", Shape(PROFIL_U, 200, 8, 80, 10), kStress_Bottom, 0, 195, 2},
        {"channel web", Shape(PROFIL_U, 200, 8, 80, 10), kStress_Web, 36, 100, 3},
        {"T right half", Shape(PROFIL_T, 200, 8, 100, 10), kStress_Top, 20, 5, 1},
        {"T left half", Shape(PROFIL_T, 200, 8, 100, 10), kStress_Top, -20, 5, 2},
        {"T web", Shape(PROFIL_T, 200, 8, 100, 10), kStress_Web, 0, 150, 3},
        {"angle first leg", Shape(PROFIL_ANGLE, 100, 10, 80, 8), kStress_Web, 35, 50, 2},
        {"angle second leg", Shape(PROFIL_ANGLE, 100, 10, 80, 8), kStress_Bottom, 0, 96, 1},
        {"Z bottom flange", Shape(PROFIL_Z, 200, 8, 80, 10), kStress_Bottom, -20, 195, 2},
        {"box: none", Shape(PROFIL_BOX, 400, 10, 300, 12), kStress_Web, 145, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stress_Point p = {1, c.flags, 0, c.y, c.z, {}};
        pf::Install_Recorder();
        ASSERT_EQ(Build_Profil_Outline_By_Type(c.shape, nullptr, nullptr, 0, 1, &p), 0);
        EXPECT_EQ(p.line, c.line);
    }
}
