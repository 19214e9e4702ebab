// Word-wrapped text in a view area: one text item a line that is not empty,
// y moved by the step for every line.

#include "pages/wrapped_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../host/ui/scripted_screen.h"
#include "views/screen_utils.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

class WrappedText : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        View_Area_Reset_All();
        Open("");
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
        Activate_Prop_Sheet();
        area_ = View_Area_Open(100, 100, 700, 500, 0, 0);
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        ScriptedScreen::TearDown();
    }
    struct Item {
        std::string text;
        int         x, y;
    };
    std::vector<Item> Items() const {
        std::vector<Item> items;
        for (const View_Item* it = View_Area_Slot(area_)->first; it; it = it->next)
            if (it->kind == VI_TEXT) items.push_back({it->text, it->x, it->y});
        return items;
    }
    int area_ = -1;
};

} // namespace

TEST_F(WrappedText, OneItemALineAndTheStepForEveryLine) {
    int y = 20;
    View_Area_Add_Wrapped_Text(area_, 15, 1000, &y, "erste Zeile\n\ndritte Zeile", 4096, BLACK_CI,
                               14);
    EXPECT_EQ(y, 20 + 3 * 14);
    const std::vector<Item> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "erste Zeile");
    EXPECT_EQ(items[0].x, 15);
    EXPECT_EQ(items[0].y, 20);
    EXPECT_EQ(items[1].text, "dritte Zeile");
    EXPECT_EQ(items[1].y, 48);
}

TEST_F(WrappedText, WrapsAtTheWidthOfItsFont) {
    const std::string text = "aaaa bbbb cccc dddd";
    // Room for "aaaa bbbb " and not for "aaaa bbbb c".
    const int width = Text_Width_In_Font("aaaa bbbb ", 4096);
    ASSERT_GT(width, 0) << "the raster font is not there";
    ASSERT_GT(Text_Width_In_Font("aaaa bbbb c", 4096), width);
    int y = 0;
    View_Area_Add_Wrapped_Text(area_, 0, width, &y, text.c_str(), 4096, BLACK_CI, 10);
    const std::vector<Item> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "aaaa bbbb ");
    EXPECT_EQ(items[1].text, "cccc dddd");
    EXPECT_EQ(y, 20);
    // Nothing for a null text; a bad area adds nothing but y moves.
    View_Area_Add_Wrapped_Text(area_, 0, width, &y, nullptr, 4096, BLACK_CI, 10);
    EXPECT_EQ(y, 20);
    View_Area_Add_Wrapped_Text(-1, 0, width, &y, "x\ny", 4096, BLACK_CI, 10);
    EXPECT_EQ(y, 40);
}
