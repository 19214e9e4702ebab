// Input tables on a headless prop sheet: the row tools at the row limit,
// deleting, the column sort and fill, an edit going on with Down, and the
// slot table.

#include "views/input_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "../host/ui/scripted_screen.h"
#include "host/gfx/sheet_frames.h"
#include "host/ui/events.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

constexpr int kY = 10, kX = 30, kX2 = 300, kRow_H = 20;

// One number field per row, bound to the row's double.
int Paint_Row(int, int area, int x, int y, void* row) {
    View_Area_Add_Number(area, x + 40, y + 15, static_cast<double*>(row), "%8.2f", 4096, 0,
                         nullptr);
    return 0;
}

int Images_Of(int area, int image, int* y = nullptr) {
    int n = 0;
    for (View_Item* it = View_Area_Slot(area)->first; it; it = it->next)
        if (it->kind == VI_TREE_IMAGE && reinterpret_cast<intptr_t>(it->value_or_state) == image) {
            ++n;
            if (y) *y = it->y;
        }
    return n;
}

std::vector<double> Keys(int table) {
    std::vector<double> keys;
    for (void* r = Table_First_Row(table); r; r = Table_Next_Row(table))
        keys.push_back(*static_cast<double*>(r));
    return keys;
}

class InputTable : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        View_Area_Reset_All();
        Input_Table_Reset_All();
    }
    void TearDown() override {
        Input_Table_Reset_All();
        View_Area_Close_All();
        View_Area_Reset_All();
        ScriptedScreen::TearDown();
    }
    // A sheet with an area of 300 x 100 pixels at (100, 100) and a table in
    // it with the load page's row tools.
    int Table(const std::string& script, const std::vector<double>& keys) {
        Open(script);
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
        Set_Prop_Sheet_Edit_Float_Auto_Mode();
        Add_Escape_Area_to_PS(100, 100, 400, 200, 1, 100);
        area_ = View_Area_Open(100, 100, 400, 200, 0, 1);
        Activate_Prop_Sheet();
        const int t = Input_Table_Register(area_, kY, kX, kX2, kRow_H, sizeof(double), Paint_Row);
        Input_Table_Set_Row_Tool(t, TABLE_TOOL_NUMBERS, -3, 10);
        Input_Table_Set_Row_Tool(t, TABLE_TOOL_DELETE, 0, -2);
        Input_Table_Set_Row_Tool(t, TABLE_TOOL_DUPLICATE, 19, -2);
        Input_Table_Set_Row_Tool(t, TABLE_TOOL_APPEND, 3, -2);
        const double zero = 0.0;
        Table_Set_Template_Row(t, &zero);
        for (double k : keys) Table_Append_Row(t, &k);
        Build(t);
        return t;
    }
    void Build(int t) {
        View_Area_Clear(area_);
        Input_Table_Build_Items(t);
        View_Area_Layout(area_);
    }
    int area_ = -1;
};

} // namespace

TEST_F(InputTable, AtTheRowLimitNoDuplicateAndNoAppend) {
    const int t = Table("", std::vector<double>(10000, 1.0));
    Input_Table_Set_Row_Limit(t, 10000);
    Build(t);
    EXPECT_EQ(Images_Of(area_, TREE_IMAGE_DUPLICATE_OFF), 10000);
    EXPECT_EQ(Images_Of(area_, TREE_IMAGE_DUPLICATE), 0);
    EXPECT_EQ(Images_Of(area_, TREE_IMAGE_APPEND), 0);
    Input_Table_Set_Row_Limit(t, 10001);
    Build(t);
    EXPECT_EQ(Images_Of(area_, TREE_IMAGE_DUPLICATE), 10000);
    EXPECT_EQ(Images_Of(area_, TREE_IMAGE_APPEND), 1);
}

TEST_F(InputTable, DeletingTheOnlyRowLeavesTheAppendToolAtTheTop) {
    // The delete icon of row 1: area origin (100, 100) + (x + 0, y - 2) + its middle.
    const int t = Table("shot table.png\nclick 137 116\n", {5.0});
    int       y = 0;
    ASSERT_EQ(Images_Of(area_, TREE_IMAGE_APPEND, &y), 1);
    EXPECT_EQ(y, kY + kRow_H - 2);
    EXPECT_EQ(Input_Table_Mouse(t), 2);
    EXPECT_EQ(Table_Row_Count(t), 0);
    Build(t);
    ASSERT_EQ(Images_Of(area_, TREE_IMAGE_APPEND, &y), 1);
    EXPECT_EQ(y, kY - 2);
}

TEST_F(InputTable, DuplicateAndAppendAddRows) {
    const int t = Table("click 156 136\nclick 150 176\n", {1.0, 2.0});
    EXPECT_EQ(Input_Table_Mouse(t), 2); // duplicate of row 2
    EXPECT_EQ(Keys(t), (std::vector<double>{1.0, 2.0, 2.0}));
    Build(t);
    EXPECT_EQ(Input_Table_Mouse(t), 2); // the append tool below row 3
    EXPECT_EQ(Keys(t), (std::vector<double>{1.0, 2.0, 2.0, 0.0}));
}

TEST_F(InputTable, DownInTheLastVisibleRowEditsTheSameFieldBelowInView) {
    // Rows 1 to 4 are wholly visible (100 pixels); the field of row 4 lies at
    // (100 + 70, 100 + 10 + 3 * 20 + 1 .. 20). A press beside the field ends
    // the edit of row 5.
    const int t = Table("click 175 180\ntext 7\nkey Down\ntext 9\nmove 380 110\ndown\nup\n"
                        "shot down.png\n",
                        std::vector<double>(8, 0.0));
    EXPECT_EQ(Input_Table_Mouse(t), 1);
    EXPECT_EQ(Keys(t), (std::vector<double>{0, 0, 0, 7, 9, 0, 0, 0}));
    // The field below came into view: its bottom (content 110) at the area's
    // bottom (100 pixels high).
    int sx = 0, sy = 0;
    View_Area_Inquire_Scroll(area_, &sx, &sy);
    EXPECT_EQ(sy, 10);
}

TEST_F(InputTable, SortAndFillByColumn) {
    const int t = Table("", {3.0, 1.0, 2.0});
    ASSERT_EQ(Table_Add_Column(t, 100, 0, 0, TABLE_COLUMN_SORT | TABLE_COLUMN_FILL, nullptr, 0), 1);
    EXPECT_EQ(Input_Table_Column_Format(t, 0), "%14.8f");
    Input_Table_Sort_Column(t, 0, 1);
    EXPECT_EQ(Keys(t), (std::vector<double>{1, 2, 3}));
    Input_Table_Sort_Column(t, 0, 0);
    EXPECT_EQ(Keys(t), (std::vector<double>{3, 2, 1}));

    for (double k : {0.0, 0.0, 0.0, 0.0}) Table_Append_Row(t, &k);
    Input_Table_Fill_Rows(t, 0, 0, 3, 5, 10, 2);
    EXPECT_EQ(Keys(t), (std::vector<double>{3, 2, 10, 12, 14, 0, 0}));
    Input_Table_Fill_Rows(t, 0, 1, 3, 5, 1, 0.5);
    EXPECT_EQ(Keys(t), (std::vector<double>{1, 1.5, 2, 2.5, 3, 3.5, 4}));

    const std::string longest = "%14.8f" + std::string(29, ' ');
    ASSERT_EQ(longest.size(), 35u);
    EXPECT_EQ(Table_Add_Column(t, 0, 0, 0, 1, (longest + " ").c_str(), 0), 0);
    EXPECT_EQ(Table_Add_Column(t, 0, 0, 0, 1, longest.c_str(), 0), 1);
}

TEST(InputTableRows, AFirstRowAboveTheLastRaisesTheLast) {
    double first = 7, last = 5;
    Input_Table_Order_Fill_Rows(&first, &last, 1);
    EXPECT_EQ(last, 7);
    first = 9;
    Input_Table_Order_Fill_Rows(&first, &last, 2);
    EXPECT_EQ(first, 7);
}

TEST(InputTableSlots, BadIndexesDoNothingAndA56thTableIsRefused) {
    Input_Table_Reset_All();
    const double v = 1.0;
    for (int bad : {-1, 55}) {
        Table_Append_Row(bad, &v);
        Input_Table_Build_Items(bad);
        EXPECT_EQ(Table_Row_Count(bad), 0);
        EXPECT_EQ(Table_First_Row(bad), nullptr);
        EXPECT_EQ(Input_Table_Mouse(bad), 0);
    }
    for (int i = 0; i < 55; ++i) ASSERT_EQ(Input_Table_Register(0, 0, 0, 1, 1, 8, nullptr), i);
    EXPECT_EQ(Input_Table_Register(0, 0, 0, 1, 1, 8, nullptr), -1);
    Input_Table_Release(7);
    EXPECT_EQ(Input_Table_Register(0, 0, 0, 1, 1, 8, nullptr), 7);
    Input_Table_Reset_All();
}

// Up and Down move the edit one row, scrolling the area as needed: down
// through all eight rows (four are in view) and up again to the first, each
// row typed on the way.
TEST_F(InputTable, UpAndDownMoveOneRowScrollingAsNeeded) {
    std::string s = "click 175 120\n";
    for (int k = 1; k <= 8; ++k) s += "text " + std::to_string(k) + "\nkey Down\n";
    s += "click 175 100\n"; // nothing below row 8: the edit ended there; a new one
    const int t = Table(s, std::vector<double>(8, 0.0));
    EXPECT_EQ(Input_Table_Mouse(t), 1);
    EXPECT_EQ(Keys(t), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Row 8's field (content y 165) at the bottom of the 100 pixels.
    int sx = 0, sy = 0;
    View_Area_Inquire_Scroll(area_, &sx, &sy);
    EXPECT_EQ(sy, 70);

    // Row 8 is now at screen y 100 + 165 - 70; up from there to row 1.
    std::string up = "click 175 190\ntext 18\n";
    for (int k = 7; k >= 1; --k) up += "key Up\ntext " + std::to_string(10 + k) + "\n";
    up += "key Up\n"; // nothing above row 1: the edit ends
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Events_Reset();
    View_Area_Close_All();
    View_Area_Reset_All();
    Input_Table_Reset_All();
    const int u = Table(up, std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8});
    View_Area_Scroll_By(area_, &sx, &sy);
    View_Area_Layout(area_);
    EXPECT_EQ(Input_Table_Mouse(u), 1);
    EXPECT_EQ(Keys(u), (std::vector<double>{11, 12, 13, 14, 15, 16, 17, 18}));
    View_Area_Inquire_Scroll(area_, &sx, &sy);
    EXPECT_EQ(sy, 12); // row 1's field (content y 25) 13 pixels below the top
}
