// The sketch pens: the pen table and its role cells, the colour commands they
// write, and the sketches' own lines and circles.

#include "sketch/sketch_pens.h"

#include <gtest/gtest.h>

#include "sketch/sketch_test_support.h"

namespace {

struct Pen_Case {
    int pen, r, g, b;
};
// The program's pen colours.
const Pen_Case kPens[] = {
    {0, 0, 0, 0},       {1, 255, 255, 255},  {2, 110, 110, 110},  {3, 255, 100, 100},
    {4, 255, 50, 50},   {5, 125, 125, 255},  {6, 30, 30, 255},    {7, 30, 30, 150},
    {8, 100, 255, 100}, {9, 0, 98, 0},       {10, 30, 150, 30},   {11, 255, 255, 100},
    {12, 255, 255, 50}, {13, 128, 64, 0},    {14, 128, 128, 0},   {15, 224, 224, 224},
    {16, 72, 69, 126},  {17, 233, 233, 233}, {18, 250, 250, 250}, {19, 165, 75, 165},
    {20, 171, 12, 36},  {29, 0, 0, 0}};

TEST(SketchPens, ThirtyPensWithTheirColours) {
    Sketch_Pens_Reset();
    Sketch_Pens_Init();
    for (const Pen_Case& c : kPens) {
        SCOPED_TRACE(c.pen);
        int r = -5, g = -5, b = -5;
        EXPECT_EQ(Sketch_Get_Pen_RGB(c.pen, &r, &g, &b), 0);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
    for (unsigned pen = 21; pen <= 28; ++pen) {
        SCOPED_TRACE(pen);
        int r = -5, g = -5, b = -5;
        EXPECT_EQ(Sketch_Get_Pen_RGB(pen, &r, &g, &b), 1);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(g, 0);
        EXPECT_EQ(b, 0);
    }
    int r = 7, g = 7, b = 7;
    EXPECT_EQ(Sketch_Get_Pen_RGB(30, &r, &g, &b), 1);
    EXPECT_EQ(r + g + b, 0);
    Sketch_Pens_Reset();
}

TEST(SketchPens, RoleCellsAndImportStyle) {
    Sketch_Pens_Reset();
    EXPECT_EQ(Sketch_Pens().plate_fill_pattern, 0); // nothing before the first set-up
    Sketch_Pens_Init();
    const Sketch_Pen_Table& t = Sketch_Pens();
    EXPECT_EQ(t.outline_pen, 0);
    EXPECT_EQ(t.aux_pen, 2);
    EXPECT_EQ(t.plate_fill_pen, 5);
    EXPECT_EQ(t.weld_pen, 6);
    EXPECT_EQ(t.weld_other_pen, 13);
    EXPECT_EQ(t.weld_number_pen, 4);
    EXPECT_EQ(t.label_pen, 10);
    EXPECT_EQ(t.frame_pen, 16);
    EXPECT_EQ(t.grey_fill_pen, 15);
    EXPECT_EQ(t.light_fill_pen, 17);
    EXPECT_EQ(t.plate_fill_pattern, 34);
    EXPECT_EQ(t.frame_fill_pattern, 43);
    EXPECT_EQ(t.disc_fill_pattern, 59);

    Sketch_Set_Import_Style(t.frame_pen, t.frame_fill_pattern);
    EXPECT_EQ(t.import_pen, 16);
    EXPECT_EQ(t.import_fill_pattern, 43);
    Sketch_Pens_Init();
    EXPECT_EQ(t.import_pen, 1);
    EXPECT_EQ(t.import_fill_pattern, 0);
    Sketch_Pens_Reset();
}

TEST(SketchPens, SetPenWritesTheColourOfASetPenOnly) {
    Sketch_Target target;
    Sketch_Set_Pen(6);
    Sketch_Set_Pen(25); // unset
    Sketch_Set_Pen(30); // outside the table
    Sketch_Set_Pen(static_cast<unsigned>(-1));
    EXPECT_EQ(target.text(), "50 30 30 255\n");
}

TEST(SketchPens, LineInItsOwnGroup) {
    Sketch_Target target;
    Sketch_Line(0, 0, 10, 5, 3, 2);
    EXPECT_EQ(target.text(), " 30\n 52\n50 255 100 100\n 4 2\n"
                             " 1  0.000000 0.000000 10.000000 5.000000\n 31\n 53\n");
}

TEST(SketchPens, LineWithANegativeWidthOrPenWritesNothing) {
    Sketch_Target target;
    Sketch_Line(0, 0, 10, 5, 3, -1);
    Sketch_Line(0, 0, 10, 5, -1, 1);
    EXPECT_EQ(target.text(), "");
}

TEST(SketchPens, LineWithAnInvalidPenTakesTheCurrentColour) {
    Sketch_Target target;
    Sketch_Line(0, 0, 1, 0, 40, 1);
    EXPECT_EQ(target.text(), " 30\n 52\n 4 1\n 1  0.000000 0.000000 1.000000 0.000000\n 31\n 53\n");
}

TEST(SketchPens, CircleWithoutFill) {
    Sketch_Target target;
    Sketch_Circle(0, 0, 5, -1, 34, 2, 6);
    const std::string t = target.text();
    EXPECT_EQ(t.rfind(" 30\n 52\n 4 2\n50 30 30 255\n 1  ", 0), 0u) << t;
    EXPECT_EQ(Count_Of(t, " 18 "), 0);
    EXPECT_EQ(Count_Of(t, " 1  "), 33); // the full circle: 32 lines and one of length 0
    EXPECT_EQ(t.substr(t.size() - 8), " 31\n 53\n");
}

TEST(SketchPens, CircleWithoutWidthDrawsItsOutlineInTheFillColour) {
    Sketch_Target target;
    Sketch_Circle(0, 0, 5, 5, 34, -1, 6);
    const std::string t = target.text();
    EXPECT_EQ(t.rfind(" 30\n 52\n50 125 125 255\n 20  34\n 18 32 5.000000 0.000000", 0), 0u) << t;
    EXPECT_EQ(Count_Of(t, " 4 "), 0);
    EXPECT_EQ(Count_Of(t, "50 "), 1);
    EXPECT_EQ(Count_Of(t, " 1  "), 33);
}

} // namespace
