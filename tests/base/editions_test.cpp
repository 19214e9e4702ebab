// The version text of a program folder.

#include "base/editions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scratch.h"

namespace {

TEST(ProgramVersion, LastAngleBracketOfTheLaterLinesWins) {
    Scratch_Dir  s;
    Env_Override exec("EXEC", (s / "exec").c_str());
    std::filesystem::create_directories(s / "exec/EC3WELD");
    std::filesystem::create_directories(s / "exec/OTHER");
    ASSERT_TRUE(
        Write_File(s / "exec/EC3WELD/VERSION", "Version 7.33\r\nnotes\nrelease <41 and <52\n<6\n"));
    const char* v = Read_Program_Version("EC3WELD");
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v, "Version 7.52");
    ASSERT_TRUE(Write_File(s / "exec/OTHER/VERSION", "Version 2.10\nplain\n"));
    EXPECT_STREQ(Read_Program_Version("OTHER"), "Version 2.10");
    // The folder's name is looked up without regard to case.
    EXPECT_STREQ(Read_Program_Version("other"), "Version 2.10");
    EXPECT_EQ(Read_Program_Version("MISSING"), nullptr);
    Env_Override no_exec("EXEC", nullptr);
    EXPECT_EQ(Read_Program_Version("EC3WELD"), nullptr);
}

} // namespace
