// The DIN route's standalone position printout on the frame the start-up
// installs, for the DIN 18800 example of examples/din/ (a rolled IPE 300 in
// S235 with single fillet welds; by hand in din_example_test.cpp: sigma_w =
// 159.6 N/mm², sigma_w,R,d = 0.95 · 240 / 1.1 = 207.3 N/mm², U = 0.77).

#include "position/din_position_services.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/run_mode.h"
#include "nad/nad_set.h"
#include "position/input_file.h"
#include "position/position_files.h"
#include "profiles/profile_names.h"
#include "profiles/profile_services.h"
#include "profiles/profile_table.h"
#include "sketch/din_profile_table.h"
#include "support/component_fixture.h"
#include "support/render_check.h"
#include "support/scratch.h"
#include "weld/din/din_position_printout.h"
#include "weld/din/din_weld_route.h"

namespace {

const std::string kDin = std::string(EC3_SOURCE_DIR) + "/examples/din/";

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class DinPositionServices : public component_test::Component_Test {
protected:
    Scratch_Dir    dir;
    Env_Override   data{"DATA", EC3_GENERATED_DATA_DIR};
    std::string    key;
    Din_Weld_State state{};

    void SetUp() override {
        Component_Test::SetUp();
        NAD_Set_Active_Name("Deutschland");
        Reset_Profile_Table_State();
        Din_Reset_Profile_Messages();
        Frame_Set_Refresh_Mode(1);
        Reset_Position_Files_State();
        key = dir / "DIN";
        ASSERT_EQ(Set_Position_Files(key.c_str(), 1, 1), 0);
        snprintf(Position_Header.number, sizeof Position_Header.number, "1");
        snprintf(Position_Header.title, sizeof Position_Header.title, "%s",
                 "Trägeranschluss IPE 300 nach DIN 18800");
        Install_Din_Position_Services();

        // The example's working record as the route leaves it.
        FILE* in = fopen((kDin + "DIN_01.INP").c_str(), "r");
        ASSERT_NE(in, nullptr);
        Weld_Component w{};
        ASSERT_EQ(Read_Weld_Component(in, &w), 0);
        fclose(in);
        ASSERT_EQ(w.lk_count, 1);
        Weld_Lk_Result        row{};
        const Weld_Load_Case& lc = w.load_cases[0];
        row.N = lc.N, row.My = lc.My, row.Vz = lc.Vz;
        ASSERT_EQ(Din_Weld_Route(&w, &row, nullptr), 0);
        state = Din_State;
        Release_Weld_Component(&w);
    }
    void TearDown() override {
        Set_Din_Position_Services(nullptr);
        Reset_Position_Files_State();
        Reset_Profile_Table_State();
        Set_Profil_Block(nullptr, nullptr);
        Component_Test::TearDown();
    }
    std::string Printout() const { return Read_File(key + "_01.ZOZ"); }
    int         Files_In_Folder() const {
                int n = 0;
                for (auto& e : std::filesystem::directory_iterator(dir.path())) n += e.exists() ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(DinPositionServices, ExamplePositionWithItsPageHeadInputPartAndChapter) {
    Env_Override exec{"EXEC", EC3_FIXTURES_DIR "/exec"};
    state.print_sketch = 1;
    ASSERT_EQ(Din_Print_Position(&state), 0);
    const std::string t = Printout();
    EXPECT_TRUE(Has(t, "#CONTENTS\n POS. 1: Trägeranschluss IPE 300 nach DIN 18800\n")) << t;
    EXPECT_TRUE(Has(t, "Geometrie, Belastung und Materialkennwerte\n"));
    EXPECT_TRUE(Has(t, "Geschweißter Anschluss I-Profil/Stirnplatte  ╬S(ZT-METAL 2.41)╬r\n"));
    EXPECT_TRUE(Has(t, "Vorschrift: ╬tDIN 18800 (11.08)\n")) << t;
    EXPECT_TRUE(Has(t, "Stahlsorte:╬tS235 (St37),  f╬\\y,k╬r = 240.0 N/mm╬/2╬r\n"));
    EXPECT_TRUE(Has(t, "Schweißnähte:╬tS235 (St37),  f╬\\y,k╬r = 240.0 N/mm╬/2╬r\n"));
    EXPECT_TRUE(Has(t, "╬t║╬\\w╬r = 0.95        └╬\\M╬r = 1.10\n"));
    // The page head draws the connection to scale: no symbol picture.
    EXPECT_TRUE(Has(t, "maßstäbliche Skizze:")) << t;
    EXPECT_FALSE(Has(t, "SCHWEIS"));
    // The input part stands in the table beside the sketch, the chapter in
    // the checks table after it.
    const size_t input = t.find("   ╬bProfil ╬r IPE300");
    const size_t forces = t.find("     N = 200.00 kN \n");
    const size_t checks = t.find("#SHOWTABLE\n 1 0 0\n Nachweise\n0 0 -1 -1\n");
    const size_t ratio = t.find("   ╠╬\\w╬r/╠╬\\w,R,d╬r =  0.77  <  1╬r");
    ASSERT_NE(input, std::string::npos) << t;
    ASSERT_NE(forces, std::string::npos);
    ASSERT_NE(checks, std::string::npos);
    ASSERT_NE(ratio, std::string::npos);
    EXPECT_TRUE(Has(t, "     a╬\\w1╬r =  5.0 mm     a╬\\w2╬r =  0.0 mm     a╬\\w3╬r =  0.0 mm\n"));
    EXPECT_TRUE(Has(t, "     a╬\\w4╬r =  4.0 mm     a╬\\w5╬r =  4.0 mm     a╬\\w6╬r =  0.0 mm\n"));
    EXPECT_TRUE(Has(t, "     l╬\\w7╬r =   0.0 mm    l╬\\w8╬r = 150.0 mm\n"));
    EXPECT_LT(input, forces);
    EXPECT_LT(forces, checks);
    EXPECT_LT(checks, ratio);
    EXPECT_TRUE(Has(t, " ╬b╬uStahlprofil\n"));
    EXPECT_TRUE(Has(t, "Alle erforderlichen Spannungsnachweise wurden erfolgreich geführt!"));
    // The error table was a scratch file: only the printout is left.
    EXPECT_STREQ(Din_Error_Table_Suffix(), "_01.ERR");
    EXPECT_FALSE(File_Exists(key + "_01.ERR"));
    EXPECT_EQ(Files_In_Folder(), 1);
    Expect_Renders_Without_Warnings(t, "DIN_POSITION_18800");
}

// Under EC 3 the citation names the active annex, no gamma_M and no second
// grade line are shown, and the annex's EC 3 values follow the chapter.
TEST_F(DinPositionServices, Eurocode3PositionCitesTheAnnexAndPrintsItsValues) {
    // The Eurocode checks take the profile from the installation's library.
    Profil_Reset_Services();
    Reset_Profile_Library_State();
    state.code_switch = 1;
    state.print_citation = 1;
    ASSERT_EQ(Din_Print_Position(&state), 0);
    const std::string t = Printout();
    EXPECT_TRUE(Has(t, "Vorschrift: ╬tEC 3-1-1 (12.10), NA: Deutschland\n")) << t;
    EXPECT_FALSE(Has(t, "└╬\\M╬r ="));
    EXPECT_FALSE(Has(t, "Schweißnähte:╬t"));
    // The grade line is the Eurocode check's: S235 of EN 10025-2 with f_y 235
    // N/mm² up to 40 mm (EN 1993-1-1 Table 3.1), not the DIN list's S235 (St37)
    // with 240, and no DIN weld factor alpha_w.
    EXPECT_TRUE(Has(t, "Stahlsorte:╬tS235,  f╬\\y,k╬r = 235.0 N/mm╬/2╬r\n")) << t;
    EXPECT_FALSE(Has(t, "St37"));
    EXPECT_FALSE(Has(t, "║╬\\w╬r ="));
    const size_t checks = t.find(" Nachweise\n");
    const size_t annex = t.find(" Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    ASSERT_NE(checks, std::string::npos);
    ASSERT_NE(annex, std::string::npos);
    EXPECT_LT(checks, annex);
    // The Eurocode checks of the profile and of the welds, each under its
    // heading, instead of the DIN parts.
    EXPECT_TRUE(Has(t, "╬H╬uStahlprofil╬r\n"));
    EXPECT_TRUE(Has(t, "╬HQuerschnittstragfähigkeit╬r\n")) << t;
    EXPECT_TRUE(Has(t, "╬H╬uSchweißnähte╬r\n"));
    EXPECT_TRUE(Has(t, "Nachweis: ╬t╠╬\\s╬r = ")) << t;
    EXPECT_FALSE(Has(t, "noch nicht verfügbar"));
    EXPECT_FALSE(Has(t, "kann nicht geführt werden"));
    EXPECT_FALSE(Has(t, " ╬b╬uStahlprofil\n"));
    EXPECT_FALSE(Has(t, "erfolgreich geführt"));
    Expect_Renders_Without_Warnings(t, "DIN_POSITION_EC3");
    // With the checks' own steps.
    state.print_level = 1;
    ASSERT_EQ(Din_Print_Position(&state), 0);
    const std::string steps = Printout();
    EXPECT_TRUE(Has(steps, "╬HAbmessungen und Querschnittswerte\n")) << steps;
    EXPECT_FALSE(Has(steps, "kann nicht geführt werden")) << steps;
    Expect_Renders_Without_Warnings(steps, "DIN_POSITION_EC3_STEPS");
}

// A design that fails or gives no number says that the check cannot be
// carried out, and shows no chapter (the input part shows the input as it
// is).
TEST_F(DinPositionServices, FailedDesignPrintsTheFailureInsteadOfTheChapter) {
    struct Case {
        const char* what;
        void (*spoil)(Din_Weld_State*);
    };
    const Case cases[] = {
        {"all-round weld without throat",
         [](Din_Weld_State* s) {
             s->weld_layout = 2;
             s->a_w = 0;
         }},
        {"normal force not a number", [](Din_Weld_State* s) { s->n = std::nan(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Din_Weld_State s = state;
        c.spoil(&s);
        ASSERT_EQ(Din_Print_Position(&s), 0);
        const std::string t = Printout();
        EXPECT_TRUE(Has(t, " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n")) << t;
        EXPECT_FALSE(Has(t, "Stahlprofil"));
        EXPECT_FALSE(Has(t, "erfolgreich geführt"));
        EXPECT_EQ(Files_In_Folder(), 1);
        Expect_Renders_Without_Warnings(t, "DIN_POSITION_FAILED");
    }
}

// A printout that cannot be written keeps the old one byte for byte, leaves
// no temporary file and returns 1: a full disk (a file size limit) and a
// folder in the printout's place.
TEST_F(DinPositionServices, PrintoutNotWrittenKeepsTheOldOne) {
    const std::string printout = key + "_01.ZOZ";
    ASSERT_EQ(Din_Print_Position(&state), 0);
    const std::string old = Printout();
    snprintf(Position_Header.title, sizeof Position_Header.title, "neu");
    {
        component_test::File_Size_Limit limit(old.size() / 2);
        EXPECT_EQ(Din_Print_Position(&state), 1);
    }
    EXPECT_EQ(Printout(), old);
    EXPECT_EQ(Files_In_Folder(), 1);

    ASSERT_EQ(std::remove(printout.c_str()), 0);
    ASSERT_EQ(mkdir(printout.c_str(), 0755), 0);
    EXPECT_EQ(Din_Print_Position(&state), 1);
    EXPECT_TRUE(std::filesystem::is_directory(printout));
    EXPECT_EQ(Files_In_Folder(), 1);
    ASSERT_EQ(rmdir(printout.c_str()), 0);

    // Written again, the new printout is in place.
    EXPECT_EQ(Din_Print_Position(&state), 0);
    EXPECT_TRUE(Has(Printout(), "#CONTENTS\n POS. 1: neu\n"));
}
