// Files copied and written in place: a link or a folder is no source, a
// failed copy leaves no target.

#include <gtest/gtest.h>
#include <sys/stat.h>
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

// The installation's and the position's files may be links to regular files;
// files of shared folders may not. Neither opener waits on a FIFO or opens a
// folder.
TEST(SafeFile, RegularOpenerFollowsLinksTheUntrustedOneDoesNot) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "echt", "abc"));
    ASSERT_EQ(symlink((dir / "echt").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    FILE* f = Open_Regular_For_Reading((dir / "link").c_str());
    ASSERT_NE(f, nullptr);
    char buffer[4] = {};
    EXPECT_EQ(fread(buffer, 1, 3, f), 3u);
    EXPECT_STREQ(buffer, "abc");
    fclose(f);
    EXPECT_EQ(Open_Untrusted_For_Reading((dir / "link").c_str()), nullptr);
    for (const char* name : {"fifo", ""}) {
        SCOPED_TRACE(name);
        const std::string path = *name ? dir / name : dir.path(); // a FIFO, a folder
        EXPECT_EQ(Open_Regular_For_Reading(path.c_str()), nullptr);
        EXPECT_EQ(Open_Untrusted_For_Reading(path.c_str()), nullptr);
    }
}
