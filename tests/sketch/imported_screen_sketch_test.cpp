// The screen sketch of an imported section, read back from the headless
// framebuffer: polygon contours with holes, thin-walled plates, the axes and
// principal axes, missing nodes, and what paints only the background.

#include "sketch/imported_screen_sketch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/gfx/colour.h"
#include "host/gfx/headless_screen.h"
#include "host/gfx/png_file.h"
#include "host/gfx/px.h"
#include "profiles/profil.h"
#include "sketch/import_fixtures.h"
#include "sketch/screen_fixture.h"
#include "sketch/screen_palette.h"
#include "sketch/sketch_numbers.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// Two outer contours (kinds -1 and -2) and a hole (kind 1) in the first:
// x = -y from 0 to 100 and 140 to 180, z from 0 to 60; the hole x 30 .. 70,
// z 20 .. 40.
Import Two_Areas_One_Hole() {
    Import s(1, {{1, 0, 0, -1},
                 {2, -100, 0, -1},
                 {3, -100, 60, -1},
                 {4, 0, 60, -1},
                 {5, -30, 20, 1},
                 {6, -70, 20, 1},
                 {7, -70, 40, 1},
                 {8, -30, 40, 1},
                 {9, -140, 0, -2},
                 {10, -180, 0, -2},
                 {11, -180, 60, -2},
                 {12, -140, 60, -2}});
    s.p.y_s = -90, s.p.z_s = 30;
    return s;
}

// A thin-walled angle: plates from node 1 at the origin 120 to the right and 80 down.
Import Thin_Angle() {
    Import s(0, {{1, 0, 0, 0}, {2, -120, 0, 0}, {3, 0, 80, 0}});
    s.Add_Line(1, 1, 2, 10, 0);
    s.Add_Line(2, 1, 3, 10, 0);
    s.p.y_s = -30, s.p.z_s = 20, s.p.y_M = 0, s.p.z_M = 0;
    return s;
}

class ImportedScreenSketch : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        Screen_Colours_Init();
        Set_Sketch_Background(Screen_Colours().grey_224);
    }
    void TearDown() override {
        Screen_Colours_Reset();
        HeadlessScreen::TearDown();
    }
    static uint32_t Rgb(int colour) { return Colour_Rgb(colour); }
    static void     Clear() {
            pxBgc(WHITE_CI);
            pxCls();
    }
};

TEST_F(ImportedScreenSketch, TwoAreasAndAHoleEdgedInBlack) {
    Import                s = Two_Areas_One_Hole();
    const Screen_Palette& pal = Screen_Colours();
    pxFgc(RED_CI);
    Screen_Imported_Profil_Sketch(0, 0, 400, 300, 1.0, &s.p, 0, 0.0);
    int c = 0;
    pxQFgc(&c);
    EXPECT_EQ(c, RED_CI);
    // The origin at (0, 0): the section at (x, z) in pixels.
    EXPECT_EQ(Screen_Pixel(10, 10), Rgb(pal.pale_blue));
    EXPECT_EQ(Screen_Pixel(160, 30), Rgb(pal.pale_blue));
    EXPECT_EQ(Screen_Pixel(50, 30), Rgb(pal.sketch_background));  // the hole
    EXPECT_EQ(Screen_Pixel(120, 30), Rgb(pal.sketch_background)); // between the areas
    EXPECT_EQ(Screen_Pixel(300, 200), Rgb(pal.sketch_background));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {100, 30}, {0, 30}, {140, 30}, {180, 30}, {30, 30}, {70, 30}, {50, 20}, {50, 40}})
        EXPECT_EQ(Screen_Pixel(x, y), Rgb(pal.black)) << x << ", " << y;
}

TEST_F(ImportedScreenSketch, PolygonSectionFitsFromTheOrigin) {
    Import s = Two_Areas_One_Hole();
    // Box 180 x 60 from the origin into 400 x 300: s = min(380/180, 280/60) = 2.11.
    Screen_Imported_Profil_Sketch(0, 0, 400, 300, 0.0, &s.p, 0, 0.0);
    const Screen_Palette& pal = Screen_Colours();
    const uint32_t        bg = Rgb(pal.sketch_background);
    EXPECT_EQ(Screen_Pixel(10 + 2 * 5, 10 + 2 * 5), Rgb(pal.pale_blue));
    EXPECT_EQ(Screen_Pixel(399, 299), bg);
    // The right edge of the second area at 10 + 180 s = 390.
    EXPECT_EQ(Screen_Pixel(385, 50), Rgb(pal.pale_blue));
}

TEST_F(ImportedScreenSketch, PrincipalAxesOfAThinWalledSection) {
    Import         s = Thin_Angle();
    const uint32_t brown = Rgb(Screen_Colours().brown_hint), green = Rgb(Screen_Colours().green);
    s.p.alpha = 0.05;
    Screen_Imported_Profil_Sketch(0, 0, 400, 300, 2.0, &s.p, 1, 0.0);
    EXPECT_GT(Count(green), 0);
    EXPECT_EQ(Count(brown), 0);
    EXPECT_GT(Count(Rgb(Screen_Colours().pale_blue)), 100); // the plates
    Clear();
    s.p.alpha = 0.2;
    Screen_Imported_Profil_Sketch(0, 0, 400, 300, 2.0, &s.p, 1, 0.0);
    EXPECT_GT(Count(green), 0);
    EXPECT_GT(Count(brown), 0);
}

TEST_F(ImportedScreenSketch, PolygonSectionSwitchesToThePrincipalAxes) {
    Import     s = Two_Areas_One_Hole();
    const auto shot = [&](double alpha) {
        Clear();
        s.p.alpha = alpha;
        Screen_Imported_Profil_Sketch(0, 0, 400, 300, 1.0, &s.p, 1, 0.0);
        return Snapshot();
    };
    const auto plain = shot(0.0);
    EXPECT_EQ(shot(0.05), plain);      // 0.00087 rad: "y" and "z"
    const auto principal = shot(0.06); // 0.00105 rad: the principal axes alone
    EXPECT_NE(principal, plain);
    EXPECT_EQ(shot(0.07), principal);
}

TEST_F(ImportedScreenSketch, ShearCentreBeyondATenthOfAMillimetre) {
    struct Case {
        double y_M, z_M;
        bool   shown;
    };
    const Case cases[] = {{0.1, -0.1, false}, {0.11, 0, true}, {0, -0.11, true}, {-20, 10, true}};
    for (const bool thin : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (thin ? "thin-walled " : "polygon ") << c.y_M << ", " << c.z_M);
            Import s = thin ? Thin_Angle() : Two_Areas_One_Hole();
            s.p.y_M = c.y_M, s.p.z_M = c.z_M;
            Clear();
            Screen_Imported_Profil_Sketch(0, 0, 400, 300, 2.0, &s.p, 1, 0.0);
            // The dot s y_M left of and s z_M below "S": the thin-walled path
            // rounds the shear centre's pixel, the polygon path cuts S + the offset.
            const int      u = thin ? -Round_Pixel(2.0 * (s.p.y_s + c.y_M))
                                    : static_cast<int>(-Round_Pixel(2.0 * s.p.y_s) - 2.0 * c.y_M);
            const int      v = thin ? Round_Pixel(2.0 * (s.p.z_s + c.z_M))
                                    : static_cast<int>(Round_Pixel(2.0 * s.p.z_s) + 2.0 * c.z_M);
            const uint32_t green = Rgb(Screen_Colours().green);
            const bool dot = Screen_Pixel(u - 2, v) == green && Screen_Pixel(u + 2, v) == green &&
                             Screen_Pixel(u, v - 2) == green;
            EXPECT_EQ(dot, c.shown);
        }
    }
}

TEST_F(ImportedScreenSketch, LineToAMissingNodeIsLeftOut) {
    Import s = Thin_Angle();
    Screen_Imported_Profil_Sketch(0, 0, 400, 300, 2.0, &s.p, 0, 0.0);
    const auto both = Snapshot();
    Import     t = Thin_Angle();
    t.Add_Line(3, 1, 99, 10, 0);
    Clear();
    Screen_Imported_Profil_Sketch(0, 0, 400, 300, 2.0, &t.p, 0, 0.0);
    EXPECT_EQ(Snapshot(), both);
}

TEST_F(ImportedScreenSketch, ThinWalledWithoutScaleFitsItsPlates) {
    Import s = Thin_Angle();
    Screen_Imported_Profil_Sketch(0, 0, 400, 300, 0.0, &s.p, 1, 0.0);
    const Screen_Palette& pal = Screen_Colours();
    int                   x1 = 1000, y1 = 1000, x2 = -1, y2 = -1;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (Screen_Pixel(x, y) == Rgb(pal.pale_blue))
                x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x),
                y2 = std::max(y2, y);
    ASSERT_GE(x2, 0);
    EXPECT_GE(x1, 10);
    EXPECT_GE(y1, 10);
    EXPECT_GT(x2, 300); // the wider direction fills the rectangle but its margins
    EXPECT_LE(x2, 390);
}

TEST_F(ImportedScreenSketch, OnlyTheBackground) {
    const uint32_t bg = Rgb(Screen_Colours().sketch_background);
    const int      area = 101 * 101;
    Import         parametrised = Thin_Angle();
    parametrised.p.source = PROFIL_PARAMETRISED;
    Import no_lines(0, {{1, 0, 0, 0}, {2, -50, 0, 0}});
    Import polygon_with_lines = Two_Areas_One_Hole();
    polygon_with_lines.Add_Line(1, 1, 2, 5, 0);
    Import        no_nodes(1, {});
    const Profil* profiles[] = {&parametrised.p, &no_lines.p, &polygon_with_lines.p, &no_nodes.p,
                                nullptr};
    for (const Profil* p : profiles) {
        Clear();
        Screen_Imported_Profil_Sketch(0, 0, 100, 100, 1.0, p, 1, 0.0);
        EXPECT_EQ(Count(bg, 0, 0, 100, 100), area);
        EXPECT_EQ(Ink(101, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
    }
}

} // namespace

namespace {

// A polygon section with a hole and its principal axes, fitted; a
// thin-walled angle with the principal axes in brown; the same turned by 30
// degrees. Kept as a picture checked by eye once (written anew when
// EC3_WRITE_SKETCH_FIXTURE is set); 0.5 % of the pixels may differ where
// font rasterisers differ.
TEST_F(ImportedScreenSketch, GalleryKeptAsAPicture) {
    Import poly = Two_Areas_One_Hole();
    poly.p.alpha = 12;
    poly.p.y_M = -20, poly.p.z_M = 10;
    Screen_Imported_Profil_Sketch(5, 5, 315, 235, 0.0, &poly.p, 1, 0.0);
    Import thin = Thin_Angle();
    thin.p.alpha = 25;
    thin.p.y_M = 25, thin.p.z_M = -15;
    Screen_Imported_Profil_Sketch(325, 5, 635, 235, 2.0, &thin.p, 1, 0.0);
    Import turned = Thin_Angle();
    Screen_Imported_Profil_Sketch(5, 245, 315, 475, 1.5, &turned.p, 1, 30.0);
    Screen_Imported_Profil_Sketch(325, 245, 635, 475, 0.0, &turned.p, 1, 0.0);
    Compare_With_Sketch_Fixture("screen_imports.png");
}

} // namespace
