// The early writing of a long printout: the file holds every byte written,
// in order, after the steps started its writing and dropped what was
// written; a memory stream, a pipe and no stream are left alone.

#include "printout/write_behind.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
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
    std::vector<char> buffer(1 << 20);
    setvbuf(f, buffer.data(), _IOFBF, buffer.size());
    Printout_Write_Behind wb;
    wb.file = f;
    wb.step = 1 << 20; // a printout's steps are larger; the way is the same
    std::string expected;
    // Past four steps, so that steps were dropped as well as started.
    for (int i = 0; expected.size() < static_cast<size_t>(4.5 * wb.step); ++i) {
        const std::string c = Chunk(i);
        ASSERT_EQ(fwrite(c.data(), 1, c.size(), f), c.size());
        expected += c;
        Write_Behind_Step(wb);
    }
    EXPECT_GE(wb.started, 3 * wb.step);
    EXPECT_GT(wb.dropped, 0);
    EXPECT_LE(wb.dropped, wb.started - 2 * wb.step);
    ASSERT_EQ(fclose(f), 0);
    EXPECT_EQ(Read_File(name), expected);
}

TEST(WriteBehind, StreamsWithoutAFileOfTheirOwnAreLeftAlone) {
    Printout_Write_Behind none;
    Write_Behind_Step(none);
    EXPECT_EQ(none.started, 0);

    char*  text = nullptr;
    size_t size = 0;
    FILE*  memory = open_memstream(&text, &size);
    ASSERT_NE(memory, nullptr);
    const std::string big(static_cast<size_t>(kWrite_Behind_Step) + 10, 'x');
    fwrite(big.data(), 1, big.size(), memory);
    Printout_Write_Behind in_memory;
    in_memory.file = memory;
    Write_Behind_Step(in_memory);
    EXPECT_EQ(in_memory.started, 0);
    fclose(memory);
    EXPECT_EQ(size, big.size());
    free(text);

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    FILE* out = fdopen(ends[1], "w");
    ASSERT_NE(out, nullptr);
    Printout_Write_Behind piped;
    piped.file = out;
    fputs("abc", out);
    fflush(out);
    Write_Behind_Step(piped);
    EXPECT_EQ(piped.started, 0);
    fclose(out);
    char got[4] = {};
    EXPECT_EQ(read(ends[0], got, 3), 3);
    EXPECT_STREQ(got, "abc");
    close(ends[0]);
}
