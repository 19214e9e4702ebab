// Files copied and written in place: a link or a folder is no source, a
// failed copy leaves no target; files put in place together, and what a run
// that ended early left of them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/safe_file.h"
#include "support/scratch.h"

TEST(SafeFile, CopyRefusesLinksAsSource) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "echt", "abc"));
    ASSERT_EQ(symlink((dir / "echt").c_str(), (dir / "link").c_str()), 0);
    EXPECT_EQ(Copy_File((dir / "link").c_str(), (dir / "ziel").c_str()), 1);
    EXPECT_FALSE(File_Exists(dir / "ziel"));
    EXPECT_EQ(Copy_File((dir / "echt").c_str(), (dir / "ziel").c_str()), 0);
    EXPECT_EQ(Read_File(dir / "ziel"), "abc");
    EXPECT_EQ(Copy_File(dir.path().c_str(), (dir / "z2").c_str()), 1); // a folder
}

// Every byte comes over; a missing source makes no target, a target that
// cannot be made copies nothing.
TEST(SafeFile, CopyOfBytesAndOfAMissingSource) {
    Scratch_Dir dir;
    EXPECT_EQ(Copy_File((dir / "missing").c_str(), (dir / "target").c_str()), 1);
    EXPECT_FALSE(File_Exists(dir / "target"));
    ASSERT_TRUE(Write_File(dir / "source", "Zeile 1\r\n\xAE"
                                           "Text\xAF\n"));
    EXPECT_EQ(Copy_File((dir / "source").c_str(), (dir / "target").c_str()), 0);
    EXPECT_EQ(Read_File(dir / "target"), "Zeile 1\r\n\xAE"
                                         "Text\xAF\n");
    EXPECT_EQ(Copy_File((dir / "source").c_str(), (dir / "no/such/target").c_str()), 1);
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

namespace {

// The names in a folder, sorted.
std::vector<std::string> Names_In(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A file of the folder held as a writer holds its temporary file, until the
// end of scope.
class Held_File {
public:
    explicit Held_File(const std::string& name) : fd_(open(name.c_str(), O_RDONLY)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~Held_File() {
        if (fd_ >= 0) close(fd_);
    }
    Held_File(const Held_File&) = delete;
    Held_File& operator=(const Held_File&) = delete;

private:
    int fd_;
};

} // namespace

// A temporary file that no process holds was left by a run that ended before
// it was done: it goes. One that a running writer holds, the final file
// itself, a name of another file, a link and a folder stay.
TEST(SafeFile, StaleTemporaryFilesOfAFinalNameAreRemoved) {
    Scratch_Dir       dir;
    const std::string final_name = dir / "K_07.ZOZ";
    ASSERT_TRUE(Write_File(final_name, "alt"));
    const std::vector<std::string> stale = {"K_07.ZOZ.AbC123", "K_07.ZOZ.000000"};
    const std::vector<std::string> kept = {
        "K_07.ZOZ",         "K_07.ZOZ.held12", "K_07.ZOZ.AbC12",    "K_07.ZOZ.AbC1234",
        "K_07.ZOZ.refused", "K_07.ZOZ.Ab-123", "K_08.ZOZ.AbC123",   "XK_07.ZOZ.AbC123",
        "K_07.ZOZ.link12",  "K_07.ZOZ.dir123", "K_07.ZOZ.replacing"};
    for (const std::string& name : stale) ASSERT_TRUE(Write_File(dir / name, "halb"));
    for (const std::string& name : kept) {
        if (name != "K_07.ZOZ" && name != "K_07.ZOZ.link12" && name != "K_07.ZOZ.dir123") {
            ASSERT_TRUE(Write_File(dir / name, "x"));
        }
    }
    ASSERT_EQ(symlink(final_name.c_str(), (dir / "K_07.ZOZ.link12").c_str()), 0);
    ASSERT_EQ(mkdir((dir / "K_07.ZOZ.dir123").c_str(), 0755), 0);
    Held_File held(dir / "K_07.ZOZ.held12");
    // A file this run is writing is held as well.
    Replacing_File writing;
    ASSERT_NE(Replacing_File_Open(&writing, final_name.c_str()), nullptr);

    EXPECT_EQ(Remove_Stale_Replacing_Files(final_name.c_str()), 2);
    std::vector<std::string> left = kept;
    left.push_back(writing.temp_name.substr(dir.path().size() + 1));
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Names_In(dir.path()), left);
    EXPECT_EQ(Read_File(final_name), "alt");
    fputs("neu", writing.file);
    EXPECT_EQ(Replacing_File_Commit(&writing), 0);
    EXPECT_EQ(Read_File(final_name), "neu");
}

// Files put in place together: both new, or, when one cannot be written or a
// folder stands in a place, both old and no temporary file.
TEST(SafeFile, FilesPutInPlaceTogether) {
    Scratch_Dir       dir;
    const std::string a = dir / "P_01.ZOZ", b = dir / "P0001.SPF";
    ASSERT_TRUE(Write_File(a, "alt a"));
    ASSERT_TRUE(Write_File(b, "alt b"));
    struct Case {
        const char* what;
        int         result;
    };
    const Case kCases[] = {
        {"a second file not written", 1}, {"a folder in b's place", 1}, {"both", 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Replacing_File fa, fb;
        ASSERT_NE(Replacing_File_Open(&fa, a.c_str()), nullptr);
        ASSERT_NE(Replacing_File_Open(&fb, b.c_str()), nullptr);
        fputs("neu a", fa.file);
        fputs("neu b", fb.file);
        const bool folder = std::string(c.what) == "a folder in b's place";
        if (folder) {
            ASSERT_EQ(rename(b.c_str(), (b + ".weg").c_str()), 0);
            ASSERT_EQ(mkdir(b.c_str(), 0755), 0);
        }
        if (c.result && !folder) {
            fclose(fb.file); // a write error shows at the flush
            fb.file = fopen("/dev/full", "w");
            fputs("neu b", fb.file);
        }
        Replacing_File* const pair[2] = {&fa, &fb};
        EXPECT_EQ(Replacing_Files_Commit(pair, 2), c.result);
        if (folder) {
            ASSERT_EQ(rmdir(b.c_str()), 0);
            ASSERT_EQ(rename((b + ".weg").c_str(), b.c_str()), 0);
        }
        EXPECT_EQ(Read_File(a), c.result ? "alt a" : "neu a");
        EXPECT_EQ(Read_File(b), c.result ? "alt b" : "neu b");
        EXPECT_EQ(Names_In(dir.path()), (std::vector<std::string>{"P0001.SPF", "P_01.ZOZ"}));
    }
}

// A run that ended between the renames of a pair left the note and the
// temporary files: the next start finishes the pair. A note that names other
// files is refused and removed, one a running writer holds is left to it.
TEST(SafeFile, NoteOfAPairEndedBetweenItsRenamesIsFinished) {
    Scratch_Dir       dir;
    const std::string a = dir / "P_01.ZOZ", b = dir / "P0001.SPF";
    const std::string ta = a + ".Aaaaaa", tb = b + ".Bbbbbb", note = a + ".replacing";
    struct Case {
        const char* what;
        std::string note; // the note's lines
        int         result;
        bool        renamed;
    };
    const std::string outside = std::string("/tmp/ec3-outside") + std::to_string(getpid());
    const Case        kCases[] = {
               {"the first name not first", tb + "\n" + b + "\n", -1, false},
               {"both left", ta + "\n" + a + "\n" + tb + "\n" + b + "\n", 1, true},
               {"second left", ta + "\n" + a + "\n" + tb + "\n" + b + "\n", 1, true},
               {"a final name elsewhere", ta + "\n" + a + "\n" + tb + "\n" + outside + "\n", -1, false},
               {"no temporary name", ta + "\n" + a + "\n" + b + ".x\n" + b + "\n", -1, false},
               {"cut", ta + "\n" + a + "\n" + tb, -1, false},
               {"held", ta + "\n" + a + "\n" + tb + "\n" + b + "\n", 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Write_File(a, "alt a"));
        ASSERT_TRUE(Write_File(b, "alt b"));
        ASSERT_TRUE(Write_File(ta, "neu a"));
        ASSERT_TRUE(Write_File(tb, "neu b"));
        if (std::string(c.what) == "second left") {
            ASSERT_EQ(rename(ta.c_str(), a.c_str()), 0);
        }
        ASSERT_TRUE(Write_File(note, c.note));
        {
            std::optional<Held_File> held;
            if (std::string(c.what) == "held") held.emplace(note);
            EXPECT_EQ(Complete_Replacing_Files(a.c_str()), c.result);
        }
        EXPECT_EQ(Read_File(a), c.renamed ? "neu a" : "alt a");
        EXPECT_EQ(Read_File(b), c.renamed ? "neu b" : "alt b");
        EXPECT_EQ(File_Exists(note), c.result == 0);
        EXPECT_FALSE(File_Exists(outside));
        std::filesystem::remove(note);
        std::filesystem::remove(ta);
        std::filesystem::remove(tb);
    }
    EXPECT_EQ(Complete_Replacing_Files(a.c_str()), 0); // no note
}
