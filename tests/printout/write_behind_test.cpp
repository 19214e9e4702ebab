// The early writing of a long printout: the file holds every byte written,
// in order, after the helper flushed and dropped steps of it while it was
// written, and the printout's own descriptor still flushes cleanly; a memory
// stream, a pipe and no stream are left alone.

#include "printout/write_behind.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch.h"

namespace {

// Chunks of a printout's size with bytes that tell their place apart.
std::string Chunk(int i) {
    std::string c(60000 + i % 7 * 1000, ' ');
    for (size_t k = 0; k < c.size(); ++k) c[k] = static_cast<char>('a' + (i * 31 + k) % 26);
    return c;
}

} // namespace

TEST(WriteBehind, EveryByteReachesTheFile) {
    Scratch_Dir       dir;
    const std::string name = dir / "long.zoz";
    FILE*             f = fopen(name.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::vector<char> buffer(1 << 18);
    setvbuf(f, buffer.data(), _IOFBF, buffer.size());
    std::string expected;
    {
        // A printout's steps are larger; the way is the same.
        const long long       step = 1 << 20;
        Printout_Write_Behind early(f, step);
        for (int i = 0; expected.size() < 6 * static_cast<size_t>(step); ++i) {
            const std::string c = Chunk(i);
            ASSERT_EQ(fwrite(c.data(), 1, c.size(), f), c.size());
            expected += c;
            early.Step();
        }
        // The helper has had its wake-ups; it flushes on its own time.
        for (int wait = 0; wait < 200 && early.Flushed() < 4 * step; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_GE(early.Flushed(), 4 * step);
    }
    EXPECT_EQ(fflush(f), 0);
    EXPECT_EQ(fsync(fileno(f)), 0);
    ASSERT_EQ(fclose(f), 0);
    EXPECT_EQ(Read_File(name), expected);
}

TEST(WriteBehind, StreamsWithoutARegularFileAreLeftAlone) {
    {
        Printout_Write_Behind none(nullptr, 1);
        none.Step();
        EXPECT_EQ(none.Flushed(), 0);
    }

    char*  text = nullptr;
    size_t size = 0;
    FILE*  memory = open_memstream(&text, &size);
    ASSERT_NE(memory, nullptr);
    {
        Printout_Write_Behind in_memory(memory, 1);
        fputs("some text", memory);
        in_memory.Step();
        EXPECT_EQ(in_memory.Flushed(), 0);
    }
    fclose(memory);
    EXPECT_EQ(size, 9u);
    free(text);

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    FILE* out = fdopen(ends[1], "w");
    ASSERT_NE(out, nullptr);
    {
        Printout_Write_Behind piped(out, 1);
        fputs("abc", out);
        fflush(out);
        piped.Step();
        EXPECT_EQ(piped.Flushed(), 0);
    }
    fclose(out);
    char got[4] = {};
    EXPECT_EQ(read(ends[0], got, 3), 3);
    EXPECT_STREQ(got, "abc");
    close(ends[0]);
}
