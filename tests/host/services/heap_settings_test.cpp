// The allocator's settings of the programs, as the C library reports its
// heap: a block of a few megabytes comes from the heap, and freeing it keeps
// the heap for the next one. With the library's defaults such a block is a
// mapping of its own, and a freed top of the heap goes back to the system.

#include "host/services/heap_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

TEST(HeapSettings, BlocksOfAFewMegabytesComeFromTheHeapAndStayForReuse) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the sanitizer's allocator or another C library has heaps of its own";
#else
    Host_Keep_Heap_For_Reuse();
    const struct mallinfo2 before = mallinfo2();
    void* volatile block = std::malloc(4u << 20);
    ASSERT_NE(block, nullptr);
    const struct mallinfo2 taken = mallinfo2();
    EXPECT_EQ(taken.hblks, before.hblks) << "the block is a mapping of its own";
    EXPECT_GE(taken.arena, before.arena + (4u << 20));
    std::free(block);
    const struct mallinfo2 freed = mallinfo2();
    EXPECT_EQ(freed.arena, taken.arena) << "the heap gave the block back to the system";
#endif
}
