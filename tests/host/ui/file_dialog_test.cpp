// The file chooser driven by event scripts: typed names, clicks on the list,
// the mode's rules and the filter.

#include "host/ui/file_dialog.h"

#include "host/ui/scripted_screen.h"

#include <sys/stat.h>

#include <string>

namespace {

// The chooser on the 800 x 600 screen: its list begins at y 128; row r of
// the list (18 pixels high, ".." first, then the folders, then the files)
// has its middle at y 141 + 18 r.
std::string Click_Row(int r) {
    return "click 200 " + std::to_string(141 + 18 * r) + "\n";
}

struct FileDialog : ScriptedScreen {
    Scratch_Dir files;
    void        SetUp() override {
        ScriptedScreen::SetUp();
        ASSERT_EQ(mkdir((files / "sub").c_str(), 0700), 0);
        ASSERT_TRUE(Write_File(files / "sub/b.txt", "b"));
        ASSERT_TRUE(Write_File(files / "a.txt", "a"));
        ASSERT_TRUE(Write_File(files / "z.dat", "z"));
    }
    // Runs the chooser on the script; its result and the name chosen.
    int Run(const std::string& script, int mode, const char* filter = "alle Dateien (*.*)",
            int length = 261, const char* start = nullptr, bool set_up = true) {
        Open(script);
        if (set_up)
            InitKWSGetFileNameEx("Dateiname", start ? start : files.path().c_str(), filter, length,
                                 mode);
        chosen.assign(300, 'x');
        chosen[299] = '\0';
        const int r = KWSGetFileNameEx(chosen.data());
        chosen.resize(strlen(chosen.c_str()));
        Exit_Grafik_Mode();
        Events_Reset();
        return r;
    }
    std::string chosen;
};

constexpr int kRead = 4105, kWrite = 8196;

} // namespace

TEST_F(FileDialog, TypedNameRelativeToTheFolderShown) {
    EXPECT_EQ(Run("text sub/b.txt\nkey Enter\n", kRead), 0);
    EXPECT_EQ(chosen, files / "sub/b.txt");
    // A typed folder opens it; '\' counts as '/'.
    EXPECT_EQ(Run("text sub\nkey Enter\ntext ..\\a.txt\nkey Enter\n", kRead), 0);
    EXPECT_EQ(chosen, files / "a.txt");
    EXPECT_EQ(Run("text " + files.path() + "/z.dax\nkey Backspace\ntext t\nkey Enter\n", kRead), 0);
    EXPECT_EQ(chosen, files / "z.dat");
}

TEST_F(FileDialog, ClicksOnTheList) {
    // Rows: "..", "sub/", "a.txt", "z.dat". A second press on a file takes it.
    EXPECT_EQ(Run(Click_Row(2) + Click_Row(2), kRead), 0);
    EXPECT_EQ(chosen, files / "a.txt");
    // A folder opens at a press: then "..", "b.txt".
    EXPECT_EQ(Run(Click_Row(1) + Click_Row(1) + "key Enter\n", kRead), 0);
    EXPECT_EQ(chosen, files / "sub/b.txt");
    // The next start is in the folder of the last choice.
    EXPECT_EQ(Run(Click_Row(1) + Click_Row(1), kRead, "", 261, nullptr, false), 0);
    EXPECT_EQ(chosen, files / "sub/b.txt");
}

TEST_F(FileDialog, FilterListsOnlyItsFiles) {
    // Without a.txt the third row is z.dat.
    EXPECT_EQ(Run(Click_Row(2) + Click_Row(2), kRead, "Daten (*.DAT;*.xyz)"), 0);
    EXPECT_EQ(chosen, files / "z.dat");
}

TEST_F(FileDialog, ModeRules) {
    // Opening wants a file that exists; the chooser goes on after the note.
    EXPECT_NE(Run("text fehlt.txt\nkey Enter\nkey Esc\n", kRead), 0);
    EXPECT_EQ(chosen, std::string(299, 'x')); // the buffer untouched
    // Saving takes a new name in a folder that exists.
    EXPECT_EQ(Run("text neu.txt\nkey Enter\n", kWrite), 0);
    EXPECT_EQ(chosen, files / "neu.txt");
    EXPECT_NE(Run("text nix/neu.txt\nkey Enter\nkey Esc\n", kWrite), 0);
    // A path longer than the caller's buffer is refused, never cut.
    const int fits = static_cast<int>((files / "a.txt").size()) + 1;
    EXPECT_NE(Run("text a.txt\nkey Enter\nkey Esc\n", kRead, "", fits - 1), 0);
    EXPECT_EQ(Run("text a.txt\nkey Enter\n", kRead, "", fits), 0);
    EXPECT_EQ(chosen, files / "a.txt");
}

TEST_F(FileDialog, WindowsStartFolderIsTheHomeFolder) {
    Env_Override home("HOME", files.path().c_str());
    EXPECT_EQ(Run("text a.txt\nkey Enter\n", kRead, "alle Dateien (*.*)", 261, "C:\\"), 0);
    EXPECT_EQ(chosen, files / "a.txt");
    EXPECT_EQ(Run("text ~/sub/b.txt\nkey Enter\n", kRead, "", 261, "/"), 0);
    EXPECT_EQ(chosen, files / "sub/b.txt");
}

TEST_F(FileDialog, CancelledOrWithoutScreen) {
    EXPECT_NE(Run(Click_Row(2) + "key Esc\n", kRead), 0);
    EXPECT_NE(Run("click 147 507\n", kRead), 0); // the cancel button
    char name[8] = "keep";
    InitKWSGetFileNameEx("Dateiname", "C:\\", "", 8, kRead);
    EXPECT_NE(KWSGetFileNameEx(name), 0);
    EXPECT_STREQ(name, "keep");
}
