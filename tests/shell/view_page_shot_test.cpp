// A test page with one item of each drawn kind, compared with the picture
// kept in tests/fixtures/views/ (checked by eye once). Set
// EC3_WRITE_VIEWS_FIXTURE to write the picture anew.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../host/ui/scripted_screen.h"
#include "shell/view_area.h"
#include "shell/view_items.h"

namespace {

const std::string kFixture = std::string(EC3_FIXTURES_DIR) + "/views/item_page.png";

class ViewPageShot : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        View_Area_Reset_All();
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        ScriptedScreen::TearDown();
    }
};

void Owner_Paint(int x1, int y1, int x2, int y2, void*) {
    pxFgc(BLUE_CI);
    pxLine(x1, y1, x2, y2);
    pxLine(x1, y2, x2, y1);
}

TEST_F(ViewPageShot, OneItemOfEveryKind) {
    Open("");
    Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Items", 10, 1);
    Activate_Prop_Sheet();
    const int          a = View_Area_Open(100, 100, 450, 450, 1, 1);
    int                on = 1, off = 0, radio = 2, flag = 4, disabled = 0;
    double             value = 12.5;
    char               name[] = "HEB 300      ";
    const Choice_Entry entries[3] = {{BLACK_CI, "S 235"}, {RED_CI, "S 355"}, {BLACK_CI, "S 460"}};
    int                sel = 1;
    View_Area_Add_Text(a, 30, 30, "Normaler Text", 4096, BLACK_CI, 0);
    View_Area_Add_Text(a, 30, 50, "Fetter Text", 4096 | 0x10000, BLACK_CI, 0);
    View_Area_Add_Text(a, 300, 70, "rechtsbündig", 4096 | 0x20000, BLUE_CI, 1);
    View_Area_Add_Line(a, 20, 80, 320, 80, RED_CI);
    View_Area_Add_Box(a, 250, 20, 310, 45, Nearest_RGB_Color(200, 220, 255));
    View_Area_Add_Owner_Draw(a, 250, 90, 310, 120, nullptr, Owner_Paint);
    View_Area_Add_Check(a, 50, 110, "Kehlnaht ringsum", 4096, BLACK_CI, &on, nullptr);
    View_Area_Add_Check(a, 50, 130, nullptr, 4096, BLACK_CI, &off, nullptr);
    View_Area_Add_Radio(a, 50, 155, "Richtungsbezogen", 4096, BLACK_CI, 2, &radio, nullptr);
    View_Area_Add_Radio(a, 50, 175, "Vereinfacht", 4096, BLACK_CI, 3, &radio, &disabled);
    View_Area_Add_Select_Text(a, 200, 155, "Wahl", 4096, BLACK_CI, 0,
                              Nearest_RGB_Color(255, 230, 150), 4, &flag);
    View_Area_Add_Number(a, 50, 210, &value, "%8.2f", 4096, BLACK_CI, nullptr);
    View_Area_Add_Number(a, 200, 210, &value, "%8.2f", 4096, BLACK_CI, &disabled);
    View_Area_Set_Inactive_Text(a, "---");
    View_Area_Add_String(a, 50, 245, name, 4096, BLACK_CI, nullptr);
    View_Area_Add_Choice_List(a, 50, 280, entries, 4096, 8, 3, &sel, nullptr);
    View_Area_Add_Click_Area(a, 0, 0, 10, 10, 1, &flag);
    View_Area_Layout(a);

    const std::string shot = dir_ / "page.png";
    ASSERT_EQ(Screen_Write_Png(shot.c_str()), 0);
    if (getenv("EC3_WRITE_VIEWS_FIXTURE") != nullptr) {
        ASSERT_EQ(Screen_Write_Png(kFixture.c_str()), 0);
        GTEST_SKIP() << "fixture written: " << kFixture;
    }
    std::vector<uint32_t> want, got;
    int                   w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    ASSERT_EQ(Read_Png_Rgb(kFixture.c_str(), want, w1, h1), 0);
    ASSERT_EQ(Read_Png_Rgb(shot.c_str(), got, w2, h2), 0);
    ASSERT_EQ(w1, w2);
    ASSERT_EQ(h1, h2);
    // Font rasterisers may differ in a few edge pixels: allow 1 % of the area.
    int differ = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        const uint32_t p = want[i], q = got[i];
        for (int s = 0; s < 24; s += 8) {
            const int d = static_cast<int>((p >> s) & 0xFF) - static_cast<int>((q >> s) & 0xFF);
            if (d > 24 || d < -24) {
                ++differ;
                break;
            }
        }
    }
    EXPECT_LE(differ, 350 * 350 / 100);
}

} // namespace
