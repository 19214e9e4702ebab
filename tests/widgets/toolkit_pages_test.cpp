// The small toolkit pages: the factor list's layout, the hint manager's
// texts and its button, and the remark sheet driven by an event script.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "base/free_text.h"
#include "sheet_area_fixture.h"
#include "widgets/factor_list.h"
#include "widgets/remark_sheet.h"

namespace {

TEST(FactorList, Layout) {
    Factor_List l;
    ASSERT_NE(Factor_List_Init(&l, 3), nullptr);
    EXPECT_EQ(Factor_List_Width(&l), 8); // empty
    EXPECT_STREQ(l.items[1].description, "Welcher Faktor ?");
    EXPECT_EQ(l.items[2].x, 136);
    EXPECT_EQ(Factor_List_Add(&l, "Teilsicherheitsbeiwert", "g", "M0", "1.00", 6, 63, 5), 0);
    EXPECT_EQ(Factor_List_Add(&l, "", "p", "0", "0.70", 6, 50, 5), 0);
    EXPECT_EQ(l.items[1].x, 8 + 68);
    EXPECT_EQ(Factor_List_Width(&l), 8 + 68 + 55);
    EXPECT_EQ(Factor_List_Add(&l, std::string(300, 'x').c_str(), "a", "b", "c", 0, 10, 0), 0);
    EXPECT_EQ(std::strlen(l.items[2].description), 99u);
    EXPECT_EQ(Factor_List_Add(&l, "full", "a", "", "", 0, 10, 0), 1);
    Factor_List_Clear(&l);
    EXPECT_EQ(l.items, nullptr);
    EXPECT_EQ(Factor_List_Width(&l), 8);
}

class ToolkitPages : public SheetArea {
protected:
    void TearDown() override {
        Remark_Sheet_Reset();
        SheetArea::TearDown();
    }
    // The texts of the area, one a line.
    std::string Texts() const {
        std::string s;
        for (const View_Item* it = View_Area_Slot(area_)->first; it; it = it->next)
            if (it->kind == VI_TEXT && it->text) s += std::string(it->text) + "\n";
        return s;
    }
    void Keep(const char* name) {
        if (const char* keep = getenv("EC3_WIDGET_SHOT_DIR"))
            std::filesystem::copy_file(dir_ / name, std::string(keep) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(ToolkitPages, LegendSkipsItemsWithoutDescription) {
    Page("");
    Factor_Item items[2];
    Factor_List l;
    Factor_List_Init_Separate(&l, 0, nullptr);
    std::memset(items, 0, sizeof items);
    std::strcpy(items[0].symbol, "k");
    std::strcpy(items[1].symbol, "f");
    std::strcpy(items[1].description, "Festigkeit");
    Factor_Legend(10, 20, 2, items);
    EXPECT_EQ(Texts(), "f\nFestigkeit\n");
}

TEST_F(ToolkitPages, HintManager) {
    struct Case {
        int         flags[4];
        const char* verb;
        const char* word;
        const char* button;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, "ist", "keiner", "0 Hinweis wieder aktivieren"},
        {{1, 0, 1, 0}, "sind", "zwei", "2 Hinweise wieder aktivieren"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        Page("");
        int flags[4];
        std::memcpy(flags, c.flags, sizeof flags);
        Hint_Manager_Page(area_, flags, 400);
        const std::string t = Texts();
        EXPECT_NE(t.find(std::string("Programmhinweisen ") + c.verb + "\n"), std::string::npos)
            << t;
        EXPECT_NE(t.find(std::string(c.word) + "\n"), std::string::npos);
        EXPECT_NE(t.find(std::string(c.button) + "\n"), std::string::npos);
        int buttons = 0, active = 0;
        for (const View_Item* it = View_Area_Slot(area_)->first; it; it = it->next)
            if (it->kind == VI_CLICK || it->kind == VI_BUTTON) {
                ++buttons;
                active += it->enabled == nullptr || *it->enabled == 1;
            }
        EXPECT_EQ(active > 0, c.flags[1] == 0);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(ToolkitPages, APressAndARedrawTurnAllHintsOn) {
    // A real page: the button is pressed, the next draw acts on it.
    static int        flags[4] = {0, 1, 0, 1};
    Sheet_Description d;
    Sheet_Page        p;
    Sheet_Description_Init(&d);
    Sheet_Pages_Init(1, &p);
    std::strcpy(d.title, "Programmhinweise");
    d.max_height = 280;
    d.max_width = 400;
    p.draw = [](int area, int) { Hint_Manager_Page(area, flags, 400); };
    // The sheet is centred: its page starts at (208, 180); the button at (302, 310).
    Open("shot hints.png\nclick 400 302\nshot hints_on.png\nkey Esc\n");
    Run_Single_Page_Sheet(&d, &p);
    Keep("hints.png");
    Keep("hints_on.png");
    for (int f : flags) EXPECT_EQ(f, 1);
}

TEST_F(ToolkitPages, RemarkSheet) {
    char* text = Text_Alloc_Copy("Alt", 3);
    Open("click 400 300\nkey Ctrl+End\ntext  neu\nshot remark.png\nclick 606 428\nclick 606 428\n");
    EXPECT_NE(Remark_Sheet(&text), 0);
    Keep("remark.png");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Alt neu");
    Text_Free(text);
    EXPECT_EQ(Remark_Sheet(nullptr), 0);
}

} // namespace
