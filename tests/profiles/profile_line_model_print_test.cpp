// Printout of profile line models: the graphic commands of one plate, the
// junction edges left out of an I section, nothing for a model of no extent.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/gfx/headless_screen.h"
#include "printout/zoz_capture.h"
#include "profiles/profile_line_model_print.h"
#include "profiles/profile_line_models.h"
#include "thinwall/computing_section.h"

namespace {

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream       in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

int Count(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const auto& l : lines) n += l.rfind(start, 0) == 0;
    return n;
}

TEST(ProfileLineModelPrint, OnePlateIsOneFilledOutlineWithAllItsEdges) {
    Set_Line_Model_Draw_Options(79, 133, 162, 0, 0, 0, 2, 0); // the options at start
    Profile_Line_Model* m = Line_Model_Flat(10.0, 1.0);
    ASSERT_NE(m, nullptr);
    Zoz_Capture doc;
    Print_Profile_Line_Model(doc.file(), m, 0, 0, 5, 10);
    const auto lines = Lines_Of(doc.text());
    ASSERT_GE(lines.size(), 9u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 8);
    EXPECT_EQ(head, (std::vector<std::string>{"  4 2", " 20 0", " 61", " 50 79 133 162", " 59",
                                              " 20 33", " 60", head[7]}));
    const int n = std::stoi(head[7].substr(4));
    EXPECT_EQ(head[7], " 18 " + std::to_string(n));
    EXPECT_GE(n, 4);
    EXPECT_EQ(lines[8 + n], " 61");
    EXPECT_EQ(lines[9 + n], " 50 0 0 0");
    EXPECT_EQ(lines[10 + n], " 60");
    EXPECT_EQ(Count(lines, "1 "), n); // no junction: every edge, end caps included
    Free_Profile_Line_Model(m);
}

TEST(ProfileLineModelPrint, JunctionEdgesOfAnISectionAreLeftOut) {
    Profile_Line_Model* m = Line_Model_I_Unequal(20.0, 10.0, 10.0, 1.0, 1.0, 0.6);
    ASSERT_NE(m, nullptr);
    Set_Line_Model_Draw_Options(1, 2, 3, 4, 5, 6, 7, 8);
    Zoz_Capture doc;
    Print_Profile_Line_Model(doc.file(), m, 0, 0, 10, 20);
    Set_Line_Model_Draw_Options(79, 133, 162, 0, 0, 0, 2, 0);
    const auto lines = Lines_Of(doc.text());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "  4 7");
    EXPECT_EQ(lines[1], " 20 8");
    EXPECT_EQ(Count(lines, " 50 1 2 3"), m->line_count);
    int points = 0;
    for (const auto& l : lines)
        if (l.rfind(" 18 ", 0) == 0) points += std::stoi(l.substr(4));
    EXPECT_LT(Count(lines, "1 "), points);
    Free_Profile_Line_Model(m);
}

TEST(ProfileLineModelPrint, NothingWithoutExtentFileOrModel) {
    Profile_Line_Model* m = New_Profile_Line_Model(2, 1);
    Set_Line_Model_Point(m, 0, 0, 0);
    Set_Line_Model_Point(m, 1, 0, 0);
    Set_Line_Model_Line(m, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    Zoz_Capture doc;
    Print_Profile_Line_Model(doc.file(), m, 0, 0, 5, 5);
    Print_Profile_Line_Model(doc.file(), nullptr, 0, 0, 5, 5);
    Free_Profile_Line_Model(m);
    Profile_Line_Model* flat = Line_Model_Flat(10.0, 1.0);
    Print_Profile_Line_Model(doc.file(), flat, 0, 0, 0, 10); // a rectangle of no width
    Print_Profile_Line_Model(nullptr, flat, 0, 0, 5, 10);
    Free_Profile_Line_Model(flat);
    EXPECT_EQ(doc.text(), "");
}

} // namespace

namespace {

class LineModelScreen : public HeadlessScreen {};

TEST_F(LineModelScreen, APlateFillsItsScaledRectangleWithoutRulers) {
    Profile_Line_Model* m = Line_Model_Flat(10.0, 1.0);
    ASSERT_NE(m, nullptr);
    Set_Line_Model_Colors(kLine_Model_Default_Colour, kLine_Model_Default_Colour, 0,
                          kLine_Model_Default_Colour, kLine_Model_Default_Colour);
    Draw_Profile_Line_Model_With_Rulers(m, 100, 100, 300, 300);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    // The model fills the rectangle from its upper left corner: its larger
    // extent spans the 200 pixels, nothing is drawn outside it.
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(y1, 100);
    EXPECT_TRUE(x2 - x1 >= 199 || y2 - y1 >= 199);
    EXPECT_LE(std::max(x2, y2), 300);
    // The transform of the drawing goes both ways.
    EXPECT_EQ(Ruler_Y_To_Pixel(static_cast<float>(m->y_max)), 100);
    EXPECT_EQ(Ruler_Z_To_Pixel(static_cast<float>(m->z_min)), 100);
    EXPECT_NEAR(Ruler_Pixel_To_Y(100), m->y_max, 1e-5);
    EXPECT_NEAR(Ruler_Pixel_To_Z(100), m->z_min, 1e-5);
    Free_Profile_Line_Model(m);
    Set_Line_Model_Colors(kLine_Model_Default_Colour, kLine_Model_Default_Colour, 1,
                          kLine_Model_Default_Colour, kLine_Model_Default_Colour);
}

TEST_F(LineModelScreen, NothingForAnEmptyRectangle) {
    Profile_Line_Model* m = Line_Model_Flat(10.0, 1.0);
    Draw_Profile_Line_Model_With_Rulers(m, 100, 100, 100, 300);
    Draw_Profile_Line_Model_With_Rulers(nullptr, 100, 100, 300, 300);
    Free_Profile_Line_Model(m);
    int x1, y1, x2, y2;
    EXPECT_FALSE(Ink_Box(x1, y1, x2, y2));
}

} // namespace
