// PNG files: a picture written comes back pixel for pixel, and a header that
// announces more pixels than a screen could show is refused before the
// reader allocates them.

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "host/gfx/png_file.h"

TEST(PngFile, ReadsBackWhatWasWritten) {
    const std::vector<uint32_t> px = {0x102030, 0xFFFFFF, 0x000000, 0xA1B2C3, 0x0000FF, 0xFF0000};
    const std::string           path = testing::TempDir() + "ec3_png_" + std::to_string(getpid());
    ASSERT_EQ(Write_Png_Rgb(path.c_str(), px.data(), 3, 2), 0);
    std::vector<uint32_t> back;
    int                   w = 0, h = 0;
    EXPECT_EQ(Read_Png_Rgb(path.c_str(), back, w, h), 0);
    unlink(path.c_str());
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(back, px);
}

// The 69-byte fixture: an RGB header of 1000000 x 1000000 pixels (libpng's
// own limit) and four bytes of image data.
TEST(PngFile, RefusesAPictureTooLargeToHold) {
    std::vector<uint32_t> px;
    int                   w = 0, h = 0;
    EXPECT_EQ(Read_Png_Rgb(EC3_FIXTURES_DIR "/pictures/size_too_large.png", px, w, h), -1);
    EXPECT_TRUE(px.empty());
}
