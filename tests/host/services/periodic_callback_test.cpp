#include "host/services/periodic_callback.h"

#include <gtest/gtest.h>

namespace {

int  g_calls = 0;
void Count_Call() {
    ++g_calls;
}

TEST(PeriodicCallback, KeepsAndCallsTheInstalledCallback) {
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    EXPECT_EQ(Call_CallSometimesFunc_of_PS(), 0);

    g_calls = 0;
    Set_CallSometimesFunc_to_PS(Count_Call);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Count_Call);
    EXPECT_EQ(Call_CallSometimesFunc_of_PS(), 1);
    EXPECT_EQ(Call_CallSometimesFunc_of_PS(), 1);
    EXPECT_EQ(g_calls, 2);
    Set_CallSometimesFunc_to_PS(nullptr);
}

} // namespace
