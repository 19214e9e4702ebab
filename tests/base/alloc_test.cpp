// Counted allocators: sizes with spare bytes, zero fill, the matrix layout, the
// live-block count, and the end of the run on a failed allocation.

#include "base/alloc.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/message.h"

namespace {

class CountedAlloc : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Spare_Bytes(0);
        Reset_Block_Count();
    }
    void TearDown() override { Set_Spare_Bytes(0); }
};

bool All_Zero(const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i] != 0) return false;
    return true;
}

TEST_F(CountedAlloc, ZeroTotalGivesNullWithoutAllocating) {
    EXPECT_EQ(Counted_Realloc(nullptr, 0, 0), nullptr);
    EXPECT_EQ(Block_Count(), 1); // a null block still counts as handed out

    // An existing block is neither freed nor moved.
    char* p = static_cast<char*>(Counted_Realloc(nullptr, 4, 0));
    memcpy(p, "abc", 4);
    EXPECT_EQ(Counted_Realloc(p, 0, 0), nullptr);
    EXPECT_STREQ(p, "abc");
    EXPECT_EQ(Block_Count(), 2);
    Counted_Free_And_Null(&p);
}

TEST_F(CountedAlloc, ZeroFlagClearsOldContentsOfGrownBlock) {
    unsigned char* p = static_cast<unsigned char*>(Counted_Realloc(nullptr, 8, 0));
    memset(p, 0xAB, 8);
    p = static_cast<unsigned char*>(Counted_Realloc(p, 64, 1));
    EXPECT_TRUE(All_Zero(p, 64));
    EXPECT_EQ(Block_Count(), 1); // growing is not a new block
    Counted_Free_And_Null(&p);
    EXPECT_EQ(Block_Count(), 0);
}

TEST_F(CountedAlloc, SpareBytesAreAddedToEveryRequest) {
    EXPECT_EQ(Set_Spare_Bytes(-5), 0);
    EXPECT_EQ(Set_Spare_Bytes(16), 16);
    // 10 + 16 = 26 bytes: all of them may be written (the sanitizer build
    // checks the bound), and the zero flag clears all of them.
    unsigned char* p = static_cast<unsigned char*>(Counted_Realloc(nullptr, 10, 0));
    memset(p, 0xFF, 26);
    p = static_cast<unsigned char*>(Counted_Realloc(p, 10, 1));
    EXPECT_TRUE(All_Zero(p, 26));
    Counted_Free_And_Null(&p);

    // With spare bytes a request of 0 bytes is a real block.
    void* q = Counted_Realloc(nullptr, 0, 0);
    EXPECT_NE(q, nullptr);
    Counted_Free_And_Null(&q);

    unsigned char* c = static_cast<unsigned char*>(Counted_Calloc(10));
    EXPECT_TRUE(All_Zero(c, 26));
    Counted_Free_And_Null(&c);
    EXPECT_EQ(Block_Count(), 0);
}

TEST_F(CountedAlloc, MatrixIsOneBlockOfRowTableAndRows) {
    EXPECT_EQ(Counted_Alloc_Matrix(nullptr, 3, 0), nullptr);
    EXPECT_EQ(Counted_Alloc_Matrix(nullptr, 0, 3), nullptr);
    EXPECT_EQ(Block_Count(), 0);

    double** m = Counted_Alloc_Matrix(nullptr, 3, 4);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Block_Count(), 1);
    // The doubles start right behind the 3 row pointers, rows without gaps.
    EXPECT_EQ(reinterpret_cast<char*>(m[0]), reinterpret_cast<char*>(m) + 3 * sizeof(double*));
    EXPECT_EQ(m[1], m[0] + 4);
    EXPECT_EQ(m[2], m[0] + 8);
    m[2][3] = 7.0; // the last cell lies inside the block

    // Resizing the same block rebuilds the row table and counts no new block.
    m = Counted_Alloc_Matrix(m, 4, 5);
    EXPECT_EQ(reinterpret_cast<char*>(m[0]), reinterpret_cast<char*>(m) + 4 * sizeof(double*));
    EXPECT_EQ(m[3], m[0] + 15);
    m[3][4] = 1.0;
    EXPECT_EQ(Block_Count(), 1);
    Counted_Free_And_Null(&m);
    EXPECT_EQ(Block_Count(), 0);
}

TEST_F(CountedAlloc, CopyDoublesCountsOnlyANewBlock) {
    const double a[] = {1.5, -2.25, 3.0};
    const double b[] = {4.0, 5.0, 6.0, 7.0, 8.0};
    double*      p = nullptr;
    ASSERT_EQ(Counted_Copy_Doubles(3, &p, a), p);
    EXPECT_EQ(memcmp(p, a, sizeof a), 0);
    EXPECT_EQ(Block_Count(), 1);
    Counted_Copy_Doubles(5, &p, b);
    EXPECT_EQ(memcmp(p, b, sizeof b), 0);
    EXPECT_EQ(Block_Count(), 1);
    Counted_Free_And_Null(&p);
}

TEST_F(CountedAlloc, StrdupCopiesAndCounts) {
    char* s = Counted_Strdup("Kehlnaht «a»");
    EXPECT_STREQ(s, "Kehlnaht «a»");
    EXPECT_EQ(Block_Count(), 1);
    EXPECT_EQ(Counted_Strdup(nullptr), nullptr);
    EXPECT_EQ(Block_Count(), 1);
    Counted_Free_And_Null(&s);
    EXPECT_EQ(Block_Count(), 0);
}

TEST_F(CountedAlloc, FreeAndNullReleasesOnce) {
    int* p = nullptr;
    Counted_Free_And_Null(&p); // a null pointer is left alone
    EXPECT_EQ(Block_Count(), 0);

    p = static_cast<int*>(Counted_Calloc(sizeof(int)));
    Counted_Free_And_Null(&p);
    EXPECT_EQ(p, nullptr);
    Counted_Free_And_Null(&p);
    EXPECT_EQ(Block_Count(), 0);
}

TEST(MemWrappers, ForwardToTheHeap) {
    char* s = MEM_STRDUP("Naht");
    EXPECT_STREQ(s, "Naht");
    MEM_FREE(s);
    EXPECT_EQ(MEM_STRDUP(nullptr), nullptr);
    int* z = static_cast<int*>(MEM_CALLOC(4, sizeof(int)));
    EXPECT_TRUE(All_Zero(z, 4 * sizeof(int)));
    MEM_FREE(z);
}

// ---- A failed counted allocation: the message, then exit code 0. ----

const char* const kOutOfMemory = "Speicher nicht aussreichend!";

// The message goes out in the channel's initial mode.
class CountedAllocFailure : public ::testing::Test {
protected:
    void SetUp() override {
        Msg_Reset();
        Set_Spare_Bytes(0);
    }
};

TEST_F(CountedAllocFailure, NullBlockEndsTheRun) {
    EXPECT_EXIT(Check_Allocation(nullptr), ::testing::ExitedWithCode(0), kOutOfMemory);
}

TEST_F(CountedAllocFailure, MatrixTooLargeForTheAddressSpace) {
    // 2^31 x 2^31 doubles: the size does not fit a size_t. 2^30 x 2^30: it
    // fits but exceeds what any heap can hand out.
    EXPECT_EXIT(Counted_Alloc_Matrix(nullptr, INT_MAX, INT_MAX), ::testing::ExitedWithCode(0),
                kOutOfMemory);
    EXPECT_EXIT(Counted_Alloc_Matrix(nullptr, 1 << 30, 1 << 30), ::testing::ExitedWithCode(0),
                kOutOfMemory);
}

// Limits the child's address space to what it uses now plus headroom, so that
// a request larger than the headroom fails in the heap.
[[maybe_unused]] void Limit_Address_Space(size_t headroom) {
    unsigned long pages = 0;
    FILE*         f = fopen("/proc/self/statm", "r");
    if (!f || fscanf(f, "%lu", &pages) != 1) _exit(3);
    fclose(f);
    const rlim_t  limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + headroom;
    struct rlimit r = {limit, limit};
    if (setrlimit(RLIMIT_AS, &r) != 0) _exit(3);
}

TEST_F(CountedAllocFailure, HeapExhaustedEndsTheRun) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves the address space and reports a failed "
                    "allocation itself";
#else
    constexpr size_t kHeadroom = 64u << 20;
    EXPECT_EXIT(
        {
            Limit_Address_Space(kHeadroom);
            Counted_Realloc(nullptr, INT_MAX, 0);
        },
        ::testing::ExitedWithCode(0), kOutOfMemory);
    EXPECT_EXIT(
        {
            Limit_Address_Space(kHeadroom);
            Counted_Calloc(INT_MAX);
        },
        ::testing::ExitedWithCode(0), kOutOfMemory);
    EXPECT_EXIT(
        {
            Limit_Address_Space(kHeadroom);
            double* p = nullptr;
            Counted_Copy_Doubles(INT_MAX / 8, &p, nullptr);
        },
        ::testing::ExitedWithCode(0), kOutOfMemory);
    EXPECT_EXIT(
        {
            const std::string text(2 * kHeadroom, 'x');
            Limit_Address_Space(kHeadroom);
            Counted_Strdup(text.c_str());
        },
        ::testing::ExitedWithCode(0), kOutOfMemory);
#endif
}

} // namespace
