// A headless screen for the drawing tests: opened on a white framebuffer of
// 640 x 480 pixels and closed again after each test.
#pragma once

#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

class HeadlessScreen : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("EC3_DISPLAY", "headless", 1);
        setenv("EC3_SCREEN_SIZE", "640x480", 1);
        unsetenv("EC3_EVENT_SCRIPT");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        ASSERT_NE(Screen_Pixels(), nullptr);
        pxBgc(WHITE_CI);
        pxCls();
        pxFgc(BLACK_CI);
    }
    void TearDown() override { Exit_Grafik_Mode(); }

    static std::vector<uint32_t> Snapshot() {
        const uint32_t* p = Screen_Pixels();
        return std::vector<uint32_t>(p, p + static_cast<size_t>(NPIXEL_X) * NPIXEL_Y);
    }
    // Pixels of the colour inside the inclusive rectangle.
    static int Count(uint32_t rgb, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) == rgb;
        }
        return n;
    }
    static int Count(uint32_t rgb) { return Count(rgb, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }
    // Pixels that are not white inside the inclusive rectangle.
    static int Ink(int x1, int y1, int x2, int y2) {
        return (x2 - x1 + 1) * (y2 - y1 + 1) - Count(0xFFFFFF, x1, y1, x2, y2);
    }
    // Bounding box of the pixels that are not white; false when there are none.
    static bool Ink_Box(int& x1, int& y1, int& x2, int& y2) {
        x1 = y1 = 1 << 30;
        x2 = y2 = -1;
        for (int y = 0; y < NPIXEL_Y; ++y) {
            for (int x = 0; x < NPIXEL_X; ++x) {
                if (Screen_Pixel(x, y) == 0xFFFFFF) continue;
                x1 = std::min(x1, x);
                y1 = std::min(y1, y);
                x2 = std::max(x2, x);
                y2 = std::max(y2, y);
            }
        }
        return x2 >= 0;
    }
};
