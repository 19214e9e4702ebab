// A headless screen driven by an event script, for the tests of the sheets:
// opened on a script text, closed again (with every sheet removed and the
// event state reset) after each test.
#pragma once

#include "host/gfx/colour.h"
#include "host/gfx/png_file.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

class ScriptedScreen : public ::testing::Test {
protected:
    void SetUp() override {
        Events_Reset();
        Init_Prop_Sheets();
    }
    void TearDown() override {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        unsetenv("EC3_EVENT_SCRIPT");
    }
    // Opens the headless screen (800 x 600, white) on this script.
    void Open(const std::string& script) {
        const std::string path = dir_ / "session.txt";
        ASSERT_TRUE(Write_File(path, script));
        unsetenv("EC3_DISPLAY");
        setenv("EC3_EVENT_SCRIPT", path.c_str(), 1);
        setenv("EC3_SCREEN_SIZE", "800x600", 1);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        ASSERT_TRUE(Screen_Is_Headless());
        pxBgc(WHITE_CI);
        pxCls();
    }
    static std::vector<uint32_t> Snapshot() {
        const uint32_t* p = Screen_Pixels();
        return std::vector<uint32_t>(p, p + static_cast<size_t>(NPIXEL_X) * NPIXEL_Y);
    }
    // Pixels of the colour inside the inclusive rectangle.
    static int Count(uint32_t rgb, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) == rgb;
        return n;
    }
    // A shot the script took, as pixels.
    std::vector<uint32_t> Shot(const std::string& name) {
        std::vector<uint32_t> px;
        int                   w = 0, h = 0;
        EXPECT_EQ(Read_Png_Rgb((dir_ / name).c_str(), px, w, h), 0) << name;
        return px;
    }
    static int Count_In(const std::vector<uint32_t>& px, uint32_t rgb, int x1, int y1, int x2,
                        int y2) {
        int n = 0;
        if (px.empty()) return 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += px[static_cast<size_t>(y) * 800 + x] == rgb;
        return n;
    }
    Scratch_Dir dir_;
};
