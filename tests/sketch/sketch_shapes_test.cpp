// Composite shapes of the printout sketches.

#include "sketch/sketch_shapes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sketch/sketch_test_support.h"

namespace {

TEST(SketchShapes, ChamferedStripUpright) {
    Sketch_Target target;
    // w = 10: chamfer e = 1.5.
    Sketch_Chamfered_Strip(1, 5, 34, 0, 0, 10, 20, 0);
    EXPECT_EQ(Lines_Starting(target.text(), " 18 6")[0],
              " 18 6 -5.000000 0.000000 -5.000000 20.000000 -3.500000 21.500000 3.500000 "
              "21.500000 5.000000 20.000000 5.000000 0.000000 ");
    EXPECT_EQ(Count_Of(target.text(), " 1  "), 6);
}

TEST(SketchShapes, ChamferedStripTurnedAndNegative) {
    Sketch_Target target;
    // Orientation 0: (dx, dy) -> (-dy, dx); a negative length chamfers the other way.
    Sketch_Chamfered_Strip(0, 5, 34, 0, 0, 10, -20, 0);
    const auto p = Numbers_Of(Lines_Starting(target.text(), " 18 6")[0]);
    EXPECT_NEAR(p[3], 20, 1e-9); // (-5, -20) -> (20, -5)
    EXPECT_NEAR(p[4], -5, 1e-9);
    EXPECT_NEAR(p[5], 21.5, 1e-9); // (-3.5, -21.5) -> (21.5, -3.5)
    EXPECT_NEAR(p[6], -3.5, 1e-9);
}

TEST(SketchShapes, FastenerOutlineWithForks) {
    Sketch_Target target;
    // d = 24 (chamfers narrow by 2), near chamfer 3, body 10, far chamfer 4.
    Sketch_Fastener_Outline(1, 5, 34, 0, 0, 10, 4, 3, 24, 0);
    const std::string t = target.text();
    EXPECT_EQ(Lines_Starting(t, " 18 8")[0],
              " 18 8 -12.000000 -3.000000 -12.000000 -13.000000 -10.000000 -17.000000 10.000000 "
              "-17.000000 12.000000 -13.000000 12.000000 -3.000000 10.000000 0.000000 -10.000000 "
              "0.000000 ");
    // Outline 8, two body lines and four forks at each end.
    EXPECT_EQ(Count_Of(t, " 1  "), 8 + 2 + 8);
    EXPECT_NE(t.find(" 1  6.000000 -3.000000 6.000000 -13.000000\n"), std::string::npos);
}

TEST(SketchShapes, FastenerWithoutChamfersHasNoForks) {
    Sketch_Target target;
    Sketch_Fastener_Outline(0, -1, 34, 0, 0, 10, 0, 0, 24, -1);
    EXPECT_EQ(Count_Of(target.text(), " 1  "), 8 + 2);
    EXPECT_EQ(Count_Of(target.text(), " 18 "), 0);
}

TEST(SketchShapes, RadiusLabelCorners) {
    struct Case {
        int         corner;
        const char* line;
    };
    // Size 10: g = 1.
    const Case cases[] = {{0, " 9 1.000000 -1.000000 1.000000 -1.000000 225 «r15»"},
                          {1, " 9 -1.000000 -1.000000 -1.000000 -1.000000 228 «r15»"},
                          {2, " 9 -1.000000 2.000000 -1.000000 2.000000 228 «r15»"},
                          {3, " 9 1.000000 2.000000 1.000000 2.000000 225 «r15»"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        Sketch_Target target;
        Sketch_Radius_Label(0, 0, 15, c.corner, 10, 0);
        EXPECT_EQ(target.text(), std::string(" 38 0   0\n50 0 0 0\n") + c.line + "\n");
    }
    Sketch_Target target;
    Sketch_Radius_Label(0, 0, 15, 4, 10, 0);
    Sketch_Radius_Label(0, 0, 0.0009, 0, 10, 0);
    EXPECT_EQ(target.text(), " 38 0   0\n");
}

TEST(SketchShapes, SlotOutline) {
    Sketch_Target target;
    Sketch_Slot(100, 50, 5, 20, 0, 5, 34, 2, 0);
    const std::string t = target.text();
    const auto        p = Numbers_Of(Lines_Starting(t, " 18 18")[0]);
    ASSERT_EQ(p.size(), 37u);
    // Right half circle about (110, 50) from (110, 55), left one about (90, 50).
    EXPECT_NEAR(p[1], 110, 1e-6);
    EXPECT_NEAR(p[2], 55, 1e-6);
    EXPECT_NEAR(p[9], 115, 1e-6); // the fifth point, at pi/2
    EXPECT_NEAR(p[19], 90, 1e-6);
    EXPECT_NEAR(p[20], 45, 1e-6);
    EXPECT_LT(t.find(" 4 2\n50 0 0 0\n"), t.find(" 1  "));
    EXPECT_EQ(Count_Of(t, " 1  "), 18);
}

TEST(SketchShapes, SlotTooSmallOrShortIsAnEmptyGroup) {
    Sketch_Target target;
    Sketch_Slot(0, 0, 0.09, 20, 0, 5, 34, 2, 0);
    Sketch_Slot(0, 0, 10, 9.98, 0, 5, 34, 2, 0);
    EXPECT_EQ(target.text(), " 30\n 52\n 31\n 53\n 30\n 52\n 31\n 53\n");
}

TEST(SketchShapes, Circle16OnlyWhenLarge) {
    Sketch_Target target;
    Sketch_Circle16_If_Large(0, 0, 0.1, 5, 34, 1, 0);
    EXPECT_EQ(target.text(), "");
    Sketch_Circle16_If_Large(0, 0, 0.2, 5, 34, 1, 0);
    EXPECT_EQ(Count_Of(target.text(), " 18 16 "), 1);
}

TEST(SketchShapes, WeldLabelsOfBothKinds) {
    Sketch_Target target;
    Sketch_Weld_Label_Kind1(0, 2, 0, 0, 4, 10, 1, 0);
    EXPECT_EQ(Count_Of(target.text(), " 18 3 "), 1);
    Sketch_Target both;
    Sketch_Weld_Label_Kind2(0, 2, 0, 0, 4, 10, 1, 0);
    EXPECT_EQ(Count_Of(both.text(), " 18 3 "), 2);
}

} // namespace
