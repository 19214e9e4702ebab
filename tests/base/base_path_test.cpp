// Files named by the component key, and temporary files.

#include "base/base_path.h"

#include "support/scratch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class BasePath : public ::testing::Test {
protected:
    void TearDown() override { Reset_Base_Path_State(); }
};

std::string Working_Dir() {
    char buf[4096];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

std::string Folder_Of(const std::string& name) {
    return name.substr(0, name.find_last_of('/'));
}

} // namespace

struct DirCase {
    const char* key;
    const char* stored;
    const char* dir; // null: the working folder
};
const DirCase kDirCases[] = {
    {"C:\\PROJ\\POS\\B0001", "C:/PROJ/POS/B0001", "C:/PROJ/POS"},
    {"C:B0001", "C:B0001", "C:"},
    {"B0001", "B0001", nullptr},
    {"/home/pos/B0001", "/home/pos/B0001", "/home/pos"},
    {"/B0001", "/B0001", "/"},
};

TEST_F(BasePath, DirectoryOfTheKey) {
    for (const auto& c : kDirCases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(Set_Base_Path(c.key), nullptr);
        EXPECT_STREQ(Get_Base_Path(), c.stored);
        EXPECT_EQ(std::string(Get_Base_Dir()), c.dir ? std::string(c.dir) : Working_Dir());
    }
}

TEST_F(BasePath, LongKeyIsCutTo260AndNullIsEmpty) {
    std::string key(300, 'K');
    ASSERT_NE(Set_Base_Path(key.c_str()), nullptr);
    EXPECT_EQ(strlen(Get_Base_Path()), 260u);
    EXPECT_EQ(std::string(Get_Base_Path()), key.substr(0, 260));
    ASSERT_NE(Set_Base_Path(nullptr), nullptr);
    EXPECT_STREQ(Get_Base_Path(), "");
}

// A real folder tree so that a name of 257 characters can be created.
TEST_F(BasePath, NamesOver260CharactersAreRefusedAndNothingIsOpened) {
    Scratch_Dir dir;
    ASSERT_FALSE(dir.path().empty());
    std::string key = dir.path();
    while (key.size() < 250 - 101) {
        key += "/" + std::string(100, 'd');
        ASSERT_EQ(mkdir(key.c_str(), 0700), 0);
    }
    key += "/" + std::string(250 - key.size() - 1, 'B');
    ASSERT_EQ(key.size(), 250u);
    ASSERT_NE(Set_Base_Path(key.c_str()), nullptr);

    // 250 + 7 = 257 characters: accepted.
    FILE* f = Fopen_Base_Path("_01.INP", "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(Access_Base_Path("_01.INP"), 1);
    // 250 + 10 = 260 characters, the longest name: accepted.
    ASSERT_NE(Base_Path_With("_01.INP123"), nullptr);
    EXPECT_EQ(strlen(Base_Path_With("_01.INP123")), 260u);

    // 250 + 11 = 261 characters: every operation refuses.
    const char*       too_long = "_01.INP1234";
    const std::string name = key + too_long;
    EXPECT_EQ(Fopen_Base_Path(too_long, "w"), nullptr);
    EXPECT_FALSE(File_Exists(name));
    EXPECT_EQ(Base_Path_With(too_long), nullptr);
    EXPECT_EQ(Access_Base_Path(too_long), 0);
    EXPECT_EQ(Remove_Base_Path(too_long), 1);
    EXPECT_EQ(Copy_Base_Path("_01.INP", too_long, 0), 0);
    EXPECT_FALSE(File_Exists(name));
    EXPECT_EQ(Rename_Base_Path("_01.INP", too_long), 0);
    EXPECT_EQ(Access_Base_Path("_01.INP"), 1);
    EXPECT_EQ(Remove_Base_Path_Matches("_01.INP*1234"), -1);
    EXPECT_EQ(Access_Base_Path("_01.INP"), 1);
}

TEST_F(BasePath, BuildBasePathCountsAgainstTheCallersSize) {
    ASSERT_NE(Set_Base_Path("ABCDEFGHIJKL"), nullptr); // 12 characters
    char buf[32];
    EXPECT_EQ(Build_Base_Path(buf, nullptr, 10), nullptr);
    EXPECT_STREQ(buf, "ABCDEFGHI");
    EXPECT_EQ(Build_Base_Path(buf, nullptr, 13), buf);
    EXPECT_STREQ(buf, "ABCDEFGHIJKL");
    EXPECT_EQ(Build_Base_Path(buf, "_01.ZOZ", 19), nullptr); // 19 characters need 20 bytes
    EXPECT_STREQ(buf, "ABCDEFGHIJKL_01.ZO");
    EXPECT_EQ(Build_Base_Path(buf, "_01.ZOZ", 20), buf);
    EXPECT_STREQ(buf, "ABCDEFGHIJKL_01.ZOZ");
    EXPECT_EQ(Build_Base_Path(nullptr, "_01.ZOZ", 20), nullptr);
}

TEST_F(BasePath, FileOperationsOnTheKey) {
    Scratch_Dir dir;
    ASSERT_NE(Set_Base_Path((dir / "B0001").c_str()), nullptr);
    FILE* f = Fopen_Base_Path("_01.INP", "w");
    ASSERT_NE(f, nullptr);
    fputs("Eingabe\n", f);
    fclose(f);
    EXPECT_EQ(Read_File(dir / "B0001_01.INP"), "Eingabe\n");

    EXPECT_EQ(Copy_Base_Path("_01.INP", "_TMP.INP", 0), 1);
    EXPECT_EQ(Read_File(dir / "B0001_TMP.INP"), "Eingabe\n");
    EXPECT_EQ(Copy_Base_Path("_01.INP", "_TMP.INP", 1), 0); // the target exists
    EXPECT_EQ(Copy_Base_Path("_99.INP", "_98.INP", 0), 0);  // no source

    EXPECT_EQ(Rename_Base_Path("_TMP.INP", "_02.INP"), 1);
    EXPECT_EQ(Access_Base_Path("_TMP.INP"), 0);
    EXPECT_EQ(Access_Base_Path("_02.INP"), 1);
    EXPECT_EQ(Rename_Base_Path("_TMP.INP", "_03.INP"), 0);

    EXPECT_EQ(Remove_Base_Path("_02.INP"), 0);
    EXPECT_EQ(Remove_Base_Path("_02.INP"), 1);
    EXPECT_EQ(Access_Base_Path("_02.INP"), 0);
}

// Files written beside the position do not follow a link in their place;
// the modes keep their meaning (truncate, append, update).
TEST_F(BasePath, WritesDoNotFollowALink) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "outside.txt", "keep"));
    ASSERT_EQ(symlink((dir / "outside.txt").c_str(), (dir / "B0001.ERR").c_str()), 0);
    ASSERT_NE(Set_Base_Path((dir / "B0001").c_str()), nullptr);
    for (const char* mode : {"w", "w+", "a", "r+"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(Fopen_Base_Path(".ERR", mode), nullptr);
    }
    EXPECT_EQ(Read_File(dir / "outside.txt"), "keep");

    const struct {
        const char* mode;
        const char* expected;
    } cases[] = {{"w", "ab"}, {"a", "abab"}, {"r+", "xbab"}, {"w+", "ab"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        FILE* f = Fopen_Base_Path(".TXT", c.mode);
        ASSERT_NE(f, nullptr);
        fputs(c.mode[0] == 'r' ? "x" : "ab", f);
        fclose(f);
        EXPECT_EQ(Read_File(dir / "B0001.TXT"), c.expected);
    }
    EXPECT_EQ(Fopen_Base_Path(".TXT", "x"), nullptr);
}

// The key is the base of every create and delete: it must not reach outside
// its folder nor carry wildcards.
TEST_F(BasePath, UnsafeKeysAreRefused) {
    const char* keys[] = {
        "../B0001", "pos/../../B0001", "B00..01", "B00\x01", "B00\t1", "B*", "B?01", "B[01]"};
    Scratch_Dir dir;
    for (const char* k : keys) {
        SCOPED_TRACE(k);
        const std::string key = dir / k;
        EXPECT_EQ(Set_Base_Path(key.c_str()), nullptr);
        EXPECT_STREQ(Get_Base_Path(), "");
        char buf[300];
        EXPECT_EQ(Build_Base_Path(buf, "_01.INP", sizeof buf), nullptr);
        EXPECT_STREQ(buf, "");
        EXPECT_EQ(Base_Path_With("_01.INP"), nullptr);
        EXPECT_EQ(Fopen_Base_Path("_01.INP", "w"), nullptr);
        EXPECT_EQ(Access_Base_Path(nullptr), 0);
        EXPECT_EQ(Remove_Base_Path("_01.INP"), 1);
        EXPECT_EQ(Copy_Base_Path("_01.INP", "_02.INP", 0), 0);
        EXPECT_EQ(Rename_Base_Path("_01.INP", "_02.INP"), 0);
        EXPECT_EQ(Remove_Base_Path_Matches("*"), -1);
    }
    // A sound key afterwards is taken again.
    EXPECT_NE(Set_Base_Path((dir / "B0001").c_str()), nullptr);
    EXPECT_NE(Base_Path_With("_01.INP"), nullptr);
}

// Names match literally by the text before and after the '*': '?' and '['
// are plain characters, and folders are never removed.
TEST_F(BasePath, RemoveMatchesComparesNamesLiterally) {
    Scratch_Dir dir;
    for (const char* n : {"B0001_01.TMP", "B0001_02.TMP", "B0001_01.INP", "B0001_0?.INP",
                          "B0001X.TMP", "B0002_01.TMP", "B0001_[1].DAT", "B0001_11.DAT"})
        ASSERT_TRUE(Write_File(dir / n, "x"));
    ASSERT_EQ(mkdir((dir / "B0001_D.TMP").c_str(), 0700), 0);
    ASSERT_NE(Set_Base_Path((dir / "B0001").c_str()), nullptr);

    EXPECT_EQ(Remove_Base_Path_Matches("_*.TMP"), 2);
    EXPECT_FALSE(File_Exists(dir / "B0001_01.TMP"));
    EXPECT_FALSE(File_Exists(dir / "B0001_02.TMP"));
    EXPECT_TRUE(File_Exists(dir / "B0001X.TMP"));
    EXPECT_TRUE(File_Exists(dir / "B0002_01.TMP"));
    EXPECT_TRUE(File_Exists(dir / "B0001_D.TMP"));

    EXPECT_EQ(Remove_Base_Path_Matches("_0?.INP"), 1); // only the name with the '?'
    EXPECT_FALSE(File_Exists(dir / "B0001_0?.INP"));
    EXPECT_TRUE(File_Exists(dir / "B0001_01.INP"));

    EXPECT_EQ(Remove_Base_Path_Matches("_[1]*"), 1);
    EXPECT_TRUE(File_Exists(dir / "B0001_11.DAT"));

    EXPECT_EQ(Remove_Base_Path_Matches("_*.QIN"), 0);
    EXPECT_EQ(Remove_Base_Path_Matches(".INP"), 0); // no '*': the exact name B0001.INP only
    EXPECT_TRUE(File_Exists(dir / "B0001_01.INP"));
}

TEST_F(BasePath, RemoveMatchesNeedsANameBeforeTheStar) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "keep.TMP", "x"));
    ASSERT_NE(Set_Base_Path((dir.path() + "/").c_str()), nullptr);
    EXPECT_EQ(Remove_Base_Path_Matches("*.TMP"), -1);
    EXPECT_TRUE(File_Exists(dir / "keep.TMP"));
}

// --- temporary files ------------------------------------------------------------

TEST_F(BasePath, TempFileNameIsANewPrivateFileInTemp) {
    Scratch_Dir  temp;
    Env_Override env("TEMP", temp.path().c_str());
    char         a[kTemp_Name_Size];
    char         b[kTemp_Name_Size];
    ASSERT_EQ(Make_Temp_File_Name(a), a);
    ASSERT_EQ(Make_Temp_File_Name(b), b);
    EXPECT_STRNE(a, b);
    EXPECT_EQ(std::string(a).rfind(temp.path() + "/KWS", 0), 0u) << a;
    struct stat s {};
    ASSERT_EQ(stat(a, &s), 0); // the name is held by a file of ours, not left free
    EXPECT_TRUE(S_ISREG(s.st_mode));
    EXPECT_EQ(s.st_mode & 0777, 0600u);
    EXPECT_EQ(s.st_size, 0);
    EXPECT_EQ(Make_Temp_File_Name(nullptr), nullptr);
}

TEST_F(BasePath, WithoutTempAPrivateFolderIsUsed) {
    for (const char* temp : {static_cast<const char*>(nullptr), "/nonexistent/ec3temp"}) {
        SCOPED_TRACE(temp ? temp : "TEMP unset");
        Env_Override env("TEMP", temp);
        char         name[kTemp_Name_Size];
        ASSERT_EQ(Make_Temp_File_Name(name), name);
        const std::string folder = Folder_Of(name);
        EXPECT_EQ(std::string(name).rfind(folder + "/KWS_", 0), 0u) << name;
        struct stat s {};
        ASSERT_EQ(stat(folder.c_str(), &s), 0);
        EXPECT_TRUE(S_ISDIR(s.st_mode));
        EXPECT_EQ(s.st_mode & 0777, 0700u);
        EXPECT_EQ(s.st_uid, getuid());
        EXPECT_EQ(unlink(name), 0);
    }
}

TEST_F(BasePath, FiveTemporarySlotsAndTheSixthRequest) {
    Scratch_Dir  temp;
    Env_Override env("TEMP", temp.path().c_str());
    FILE*        files[5];
    std::string  names[5];
    for (int i = 0; i < 5; ++i) {
        files[i] = Open_Temp_File("w+");
        ASSERT_NE(files[i], nullptr) << "slot " << i;
        EXPECT_EQ(Temp_File_Slot_Index(files[i]), i);
        names[i] = Temp_File_Name(files[i]);
        EXPECT_TRUE(File_Exists(names[i]));
    }
    EXPECT_EQ(Open_Temp_File("w+"), nullptr); // the sixth: every slot in use

    EXPECT_EQ(Close_Temp_File(files[2]), 1);
    EXPECT_FALSE(File_Exists(names[2])); // the file created is removed
    EXPECT_EQ(Temp_File_Slot_Index(files[2]), -1);

    FILE* again = Open_Temp_File("w+");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Temp_File_Slot_Index(again), 2);
    fputs("12 34\n", again);
    rewind(again);
    int a = 0, b = 0;
    EXPECT_EQ(fscanf(again, "%d %d", &a, &b), 2);
    EXPECT_EQ(a + b, 46);

    const std::string again_name = Temp_File_Name(again);
    EXPECT_EQ(Close_Temp_File(again), 1);
    EXPECT_FALSE(File_Exists(again_name));
    for (int i : {0, 1, 3, 4}) {
        EXPECT_EQ(Close_Temp_File(files[i]), 1);
        EXPECT_FALSE(File_Exists(names[i]));
    }
}

TEST_F(BasePath, CloseTempFileLeavesOtherFilesOpen) {
    Scratch_Dir dir;
    FILE*       own = fopen((dir / "own.txt").c_str(), "w");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(Close_Temp_File(own), 0);
    EXPECT_GE(fputs("still open\n", own), 0);
    EXPECT_EQ(fclose(own), 0);
    EXPECT_EQ(Read_File(dir / "own.txt"), "still open\n");
    EXPECT_EQ(Close_Temp_File(nullptr), 0);
}
