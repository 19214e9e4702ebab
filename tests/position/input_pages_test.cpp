// The input pages in the built program, used as an engineer uses them: a new
// position without input file driven by a headless event script on the
// screen of 1280 x 1024 pixels. The settings page opens on the defaults; the
// profile, the plate and the all-round fillet weld are typed in, three load
// combinations on the forces page, "sichern", then the end dialog. The input
// file equals, number by number, a file written by hand for the same
// connection, and the refresh road on each gives the same printout. On that
// position a throat changed to 7 mm reaches the preview's weld chapter and,
// after "sichern", the file.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/find_program.h"
#include "support/scratch.h"
#include "support/x_display.h"

namespace {

namespace fs = std::filesystem;

// Screen points of the 1280 x 1024 screen (the page area starts at (9, 55)).
struct Point {
    int x, y;
};
constexpr Point kPlate_t{160, 262};
constexpr Point kProfile_Name{385, 385};
constexpr Point kAll_Round_Fillet{45, 541};
// The three throats of the all-round weld of an I: fo, fu, w.
constexpr Point kThroat[3] = {{262, 545}, {393, 545}, {522, 545}};
constexpr Point kTab_Forces{110, 30};
constexpr Point kTab_Settings{40, 30};
// The table: the first row's N, My, Vz and name; rows 22 pixels apart; the
// append button below the last row.
constexpr Point kRow_N{102, 183}, kRow_My{184, 183}, kRow_Vz{265, 183}, kRow_Name{723, 183};
constexpr Point kAppend{42, 205};
constexpr Point kPreview{1034, 25}, kSave{1168, 25}, kEnd{1250, 25}, kEnd_OK{736, 573};

std::string Click(Point p) {
    return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}
// Types a value into the field at p and ends the edit chain.
std::string Type(Point p, const std::string& value) {
    std::string s = Click(p);
    for (int i = 0; i < 12; ++i) s += "key Backspace\n";
    return s + "text " + value + "\nkey Enter\nkey Esc\nwait 50\n";
}
Point Row(Point p, int row) {
    return {p.x, p.y + 22 * row};
}

// The numbers and words of a file, for a comparison within the printed
// precision of the profile table's single-precision values.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> w;
    std::istringstream       in(text);
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}
void Expect_Same_Numbers_And_Words(const std::string& a, const std::string& b) {
    const auto wa = Words(a), wb = Words(b);
    ASSERT_EQ(wa.size(), wb.size());
    for (size_t i = 0; i < wa.size(); ++i) {
        char*        ea = nullptr;
        char*        eb = nullptr;
        const double va = strtod(wa[i].c_str(), &ea);
        const double vb = strtod(wb[i].c_str(), &eb);
        if (*ea == '\0' && *eb == '\0' && ea != wa[i].c_str())
            // The library holds its sizes as floats: 10.7 reads as 10.700001.
            EXPECT_NEAR(va, vb, 1e-5 * std::max(1.0, std::fabs(vb))) << "word " << i;
        else
            EXPECT_EQ(wa[i], wb[i]) << "word " << i;
    }
}

// The connection typed on the pages, written by hand: HE280A's defaults with
// the profile IPE300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm), a plate of
// 20 mm, an all-round fillet weld with the three throats 6 mm, the weld
// slots of the I (flange 150, outstands (150 - 7.1) / 2 - 15 = 56.45, web
// 300 - 2 10.7 - 2 15 = 248.6, flange ends 10.7) and three combinations in
// kN / kNm (N 100 k, My 20 k, Vz 30 k for k = 1, 2, 3).
const char* const kHand_Written = R"( 7
 0 0 1 0 1 1.100000
 3
 1
 1.000000 1.100000 1.250000 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000 1.000000 1.000000 1.100000
 7 1
 3
 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000 360.000000 215.000000 360.000000 215.000000 360.000000
 ~~~~~~~~~~~~~~~~~~~~~~~~~
 0
 11
 1 4 300.000000 7.100000 150.000000 10.700000 150.000000 10.700000 1 15.000000 0.000000 0.000000
 IPE300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
 3
 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000 360.000000 215.000000 360.000000 215.000000 360.000000
 ~~~~~~~~~~~~~~~~~~~~~~~~~
 0
 0.000000 0
 0.000000 0.000000 0 0
 0 15.000000 0.000000
 0
 20.000000 0.000000 0.000000
 3
 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000 360.000000 215.000000 360.000000 215.000000 360.000000
 ~~~~~~~~~~~~~~~~~~~~~~~~~
 0
 1 12
 5.000000 150.000000 1
 5.000000 56.450000 2
 5.000000 248.600000 4
 5.000000 150.000000 8
 5.000000 56.450000 6
 5.000000 56.450000 3
 5.000000 248.600000 5
 5.000000 56.450000 7
 5.000000 10.700000 9
 5.000000 10.700000 11
 5.000000 10.700000 10
 5.000000 10.700000 12
 6.000000 0 0 0 0.000000 0 0 6.000000 6.000000 0 0
 0 0 0 500.000000
 2
 3
 Lk~1~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
 100000.000000 20000000.000000 30000.000000 0.000000 0.000000 0.000000
 Lk~2~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
 200000.000000 40000000.000000 60000.000000 0.000000 0.000000 0.000000
 Lk~3~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
 300000.000000 60000000.000000 90000.000000 0.000000 0.000000 0.000000
 0
 7
 1 0 1 1 1 5.000000 0 1 1 1 1 1 0 0 0.000000
 0


ACTIV_NADNAME
)";

class InputPages : public ::testing::Test {
protected:
    void SetUp() override {
        // The installation as the demo has it.
        for (const char* d :
             {"exec/EC3WELD", "exec/bitmaps", "dram", "temp", "private", "data", "pos", "hand"})
            fs::create_directories(dir_ / d);
        const auto opts = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(EC3_SOURCE_DIR "/data", dir_ / "data", opts);
        fs::copy(EC3_GENERATED_DATA_DIR, dir_ / "data", opts);
        fs::copy(EC3_SOURCE_DIR "/data/exec", dir_ / "exec", opts);
        fs::copy_file(EC3_SOURCE_DIR "/data/nad/APP150.DEF", dir_ / "exec/EC3WELD/APP150.DEF");
        fs::copy(EC3_BITMAPS_DIR, dir_ / "exec/bitmaps", opts);
    }
    // The built program on key NEW in folder, on the event script (none:
    // the refresh road). The exit code, or -1.
    int Run(const fs::path& folder, const std::string& script, const std::string& x = "") {
        const std::string path = dir_ / "session.txt";
        if (!script.empty() && !Write_File(path, script)) return -1;
        const pid_t child = fork();
        if (child < 0) return -1;
        if (child == 0) {
            if (chdir(folder.c_str()) != 0) _exit(127);
            setenv("EXEC", (dir_ / "exec").c_str(), 1);
            setenv("DATA", (dir_ / "data").c_str(), 1);
            setenv("DRAM", (dir_ / "dram").c_str(), 1);
            setenv("TEMP", (dir_ / "temp").c_str(), 1);
            setenv("EC3_PRIVAT_DATAPATH", (dir_ / "private").c_str(), 1);
            setenv("EC3_SCREEN_SIZE", "1280x1024", 1);
            setenv("EC3_PDF_VIEWER", "true", 1);
            unsetenv("EC3_DISPLAY");
            unsetenv("EC3_APPLICATION_NUMBER");
            if (!x.empty()) {
                // The real window on the X display, 1024 x 768.
                setenv("DISPLAY", x.c_str(), 1);
                setenv("SDL_VIDEODRIVER", "x11", 1);
                setenv("EC3_DISPLAY", "sdl", 1);
                setenv("EC3_SCREEN_SIZE", "1024x768", 1);
                unsetenv("WAYLAND_DISPLAY");
                execl(EC3WELD_PROGRAM, "ec3weld", "NEW", "1", "1", "1",
                      static_cast<char*>(nullptr));
            } else if (script.empty()) {
                execl(EC3WELD_PROGRAM, "ec3weld", "NEW", "1", "1", "1", "-refresh",
                      static_cast<char*>(nullptr));
            } else {
                setenv("EC3_EVENT_SCRIPT", path.c_str(), 1);
                execl(EC3WELD_PROGRAM, "ec3weld", "NEW", "1", "1", "1",
                      static_cast<char*>(nullptr));
            }
            _exit(127);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
    Scratch_Dir dir_;
};

// The weld chapter's throat of the all-round weld on the web, "a = 6.0 mm".
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST_F(InputPages, NewPositionTypedOnThePagesIsSavedAndComputed) {
    std::string s = "wait 100\nshot defaults.png\n";
    s += Type(kPlate_t, "20") + Type(kProfile_Name, "IPE300");
    s += Click(kAll_Round_Fillet) + "wait 100\n";
    for (Point p : kThroat) s += Type(p, "6");
    s += "shot settings.png\n" + Click(kTab_Forces) + "wait 100\n";
    s += Click(kAppend) + "wait 50\n" + Click(Row(kAppend, 1)) + "wait 50\n";
    for (int r = 0; r < 3; ++r) {
        s += Type(Row(kRow_N, r), std::to_string(100 * (r + 1)));
        s += Type(Row(kRow_My, r), std::to_string(20 * (r + 1)));
        s += Type(Row(kRow_Vz, r), std::to_string(30 * (r + 1)));
        s += Type(Row(kRow_Name, r), "Lk " + std::to_string(r + 1));
    }
    s += "shot forces.png\n";
    s += Click(kSave) +
         "wait 100\nkey Enter\nwait 100\n"; // "Der aktuelle Datenzustand wurde gesichert."
    s += Click(kEnd) + "wait 100\n" + Click(kEnd_OK) + "wait 100\n";
    ASSERT_EQ(Run(dir_ / "pos", s), 1);
    const std::string typed = Read_File(dir_ / "pos/NEW_01.INP");
    ASSERT_FALSE(typed.empty());
    Expect_Same_Numbers_And_Words(typed, std::string(kHand_Written) + "«Deutschland»\n");

    // The refresh road on each file (same key, two folders): the same printout.
    ASSERT_TRUE(
        Write_File(dir_ / "hand/NEW_01.INP", std::string(kHand_Written) + "«Deutschland»\n"));
    ASSERT_EQ(Run(dir_ / "pos", ""), 1);
    ASSERT_EQ(Run(dir_ / "hand", ""), 1);
    const std::string zoz = Read_File(dir_ / "pos/NEW_01.ZOZ");
    ASSERT_FALSE(zoz.empty());
    EXPECT_EQ(zoz, Read_File(dir_ / "hand/NEW_01.ZOZ"));
    EXPECT_TRUE(Has(zoz, "IPE300"));
    EXPECT_TRUE(Has(zoz, "a = 6.0 mm"));
    for (const char* lk : {"Lk 1", "Lk 2", "Lk 3"}) EXPECT_TRUE(Has(zoz, lk)) << lk;

    // A throat of 7 mm on the settings page reaches the preview and, after
    // "sichern", the file.
    std::string t = "wait 100\n" + Type(kThroat[2], "7") + Click(kPreview) + "wait 200\n";
    t += "shot preview.png\n" + Click(kSave) + "wait 100\nkey Enter\nwait 100\n";
    t += Click(kEnd) + "wait 100\n" + Click(kEnd_OK) + "wait 100\n";
    ASSERT_EQ(Run(dir_ / "pos", t), 1);
    const std::string preview = Read_File(dir_ / "pos/NEW_01.ZOZ");
    EXPECT_TRUE(Has(preview, "a = 7.0 mm"));
    EXPECT_NE(
        Read_File(dir_ / "pos/NEW_01.INP").find(" 7.000000 0 0 0 0.000000 0 0 6.000000 6.000000"),
        std::string::npos);
}

// The program's window on an X server of the test's own: on a new key the
// forces tab takes a click, then "sichern" and its message, and the end
// dialog's OK ("speichern und beenden") ends the run with exit code 1; the
// file holds the new connection.
TEST_F(InputPages, RealWindowTakesClicksOnTheForcesTabAndSaves) {
    const std::string xvfb = Find_Program("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed: the window cannot be tested";
    const std::string xdotool = Find_Program("xdotool");
    ASSERT_FALSE(xdotool.empty());
    pid_t             server_pid = -1;
    const std::string display = Start_X_Server(xvfb, server_pid);
    X_Child           server(server_pid);
    ASSERT_FALSE(display.empty());
    setenv("DISPLAY", display.c_str(), 1);
    // On the 1024 x 768 screen the bar starts at x 668: "sichern" at 914,
    // the end at 994; the end dialog's OK at (608, 445).
    X_Child clicks(
        Start_Xdotool_Tries(xdotool, {"search",    "--name",   "Position",                  //
                                      "mousemove", "--window", "%1",       "110",    "30",  //
                                      "click",     "1",        "sleep",    "0.5",           //
                                      "mousemove", "--window", "%1",       "914",    "25",  //
                                      "click",     "1",        "sleep",    "0.5",           //
                                      "key",       "--window", "%1",       "Return",        //
                                      "sleep",     "0.5",                                   //
                                      "mousemove", "--window", "%1",       "994",    "25",  //
                                      "click",     "1",        "sleep",    "0.5",           //
                                      "mousemove", "--window", "%1",       "608",    "445", //
                                      "click",     "1"}),
        true);
    EXPECT_EQ(Run(dir_ / "pos", "", display), 1);
    unsetenv("DISPLAY");
    const std::string saved = Read_File(dir_ / "pos/NEW_01.INP");
    ASSERT_FALSE(saved.empty());
    EXPECT_NE(saved.find("HE280A"), std::string::npos);
}
