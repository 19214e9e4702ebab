// The printout sketch of a parametrised profile: its graphic block, its
// outline point counts per type, the joints and welds of welded sections,
// dimensions, axes and marks, and the second pass of an all-round weld.

#include "sketch/profile_sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/plate_data.h"
#include "printout/plot_state.h"
#include "printout/zoz_capture.h"
#include "profiles/profile_services.h"
#include "sketch/profile_fixtures.h"
#include "sketch/sketch_geometry.h"
#include "sketch/sketch_pens.h"
#include "sketch/sketch_seams.h"
#include "sketch/sketch_test_support.h"

namespace {

constexpr double kPi = 3.141592653589793;

using Points = std::vector<std::pair<double, double>>;

// The polygons (" 18 n x y ...") in the order written.
std::vector<Points> Polygons(const std::string& text) {
    std::vector<Points> out;
    for (const std::string& l : Lines_Starting(text, " 18 ")) {
        const auto v = Numbers_Of(l);
        Points     p;
        for (size_t i = 1; i + 1 < v.size(); i += 2) p.emplace_back(v[i], v[i + 1]);
        out.push_back(p);
    }
    return out;
}

// The record as the weld design fills it: the profile, its pens, no scale.
Print_Sketch_Params Weld_Design_Params(const Profil* p) {
    Print_Sketch_Params prm;
    Print_Sketch_Params_Clear(&prm);
    prm.profil = p;
    prm.fill_pen = 5;
    prm.line_width = 1;
    prm.line_pen = 0;
    return prm;
}

// A given scale of 1 mm per cm into the test target at the origin.
Print_Sketch_Params Given_Scale_Params(const Profil* p) {
    Print_Sketch_Params prm = Weld_Design_Params(p);
    prm.scale = 1.0;
    return prm;
}

class ProfileSketch : public ::testing::Test {
protected:
    void SetUp() override {
        Plot_Reset_State();
        Sketch_Height_Reset();
        Sketch_Pens_Reset();
        Sketch_Pens_Init();
    }
    void TearDown() override {
        Plot_Reset_State();
        Sketch_Pens_Reset();
        Set_Imported_Profil_Sketch(nullptr);
    }
};

TEST_F(ProfileSketch, OwnBlockOfTheWeldDesign) {
    // b = 300, h = 200 without dimensions: the box 15.2 x 4.2 cm, 200/4.2 rules,
    // 100/4762 cm per mm, 47.62 mm per cm.
    Profil              p = Sketch_Profil(PROFIL_I);
    Print_Sketch_Params prm = Weld_Design_Params(&p);
    Zoz_Capture         cap;
    const double        k = Print_Profil_Sketch(&prm, cap.file(), 0, 1, 0);
    EXPECT_NEAR(k, 47.62, 1e-9);
    const std::string t = cap.text();
    EXPECT_EQ(t.rfind("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                      "-0.400000 6.699874 4.599916 -0.400000\n"
                      " 8 6\n 7 9\n 4 1\n 38 0   0\n50 0 0 0\n 30\n 52\n",
                      0),
              0u)
        << t.substr(0, 200);
    const std::string end = " 31\n 53\n -1\n\n#SETYPOS\n1 -0.5\n";
    ASSERT_GE(t.size(), end.size());
    EXPECT_EQ(t.substr(t.size() - end.size()), end);
    EXPECT_EQ(prm.scale, 0.0); // the record is not changed
}

TEST_F(ProfileSketch, OwnBlockWithDimensions) {
    // With dimensions: 14.0 x 3.6 cm, margins of 1.0 cm at the sides and on top.
    Profil              p = Sketch_Profil(PROFIL_I);
    Print_Sketch_Params prm = Weld_Design_Params(&p);
    Zoz_Capture         cap;
    EXPECT_NEAR(Print_Profil_Sketch(&prm, cap.file(), 0, 1, 1), 55.56, 1e-9);
    EXPECT_EQ(cap.text().rfind("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                               "-1.000000 6.399568 3.999712 -1.000000\n",
                               0),
              0u);
}

TEST_F(ProfileSketch, SketchHeightSetsTheBox) {
    Set_Sketch_Height(10.5);
    Profil              p = Sketch_Profil(PROFIL_I);
    Print_Sketch_Params prm = Weld_Design_Params(&p);
    Zoz_Capture         cap;
    // 200 mm into 10 - 0.8 = 9.2 cm: 2174 (21.74 mm per cm); 300 into 15.2 gives 1974.
    EXPECT_NEAR(Print_Profil_Sketch(&prm, cap.file(), 0, 1, 0), 21.74, 1e-9);
}

TEST_F(ProfileSketch, NothingToDraw) {
    Profil              p = Sketch_Profil(PROFIL_I);
    Print_Sketch_Params prm = Weld_Design_Params(&p);
    // No file to make a block in.
    EXPECT_EQ(Print_Profil_Sketch(&prm, nullptr, 0, 1, 0), 0.0);
    Zoz_Capture cap;
    // An extent below 1 mm.
    Profil tiny = p;
    tiny.h = 0.9;
    prm.profil = &tiny;
    EXPECT_EQ(Print_Profil_Sketch(&prm, cap.file(), 0, 1, 0), 0.0);
    // Type 0 and types above 17, also with a given scale.
    for (int type : {0, 18, -1}) {
        Profil other = p;
        other.type = type;
        prm.profil = &other;
        prm.scale = 3.5;
        EXPECT_EQ(Print_Profil_Sketch(&prm, cap.file(), 0, 1, 0), 3.5);
    }
    EXPECT_EQ(cap.text(), "");
    EXPECT_EQ(Print_Profil_Sketch(nullptr, cap.file(), 0, 1, 0), 0.0);
}

struct Count_Case {
    int type;
    int fill_points; // the fill polygon
    int edges;       // the edges in the section's line width
};
// The outline of each type: a fixed number of points (rounded corners of five
// points, sharp ones keeping theirs); hollow sections with their inner rings.
const Count_Case kCounts[] = {
    {PROFIL_FLAT, 4, 4},     {PROFIL_ANGLE, 18, 18}, {PROFIL_I, 44, 44},    {PROFIL_H, 44, 44},
    {PROFIL_C, 24, 24},      {PROFIL_DIL, 44, 44},   {PROFIL_RHS, 42, 40},  {PROFIL_S, 44, 44},
    {PROFIL_T, 24, 24},      {PROFIL_U, 24, 24},     {PROFIL_W, 44, 44},    {PROFIL_Z, 24, 24},
    {PROFIL_HALF_I, 24, 24}, {PROFIL_BOX, 18, 16},   {PROFIL_TRAPEZ, 8, 8}, {PROFIL_ROUND, 32, 1},
    {PROFIL_TUBE, 66, 1}};

TEST_F(ProfileSketch, PointCountsOfEveryType) {
    for (const Count_Case& c : kCounts) {
        SCOPED_TRACE(c.type);
        Sketch_Target       target;
        Profil              p = Sketch_Profil(c.type);
        Print_Sketch_Params prm = Given_Scale_Params(&p);
        prm.line_width = 7; // no other line of the sketch has this width
        EXPECT_EQ(Print_Profil_Sketch(&prm, nullptr, 0, 0, 0), 1.0);
        const auto polygons = Polygons(target.text());
        ASSERT_FALSE(polygons.empty());
        EXPECT_EQ(static_cast<int>(polygons[0].size()), c.fill_points);
        EXPECT_EQ(Count_Of(target.text(), " 4 7\n"), c.edges);
    }
}

TEST_F(ProfileSketch, RolledICornersAndRoots) {
    Sketch_Target       target;
    Profil              p = Sketch_Profil(PROFIL_I);
    Print_Sketch_Params prm = Given_Scale_Params(&p);
    Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
    const Points o = Polygons(target.text())[0];
    // From (X - b/2, Y) at the reference point (0, 0).
    EXPECT_NEAR(o[0].first, -150, 1e-6);
    EXPECT_NEAR(o[0].second, 0, 1e-6);
    // The top root: tangent points r = 18 from the corner (-3.25, 10), its
    // middle point on the arc about (-21.25, 28) at 45 degrees.
    EXPECT_NEAR(o[6].first, -21.25, 1e-6);
    EXPECT_NEAR(o[6].second, 10, 1e-6);
    EXPECT_NEAR(o[8].first, -21.25 + 18 * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(o[8].second, 28 - 18 * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(o[10].first, -3.25, 1e-6);
    EXPECT_NEAR(o[10].second, 28, 1e-6);
    // The flange tip: radius 2 about (-148, 8).
    EXPECT_NEAR(std::hypot(o[2].first + 148, o[2].second - 8), 2, 1e-6);
    // Points 30 and 35 mirror 13 and 8.
    EXPECT_NEAR(o[35].first, -o[8].first, 1e-6);
    EXPECT_NEAR(o[30].first, -o[13].first, 1e-6);
    EXPECT_NEAR(o[30].second, o[13].second, 1e-6);
    // Rolled: no joints, no weld triangles.
    EXPECT_EQ(Polygons(target.text()).size(), 1u);
}

TEST_F(ProfileSketch, WeldedIJointsAndWelds) {
    Sketch_Target       target;
    Profil              p = Welded_I(300, 200, 10, 15, 5);
    Print_Sketch_Params prm = Given_Scale_Params(&p);
    Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
    const std::string t = target.text();
    // The lines between web and flanges, in the section's width.
    EXPECT_NE(t.find(" 1  -5.000000 15.000000 5.000000 15.000000\n"), std::string::npos);
    EXPECT_NE(t.find(" 1  -5.000000 185.000000 5.000000 185.000000\n"), std::string::npos);
    // Four weld triangles of leg a sqrt(2) in the corners.
    const auto poly = Polygons(t);
    ASSERT_EQ(poly.size(), 5u);
    const double leg = 5 * std::sqrt(2.0);
    const Points want[4] = {{{-5, 15}, {-5 - leg, 15}, {-5, 15 + leg}},
                            {{5, 15}, {5, 15 + leg}, {5 + leg, 15}},
                            {{-5, 185}, {-5, 185 - leg}, {-5 - leg, 185}},
                            {{5, 185}, {5 + leg, 185}, {5, 185 - leg}}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(i * 10 + j);
            EXPECT_NEAR(poly[1 + i][j].first, want[i][j].first, 1e-5);
            EXPECT_NEAR(poly[1 + i][j].second, want[i][j].second, 1e-5);
        }
}

TEST_F(ProfileSketch, ThroughWeldedTopKeepsTheLineWithoutWelds) {
    Sketch_Target target;
    Profil        p = Welded_I(300, 200, 10, 15, 5);
    p.welded_through_o = 1;
    Print_Sketch_Params prm = Given_Scale_Params(&p);
    Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
    const std::string t = target.text();
    EXPECT_NE(t.find(" 1  -5.000000 15.000000 5.000000 15.000000\n"), std::string::npos);
    const auto poly = Polygons(t);
    ASSERT_EQ(poly.size(), 3u); // the section and the two bottom welds
    EXPECT_NEAR(poly[1][0].second, 185, 1e-9);
    EXPECT_NEAR(poly[2][0].second, 185, 1e-9);
}

TEST_F(ProfileSketch, FillPens) {
    Profil p = Sketch_Profil(PROFIL_FLAT);
    {
        Sketch_Target       target;
        Print_Sketch_Params prm = Given_Scale_Params(&p);
        prm.fill_pen = 0;
        Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        EXPECT_NE(target.text().find("50 0 0 0\n 20  0\n 18 4 "), std::string::npos);
    }
    {
        Sketch_Target       target;
        Print_Sketch_Params prm = Given_Scale_Params(&p);
        Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        EXPECT_NE(target.text().find("50 125 125 255\n 20  34\n 18 4 "), std::string::npos);
    }
    {
        Sketch_Target       target;
        Print_Sketch_Params prm = Given_Scale_Params(&p);
        prm.fill_pen = -1;
        Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        EXPECT_EQ(Count_Of(target.text(), " 18 "), 0);
        EXPECT_EQ(Count_Of(target.text(), " 1  "), 4);
    }
}

// A line of the drawing at that height or abscissa (within the printed decimals).
bool Has_Horizontal_Line(const std::string& text, double y) {
    for (const std::string& l : Lines_Starting(text, " 1  ")) {
        const auto v = Numbers_Of(l);
        if (std::fabs(v[1] - y) < 2e-6 && std::fabs(v[3] - y) < 2e-6) return true;
    }
    return false;
}
bool Has_Vertical_Line(const std::string& text, double x) {
    for (const std::string& l : Lines_Starting(text, " 1  ")) {
        const auto v = Numbers_Of(l);
        if (std::fabs(v[0] - x) < 2e-6 && std::fabs(v[2] - x) < 2e-6) return true;
    }
    return false;
}

int Dimension_Count(const std::string& text) {
    return Count_Of(text, " 8 6\n");
}

TEST_F(ProfileSketch, ATurnedSketchHasNoDimensionsOrAxes) {
    Profil p = Sketch_Profil(PROFIL_I);
    for (const double rotation : {0.1, 0.05}) {
        SCOPED_TRACE(rotation);
        Sketch_Target       target;
        Print_Sketch_Params prm = Given_Scale_Params(&p);
        prm.rotation = rotation;
        Print_Profil_Sketch(&prm, nullptr, 0, 1, 1);
        const bool drawn = rotation < 0.08;
        EXPECT_EQ(Dimension_Count(target.text()) > 0, drawn);
        EXPECT_EQ(Count_Of(target.text(), " 4 4\n") > 0, drawn); // the axis cross
    }
}

TEST_F(ProfileSketch, FlangeWidthDimensions) {
    Profil p = Sketch_Profil(PROFIL_I);
    for (const double b_fu : {300.1, 300.2}) {
        SCOPED_TRACE(b_fu);
        Sketch_Target target;
        p.b_fu = b_fu;
        Print_Sketch_Params prm = Given_Scale_Params(&p);
        Print_Profil_Sketch(&prm, nullptr, 0, 0, 1);
        EXPECT_EQ(Dimension_Count(target.text()), b_fu < 300.15 ? 2 : 3);
    }
}

TEST_F(ProfileSketch, FlatBarThicknessDimension) {
    // Top margin 0.4 cm also with dimensions; the thickness dimension 0.4 cm
    // above the bar's lower end.
    Profil              p = Sketch_Profil(PROFIL_FLAT);
    Print_Sketch_Params prm = Weld_Design_Params(&p);
    Zoz_Capture         cap;
    const double        k = Print_Profil_Sketch(&prm, cap.file(), 0, 0, 1);
    // 100 mm into 5 - 0.8 cm (no height allowance): 2381, k = 23.81.
    EXPECT_NEAR(k, 23.81, 1e-9);
    const std::string t = cap.text();
    const auto        box = Numbers_Of(" 0 " + Lines_Of(t)[4]);
    EXPECT_NEAR(box[3], -0.4, 1e-6);
    // On the sheet the thickness dimension's line runs at (h - 0.4 k)/k and
    // the height dimension's at -0.48 cm.
    EXPECT_TRUE(Has_Horizontal_Line(t, (100 - 0.4 * k) / k));
    EXPECT_TRUE(Has_Vertical_Line(t, -0.48));
}

TEST_F(ProfileSketch, ChannelHeightDimensionClearsTheShearCentre) {
    Profil p = Sketch_Profil(PROFIL_C);
    p.y_s = -20;
    p.z_s = 100;
    p.y_M = 45; // the shear centre 25 mm behind the web
    Sketch_Target       target;
    Print_Sketch_Params prm = Given_Scale_Params(&p);
    Print_Profil_Sketch(&prm, nullptr, 0, 1, 1);
    // x = X - 0.48 k - (y_M + y_s) = -0.48 - 25.
    EXPECT_TRUE(Has_Vertical_Line(target.text(), -25.48));
    EXPECT_FALSE(Has_Vertical_Line(target.text(), -0.48));
    // The marks: S at (X - y_s, z_s - h/2) and M at y_M from it.
    EXPECT_NE(target.text().find("«S»"), std::string::npos);
    EXPECT_NE(target.text().find(" 9 -24.850000 0.000000 -24.850000 0.000000 209 «M»"),
              std::string::npos);
}

TEST_F(ProfileSketch, MarksOfValuesNotComputedAreLeftOut) {
    Profil p = Sketch_Profil(PROFIL_I);
    p.z_s = kProfil_Not_Computed;
    Sketch_Target       target;
    Print_Sketch_Params prm = Given_Scale_Params(&p);
    Print_Profil_Sketch(&prm, nullptr, 0, 1, 0);
    EXPECT_EQ(Count_Of(target.text(), "«S»"), 0);
    EXPECT_EQ(Count_Of(target.text(), " 4 4\n"), 0);
    Sketch_Target known;
    p.z_s = 100;
    p.z_M = kProfil_Not_Computed;
    Print_Profil_Sketch(&prm, nullptr, 0, 1, 0);
    EXPECT_EQ(Count_Of(known.text(), "«S»"), 1);
    EXPECT_EQ(Count_Of(known.text(), "«M»"), 0);
}

TEST_F(ProfileSketch, AngleCentroidAtItsAxisCross) {
    Profil p = Sketch_Profil(PROFIL_ANGLE);
    p.y_s = -25; // the L's centroid in its turned section axes
    p.z_s = 120;
    Sketch_Target       target;
    Print_Sketch_Params prm = Given_Scale_Params(&p);
    Print_Profil_Sketch(&prm, nullptr, 1, 1, 0);
    const std::string t = target.text();
    // (X + l1 - z_s, Y + y_s) = (30, -25): the first arrow starts there.
    const auto arrow = Numbers_Of(Lines_Starting(t.substr(t.find(" 4 4\n")), " 1  ")[0]);
    EXPECT_NEAR(arrow[0], 30, 1e-6);
    EXPECT_NEAR(arrow[1], -25, 1e-6);
    EXPECT_NE(t.find(" 9 30.150000 -25.000000 30.150000 -25.000000 209 «S»"), std::string::npos);
    // The legs numbered, "y" and "z" on the arrows.
    EXPECT_NE(t.find("«2»"), std::string::npos);
    EXPECT_NE(t.find("«1»"), std::string::npos);
    EXPECT_LT(t.find("«y»"), t.find("«z»"));
}

// The centre of the dot drawn right before the mark's name.
std::pair<double, double> Mark_Dot(const std::string& t, const char* name) {
    const size_t at = t.find(std::string("«") + name + "»");
    if (at == std::string::npos) return {1e9, 1e9};
    const auto dot = Numbers_Of(" 0 " + t.substr(t.rfind(" 18 32 ", at) + 4));
    double     x = 0, y = 0;
    for (int i = 0; i < 32; ++i) x += dot[1 + 2 * i] / 32, y += dot[2 + 2 * i] / 32;
    return {x, y};
}

TEST_F(ProfileSketch, UnequalAngleShearCentreWhereItsLegsMeet) {
    // L 150 x 100 x 12 x 8: leg 1 (150 long, t1 = t_w = 12) across, leg 2
    // (100 long, t2 = t_fo = 8) upright from the heel at (X, Y) = (0, 0). The
    // shear centre lies where the legs' middle lines meet: (t2/2, -t1/2),
    // mirrored (t2/2, t1/2); the section values give it from the centroid as
    // y_M = -t1/2 - y_s and z_M = h - t2/2 - z_s.
    Profil p = Sketch_Profil(PROFIL_ANGLE);
    p.t_w = 12, p.t_fo = 8;
    p.y_s = -22.4, p.z_s = 103.5;
    p.y_M = -6 - p.y_s;
    p.z_M = 150 - 4 - p.z_s;
    for (const int mirror : {0, 1}) {
        SCOPED_TRACE(mirror);
        Sketch_Target       target;
        Print_Sketch_Params prm = Given_Scale_Params(&p);
        prm.mirror_y = mirror;
        Print_Profil_Sketch(&prm, nullptr, 0, 1, 0);
        const auto m = Mark_Dot(target.text(), "M");
        EXPECT_NEAR(m.first, 4, 1e-5);
        EXPECT_NEAR(m.second, mirror ? 6 : -6, 1e-5);
    }
}

TEST_F(ProfileSketch, TurnedMirroredTKeepsItsWeldsAtTheRoots) {
    Profil p = Sketch_Profil(PROFIL_T);
    p.rolled = 0;
    p.r_o = p.r_2o = 0;
    p.a_o = 5;
    const double leg = 5 * std::sqrt(2.0);
    for (const double rotation : {0.0, 90.0}) {
        SCOPED_TRACE(rotation);
        Sketch_Target       target;
        Print_Sketch_Params prm = Given_Scale_Params(&p);
        prm.mirror_y = 1;
        prm.rotation = rotation;
        Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        const auto poly = Polygons(target.text());
        ASSERT_EQ(poly.size(), 3u);
        const Points& o = poly[0];
        for (int w = 1; w <= 2; ++w) {
            // The apex at a root corner of the outline, both legs along the section's faces.
            const Points& tri = poly[w];
            const auto&   root = o[w == 1 ? 8 : 15];
            EXPECT_NEAR(tri[0].first, root.first, 1e-6);
            EXPECT_NEAR(tri[0].second, root.second, 1e-6);
            EXPECT_NEAR(std::hypot(tri[1].first - root.first, tri[1].second - root.second), leg,
                        1e-6);
        }
        // Unturned and mirrored the flange lies below: the welds stand above it.
        if (rotation == 0.0) {
            EXPECT_LT(poly[1][1].second, poly[1][0].second);
        } else {
            // A quarter turn counter-clockwise on the sheet: the web points left.
            EXPECT_LT(poly[1][0].first, 0.0);
        }
    }
}

TEST_F(ProfileSketch, HollowSectionUnderTheOptionBits) {
    Profil p = Sketch_Profil(PROFIL_RHS);
    p.rolled = 0;
    p.r_o = p.r_2o = 0;
    {
        Sketch_Target       target;
        Print_Sketch_Params prm = Given_Scale_Params(&p);
        prm.line_width = 7;
        Print_Profil_Sketch(&prm, nullptr, 2, 0, 0);
        const auto poly = Polygons(target.text());
        EXPECT_EQ(poly[0].size(), 42u);                   // filled with its hole
        EXPECT_EQ(Count_Of(target.text(), " 4 7\n"), 20); // edged outside only
        EXPECT_EQ(poly.size(), 1u + 4u);                  // and the four corner joints
    }
    {
        Sketch_Target       target;
        Print_Sketch_Params prm = Given_Scale_Params(&p);
        prm.line_width = 7;
        Print_Profil_Sketch(&prm, nullptr, 8, 0, 1);
        const auto poly = Polygons(target.text());
        ASSERT_EQ(poly.size(), 1u);
        EXPECT_EQ(poly[0].size(), 20u);
        EXPECT_EQ(Count_Of(target.text(), " 4 7\n"), 20);
        EXPECT_EQ(Dimension_Count(target.text()), 2);
    }
}

TEST_F(ProfileSketch, WeldedHollowSectionJointsAtTheInnerCorners) {
    Profil p = Sketch_Profil(PROFIL_RHS);
    p.rolled = 0;
    Sketch_Target       target;
    Print_Sketch_Params prm = Given_Scale_Params(&p);
    Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
    const auto poly = Polygons(target.text());
    ASSERT_EQ(poly.size(), 5u);
    // The top right inner corner (42, 8), orientation 2: (50, 8) and (50, 0).
    EXPECT_NEAR(poly[1][0].first, 42, 1e-9);
    EXPECT_NEAR(poly[1][0].second, 8, 1e-9);
    EXPECT_NEAR(poly[1][2].first, 50, 1e-9);
    EXPECT_NEAR(poly[1][2].second, 0, 1e-9);
}

TEST_F(ProfileSketch, WeldedChannelJointsStayInsideWhenMirrored) {
    Profil p = Sketch_Profil(PROFIL_C);
    p.rolled = 0;
    p.a_o = 4;
    for (const int mirror_x : {0, 1}) {
        SCOPED_TRACE(mirror_x);
        Sketch_Target       target;
        Print_Sketch_Params prm = Given_Scale_Params(&p);
        prm.mirror_x = mirror_x;
        Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        const auto poly = Polygons(target.text());
        ASSERT_EQ(poly.size(), 3u);
        // The joints fill the web-flange overlap: x between the web's faces.
        for (int w = 1; w <= 2; ++w)
            for (const auto& q : poly[w]) {
                EXPECT_LE(std::fabs(q.first), 8.5 + 1e-9);
                EXPECT_GE(q.first * (mirror_x ? -1 : 1), -1e-9);
            }
    }
}

TEST_F(ProfileSketch, BoxGirderWeldsAtItsWebs) {
    Profil              p = Sketch_Profil(PROFIL_BOX);
    Sketch_Target       target;
    Print_Sketch_Params prm = Given_Scale_Params(&p);
    Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
    const auto poly = Polygons(target.text());
    ASSERT_EQ(poly.size(), 5u); // rolled or not, four web triangles
    // Upright webs (beta = 0): the triangle at the left web's top under the
    // plate, leg 10 to the right and down.
    EXPECT_NEAR(poly[1][0].first, -150, 1e-9);
    EXPECT_NEAR(poly[1][0].second, 20, 1e-9);
    EXPECT_NEAR(poly[1][1].first, -140, 1e-9);
    EXPECT_NEAR(poly[1][2].second, 30, 1e-9);
}

TEST_F(ProfileSketch, SecondPassOfAnAllRoundWeld) {
    struct Case {
        double      throat;
        int         type, width;
        const char* colour;
    };
    const Case cases[] = {{5, 0, 5, "50 30 30 255\n"},
                          {4.995, 0, 5, "50 30 30 255\n"},
                          {4.98, 0, 4, "50 30 30 255\n"},
                          {6, 1, 6, "50 128 64 0\n"}};
    Profil     p = Welded_I(300, 200, 10, 15, 5);
    p.y_s = -150, p.z_s = 100, p.y_M = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throat);
        Sketch_Target       target;
        Print_Sketch_Params prm = Given_Scale_Params(&p);
        Print_Profil_Sketch_Weld_Pass(&prm, nullptr, c.throat, c.type);
        const std::string t = target.text();
        const std::string edge =
            std::string(" 30\n 52\n") + c.colour + " 4 " + std::to_string(c.width) + "\n";
        EXPECT_EQ(Count_Of(t, edge), 44 + 2); // the contour and the two joint lines
        const auto poly = Polygons(t);
        ASSERT_EQ(poly.size(), 4u); // no fill, the four weld triangles
        EXPECT_EQ(Count_Of(t, "«S»"), 0);
        EXPECT_EQ(Dimension_Count(t), 0);
    }
}

double Fake_Imported(const Print_Sketch_Params* prm, FILE* file, int options, int axis, int dims) {
    return prm->scale + 1000 * options + 100 * axis + 10 * dims + (file ? 1 : 0);
}

TEST_F(ProfileSketch, ImportedSectionsGoToTheirOwnSketch) {
    Profil p;
    p.source = PROFIL_IMPORTED;
    Print_Sketch_Params prm = Weld_Design_Params(&p);
    prm.scale = 2;
    Zoz_Capture cap;
    // An import without nodes draws nothing: the record's scale.
    EXPECT_EQ(Print_Profil_Sketch(&prm, cap.file(), 1, 1, 1), 2.0);
    EXPECT_EQ(cap.text(), "");
    Set_Imported_Profil_Sketch(Fake_Imported);
    EXPECT_EQ(Print_Profil_Sketch(&prm, cap.file(), 4, 3, 1), 2 + 4000 + 300 + 10 + 1);
}

TEST_F(ProfileSketch, StiffenersAndWebPlatesOnlyWithTheirPlates) {
    Profil              p = Sketch_Profil(PROFIL_I);
    Print_Sketch_Params prm = Given_Scale_Params(&p);
    prm.stiffeners = 1;
    prm.web_plates = 2;
    {
        Sketch_Target target;
        Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        EXPECT_EQ(Polygons(target.text()).size(), 1u);
    }
    Plate_Data thin{};
    thin.t = 0.05;
    prm.stiffener_plate = &thin;
    {
        Sketch_Target target;
        Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        EXPECT_EQ(Polygons(target.text()).size(), 1u); // an I needs a stiffener thickness
    }
    Profil tee = Sketch_Profil(PROFIL_T);
    prm.profil = &tee;
    {
        Sketch_Target target;
        Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        EXPECT_EQ(Polygons(target.text()).size(), 3u); // a T does not
    }
    Profil channel = Sketch_Profil(PROFIL_C);
    prm.profil = &channel;
    prm.web_plate = &thin;
    {
        Sketch_Target target;
        Print_Profil_Sketch(&prm, nullptr, 0, 0, 0);
        EXPECT_EQ(Polygons(target.text()).size(), 1u); // other types have neither
    }
}

} // namespace
