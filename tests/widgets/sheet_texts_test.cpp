// Sheet texts and fields on a headless sheet: the width rule, the simple
// fields, the registries and the message channel's sheet lines.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/message.h"
#include "host/gfx/font.h"
#include "sheet_area_fixture.h"
#include "views/screen_utils.h"
#include "views/view_area.h"
#include "views/view_items.h"
#include "widgets/hover.h"
#include "widgets/sheet_texts.h"

namespace {

class SheetTexts : public SheetArea {
protected:
    void SetUp() override {
        SheetArea::SetUp();
        Page("");
    }
    std::vector<const View_Item*> Texts() const {
        std::vector<const View_Item*> out;
        for (const View_Item* it = View_Area_Slot(area_)->first; it; it = it->next)
            if (it->kind == VI_TEXT) out.push_back(it);
        return out;
    }
};

} // namespace

TEST_F(SheetTexts, WidthRule) {
    const int w = Text_Width_In_Font("Wert", 4096);
    ASSERT_GT(w, 0);
    struct Case {
        const char* text;
        int         font;
        int         width;
    };
    const Case cases[] = {{"", 4096, 0},
                          {"", 4096 | 0x10000, 2},
                          {"Wert", 4096, w + 3},
                          {"Wert", 4096 | 0x20000, w + 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.font));
        EXPECT_EQ(Sheet_Text_Width(c.text, c.font), c.width);
    }
    EXPECT_EQ(Sheet_List_Width(nullptr, 0, 0, 4096), 33);
    EXPECT_EQ(Sheet_Draw_Text(10, 20, "Wert", nullptr), w + 3);
    EXPECT_EQ(Sheet_Draw_Bold_Text(10, 40, "", nullptr), 2);
}

TEST_F(SheetTexts, MarkupWidthIsWhatIsDrawn) {
    // A bold segment of one character is measured like the piece it draws.
    Pop_RFont(4096);
    const int a = Text_Width("a"), b = Text_Width("b");
    EXPECT_EQ(Markup_Text_Width("a\xCE"
                                "Bb\xCEr"),
              a + b);
    EXPECT_EQ(Markup_Text_Width("\xCE"
                                "C12 b\xCEr"),
              b);
    Push_RFont();
}

TEST_F(SheetTexts, DensityFieldKeepsItsRange) {
    double rho = 7850.0;
    EXPECT_EQ(Sheet_Density_Field(10, 20, &rho, 1), 79);
    View_Item* field = View_Area_Slot(area_)->last;
    ASSERT_EQ(field->kind, VI_NUMBER);
    ASSERT_NE(field->double_callback, nullptr);
    const double typed[][2] = {{3000, 2200}, {100, 500}, {1200, 1200}};
    for (const auto& t : typed) {
        rho = t[0];
        field->double_callback(&rho);
        EXPECT_EQ(rho, t[1]);
    }
}

TEST_F(SheetTexts, FixedStringFieldCutsOrPads) {
    char a[300] = "abc", b[300] = "abcdefg";
    EXPECT_GT(Sheet_Fixed_String_Field(10, 20, a, 5, 1), 0);
    EXPECT_GT(Sheet_Fixed_String_Field(10, 40, b, 5, 1), 0);
    EXPECT_STREQ(a, "abc  ");
    EXPECT_STREQ(b, "abcde");
    char c[300] = "xyz";
    EXPECT_EQ(Sheet_Fixed_String_Field(10, 60, c, 267, 1), 0);
    EXPECT_EQ(Sheet_Fixed_String_Field(10, 60, c, -1, 1), 0);
    EXPECT_STREQ(c, "xyz");
}

TEST_F(SheetTexts, ShadowsAndFullRegistries) {
    int unused = 4;
    EXPECT_EQ(Sheet_Shadowed_Int(&unused), -99999999);
    int     n[kSheet_Registry_Size + 1] = {};
    double* shadow = Sheet_Int_Shadow(&n[0]);
    ASSERT_NE(shadow, nullptr);
    *shadow = 2.5;
    EXPECT_EQ(Sheet_Int_Shadow(&n[0]), shadow); // the int follows, half away from zero
    EXPECT_EQ(n[0], 3);
    Sheet_Set_Shadowed_Int(&n[0], 7);
    EXPECT_EQ(Sheet_Shadowed_Int(&n[0]), 7);
    for (int i = 1; i < kSheet_Registry_Size; ++i) ASSERT_NE(Sheet_Int_Shadow(&n[i]), nullptr);
    EXPECT_EQ(Sheet_Int_Shadow(&n[kSheet_Registry_Size]), nullptr); // the 100th is refused

    double d[kSheet_Registry_Size + 1] = {};
    for (int i = 0; i < kSheet_Registry_Size; ++i) ASSERT_TRUE(Sheet_Register_Clamp(&d[i], 0, 1));
    double rho = 1000.0;
    Sheet_Density_Field(10, 20, &rho, 1);
    const View_Item* field = View_Area_Slot(area_)->last;
    ASSERT_NE(field->enabled, nullptr);
    EXPECT_EQ(*field->enabled, 0); // shown, not edited
}

TEST_F(SheetTexts, ChannelLinesBecomeTextItemsOfTheArea) {
    Msg_Set_Mode(MSG_MODE_SHEET);
    Msg_Printf("^b^2%s", "Wert 5 % \xCE"
                         "Bfett\xCEr");
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_STREQ(texts[0]->text, "Wert 5 % ");
    EXPECT_STREQ(texts[1]->text, "fett");
    EXPECT_EQ(texts[0]->x, MSG_SHEET_X);
    EXPECT_EQ(texts[0]->y, MSG_SHEET_Y);
    EXPECT_GT(texts[1]->x, texts[0]->x);
    EXPECT_NE(texts[0]->x2, 0); // drawn bold
    EXPECT_EQ(Msg_Channel_State().sheet_y, MSG_SHEET_Y + 8);
}
