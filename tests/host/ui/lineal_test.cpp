// The rulers: bands along the top and the left of the rectangle, with ticks
// where the transforms put round model values.

#include "host/ui/lineal.h"

#include "host/ui/scripted_screen.h"

namespace {

// 2 pixels a millimetre, model 0 at pixel 116 in both directions.
int Y_To_Px(float y) {
    return 116 + static_cast<int>(2 * y);
}
int Z_To_Px(float z) {
    return 116 + static_cast<int>(2 * z);
}
float Px_To_Y(int x) {
    return (x - 116) / 2.0f;
}
float Px_To_Z(int y) {
    return (y - 116) / 2.0f;
}

using Lineal = ScriptedScreen;

} // namespace

TEST_F(Lineal, TicksAtRoundModelValues) {
    Open("");
    const int band = Nearest_RGB_Color(237, 228, 203), ink = Nearest_RGB_Color(168, 137, 57);
    Set_Lineal_Type(15);
    Set_Lineal_Color(band, ink, 4);
    Set_Lineal_Viewport(17, 100, 100, 400, 300);
    Set_Lineal_Transform(Y_To_Px, Z_To_Px, Px_To_Y, Px_To_Z);
    Draw_Lineal();
    // Half a millimetre a pixel: a tick every 50 mm (100 pixels).
    for (int x : {116, 216, 316}) EXPECT_EQ(Screen_Pixel(x, 113), 0xA88939u) << x;
    EXPECT_EQ(Screen_Pixel(166, 113), 0xEDE4CBu); // 25 mm: no tick
    for (int y : {116, 216}) EXPECT_EQ(Screen_Pixel(113, y), 0xA88939u) << y;
    EXPECT_EQ(Screen_Pixel(113, 166), 0xEDE4CBu);
    EXPECT_EQ(Screen_Pixel(200, 200), 0xFFFFFFu); // inside the rulers nothing is drawn
    EXPECT_EQ(Screen_Pixel(401, 105), 0xFFFFFFu);
}

TEST_F(Lineal, WithoutTransformsOnlyTheBands) {
    Open("");
    Set_Lineal_Color(Nearest_RGB_Color(237, 228, 203), BLACK_CI, 4);
    Set_Lineal_Viewport(17, 300, 300, 100, 100); // corners in either order
    Set_Lineal_Transform(nullptr, nullptr, nullptr, nullptr);
    Draw_Lineal();
    EXPECT_EQ(Count(0xEDE4CB, 100, 100, 300, 115), 201 * 16);
    EXPECT_EQ(Count(0xEDE4CB, 100, 100, 115, 300), 16 * 201);
}
