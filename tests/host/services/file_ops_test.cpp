// File copy, removal and the opener of outside data.

#include "host/services/file_ops.h"

#include "support/fifo.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(KWSCopyFile, CopiesBytesAndPermissions) {
    Scratch_Dir       dir;
    const std::string bytes("Zeile 1\r\n\xAE"
                            "Text\xAF\n\0binary",
                            23);
    ASSERT_TRUE(Write_File(dir / "a.XPR", bytes));
    ASSERT_EQ(chmod((dir / "a.XPR").c_str(), 0640), 0);
    EXPECT_NE(KWSCopyFile((dir / "a.XPR").c_str(), (dir / "b.XPR").c_str(), 0), 0);
    EXPECT_EQ(Read_File(dir / "b.XPR"), bytes);
    struct stat s {};
    ASSERT_EQ(stat((dir / "b.XPR").c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0640u);
}

TEST(KWSCopyFile, ExistingTargetAndSameFile) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "a", "new"));
    ASSERT_TRUE(Write_File(dir / "b", "old"));
    EXPECT_EQ(KWSCopyFile((dir / "a").c_str(), (dir / "b").c_str(), 1), 0);
    EXPECT_EQ(Read_File(dir / "b"), "old");
    EXPECT_NE(KWSCopyFile((dir / "a").c_str(), (dir / "b").c_str(), 0), 0);
    EXPECT_EQ(Read_File(dir / "b"), "new");
    // Copying a file onto itself must not empty it.
    EXPECT_EQ(KWSCopyFile((dir / "a").c_str(), (dir / "./a").c_str(), 0), 0);
    EXPECT_EQ(Read_File(dir / "a"), "new");
}

TEST(KWSCopyFile, MissingSourceOrNames) {
    Scratch_Dir dir;
    EXPECT_EQ(KWSCopyFile((dir / "none").c_str(), (dir / "b").c_str(), 0), 0);
    EXPECT_FALSE(File_Exists(dir / "b"));
    EXPECT_EQ(KWSCopyFile(nullptr, (dir / "b").c_str(), 0), 0);
    EXPECT_EQ(KWSCopyFile((dir / "b").c_str(), nullptr, 0), 0);
    EXPECT_EQ(KWSCopyFile(dir.path().c_str(), (dir / "b").c_str(), 0), 0); // a folder
}

TEST(KWSCopyFile, AFifoAsTheSourceIsRefusedWithoutBlocking) {
    Scratch_Dir dir;
    ASSERT_TRUE(Make_Fifo(dir / "a.XPR"));
    int copied = -1;
    EXPECT_TRUE(Returns_Without_Blocking(
        [&] { copied = KWSCopyFile((dir / "a.XPR").c_str(), (dir / "b.XPR").c_str(), 0); },
        {dir / "a.XPR"}));
    EXPECT_EQ(copied, 0);
    EXPECT_FALSE(File_Exists(dir / "b.XPR"));
}

TEST(KWSRemoveFile, FilesOnly) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "x.TMP", "x"));
    ASSERT_EQ(mkdir((dir / "sub").c_str(), 0700), 0);
    EXPECT_EQ(KWSRemoveFile((dir / "x.TMP").c_str(), 0), 1);
    EXPECT_FALSE(File_Exists(dir / "x.TMP"));
    EXPECT_EQ(KWSRemoveFile((dir / "x.TMP").c_str(), 0), 0);
    EXPECT_EQ(KWSRemoveFile((dir / "sub").c_str(), 0), 0);
    EXPECT_TRUE(File_Exists(dir / "sub"));
    EXPECT_EQ(KWSRemoveFile(nullptr, 0), 0);
}

TEST(HostOpenUntrusted, OpensRegularFilesOnly) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "echt", "Inhalt"));
    ASSERT_EQ(symlink((dir / "echt").c_str(), (dir / "link").c_str()), 0);
    ASSERT_TRUE(Make_Fifo(dir / "fifo"));
    struct Case {
        std::string name;
        bool        opens;
    };
    const Case kCases[] = {{dir / "echt", true},  {dir / "link", false}, {dir / "fifo", false},
                           {dir.path(), false},   {"/dev/zero", false},  {dir / "none", false},
                           {std::string(), false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        FILE* f = nullptr;
        // A FIFO without a writer would block an ordinary open for good.
        EXPECT_TRUE(Returns_Without_Blocking([&] { f = Host_Open_Untrusted(c.name.c_str()); },
                                             {dir / "fifo"}));
        EXPECT_EQ(f != nullptr, c.opens);
        if (!f) continue;
        char buffer[16] = {};
        EXPECT_EQ(fread(buffer, 1, sizeof buffer, f), 6u);
        EXPECT_STREQ(buffer, "Inhalt");
        fclose(f);
    }
    EXPECT_EQ(Host_Open_Untrusted(nullptr), nullptr);
}
