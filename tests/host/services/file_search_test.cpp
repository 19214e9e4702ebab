// Directory search with the host's wildcard rules.

#include "host/services/file_search.h"

#include "support/scratch.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::vector<std::string> Names(DOS_Find_Search* (*first)(const char*, DOS_Find_Data*),
                               const std::string& pattern) {
    std::vector<std::string> names;
    DOS_Find_Data            d;
    DOS_Find_Search*         s = first(pattern.c_str(), &d);
    for (int more = s ? 1 : 0; more; more = DOSFindNext(s, &d)) names.push_back(d.name);
    DOSFindClose(s);
    return names;
}

using V = std::vector<std::string>;

} // namespace

struct MatchCase {
    const char* pattern;
    const char* name;
    int         match;
};
const MatchCase kMatch[] = {
    {"*.*", "README", 1},
    {"*.*", "a.b.c", 1},
    {"*", "x", 1},
    {"APP*.DEF", "APP150.DEF", 1},
    {"APP*.DEF", "app151.def", 1},
    {"APP*.DEF", "APP.DEF", 1},
    {"APP*.DEF", "APP150.DEFX", 0},
    {"APP*.DEF", "XAPP1.DEF", 0},
    {"A?C", "abc", 1},
    {"A?C", "ac", 0},
    {"*.TMP", "b0001.tmp", 1},
    {"APP*.*", "APP1", 1},
    {"*A*B", "xAyAzB", 1},
    {"*A*B", "xAyAzBc", 0},
    {"", "x", 0},
};

TEST(DOSWildcard, Rules) {
    for (const auto& c : kMatch) {
        SCOPED_TRACE(testing::Message() << c.pattern << " ~ " << c.name);
        EXPECT_EQ(DOS_Wildcard_Match(c.pattern, c.name), c.match);
    }
}

class FileSearch : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* n : {"APP150.DEF", "app151.def", "APP.TXT", "README"})
            ASSERT_TRUE(Write_File(dir / n, "12345"));
        for (const char* n : {"STAHL", "BETON", "ALT.DEF"})
            ASSERT_EQ(mkdir((dir / n).c_str(), 0700), 0);
    }
    Scratch_Dir dir;
};

// The application-mask scan lists the folders of EXEC, then the APP*.DEF
// files of each folder.
TEST_F(FileSearch, FilesAndFoldersApart) {
    EXPECT_EQ(Names(DOSFindFirstFile, dir / "APP*.DEF"), (V{"APP150.DEF", "app151.def"}));
    EXPECT_EQ(Names(DOSFindFirstFile, dir / "*.*"),
              (V{"APP.TXT", "APP150.DEF", "README", "app151.def"}));
    EXPECT_EQ(Names(DOSFindFirstDirectory, dir / "*.*"), (V{"ALT.DEF", "BETON", "STAHL"}));
}

TEST_F(FileSearch, BackslashSeparatesToo) {
    EXPECT_EQ(Names(DOSFindFirstFile, dir.path() + "\\APP*.DEF"), (V{"APP150.DEF", "app151.def"}));
}

TEST_F(FileSearch, EntryData) {
    DOS_Find_Data    d;
    DOS_Find_Search* s = DOSFindFirstFile((dir / "README").c_str(), &d);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(d.name, "README");
    EXPECT_EQ(d.is_directory, 0);
    EXPECT_EQ(d.size, 5);
    EXPECT_EQ(DOSFindNext(s, &d), 0);
    DOSFindClose(s);

    s = DOSFindFirstDirectory((dir / "BETON").c_str(), &d);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(d.is_directory, 1);
    DOSFindClose(s);
}

TEST_F(FileSearch, NothingFound) {
    DOS_Find_Data d;
    EXPECT_EQ(DOSFindFirstFile((dir / "*.QIN").c_str(), &d), nullptr);
    EXPECT_STREQ(d.name, "");
    EXPECT_EQ(DOSFindFirstFile((dir / "missing/*.*").c_str(), &d), nullptr);
    EXPECT_EQ(DOSFindFirstFile((dir.path() + "/").c_str(), &d), nullptr);
    EXPECT_EQ(DOSFindFirstFile(nullptr, &d), nullptr);
    EXPECT_EQ(DOSFindFirstFile("*.*", nullptr), nullptr);
    EXPECT_EQ(DOSFindNext(nullptr, &d), 0);
    DOSFindClose(nullptr);
}
