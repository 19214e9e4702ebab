// The DIN 18800 example position of examples/din/: its input file is what the
// writer puts out for the connection below, it reads back, and the DIN route
// verifies its load combination with the utilisation worked out here.
// With EC3_UPDATE_DEMO=1 the test writes the files instead.
//
// A rolled IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm) in S235 (St 37),
// design code 1, gamma_M 1.1, single fillet welds "voll ausgeführt" (no end
// craters): 1 and 8 on the flanges' outer faces, a 5, l 150; 4 and 5 on the
// web, a 4, l 248.6; end plate 20 mm; N 200 kN, M_y 30 kNm, V_z 100 kN.
// DIN 18800-1: A_w = 2 · 15 · 0.5 + 2 · 24.86 · 0.4 = 34.89 cm²; the group is
// symmetric about mid-height, I_yw = 2 · 7.5 · 15² + 2 · 0.4 · 24.86³ / 12
// (+ the flange welds' own 2 · 15 · 0.5³ / 12) = 4399.6 cm⁴. Flange welds
// (z = 15 cm): sigma_w = 200/34.89 + 3000 · 15 / 4399.6 = 5.73 + 10.23
// kN/cm² = 159.6 N/mm²; web weld ends (z = 12.43 cm): sigma = 142.1, tau =
// V / A_w,z = 100e3 / (2 · 248.6 · 4) = 50.3, sqrt(142.1² + 50.3²) = 150.7
// N/mm². sigma_w,R,d = alpha_w f_y,k / gamma_M = 0.95 · 240 / 1.1 = 207.3
// N/mm² (alpha_w 0.95 for fillet welds of St 37, f_y,k 240 up to 40 mm):
// U_weld = 159.6 / 207.3 = 0.770.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/run_mode.h"
#include "nad/nad_input_name.h"
#include "position/input_file.h"
#include "profiles/profile_table.h"
#include "sketch/din_profile_table.h"
#include "support/component_fixture.h"
#include "support/example_files.h"
#include "support/scratch.h"
#include "weld/din/din_weld_route.h"

namespace {

const std::string kDin = std::string(EC3_SOURCE_DIR) + "/examples/din/";

void Din_Example(Weld_Component* r) {
    example_files::Rolled_Library_Connection(r, PROFIL_I, "IPE300", 300, 150, 7.1, 10.7, 15, 0);
    r->design_code = 1;
    r->gamma_M = 1.1;
    r->plate.t = 20;
    r->plate.material.grade = 0;
    r->section_check = 1;
    r->all_round = 0;
    r->fillet_full = 1;
    r->weld_type = WELD_TYPE_FILLET;
    // The profile's weld slots carry the DIN weld numbers; the welds not
    // named stay without length and throat.
    Check_Weld_Profil_Source(r, nullptr, 0);
    for (int i = 0; i < kWeldSlots; ++i) {
        const int n = r->weld_number[i];
        r->weld_throat[i] = n == 1 || n == 8 ? 5 : n == 4 || n == 5 ? 4 : 0;
        r->weld_length[i] = n == 1 || n == 8 ? 150 : n == 4 || n == 5 ? 248.6 : 0;
    }
    Alloc_Load_Cases(r, 1);
    Weld_Load_Case& lc = r->load_cases[0];
    snprintf(lc.name, sizeof lc.name, "%s", "Eigengewicht + Verkehr");
    lc.N = 200e3, lc.My = 30e6, lc.Vz = 100e3;
    r->print_control.graphics = 1;
    r->print_control.result_level = 1;
    // Under DIN 18800 the grade numbers are those of its list (the file keeps
    // the numbers, the reader the kind); the values stay as written.
    r->material.kind = r->profil.grade.kind = r->plate.material.kind = 1;
}

const std::string kPositionText = "DIN \n1\nTrägeranschluss IPE 300 nach DIN 18800, Einzelnähte\n";

class DinExample : public component_test::Component_Test {
protected:
    void SetUp() override {
        Component_Test::SetUp();
        NAD_Set_Active_Name("Deutschland");
    }
    void TearDown() override {
        Set_Profil_Block(nullptr, nullptr);
        Component_Test::TearDown();
    }
};

} // namespace

TEST_F(DinExample, InputFileIsTheWritersAndTheRouteFindsTheWorkedUtilisation) {
    Weld_Component example{};
    Din_Example(&example);
    Weld_Component back{};
    ASSERT_NO_FATAL_FAILURE(
        example_files::Check_Example_Files(&example, kDin + "DIN_01", kPositionText, &back));
    component_test::Expect_Same_Connection(example, back);
    EXPECT_EQ(back.design_code, 1);
    int named = 0;
    for (int i = 0; i < kWeldSlots; ++i) named += back.weld_length[i] > 0;
    EXPECT_EQ(named, 4);
    ASSERT_EQ(back.lk_count, 1);

    // The route on the read-back connection, with the installation's table.
    Env_Override data("DATA", EC3_GENERATED_DATA_DIR);
    Reset_Profile_Table_State();
    Din_Reset_Profile_Messages();
    Frame_Set_Refresh_Mode(1);
    Weld_Lk_Result        row{};
    const Weld_Load_Case& lc = back.load_cases[0];
    row.N = lc.N, row.My = lc.My, row.Vz = lc.Vz;
    EXPECT_EQ(Din_Weld_Route(&back, &row, nullptr), 0);
    const Din_Weld_State& s = Din_State;
    EXPECT_NEAR(s.a_wg, 34.888, 0.001);
    EXPECT_NEAR(s.i_yw, 4399.6, 0.1);
    EXPECT_NEAR(row.U_weld, 0.770, 0.0005);
    EXPECT_NEAR(159.6 / (0.95 * 240 / 1.1), 0.770, 0.0005);
    EXPECT_GT(row.U_section, 0.0);
    Frame_Set_Refresh_Mode(0);
    Reset_Profile_Table_State();
    Release_Weld_Component(&example);
    Release_Weld_Component(&back);
}

namespace {

namespace fs = std::filesystem;

// The built program on the example (key DIN, file 1, position 1) in folder,
// on the event script (none: the refresh road); the exit code, or -1.
int Run_Example(const fs::path& install, const fs::path& folder, const std::string& script) {
    const std::string path = install / "session.txt";
    if (!script.empty() && !Write_File(path, script)) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        setenv("EXEC", (install / "exec").c_str(), 1);
        setenv("DATA", (install / "data").c_str(), 1);
        setenv("DRAM", (install / "dram").c_str(), 1);
        setenv("TEMP", (install / "temp").c_str(), 1);
        setenv("EC3_PRIVAT_DATAPATH", (install / "private").c_str(), 1);
        setenv("EC3_SCREEN_SIZE", "1280x1024", 1);
        setenv("EC3_PDF_VIEWER", "true", 1);
        unsetenv("EC3_DISPLAY");
        unsetenv("EC3_APPLICATION_NUMBER");
        if (script.empty()) {
            execl(EC3WELD_PROGRAM, "ec3weld", "DIN", "1", "1", "1", "-refresh",
                  static_cast<char*>(nullptr));
        } else {
            setenv("EC3_EVENT_SCRIPT", path.c_str(), 1);
            execl(EC3WELD_PROGRAM, "ec3weld", "DIN", "1", "1", "1", static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

} // namespace

// The example's file gives one printout on both roads: the refresh road and
// the preview of the pages (which take the grades of the DIN 18800 list) name
// the grade alike, "S235 (St37)".
TEST(DinExampleRoads, PagesAndRefreshPrintTheSame) {
    Scratch_Dir    dir;
    const fs::path install = dir.path();
    for (const char* d :
         {"exec/EC3WELD", "exec/bitmaps", "dram", "temp", "private", "data", "pages", "refresh"})
        fs::create_directories(install / d);
    const auto opts = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(EC3_SOURCE_DIR "/data", install / "data", opts);
    fs::copy(EC3_GENERATED_DATA_DIR, install / "data", opts);
    fs::copy(EC3_SOURCE_DIR "/data/exec", install / "exec", opts);
    fs::copy_file(EC3_SOURCE_DIR "/data/nad/APP150.DEF", install / "exec/EC3WELD/APP150.DEF");
    fs::copy(EC3_BITMAPS_DIR, install / "exec/bitmaps", opts);
    for (const char* road : {"pages", "refresh"})
        for (const char* ext : {".INP", ".TXT"})
            fs::copy_file(kDin + "DIN_01" + ext, install / road / (std::string("DIN_01") + ext));
    // Preview, then end without a change.
    const std::string script = "wait 100\nclick 1034 25\nwait 300\nclick 1250 25\nwait 100\n"
                               "click 736 573\nwait 100\n";
    ASSERT_EQ(Run_Example(install, install / "pages", script), 1);
    ASSERT_EQ(Run_Example(install, install / "refresh", ""), 1);
    const std::string pages = Read_File(install / "pages/DIN_01.ZOZ");
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages, Read_File(install / "refresh/DIN_01.ZOZ"));
    EXPECT_NE(pages.find(" Stahlgüte S235 (St37)\n"), std::string::npos);
}
