// The state cells of the sheet fields.

#include "sketch/field_states.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldStates, ResetEmptiesThePool) {
    Take_Sheet_Field_State(1);
    Reset_Sheet_Field_States();
    const Field_State_Pool& p = Sheet_Field_States();
    EXPECT_EQ(p.position, -1);
    for (int c : p.cell) ASSERT_EQ(c, 0);
}

TEST(FieldStates, CellsAreHandedOutInTurnAndWrapAfter999) {
    Reset_Sheet_Field_States();
    Field_State_Pool& p = Sheet_Field_States();
    int*              first = Take_Sheet_Field_State(1);
    EXPECT_EQ(first, &p.cell[0]);
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(Take_Sheet_Field_State(0), &p.cell[1]);
    for (int i = 2; i < 999; ++i) Take_Sheet_Field_State(1);
    EXPECT_EQ(Take_Sheet_Field_State(0), &p.cell[999]);
    EXPECT_EQ(p.position, 999);
    int* again = Take_Sheet_Field_State(0);
    EXPECT_EQ(again, &p.cell[0]);
    EXPECT_EQ(*again, 0); // the new state overwrites the old one
    // A builder locks a field later through its cell.
    *again = 1;
    EXPECT_EQ(p.cell[0], 1);
    Reset_Sheet_Field_States();
}

} // namespace
