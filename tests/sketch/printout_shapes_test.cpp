// The printout shapes: ring polygons, thick lines and arcs, bar labels.

#include "sketch/printout_shapes.h"

#include <gtest/gtest.h>

#include <string>

#include "sketch/sketch_test_support.h"

namespace {

// The point count of every filled polygon (" 18 n").
std::vector<int> Polygon_Sizes(const std::string& text) {
    std::vector<int> out;
    for (const std::string& l : Lines_Starting(text, " 18 ")) out.push_back(std::stoi(l.substr(4)));
    return out;
}

struct Ring_Case {
    const char*      what;
    double           r, r_in;
    int              n;
    std::vector<int> polygons; // sizes of the filled polygons
    int              lines;    // outline lines
};

TEST(PrintoutShapes, RingPolygon) {
    const Ring_Case cases[] = {
        {"65 corners: nothing", 10, 5, 65, {}, 0},
        {"no corner: nothing", 10, 5, 0, {}, 0},
        {"r_in = r: a plain n-gon", 10, 10, 8, {8}, 8},
        {"ring of 8: 18 points, outer and inner edges", 10, 5, 8, {18}, 16},
        {"negative radii ring", -10, -5, 6, {14}, 12},
    };
    for (const Ring_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sketch_Target target;
        Sketch_Ring_Polygon(0, 0, c.r, c.r_in, c.n, 5, 34, 0, 0);
        const std::string t = target.text();
        EXPECT_EQ(Polygon_Sizes(t), c.polygons);
        EXPECT_EQ(static_cast<int>(Lines_Starting(t, " 1 ").size()), c.lines);
        if (!c.polygons.empty()) {
            EXPECT_EQ(Count_Of(t, " 4 2\n"), 1);
        }
    }
    Sketch_Target target;
    Sketch_Ring_Polygon(0, 0, 10, 5, 8, -1, 34, 0, 0);  // no fill pen: nothing
    Sketch_Ring_Polygon(0, 0, 10, 5, 8, 5, 34, -1, -1); // no outline at all: nothing
    EXPECT_EQ(target.text(), "");
}

TEST(PrintoutShapes, RingPolygonPoints) {
    Sketch_Target target;
    Sketch_Ring_Polygon(100, 50, 10, 5, 4, 5, 34, 0, 0);
    const auto polys = Lines_Starting(target.text(), " 18 ");
    ASSERT_EQ(polys.size(), 1u);
    const std::vector<double> v = Numbers_Of(polys[0]);
    ASSERT_EQ(v.size(), 1u + 2 * 10);
    // P0 = (110, 50), ..., P4 = P0, Q = (105, 50), inner points at 270, 180, 90 degrees, Q.
    const double want[10][2] = {{110, 50}, {100, 60}, {90, 50}, {100, 40}, {110, 50},
                                {105, 50}, {100, 45}, {95, 50}, {100, 55}, {105, 50}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(v[1 + 2 * i], want[i][0], 1e-9) << i;
        EXPECT_NEAR(v[2 + 2 * i], want[i][1], 1e-9) << i;
    }
}

TEST(PrintoutShapes, ThickLine) {
    {
        Sketch_Target target;
        Sketch_Thick_Line(0, 0, 10, 0, 0.005, 1);
        EXPECT_EQ(Lines_Starting(target.text(), " 1 ").size(), 1u);
        EXPECT_TRUE(Polygon_Sizes(target.text()).empty());
    }
    Sketch_Target target;
    Sketch_Thick_Line(0, 0, 10, 0, 2, 1);
    const std::string t = target.text();
    EXPECT_EQ(Lines_Starting(t, " 1 ").size(), 1u); // the centre line
    const auto polys = Lines_Starting(t, " 18 ");
    ASSERT_EQ(polys.size(), 1u);
    const std::vector<double> v = Numbers_Of(polys[0]);
    // The band of half width 1 along the x axis.
    const double want[8] = {0, 1, 10, 1, 10, -1, 0, -1};
    ASSERT_EQ(v.size(), 9u);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[1 + i], want[i], 1e-12) << i;
}

TEST(PrintoutShapes, ThickArc) {
    {
        Sketch_Target target;
        Sketch_Thick_Arc(0, 0, 10, 0, 90, 5, 34, -1, 1, 0);
        EXPECT_EQ(Polygon_Sizes(target.text()), std::vector<int>{9}); // k = 0 .. 8
    }
    {
        Sketch_Target target;
        Sketch_Thick_Arc(0, 0, 10, 0, 0.0005, 5, 34, 0, 1, 0);
        EXPECT_EQ(target.text(), "");
    }
    Sketch_Target target;
    Sketch_Thick_Arc(0, 0, 10, 0, 720, -1, 34, 0, 1, 0); // two turns: one turn's 33 points
    EXPECT_EQ(Polygon_Sizes(target.text()).size(), 32u);
}

struct Label_Case {
    int         count;
    double      d, s;
    const char* label; // null: nothing written
};

TEST(PrintoutShapes, BarLabel) {
    const Label_Case cases[] = {
        {4, 1.2, 15, "4î12/15"}, {4, 1.25, 0, "4î12.5"},       {0, 1.25, 15, "î12.5/15.0"},
        {0, 1.2, 0, nullptr},    {4, 1.25, 15, "4î12.5/15.0"}, {4, 1.2, 0, "4î12"},
        {0, 1.2, 15, "î12/15"},  {4, 0.0005, 15, nullptr},
    };
    for (const Label_Case& c : cases) {
        SCOPED_TRACE(c.label ? c.label : "(none)");
        Sketch_Target target;
        Sketch_Bar_Label(5, 5, c.count, c.d, c.s);
        const std::string t = target.text();
        if (!c.label) {
            EXPECT_EQ(t, "");
            continue;
        }
        EXPECT_NE(t.find(std::string("«") + c.label + "»"), std::string::npos) << t;
    }
}

} // namespace
