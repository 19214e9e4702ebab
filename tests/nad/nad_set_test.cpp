// The catalogue of national-annex sets, the active set, its activation by name
// with the fallback to "Deutschland", and the accessors' first use.

#include "nad/nad_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/gfx/charset.h"
#include "nad/nad_host.h"
#include "nad/nad_test_support.h"

namespace {

struct Sheet_Log {
    std::vector<std::string> given, active, boxes;
    int                      answer = 0;
    int                      selection_calls = 0;
};
Sheet_Log* g_log = nullptr;

int Log_Sheet(const char* given, const char* active) {
    g_log->given.push_back(given);
    g_log->active.push_back(active);
    return g_log->answer;
}
void Log_Box(const char* text) {
    g_log->boxes.push_back(text);
}
int Log_Selection() {
    ++g_log->selection_calls;
    return 7;
}

} // namespace

// A set file with the given header and EN 1993-1-1 factors.
std::string Set_File(int flag, const std::string& name, int variant, double g0, double g1,
                     double g2) {
    char ec3_1[200];
    snprintf(ec3_1, sizeof ec3_1, " 5 %.2f %.2f %.2f 1 1 1.25 0 1\n", g0, g1, g2);
    return "NAD/Version 1\n\n " + std::to_string(flag) + " «" + name + "» " +
           std::to_string(variant) + "\n\n\n#EC0\n\n\n#EC2\n\n\n#EC3\n EC3-1 Parameter\n" + ec3_1 +
           " 0.4 0.75 0 1 1 1\n 350 300 250 200 150 300 250 200 150 100\n"
           " EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n";
}

class NadSetTest : public ::testing::Test {
protected:
    NadSetTest() : data_("DATA", s_.path("data")), dram_("DRAM", s_.path("dram")) {}
    void SetUp() override {
        NAD_Reset_State();
        NAD_Set_Refresh_Mode(0);
        g_log = &log_;
        NAD_Host_Hooks hooks = {Log_Box, Log_Sheet, Log_Selection, nullptr};
        NAD_Set_Host_Hooks(&hooks);
        s_.mkdir("dram/NADS");
        s_.write("data/NAD/Standard.NAD", Set_File(19, "EC-Standardparameter", 0, 1.0, 1.0, 1.25));
        s_.write("data/NAD/Deutschland.NAD", Set_File(18, "Deutschland", 1, 1.0, 1.1, 1.25));
    }
    void TearDown() override {
        NAD_Set_Host_Hooks(nullptr);
        NAD_Set_Refresh_Mode(0);
        g_log = nullptr;
    }
    void User_Set(int n, int flag, const std::string& name, double g1) {
        s_.write("dram/NADS/" + std::to_string(n) + ".NAD", Set_File(flag, name, 0, 1.0, g1, 1.25));
    }

    nadtest::Scratch s_;
    nadtest::Env     data_, dram_;
    Sheet_Log        log_;
};

TEST_F(NadSetTest, GapInUserSetNumbersEndsTheList) {
    User_Set(1, 3, "Set eins", 1.05);
    User_Set(2, 4, "Set zwei", 1.06);
    User_Set(4, 5, "Set vier", 1.07);
    ASSERT_NE(NAD_Scan_Catalogue(), nullptr);
    ASSERT_EQ(NAD_Catalogue_Count(), 4);
    EXPECT_EQ(NAD_Catalogue_Get(0)->name, "EC-Standardparameter");
    EXPECT_EQ(NAD_Catalogue_Get(0)->flag_index, 19);
    EXPECT_EQ(NAD_Catalogue_Get(1)->name, "Deutschland");
    EXPECT_EQ(NAD_Catalogue_Get(1)->flag_index, 18);
    EXPECT_EQ(NAD_Catalogue_Get(2)->name, "Set eins");
    EXPECT_EQ(NAD_Catalogue_Get(2)->flag_index, 3);
    EXPECT_EQ(NAD_Catalogue_Get(3)->file_number, 2);
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
}

TEST_F(NadSetTest, SecondScanRereadsUserEntriesOnly) {
    User_Set(1, 3, "Alt", 1.05);
    NAD_Scan_Catalogue();
    User_Set(1, 6, "Neu", 1.05);
    User_Set(2, 7, "Zwei", 1.05);
    NAD_Scan_Catalogue();
    ASSERT_EQ(NAD_Catalogue_Count(), 4);
    EXPECT_EQ(NAD_Catalogue_Get(0)->name, "EC-Standardparameter");
    EXPECT_EQ(NAD_Catalogue_Get(1)->file_number, 0);
    EXPECT_EQ(NAD_Catalogue_Get(2)->name, "Neu");
    EXPECT_EQ(NAD_Catalogue_Get(2)->flag_index, 6);
}

TEST_F(NadSetTest, UnreadableUserHeaderGivesAnEmptyName) {
    s_.write("dram/NADS/1.NAD", "garbage\n");
    NAD_Scan_Catalogue();
    ASSERT_EQ(NAD_Catalogue_Count(), 3);
    EXPECT_EQ(NAD_Catalogue_Get(2)->name, "");
}

TEST_F(NadSetTest, WithoutDramOnlyTheBuiltInsAreListed) {
    nadtest::Env no_dram("DRAM", nullptr);
    EXPECT_EQ(NAD_Scan_Catalogue(), nullptr);
    EXPECT_EQ(NAD_Catalogue_Count(), 2);
    // The active name is left as it was: still none, so first use sets it.
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
}

TEST_F(NadSetTest, StandardEntryReadsStandardNad) {
    // A file named after the entry must not be the one read.
    s_.write("data/NAD/EC-Standardparameter.NAD", Set_File(1, "Falsch", 0, 2.0, 2.0, 2.0));
    s_.write("data/NAD/Standard.NAD", Set_File(19, "Aus Standard.NAD", 0, 1.01, 1.02, 1.26));
    EXPECT_EQ(NAD_Set_Active_By_Name("EC-Standardparameter"), 0);
    EXPECT_STREQ(Active_NAD_Set.name, "Aus Standard.NAD");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M0, 1.01);
    EXPECT_EQ(NAD_Flag_Index(), 19);
    EXPECT_EQ(Active_NAD_Set.from_user_file, 0);
    EXPECT_TRUE(log_.given.empty());
    EXPECT_TRUE(log_.boxes.empty());
}

TEST_F(NadSetTest, LocalDefinitionsBecomeGermanyWithoutWarning) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_Set_Active_By_Name("lokale Definitionen"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.1);
    EXPECT_EQ(NAD_Get_EC3()->variant, 1);
    EXPECT_EQ(NAD_Flag_Index(), 18);
    EXPECT_TRUE(log_.given.empty());
}

TEST_F(NadSetTest, UnknownNameFallsBackToGermanyAndShowsTheSheet) {
    EXPECT_EQ(NAD_Set_Active_By_Name("Atlantis"), 0);
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
    ASSERT_EQ(log_.given.size(), 1u);
    EXPECT_EQ(log_.given[0], "Atlantis");
    EXPECT_EQ(log_.active[0], "Deutschland");
    EXPECT_EQ(log_.selection_calls, 0);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.1);
}

TEST_F(NadSetTest, SheetButtonOpensTheSelectionSheet) {
    log_.answer = 1;
    EXPECT_EQ(NAD_Set_Active_By_Name("Atlantis"), 7);
    EXPECT_EQ(log_.selection_calls, 1);
}

TEST_F(NadSetTest, RefreshRunShowsNoSheetAndSaysSoOnStandardError) {
    NAD_Set_Refresh_Mode(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_Set_Active_By_Name("Atlantis"), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(log_.given.empty());
    EXPECT_EQ(log_.selection_calls, 0);
    EXPECT_NE(err.find(Cp850_To_Utf8("«Atlantis»")), std::string::npos) << err;
    EXPECT_NE(err.find(Cp850_To_Utf8("«Deutschland»")), std::string::npos) << err;
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
}

TEST_F(NadSetTest, FirstUseOfTheAccessorActivatesGermany) {
    const NAD_EC3_Part* p = NAD_Get_EC3();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(p->ec3_1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(p->ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(p->ec3_1.gamma_M2, 1.25);
    EXPECT_EQ(NAD_Header_Int(), 1);
    EXPECT_STREQ(Active_NAD_Set.name, "Deutschland");
}

TEST_F(NadSetTest, DinLoadsItsWindAndSnowValuesIntoTheActiveSet) {
    s_.write("data/NAD/WUSL-Tabs.def", "#TAB3\nWindzonen\nq\n0 0 0 0\n1 1 0 0\n2 2 qp\n");
    s_.write("data/NAD/WUSL-Tabs.val", "#NAD\nEC-Standardparameter\n1\n~TAB3\nStandard\n 1 2 3 4\n"
                                       "#NAD\nDIN 1055-(4+5)\n2\n~TAB3\nDIN\n 5 6 7 8\n");
    EXPECT_EQ(NAD_Ec1_Load_DIN_1055(), 0); // the values file closed
    const NAD_EC1_Part* p = NAD_Ec1_Tables();
    ASSERT_TRUE(p->tables[2].has_value());
    EXPECT_EQ(p->tables[2]->values, (std::vector<double>{5, 6, 7, 8}));
    EXPECT_EQ(p->tables[2]->name, "DIN");
    EXPECT_EQ(p->kind, 2);
    EXPECT_STREQ(Active_NAD_Set.name, "Deutschland"); // the rest of the set stays
    // Without the values file nothing changes.
    std::remove(s_.path("data/NAD/WUSL-Tabs.val").c_str());
    EXPECT_EQ(NAD_Ec1_Load_DIN_1055(), 0);
    EXPECT_EQ(NAD_Ec1_Tables()->tables[2]->values, (std::vector<double>{5, 6, 7, 8}));
}

TEST_F(NadSetTest, MissingGermanFileKeepsTheDefaultsAndWarns) {
    std::remove(s_.path("data/NAD/Deutschland.NAD").c_str());
    const NAD_EC3_Part* p = NAD_Get_EC3();
    EXPECT_DOUBLE_EQ(p->ec3_1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(p->ec3_1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(p->ec3_1.gamma_M2, 1.25);
    EXPECT_EQ(Active_NAD_Set.flag_index, 19);
    EXPECT_STREQ(Active_NAD_Set.name, "EC-Standard");
    ASSERT_EQ(log_.boxes.size(), 1u);
    EXPECT_NE(log_.boxes[0].find("«Deutschland»"), std::string::npos);
    // Every accessor still answers.
    EXPECT_STREQ(NAD_Display_Name(), "Deutschland");
    EXPECT_EQ(NAD_Header_Int(), 0);
}

TEST_F(NadSetTest, MissingSetFileInRefreshModeWarnsOnStandardError) {
    nadtest::Env no_data("DATA", nullptr);
    NAD_Set_Refresh_Mode(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_Set_Active_By_Name("Deutschland"), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(Cp850_To_Utf8("«Deutschland»")), std::string::npos) << err;
    EXPECT_TRUE(log_.boxes.empty());
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.0);
}

TEST_F(NadSetTest, UserSetIsLoadedWithItsVariant) {
    s_.write("dram/NADS/1.NAD", Set_File(5, "Mein NA", 1, 1.05, 1.15, 1.3));
    EXPECT_EQ(NAD_Set_Active_By_Name("Mein NA"), 0);
    EXPECT_EQ(Active_NAD_Set.from_user_file, 1);
    EXPECT_EQ(NAD_Flag_Index(), 5);
    EXPECT_EQ(NAD_Get_EC3()->variant, 1);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M2, 1.3);
    EXPECT_STREQ(NAD_Display_Name(), "Mein NA (benutzerdefiniert)");
    // Activating another set leaves nothing of this one.
    EXPECT_EQ(NAD_Set_Active_By_Name("Deutschland"), 0);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M2, 1.25);
    EXPECT_EQ(Active_NAD_Set.from_user_file, 0);
    EXPECT_STREQ(NAD_Display_Name(), "Deutschland");
}

// The active set read from Deutschland.NAD cut inside its EC3 section: the
// header is the file's, the section's values are the defaults (EN 1993-1-1
// 6.1(1) NOTE 2B: gamma_M1 1.00, where the German annex has 1.10), and the set
// says so until an intact set is activated. The activation shows nothing: the
// run that uses the set reports it.
TEST_F(NadSetTest, UnreadSectionIsFlaggedUntilAnIntactSetIsActive) {
    std::ifstream cut(EC3_FIXTURES_DIR "/nad/Deutschland_EC3_cut.NAD", std::ios::binary);
    s_.write("data/NAD/Deutschland.NAD",
             std::string(std::istreambuf_iterator<char>(cut), std::istreambuf_iterator<char>()));
    EXPECT_EQ(NAD_Set_Active_By_Name("Deutschland"), 0);
    EXPECT_EQ(NAD_Unread_Parts(), kNadPart_EC3);
    EXPECT_EQ(Active_NAD_Set.flag_index, 18);
    EXPECT_EQ(NAD_Get_EC3()->variant, 1);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M2, 1.25);
    EXPECT_STREQ(NAD_Unread_Parts_Note(), "NAD «Deutschland»: Abschnitt EC3 nicht lesbar, es "
                                          "werden die Standardwerte (EC-Standard) verwendet");
    EXPECT_TRUE(log_.boxes.empty());

    EXPECT_EQ(NAD_Set_Active_By_Name("EC-Standardparameter"), 0);
    EXPECT_EQ(NAD_Unread_Parts(), 0);
    EXPECT_EQ(NAD_Unread_Parts_Note(), nullptr);
}

TEST_F(NadSetTest, DisplayNameOfLongUserNamesKeepsItsSuffix) {
    std::string name(60, 'N');
    User_Set(1, 3, name, 1.0);
    NAD_Set_Active_By_Name(name.c_str());
    EXPECT_EQ(std::string(NAD_Display_Name()), std::string(43, 'N') + " (benutzerdefiniert)");
    EXPECT_STREQ(NAD_Active_Name(), name.c_str());
}

TEST_F(NadSetTest, NoNameGivenActivatesGermany) {
    EXPECT_EQ(NAD_Set_Active_By_Name(nullptr), 1);
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
    EXPECT_TRUE(log_.given.empty());
}

TEST_F(NadSetTest, NameOfTheActiveSetCanBePassedBack) {
    User_Set(1, 3, "Eigenes", 1.0);
    NAD_Set_Active_By_Name("Eigenes");
    EXPECT_EQ(NAD_Set_Active_By_Name(NAD_Active_Name()), 0);
    EXPECT_STREQ(NAD_Active_Name(), "Eigenes");
    EXPECT_TRUE(log_.given.empty());
}

TEST_F(NadSetTest, ActiveFlagIsDrawnFromTheFlagPicture) {
    static std::vector<NAD_DIB_Call> calls;
    calls.clear();
    NAD_Host_Hooks hooks = {Log_Box, Log_Sheet, Log_Selection,
                            [](const NAD_DIB_Call& c) { calls.push_back(c); }};
    NAD_Set_Host_Hooks(&hooks);
    NAD_Draw_Active_Flag(100, 50);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, s_.path("data") + "/NAD/EuroFlags.bmp");
    EXPECT_EQ(calls[0].s2, 19 * 18);
    EXPECT_EQ(calls[0].s4, 19 * 18 + 18);
    EXPECT_EQ(calls[0].x2, 124);
    EXPECT_EQ(calls[0].y2, 68);
    EXPECT_EQ(calls[0].r, 255);
    EXPECT_EQ(calls[0].bl, 240);
}

TEST_F(NadSetTest, ButtonBarCommandRunsTheSelectionSheet) {
    EXPECT_EQ(NAD_Run_Selection_Sheet(), 7);
    EXPECT_EQ(log_.selection_calls, 1);
    NAD_Set_Host_Hooks(nullptr);
    EXPECT_EQ(NAD_Run_Selection_Sheet(), 0); // no sheet on this platform yet
}
