// The annex selection sheet and the "Warnung" sheet, driven headless: the
// list of the catalogue, the choice of a set, cancel, and the annex editor
// started from the EXEC folder with the set's name as its one argument.

#include "nad/nad_sheet.h"

#include <string>

#include "host/gfx/bitmap.h"
#include "host/gfx/font.h"
#include "host/ui/scripted_screen.h"
#include "host/ui/spawn.h"
#include "nad/nad_host.h"
#include "nad/nad_set.h"
#include "support/layout_faults.h"

namespace {

const std::string kExec = EC3_FIXTURES_DIR "/exec";

// A set file with the given header and EN 1993-1-1 factors.
std::string Sheet_Set_File(int flag, const std::string& name, int variant, double g1) {
    char ec3_1[200];
    snprintf(ec3_1, sizeof ec3_1, " 5 1.00 %.2f 1.25 1 1 1.25 0 1\n", g1);
    return "NAD/Version 1\n\n " + std::to_string(flag) + " «" + name + "» " +
           std::to_string(variant) + "\n\n\n#EC0\n\n\n#EC2\n\n\n#EC3\n EC3-1 Parameter\n" + ec3_1 +
           " 0.4 0.75 0 1 1 1\n 350 300 250 200 150 300 250 200 150 100\n"
           " EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n";
}

// On the 800 x 600 screen the selection sheet spans (255, 155)-(545, 444);
// its list area starts at (267, 215) and row i at y 220 + 25 i.
int Row_Y(int i) {
    return 230 + 25 * i;
}
const char* const kClick_Cancel = "click 287 427\n";
const char* const kClick_Ok = "click 521 427\n";
const char* const kClick_Editor = "click 522 200\n";

class NadSheet : public ScriptedScreen {
protected:
    NadSheet()
        : data_("DATA", (dir_ / "data").c_str()), dram_("DRAM", (dir_ / "dram").c_str()),
          exec_("EXEC", kExec.c_str()), temp_("TEMP", dir_.path().c_str()) {}
    void SetUp() override {
        ScriptedScreen::SetUp();
        NAD_Reset_State();
        NAD_Set_Refresh_Mode(0);
        NAD_Set_Host_Hooks(nullptr);
        std::filesystem::create_directories(dir_ / "dram/NADS");
        std::filesystem::create_directories(dir_ / "data/NAD");
        ASSERT_TRUE(Write_File(dir_ / "data/NAD/Standard.NAD",
                               Sheet_Set_File(19, "EC-Standardparameter", 0, 1.0)));
        ASSERT_TRUE(Write_File(dir_ / "data/NAD/Deutschland.NAD",
                               Sheet_Set_File(18, "Deutschland", 1, 1.1)));
        User_Set(1, 3, "Set eins", 1.05);
    }
    void TearDown() override {
        KWS_Reset_Spawn_State();
        unsetenv("EC3_STANDIN_NEW_SET");
        unsetenv("EC3_STANDIN_NEW_SET_TO");
        NAD_Reset_State();
        ScriptedScreen::TearDown();
    }
    void User_Set(int n, int flag, const std::string& name, double g1) {
        ASSERT_TRUE(Write_File(dir_ / ("dram/NADS/" + std::to_string(n) + ".NAD"),
                               Sheet_Set_File(flag, name, 0, g1)));
    }
    static std::string Click_Row(int i) { return "click 367 " + std::to_string(Row_Y(i)) + "\n"; }

    Env_Override data_, dram_, exec_, temp_;
};

} // namespace

TEST_F(NadSheet, OpensWithTheActiveSetHighlightedAndThePointerOnCancel) {
    Open("shot open.png\nkey Esc\n");
    NAD_Set_Active_Name("Deutschland");
    EXPECT_EQ(NAD_Selection_Sheet(), 1);
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
    // The pointer was put on the middle of the cancel button (271..302, 416..437).
    EXPECT_NEAR(M_XPOS, 287, 1);
    EXPECT_NEAR(M_YPOS, 427, 1);
    // Entry 1 has the black outline along its top (y 244), entry 0 none (y 219).
    const auto px = Shot("open.png");
    EXPECT_GT(Count_In(px, 0x000000, 280, 244, 500, 244), 200);
    EXPECT_EQ(Count_In(px, 0x000000, 280, 219, 500, 219), 0);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

TEST_F(NadSheet, ClickedSetIsLoadedOnOkAndCancelRestoresThePrevious) {
    struct Case {
        std::string script;
        const char* active;
        double      gamma_M1;
    };
    const Case cases[] = {
        {Click_Row(2) + kClick_Ok, "Set eins", 1.05},
        {Click_Row(2) + kClick_Cancel, "Deutschland", 1.1},
        {Click_Row(2) + "key Esc\n", "Deutschland", 1.1},
        {Click_Row(2) + Click_Row(0) + "key Enter\n", "EC-Standardparameter", 1.0},
        {Click_Row(7) + kClick_Ok, "Deutschland", 1.1}, // below the last row: nothing chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        NAD_Reset_State();
        Open(c.script);
        NAD_Set_Active_Name("Deutschland");
        EXPECT_EQ(NAD_Selection_Sheet(), 1);
        EXPECT_STREQ(NAD_Active_Name(), c.active);
        EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M1, c.gamma_M1, 1e-9);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(NadSheet, LongNameIsCutInTheListAndActivatedInFull) {
    const std::string name = "NATIONALER ANHANG WESTFALEN"; // 27 characters, the most a set keeps
    User_Set(2, 4, name, 1.07);
    Open(Click_Row(3) + kClick_Ok);
    ASSERT_GT(Init_RFont(), -1);
    const std::string shown = NAD_Fit_List_Name(name, 180);
    Pop_RFont(0x1000);
    EXPECT_LE(pxQTxX(shown.c_str(), -1, nullptr), 180);
    EXPECT_GT(pxQTxX(name.c_str(), -1, nullptr), 180);
    Push_RFont();
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_EQ(name.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0);
    EXPECT_EQ(NAD_Fit_List_Name("Set eins", 180), "Set eins");

    NAD_Set_Active_Name("Deutschland");
    EXPECT_EQ(NAD_Selection_Sheet(), 1);
    EXPECT_EQ(std::string(NAD_Active_Name()), name);
    EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M1, 1.07, 1e-9);
}

TEST_F(NadSheet, ActiveEntryBelowTheVisibleRowsIsScrolledIntoView) {
    for (int n = 2; n <= 12; ++n) User_Set(n, 3, "Set " + std::to_string(n), 1.0 + n / 100.0);
    // 14 entries; the list shows the rows of 192 pixels (y 215 to 407).
    Open("shot long.png\nkey Esc\n");
    NAD_Set_Active_Name("Set 12");
    EXPECT_EQ(NAD_Selection_Sheet(), 1);
    const auto px = Shot("long.png");
    int        frame_top = -1;
    for (int y = 216; y <= 406 && frame_top < 0; ++y)
        if (Count_In(px, 0x000000, 280, y, 500, y) > 200) frame_top = y;
    ASSERT_GT(frame_top, 0) << "the active row's frame is not in the list";
    // The row above the framed one is entry 12, "Set 11": choose it.
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Events_Reset();
    Open("click 367 " + std::to_string(frame_top - 12) + "\n" + kClick_Ok);
    NAD_Set_Active_Name("Set 12");
    EXPECT_EQ(NAD_Selection_Sheet(), 1);
    EXPECT_STREQ(NAD_Active_Name(), "Set 11");
    EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M1, 1.11, 1e-9);
}

TEST_F(NadSheet, EditorStartsFromExecWithTheSetNameAndTheListIsReadAgain) {
    // The stand-in writes set 2 as the editor would; the list then has it.
    const std::string new_set = dir_ / "new.NAD";
    ASSERT_TRUE(Write_File(new_set, Sheet_Set_File(5, "Neuer Satz", 0, 1.08)));
    setenv("EC3_STANDIN_NEW_SET", new_set.c_str(), 1);
    setenv("EC3_STANDIN_NEW_SET_TO", (dir_ / "dram/NADS/2.NAD").c_str(), 1);
    Open(Click_Row(2) + kClick_Editor + Click_Row(3) + kClick_Ok);
    NAD_Set_Active_Name("Deutschland");
    EXPECT_EQ(NAD_Selection_Sheet(), 1);
    // Program path (as the script sees itself) and exactly one argument, the
    // set's name with its blank.
    EXPECT_EQ(Read_File(dir_ / "ANNEXPAD.args"), kExec + "/ANNEXPAD\nSet eins\n");
    EXPECT_EQ(NAD_Catalogue_Count(), 4);
    EXPECT_STREQ(NAD_Active_Name(), "Neuer Satz");
    EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M1, 1.08, 1e-9);
}

TEST_F(NadSheet, WithoutExecNoEditorIsStarted) {
    Env_Override no_exec("EXEC", nullptr);
    Open(std::string(kClick_Editor) + "key Esc\n");
    NAD_Set_Active_Name("Deutschland");
    EXPECT_EQ(NAD_Selection_Sheet(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "ANNEXPAD.args"));
}

TEST_F(NadSheet, ScriptEndLeavesTheSheetAsCancelled) {
    Open(Click_Row(2));
    NAD_Set_Active_Name("Deutschland");
    Events_Set_Script_End_Function([] {}); // the run goes on after the script
    EXPECT_EQ(NAD_Selection_Sheet(), 1);
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
}

TEST_F(NadSheet, UnknownSetInAnInputFileShowsTheWarningAndItsButtonOpensTheList) {
    // The warning sheet spans (270, 188)-(530, 412); its button lies at
    // (453, 352)-(492, 392). Then the selection sheet: choose set 1.
    Open("shot warn.png\nclick 470 370\n" + Click_Row(2) + kClick_Ok);
    EXPECT_EQ(NAD_Set_Active_By_Name("Verlorener Satz"), 1);
    EXPECT_STREQ(NAD_Active_Name(), "Set eins");
    const auto px = Shot("warn.png");
    // The two yellow name marks.
    const int yellow = 0xE8E800;
    EXPECT_GT(Count_In(px, yellow, 280, 228, 500, 270), 100);
}

TEST_F(NadSheet, WarningLeftWithEnterKeepsDeutschland) {
    Open("key Enter\n");
    EXPECT_EQ(NAD_Set_Active_By_Name("Verlorener Satz"), 0);
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
}

TEST_F(NadSheet, RefreshModeShowsNoSheet) {
    Open("");
    NAD_Set_Refresh_Mode(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_Set_Active_By_Name("Verlorener Satz"), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Verlorener Satz"), std::string::npos);
    EXPECT_EQ(NAD_Open_Selection_Sheet(), 0);
    NAD_Set_Refresh_Mode(0);
}

#ifdef EC3_BITMAPS_DIR

namespace {

// Share of the cell's pixels (the key colour left out) that the shot shows
// at (dx, dy).
double Cell_Match(const std::vector<uint32_t>& shot, const Host_Image& img, int sx, int sy, int w,
                  int h, int dx, int dy, uint32_t key) {
    int compared = 0, equal = 0;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const uint32_t c = img.At(sx + i, sy + j);
            if (c == key) continue;
            ++compared;
            equal += shot[static_cast<size_t>(dy + j) * 800 + dx + i] == c;
        }
    }
    return compared > 0 ? static_cast<double>(equal) / compared : 0.0;
}

Host_Image Picture(const std::string& name) {
    Host_Image  img;
    std::string why;
    EXPECT_EQ(Read_Bmp((std::string(EC3_BITMAPS_DIR) + "/NAD/" + name).c_str(), img, &why), 0)
        << why;
    return img;
}

} // namespace

TEST_F(NadSheet, FlagsAndButtonsAreDrawnFromTheAnnexPictures) {
    const Host_Image flags = Picture("EuroFlags.bmp");
    const Host_Image buttons = Picture("Buttons.bmp");
    ASSERT_GT(flags.h, 19 * 19);
    // The pictures where the Part puts them (DATA/NAD), and where an
    // installation keeps the program's pictures (EXEC/bitmaps/NAD).
    const std::string exec_pictures = dir_ / "exec2";
    for (const std::string& folder : {dir_ / "data/NAD", exec_pictures + "/bitmaps/NAD"}) {
        SCOPED_TRACE(folder);
        std::filesystem::remove(dir_ / "data/NAD/EuroFlags.bmp");
        std::filesystem::remove(dir_ / "data/NAD/Buttons.bmp");
        std::filesystem::create_directories(folder);
        for (const char* name : {"EuroFlags.bmp", "Buttons.bmp"})
            std::filesystem::copy_file(std::string(EC3_BITMAPS_DIR) + "/NAD/" + name,
                                       folder + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
        Env_Override exec("EXEC", exec_pictures.c_str());
        Picture_Cache_Clear();
        NAD_Reset_State();
        Open("shot list.png\nkey Esc\nshot warn.png\nkey Enter\n");
        NAD_Set_Active_Name("Deutschland");
        EXPECT_EQ(NAD_Selection_Sheet(), 1);
        const auto list = Shot("list.png");
        // Row i's flag stands at (272, 222 + 25 i): entry 0 the European
        // flag (cell 19), entry 1 Germany (18), entry 2 the user set's cell 3.
        const int cells[3] = {19, 18, 3};
        for (int i = 0; i < 3; ++i)
            EXPECT_GT(
                Cell_Match(list, flags, 0, 19 * cells[i], 25, 19, 272, 222 + 25 * i, 0xFFFBF0),
                0.95)
                << i;
        // The bar: the choice picture's inactive frame at (473, 196).
        EXPECT_GT(Cell_Match(list, buttons, 0, 577, 42, 8, 473, 196, 0xD4D0C8), 0.95);
        // The warning's button: the normal frame at (453, 352).
        EXPECT_EQ(NAD_Set_Active_By_Name("Verlorener Satz"), 0);
        const auto warn = Shot("warn.png");
        EXPECT_GT(Cell_Match(warn, buttons, 40, 598, 40, 41, 453, 352, 0xFFFBF0), 0.9);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
    Picture_Cache_Clear();
}

#endif

// The selection sheet and the warning sheet: no text on another or in a
// field, and the bar's choice picture shows whole, its frame's bottom edge
// too.
TEST_F(NadSheet, SheetsLayOutTheirTextsApart) {
    Env_Override trace("EC3_LAYOUT_TRACE", "1");
    Open("shot list.png\nkey Esc\nshot warn.png\nkey Enter\n");
    NAD_Set_Active_Name("Deutschland");
    EXPECT_EQ(NAD_Selection_Sheet(), 1);
    EXPECT_EQ(NAD_Set_Active_By_Name("Verlorener Satz"), 0);
    for (const char* shot : {"list.boxes", "warn.boxes"}) {
        SCOPED_TRACE(shot);
        const auto boxes = layout_test::Read_Layout_File(dir_ / shot);
        EXPECT_GT(boxes.size(), 3u);
        for (const std::string& f : layout_test::Layout_Faults(boxes)) ADD_FAILURE() << f;
    }
    EXPECT_TRUE(
        layout_test::Has_Text(layout_test::Read_Layout_File(dir_ / "list.boxes"), "Auswahl:"));
}
