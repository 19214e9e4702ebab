#include "base/ptr_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

int g_items[64];

void* Item(int i) {
    return &g_items[i];
}

struct ArrayFixture : ::testing::Test {
    PtrArray a{};
    void     SetUp() override { ASSERT_EQ(PtrArray_Init(&a, 0), 1); }
    void     TearDown() override { PtrArray_Clear(&a); }
    void     Fill(int n) {
            for (int i = 0; i < n; ++i) PtrArray_Set(&a, i, Item(i));
    }
};

using PtrArrayTest = ArrayFixture;

TEST_F(PtrArrayTest, SetBeyondCapacityGrowsToIndexPlusOneThenByTen) {
    EXPECT_EQ(PtrArray_Set(&a, 25, Item(25)), nullptr);
    EXPECT_EQ(PtrArray_Capacity(&a), 26);
    EXPECT_EQ(PtrArray_Count(&a), 26);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(PtrArray_Get(&a, i), nullptr) << i;
    EXPECT_EQ(PtrArray_Get(&a, 25), Item(25));

    PtrArray_Set(&a, 26, Item(26));
    EXPECT_EQ(PtrArray_Capacity(&a), 36);
    EXPECT_EQ(PtrArray_Count(&a), 27);
    // The slots beyond the count stay null.
    for (int i = 27; i < 36; ++i) EXPECT_EQ(a.items[i], nullptr) << i;
}

TEST_F(PtrArrayTest, SetReturnsThePreviousItemAndRefusesNegativeIndex) {
    PtrArray_Set(&a, 3, Item(3));
    EXPECT_EQ(PtrArray_Set(&a, 3, Item(4)), Item(3));
    EXPECT_EQ(PtrArray_Get(&a, 3), Item(4));
    EXPECT_EQ(PtrArray_Set(&a, -1, Item(1)), nullptr);
    EXPECT_EQ(PtrArray_Count(&a), 4);
}

TEST_F(PtrArrayTest, InsertIntoFullArrayGrowsByTenAndShiftsUp) {
    ASSERT_EQ(PtrArray_Reserve(&a, 10), 1);
    Fill(10);
    ASSERT_EQ(PtrArray_Capacity(&a), 10);
    EXPECT_EQ(PtrArray_Insert(&a, 0, Item(40)), Item(40));
    EXPECT_EQ(PtrArray_Capacity(&a), 20);
    EXPECT_EQ(PtrArray_Count(&a), 11);
    EXPECT_EQ(PtrArray_Get(&a, 0), Item(40));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(PtrArray_Get(&a, i + 1), Item(i)) << i;
}

TEST_F(PtrArrayTest, InsertAtOrBeyondTheEndStoresLikeSet) {
    Fill(2);
    PtrArray_Insert(&a, 2, Item(2));
    EXPECT_EQ(PtrArray_Count(&a), 3);
    PtrArray_Insert(&a, 6, Item(6));
    EXPECT_EQ(PtrArray_Count(&a), 7);
    EXPECT_EQ(PtrArray_Get(&a, 5), nullptr);
    EXPECT_EQ(PtrArray_Get(&a, 6), Item(6));
    EXPECT_EQ(PtrArray_Insert(&a, -1, Item(1)), nullptr);
}

TEST_F(PtrArrayTest, RemoveShiftsDownAndClearsTheVacatedSlot) {
    Fill(4);
    EXPECT_EQ(PtrArray_Remove(&a, 1), Item(1));
    ASSERT_EQ(PtrArray_Count(&a), 3);
    EXPECT_EQ(PtrArray_Get(&a, 1), Item(2));
    EXPECT_EQ(a.items[3], nullptr);

    EXPECT_EQ(PtrArray_Remove(&a, 2), Item(3));
    EXPECT_EQ(a.items[2], nullptr);
    EXPECT_EQ(PtrArray_Count(&a), 2);

    EXPECT_EQ(PtrArray_Remove(&a, 2), nullptr); // index == count
    EXPECT_EQ(PtrArray_Remove(&a, -1), nullptr);
    EXPECT_EQ(PtrArray_Count(&a), 2);
}

TEST_F(PtrArrayTest, ReserveCutsToExactlyTheGivenSlots) {
    Fill(5);
    ASSERT_EQ(PtrArray_Reserve(&a, 3), 1);
    EXPECT_EQ(PtrArray_Count(&a), 3);
    EXPECT_EQ(PtrArray_Capacity(&a), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PtrArray_Get(&a, i), Item(i));

    ASSERT_EQ(PtrArray_Reserve(&a, 0), 1);
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(PtrArray_Count(&a), 0);
    EXPECT_EQ(PtrArray_Capacity(&a), 0);
}

TEST(PtrArrayNew, StartsEmptyWithNullSlots) {
    PtrArray* a = PtrArray_New(4);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(PtrArray_Count(a), 0);
    EXPECT_EQ(PtrArray_Capacity(a), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a->items[i], nullptr);
    EXPECT_EQ(PtrArray_Get(a, 0), nullptr);
    PtrArray_Delete(a);

    PtrArray* empty = PtrArray_New(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->items, nullptr);
    EXPECT_EQ(PtrArray_Capacity(empty), 0);
    PtrArray_Delete(empty);
    EXPECT_EQ(PtrArray_Count(nullptr), 0);
}

int Compare_Ints(const void* x, const void* y) {
    return *static_cast<const int*>(x) - *static_cast<const int*>(y);
}

TEST_F(PtrArrayTest, SortPutsNullItemsLast) {
    int x = 7, y = 3;
    PtrArray_Set(&a, 0, &x);
    PtrArray_Set(&a, 2, &y); // [x, null, y]
    PtrArray_Set(&a, 3, nullptr);
    ASSERT_EQ(PtrArray_Count(&a), 4);
    PtrArray_Sort(&a, Compare_Ints);
    EXPECT_EQ(PtrArray_Get(&a, 0), &y);
    EXPECT_EQ(PtrArray_Get(&a, 1), &x);
    EXPECT_EQ(PtrArray_Get(&a, 2), nullptr);
    EXPECT_EQ(PtrArray_Get(&a, 3), nullptr);
}

// Key comparator: receives the address of the item and the address of the key.
int Compare_Item_Key(const void* item_address, const void* key_address) {
    const int item = **static_cast<const int* const*>(item_address);
    const int key = **static_cast<const int* const*>(key_address);
    return item - key;
}

TEST_F(PtrArrayTest, BsearchFindsItemsAndInsertionIndexes) {
    static const int values[] = {10, 20, 30, 40, 50, 60, 70};
    for (int i = 0; i < 7; ++i) PtrArray_Set(&a, i, const_cast<int*>(&values[i]));
    // Every key from 5 to 75: found items sit at their index; missing keys get
    // the index std::lower_bound gives, the place where they would be inserted.
    for (int key = 5; key <= 75; ++key) {
        SCOPED_TRACE(key);
        int       at = -7;
        void*     hit = PtrArray_Bsearch(&a, &key, Compare_Item_Key, &at);
        const int expect = static_cast<int>(std::lower_bound(values, values + 7, key) - values);
        EXPECT_EQ(at, expect);
        if (key % 10 == 0) {
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(*static_cast<int*>(hit), key);
        } else {
            EXPECT_EQ(hit, nullptr);
        }
    }
}

TEST_F(PtrArrayTest, BsearchOnEmptyAndEndCases) {
    int key = 5, at = -1;
    EXPECT_EQ(PtrArray_Bsearch(&a, &key, Compare_Item_Key, &at), nullptr);
    EXPECT_EQ(at, 0);
    int v[2] = {10, 20};
    PtrArray_Set(&a, 0, &v[0]);
    PtrArray_Set(&a, 1, &v[1]);
    key = 25;
    EXPECT_EQ(PtrArray_Bsearch(&a, &key, Compare_Item_Key, &at), nullptr);
    EXPECT_EQ(at, 2); // above the last: the count
    key = 1;
    EXPECT_EQ(PtrArray_Bsearch(&a, &key, Compare_Item_Key, &at), nullptr);
    EXPECT_EQ(at, 0); // below the first
    key = 15;
    EXPECT_EQ(PtrArray_Bsearch(&a, &key, Compare_Item_Key, &at), nullptr);
    EXPECT_EQ(at, 1); // between: the index of the larger one
}

int Match_Int(const void* item, const void* key) {
    return item && *static_cast<const int*>(item) == *static_cast<const int*>(key);
}

TEST_F(PtrArrayTest, LinearSearchesStopAtTheFirstHit) {
    int v[4] = {4, 8, 8, 2};
    for (int i = 0; i < 4; ++i) PtrArray_Set(&a, i, &v[i]);
    int key = 8, at = -1;
    EXPECT_EQ(PtrArray_Find(&a, &key, Match_Int, &at), &v[1]);
    EXPECT_EQ(at, 1);
    EXPECT_EQ(PtrArray_Find_Equal(&a, &key, Compare_Item_Key, &at), &v[1]);
    EXPECT_EQ(at, 1);
    key = 9;
    EXPECT_EQ(PtrArray_Find(&a, &key, Match_Int, &at), nullptr);
    EXPECT_EQ(at, 4);
    EXPECT_EQ(PtrArray_Find_Equal(&a, &key, Compare_Item_Key, &at), nullptr);
    EXPECT_EQ(at, 4);

    PtrArray empty{};
    EXPECT_EQ(PtrArray_Find(&empty, &key, Match_Int, &at), nullptr);
    EXPECT_EQ(at, 0);
}

} // namespace
