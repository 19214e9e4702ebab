// Empty rasters: a button of the raster's size that draws nothing, so that
// what the caller painted stays and a click anywhere on it fires.

#include "host/ui/empty_raster.h"

#include "host/ui/scripted_screen.h"

using EmptyRaster = ScriptedScreen;

TEST_F(EmptyRaster, InitGivesThePictureOfThatSizeWithoutBits) {
    Empty_Raster r = {1, 1, KWS_RASTER_BITS, reinterpret_cast<const unsigned char*>("x")};
    EXPECT_EQ(Empty_Raster_Init(&r, 42, 17), 0);
    EXPECT_EQ(r.width, 42);
    EXPECT_EQ(r.height, 17);
    EXPECT_EQ(r.kind, KWS_RASTER_EMPTY);
    EXPECT_EQ(r.bits, nullptr);
    EXPECT_EQ(Empty_Raster_Init(&r, -3, -1), 0);
    EXPECT_EQ(r.width, 0);
    EXPECT_EQ(r.height, 0);
    EXPECT_EQ(Empty_Raster_Init(nullptr, 10, 10), -1);
}

// An unframed sheet at (100, 100); the 30 x 20 button at (10, 30) covers the
// screen pixels (110, 130)-(139, 149).
TEST_F(EmptyRaster, ButtonKeepsThePaintedFaceAndFiresOverItsWholeSize) {
    Open("click 140 149\nclick 139 150\nclick 139 149\nclick 110 130\nkey Esc\n");
    Define_Prop_Sheet(100, 100, 300, 300, 0, 0, "", 4, 0);
    Empty_Raster raster;
    ASSERT_EQ(Empty_Raster_Init(&raster, 30, 20), 0);
    Add_Single_Button_to_PS(10, 30, 0, &raster, 7);
    Set_Windows_Break_Button(9);
    Activate_Prop_Sheet();
    pxFgc(RED_CI);
    pxRect(110, 130, 139, 149);
    // The two clicks one pixel outside fire nothing; the corners fire the button.
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Count(0xFF0000, 110, 130, 139, 149), 600);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
}
