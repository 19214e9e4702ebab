// The headless screen against a picture kept in tests/fixtures/sketch/,
// checked by eye once; EC3_WRITE_SKETCH_FIXTURE writes it anew (the test is
// then skipped). Font rasterisers may differ in a few edge pixels of the
// labels: 0.5 % of the screen may differ.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/gfx/png_file.h"
#include "host/gfx/screen.h"

inline void Compare_With_Sketch_Fixture(const std::string& name) {
    const std::string fixture = std::string(EC3_FIXTURES_DIR) + "/sketch/" + name;
    if (getenv("EC3_WRITE_SKETCH_FIXTURE") != nullptr) {
        ASSERT_EQ(Screen_Write_Png(fixture.c_str()), 0);
        GTEST_SKIP() << "fixture written: " << fixture;
    }
    std::vector<uint32_t> want;
    int                   w = 0, h = 0;
    ASSERT_EQ(Read_Png_Rgb(fixture.c_str(), want, w, h), 0) << fixture;
    ASSERT_EQ(w, NPIXEL_X);
    ASSERT_EQ(h, NPIXEL_Y);
    int differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            differ += want[static_cast<size_t>(y) * w + x] != Screen_Pixel(x, y);
    EXPECT_LE(differ, w * h / 200);
}
