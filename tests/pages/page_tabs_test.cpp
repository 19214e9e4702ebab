// The page tabs in the built program: a click on a tab is taken whatever the
// pointer crossed before it. On the forces page the pointer that moves over
// the page and then clicks the results tab must open the results page, as a
// click made straight from below the page does.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/gfx/png_file.h"
#include "support/program_session.h"

namespace {

using namespace program_session;

using PageTabs = Program_Session;

constexpr Point kTab_Forces{110, 30}, kTab_Results{200, 30};

std::vector<uint32_t> Pixels(const std::string& path) {
    std::vector<uint32_t> px;
    int                   w = 0, h = 0;
    if (Read_Png_Rgb(path.c_str(), px, w, h) != 0) px.clear();
    return px;
}

} // namespace

TEST_F(PageTabs, ResultsTabTakesTheClickAfterThePointerCrossedTheForcesPage) {
    ASSERT_TRUE(Write_File(dir_ / "pos/DEMO_01.INP",
                           Read_File(EC3_SOURCE_DIR "/examples/demo/DEMO_01.INP")));
    std::string s = "wait 100\n" + Click(kTab_Forces) + "wait 100\nmove 640 1010\n";
    s += "shot forces.png\n" + Click(kTab_Results) + "wait 200\nmove 640 1010\nshot straight.png\n";
    // Over the load table and the sketch, then onto the tab.
    s += Click(kTab_Forces) + "wait 100\nmove 300 183\nwait 50\nmove 640 500\nwait 50\n";
    s += Click(kTab_Results) + "wait 200\nmove 640 1010\nshot crossed.png\n";
    ASSERT_EQ(Run("DEMO", "pos", s + End_Without_Saving()), 0);
    const auto forces = Pixels(dir_ / "forces.png"), straight = Pixels(dir_ / "straight.png"),
               crossed = Pixels(dir_ / "crossed.png");
    ASSERT_FALSE(forces.empty());
    ASSERT_FALSE(straight.empty());
    EXPECT_NE(straight, forces);
    EXPECT_TRUE(crossed == straight);
}
