// The pictures that tools/make_bitmaps.cpp draws at build time have the
// cells and sizes their callers cut from them.

#include "headless_screen.h"
#include "host/gfx/bitmap.h"
#include "host/gfx/png_file.h"

#include <cstdlib>
#include <set>
#include <string>

#ifdef EC3_BITMAPS_DIR

namespace {

Host_Image Load(const char* name) {
    Host_Image  img;
    std::string why;
    std::string path = std::string(EC3_BITMAPS_DIR) + "/" + name;
    EXPECT_EQ(Read_Bmp(path.c_str(), img, &why), 0) << path << ": " << why;
    return img;
}

const int      kCellX[8] = {1, 44, 87, 130, 173, 216, 259, 302};
const int      kCellY[4] = {51, 89, 127, 165}; // normal, hover, disabled, pressed
const uint32_t kBarKey = 0xC0C0C0, kLogoKey = 0xDBD5CB;

// The pixels of one 42 x 37 cell.
std::vector<uint32_t> Cell(const Host_Image& img, int x, int y) {
    std::vector<uint32_t> px;
    for (int j = 0; j < 37; ++j) {
        for (int i = 0; i < 42; ++i) px.push_back(img.At(x + i, y + j));
    }
    return px;
}

} // namespace

TEST(GeneratedPictures, ButtonStripHasTheCellsOfTheBar) {
    Host_Image img = Load("Buttons.bmp");
    ASSERT_GE(img.w, 552);
    ASSERT_GE(img.h, 165 + 37);
    std::set<std::vector<uint32_t>> different;
    for (int b = 0; b < 8; ++b) {
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(testing::Message() << "cell x " << kCellX[b] << " y " << kCellY[r]);
            int x = kCellX[b], y = kCellY[r];
            // The corners stay transparent, the face has no transparent hole.
            EXPECT_EQ(img.At(x, y), kBarKey);
            EXPECT_EQ(img.At(x + 41, y + 36), kBarKey);
            for (int j = 1; j < 36; ++j) {
                for (int i = 1; i < 41; ++i)
                    ASSERT_NE(img.At(x + i, y + j), kBarKey) << i << "," << j;
            }
            // The face reaches the cell's edges, and cells do not touch.
            EXPECT_NE(img.At(x + 20, y), kBarKey);
            EXPECT_NE(img.At(x, y + 18), kBarKey);
            EXPECT_NE(img.At(x + 41, y + 18), kBarKey);
            EXPECT_EQ(img.At(x - 1, y + 18), kBarKey);
            EXPECT_EQ(img.At(x + 42, y + 18), kBarKey);
            different.insert(Cell(img, x, y));
        }
    }
    EXPECT_EQ(different.size(), 32u); // every button in every state looks different
    // The logo strip: its own background in the top 552 x 48, then the grey.
    int logo_background = 0, logo_ink = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 552; ++x) {
            uint32_t c = img.At(x, y);
            EXPECT_NE(c, kBarKey);
            (c == kLogoKey ? logo_background : logo_ink)++;
        }
    }
    EXPECT_GT(logo_background, 552 * 48 / 2);
    EXPECT_GT(logo_ink, 500);
    for (int x = 0; x < 552; ++x) EXPECT_EQ(img.At(x, 49), kBarKey);
}

struct Size_Case {
    const char* name;
    int         w, h;
};
// Sizes of whole pictures, or the least size when a strip is cut from them.
const Size_Case kSizes[] = {
    {"act_but.bmp", 14, 14},
    {"updown_but.bmp", 16, 18},
    {"work_but.bmp", 16, 18},
    {"expl_but.bmp", 18, 18},
    {"DorZT.bmp", 56, 15},
    {"UComment.bmp", 62, 66},
    {"EC3_schweisslasten.bmp", 890, 65},
    {"EC3_schweisslasten_1.bmp", 890, 65},
    {"EC3_schweisslasten_2.bmp", 890, 65},
    {"EC3_schweisslasten_3.bmp", 890, 65},
    {"EC3_schweisslasten_pic.bmp", 370, 370},
    {"Glory3.bmp", 4 * 36, 72 + 36},
    {"DorGrImportButton.bmp", 4 * 51, 76 + 36},
    {"bmp_t/but_options.bmp", 4 * 50, 24},
    {"Anima1.bmp", 18 * 63, 63},
    {"Anima2.bmp", 1 + 12 * 85, 86},
    {"animsandclock.bmp", 12 * 31, 61},
    {"NAD/EuroFlags.bmp", 26, 20 * 19},
    // The DIN load sheet's shape pictures, inside its frame of 240 x 265.
    {"lastko_I.bmp", 236, 261},
    {"lastko_m.bmp", 236, 261},
    {"lastko_u.bmp", 236, 261},
    {"lastko_t.bmp", 236, 261},
    {"lastko_l.bmp", 236, 261},
    {"lastko_o.bmp", 236, 261},
    {"lastko_fe.bmp", 236, 261},
    {"lastko_re.bmp", 236, 261},
};

TEST(GeneratedPictures, PicturesHaveTheSizesTheirCallersUse) {
    for (const Size_Case& s : kSizes) {
        SCOPED_TRACE(s.name);
        Host_Image img = Load(s.name);
        EXPECT_EQ(img.w, s.w);
        EXPECT_EQ(img.h, s.h);
    }
    Host_Image manager = Load("bmp_t/Prof_ManagerS.bmp");
    EXPECT_EQ(manager.h, 48);
    Host_Image nad = Load("NAD/Buttons.bmp");
    EXPECT_GE(nad.w, 4 * 42);
    EXPECT_GE(nad.h, 598 + 41);
}

// The logo strip is drawn at screen (6, 7); the page tabs span screen x 4 to
// 262 and carry their names below their pictures. The logo (its name in RGB
// 30, 50, 110, the plate in 110, 110, 120) stands right of the last tab, and
// over each tab's span there is a picture in the upper part of the tab and
// nothing where its name goes.
TEST(GeneratedPictures, LogoStandsRightOfThePageTabs) {
    Host_Image img = Load("Buttons.bmp");
    int        name_pixels = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 552; ++x)
            if (img.At(x, y) == 0x1E326E) {
                ++name_pixels;
                EXPECT_GT(x + 6, 262) << x << "," << y;
            }
    EXPECT_GT(name_pixels, 20);
    for (const int x1 : {4, 75, 176}) {
        int       ink = 0;
        const int x2 = x1 == 4 ? 74 : x1 == 75 ? 175 : 262;
        for (int x = x1 + 2; x < x2 - 2; ++x) {
            for (int y = 11 - 7; y <= 33 - 7; ++y) ink += img.At(x - 6, y) != kLogoKey;
            for (int y = 36 - 7; y < 48; ++y)
                EXPECT_EQ(img.At(x - 6, y), kLogoKey) << x << "," << y;
        }
        EXPECT_GT(ink, 40) << x1;
    }
}

// The pictures beside the printout's internal forces: 3.5 x 2.5 cm at 300
// dots per inch as PNG (the viewer reads them), the member in its fill
// colour, and the torsional moment's blue arc about the centroid (215, 155)
// only in the picture of the combinations with M_x.
TEST(GeneratedPictures, ForcePicturesOfThePrintoutWithAndWithoutTorsion) {
    for (const char* name : {"schweissnaht_0.png", "schweissnaht_1.png"}) {
        SCOPED_TRACE(name);
        std::vector<uint32_t> px;
        int                   w = 0, h = 0;
        ASSERT_EQ(Read_Png_Rgb((std::string(EC3_BITMAPS_DIR) + "/" + name).c_str(), px, w, h), 0);
        EXPECT_EQ(w, 420);
        EXPECT_EQ(h, 300);
        const auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * w + x]; };
        EXPECT_EQ(at(150, 150), 0xD5D5FFu); // the member
        int arc = 0;
        for (int y = 115; y <= 195; ++y)
            for (int x = 215; x <= 255; ++x) arc += at(x, y) == 0x0402FCu;
        EXPECT_EQ(arc > 20, std::string(name) == "schweissnaht_0.png") << arc;
    }
}

// The annex sheet's bar shows 42 x 8 pixels of the choice picture's inactive
// frame (x 0, y 577) and 9 x 7 of the editor button's normal frame (x 9,
// y 587): each is a whole button there, its outline on all four sides with
// the transparent corners just inside what is cut.
TEST(GeneratedPictures, AnnexBarPicturesAreWholeInWhatTheSheetCuts) {
    Host_Image     nad = Load("NAD/Buttons.bmp");
    const uint32_t key = 0xFFFBF0;
    struct Cut {
        int x, y, w, h;
    };
    for (const Cut c : {Cut{0, 577, 42, 8}, Cut{9, 587, 9, 7}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(nad.At(c.x, c.y), key);
        EXPECT_EQ(nad.At(c.x + c.w - 1, c.y + c.h - 1), key);
        const uint32_t edge = nad.At(c.x + c.w / 2, c.y);
        EXPECT_NE(edge, key);
        EXPECT_EQ(nad.At(c.x + c.w / 2, c.y + c.h - 1), edge); // the bottom edge
        EXPECT_EQ(nad.At(c.x, c.y + c.h / 2), edge);
        EXPECT_EQ(nad.At(c.x + c.w - 1, c.y + c.h / 2), edge);
    }
}

using GeneratedPicturesOnScreen = HeadlessScreen;

TEST_F(GeneratedPicturesOnScreen, LogoAndBarCellsDrawThroughTheHostCalls) {
    std::string bitmaps = EC3_BITMAPS_DIR;
    std::string exec = bitmaps.substr(0, bitmaps.rfind('/'));
    setenv("EXEC", exec.c_str(), 1);
    unsetenv("DATA");
    unsetenv("EC3_PRIVAT_DATAPATH");
    Picture_Cache_Clear();
    // The background and the logo as the start-up draws them.
    pxFgc(GetKWSColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    uint32_t sheet = Colour_Rgb(GetKWSColor(-1));
    ASSERT_EQ(pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219,
                                          213, 203),
              0);
    Host_Image img = Load("Buttons.bmp");
    for (int y = 0; y < NPIXEL_Y; ++y) {
        for (int x = 0; x < NPIXEL_X; ++x) {
            bool     in_logo = x >= 6 && x <= 557 && y >= 7 && y <= 54;
            uint32_t src = in_logo ? img.At(x - 6, y - 7) : 0;
            uint32_t want = in_logo && src != kLogoKey ? src : sheet;
            ASSERT_EQ(Screen_Pixel(x, y), want) << x << "," << y;
        }
    }
    // The "sichern" button in its normal picture at the bar's place.
    int bx = NPIXEL_X - 356 + 225, by = 3 + 6;
    ASSERT_EQ(pxDrawPartialTransparentDIB("Buttons.bmp", 87, 51, 87 + 41, 51 + 36, bx, by, bx + 41,
                                          by + 36, 201, -1, 192, 192, 192),
              0);
    EXPECT_EQ(Screen_Pixel(bx, by), sheet); // a transparent corner
    EXPECT_EQ(Screen_Pixel(bx + 21, by + 18), img.At(87 + 21, 51 + 18));
    EXPECT_EQ(Screen_Pixel(bx + 42, by + 18), sheet);
}

#else

TEST(GeneratedPictures, NeedTheBuildStepOfTheBitmaps) {
    GTEST_SKIP() << "the pictures are drawn by cmake/Bitmaps.cmake, which this build does not "
                    "include; the tests of the generated pictures did not run";
}

#endif
