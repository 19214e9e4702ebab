// Pictures: BMP decoding, the lookup of picture names, and the 1:1 cut-out
// drawing with its transparent colour.

#include "bmp_writer.h"
#include "headless_screen.h"
#include "host/gfx/bitmap.h"
#include "host/gfx/png_file.h"
#include "support/fifo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

std::string Make_Temp_Dir() {
    std::string tmpl = testing::TempDir() + "ec3_bmp_XXXXXX";
    char*       d = mkdtemp(tmpl.data());
    return d ? std::string(d) : std::string();
}

// A w x h picture whose pixel (x, y) is a colour of its own.
std::vector<uint32_t> Coded(int w, int h) {
    std::vector<uint32_t> px;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            px.push_back(static_cast<uint32_t>((x + 1) << 16 | (y + 1) << 8 | 0x55));
    }
    return px;
}

class Pictures : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        dir_ = Make_Temp_Dir();
        ASSERT_FALSE(dir_.empty());
        setenv("DATA", dir_.c_str(), 1);
        unsetenv("EC3_PRIVAT_DATAPATH");
        unsetenv("EXEC");
        Picture_Cache_Clear();
    }
    void TearDown() override {
        HeadlessScreen::TearDown();
        std::string cmd = "rm -rf '" + dir_ + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    std::string dir_;
};

} // namespace

TEST_F(Pictures, DecodesEveryDepthAndRowOrder) {
    const int             w = 7, h = 5; // rows padded to four bytes
    std::vector<uint32_t> px = Coded(w, h);
    struct Case {
        int  bpp;
        bool top_down;
    };
    for (Case c : {Case{24, false}, Case{32, false}, Case{32, true}, Case{8, false}}) {
        SCOPED_TRACE(testing::Message() << c.bpp << (c.top_down ? " top-down" : ""));
        std::string path = dir_ + "/p.bmp";
        ASSERT_TRUE(Write_Test_Bmp(path, w, h, px, c.bpp, c.top_down));
        Host_Image  img;
        std::string why;
        ASSERT_EQ(Read_Bmp(path.c_str(), img, &why), 0) << why;
        ASSERT_EQ(img.w, w);
        ASSERT_EQ(img.h, h);
        EXPECT_EQ(img.pixels, px);
    }
}

TEST_F(Pictures, RefusesFilesThatAreNotPictures) {
    std::string path = dir_ + "/bad.bmp";
    FILE*       f = fopen(path.c_str(), "wb");
    fputs("BM this is text", f);
    fclose(f);
    Host_Image  img;
    std::string why;
    EXPECT_EQ(Read_Bmp(path.c_str(), img, &why), -1);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(Read_Bmp((dir_ + "/none.bmp").c_str(), img, &why), -1);
    EXPECT_EQ(pxDrawDIB("none.bmp", 0, 0, 10, 10), -1);
}

// A header size near 2^32 once wrapped the size check, and the reads that
// followed passed the end of the file: the 49-byte fixture has hs 0xFFFFFFFF,
// the others the same bytes with a header size that ends past the file.
TEST_F(Pictures, RefusesAHeaderSizeThatEndsPastTheFile) {
    const std::string          fixture = EC3_FIXTURES_DIR "/pictures/header_size_wraps.bmp";
    FILE*                      f = fopen(fixture.c_str(), "rb");
    std::vector<unsigned char> bytes(64);
    ASSERT_NE(f, nullptr);
    bytes.resize(fread(bytes.data(), 1, bytes.size(), f));
    fclose(f);
    ASSERT_EQ(bytes.size(), 49u);
    for (uint32_t hs : {0xFFFFFFFFu, 0xFFFFFFF2u, 36u, 40u}) {
        SCOPED_TRACE(hs);
        for (int i = 0; i < 4; ++i) bytes[14 + i] = static_cast<unsigned char>(hs >> (8 * i));
        const std::string path = dir_ + "/wraps.bmp";
        f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
        Host_Image  img;
        std::string why;
        EXPECT_EQ(Read_Bmp(hs == 0xFFFFFFFFu ? fixture.c_str() : path.c_str(), img, &why), -1);
        EXPECT_EQ(why, "unknown BMP header");
        EXPECT_EQ(img.w, 0);
    }
}

TEST_F(Pictures, NamesAreLookedUpCaseBlindInTheHostFolders) {
    mkdir((dir_ + "/private").c_str(), 0700);
    mkdir((dir_ + "/exec").c_str(), 0700);
    mkdir((dir_ + "/exec/bitmaps").c_str(), 0700);
    mkdir((dir_ + "/NAD").c_str(), 0700);
    std::vector<uint32_t> one(1, 0x111111);
    Write_Test_Bmp(dir_ + "/NAD/EuroFlags.bmp", 1, 1, one);
    Write_Test_Bmp(dir_ + "/exec/bitmaps/Buttons.bmp", 1, 1, one);
    EXPECT_EQ(Resolve_Picture_Path("NAD\\EuroFlags.bmp"), dir_ + "/NAD/EuroFlags.bmp");
    EXPECT_EQ(Resolve_Picture_Path("nad\\euroflags.BMP"), dir_ + "/NAD/EuroFlags.bmp");
    EXPECT_EQ(Resolve_Picture_Path("buttons.bmp"), "");
    setenv("EXEC", (dir_ + "/exec").c_str(), 1);
    EXPECT_EQ(Resolve_Picture_Path("buttons.bmp"), dir_ + "/exec/bitmaps/Buttons.bmp");
    // The private data folder comes first, then DATA, then EXEC/bitmaps.
    Write_Test_Bmp(dir_ + "/Buttons.bmp", 1, 1, one);
    EXPECT_EQ(Resolve_Picture_Path("Buttons.bmp"), dir_ + "/Buttons.bmp");
    Write_Test_Bmp(dir_ + "/private/BUTTONS.BMP", 1, 1, one);
    setenv("EC3_PRIVAT_DATAPATH", (dir_ + "/private").c_str(), 1);
    EXPECT_EQ(Resolve_Picture_Path("Buttons.bmp"), dir_ + "/private/BUTTONS.BMP");
    // A drive and an absolute path.
    EXPECT_EQ(Resolve_Picture_Path(("C:" + dir_ + "/nad/EUROFLAGS.bmp").c_str()),
              dir_ + "/NAD/EuroFlags.bmp");
}

TEST_F(Pictures, CellIsCopiedOneToOneWithItsTransparentColour) {
    // A strip of two 4 x 3 cells on grey 192: cell 1 holds a red cross.
    const uint32_t        grey = 0xC0C0C0, red = 0xFF0000;
    std::vector<uint32_t> px(8 * 3, grey);
    px[0 * 8 + 4] = red;
    px[1 * 8 + 5] = red;
    px[2 * 8 + 6] = red;
    px[1 * 8 + 1] = 0x00FF00; // something in cell 0
    Write_Test_Bmp(dir_ + "/strip.bmp", 8, 3, px);
    pxFgc(BLUE_CI);
    pxRect(0, 0, 100, 100);
    ASSERT_EQ(pxDrawPartialTransparentDIB("strip.bmp", 4, 0, 7, 2, 10, 20, 13, 22, 201, -1, 192,
                                          192, 192),
              0);
    EXPECT_EQ(Screen_Pixel(10, 20), red);
    EXPECT_EQ(Screen_Pixel(11, 21), red);
    EXPECT_EQ(Screen_Pixel(12, 22), red);
    EXPECT_EQ(Screen_Pixel(11, 20), 0x0000FFu); // grey is transparent
    EXPECT_EQ(Count(red), 3);
    EXPECT_EQ(Count(0x00FF00), 0); // cell 0 stays out
    // Without transparency the grey is drawn.
    pxDrawPartialTransparentDIB("strip.bmp", 4, 0, 7, 2, 10, 20, 13, 22, 201, -1, -1, -1, -1);
    EXPECT_EQ(Screen_Pixel(11, 20), grey);
}

TEST_F(Pictures, WholePictureIsCutToTheDestinationNotScaled) {
    std::vector<uint32_t> px = Coded(20, 10);
    Write_Test_Bmp(dir_ + "/logo.bmp", 20, 10, px);
    // Source corners -1: to the picture's edges; the destination is smaller.
    pxDrawPartialTransparentDIB("logo.bmp", 0, 0, -1, -1, 6, 7, 15, 11, 201, -1, -1, -1, -1);
    for (int y = 7; y <= 11; ++y) {
        for (int x = 6; x <= 15; ++x) ASSERT_EQ(Screen_Pixel(x, y), px[(y - 7) * 20 + (x - 6)]);
    }
    EXPECT_EQ(Screen_Pixel(16, 7), 0xFFFFFFu);
    EXPECT_EQ(Screen_Pixel(6, 12), 0xFFFFFFu);
    // A destination larger than the source takes the source's size.
    pxCls();
    pxDrawTransparentDIB("logo.bmp", 100, 100, 400, 400, 201, -1, -1, -1, -1);
    EXPECT_EQ(Ink(100, 100, 400, 400), 200);
    // The viewport cuts too.
    pxCls();
    pxView(0, 0, 104, 479);
    pxDrawDIB("logo.bmp", 100, 100, 400, 400);
    EXPECT_EQ(Ink(0, 0, 639, 479), 5 * 10);
}

TEST_F(Pictures, DecodedPicturesAreKeptUntilTheCacheIsCleared) {
    std::vector<uint32_t> a(4, 0x123456), b(4, 0x654321);
    Write_Test_Bmp(dir_ + "/c.bmp", 2, 2, a);
    pxDrawDIB("c.bmp", 0, 0, 1, 1);
    EXPECT_EQ(Screen_Pixel(0, 0), 0x123456u);
    Write_Test_Bmp(dir_ + "/c.bmp", 2, 2, b);
    pxDrawDIB("c.bmp", 0, 0, 1, 1);
    EXPECT_EQ(Screen_Pixel(0, 0), 0x123456u);
    Picture_Cache_Clear();
    pxDrawDIB("c.bmp", 0, 0, 1, 1);
    EXPECT_EQ(Screen_Pixel(0, 0), 0x654321u);
}

TEST_F(Pictures, AFifoIsNoPictureAndDoesNotBlock) {
    const std::string fifo = dir_ + "/Buttons.bmp";
    ASSERT_TRUE(Make_Fifo(fifo));
    Host_Image            img;
    std::string           why;
    std::vector<uint32_t> px;
    int                   bmp = 0, png = 0, drawn = 0, w = 0, h = 0;
    EXPECT_TRUE(Returns_Without_Blocking(
        [&] {
            bmp = Read_Bmp(fifo.c_str(), img, &why);
            png = Read_Png_Rgb(fifo.c_str(), px, w, h);
            drawn = pxDrawDIB("Buttons.bmp", 0, 0, 10, 10);
        },
        {fifo}));
    EXPECT_EQ(bmp, -1);
    EXPECT_EQ(png, -1);
    EXPECT_EQ(drawn, -1);
}
