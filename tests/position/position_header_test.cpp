// The position header read from the host's position text file.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "position/position_header.h"
#include "support/fifo.h"
#include "support/scratch.h"

namespace {

struct Header_File {
    std::string path;
    explicit Header_File(const std::string& bytes) {
        char name[] = "/tmp/posheadXXXXXX";
        int  fd = mkstemp(name);
        path = name;
        FILE* f = fdopen(fd, "wb");
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    ~Header_File() { unlink(path.c_str()); }
};

struct Case {
    const char* label;
    std::string bytes;
    int         result;
    const char* number;
    std::string title;
};

TEST(PositionHeader, FormsOfTheFile) {
    const Case kCases[] = {
        {"one line", "12a:Stütze Achse B\n", 0, "12a", "Stütze Achse B"},
        {"one line CRLF", "7:Riegel\r\n", 0, "7", "Riegel"},
        {"one line without colon", "POS1234567\n", 0, "POS123", ""},
        {"number cut to 6", "x\n1234567\nTitel\n", 0, "123456", "Titel"},
        // The second line is read with at most 10 characters; its rest is
        // taken as the third line.
        {"long second line", "x\n123456789012345\nTitel\n", 0, "123456", "12345"},
        {"title cut to 50", "x\n12\n" + std::string(60, 't') + "\n", 0, "12", std::string(50, 't')},
        {"no third line", "x\n12\n", 1, "12", ""},
        {"empty file", "", 1, "", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        Header_File f(c.bytes);
        EXPECT_EQ(Read_Position_Header(f.path.c_str()), c.result);
        EXPECT_STREQ(g_Position_Header.number, c.number);
        EXPECT_EQ(std::string(g_Position_Header.title), c.title);
    }
}

TEST(PositionHeader, MissingFileEmptiesTheHeader) {
    Header_File f("1:A\n");
    Read_Position_Header(f.path.c_str());
    EXPECT_EQ(Read_Position_Header("/nonexistent/dir/STAB_01.TXT"), 1);
    EXPECT_STREQ(g_Position_Header.number, "");
    EXPECT_STREQ(g_Position_Header.title, "");
}

TEST(PositionHeader, LoadBuildsTheNameFromKeyAndFileId) {
    char dir[] = "/tmp/posdirXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    FILE* f = fopen("STAB_03.TXT", "w");
    fputs("5:Pfette\n", f);
    fclose(f);
    EXPECT_EQ(Load_Position_Header("STAB1234", 3), 0);
    EXPECT_STREQ(g_Position_Header.number, "5");
    EXPECT_STREQ(g_Position_Header.title, "Pfette");
    unlink("STAB_03.TXT");
    ASSERT_EQ(chdir(old), 0);
    rmdir(dir);
}

} // namespace

TEST(PositionHeader, AFifoIsRefusedWithoutBlocking) {
    Scratch_Dir dir;
    ASSERT_TRUE(Make_Fifo(dir / "K_07.TXT"));
    int result = 0;
    EXPECT_TRUE(Returns_Without_Blocking(
        [&] { result = Read_Position_Header((dir / "K_07.TXT").c_str()); }, {dir / "K_07.TXT"}));
    EXPECT_EQ(result, 1);
}

// A link in the text file's place counts as missing, like any file that is
// not a regular one: it is not followed.
TEST(PositionHeader, ALinkIsNotFollowed) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "echt.TXT", "5:Pfette\n"));
    ASSERT_EQ(symlink((dir / "echt.TXT").c_str(), (dir / "K_07.TXT").c_str()), 0);
    EXPECT_EQ(Read_Position_Header((dir / "K_07.TXT").c_str()), 1);
    EXPECT_STREQ(g_Position_Header.number, "");
    EXPECT_EQ(Read_Position_Header((dir / "echt.TXT").c_str()), 0);
}
