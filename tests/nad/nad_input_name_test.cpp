// The annex name saved with an input file, old input files with an embedded
// set matched against the legacy annex list, and the small library entries.

#include "nad/nad_input_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nad/nad_host.h"
#include "nad/nad_legacy_list.h"
#include "nad/nad_set.h"
#include "nad/nad_test_support.h"

namespace {

int g_sheets = 0;
int Count_Sheet(const char*, const char*) {
    ++g_sheets;
    return 0;
}
void Quiet_Box(const char*) {}

std::string Set_File(int flag, const std::string& name, int variant, double g1) {
    char line[120];
    snprintf(line, sizeof line, " 5 1.0 %.2f 1.25 1 1 1.25 0 1\n", g1);
    return "NAD/Version 1\n\n " + std::to_string(flag) + " «" + name + "» " +
           std::to_string(variant) + "\n\n\n#EC3\n EC3-1 Parameter\n" + line +
           " 0.4 0.75 0 1 1 1\n 350 300 250 200 150 300 250 200 150 100\n"
           " EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n";
}

// The blocks of a legacy set after its name, with gamma_M1 and the first
// gamma_F,sup chosen by the caller.
std::string Legacy_Blocks(double g1, double g_sup, int variant = 0) {
    char ec3[400];
    snprintf(ec3, sizeof ec3,
             " EC3 Parameter\n %d\n EC3-1 Parameter\n 5 1.0 %.2f 1.25 1 1 1.25 0 1\n"
             " 0.4 0.75 0 1 1 1\n 350 300 250 200 150 300 250 200 150 100\n"
             " EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n",
             variant, g1);
    char lf[80];
    snprintf(lf, sizeof lf, " Lastfaktoren 0\n %.2f 1.00\n", g_sup);
    return std::string(" 1 2 3.5\n") + ec3 + " EC5 Parameter\n 17\n 0\n" + lf +
           " 1.50 0\n 1.35 0\n 1.00 0\n 1.00 1.00\n 0 0\n 0 0\n"
           " 0.7 0.5 0.3\n 0.7 0.7 0.6\n 1.0 0.9 0.8\n 0.7 0.7 0.6\n 0.7 0.5 0.3\n 0 0 0\n"
           " 0.5 0.2 0\n 0.7 0.5 0.2\n 0.6 0.2 0\n 0.6 0.5 0\n 1.0 1.0 1.0\n 0.8 0.7 0.5\n";
}

} // namespace

class NadInputNameTest : public ::testing::Test {
protected:
    NadInputNameTest() : data_("DATA", s_.path("data")), dram_("DRAM", s_.path("dram")) {}
    void SetUp() override {
        NAD_Reset_State();
        NAD_Legacy_Reset();
        NAD_Set_Refresh_Mode(0);
        g_sheets = 0;
        NAD_Host_Hooks hooks = {Quiet_Box, Count_Sheet, nullptr, nullptr};
        NAD_Set_Host_Hooks(&hooks);
        s_.mkdir("dram/NADS");
        s_.write("data/NAD/Standard.NAD", Set_File(19, "EC-Standardparameter", 0, 1.0));
        s_.write("data/NAD/Deutschland.NAD", Set_File(18, "Deutschland", 1, 1.1));
    }
    void TearDown() override { NAD_Set_Host_Hooks(nullptr); }

    // The shell's reading of the annex block of an input file.
    void Read_Input(const std::string& text) {
        FILE* f = nadtest::Open_Text(s_, "pos_01.INP", text);
        if (NAD_Legacy_Import_Active(f))
            NAD_Set_Active_By_Name(NAD_Legacy_Active_Name());
        else
            NAD_Read_Active_Name(f);
        fclose(f);
    }

    nadtest::Scratch s_;
    nadtest::Env     data_, dram_;
};

TEST_F(NadInputNameTest, NameWithBlanksRoundTrips) {
    const std::string name = "Mein NA  mit Blanks 2024";
    s_.write("dram/NADS/1.NAD", Set_File(4, name, 0, 1.05));
    NAD_Set_Active_By_Name(name.c_str());
    std::string text = nadtest::Written_Text(s_, "out.INP", [](FILE* f) {
        fprintf(f, "7\n 1 2 3\n");
        NAD_Write_Active_Name_Cb(f, 0);
    });
    EXPECT_EQ(text, "7\n 1 2 3\n\n\nACTIV_NADNAME\n«" + name + "»\n");

    NAD_Reset_State();
    Read_Input(text);
    EXPECT_STREQ(NAD_Active_Name(), name.c_str());
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.05);
    EXPECT_EQ(g_sheets, 0);
}

TEST_F(NadInputNameTest, WritingWithoutAChosenSetNamesGermany) {
    std::string text =
        nadtest::Written_Text(s_, "out.INP", [](FILE* f) { NAD_Write_Active_Name(f); });
    EXPECT_EQ(text, "\n\nACTIV_NADNAME\n«Deutschland»\n");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.1);
}

TEST_F(NadInputNameTest, MissingOrEmptyNameGivesGermany) {
    const char* const inputs[] = {"7\n 1 2 3\n", "\n\nACTIV_NADNAME\n«»\n", "ACTIV_NADNAME\n"};
    for (const char* in : inputs) {
        SCOPED_TRACE(in);
        NAD_Reset_State();
        FILE* f = nadtest::Open_Text(s_, "pos_01.INP", in);
        EXPECT_EQ(NAD_Read_Active_Name(f), 1);
        fclose(f);
        EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
        EXPECT_EQ(g_sheets, 0);
    }
}

TEST_F(NadInputNameTest, UnknownNameInInputFileShowsTheWarning) {
    Read_Input("\n\nACTIV_NADNAME\n«Verschwunden»\n");
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
    EXPECT_EQ(g_sheets, 1);
}

TEST_F(NadInputNameTest, WithoutListTheFirstNodeIsCurrent) {
    nadtest::Env no_dram("DRAM", nullptr);
    EXPECT_STREQ(NAD_Legacy_Active_Name(), "EC-Standardparameter");
    ASSERT_EQ(NAD_Legacy_Get_List()->count, 1);
    EXPECT_EQ(NAD_Legacy_Get_List()->head->kind, 0);
    EXPECT_EQ(NAD_Legacy_Get_List()->head->id, 19);
}

TEST_F(NadInputNameTest, ListWithoutId18LeavesTheStandardCurrent) {
    s_.write("dram/NADs-EC2.DEF", "#NAD\n 5 «Altes Set»\n" + Legacy_Blocks(1.05, 1.35));
    EXPECT_EQ(NAD_Legacy_Load_List(), nullptr);
    EXPECT_STREQ(NAD_Legacy_Active_Name(), "EC-Standardparameter");
    EXPECT_EQ(NAD_Legacy_Get_List()->count, 2);
}

TEST_F(NadInputNameTest, ListNodeWithId18IsCurrentAndNamesAreCut) {
    s_.write("dram/NADs-EC2.DEF", "#NAD\n 5 «Ein sehr langer Name fuer ein Set»\n" +
                                      Legacy_Blocks(1.05, 1.35) + "#NAD\n 18 «DE alt»\n" +
                                      Legacy_Blocks(1.1, 1.35, 1));
    NAD_Legacy_Node* n = NAD_Legacy_Load_List();
    ASSERT_NE(n, nullptr);
    EXPECT_STREQ(n->name, "DE alt");
    EXPECT_EQ(n->ec3.variant, 1);
    EXPECT_STREQ(NAD_Legacy_Active_Name(), "DE alt");
    EXPECT_STREQ(NAD_Legacy_Get_List()->head->next->name, "Ein sehr langer Name fuer");
}

TEST_F(NadInputNameTest, EmbeddedSetEqualToAListSetTakesItsName) {
    s_.write("dram/NADs-EC2.DEF", "#NAD\n 5 «Altes Set»\n" + Legacy_Blocks(1.05, 1.40));
    s_.write("dram/NADS/1.NAD", Set_File(5, "Altes Set", 0, 1.05));
    Read_Input("7\n 1 2 3\nACTIV_NAD_EC2\n" + Legacy_Blocks(1.05 + 0.00005, 1.40));
    EXPECT_STREQ(NAD_Legacy_Active_Name(), "Altes Set");
    EXPECT_EQ(NAD_Legacy_Get_List()->count, 2); // the new node was dropped
    EXPECT_STREQ(NAD_Active_Name(), "Altes Set");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.05);
    EXPECT_EQ(g_sheets, 0);
}

TEST_F(NadInputNameTest, EmbeddedSetMatchingNothingIsLocalAndGivesGermany) {
    s_.write("dram/NADs-EC2.DEF", "#NAD\n 5 «Altes Set»\n" + Legacy_Blocks(1.05, 1.40));
    // Differs from the list set in one load factor only.
    Read_Input("ACTIV_NAD_EC2\n" + Legacy_Blocks(1.05, 1.35));
    EXPECT_STREQ(NAD_Legacy_Active_Name(), "lokale Definitionen");
    EXPECT_EQ(NAD_Legacy_Get_List()->count, 3);
    EXPECT_EQ(NAD_Legacy_Get_List()->current->kind, 2);
    EXPECT_EQ(NAD_Legacy_Get_List()->current->id, 17);
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
    EXPECT_EQ(g_sheets, 0);
}

TEST_F(NadInputNameTest, EmbeddedSetWithTheStandardValuesIsTheStandard) {
    nadtest::Env no_dram("DRAM", nullptr);
    // gamma_M1 1.0 and the default load factors: the values of the first node.
    Read_Input("ACTIV_NAD_EC2\n" + Legacy_Blocks(1.0, 1.35));
    EXPECT_STREQ(NAD_Legacy_Active_Name(), "EC-Standardparameter");
}

TEST_F(NadInputNameTest, TwoGermanVariantsCountAsTheSameSet) {
    s_.write("dram/NADs-EC2.DEF", "#NAD\n 18 «DE alt»\n" + Legacy_Blocks(1.1, 1.35, 1));
    Read_Input("ACTIV_NAD_EC2\n" + Legacy_Blocks(1.2, 1.50, 1));
    EXPECT_STREQ(NAD_Legacy_Active_Name(), "DE alt");
}

TEST_F(NadInputNameTest, LoadFactorBlockOfVersionZero) {
    double lf[kNadLoadFactorCount];
    NAD_Default_Load_Factors(lf);
    FILE* f = nadtest::Open_Text(
        s_, "lf.txt",
        " Lastfaktoren 0\n 1.40 0.90\n 1.60 0\n 1.35 0\n 1.00 0\n 1.00 1.00\n 0 0\n 0 0\n"
        " 0.8 0.6 0.4\n 0.7 0.7 0.6\n 1.0 0.9 0.8\n 0.7 0.7 0.6\n 0.7 0.5 0.3\n 0 0 0\n"
        " 0.5 0.2 0\n 0.7 0.5 0.2\n 0.6 0.2 0\n 0.6 0.5 0\n 1.0 1.0 1.0\n 0.8 0.7 0.5\n");
    EXPECT_EQ(NAD_Legacy_Read_Load_Factors(f, lf), 3);
    fclose(f);
    EXPECT_DOUBLE_EQ(lf[0], 1.40);
    EXPECT_DOUBLE_EQ(lf[1], 0.90);
    EXPECT_DOUBLE_EQ(lf[2], 1.60);
    EXPECT_DOUBLE_EQ(lf[14], 1.00); // accidental situation keeps its defaults
    EXPECT_DOUBLE_EQ(lf[24], 1.00);
    EXPECT_DOUBLE_EQ(lf[56], 0.8); // first psi_0 from the file
    EXPECT_DOUBLE_EQ(lf[58], 0.4);
}

TEST_F(NadInputNameTest, LoadFactorBlockWithoutItsWordLeavesTheDefaults) {
    double lf[kNadLoadFactorCount];
    NAD_Default_Load_Factors(lf);
    FILE* f = nadtest::Open_Text(s_, "lf.txt", " Lastfaktor 0\n 2.0 2.0\n");
    EXPECT_EQ(NAD_Legacy_Read_Load_Factors(f, lf), 0);
    fclose(f);
    EXPECT_DOUBLE_EQ(lf[0], 1.35);
}

TEST_F(NadInputNameTest, ActiveSetFileIsASetFile) {
    NAD_Set_Active_By_Name("Deutschland");
    ASSERT_EQ(NAD_Write_Active_Set_File(s_.path("B0001").c_str()), 0);
    std::string text = s_.read("B0001_EC2.NAD");
    EXPECT_EQ(text.substr(0, 14), "NAD/Version 1\n");
    EXPECT_NE(text.find(" 18 «Deutschland» 1\n"), std::string::npos);
    EXPECT_EQ(NAD_Write_Active_Set_File(s_.path("none/B0001").c_str()), -1);
}

TEST_F(NadInputNameTest, FlagCellsOfTheFlagPicture) {
    static std::vector<int> cells;
    cells.clear();
    NAD_Host_Hooks hooks = {Quiet_Box, Count_Sheet, nullptr, [](const NAD_DIB_Call& c) {
                                cells.push_back(c.s2);
                                // the cell's far corner, 26 x 19 pixels
                                EXPECT_EQ(c.s3, 25);
                                EXPECT_EQ(c.s4, c.s2 + 18);
                            }};
    NAD_Set_Host_Hooks(&hooks);
    NAD_Draw_Flag(0, 0, 26, 19, 0, 3);
    NAD_Draw_Flag(0, 0, 26, 19, 0, 19);
    NAD_Draw_Flag(0, 0, 26, 19, 0, 25);
    NAD_Draw_Flag(0, 0, 26, 19, 0, -1);
    EXPECT_EQ(cells, (std::vector<int>{57, 361, 323, 323}));
}
