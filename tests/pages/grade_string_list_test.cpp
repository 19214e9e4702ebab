// The steel grades of a list of ids in a sheet's string list.

#include "pages/grade_string_list.h"

#include <gtest/gtest.h>

#include "host/gfx/colour.h"
#include "host/ui/prop_sheet.h"

namespace {

class GradeStringList : public ::testing::Test {
protected:
    void TearDown() override { Reset_Steel_Grades(); }
};

Steel_Grade User_Grade(int number, const char* name, double f_y1) {
    Steel_Grade g{};
    g.id = number;
    g.name = name;
    g.E = 200000.0;
    g.G = 77000.0;
    g.nu = 0.3;
    g.f_y1 = f_y1;
    g.f_y2 = f_y1 - 20.0;
    g.t1 = 16.0;
    g.t_max = 100.0;
    g.f_u = 500.0;
    return g;
}

} // namespace

// The names in the list's order, in black, and the position of the chosen id.
TEST_F(GradeStringList, NamesInOrderAndThePreselectedPosition) {
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 300, 200, 1, 0, "Stahl", 4, 1);
    int       selection = -1;
    const int list = Add_Stringlist_to_PS(10, 40, 20, &selection);
    ASSERT_NE(list, 0);
    Steel_Grade   g = User_Grade(7, "Sonderstahl", 300.0);
    const int32_t user = Put_User_Steel_Grade(&g);
    const int32_t ids[] = {0x10005, 5, user, 0x8009, 0x10035, 0x10005};
    const char*   names[] = {"S235", "S235 (St37)", "Sonderstahl", "?????", "?????", "S235"};
    EXPECT_EQ(Fill_Steel_Grade_Stringlist(list, ids, 6, 0x10005), 5); // the last of two
    for (int i = 0; i < 6; ++i) {
        int colour = -1;
        EXPECT_STREQ(Inquire_Stringlist_Entry_PS(list, i, &colour), names[i]) << i;
        EXPECT_EQ(colour, BLACK_CI);
    }
    EXPECT_EQ(Inquire_Stringlist_Entry_PS(list, 6, nullptr), nullptr);
    EXPECT_EQ(Fill_Steel_Grade_Stringlist(list, ids, 6, 12), 0); // not in the list
    EXPECT_EQ(Fill_Steel_Grade_Stringlist(list, nullptr, 6, 5), 0);
    EXPECT_EQ(Fill_Steel_Grade_Stringlist(list, ids, 0, 5), 0);
    // Only the second full call added: twelve entries.
    EXPECT_STREQ(Inquire_Stringlist_Entry_PS(list, 11, nullptr), "S235");
    EXPECT_EQ(Inquire_Stringlist_Entry_PS(list, 12, nullptr), nullptr);
    Exit_Prop_Sheets();
}
