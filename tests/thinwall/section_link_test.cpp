#include <gtest/gtest.h>

#include "thinwall/run_state.h"
#include "thinwall/section_link.h"

namespace {

TEST(SectionLink, TheSolverWritesTheOneComputingSection) {
    Computing_Section*       cs = Get_Computing_Section();
    const DWQB_Section_Link& link = DWQB_Section();
    EXPECT_EQ(link.record, cs);
    EXPECT_EQ(link.flags, &cs->flags);
    EXPECT_EQ(link.cell_count, &cs->cell_count);
    EXPECT_EQ(link.values, cs->values);
}

int  g_calls = 0;
void Count() {
    ++g_calls;
}

TEST(SectionLink, InvalidatorIsInstalledAndGivenBack) {
    DWQB_Invalidate_Fn old = DWQB_Set_Section_Invalidator(Count);
    EXPECT_EQ(DWQB_Section_Invalidator(), &Count);
    EXPECT_EQ(DWQB_Set_Section_Invalidator(old), &Count);
}

TEST(RunState, BufferLimitCapsRequests) {
    const size_t old = DWQB_Set_Buffer_Limit(100);
    EXPECT_TRUE(DWQB_Buffer_Allowed(100));
    EXPECT_FALSE(DWQB_Buffer_Allowed(101));
    EXPECT_EQ(DWQB_Set_Buffer_Limit(0), 100u);
    EXPECT_TRUE(DWQB_Buffer_Allowed(1u << 30)); // no cap
    DWQB_Set_Buffer_Limit(old);
}

} // namespace
