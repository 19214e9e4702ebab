// Profile manager bridge: switch and presence, starting the tool with its
// arguments and reading its answer, and the records of its database.

#include "profiles/profile_manager.h"

#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/spawn.h"
#include "profiles/profile_table.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <vector>

namespace {

const std::string kExec = EC3_FIXTURES_DIR "/exec";
const std::string kGenerated = EC3_GENERATED_DATA_DIR;

// The lookup tests tell records apart by v0: they read it back from values[0] to prove which
// record was found, so give each record of one database a different number where that matters.
Profile_Manager_Record Record(const char* name, const char* alias, int kind, float v0 = 0) {
    Profile_Manager_Record r;
    r.name = name;
    r.alias = alias;
    r.kind = kind;
    r.type_number = 1;
    r.values[0] = v0;
    return r;
}

// Writes the records in the order given. The lookup by name is a binary search, so callers list
// names in ascending order without regard to case.
std::string Database_Bytes(const std::vector<Profile_Manager_Record>& records) {
    std::string bytes;
    for (size_t i = 0; i < records.size(); ++i) {
        unsigned char rec[kManager_Record_Size];
        // The scramble parameter has to stay within 0 to 15, as the encoder refuses 16; the
        // remainder lets the seventeenth record start again at 0. EXPECT is used because ASSERT
        // needs a function returning void.
        EXPECT_TRUE(Encode_Profile_Manager_Record(records[i], static_cast<int>(i % 16), rec));
        // The length is passed explicitly because a record is binary and can contain zero bytes,
        // at which a plain C string would end.
        bytes.append(reinterpret_cast<const char*>(rec), sizeof rec);
    }
    return bytes;
}

// Lines of successive messages pile up here, so a test that compares the whole vector also proves
// that no other message came before. SetUp empties it.
std::vector<std::string> g_message;
void                     Capture_Message(const char* const* lines, int count) {
                        for (int i = 0; i < count; ++i) g_message.push_back(lines[i]);
}

struct Manager : ::testing::Test {
    Scratch_Dir  temp, data;
    Env_Override temp_env{"TEMP", temp.path().c_str()};
    Env_Override data_env{"DATA", data.path().c_str()};
    Env_Override exec_env{"EXEC", kExec.c_str()};
    Env_Override answer{"EC3_STANDIN_ANSWER", nullptr};
    Env_Override raw_answer{"EC3_STANDIN_ANSWER_RAW", nullptr};
    // Tool presence and loaded records are remembered in process-wide state, so without these
    // resets a test would see what an earlier one found.
    void         SetUp() override {
        Reset_Profile_Manager_State();
        Reset_Profile_Table_State();
        g_message.clear();
        Set_Profile_Manager_Message(Capture_Message);
    }
    // Resetting the spawn state waits for tools still running. TearDown runs before the fixture's
    // members are destroyed, so a tool finishes while its TEMP directory still exists.
    void TearDown() override {
        KWS_Reset_Spawn_State();
        Reset_Profile_Manager_State();
        Reset_Profile_Table_State();
    }
    std::string Arguments(const char* tool) {
        return Read_File(temp / (std::string(tool) + ".args"));
    }
};

} // namespace

TEST_F(Manager, DefaultAndFilterAreHandedToTheNewTool) {
    Enable_Catalox();
    Catalox_Set_Default("HE 200 A");
    Catalox_Set_Filter("D");
    setenv("EC3_STANDIN_ANSWER", " HE 200 B ", 1);
    const char* chosen = Run_Profile_Manager(1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, "HE 200 B");
    // Blanks inside the default travel as tildes, so "HE 200 A" becomes HE~200~A and remains one
    // argument.
    EXPECT_EQ(Arguments("Catalox"), kExec + "/Catalox\nTRANSFER\nDEFAULT=HE~200~A\nFILTER=D\n");
    // The answer comes back through the file PROFIL in TEMP, which is removed once read so that a
    // later run cannot pick up an old choice.
    EXPECT_FALSE(File_Exists(temp / "PROFIL"));
    EXPECT_TRUE(g_message.empty());
}

// Setting the default to null withdraws the earlier "IPE 300". The filter then moves up directly
// behind TRANSFER, with no empty DEFAULT= left in between.
TEST_F(Manager, FilterTakesThirdPlaceWithoutDefault) {
    Enable_Catalox();
    Catalox_Set_Default("IPE 300");
    Catalox_Set_Default(nullptr);
    Catalox_Set_Filter("ZKULTDR");
    EXPECT_EQ(Run_Profile_Manager(1), nullptr); // the stand-in chose nothing
    EXPECT_EQ(Arguments("Catalox"), kExec + "/Catalox\nTRANSFER\nFILTER=ZKULTDR\n");
}

// A default made of blanks still counts as a default: it is neither trimmed nor dropped, and its
// three blanks become three tildes.
TEST_F(Manager, DefaultOfBlanksOnly) {
    Enable_Catalox();
    Catalox_Set_Default("   ");
    Run_Profile_Manager(1);
    EXPECT_EQ(Arguments("Catalox"), kExec + "/Catalox\nTRANSFER\nDEFAULT=~~~\n");
}

TEST_F(Manager, SwitchOffStartsTheOlderToolWithTransferOnly) {
    // Catalox is installed, but the manager is not switched on.
    Catalox_Set_Default("HE 200 A");
    Catalox_Set_Filter("D");
    setenv("EC3_STANDIN_ANSWER", "IPE300", 1);
    EXPECT_STREQ(Run_Profile_Manager(1), "IPE300");
    // The default and filter set above do not reach the older tool, whose list ends after
    // TRANSFER.
    EXPECT_EQ(Arguments("PROFILE"), kExec + "/PROFILE\nTRANSFER\n");
    EXPECT_FALSE(File_Exists(temp / "Catalox.args"));
    // The answer is 0 although the tool exists under EXEC, because availability requires the
    // switch as well as the file.
    EXPECT_EQ(Catalox_Available(), 0);
}

TEST_F(Manager, TransferZeroStartsTheOlderToolAlone) {
    Enable_Catalox();
    // Without transfer the older tool is chosen even though the switch is on, and the call returns
    // without waiting for an answer. The argument file can be relied on only after the wait below.
    EXPECT_EQ(Run_Profile_Manager(0), nullptr);
    KWS_Reset_Spawn_State(); // waits for the tool
    EXPECT_EQ(Arguments("PROFILE"), kExec + "/PROFILE\n");
}

TEST_F(Manager, AnswerLines) {
    // A null name stands for the expected 100 letters of the overlong line, which would be clumsy
    // to write out in the table.
    struct Answer_Case {
        const char* raw;
        const char* name;
    };
    // The line end is dropped only when there is one; blanks go at both ends;
    // 100 characters are read.
    const std::string long_line = std::string(120, 'A') + "\n";
    // The two empty cases expect an empty string, not null: an answer file that holds nothing
    // differs from no choice at all. The last entry points into long_line, so that string has to
    // live as long as the table.
    const Answer_Case cases[] = {
        {" IPE 300 \n", "IPE 300"},
        {"IPE300", "IPE300"},
        {"HE200A\r\n", "HE200A"},
        {"\n", ""},
        {"", ""},
        {"L 100 X 10\nsecond line\n", "L 100 X 10"},
        {long_line.c_str(), nullptr},
    };
    Enable_Catalox();
    for (const Answer_Case& c : cases) {
        SCOPED_TRACE(c.raw);
        setenv("EC3_STANDIN_ANSWER_RAW", c.raw, 1);
        const char* chosen = Run_Profile_Manager(1);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(std::string(chosen), c.name ? std::string(c.name) : std::string(100, 'A'));
        // The file must go after every case, even when a second line or the rest of an overlong
        // line was left unread.
        EXPECT_FALSE(File_Exists(temp / "PROFIL"));
    }
}

TEST_F(Manager, ToolAlreadyRunning) {
    Enable_Catalox();
    ASSERT_TRUE(Write_File(temp / "Catalox.hold", ""));
    const std::string path = kExec + "/Catalox";
    ASSERT_GT(KWSSpawnv(KWS_SPAWN_NOWAIT, path.c_str(), nullptr), 0);
    setenv("EC3_STANDIN_ANSWER", "IPE300", 1);
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    const std::vector<std::string> expected{"Der Profilmanager ist bereits aktiv.",
                                            "Bitte schließen Sie das Fenster",
                                            "und versuchen es erneut."};
    EXPECT_EQ(g_message, expected);
    // Releases the held tool; otherwise the wait in TearDown would not come to an end.
    remove((temp / "Catalox.hold").c_str());
}

TEST_F(Manager, MissingHostValues) {
    Enable_Catalox();
    {
        // The inner scope limits the missing EXEC to this one call. With no directory to build a
        // path from, the manager gives up before starting anything.
        Env_Override no_exec("EXEC", nullptr);
        EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    }
    EXPECT_FALSE(File_Exists(temp / "Catalox.args")); // nothing started
    // A tool that cannot be started answers nothing, whatever TEMP holds.
    Scratch_Dir  empty_exec;
    Env_Override other_exec("EXEC", empty_exec.path().c_str());
    // Plants an answer that looks valid. After a failed start it must be neither returned nor
    // deleted, since it did not come from this run.
    ASSERT_TRUE(Write_File(temp / "PROFIL", "IPE300\n"));
    // The captured text is dropped, so whatever a failed start prints stays out of the test log.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(File_Exists(temp / "PROFIL"));
    // The user is told in the window, as for the plan editor.
    EXPECT_EQ(g_message,
              (std::vector<std::string>{"Der KWS-Profilmanager", empty_exec.path() + "/PROFILE",
                                        "kann nicht gestartet werden."}));
}

TEST_F(Manager, WithoutTempNothingIsRead) {
    Enable_Catalox();
    setenv("EC3_STANDIN_ANSWER", "IPE300", 1);
    Env_Override no_temp("TEMP", nullptr);
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
}

namespace {
std::vector<int> g_frames;
int              g_opened, g_closed;
std::string      g_hold;
void             Open_Box() {
                ++g_opened;
}
void Close_Box() {
    ++g_closed;
}
// Letting 21 calls pass before the tool is released takes the count beyond the 18 frames, so the
// sequence runs 0 to 17 and then 0, 1, 2, which shows the wrap.
void Frame(int i) {
    g_frames.push_back(i);
    if (g_frames.size() == 21) remove(g_hold.c_str()); // the user closes the tool
}
} // namespace

TEST_F(Manager, WaitingBoxAnimatesWhileTheWindowIsOpen) {
    Enable_Catalox();
    g_frames.clear();
    g_opened = g_closed = 0;
    g_hold = temp / "Catalox.hold";
    ASSERT_TRUE(Write_File(g_hold, ""));
    const Profile_Manager_Wait_Box box{Open_Box, Frame, Close_Box};
    Set_Profile_Manager_Wait_Box(&box);
    setenv("EC3_STANDIN_ANSWER", "UPN 300", 1);
    EXPECT_STREQ(Run_Profile_Manager(1), "UPN 300");
    EXPECT_EQ(g_opened, 1);
    EXPECT_EQ(g_closed, 1);
    // At least 21, not exactly: more frames may be drawn between the removal of the hold file and
    // the actual end of the tool.
    ASSERT_GE(g_frames.size(), 21u);
    for (size_t i = 0; i < g_frames.size(); ++i) EXPECT_EQ(g_frames[i], static_cast<int>(i % 18));
}

namespace {
std::vector<uint32_t> g_shown;
int                   g_shows;
// The screen as the tool's tenth showing of it left it; then the user closes the tool.
void Keep_Tenth_Showing() {
    // Acts on exactly the tenth call. Later showings, among them those after the box has gone,
    // must not overwrite the kept picture.
    if (++g_shows != 10) return;
    const uint32_t* p = Screen_Pixels();
    // A copy is needed because the screen memory goes on changing and is restored before the test
    // examines the picture.
    g_shown.assign(p, p + static_cast<size_t>(NPIXEL_X) * NPIXEL_Y);
    remove(g_hold.c_str());
}
// Pixels lie row by row, so (x, y) is at y * width + x. Valid only once g_shown has been filled,
// which the test asserts before its first use.
uint32_t Shown(int x, int y) {
    return g_shown[static_cast<size_t>(y) * NPIXEL_X + x];
}
} // namespace

// Without a box of its own the screen shows the host's: a sheet box at the
// centre on the animation's grey, its two lines in black, the frames of the
// strip picture on its left; afterwards the screen is as it was.
TEST_F(Manager, TheScreensWaitingBoxStandsWhileTheToolRuns) {
    Env_Override display("EC3_DISPLAY", "headless"), size("EC3_SCREEN_SIZE", "800x600");
    Env_Override script("EC3_EVENT_SCRIPT", nullptr);
    Env_Override pictures("EC3_PRIVAT_DATAPATH", EC3_BITMAPS_DIR);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    // A white screen makes the grey box stand out, so that the pixel checks can tell inside from
    // outside.
    pxBgc(WHITE_CI);
    pxCls();
    // Kept to prove later that the box put back every pixel it covered.
    const std::vector<uint32_t> before(Screen_Pixels(), Screen_Pixels() + 800 * 600);
    Enable_Catalox();
    g_hold = temp / "Catalox.hold";
    ASSERT_TRUE(Write_File(g_hold, ""));
    g_shows = 0;
    g_shown.clear();
    Screen_Set_Show_Observer(Keep_Tenth_Showing);
    setenv("EC3_STANDIN_ANSWER", "IPE 300", 1);
    EXPECT_STREQ(Run_Profile_Manager(1), "IPE 300");
    Screen_Set_Show_Observer(nullptr);
    ASSERT_EQ(g_shown.size(), 800u * 600u);

    // The centre of the 800 by 600 screen. All positions below are relative to it, so they depend
    // on the size set at the top of the test.
    const int      cx = 400, cy = 300;
    const uint32_t grey = 0xC0C0C0, white = 0xFFFFFF;
    EXPECT_EQ(Shown(cx + 60, cy - 30), grey);  // above the texts
    EXPECT_EQ(Shown(cx - 110, cy + 40), grey); // below the animation
    EXPECT_EQ(Shown(cx - 125, cy), white);     // outside the box
    EXPECT_EQ(Shown(cx + 125, cy), white);
    // Counts dark pixels in the text area, which begins at cx - 25, right of the animation that
    // ends at cx - 38. Grey has a low byte of 0xC0 and white 0xFF, so neither falls below 0x60.
    int ink = 0;
    for (int y = cy - 25; y <= cy + 20; ++y)
        for (int x = cx - 25; x <= cx + 115; ++x) ink += (Shown(x, y) & 0xFF) < 0x60;
    EXPECT_GT(ink, 100); // "Warte auf Antwort" / "des Profilmanagers" in black
    // The animation: one frame of the strip, 63 x 63 pixels.
    Host_Image strip;
    ASSERT_EQ(Read_Bmp(EC3_BITMAPS_DIR "/Anima1.bmp", strip, nullptr), 0);
    ASSERT_EQ(strip.w, 18 * 63);
    // Looks for the strip frame that equals the shown area pixel for pixel. Frame i begins at
    // column 63 * i, and the animation's top left corner is at (cx - 100, cy - 30), here (300,
    // 270). The value stays -1 if no frame matches completely.
    int matching = -1;
    for (int i = 0; i < 18 && matching < 0; ++i) {
        bool same = true;
        for (int y = 0; y < 63 && same; ++y)
            for (int x = 0; x < 63 && same; ++x)
                same = Shown(cx - 100 + x, cy - 30 + y) == strip.At(63 * i + x, y);
        if (same) matching = i;
    }
    EXPECT_GE(matching, 1); // the tenth showing is past the first frame
    // Has to come before the optional screenshot, which copies the kept picture over the screen.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Screen_Pixels()));
    // The screenshot is written only when the variable names a directory, and while graphics mode
    // is still on, since it goes through the screen memory.
    if (const char* keep = getenv("EC3_KEEP_SHOTS")) {
        std::copy(g_shown.begin(), g_shown.end(), Screen_Pixels());
        Screen_Write_Png((std::string(keep) + "/profile_manager_wait.png").c_str());
    }
    Exit_Grafik_Mode();
}

TEST_F(Manager, PresenceIsTestedOnce) {
    Scratch_Dir  exec;
    Env_Override exec_here("EXEC", exec.path().c_str());
    // Being switched off leaves no remembered result: the same question returns 1 further down,
    // once the tool is there and the switch is on.
    EXPECT_EQ(Catalox_Available(), 0); // switched off: not even tested
    ASSERT_TRUE(Write_File(exec / "Catalox", "#!/bin/sh\n"));
    ASSERT_EQ(chmod((exec / "Catalox").c_str(), 0755), 0);
    int         hooked = 0;
    // A lambda can turn into a plain function pointer only if it captures nothing. The static
    // pointer lets it reach the local counter without a capture.
    static int* counter;
    counter = &hooked;
    Set_Catalox_Enable_Hook([] { ++*counter; });
    Enable_Catalox();
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(Catalox_Available(), 1);
    // Deleting the tool shows that the next answer comes from memory and not from a new look at
    // the directory.
    remove((exec / "Catalox").c_str());
    EXPECT_EQ(Catalox_Available(), 1);

    // A negative result is remembered too. Creating the file afterwards changes nothing until the
    // state is reset.
    EXPECT_EQ(Modeller_Available(), 0);
    ASSERT_EQ(mkdir((exec / "ZT-SECT").c_str(), 0700), 0);
    ASSERT_TRUE(Write_File(exec / "ZT-SECT/Shapedit.exe", ""));
    EXPECT_EQ(Modeller_Available(), 0);
    Reset_Profile_Manager_State();
    EXPECT_EQ(Modeller_Available(), 1);
}

// The same file as in the previous test, but without the chmod: existing is not enough, the tool
// must also be executable.
TEST_F(Manager, ANonExecutableToolIsNotInstalled) {
    Scratch_Dir  exec;
    Env_Override exec_here("EXEC", exec.path().c_str());
    ASSERT_TRUE(Write_File(exec / "Catalox", "#!/bin/sh\n"));
    Enable_Catalox();
    EXPECT_EQ(Catalox_Available(), 0);
}

// ---- Database ----

TEST_F(Manager, RecordFieldsAsRead) {
    // Built byte by byte: kind 'Z' (code 6), parameter 5, name "Z 160", alias "Z160".
    unsigned char rec[kManager_Record_Size] = {};
    // The high half of the first byte is the kind code and the low half the scramble parameter,
    // giving 0x65. The next two bytes hold the lengths of name and alias.
    rec[0] = 6 << 4 | 5;
    rec[1] = 5;
    rec[2] = 4;
    rec[3] = 42;
    // The byte is 0xAB, in bits 1 0 101 011: one bit each for A and B, then three each for C and
    // D, which gives 1, 0, 5 and 3.
    rec[4] = 0x80 | 0x28 | 0x03; // A 1, B 0, C 5, D 3
    // Name and alias lie back to back with no separator; the lengths 5 and 4 alone split them into
    // "Z 160" and "Z160".
    const char text[] = "Z 160Z160";
    // The scramble byte depends on the parameter and the position, and the position runs on
    // through the alias. XOR with the same byte undoes it when read. Nine steps leave out the
    // literal's closing zero.
    for (int i = 0; i < 9; ++i)
        rec[kManager_Text_Offset + i] =
            static_cast<unsigned char>(text[i]) ^ Manager_Scramble_Byte(5, i);
    Put_Float_LE(rec + kManager_Values_Offset + 4 * 1, 6.0f);
    Put_Float_LE(rec + kManager_Values_Offset + 4 * 2, 0.5f);
    // Slots 12 and 13 are stored ten times larger, so 25 reads back as 2.5 and -3 as -0.3, while
    // slot 38 is taken unchanged.
    Put_Float_LE(rec + kManager_Values_Offset + 4 * 12, 25.0f);
    Put_Float_LE(rec + kManager_Values_Offset + 4 * 13, -3.0f);
    Put_Float_LE(rec + kManager_Values_Offset + 4 * 38, 2.0f);
    FILE* f = Stream_Of(std::string(reinterpret_cast<char*>(rec), sizeof rec));
    ASSERT_NE(f, nullptr);
    Profile_Manager_Record r;
    ASSERT_EQ(Read_Profile_Manager_Record(f, r), 1);
    fclose(f);
    EXPECT_EQ(r.name, "Z 160");
    EXPECT_EQ(r.alias, "Z160");
    EXPECT_EQ(r.kind, 'Z');
    EXPECT_EQ(r.type_number, 42);
    EXPECT_EQ(r.attr_a, 1);
    EXPECT_EQ(r.attr_b, 0);
    EXPECT_EQ(r.attr_c, 5);
    EXPECT_EQ(r.attr_d, 3);
    EXPECT_FLOAT_EQ(r.values[1], 11.5f); // 2 * 6.0 - 0.5
    EXPECT_FLOAT_EQ(r.values[12], 2.5f);
    EXPECT_FLOAT_EQ(r.values[13], -0.3f);
    EXPECT_FLOAT_EQ(r.values[38], 2.0f);
}

TEST_F(Manager, RecordsOutsideTheFormatAreRejected) {
    unsigned char good[kManager_Record_Size];
    ASSERT_TRUE(Encode_Profile_Manager_Record(Record("IPE 300", "IPE300", 'D', 30), 3, good));
    Profile_Manager_Record r = Record("keep", "", 'L');

    std::string bad_kind(reinterpret_cast<char*>(good), sizeof good);
    // Changes the kind code to 10 and keeps parameter 3, so the kind is the sole reason for the
    // rejection.
    bad_kind[0] = static_cast<char>(10 << 4 | 3);
    std::string too_long(reinterpret_cast<char*>(good), sizeof good);
    // Lengths of 30 and 10 add up to 40 characters, more than the text area takes. The encoder is
    // tested below with the same total, split 20 and 20.
    too_long[1] = 30;
    too_long[2] = 10;
    FILE* f = Stream_Of(bad_kind + too_long + std::string(reinterpret_cast<char*>(good), 199));
    // A rejected record is still consumed: the second call meets the overlong one and the third
    // the short tail. So -1 means skip and go on, while 0 means there is nothing more to read.
    EXPECT_EQ(Read_Profile_Manager_Record(f, r), -1);
    EXPECT_EQ(Read_Profile_Manager_Record(f, r), -1);
    // The target is left untouched by a rejection, so a caller keeps its earlier contents.
    EXPECT_EQ(r.name, "keep");
    EXPECT_EQ(r.kind, 'L');
    EXPECT_EQ(Read_Profile_Manager_Record(f, r), 0); // 199 bytes are no record
    fclose(f);
    EXPECT_EQ(Read_Profile_Manager_Record(nullptr, r), 0);

    // The encoder refuses what the reader would reject.
    EXPECT_FALSE(Encode_Profile_Manager_Record(Record("X", "", 'G'), 0, good));
    EXPECT_FALSE(Encode_Profile_Manager_Record(
        Record(std::string(20, 'A').c_str(), std::string(20, 'B').c_str(), 'D'), 0, good));
    // The parameter shares a byte with the kind code and has four bits, so 15 is the largest that
    // fits.
    EXPECT_FALSE(Encode_Profile_Manager_Record(Record("X", "", 'D'), 16, good));
}

TEST_F(Manager, AliasOnlyNameIsFoundAndCached) {
    ASSERT_TRUE(Write_File(
        data / "ProfilData.bin",
        Database_Bytes({Record("HE 200 A", "HE200A", 'D', 1), Record("HE 200 B", "HE200B", 'D', 2),
                        Record("IPE 300", "IPE300", 'D', 3), Record("L 100 X 10", "", 'L', 4),
                        Record("UPN 300", "UPN300", 'U', 5)})));
    const Profile_Manager_Record* r = Find_Profile_Manager_Record("ipe300");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name, "IPE 300");
    EXPECT_FLOAT_EQ(r->values[0], 3.0f);
    // With the database gone, the lookups below can succeed only from the cache. Equal pointers
    // show that name and alias lead to the same stored record.
    ASSERT_EQ(remove((data / "ProfilData.bin").c_str()), 0);
    EXPECT_EQ(Find_Profile_Manager_Record("IPE300"), r);
    EXPECT_EQ(Find_Profile_Manager_Record("ipe 300"), r);
    // Finding one record caches that one alone; others in the same file are not kept along the
    // way.
    EXPECT_EQ(Find_Profile_Manager_Record("HE 200 B"), nullptr); // never read
    EXPECT_EQ(Find_Profile_Manager_Record(nullptr), nullptr);
}

TEST_F(Manager, EveryRecordIsFoundByNameAndByAlias) {
    // Databases of 1, 2, 3 and 9 records; names and aliases in other cases.
    for (int n : {1, 2, 3, 9}) {
        SCOPED_TRACE(n);
        std::vector<Profile_Manager_Record> records;
        for (int i = 0; i < n; ++i) {
            const std::string name = "P " + std::to_string(100 + i);
            const std::string alias = "Q" + std::to_string(100 + i);
            records.push_back(Record(name.c_str(), alias.c_str(), 'D', static_cast<float>(i)));
        }
        ASSERT_TRUE(Write_File(data / "ProfilData.bin", Database_Bytes(records)));
        for (int i = 0; i < n; ++i) {
            for (const std::string& key :
                 {"p " + std::to_string(100 + i), "q" + std::to_string(100 + i)}) {
                // Load reads the file afresh and hands ownership to the caller, so the rewritten
                // database takes effect each time round. Find, by contrast, returns a pointer to a
                // cached record.
                std::unique_ptr<Profile_Manager_Record> r =
                    Load_Profile_Manager_Record(key.c_str());
                ASSERT_NE(r, nullptr) << key;
                EXPECT_FLOAT_EQ(r->values[0], static_cast<float>(i));
            }
        }
        // The misses cover a key before the first name, one that merely begins with an existing
        // name, a bare beginning of the aliases, and an empty key. Only whole names or aliases
        // match.
        EXPECT_EQ(Load_Profile_Manager_Record("P 099"), nullptr);
        EXPECT_EQ(Load_Profile_Manager_Record("P 1000"), nullptr);
        EXPECT_EQ(Load_Profile_Manager_Record("Q"), nullptr);
        EXPECT_EQ(Load_Profile_Manager_Record(""), nullptr);
    }
}

TEST_F(Manager, NameBeatsAliasInTheDatabaseAndTheCacheAnswersFirstLoaded) {
    // "X" is the alias of the first record and the name of the second.
    ASSERT_TRUE(Write_File(data / "ProfilData.bin",
                           Database_Bytes({Record("A", "X", 'D', 1), Record("M", "", 'D', 2),
                                           Record("X", "", 'L', 3)})));
    std::unique_ptr<Profile_Manager_Record> direct = Load_Profile_Manager_Record("X");
    ASSERT_NE(direct, nullptr);
    EXPECT_FLOAT_EQ(direct->values[0], 3.0f);
    // Caches the first record, whose alias is X. The direct load before it put nothing in the
    // cache, so Find("X") now stops at this record although the database itself would prefer the
    // third.
    const Profile_Manager_Record* a = Find_Profile_Manager_Record("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Find_Profile_Manager_Record("X"), a);
}

TEST_F(Manager, DatabasesWithoutRecords) {
    EXPECT_EQ(Load_Profile_Manager_Record("IPE 300"), nullptr); // no file
    ASSERT_TRUE(Write_File(data / "ProfilData.bin", ""));
    EXPECT_EQ(Load_Profile_Manager_Record("IPE 300"), nullptr);
    ASSERT_TRUE(Write_File(data / "ProfilData.bin", std::string(150, 'x')));
    EXPECT_EQ(Load_Profile_Manager_Record("IPE 300"), nullptr);
    // A short tail after whole records is no record; the last whole one is.
    ASSERT_TRUE(Write_File(data / "ProfilData.bin",
                           Database_Bytes({Record("A", "", 'D', 1), Record("B", "", 'D', 2)}) +
                               std::string(120, '\0')));
    std::unique_ptr<Profile_Manager_Record> b = Load_Profile_Manager_Record("b");
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->values[0], 2.0f);
    // Hides the directory while the file is still there, so the null result comes from the missing
    // variable.
    Env_Override no_data("DATA", nullptr);
    EXPECT_EQ(Load_Profile_Manager_Record("A"), nullptr);
}

TEST_F(Manager, CorruptRecordsArePassedOver) {
    std::string bytes = Database_Bytes({Record("A", "AA", 'D', 1), Record("B", "BB", 'D', 2),
                                        Record("C", "CC", 'D', 3), Record("D", "DD", 'D', 4),
                                        Record("E", "EE", 'D', 5)});
    // Overwrites the first byte of the third record. It is the middle one of five, where a binary
    // search looks first.
    bytes[2 * kManager_Record_Size] = static_cast<char>(0xF0); // record C: kind code 15
    ASSERT_TRUE(Write_File(data / "ProfilData.bin", bytes));
    EXPECT_EQ(Load_Profile_Manager_Record("C"), nullptr);
    std::unique_ptr<Profile_Manager_Record> d = Load_Profile_Manager_Record("DD");
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->values[0], 4.0f);
    // E lies after the damaged record and is still reached by name, unlike B before it.
    std::unique_ptr<Profile_Manager_Record> e = Load_Profile_Manager_Record("E");
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->values[0], 5.0f);
    // The binary search cannot pass the rejected middle record, and the alias
    // scan compares no names: B is not found, but nothing wrong is either.
    EXPECT_EQ(Load_Profile_Manager_Record("B"), nullptr);
    std::unique_ptr<Profile_Manager_Record> bb = Load_Profile_Manager_Record("BB");
    ASSERT_NE(bb, nullptr);
    EXPECT_FLOAT_EQ(bb->values[0], 2.0f);
}

TEST_F(Manager, GeneratedDatabaseAgreesWithTheTable) {
    // Every record of the database, read in file order, is sorted by its
    // name without case, is found by its name, and carries the values of
    // its alias's record in PROFIL.
    Env_Override generated("DATA", kGenerated.c_str());
    FILE*        db = fopen((kGenerated + "/ProfilData.bin").c_str(), "rb");
    FILE*        table = fopen((kGenerated + "/PROFIL").c_str(), "rb");
    ASSERT_NE(db, nullptr);
    ASSERT_NE(table, nullptr);
    const int              count = Profile_Table_Record_Count(table);
    Profile_Manager_Record r;
    // Starts empty, which sorts before any name, so the first comparison passes. The strict
    // less-than also rules out two names that differ only in case.
    std::string            previous;
    int                    n = 0;
    while (Read_Profile_Manager_Record(db, r) == 1) {
        SCOPED_TRACE(r.name);
        EXPECT_LT(strcasecmp(previous.c_str(), r.name.c_str()), 0);
        previous = r.name;
        std::unique_ptr<Profile_Manager_Record> found = Load_Profile_Manager_Record(r.name.c_str());
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->alias, r.alias);
        char  alias[40];
        float t[35];
        char  tag[5];
        snprintf(alias, sizeof alias, "%s", r.alias.c_str());
        ASSERT_GT(Search_Profile_File(alias, table, count, t, tag), 0);
        EXPECT_EQ(r.kind, tag[3]);
        // Cuts the tag after three characters so that the kind letter in the fourth is kept apart
        // from the number.
        EXPECT_EQ(r.type_number, atoi(std::string(tag, 3).c_str()));
        // The two layouts agree up to slot 8. From there the manager's slots are one higher, so
        // table value 9 is manager value 10 and table value 26 is manager value 27.
        for (int i = 0; i <= 8; ++i) EXPECT_EQ(r.values[i], t[i]) << i;
        for (int i = 9; i <= 26; ++i) {
            // Values 12 and 13 are stored ten times larger: one rounding step each way.
            EXPECT_NEAR(r.values[i + 1], t[i], 1e-6 * std::fabs(t[i])) << i;
        }
        EXPECT_EQ(r.values[kM_Table_Slot_27], t[kT_Fillet_Depth]);
        ++n;
    }
    // The loop also ends at a rejected record, so the count is what proves that the whole database
    // was read.
    EXPECT_EQ(n, count);
    fclose(db);
    fclose(table);
}

TEST_F(Manager, LookupThroughTheManager) {
    Env_Override generated("DATA", kGenerated.c_str());
    Enable_Catalox();
    ASSERT_EQ(Catalox_Available(), 1);
    float from_manager[35], from_table[35];
    char  tag[5];
    ASSERT_EQ(Lookup_Profile("HE200B", from_manager, tag), kProfile_From_Manager);
    EXPECT_STREQ(tag, "0   ");
    FILE* table = fopen((kGenerated + "/PROFIL").c_str(), "rb");
    ASSERT_NE(table, nullptr);
    char name[] = "HE200B";
    ASSERT_GT(Search_Profile_File(name, table, Profile_Table_Record_Count(table), from_table, tag),
              0);
    fclose(table);
    // All 35 values are compared index by index: the lookup has already rearranged the manager's
    // record into the table's layout. A table value of zero must match exactly, as the tolerance
    // is relative.
    for (int i = 0; i < 35; ++i)
        EXPECT_NEAR(from_manager[i], from_table[i], 1e-6 * std::fabs(from_table[i])) << i;
    // The manager's kind letter decides the kind.
    EXPECT_EQ(Profile_Kind_Of_Name("HE 200 B"), 1);
    EXPECT_EQ(Profile_Kind_Of_Name("R 219.1 X 10"), 7);
    EXPECT_EQ(Lookup_Profile("HE200C", from_manager, tag), 0);
    EXPECT_STREQ(tag, "ERR");
    int result = 0;
    // The length 6 cuts the text to "IPE300"; the letters behind it must not take part in the
    // search.
    Lookup_Profile_Counted(&result, from_manager, "IPE300xyz", 6);
    EXPECT_EQ(result, kProfile_From_Manager);
}

// QX means nothing to the rule that goes by name letters, so a kind other than 0 for these names
// can come only from the letter in the record: F gives 11, O gives 12 and Z gives 6.
TEST_F(Manager, ManagerKindLetterBeatsTheNameLetters) {
    ASSERT_TRUE(Write_File(data / "ProfilData.bin",
                           Database_Bytes({Record("QX 1", "", 'F'), Record("QX 2", "", 'O'),
                                           Record("QX 3", "", 'E'), Record("QX 4", "", 'Z')})));
    Enable_Catalox();
    EXPECT_EQ(Profile_Kind_Of_Name("QX 1"), 11);
    EXPECT_EQ(Profile_Kind_Of_Name("qx 2"), 12);
    EXPECT_EQ(Profile_Kind_Of_Name("QX 3"), 0); // 'E': by the letters, and QX is none
    EXPECT_EQ(Profile_Kind_Of_Name("QX 4"), 6);
    EXPECT_EQ(Profile_Kind_Of_Name("RR 1"), 4); // unknown to the manager
}
