// The screen sketch of the profile, read back from the headless framebuffer:
// fitting, the colours it leaves, roots and welds, the weld pass, leg
// numbers, the shear centre, and a gallery of every type kept as a picture.

#include "sketch/profile_screen_sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/headless_screen.h"
#include "host/gfx/png_file.h"
#include "host/gfx/px.h"
#include "model/plate_data.h"
#include "sketch/profile_fixtures.h"
#include "sketch/profile_outline.h"
#include "sketch/screen_fixture.h"
#include "sketch/screen_palette.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

class ProfileScreenSketch : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        Screen_Colours_Init();
        Set_Sketch_Background(pal().grey_224);
    }
    void TearDown() override {
        Screen_Colours_Reset();
        HeadlessScreen::TearDown();
    }
    static const Screen_Palette& pal() { return Screen_Colours(); }
    static uint32_t              Rgb(int colour) { return Colour_Rgb(colour); }
    static void                  Clear() {
                         pxBgc(WHITE_CI);
                         pxCls();
    }
    // Pass 1 of the settings page at a given scale and reference point.
    static Screen_Sketch_Params Pass_1(Profil* p, int x0, int y0, double scale) {
        Screen_Sketch_Params s;
        Screen_Sketch_Params_Init(&s);
        s.profil = p;
        s.x0 = x0, s.y0 = y0, s.scale = scale;
        s.fill_colour = pal().pale_blue;
        s.line_width = 1;
        s.line_colour = pal().black;
        s.show_axes = 1;
        return s;
    }
    // Pass 2: no fill, 2 pixels in the weld colour.
    static Screen_Sketch_Params Pass_2(Profil* p, int x0, int y0, double scale) {
        Screen_Sketch_Params s = Pass_1(p, x0, y0, scale);
        s.fill_colour = -1;
        s.line_width = 2;
        s.line_colour = pal().blue;
        s.show_axes = 0;
        return s;
    }
};

TEST_F(ProfileScreenSketch, InitClearsTheRecord) {
    Screen_Sketch_Params s;
    s.x0 = 5, s.scale = 2, s.fill_colour = 3, s.angle = 9;
    EXPECT_EQ(Screen_Sketch_Params_Init(&s), &s);
    EXPECT_EQ(s.x0, 0);
    EXPECT_EQ(s.scale, 0.0);
    EXPECT_EQ(s.fill_colour, -1);
    EXPECT_EQ(s.line_colour, -1);
    EXPECT_EQ(s.cavity_colour, -1);
    EXPECT_EQ(s.profil, nullptr);
    EXPECT_EQ(s.angle, 0.0);
    EXPECT_EQ(Screen_Sketch_Params_Init(nullptr), nullptr);
}

TEST_F(ProfileScreenSketch, FitsIntoTheRectangle) {
    // An I 200 wide and 400 high into 220 x 120 at (0, 0): sy = 100/400 =
    // 0.25 <= sx = 1, x1 becomes 20 + 50 = 70, the centre line at x = 35.
    Profil               p = Welded_I(200, 400, 10, 20, 5);
    Screen_Sketch_Params s = Pass_1(&p, 0, 0, 0.0);
    s.x1 = 220, s.y1 = 120;
    s.show_axes = 0;
    EXPECT_EQ(Screen_Profil_Sketch(&s, 1), 0);
    const uint32_t host = Rgb(GetKWSColor(-21));
    EXPECT_EQ(Screen_Pixel(0, 0), host);
    EXPECT_EQ(Screen_Pixel(70, 120), host);
    EXPECT_EQ(Screen_Pixel(71, 60), kWhite);
    EXPECT_EQ(Screen_Pixel(0, 121), kWhite);
    // The section from x = 10 to 60, symmetric about 35.
    int left = 1000, right = -1;
    for (int x = 0; x <= 70; ++x) {
        if (Screen_Pixel(x, 12) == Rgb(pal().pale_blue)) left = std::min(left, x), right = x;
    }
    EXPECT_EQ(left + right, 70);
    EXPECT_GE(left, 10);
    EXPECT_LE(left, 11);
}

TEST_F(ProfileScreenSketch, ScaleLimit) {
    Profil               p = Welded_I(200, 400, 10, 20, 5);
    Screen_Sketch_Params s = Pass_1(&p, 0, 0, 0.000999);
    s.x1 = 220, s.y1 = 120;
    Screen_Profil_Sketch(&s, 1);
    const uint32_t host = Rgb(GetKWSColor(-21));
    EXPECT_GT(Count(host), 0); // fitted: the rectangle filled
    Clear();
    s.scale = 0.001; // drawn at (0, 0) at that scale: no rectangle
    s.x0 = 300, s.y0 = 300;
    Screen_Profil_Sketch(&s, 1);
    EXPECT_EQ(Count(host), 0);
    EXPECT_EQ(Ink(0, 0, 290, 290), 0);
}

TEST_F(ProfileScreenSketch, ColourAfterTheCallIsTheOneBefore) {
    for (int type = 1; type <= 17; ++type) {
        SCOPED_TRACE(type);
        Profil               p = Sketch_Profil(type);
        Screen_Sketch_Params s = Pass_1(&p, 0, 0, 0.0);
        s.x1 = 300, s.y1 = 300;
        s.line_width = type % 2 ? 1 : 4; // the offset outline too
        pxFgc(RED_CI);
        Screen_Profil_Sketch(&s, 1);
        int c = 0;
        pxQFgc(&c);
        EXPECT_EQ(c, RED_CI);
    }
}

TEST_F(ProfileScreenSketch, NothingToPaint) {
    Screen_Sketch_Params s = Pass_1(nullptr, 0, 0, 0.0);
    s.x1 = 300, s.y1 = 300;
    EXPECT_EQ(Screen_Profil_Sketch(&s, 1), 0);
    EXPECT_EQ(Screen_Profil_Sketch(nullptr, 1), 0);
    Profil p = Sketch_Profil(PROFIL_FLAT);
    p.type = 0;
    s.profil = &p;
    Screen_Profil_Sketch(&s, 1);
    // A box below 1 mm is not fitted, the rectangle not filled.
    Profil tiny = Sketch_Profil(PROFIL_FLAT);
    tiny.t_w = 0.5;
    s.profil = &tiny;
    Screen_Profil_Sketch(&s, 1);
    // A rectangle with no room inside its margins.
    Profil flat = Sketch_Profil(PROFIL_FLAT);
    s.profil = &flat;
    s.x1 = 15, s.y1 = 15;
    Screen_Profil_Sketch(&s, 1);
    EXPECT_EQ(Ink(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
    // An invalid profile gives the check's failure and paints nothing.
    Profil bad = Sketch_Profil(PROFIL_I);
    bad.source = PROFIL_LIBRARY; // a library name too short to be one
    Profil_Copy_Name(bad.name, "X");
    s.profil = &bad;
    s.x1 = 300, s.y1 = 300;
    EXPECT_EQ(Screen_Profil_Sketch(&s, 1), 1);
    EXPECT_EQ(Ink(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
}

// An I 200 x 400 at scale 1 with its centre line at x = 320 and the top at y = 40.
struct Root_Case {
    const char* what;
    int         rolled, through_top;
    uint32_t    root_pixel;  // just inside the top left root corner
    bool        top_wedges;  // grey wedges at the top flange
    bool        joint_lines; // the line across the web under the top flange
};

TEST_F(ProfileScreenSketch, RootsAndWelds) {
    const Root_Case cases[] = {
        {"rolled: concave roots", 1, 0, Colour_Rgb(Screen_Colours().pale_blue), false, false},
        {"welded: grey wedges", 0, 0, Colour_Rgb(Screen_Colours().grey_130), true, true},
        {"through-welded top: no top wedges", 0, 1, kWhite, false, true},
    };
    for (const Root_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Profil p = Welded_I(200, 400, 10, 20, 7);
        p.rolled = c.rolled;
        p.r_o = p.r_u = 21;
        p.welded_through_o = c.through_top;
        Screen_Sketch_Params s = Pass_1(&p, 320, 40, 1.0);
        s.show_axes = 0;
        Screen_Profil_Sketch(&s, 1);
        // Web faces at 315 and 325, top flange underside at y = 60.
        EXPECT_EQ(Screen_Pixel(312, 63), c.root_pixel);
        const int grey_top = Count(Rgb(pal().grey_130), 290, 55, 350, 90);
        EXPECT_EQ(grey_top > 0, c.top_wedges);
        // Welded: wedges of a sqrt(2) = 9.9 px, gone at 12 px from the corner.
        if (c.top_wedges) {
            EXPECT_EQ(Screen_Pixel(302, 61), kWhite);
        }
        EXPECT_EQ(Screen_Pixel(320, 60) == Rgb(pal().black), c.joint_lines);
        EXPECT_EQ(Screen_Pixel(320, 420) == Rgb(pal().black), c.joint_lines);
        EXPECT_EQ(Count(Rgb(pal().grey_130), 290, 400, 350, 425) > 0, !c.rolled);
    }
}

struct Plate_Case {
    const char* what;
    int         type;
    int         stiffeners;
    double      stiffener_t;
    int         web_plates;
    bool        left, right; // grey 233 plates beside the web, left and right
};

TEST_F(ProfileScreenSketch, StiffenersAndWebPlatesOfTheIFamily) {
    const Plate_Case cases[] = {
        {"stiffener pair", PROFIL_I, 1, 10, 0, true, true},
        {"stiffeners thinner than 0.1 mm: none", PROFIL_I, 1, 0.05, 0, false, false},
        {"one web plate on the left", PROFIL_H, 0, 0, 1, true, false},
        {"web plates on both sides", PROFIL_I, 0, 0, 2, true, true},
        {"no plates beside a T", PROFIL_T, 1, 10, 2, false, false},
    };
    for (const Plate_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // I: 300 wide, 200 high, web 6.5 at x = 320 +- 3, flanges 10 thick.
        Profil     p = Sketch_Profil(c.type);
        Plate_Data stiffener{}, plate{};
        stiffener.t = c.stiffener_t;
        plate.t = 8;
        Screen_Sketch_Params s = Pass_1(&p, 320, 40, 1.0);
        s.show_axes = 0;
        s.stiffeners = c.stiffeners;
        s.stiffener = &stiffener;
        s.web_plate_count = c.web_plates;
        s.web_plate = &plate;
        s.web_plate_weld = 4;
        Screen_Profil_Sketch(&s, 1);
        const uint32_t grey = Rgb(pal().grey_233);
        EXPECT_EQ(Count(grey, 300, 100, 316, 180) > 0, c.left);
        EXPECT_EQ(Count(grey, 324, 100, 340, 180) > 0, c.right);
    }
}

TEST_F(ProfileScreenSketch, WeldPass) {
    // A tube: only its outer circle, 2 px in the weld colour, unfilled.
    Profil               tube = Sketch_Profil(PROFIL_TUBE);
    Screen_Sketch_Params s = Pass_2(&tube, 200, 40, 1.0);
    Screen_Profil_Sketch(&s, 2);
    const uint32_t blue = Rgb(pal().blue);
    int            x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_EQ(Count(blue), Ink(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1));
    EXPECT_NEAR((x1 + x2) / 2.0, 200, 1.0);
    EXPECT_NEAR(x2 - x1, 168, 3);
    EXPECT_EQ(Ink(200 - 75, 40 + 84 - 10, 200 - 70, 40 + 84 + 10), 0); // the inner circle's place
    // A rolled rectangular hollow section: the outer edges only.
    Clear();
    Profil rhs = Sketch_Profil(PROFIL_RHS);
    s = Pass_2(&rhs, 200, 40, 1.0);
    Screen_Profil_Sketch(&s, 2);
    EXPECT_EQ(Count(blue), Ink(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1));
    EXPECT_NE(Screen_Pixel(150, 140), kWhite); // outer left face
    EXPECT_EQ(Ink(156, 60, 160, 220), 0);      // inner left face at 158
    EXPECT_EQ(Count(Rgb(pal().pale_blue)) + Count(Rgb(pal().grey_130)), 0);
    // A welded I: the whole outline, the joint lines and the wedges in the weld colour.
    Clear();
    Profil weld = Welded_I(200, 400, 10, 20, 7);
    s = Pass_2(&weld, 320, 40, 1.0);
    Screen_Profil_Sketch(&s, 2);
    EXPECT_EQ(Screen_Pixel(320, 60), blue); // joint line
    EXPECT_EQ(Screen_Pixel(220, 240), kWhite);
    EXPECT_EQ(Screen_Pixel(315, 240), blue); // web face
    EXPECT_GT(Count(Rgb(pal().grey_130)), 0);
    EXPECT_EQ(Count(Rgb(pal().pale_blue)), 0);
}

TEST_F(ProfileScreenSketch, WideOutlineIsOffsetOutwards) {
    // Wider than 2 pixels: the outline offset outwards by the width in the
    // line colour, 1 pixel wide, and the section's own edges in black.
    for (int type : {PROFIL_I, PROFIL_ANGLE}) {
        SCOPED_TRACE(type);
        Clear();
        Profil               p = Sketch_Profil(type);
        Screen_Sketch_Params s = Pass_2(&p, 320, 240, 1.0);
        s.line_width = 5;
        Screen_Profil_Sketch(&s, 2);
        // The I's top edge at y = 240, the angle's bottom edge at y = 240.
        const int x = type == PROFIL_I ? 320 - 100 : 320 + 60, outside = type == PROFIL_I ? -5 : 5;
        EXPECT_EQ(Screen_Pixel(x, 240), Rgb(pal().black));
        EXPECT_EQ(Screen_Pixel(x, 240 + outside), Rgb(pal().blue));
        EXPECT_EQ(Screen_Pixel(x, 240 - outside), kWhite);
    }
}

TEST_F(ProfileScreenSketch, LegNumbersOnlyOnAnglesWithTheOption) {
    Profil p =
        Sketch_Profil(PROFIL_ANGLE); // legs 150 (along the bottom) and 100 (upright), 10 thick
    Screen_Sketch_Params s = Pass_1(&p, 100, 300, 1.0);
    s.show_axes = 0;
    Screen_Profil_Sketch(&s, 0);
    const auto without = Snapshot();
    Clear();
    Screen_Profil_Sketch(&s, kScreen_Sketch_Leg_Numbers);
    const auto with = Snapshot();
    // The circles of radius 6 at the legs' middles: (105, 250) upright, (175, 295) along the bottom.
    const auto changed = [&](int cx, int cy) {
        int n = 0;
        for (int y = cy - 7; y <= cy + 7; ++y)
            for (int x = cx - 7; x <= cx + 7; ++x) {
                const size_t i = static_cast<size_t>(y) * NPIXEL_X + x;
                n += with[i] != without[i];
            }
        return n;
    };
    EXPECT_GT(changed(105, 250), 10);
    EXPECT_GT(changed(175, 295), 10);
    size_t all = 0;
    for (size_t i = 0; i < with.size(); ++i) all += with[i] != without[i];
    EXPECT_EQ(static_cast<int>(all), changed(105, 250) + changed(175, 295));
    // No other type shows them.
    Clear();
    Profil i = Sketch_Profil(PROFIL_I);
    s.profil = &i;
    Screen_Profil_Sketch(&s, 0);
    const auto i_without = Snapshot();
    Clear();
    Screen_Profil_Sketch(&s, kScreen_Sketch_Leg_Numbers);
    EXPECT_EQ(Snapshot(), i_without);
}

TEST_F(ProfileScreenSketch, ShearCentreOnlyWhereItLeavesTheCentroid) {
    // A channel 200 x 75: its shear centre lies y_M = 44.5 mm beside the
    // centroid, outside the web; "M" and its dot s y_M left of "S".
    Profil               p = Sketch_Profil(PROFIL_C);
    Screen_Sketch_Params s = Pass_1(&p, 100, 240, 1.0);
    Screen_Profil_Sketch(&s, 1);
    ASSERT_GT(p.y_M, 0.1);
    const int u_S = 100 - static_cast<int>(std::lround(p.y_s));
    const int u_M = static_cast<int>(u_S - p.y_M);
    const int v =
        240 + static_cast<int>(std::lround(p.z_s - p.h / 2)); // the reference at mid-height
    EXPECT_EQ(Screen_Pixel(u_M, v), Rgb(pal().green));
    EXPECT_EQ(Screen_Pixel(u_M + 2, v), Rgb(pal().green));
    // The angle's shear centre lies where its legs meet: (t/2, t/2) from the
    // outer corner, here at (100, 300).
    Clear();
    Profil l = Sketch_Profil(PROFIL_ANGLE);
    s = Pass_1(&l, 100, 300, 1.0);
    s.fill_colour = -1; // the dot alone on white
    s.line_colour = -1;
    Screen_Profil_Sketch(&s, 1);
    EXPECT_EQ(Screen_Pixel(105, 295), Rgb(pal().green));
}

} // namespace

namespace {

// Every type in a cell of 106 x 120 pixels, fitted, then the weld pass over
// it at the scale the first pass chose; welded variants in the last row.
Profil Gallery_Profil(int cell) {
    if (cell < 17) {
        Profil p = Sketch_Profil(cell + 1);
        if (p.type == PROFIL_BOX || p.type == PROFIL_TRAPEZ) p.rolled = 0;
        return p;
    }
    const int welded[] = {PROFIL_ANGLE, PROFIL_C, PROFIL_RHS, PROFIL_T, PROFIL_Z, PROFIL_I};
    Profil    p = Sketch_Profil(welded[cell - 17]);
    p.rolled = 0;
    p.a_o = p.a_u = 4;
    return p;
}

TEST_F(ProfileScreenSketch, GalleryOfEveryType) {
    for (int cell = 0; cell < 23; ++cell) {
        const int            x0 = (cell % 6) * 106, y0 = (cell / 6) * 120;
        Profil               p = Gallery_Profil(cell);
        Screen_Sketch_Params s = Pass_1(&p, x0 + 1, y0 + 1, 0.0);
        s.x1 = x0 + 104, s.y1 = y0 + 118;
        Screen_Profil_Sketch(&s, p.type == PROFIL_ANGLE ? kScreen_Sketch_Leg_Numbers : 0);
    }
    Compare_With_Sketch_Fixture("screen_profiles_pass1.png");
}

// The labels are in the sheet font whatever font the screen drew with last,
// and that font is current again after the sketch.
TEST_F(ProfileScreenSketch, LabelsInTheSheetFontWhateverWasSelected) {
    std::vector<uint32_t> shots[2];
    for (int i = 0; i < 2; ++i) {
        const int font = i == 0 ? 0x1000 : 0;
        Clear();
        pxSFnt(font);
        Profil               p = Gallery_Profil(0);
        Screen_Sketch_Params s = Pass_1(&p, 1, 1, 0.0);
        s.x1 = 200, s.y1 = 200;
        Screen_Profil_Sketch(&s, 0);
        EXPECT_EQ(Current_RFont(), font);
        shots[i] = Snapshot();
    }
    pxSFnt(0x1000);
    EXPECT_TRUE(shots[0] == shots[1]);
}

// The settings page's reference point in a picture area from (x, y) of the
// width w_area: the centre, left by half the section for flat bars, angles,
// channels and U sections; the top, down by b_fo for angles and h/2 for
// channels and U sections.
void Place_Like_The_Page(const Profil& p, int x, int y, int w_area, double scale, int* x0,
                         int* y0) {
    double w = 0, h = 0;
    Profil_Outline_Extent(p, &w, &h);
    *x0 = x + w_area / 2;
    *y0 = y;
    const int t = p.type;
    if (t == PROFIL_FLAT || t == PROFIL_ANGLE || t == PROFIL_C || t == PROFIL_U)
        *x0 -= static_cast<int>(w / 2 * scale);
    if (t == PROFIL_ANGLE) *y0 += static_cast<int>(p.b_fo * scale);
    if (t == PROFIL_C || t == PROFIL_U) *y0 += static_cast<int>(p.h / 2 * scale);
}

TEST_F(ProfileScreenSketch, GalleryWithTheWeldPass) {
    for (int cell = 0; cell < 23; ++cell) {
        const int x0 = (cell % 6) * 106, y0 = (cell / 6) * 120;
        Profil    p = Gallery_Profil(cell);
        double    w = 0, h = 0;
        // The page's own scale: the box into the cell less 20 pixels; the box
        // girder and the trapezoid fit themselves.
        Profil_Outline_Extent(p, &w, &h);
        const bool           fits = p.type == PROFIL_BOX || p.type == PROFIL_TRAPEZ;
        const double         scale = fits ? 0.0 : std::min(83.0 / w, 97.0 / h);
        Screen_Sketch_Params s = Pass_1(&p, x0 + 1, y0 + 1, scale);
        s.x1 = x0 + 104, s.y1 = y0 + 118;
        if (!fits) Place_Like_The_Page(p, x0 + 11, y0 + 11, 83, scale, &s.x0, &s.y0);
        Screen_Profil_Sketch(&s, 1);
        const int x1 = s.x1, y1 = s.y1;
        s = Pass_2(&p, s.x0, s.y0, scale);
        s.x1 = x1, s.y1 = y1;
        s.line_colour = cell % 2 ? pal().blue : pal().brown_hint;
        Screen_Profil_Sketch(&s, 2);
    }
    Compare_With_Sketch_Fixture("screen_profiles_pass2.png");
}

} // namespace

// The weld triangles of the welded types turn with the section: turned by
// 30 degrees they cover about the pixels they cover unturned.
TEST_F(ProfileScreenSketch, WeldTrianglesTurnWithTheSection) {
    for (int type : {PROFIL_ANGLE, PROFIL_C, PROFIL_RHS, PROFIL_Z}) {
        SCOPED_TRACE(type);
        int grey[2] = {0, 0};
        for (int turned = 0; turned < 2; ++turned) {
            Clear();
            Profil p = Sketch_Profil(type);
            p.rolled = 0;
            p.a_o = p.a_u = 4;
            Screen_Sketch_Params s = Pass_1(&p, 400, 300, 1.5);
            s.angle = turned ? 30.0 : 0.0;
            s.show_axes = 0;
            Screen_Profil_Sketch(&s, 0);
            grey[turned] = Count(Rgb(pal().grey_130), 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
            if (const char* keep = getenv("EC3_KEEP_SHOTS"))
                Screen_Write_Png((std::string(keep) + "/weld_" + std::to_string(type) + "_" +
                                  std::to_string(turned) + ".png")
                                     .c_str());
        }
        EXPECT_GT(grey[0], 20);
        EXPECT_NEAR(grey[1], grey[0], 0.2 * grey[0]);
    }
}
