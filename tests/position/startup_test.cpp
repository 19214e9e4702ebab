// The entry of the program driven through Ec3weld_Main: the command line and
// the names it gives the position's files, the refusals before anything is
// read, the refresh road, and the edit loop on the headless screen driven by
// event scripts (tabs, the button bar's commands, the end dialog's answers
// and the exit codes).

#include "model/user_comment.h"
#include "pages/user_comment_dialog.h"
#include "position/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/run_mode.h"
#include "host/gfx/colour.h"
#include "host/gfx/png_file.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/help_view.h"
#include "host/ui/message_box.h"
#include "host/ui/prop_sheet.h"
#include "host/ui/spawn.h"
#include "nad/nad_host.h"
#include "nad/nad_input_name.h"
#include "pages/button_bar.h"
#include "pages/din_weld_sheets.h"
#include "pages/logo_strip.h"
#include "position/input_file.h"
#include "position/position_files.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_manager.h"
#include "support/component_fixture.h"
#include "support/fifo.h"
#include "support/layout_faults.h"
#include "support/scratch.h"
#include "views/view_area.h"
#include "views/view_items.h"
#include "weld/din/din_position_printout.h"

namespace {

// ---- Stand-ins of the loop's neighbours, recording what they were asked ----

struct Seen {
    std::vector<int>    pages;         // edit state of every page built
    int                 runs = 0;      // design runs
    int                 printouts = 0; // of them with a printout
    std::vector<double> plate_t;       // the plate thickness each run saw
    int                 end_dialogs = 0;
    std::deque<int>     answers;              // the end dialog's answers, in order
    double              page_t = 0;           // the "page" of the plate thickness
    double              edit_on_results = -1; // typed into the results page
    std::string         log; // pages built ("1", "4", "5"), "P" pending import, "D" derived data
    int                 clicked = 0; // the click area of the pages
};
Seen g_seen;

void Page_Of(int state) {
    g_seen.pages.push_back(state);
    g_seen.log += std::to_string(state);
}
void System_Page(int, int, int, int, int) {
    Page_Of(1);
}
void Forces_Page(int, int, int, int, int) {
    Page_Of(4);
}
// The user types a value into the results page when asked to.
void Results_Page(int, int, int, int, int) {
    Page_Of(5);
    if (g_seen.edit_on_results >= 0) g_seen.page_t = g_seen.edit_on_results;
}

void Design_Run(Weld_Component* r, FILE* printout) {
    ++g_seen.runs;
    g_seen.printouts += printout ? 1 : 0;
    g_seen.plate_t.push_back(r->plate.t);
    if (printout) fprintf(printout, "Bemessung\n");
}

int End_Dialog() {
    ++g_seen.end_dialogs;
    if (g_seen.answers.empty()) return 0;
    const int a = g_seen.answers.front();
    g_seen.answers.pop_front();
    return a;
}

void Page_To_Model() {
    Current_Component.plate.t = g_seen.page_t;
}
void Model_To_Page() {
    g_seen.page_t = Current_Component.plate.t;
}

// Pages with one click area over (10, 10)-(200, 100) of the view area.
void Clickable_Page(int area, int state) {
    Page_Of(state);
    View_Area_Add_Click_Area(area, 10, 10, 200, 100, 1, &g_seen.clicked);
}
void Clickable_System_Page(int area, int, int, int, int) {
    Clickable_Page(area, 1);
}
void Clickable_Forces_Page(int area, int, int, int, int) {
    Clickable_Page(area, 4);
}
void Pending() {
    g_seen.log += "P";
}
void Derived() {
    g_seen.log += "D";
}

void Quiet_Box(const char*) {}
int  No_Sheet(const char*, const char*) {
     return 0;
}

// The screen positions on the 800 x 600 screen: tabs at y 6..55, the bar's
// buttons at x 444 + dx, y 9..45.
const char* const kTab_Settings = "click 40 30\n";
const char* const kTab_Forces = "click 110 30\n";
const char* const kTab_Results = "click 180 30\n";
const char* const kButton_Plot = "click 645 25\n";
const char* const kButton_Save = "click 690 25\n";
const char* const kButton_Help = "click 735 25\n";
const char* const kButton_End = "click 770 25\n";

class Startup : public component_test::Component_Test {
protected:
    void SetUp() override {
        Component_Test::SetUp();
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
        std::filesystem::create_directories(dir_ / "exec");
        std::filesystem::create_directories(dir_ / "temp");
        Clean();
    }
    void TearDown() override {
        Clean();
        std::filesystem::current_path(old_cwd_);
        Component_Test::TearDown();
    }
    // Everything the run leaves behind, back to the start.
    void Clean() {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        View_Area_Reset_All();
        Reset_Button_Bar_State();
        Reset_Position_Files_State();
        Reset_Startup_State();
        Set_Page_Services(nullptr);
        KWS_Reset_Spawn_State();
        const NAD_Host_Hooks hooks{Quiet_Box, No_Sheet, nullptr, nullptr};
        NAD_Set_Host_Hooks(&hooks);
        Frame_Set_Refresh_Mode(0);
        NAD_Set_Refresh_Mode(0);
        Release_Weld_Component(&Current_Component);
        g_seen = Seen{};
    }
    // The stand-ins installed.
    static void Install() {
        Startup_Services s{};
        s.design_run = Design_Run;
        s.end_dialog = End_Dialog;
        Set_Startup_Services(&s);
        Edit_State_Pages p{};
        p.draw_system_page = System_Page;
        p.draw_forces_page = Forces_Page;
        p.draw_results_page = Results_Page;
        Set_Edit_State_Pages(&p);
        Page_Services ps{};
        ps.page_to_model = Page_To_Model;
        ps.model_to_page = Model_To_Page;
        Set_Page_Services(&ps);
    }
    static int Run(std::vector<std::string> args) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        return Ec3weld_Main(static_cast<int>(args.size()), argv.data());
    }
    // The interactive run of key K, file id 7, position 12 on a script.
    int Run_Script(const std::string& script) {
        const std::string path = dir_ / "session.txt";
        EXPECT_TRUE(Write_File(path, script));
        Env_Override script_env("EC3_EVENT_SCRIPT", path.c_str());
        Env_Override size("EC3_SCREEN_SIZE", "800x600");
        Env_Override display("EC3_DISPLAY", nullptr);
        return Run({"ec3weld", "K", "1", "7", "12"});
    }
    void Write_Default_Input(int design_code = 0, int section_check = 0) {
        Weld_Component c{};
        Default_Weld_Component(&c);
        c.design_code = design_code;
        c.section_check = section_check;
        FILE* f = fopen("K_07.INP", "w");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Write_Weld_Component(f, &c), 0);
        NAD_Write_Active_Name_Cb(f, 0);
        fclose(f);
        Release_Weld_Component(&c);
    }

    Scratch_Dir           dir_;
    std::filesystem::path old_cwd_;
    Env_Override          exec_{"EXEC", (dir_ / "exec").c_str()};
    Env_Override          temp_{"TEMP", (dir_ / "temp").c_str()};
    Env_Override          data_{"DATA", EC3_SOURCE_DIR "/data"};
    Env_Override          dram_{"DRAM", (dir_ / "temp").c_str()};
    Env_Override          private_{"EC3_PRIVAT_DATAPATH", EC3_BITMAPS_DIR};
};

} // namespace

// ---- The command line ----

TEST(StartupCommandLine, ArgumentsAndTheRefreshSwitch) {
    struct Case {
        std::vector<std::string> args;
        int                      result;
        int                      file_id, position_id, refresh;
    };
    const std::string long_key(32, 'K');
    const Case        kCases[] = {
               {{"ec3weld", "K", "1", "7"}, 1, 0, 0, 0},
               {{"ec3weld", "K", "1", "7", "12"}, 0, 7, 12, 0},
               {{"ec3weld", "K", "1", "7", "12", "-refresh"}, 0, 7, 12, 1},
               {{"ec3weld", "K", "1", "7", "12", "-refreshX"}, 0, 7, 12, 0},
               {{"ec3weld", "K", "1", "7", "12", "-refresh", "sechs"}, 0, 7, 12, 1},
               {{"ec3weld", "K", "1", "7", "12", "sechs", "-refresh"}, 0, 7, 12, 0},
               {{"ec3weld", std::string(31, 'K'), "1", "7", "12"}, 0, 7, 12, 0},
               {{"ec3weld", long_key, "1", "7", "12"}, 2, 0, 0, 0},
               {{"ec3weld", "K", "1", "07", "0012"}, 0, 7, 12, 0},
               {{"ec3weld", "K", "1", "99", "0"}, 0, 99, 0, 0},
               {{"ec3weld", "K", "1", "0", "2147483647"}, 0, 0, 2147483647, 0},
               {{"ec3weld", "K", "1", "100", "12"}, 3, 0, 0, 0},
               {{"ec3weld", "K", "1", "xx", "12"}, 3, 0, 0, 0},
               {{"ec3weld", "K", "1", "7", "2147483648"}, 4, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        std::vector<std::string> args = c.args;
        std::vector<char*>       argv;
        for (std::string& a : args) argv.push_back(a.data());
        SCOPED_TRACE(args.size() > 5 ? args[5] : args[1]);
        Command_Line cl{};
        ASSERT_EQ(Parse_Command_Line(static_cast<int>(argv.size()), argv.data(), &cl), c.result);
        if (c.result != 0) continue;
        EXPECT_EQ(cl.icon_id, 1);
        EXPECT_EQ(cl.file_id, c.file_id);
        EXPECT_EQ(cl.position_id, c.position_id);
        EXPECT_EQ(cl.refresh, c.refresh);
    }
}

TEST_F(Startup, FewerThanFourArgumentsPrintTheUsageAndEndWithZero) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run({"ec3weld", "K", "1", "7"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "usage: ec3weld Bauteilkennung Icon-Id File-Id Pos-Id\n");
}

// ---- The refresh road ----

TEST_F(Startup, RefreshRoadNamesTheFilesWritesThePrintoutAndRemovesTheTemporaryFiles) {
    Install();
    Write_Default_Input();
    ASSERT_TRUE(Write_File("K_07.QIN", "#Q000001\n"));
    ASSERT_TRUE(Write_File("K_07_TMP.XPR", "x\n"));
    ASSERT_TRUE(Write_File("K_07.XPR", "OBJECT\n"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"ec3weld", "K", "1", "7", "12", "-refresh"}), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(Position_File_Names.input, "_07.INP");
    EXPECT_STREQ(Position_File_Names.printout, "_07.ZOZ");
    EXPECT_STREQ(Position_File_Names.text, "_07.TXT");
    EXPECT_STREQ(Position_File_Names.plot, "K0012.SPF");
    EXPECT_STREQ(Imported_Sections_Suffix(), "_07.QIN");
    EXPECT_EQ(Position_File_Id, 7);
    EXPECT_TRUE(File_Exists("K_07.ZOZ"));
    EXPECT_NE(Read_File("K_07.ZOZ").find("Bemessung"), std::string::npos);
    EXPECT_FALSE(File_Exists("K_07.QIN"));
    EXPECT_FALSE(File_Exists("K_07_TMP.XPR"));
    EXPECT_TRUE(File_Exists("K_07.XPR"));
    // One design run into the printout, on the data of the input file; no
    // window, no sheet, no page and no question.
    EXPECT_EQ(g_seen.runs, 1);
    EXPECT_EQ(g_seen.printouts, 1);
    ASSERT_EQ(g_seen.plate_t.size(), 1u);
    EXPECT_NEAR(g_seen.plate_t[0], 35, 1e-9);
    EXPECT_TRUE(g_seen.pages.empty());
    EXPECT_EQ(g_seen.end_dialogs, 0);
    EXPECT_FALSE(Screen_Is_Open());
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    EXPECT_EQ(said.find("event script"), std::string::npos) << said;
    EXPECT_EQ(Frame_Refresh_Mode(), 1);
    EXPECT_EQ(NAD_Refresh_Mode(), 1);
}

// A refresh has no user to enter a new connection: without one in the input
// file it computes nothing, leaves the printout and the plot file as they
// were and ends with its own code and one line. The interactive road opens
// the same file as a new position.
TEST_F(Startup, RefreshRoadWithoutAConnectionLeavesThePrintout) {
    struct Case {
        const char* what;
        const char* reason;
    };
    const Case kCases[] = {
        {"missing", "is missing"},
        {"FIFO", "is not a regular file"},
        {"folder", "is not a regular file"},
        {"link", "is a symbolic link"},
        {"defaults", "asks for the defaults of a new connection"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Clean();
        Install();
        {
            // A complete input file of another plate, for the link to name.
            Weld_Component other{};
            Default_Weld_Component(&other);
            other.plate.t = 20;
            FILE* f = fopen("echt.INP", "w");
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(Write_Weld_Component(f, &other), 0);
            NAD_Write_Active_Name_Cb(f, 0);
            fclose(f);
            Release_Weld_Component(&other);
        }
        const std::string what = c.what;
        const bool        made = what == "missing" || (what == "FIFO" && Make_Fifo("K_07.INP")) ||
                          (what == "folder" && std::filesystem::create_directory("K_07.INP")) ||
                          (what == "link" && symlink("echt.INP", "K_07.INP") == 0) ||
                          (what == "defaults" && Write_File("K_07.INP", " -1\n"));
        ASSERT_TRUE(made);
        ASSERT_TRUE(Write_File("K_07.ZOZ", "#ALTER AUSDRUCK\n"));
        ASSERT_TRUE(Write_File("K0012.SPF", "*EOI\n"));
        ASSERT_TRUE(Write_File("K_07.QIN", "#Q000001\n"));
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run({"ec3weld", "K", "1", "7", "12", "-refresh"}), kExit_Refresh_Without_Input);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("ec3weld: refresh refused: the input file K_07.INP ") + c.reason +
                      "\n");
        EXPECT_EQ(g_seen.runs, 0);
        EXPECT_EQ(Read_File("K_07.ZOZ"), "#ALTER AUSDRUCK\n");
        EXPECT_EQ(Read_File("K0012.SPF"), "*EOI\n");
        EXPECT_TRUE(File_Exists("K_07.QIN"));
        EXPECT_FALSE(Screen_Is_Open());
        // Interactively it is a new position on the defaults (plate 35 mm).
        Clean();
        Install();
        g_seen.answers = {1};
        EXPECT_EQ(Run_Script(kButton_End), 1);
        ASSERT_EQ(g_seen.plate_t.size(), 1u);
        EXPECT_NEAR(g_seen.plate_t[0], 35, 1e-9);
        std::filesystem::remove_all("K_07.INP");
        std::filesystem::remove("echt.INP");
    }
}

// A refused input file is no computed refresh: its own exit code, one line
// on standard error, and the printout and the plot file stay as they were.
TEST_F(Startup, RefreshRoadWithARefusedInputFileEndsWithItsOwnCode) {
    Install();
    ASSERT_TRUE(Write_File("K_07.ZOZ", "#ALTER AUSDRUCK\n"));
    ASSERT_TRUE(Write_File("K0012.SPF", "alte Plotdatei\n"));
    struct Case {
        const char* text;
        const char* line; // standard error
    };
    const Case kCases[] = {
        {"kein Eingabeblock\n", "K_07.INP: Zeile 1: Die Eingabedaten k\xC3\xB6nnen nicht gelesen "
                                "werden!\n"},
        {" 7\n 0 99 1 0 1 1.1\n", "K_07.INP: Zeile 2: Die Eingabedaten k\xC3\xB6nnen nicht gelesen "
                                  "werden! Bemessungsnorm = 99 liegt nicht im Bereich 0 bis 1\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        Reset_Position_Files_State();
        Reset_Startup_State();
        ASSERT_TRUE(Write_File("K_07.INP", c.text));
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run({"ec3weld", "K", "1", "7", "12", "-refresh"}), kExit_Refresh_Input_Refused);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
        EXPECT_EQ(Read_File("K_07.ZOZ"), "#ALTER AUSDRUCK\n");
        EXPECT_EQ(Read_File("K0012.SPF"), "alte Plotdatei\n");
    }
}

TEST_F(Startup, RefusedValuesEndWithTheirCodeAndOneLineBeforeAnythingIsRead) {
    Install();
    const std::string long_exec = "/" + std::string(575, 'e');
    const std::string long_private = "/" + std::string(263, 'p');
    const std::string key_outside = "/tmp/K"; // the key holds at most 31 characters
    std::filesystem::remove("/tmp/K_07.ZOZ");
    struct Case {
        const char*              what;
        const char*              name; // environment value changed
        const char*              value;
        std::vector<std::string> args;
        int                      exit_code;
    };
    const std::vector<std::string> kK = {"ec3weld", "K", "1", "7", "12"};
    const Case                     kCases[] = {
                            {"key of 32", nullptr, nullptr, {"ec3weld", std::string(32, 'K'), "1", "7", "12"}, 2},
                            {"key with ..", nullptr, nullptr, {"ec3weld", "../K", "1", "7", "12"}, 2},
                            {"empty key", nullptr, nullptr, {"ec3weld", "", "1", "7", "12"}, 2},
                            {"key with *", nullptr, nullptr, {"ec3weld", "K*", "1", "7", "12"}, 2},
                            {"key with a newline", nullptr, nullptr, {"ec3weld", "K\nL", "1", "7", "12"}, 2},
                            {"no EXEC", "EXEC", nullptr, kK, 3},
                            {"EXEC of 576", "EXEC", long_exec.c_str(), kK, 3},
                            {"no private folder", "EC3_PRIVAT_DATAPATH", nullptr, kK, 3},
                            {"private of 264", "EC3_PRIVAT_DATAPATH", long_private.c_str(), kK, 3},
                            {"key in a sub-folder", nullptr, nullptr, {"ec3weld", "sub/K", "1", "7", "12"}, 5},
                            {"key through a link", nullptr, nullptr, {"ec3weld", "lnk/K", "1", "7", "12"}, 5},
                            {"absolute key", nullptr, nullptr, {"ec3weld", key_outside, "1", "7", "12"}, 5},
                            {"key with \\", nullptr, nullptr, {"ec3weld", "sub\\K", "1", "7", "12"}, 5},
                            {"file id xx", nullptr, nullptr, {"ec3weld", "K", "1", "xx", "12"}, 6},
                            {"file id -1", nullptr, nullptr, {"ec3weld", "K", "1", "-1", "12"}, 6},
                            {"file id 100", nullptr, nullptr, {"ec3weld", "K", "1", "100", "12"}, 6},
                            {"file id 2^32 + 7", nullptr, nullptr, {"ec3weld", "K", "1", "4294967303", "12"}, 6},
                            {"file id 7x", nullptr, nullptr, {"ec3weld", "K", "1", "7x", "12"}, 6},
                            {"file id with a blank", nullptr, nullptr, {"ec3weld", "K", "1", " 7", "12"}, 6},
                            {"empty file id", nullptr, nullptr, {"ec3weld", "K", "1", "", "12"}, 6},
                            {"position id xx", nullptr, nullptr, {"ec3weld", "K", "1", "7", "xx"}, 7},
                            {"position id -12", nullptr, nullptr, {"ec3weld", "K", "1", "7", "-12"}, 7},
                            {"position id 2^31", nullptr, nullptr, {"ec3weld", "K", "1", "7", "2147483648"}, 7},
    };
    // The folders a key with a path would write into.
    ASSERT_TRUE(std::filesystem::create_directory("sub"));
    ASSERT_TRUE(std::filesystem::create_directory(dir_ / "exec/outside"));
    ASSERT_EQ(symlink((dir_ / "exec/outside").c_str(), "lnk"), 0);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::optional<Env_Override> env;
        if (c.name) env.emplace(c.name, c.value);
        for (const char* refresh : {"", "-refresh"}) {
            std::vector<std::string> args = c.args;
            if (*refresh) args.push_back(refresh);
            testing::internal::CaptureStderr();
            EXPECT_EQ(Run(args), c.exit_code);
            const std::string said = testing::internal::GetCapturedStderr();
            // One line that names the program.
            EXPECT_EQ(said.rfind("ec3weld: ", 0), 0u) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_EQ(g_seen.runs, 0);
            EXPECT_FALSE(Screen_Is_Open());
            EXPECT_FALSE(File_Exists("K_07.ZOZ"));
            EXPECT_FALSE(File_Exists("K_00.ZOZ"));
            EXPECT_FALSE(File_Exists("/tmp/K_07.ZOZ"));
            EXPECT_TRUE(std::filesystem::is_empty("sub"));
            EXPECT_TRUE(std::filesystem::is_empty(dir_ / "exec/outside"));
        }
    }
}

TEST_F(Startup, RefreshRoadThatCannotWriteThePrintoutEndsWithItsCode) {
    Install();
    Write_Default_Input();
    // A folder in the printout's place: no file can be written there.
    ASSERT_TRUE(std::filesystem::create_directory("K_07.ZOZ"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"ec3weld", "K", "1", "7", "12", "-refresh"}), kExit_Refresh_Failed);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::is_directory("K_07.ZOZ"));
}

TEST_F(Startup, RefreshRoadWithFifosInPlaceOfItsInputsDoesNotBlock) {
    // The input file and the position text file, each a FIFO without a
    // writer, read as missing: the refresh without an input file is refused,
    // without a position text file the printout is written.
    struct Case {
        const char* fifo;
        int         exit_code;
    };
    const Case kCases[] = {{"K_07.INP", kExit_Refresh_Without_Input}, {"K_07.TXT", 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.fifo);
        Reset_Position_Files_State();
        Reset_Startup_State();
        std::filesystem::remove("K_07.ZOZ");
        if (c.exit_code == 1) Write_Default_Input();
        ASSERT_TRUE(Make_Fifo(c.fifo));
        int rc = -1;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Returns_Without_Blocking(
            [&] {
                rc = Run({"ec3weld", "K", "1", "7", "12", "-refresh"});
            },
            {c.fifo}));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, c.exit_code);
        EXPECT_EQ(File_Exists("K_07.ZOZ"), c.exit_code == 1);
        std::filesystem::remove(c.fifo);
        std::filesystem::remove("K_07.INP");
    }
}

// ---- The edit loop ----

TEST_F(Startup, TabsSwitchThePagesAndOnlyTheResultsTabComputes) {
    Install();
    Write_Default_Input();
    const int rc = Run_Script(std::string(kTab_Forces) + kTab_Results + kTab_Settings +
                              kTab_Results + kButton_End);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(g_seen.pages, (std::vector<int>{1, 4, 5, 1, 5}));
    EXPECT_EQ(g_seen.runs, 2);
    EXPECT_EQ(g_seen.printouts, 0);
    EXPECT_EQ(Edit_State, EDIT_RESULTS);
    EXPECT_EQ(g_seen.end_dialogs, 1);
    EXPECT_FALSE(File_Exists("K_07.ZOZ"));
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

// The DIN route's grade sheet has its annex selection through a start; the
// standalone position printout, which no flow reaches, gets no frame.
TEST_F(Startup, TheDinAnnexSelectionStandsAndNoStandalonePrintout) {
    Install();
    Write_Default_Input();
    Set_Din_Position_Services(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"ec3weld", "K", "1", "7", "12", "-refresh"}), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_NE(Din_Annex_Selection(), nullptr);
    Din_Weld_State state;
    Din_Reset_State(&state);
    EXPECT_EQ(Din_Print_Position(&state), 1); // no printout to open
    Set_Din_Annex_Selection(nullptr);
}

TEST_F(Startup, OnlyTheInteractiveStartInstallsTheRemarksDialog) {
    Install();
    Write_Default_Input();
    Set_User_Comment_Dialog(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"ec3weld", "K", "1", "7", "12", "-refresh"}), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Installed_User_Comment_Dialog(), nullptr);
    Run_Script(kButton_End);
    EXPECT_EQ(Installed_User_Comment_Dialog(), &User_Comment_Dialog_Run);
    Set_User_Comment_Dialog(nullptr);
}

namespace {
int g_box_showings = 0, g_box_ink = 0;
// Counts the showings of the screen with the box up, and the dark pixels of
// its first two lines then.
void Count_Box_Showings() {
    int x1, y1, x2, y2;
    if (!Shown_Message_Line_Rect(0, &x1, &y1, &x2, &y2)) return;
    ++g_box_showings;
    g_box_ink = 0;
    for (int line = 0; line < 2; ++line) {
        if (!Shown_Message_Line_Rect(line, &x1, &y1, &x2, &y2)) continue;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) g_box_ink += (Screen_Pixel(x, y) & 0xFF) < 0x60;
    }
}
} // namespace

// The interactive start gives the cross-section program its box without
// buttons: it stands while the program runs and is gone afterwards.
TEST_F(Startup, TheCrossSectionProgramWaitsUnderItsBoxInTheWindow) {
    Install();
    Write_Default_Input();
    Run_Script(kButton_End);
    Env_Override display("EC3_DISPLAY", "headless"), size("EC3_SCREEN_SIZE", "800x600");
    Env_Override script("EC3_EVENT_SCRIPT", nullptr);
    Env_Override exec("EXEC", EC3_FIXTURES_DIR "/exec");
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    pxBgc(WHITE_CI);
    pxCls();
    g_box_showings = g_box_ink = 0;
    Screen_Set_Show_Observer(Count_Box_Showings);
    EXPECT_EQ(Run_Section_Program(1, nullptr), nullptr); // the stand-in cancels
    Screen_Set_Show_Observer(nullptr);
    EXPECT_GE(g_box_showings, 1);
    EXPECT_TRUE(File_Exists(dir_ / "temp/S.EXE.args")); // the program ran
    EXPECT_GT(g_box_ink, 20);                           // "    Warte auf", "    ZT-SECT"
    int x1, y1, x2, y2;
    EXPECT_FALSE(Shown_Message_Line_Rect(0, &x1, &y1, &x2, &y2));
    int dark = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) dark += Screen_Pixel(x, y) != 0xFFFFFF;
    EXPECT_EQ(dark, 0);
    Reset_Imported_Sections();
}

// The profile manager's window already open: one box of three lines, which
// the one Enter of the script acknowledges (further boxes would find no
// answer and go to standard error).
TEST_F(Startup, TheProfileManagersMessageIsOneBox) {
    Install();
    Write_Default_Input();
    Run_Script(kButton_End);
    std::filesystem::create_directories(dir_ / "temp/kws-windows");
    ASSERT_TRUE(Write_File(dir_ / "temp/kws-windows/KWS - Profilmanager.pid",
                           std::to_string(getpid()) + "\n"));
    const std::string script = dir_ / "answer.txt";
    ASSERT_TRUE(Write_File(script, "key 13\n"));
    Env_Override display("EC3_DISPLAY", "headless"), size("EC3_SCREEN_SIZE", "800x600");
    Env_Override script_env("EC3_EVENT_SCRIPT", script.c_str());
    Env_Override exec("EXEC", EC3_FIXTURES_DIR "/exec");
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Profile_Manager(1), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    Reset_Profile_Manager_State();
}

TEST_F(Startup, EndDialogAnswersGiveTheExitCodes) {
    struct Case {
        std::deque<int> answers;
        int             exit_code;
        bool            printout; // K_07.ZOZ written
        bool            saved;    // K_07.INP rewritten
        int             dialogs;
    };
    const Case kCases[] = {
        {{1}, 1, true, true, 1},       {{0}, 0, false, false, 1},   {{2}, 1, false, true, 1},
        {{-1, 0}, 0, false, false, 2}, {{-1, 1}, 1, true, true, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.answers.front() * 10 + c.exit_code);
        Clean();
        Install();
        Write_Default_Input();
        std::filesystem::last_write_time("K_07.INP", std::filesystem::file_time_type::clock::now() -
                                                         std::chrono::hours(1));
        const auto before = std::filesystem::last_write_time("K_07.INP");
        ASSERT_TRUE(Write_File("K_07.QIN", "#Q000001\n"));
        g_seen.answers = c.answers;
        // The forces page first: a cancelled end stays on it.
        EXPECT_EQ(Run_Script(std::string(kTab_Forces) + kButton_End + kButton_End), c.exit_code);
        EXPECT_EQ(g_seen.end_dialogs, c.dialogs);
        EXPECT_EQ(File_Exists("K_07.ZOZ"), c.printout);
        EXPECT_EQ(std::filesystem::last_write_time("K_07.INP") != before, c.saved);
        EXPECT_EQ(g_seen.printouts, c.printout ? 1 : 0);
        EXPECT_FALSE(File_Exists("K_07.QIN"));
        EXPECT_EQ(g_seen.pages,
                  c.dialogs == 2 ? (std::vector<int>{1, 4, 4}) : (std::vector<int>{1, 4}));
        std::filesystem::remove("K_07.ZOZ");
    }
}

TEST_F(Startup, EndWithoutSavingAfterSaveRereadsTheInputFileAndRecomputes) {
    Install();
    Write_Default_Input(); // plate of 35 mm
    // On the results page the user types 40 mm.
    g_seen.edit_on_results = 40;
    g_seen.answers = {0};
    EXPECT_EQ(Run_Script(std::string(kButton_Save) + kTab_Results + kTab_Results + kButton_End), 1);
    EXPECT_NE(std::find(component_test::g_boxes.begin(), component_test::g_boxes.end(),
                        "|Der aktuelle Datenzustand wurde gesichert."),
              component_test::g_boxes.end());
    // Two runs on the pages (35, then the edited 40), then the printout of
    // the input file as saved.
    EXPECT_EQ(g_seen.plate_t, (std::vector<double>{35, 40, 35}));
    EXPECT_EQ(g_seen.printouts, 1);
    EXPECT_TRUE(File_Exists("K_07.ZOZ"));
}

TEST_F(Startup, PlotComputesAndStartsThePlanEditorOnTheKey) {
    Install();
    std::filesystem::copy_file(std::string(EC3_FIXTURES_DIR) + "/plan_editing/exec/Drafteye",
                               dir_ / "exec/Drafteye");
    g_seen.answers = {0};
    EXPECT_EQ(Run_Script(std::string(kButton_Plot) + kButton_End), 0);
    EXPECT_EQ(g_seen.printouts, 1);
    EXPECT_TRUE(File_Exists("K_07.ZOZ"));
    EXPECT_EQ(Read_File(dir_ / "temp/Drafteye.args"), dir_ / "exec/Drafteye\nK\n");
}

TEST_F(Startup, HelpShowsTheTopicOfThePage) {
    Install();
    g_seen.answers = {0};
    EXPECT_EQ(Run_Script(std::string(kButton_Help) + "key Esc\n" + kTab_Forces + kButton_Help +
                         "key Esc\n" + kButton_End),
              0);
    EXPECT_STREQ(Helpview_Last_Topic(), "wn412_register4");
}

// The tabs carry the names of their pages inside their spans, the logo and
// its texts stand right of them, and its second line names the standards of
// the connection as read, and again after the page changed the design code.
TEST_F(Startup, TabsCarryTheirNamesAndTheLogoNamesTheChosenStandards) {
    struct Case {
        int         code, section;
        const char* standards;
    };
    const Case kCases[] = {
        {0, 0, "EN 1993-1-8"}, {0, 1, "EN 1993-1-8 und EN 1993-1-1"}, {1, 0, "DIN 18800"}};
    Env_Override trace("EC3_LAYOUT_TRACE", "1");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.standards);
        Clean();
        Install();
        Write_Default_Input(c.code, c.section);
        g_seen.answers = {0};
        ASSERT_EQ(Run_Script(std::string("shot start.png\n") + kButton_End), 0);
        const auto boxes = layout_test::Read_Layout_File(dir_ / "start.boxes");
        for (const Page_Tab& tab : {kTab_Settings_Page, kTab_Forces_Page, kTab_Results_Page}) {
            SCOPED_TRACE(tab.label);
            bool inside = false;
            for (const auto& b : boxes)
                inside |= b.text == Cp850_To_Utf8(tab.label) && b.x1 > tab.x1 + 2 &&
                          b.x2 < tab.x2 - 2 && b.y1 >= 6 && b.y2 <= 55;
            EXPECT_TRUE(inside);
        }
        for (const Case& other : kCases)
            EXPECT_EQ(layout_test::Has_Text(boxes, other.standards), other.standards == c.standards)
                << other.standards;
        for (const auto& b : boxes) {
            if (b.text == Cp850_To_Utf8(kLogo_Title) || b.text == Cp850_To_Utf8(c.standards)) {
                EXPECT_GT(b.x1, kTab_Results_Page.x2) << b.text;
            }
        }
        std::vector<layout_test::Layout_Box> strip;
        for (const auto& b : boxes)
            if (b.y2 < 55) strip.push_back(b);
        for (const std::string& f : layout_test::Layout_Faults(strip)) ADD_FAILURE() << f;
    }
    // DIN 18800 chosen on the page: the next turn names it.
    Clean();
    Install();
    Edit_State_Pages p{};
    p.draw_system_page = Clickable_System_Page;
    Set_Edit_State_Pages(&p);
    Page_Services ps{};
    ps.update_derived_data = [] {
        if (g_seen.clicked) Current_Component.design_code = 1;
    };
    Set_Page_Services(&ps);
    Write_Default_Input(0, 1);
    g_seen.answers = {0};
    ASSERT_EQ(
        Run_Script(std::string("shot before.png\nclick 60 100\nshot after.png\n") + kButton_End),
        0);
    EXPECT_TRUE(layout_test::Has_Text(layout_test::Read_Layout_File(dir_ / "before.boxes"),
                                      "EN 1993-1-8 und EN 1993-1-1"));
    const auto after = layout_test::Read_Layout_File(dir_ / "after.boxes");
    EXPECT_TRUE(layout_test::Has_Text(after, "DIN 18800"));
    EXPECT_FALSE(layout_test::Has_Text(after, "EN 1993-1-8 und EN 1993-1-1"));
}

TEST_F(Startup, WithoutPagesThePageAreaSaysTheyAreNotAvailable) {
    Startup_Services s{};
    s.end_dialog = End_Dialog;
    Set_Startup_Services(&s);
    g_seen.answers = {0};
    EXPECT_EQ(Run_Script(std::string("shot page.png\n") + kButton_End), 0);
    // Dark text in the page area, none in an empty run of the same area.
    std::vector<uint32_t> px;
    int                   w = 0, h = 0;
    ASSERT_EQ(Read_Png_Rgb((dir_ / "page.png").c_str(), px, w, h), 0);
    int dark = 0;
    for (int y = 60; y < 120; ++y)
        for (int x = 20; x < 500; ++x) {
            const uint32_t p = px[static_cast<size_t>(y) * w + x];
            dark += ((p >> 16) & 0xFF) < 80 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80;
        }
    EXPECT_GT(dark, 100);
}

TEST_F(Startup, PageEventOnTheSettingsPageBuildsItTwiceBeforeThePendingImport) {
    Install();
    Edit_State_Pages p{};
    p.draw_system_page = Clickable_System_Page;
    p.draw_forces_page = Clickable_Forces_Page;
    p.run_pending_import_export = Pending;
    Set_Edit_State_Pages(&p);
    Page_Services ps{};
    ps.update_derived_data = Derived;
    Set_Page_Services(&ps);
    g_seen.answers = {0};
    // The click area lies at screen (19, 65)-(209, 155).
    EXPECT_EQ(
        Run_Script(std::string("click 100 100\n") + kTab_Forces + "click 100 100\n" + kButton_End),
        0);
    EXPECT_EQ(g_seen.clicked, 1);
    // Start-up: pending import and derived data before the first page. The
    // event on the settings page builds it once more before the import and
    // the derived data; the forces page is not built again.
    EXPECT_EQ(g_seen.log, "PD11PD14PD4");
}

TEST_F(Startup, EscTypedOnThePageDoesNotAnswerTheDesktopsCloseRequest) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Install();
    // The pointer rests on the page, Esc belongs to no dialog there; the
    // desktop's close request then asks, and "j" answers yes: the run ends
    // with exit code 0 (a lost close would leave "j" to the page and the
    // script would end in the loop, exit code 3).
    EXPECT_EXIT(Run_Script("move 400 300\nkey Esc\nclose\ntext j\n"), testing::ExitedWithCode(0),
                "");
}

TEST_F(Startup, EscTypedOnTheBarDoesNotCancelTheDialogOfTheNextCommand) {
    Install();
    Reset_Print_Dialog_State();
    g_seen.answers = {0};
    // Esc while the pointer is on the bar, then "Druckeinstellung": its dialog
    // (at (215, 8)-(584, 592) on the 800 x 600 screen) waits for the user and
    // shows on the shot; Esc then closes it.
    EXPECT_EQ(Run_Script(std::string("move 600 25\nshot bar.png\nkey Esc\nclick 510 25\n"
                                     "shot dialog.png\nkey Esc\nshot after.png\n") +
                         kButton_End),
              0);
    const auto differing = [&](const char* a, const char* b) {
        std::vector<uint32_t> pa, pb;
        int                   w = 0, h = 0;
        EXPECT_EQ(Read_Png_Rgb((dir_ / a).c_str(), pa, w, h), 0);
        EXPECT_EQ(Read_Png_Rgb((dir_ / b).c_str(), pb, w, h), 0);
        int n = 0;
        for (int y = 60; y < 580; ++y)
            for (int x = 230; x < 570; ++x)
                n += pa.empty() || pb.empty() ||
                     pa[static_cast<size_t>(y) * w + x] != pb[static_cast<size_t>(y) * w + x];
        return n;
    };
    EXPECT_GT(differing("bar.png", "dialog.png"), 10000);
    EXPECT_EQ(differing("bar.png", "after.png"), 0);
}

TEST_F(Startup, PrintAndPlotWithoutTheirProgramsSayItInTheWindow) {
    struct Case {
        const char* button;
        const char* on_stderr; // the host's line that stays on standard error, or null
    };
    const Case kCases[] = {
        {"click 600 25\n", nullptr}, // "drucken", without lp along PATH
        {kButton_Plot, "Drafteye.exe kann nicht gestartet werden"}, // no plan editor in EXEC
    };
    const std::string no_programs = dir_ / "exec";
    Env_Override      path("PATH", no_programs.c_str());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.button);
        Clean();
        Install();
        // A printout of the frame alone, so that the PDF is written and lp
        // is looked for.
        Startup_Services s{};
        s.design_run = [](Weld_Component*, FILE*) {};
        s.end_dialog = End_Dialog;
        Set_Startup_Services(&s);
        g_seen.answers = {0};
        testing::internal::CaptureStderr();
        // The box waits for its acknowledgement: on the shot its title bar
        // is the only one on the screen.
        const int         rc = Run_Script(std::string("shot before.png\n") + c.button +
                                          "shot box.png\nkey Enter\nshot after.png\n" + kButton_End);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 0);
        const auto title_bar = [&](const char* shot) {
            std::vector<uint32_t> px;
            int                   w = 0, h = 0;
            EXPECT_EQ(Read_Png_Rgb((dir_ / shot).c_str(), px, w, h), 0);
            return static_cast<int>(std::count(px.begin(), px.end(), 0x005493u));
        };
        EXPECT_GT(title_bar("box.png") - title_bar("before.png"), 2000);
        EXPECT_EQ(title_bar("after.png"), title_bar("before.png"));
        EXPECT_EQ(said.find("Print:"), std::string::npos) << said;
        if (!c.on_stderr) {
            EXPECT_TRUE(File_Exists("K_07.pdf"));
        }
        if (c.on_stderr) {
            EXPECT_NE(said.find(c.on_stderr), std::string::npos) << said;
        }
    }
}
