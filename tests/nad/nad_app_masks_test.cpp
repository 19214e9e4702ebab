// Application rule masks: which annex rules the running program shows.

#include "nad/nad_app_masks.h"

#include <gtest/gtest.h>

#include <string>

#include "nad/nad_test_support.h"

class NadAppMasksTest : public ::testing::Test {
protected:
    NadAppMasksTest() : exec_("EXEC", s_.path("exec")), app_("EC3_APPLICATION_NUMBER", "150") {}
    void SetUp() override { NAD_App_Reset(); }

    nadtest::Scratch s_;
    nadtest::Env     exec_, app_;
};

TEST_F(NadAppMasksTest, MaskShowsTheRulesMarkedInItsWord) {
    s_.write("exec/WELD/APP150.DEF", "#NADS -1\n0 0 0 1011 0 0 0 0 0 0\n");
    NAD_App_Scan_Masks();
    EXPECT_EQ(NAD_Find_Current_Application(), 150);
    EXPECT_EQ(NAD_Application_Has_Masks(), 1);
    const int shown[] = {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int j = 0; j <= 10; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(NAD_App_Rule_Relevant(3, j), shown[j]);
    }
    // "0" is no mask: every rule of the other parts is shown.
    for (int i : {0, 2, 5, 9}) EXPECT_EQ(NAD_App_Rule_Relevant(i, 7), 1);
    EXPECT_EQ(NAD_App_Rule_Relevant(12, 0), 1);
}

TEST_F(NadAppMasksTest, MaskWordsMayStandOnTheKeywordLine) {
    s_.write("exec/WELD/APP150.DEF", "#NADS -1 0 0 0 1011 0 0 0 0 0 0\n");
    NAD_App_Scan_Masks();
    EXPECT_EQ(NAD_App_Rule_Relevant(3, 1), 0);
    EXPECT_EQ(NAD_App_Rule_Relevant(3, 2), 1);
}

TEST_F(NadAppMasksTest, ProgramNotInTheTableShowsEverything) {
    s_.write("exec/OTHER/APP222.DEF", "#NADS -1\n00 00 00 0000 00 00 00 00 00 00\n");
    NAD_App_Scan_Masks();
    EXPECT_EQ(NAD_App_Count(), 1);
    EXPECT_EQ(NAD_Find_Current_Application(), 0);
    EXPECT_EQ(NAD_Application_Has_Masks(), 1);
    EXPECT_EQ(NAD_App_Rule_Relevant(3, 0), 1);
    EXPECT_EQ(NAD_App_Rule_Relevant(0, 3), 1);
}

TEST_F(NadAppMasksTest, PositiveNadsIsAnEntryWithoutMasks) {
    s_.write("exec/WELD/APP150.DEF", "#NADS 1\n");
    NAD_App_Scan_Masks();
    EXPECT_EQ(NAD_Find_Current_Application(), 150);
    EXPECT_EQ(NAD_Application_Has_Masks(), 0);
    EXPECT_EQ(NAD_App_Rule_Relevant(3, 5), 1);
}

TEST_F(NadAppMasksTest, SingleOneShowsOnlyRuleZero) {
    s_.write("exec/WELD/APP150.DEF", "#NADS -1\n0 0 0 1 0 0 0 0 0 0\n");
    NAD_App_Scan_Masks();
    EXPECT_EQ(NAD_App_Rule_Relevant(3, 0), 1);
    EXPECT_EQ(NAD_App_Rule_Relevant(3, 1), 0);
}

TEST_F(NadAppMasksTest, FilesWithoutEntriesAreSkipped) {
    s_.write("exec/A/APP150.DEF", "#NADS 0\n");
    s_.write("exec/B/APP150.DEF", "#NAME\n«Ohne NADS»\n");
    s_.write("exec/C/APP0.DEF", "#NADS 1\n");
    s_.write("exec/C/APPX.DEF", "#NADS 1\n");
    NAD_App_Scan_Masks();
    EXPECT_EQ(NAD_App_Count(), 0);
    EXPECT_EQ(NAD_Find_Current_Application(), 0);
}

TEST_F(NadAppMasksTest, FirstFileOfANumberIsCurrent) {
    s_.write("exec/A/APP150.DEF", "#NADS 1\n#NAME\n«erstes»\n");
    s_.write("exec/B/APP150.DEF", "#NADS -1\n0 0 0 00 0 0 0 0 0 0\n");
    NAD_App_Scan_Masks();
    ASSERT_EQ(NAD_App_Count(), 2);
    EXPECT_EQ(NAD_Application_Has_Masks(), 0);
    EXPECT_EQ(NAD_App_Get(0)->name, "ERSTES");
}

TEST_F(NadAppMasksTest, NamesAndServices) {
    s_.write("exec/weld/APP150.DEF", "#NADS 1\n#SERVICE\n«Anschluss»\n");
    s_.write("exec/prog2/APP151.DEF",
             "#NADS 1\n#NAME\n«Zwei»\n#SERVICE\n«S»\n#GROUP\nskip\n«Gruppe»\n");
    s_.write("exec/prog3/APP152.DEF", "#NADS 1\n#NAME\n#SERVICE\n");
    NAD_App_Scan_Masks();
    ASSERT_EQ(NAD_App_Count(), 3);
    EXPECT_EQ(NAD_App_Get(0)->name, "ZWEI");
    EXPECT_EQ(NAD_App_Get(0)->service, "Gruppe");
    EXPECT_EQ(NAD_App_Get(1)->name, "");
    EXPECT_EQ(NAD_App_Get(1)->service, "");
    EXPECT_EQ(NAD_App_Get(2)->name, "WELD");
    EXPECT_EQ(NAD_App_Get(2)->service, "Anschluss");
}

TEST_F(NadAppMasksTest, WithoutExecTheScanIsTriedAgain) {
    {
        nadtest::Env no_exec("EXEC", nullptr);
        NAD_App_Scan_Masks();
        EXPECT_EQ(NAD_App_Count(), 0);
    }
    s_.write("exec/WELD/APP150.DEF", "#NADS 1\n");
    NAD_App_Scan_Masks();
    EXPECT_EQ(NAD_App_Count(), 1);
    s_.write("exec/MORE/APP151.DEF", "#NADS 1\n");
    NAD_App_Scan_Masks(); // once per run
    EXPECT_EQ(NAD_App_Count(), 1);
}

TEST_F(NadAppMasksTest, WithoutFoldersTheScanIsTriedAgain) {
    NAD_App_Scan_Masks(); // EXEC names no folder yet
    EXPECT_EQ(NAD_App_Count(), 0);
    s_.mkdir("exec");
    NAD_App_Scan_Masks(); // a folder without sub-folders
    EXPECT_EQ(NAD_App_Count(), 0);
    s_.write("exec/WELD/APP150.DEF", "#NADS 1\n");
    NAD_App_Scan_Masks();
    EXPECT_EQ(NAD_App_Count(), 1);
    EXPECT_EQ(NAD_Find_Current_Application(), 150);
}

TEST_F(NadAppMasksTest, ApplicationFilesOfEveryFolderWhateverTheirCase) {
    s_.write("exec/B/APP150.DEF", "#NADS 1\n");
    s_.write("exec/B/app7.def", "#NADS 1\n");
    s_.write("exec/B/OTHER.DEF", "#NADS 1\n");
    s_.write("exec/A/x.txt", "#NADS 1\n");
    NAD_App_Scan_Masks();
    ASSERT_EQ(NAD_App_Count(), 2);
    // Folders and files in byte order of their names: "APP150.DEF" before "app7.def".
    EXPECT_EQ(NAD_App_Get(0)->application_number, 150);
    EXPECT_EQ(NAD_App_Get(1)->application_number, 7);
    EXPECT_EQ(NAD_App_Get(1)->name, "B");
}

TEST_F(NadAppMasksTest, RuleCounters) {
    EXPECT_EQ(NAD_Rule_Count_EC0(), 4);
    EXPECT_EQ(NAD_Rule_Count_EC2(), 16);
    EXPECT_EQ(NAD_Rule_Count_EC3(), 4);
    EXPECT_EQ(NAD_Rule_Count_EC5(), 4);
    EXPECT_EQ(NAD_Rule_Count_EC6(), 0);
    EXPECT_EQ(NAD_Rule_Count_EC9(), 2);
}

TEST_F(NadAppMasksTest, ThisProgramsMaskShowsItsEc3Rows) {
    std::FILE* in = fopen((std::string(EC3_SOURCE_DIR) + "/data/nad/APP150.DEF").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::string text;
    for (int c; (c = fgetc(in)) != EOF;) text.push_back(static_cast<char>(c));
    fclose(in);
    s_.write("exec/EC3WELD/APP150.DEF", text);
    NAD_App_Scan_Masks();
    EXPECT_EQ(NAD_Find_Current_Application(), 150);
    EXPECT_EQ(NAD_App_Get(0)->name, "EC3-SCHWEISSNAHTANSCHLUSS");
    // EN 1993: gamma_M0/M1, gamma_M2, its wording on bolts and welds, EN 1993-1-8.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(NAD_App_Rule_Relevant(3, j), 1) << j;
    for (int j = 4; j <= 10; ++j) EXPECT_EQ(NAD_App_Rule_Relevant(3, j), 0) << j;
    EXPECT_EQ(NAD_App_Rule_Relevant(9, 0), 1);
    EXPECT_EQ(NAD_App_Rule_Relevant(9, 1), 1);
    EXPECT_EQ(NAD_App_Rule_Relevant(0, 0), 0);
    EXPECT_EQ(NAD_App_Rule_Relevant(2, 0), 0);
}
