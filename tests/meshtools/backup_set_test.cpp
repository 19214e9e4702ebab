// Backup set: byte comparison, backups kept when a writer fails, the recovery
// after an irregular end (equal, no, yes, a cut backup, a disabled set) and
// names that do not fit.

#include "meshtools/backup_set.h"

#include "base/message.h"
#include "host/ui/scripted_screen.h"
#include "meshtools/datafile.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStderr;
using ::testing::internal::GetCapturedStdout;

// The program's state for these tests: one record of a weld text and a
// throat, stored as a versioned data file; the writer can be told to give up
// halfway with a failure.
struct Test_State {
    std::string weld = "a=5mm";
    double      throat = 5.0;
    bool        fail_half = false;
};
Test_State g_state;

constexpr double kDataVersion = 1.0;

int Write_State(FILE* f) {
    if (Datafile_Write_Version(f, kDataVersion) || Datafile_Write_Structure_Version(1.0)) return 1;
    if (Datafile_Write_Field(g_state.weld.c_str(), 't')) return 1;
    if (g_state.fail_half) return 1;
    if (Datafile_Write_Field(&g_state.throat, 'd')) return 1;
    Datafile_Write_End_Structure();
    return 0;
}

int Read_State(FILE* f) {
    char   weld[64] = {};
    double throat = 0;
    if (Datafile_Read_Version(f, kDataVersion) != 0) return 1;
    if (Datafile_Read_Structure_Version(1.0) != 0) return 1;
    const int rc = Datafile_Read_Field(weld, 't', 1.0, 0, sizeof weld) ||
                   Datafile_Read_Field(&throat, 'd', 1.0, 0, 0);
    Datafile_End_Structure();
    if (rc) return 1;
    g_state.weld = weld;
    g_state.throat = throat;
    return 0;
}

class BackupSet : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        Backup_Reset();
        Datafile_Reset();
        Msg_Reset();
        Msg_Set_Mode(MSG_MODE_CONSOLE);
        g_state = Test_State{};
        base_ = scratch_.path() + "/";
        Backup_Set_Paths(Read_State, Write_State, base_.c_str(), "POS_01", "POS_01.dat", "");
    }
    void TearDown() override {
        Backup_Reset();
        Msg_Reset();
        ScriptedScreen::TearDown();
    }
    std::string Bak() const { return base_ + "POS_01.bak"; }
    std::string Clc() const { return base_ + "POS_01.clcbak"; }
    std::string Cmp() const { return base_ + "POS_01.cmp"; }
    // Writes the three files with a temporary backup of the given weld.
    void Leave_Backups(const std::string& weld) {
        const std::string now = g_state.weld;
        g_state.weld = weld;
        ASSERT_EQ(Backup_Write_Temp(), 0);
        ASSERT_EQ(Backup_Write_Calculated(), 0);
        ASSERT_TRUE(Write_File(Cmp(), "x"));
        g_state.weld = now;
    }
    // Runs the recovery; its result, and what reached stderr (the box's text
    // without a window) and stdout (the channel).
    int Recover(std::string* err, std::string* out) {
        CaptureStderr();
        CaptureStdout();
        const int rc = Backup_Recover_Temporary();
        *out = GetCapturedStdout();
        *err = GetCapturedStderr();
        return rc;
    }
    Scratch_Dir scratch_;
    std::string base_;
};

TEST_F(BackupSet, FilesDifferByteForByte) {
    struct Case {
        const char* a;
        const char* b;
        int         differ;
    };
    const Case cases[] = {
        {"", "", 0}, {"abc", "abc", 0}, {"abc", "abcd", 1}, {"abcd", "abc", 1}, {"abc", "abd", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        ASSERT_TRUE(Write_File(base_ + "a", c.a));
        ASSERT_TRUE(Write_File(base_ + "b", c.b));
        EXPECT_EQ(Files_Differ((base_ + "a").c_str(), (base_ + "b").c_str()), c.differ);
    }
    EXPECT_EQ(Files_Differ((base_ + "a").c_str(), (base_ + "missing").c_str()), 1);
}

TEST_F(BackupSet, WriterFailingHalfwayKeepsThePreviousBackup) {
    ASSERT_EQ(Backup_Write_Temp(), 0);
    const std::string before = Read_File(Bak());
    EXPECT_NE(before.find("a=5mm"), std::string::npos) << before;
    g_state.weld = "a=7mm and more";
    g_state.fail_half = true;
    EXPECT_EQ(Backup_Write_Temp(), 1);
    EXPECT_EQ(Read_File(Bak()), before);
    EXPECT_EQ(Backup_Temp_Differs(), 1); // the writer fails: not known to be equal
}

TEST_F(BackupSet, EqualBackupAsksNothingAndRemovesTheThreeFiles) {
    Leave_Backups(g_state.weld);
    std::string err, out;
    EXPECT_EQ(Recover(&err, &out), 0);
    EXPECT_EQ(err, "");
    EXPECT_FALSE(File_Exists(Bak()));
    EXPECT_FALSE(File_Exists(Clc()));
    EXPECT_FALSE(File_Exists(Cmp()));
}

TEST_F(BackupSet, AnswerNoKeepsTheStateAndRemovesTheBackups) {
    Leave_Backups("a=9mm");
    std::string err, out;
    EXPECT_EQ(Recover(&err, &out), 0); // no window: the question is answered no
    EXPECT_NE(err.find("Sicherung anstelle der"), std::string::npos) << err;
    EXPECT_EQ(g_state.weld, "a=5mm");
    EXPECT_FALSE(File_Exists(Bak()));
    EXPECT_FALSE(File_Exists(Clc()));
    EXPECT_FALSE(File_Exists(Cmp()));
}

TEST_F(BackupSet, AnswerYesReadsTheBackupBack) {
    Leave_Backups("a=9mm");
    Open("text j\n");
    std::string err, out;
    EXPECT_EQ(Recover(&err, &out), 0);
    EXPECT_EQ(g_state.weld, "a=9mm");
    EXPECT_EQ(out, "");
    EXPECT_FALSE(File_Exists(Bak()));
}

TEST_F(BackupSet, AnswerYesOnACutBackupReportsAndKeepsIt) {
    Leave_Backups("a=9mm");
    const std::string whole = Read_File(Bak());
    const std::string cut = whole.substr(0, whole.find("a=9mm") + 3); // ends inside the record
    ASSERT_TRUE(Write_File(Bak(), cut));
    Open("text j\n");
    std::string err, out;
    EXPECT_EQ(Recover(&err, &out), 1);
    EXPECT_EQ(out, "FEHLER: Datensatz der tempor\xC3\xA4ren Sicherung nicht lesbar!\n");
    EXPECT_EQ(g_state.weld, "a=5mm");
    EXPECT_EQ(Read_File(Bak()), cut);
    EXPECT_TRUE(File_Exists(Clc()));
}

TEST_F(BackupSet, DisabledSetAsksNothingAndKeepsItsFiles) {
    Leave_Backups("a=9mm");
    Backup_Disable();
    std::string err, out;
    EXPECT_EQ(Recover(&err, &out), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(out, "");
    EXPECT_TRUE(File_Exists(Bak()));
    EXPECT_TRUE(File_Exists(Clc()));
    EXPECT_TRUE(File_Exists(Cmp()));
    EXPECT_EQ(Backup_Write_Temp(), 1);
    EXPECT_EQ(Backup_Temp_Differs(), 1);
    EXPECT_EQ(Backup_Remove_All(), 0);
    EXPECT_TRUE(File_Exists(Bak()));
}

TEST_F(BackupSet, CalculatedStateAgainstItsResultFile) {
    Backup_Set_Paths(Read_State, Write_State, base_.c_str(), "POS_01", "POS_01.dat", "POS_01.res");
    ASSERT_EQ(Backup_Write_Calculated(), 0);
    EXPECT_EQ(Backup_Calculated_Differs(), 1); // result file named but missing
    EXPECT_FALSE(File_Exists(Cmp()));          // ... and nothing was written
    ASSERT_TRUE(Write_File(base_ + "POS_01.res", "r"));
    EXPECT_EQ(Backup_Calculated_Differs(), 0);
    g_state.weld = "a=6mm";
    EXPECT_EQ(Backup_Calculated_Differs(), 1);
}

TEST_F(BackupSet, NamesThatDoNotFitLeaveTheSetUnnamed) {
    // directory + name + ".clcbak" at 259 characters fits, at 260 does not.
    const std::string fits(259 - base_.size() - 7, 'n');
    Backup_Set_Names(Read_State, Write_State, base_.c_str(), fits.c_str(), nullptr, nullptr);
    EXPECT_TRUE(Backup_Set_State().named);
    const std::string too_long = fits + "n";
    Backup_Set_Names(Read_State, Write_State, base_.c_str(), too_long.c_str(), nullptr, nullptr);
    EXPECT_FALSE(Backup_Set_State().named);
    EXPECT_EQ(Backup_Write_Temp(), 1);
    EXPECT_EQ(Backup_Temp_Differs(), 1);
    EXPECT_EQ(Backup_Read_Temp(Read_State), 1);
    EXPECT_EQ(Backup_Recover_Temporary(), 0);
}

TEST_F(BackupSet, CopiesKeepTheOldTargetWhenTheSourceIsMissing) {
    ASSERT_TRUE(Write_File(base_ + "src", "abc"));
    ASSERT_TRUE(Write_File(base_ + "dst", "old"));
    EXPECT_EQ(Datafile_Copy_File((base_ + "dst").c_str(), (base_ + "src").c_str()), 0);
    EXPECT_EQ(Read_File(base_ + "dst"), "abc");
    EXPECT_EQ(Datafile_Copy_File((base_ + "dst").c_str(), (base_ + "none").c_str()), 1);
    EXPECT_EQ(Read_File(base_ + "dst"), "abc");
}

} // namespace
