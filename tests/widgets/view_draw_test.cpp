// Drawing in view coordinates into a headless sheet area.

#include <gtest/gtest.h>

#include <cmath>

#include "base/numeric.h"
#include "sheet_area_fixture.h"
#include "views/view_area.h"
#include "views/view_items.h"
#include "widgets/hover.h"
#include "widgets/sheet_texts.h"
#include "widgets/view_draw.h"

namespace {

class ViewDraw : public SheetArea {
protected:
    void SetUp() override {
        SheetArea::SetUp();
        Page("");
    }
};

} // namespace

TEST_F(ViewDraw, TransformAndItsInverse) {
    double x = 1.0, y = 0.0;
    ASSERT_EQ(View_Set_Transform(0, 0, kPi / 2, 1.0), 0);
    View_To_Screen(&x, &y);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, -1.0, 1e-12);
    ASSERT_EQ(View_Set_Transform(3, -4, 0.3, 2.0), 0);
    EXPECT_EQ(View_Set_Transform(0, 0, 0, 0.0), -1); // refused: the previous transform stays
    EXPECT_EQ(View_Scale(), 2.0);
    x = 5.0;
    y = 7.0;
    View_To_Screen(&x, &y);
    Screen_To_View(&x, &y);
    EXPECT_NEAR(x, 5.0, 1e-12);
    EXPECT_NEAR(y, 7.0, 1e-12);
}

TEST_F(ViewDraw, FilledCircleRectanglesAndTheDrawingFlag) {
    Sheet_Fill_Circle(100, 100, 5);
    EXPECT_EQ(Items(VI_BOX), 16);
    View_Area_Clear(area_);
    Sheet_Fill_Circle(100, 100, 150);
    EXPECT_EQ(Items(VI_BOX), 64);
    View_Area_Clear(area_);
    View_Set_Drawing(0);
    Sheet_Line(0, 0, 10, 10);
    Sheet_Rectangle(0, 0, 10, 10);
    Sheet_Fill_Rectangle(0, 0, 10, 10);
    EXPECT_EQ(Items(VI_LINE), 0);
    EXPECT_EQ(Items(VI_BOX), 1);
}

TEST_F(ViewDraw, TwoFilledPolygonsKeepTheirShapesOverRepaints) {
    Sheet_Set_Fill_Colour(RED_CI);
    const double tx[3] = {20, 60, 40}, ty[3] = {20, 20, 60};
    const double sx[4] = {100, 140, 140, 100}, sy[4] = {100, 100, 140, 140};
    Sheet_Fill_Polygon(3, tx, ty);
    Sheet_Fill_Polygon(4, sx, sy);
    ASSERT_EQ(Items(VI_OWNER_DRAW), 2);
    View_Area_Layout(area_);
    View_Area_Paint(area_);
    const auto     first = Snapshot();
    const uint32_t red = Colour_Rgb(RED_CI);
    // The square: 41 x 41 pixels at screen (200, 200); the triangle's centre is red.
    EXPECT_EQ(Count(red, 200, 200, 240, 240), 41 * 41);
    EXPECT_EQ(Screen_Pixel(140, 130), red);
    EXPECT_EQ(Count(red, 100, 100, 400, 400), Count(red, 120, 120, 160, 160) + 41 * 41);
    for (int i = 0; i < 3; ++i) View_Area_Paint(area_);
    EXPECT_TRUE(Snapshot() == first);
    Write_Png_Rgb((dir_ / "polygons.png").c_str(), Screen_Pixels(), NPIXEL_X, NPIXEL_Y);
}
