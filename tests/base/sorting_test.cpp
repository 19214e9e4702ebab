#include "base/sorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

TEST(SortDoubles, AscendingAndDescendingLikeAnExactSortForDistinctValues) {
    const std::vector<double> input = {3.5, -1.0, 8.25, 0.0, 2.0, 100.0, -7.5};
    std::vector<double>       up = input, down = input;
    Sort_Doubles(static_cast<int>(up.size()), up.data(), 1);
    Sort_Doubles(static_cast<int>(down.size()), down.data(), 0);
    std::vector<double> expect = input;
    std::sort(expect.begin(), expect.end());
    EXPECT_EQ(up, expect);
    std::sort(expect.begin(), expect.end(), std::greater<double>());
    EXPECT_EQ(down, expect);
}

TEST(SortDoubles, ValuesWithinTheToleranceCountAsEqual) {
    double v[] = {1.000009, 0.5, 1.000001, 0.9};
    Sort_Doubles(4, v, 1);
    EXPECT_DOUBLE_EQ(v[0], 0.5);
    EXPECT_DOUBLE_EQ(v[1], 0.9);
    // The two near-equal values follow in either order.
    EXPECT_NEAR(v[2], 1.000005, 5e-6);
    EXPECT_NEAR(v[3], 1.000005, 5e-6);
}

TEST(SortIndex, PermutesTheIndexAndLeavesTheKeys) {
    const double keys[] = {3.0, 1.0, 2.0};
    int          index[3] = {-1, -1, -1};
    Sort_Index_By_Key(keys, index, 3);
    EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{1, 2, 0}));
    Sort_Index_By_Key_Dir(3, keys, index, 0);
    EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{0, 2, 1}));
    EXPECT_DOUBLE_EQ(keys[0], 3.0);

    const int ikeys[] = {5, -2, 9, 0};
    int       iindex[4];
    Sort_Index_By_Int_Key(4, ikeys, iindex, 1);
    EXPECT_EQ(std::vector<int>(iindex, iindex + 4), (std::vector<int>{1, 3, 0, 2}));
    Sort_Index_By_Int_Key(4, ikeys, iindex, 0);
    EXPECT_EQ(std::vector<int>(iindex, iindex + 4), (std::vector<int>{2, 0, 3, 1}));
}

TEST(SortUniqueValues, DropsNearDuplicates) {
    double v[] = {3.0, 1.0, 1.00004, 2.0};
    ASSERT_EQ(Sort_Unique_Values(4, v, 1, 4), 3);
    EXPECT_NEAR(v[0], 1.0, 1e-4);
    EXPECT_DOUBLE_EQ(v[1], 2.0);
    EXPECT_DOUBLE_EQ(v[2], 3.0);

    double d[] = {1.0, 3.0, 2.0, 3.0};
    ASSERT_EQ(Sort_Unique_Values(4, d, 0, 2), 3);
    EXPECT_DOUBLE_EQ(d[0], 3.0);
    EXPECT_DOUBLE_EQ(d[1], 2.0);
    EXPECT_DOUBLE_EQ(d[2], 1.0);

    EXPECT_EQ(Sort_Unique_Values(0, d, 1, 2), 0);
}

TEST(SortUniqueValues, ComparesWithThePredecessorNotTheLastKept) {
    // Each step of 0.00004 rounds to 0 at 4 decimals, although 0.00008 lies
    // 0.0001 (rounded) from the kept 0: the chain collapses to one value.
    double v[] = {0.00008, 0.0, 0.00004};
    EXPECT_EQ(Sort_Unique_Values(3, v, 1, 4), 1);
    EXPECT_DOUBLE_EQ(v[0], 0.0);
}

TEST(SortPairs, SortsValuesWithKeysAndOrdersRunsOfEqualKeys) {
    double keys[] = {2.0, 1.0, 2.0, 1.0, 3.0};
    double values[] = {9.0, 8.0, 4.0, 5.0, 1.0};
    Sort_Pairs(5, keys, 1, values, 1, 3);
    EXPECT_EQ(std::vector<double>(keys, keys + 5), (std::vector<double>{1, 1, 2, 2, 3}));
    EXPECT_EQ(std::vector<double>(values, values + 5), (std::vector<double>{5, 8, 4, 9, 1}));

    // Descending keys; a run at the very end is ordered too.
    double k2[] = {1.0, 3.0, 1.0004};
    double v2[] = {6.0, 0.0, 7.0};
    Sort_Pairs(3, k2, 0, v2, 1, 3);
    EXPECT_EQ(std::vector<double>(k2, k2 + 3), (std::vector<double>{3.0, 1.0, 1.0004}));
    EXPECT_EQ(std::vector<double>(v2, v2 + 3), (std::vector<double>{0.0, 6.0, 7.0}));
}

TEST(Swap, ExchangesValues) {
    double a = 1.0, b = 2.0;
    Swap_Doubles(a, b);
    EXPECT_DOUBLE_EQ(a, 2.0);
    EXPECT_DOUBLE_EQ(b, 1.0);
    float f = 1.0f, g = 3.0f;
    Swap_Floats(f, g);
    EXPECT_FLOAT_EQ(f, 3.0f);
    EXPECT_FLOAT_EQ(g, 1.0f);
}

} // namespace
