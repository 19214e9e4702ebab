// Files copied and written in place: a link or a folder is no source, a
// failed copy leaves no target.

#include <gtest/gtest.h>
#include <unistd.h>

#include "base/safe_file.h"
#include "support/scratch.h"

TEST(SafeFile, CopyRefusesLinksAsSource) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "echt", "abc"));
    ASSERT_EQ(symlink((dir / "echt").c_str(), (dir / "link").c_str()), 0);
    EXPECT_EQ(Copy_File_Safely((dir / "link").c_str(), (dir / "ziel").c_str()), 1);
    EXPECT_FALSE(File_Exists(dir / "ziel"));
    EXPECT_EQ(Copy_File_Safely((dir / "echt").c_str(), (dir / "ziel").c_str()), 0);
    EXPECT_EQ(Read_File(dir / "ziel"), "abc");
    EXPECT_EQ(Copy_File_Safely(dir.path().c_str(), (dir / "z2").c_str()), 1); // a folder
}
