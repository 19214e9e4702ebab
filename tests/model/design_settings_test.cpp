// The check context: the code edition handed on to the annex's citations.

#include <gtest/gtest.h>

#include "model/design_settings.h"

TEST(DesignSettings, CheckContextSetsTheCodeEdition) {
    Set_Check_Context(1);
    EXPECT_EQ(Code_Edition_Flag, 1);
    EXPECT_EQ(Frame_Code_Edition_Flag(), 1);
    Set_Check_Context(0);
    EXPECT_EQ(Code_Edition_Flag, 0);
    EXPECT_EQ(Frame_Code_Edition_Flag(), 0);
}
