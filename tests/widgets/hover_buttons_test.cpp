// Buttons with hover pictures and tooltips on a headless sheet, and the
// hover handler that the host calls between user actions.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sheet_area_fixture.h"
#include "views/view_area.h"
#include "views/view_items.h"
#include "widgets/hover.h"
#include "widgets/hover_buttons.h"
#include "widgets/sheet_texts.h"

namespace {

int g_tool_there = 0;
int Tool_There() {
    return g_tool_there;
}

class HoverButtons : public SheetArea {
protected:
    void SetUp() override {
        SheetArea::SetUp();
        Set_Force_Selection_Check(nullptr);
    }
    void TearDown() override {
        Set_Force_Selection_Check(nullptr);
        SheetArea::TearDown();
    }
    const View_Item* Find_Text(const char* text) const {
        for (const View_Item* it = View_Area_Slot(area_)->first; it; it = it->next)
            if (it->kind == VI_TEXT && it->text && strcmp(it->text, text) == 0) return it;
        return nullptr;
    }
    const View_Item* Last_Button() const {
        const View_Item* found = nullptr;
        for (const View_Item* it = View_Area_Slot(area_)->first; it; it = it->next)
            if (it->kind == VI_BUTTON) found = it;
        return found;
    }
    Env_Override pictures_{"EC3_PRIVAT_DATAPATH", EC3_BITMAPS_DIR};
};

} // namespace

TEST(Tooltips, LinesAreSplitAndCounted) {
    char       lines[kTooltip_Lines][kTooltip_Line_Chars + 1];
    const auto long_line = std::string(150, 'x');
    ASSERT_EQ(Tooltip_Split(long_line.c_str(), lines), 2);
    EXPECT_EQ(strlen(lines[0]), 99u);
    EXPECT_EQ(strlen(lines[1]), 51u);
    EXPECT_EQ(Tooltip_Split("1\n2\n3\n4\n5\n6", lines), 5);
    EXPECT_STREQ(lines[4], "5");
}

TEST_F(HoverButtons, TooltipAndHoverPictureComeAndGo) {
    // The text button at content (20, 20)-(139, 37) is screen (120, 120)-(239, 137);
    // the picture button at content (40, 150)-(95, 164) is screen (140, 250)-(195, 264).
    Page("move 180 128\nwait 50\nshot text_on.png\nmove 380 380\nwait 50\nshot off_1.png\n"
         "move 160 257\nwait 50\nshot picture_on.png\nmove 380 380\nwait 50\nshot off_2.png\n"
         "key 13\n",
         true);
    int flag = 0, anchor = 1;
    ASSERT_NE(Bitmap_Text_Button(area_, 20, 20, 120, 0, 0, "Weiter", &flag, 1, &anchor), nullptr);
    Picture_Button(area_, 40, 150, 15, 56, 0, 0, "DorZT.bmp", nullptr, WHITE_CI, &flag, 2, &anchor);
    Tooltip_Set("Querschnitt\naus ZT-SECT", 0, 0);
    View_Area_Layout(area_);
    View_Area_Paint(area_);
    const auto before = Snapshot();
    KWSMessage m;
    InitKWSMessage(&m);
    GetKWSMessage(KWS_MSG_KEY, &m);

    const auto text_on = Shot("text_on.png");
    const auto picture_on = Shot("picture_on.png");
    ASSERT_EQ(text_on.size(), before.size());
    // The hover picture changed the text button and nothing outside it.
    int changed = 0, outside = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (text_on[i] == before[i]) continue;
        const int x = static_cast<int>(i % 800), y = static_cast<int>(i / 800);
        ++changed;
        outside += x < 120 || x > 239 || y < 120 || y > 137;
    }
    EXPECT_GT(changed, 100);
    EXPECT_EQ(outside, 0);
    // The tooltip box of two lines (30 pixels high) ends 5 pixels above the
    // button, beginning at its centre x = 167, framed in dark grey.
    const uint32_t frame = Colour_Rgb(Nearest_RGB_Color(64, 64, 64));
    EXPECT_EQ(picture_on[static_cast<size_t>(245) * 800 + 167], frame);
    EXPECT_EQ(picture_on[static_cast<size_t>(215) * 800 + 170], frame);
    EXPECT_TRUE(Shot("off_1.png") == before);
    EXPECT_TRUE(Shot("off_2.png") == before);
}

TEST_F(HoverButtons, LastRemovalSwitchesTheHandlerOff) {
    Page("", true);
    EXPECT_TRUE(Hover_State_Tables().installed);
    Hover_Table_Add(escape_, area_, 0, 0, 10, 10, &dx_, &dy_);
    EXPECT_EQ(Hover_Table_Remove(), 1);
    EXPECT_TRUE(Hover_State_Tables().installed);
    EXPECT_EQ(Hover_Table_Remove(), 0);
    EXPECT_FALSE(Hover_State_Tables().installed);
}

TEST_F(HoverButtons, ImportHostButtonFollowsTheToolAndTheState) {
    Page("", true);
    int pressed = 0, state = 0;
    Import_Host_Button(10, 40, nullptr, 7, &pressed, &state);
    ASSERT_NE(Find_Text("ZT-"), nullptr);
    ASSERT_NE(Last_Button(), nullptr);
    EXPECT_EQ(*Last_Button()->enabled, 0);

    View_Area_Clear(area_);
    state = 1; // without the selection tool the button stays inactive
    Import_Host_Button(10, 40, nullptr, 7, &pressed, &state);
    EXPECT_EQ(Find_Text("ZT-"), nullptr);
    EXPECT_EQ(*Last_Button()->enabled, 0);

    View_Area_Clear(area_);
    g_tool_there = 1;
    Set_Force_Selection_Check(Tool_There);
    Import_Host_Button(10, 40, nullptr, 7, &pressed, &state);
    EXPECT_EQ(*Last_Button()->enabled, 1);
}
