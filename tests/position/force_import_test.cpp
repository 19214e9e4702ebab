// The force-selection bridge: answers of the tool read as untrusted input,
// the values handed to the caller's arrays, and the import with stand-ins for
// the tool, the component selection and the archiver.

#include "position/force_import.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../host/ui/scripted_screen.h"
#include "base/export_blocks.h"
#include "host/ui/spawn.h"
#include "support/scratch.h"

namespace {

const std::string kExec = std::string(EC3_FIXTURES_DIR) + "/exec";

// An answer of n combinations of m values: value j of combination k is
// 10 k + j, its number 100 + k, its factor 1.35, its texts "LK k" and "".
std::string Answer(int n, int m, const std::string& tail = "") {
    std::string s = "V:1\n" + std::to_string(n) + " " + std::to_string(m) + "\n";
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < m; ++j) s += " " + std::to_string(10 * k + j);
        s +=
            "\n" + std::to_string(100 + k) + " 1.35 \xAELK " + std::to_string(k) + "\xAF\xAE\xAF\n";
    }
    return s + tail;
}

int Read(const std::string& bytes) {
    FILE*     f = Stream_Of(bytes);
    const int n = Read_Loaded_Results(f);
    fclose(f);
    return n;
}

Selected_Component Component(const char* name, const char* export_name) {
    Selected_Component c{};
    snprintf(c.text1, sizeof c.text1, "%s", name);
    snprintf(c.text4, sizeof c.text4, "%s", export_name);
    return c;
}

class ForceImport : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        Reset_Force_Import();
    }
    void TearDown() override {
        Reset_Force_Import();
        KWS_Reset_Spawn_State();
        ScriptedScreen::TearDown();
    }
    std::string  Temp(const char* name) const { return temp_.path() + "/" + name; }
    Scratch_Dir  temp_;
    Scratch_Dir  inputs_;
    Env_Override temp_env_{"TEMP", temp_.path().c_str()};
    Env_Override exec_env_{"EXEC", kExec.c_str()};
};

} // namespace

struct AnswerCase {
    const char* what;
    std::string bytes;
    int         result;
};

TEST(LoadedResults, AnswersOfTheTool) {
    const AnswerCase cases[] = {
        {"two combinations, no Info", Answer(2, 6), 2},
        {"Info for another count",
         Answer(2, 6,
                "3 Info\n\xAE"
                "a\xAF\n"),
         2},
        {"no version line", Answer(2, 6).substr(4), 0},
        {"m 0", "V:1\n2 0\n", 0},
        {"N 0", "V:1\n0 6\n", 0},
        {"N 10001", "V:1\n10001 6\n", 0},
        {"m 61", "V:1\n1 61\n", 0},
        {"a value that is no number", "V:1\n1 2\n nan 1\n1 1.0 \xAE\xAF\xAE\xAF\n", 0},
        {"cut short", Answer(2, 6).substr(0, 40), 0},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.bytes), c.result);
        if (c.result == 0) {
            float v[6] = {7, 7, 7, 7, 7, 7};
            EXPECT_EQ(Loaded_Values(0, v), 0);
            EXPECT_EQ(v[0], 7.0f);
            continue;
        }
        EXPECT_EQ(Loaded_Number(1), 101);
        EXPECT_FLOAT_EQ(Loaded_Factor(1), 1.35f);
        EXPECT_STREQ(Loaded_Text(1, 1), "LK 1");
        EXPECT_EQ(Loaded_Text(1, 2), nullptr);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Loaded_Info(0, i), nullptr);
    }
    Free_Loaded_Results();
}

TEST(LoadedResults, InfoTextsAndTheIndexRange) {
    std::string info = "2 Info\n";
    for (int k = 0; k < 2; ++k)
        for (int i = 1; i <= 5; ++i)
            info += "\xAEI" + std::to_string(k) + std::to_string(i) + "\xAF";
    ASSERT_EQ(Read(Answer(2, 6, info)), 2);
    EXPECT_STREQ(Loaded_Info(0, 1), "I01");
    EXPECT_STREQ(Loaded_Info(1, 5), "I15");
    float v[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_EQ(Loaded_Values(2, v), 0);
    EXPECT_EQ(Loaded_Values(-1, v), 0);
    EXPECT_EQ(v[0], 7.0f);
    EXPECT_EQ(Loaded_Info(2, 1), nullptr);
    Free_Loaded_Results();
    EXPECT_EQ(Loaded_Values(0, v), 0);
}

TEST(LoadedResults, ValuesFitTheCallersArray) {
    struct Case {
        int   m;
        float expected[6];
    };
    const Case cases[] = {{12, {10, 11, 12, 13, 14, 15}}, {4, {10, 11, 12, 13, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        ASSERT_EQ(Read(Answer(2, c.m)), 2);
        float v[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
        ASSERT_EQ(Loaded_Values(1, v, 6), 1);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i], c.expected[i]) << i;
        EXPECT_EQ(v[6], -1.0f); // nothing beyond the given size
    }
    Free_Loaded_Results();
}

TEST_F(ForceImport, RunsTheToolOnTheComponentsExportAndReadsItsAnswer) {
    ASSERT_EQ(LoadPick_Available(), 1);
    const std::string answer = inputs_.path() + "/answer.res";
    ASSERT_TRUE(Write_File(answer, Answer(3, 6)));
    Env_Override             pick("EC3_STANDIN_LOADPICK_ANSWER", answer.c_str());
    const Selected_Component c = Component("Stütze 1", "C:\\KWS\\POS1");
    EXPECT_EQ(Import_Beam_Cut_Results(&c, 10000, 4159, 1, 58), 3);
    EXPECT_EQ(Read_File(Temp("LoadPick.args")),
              kExec + "/LoadPick\nC:\\KWS\\POS1.EX2\n10000\n4159\n1\n58\n");
    EXPECT_STREQ(Last_Component_Export_Name(), "C:\\KWS\\POS1");
}

TEST_F(ForceImport, AnAnswerLeftFromBeforeIsNotRead) {
    ASSERT_TRUE(Write_File(Temp("LoadPick.res"), Answer(2, 6)));
    const Selected_Component c = Component("T1", "POS1");
    EXPECT_EQ(Import_Beam_Cut_Results(&c, 10000, 4159, 1, 58), 0);
    EXPECT_TRUE(File_Exists(Temp("LoadPick.args"))); // the tool ran, and chose nothing
}

TEST_F(ForceImport, SameComponentAgainYesSkipsTheSelectionNoOpensIt) {
    const std::string answer = inputs_.path() + "/answer.res";
    ASSERT_TRUE(Write_File(answer, Answer(1, 6)));
    const std::string component = inputs_.path() + "/component.tmp";
    ASSERT_TRUE(
        Write_File(component, "1 2 \xAET2\xAF\xAE\xAF\xAE\xAF\xAEPOS2\xAF\xAE\xAF\xAE\xAF 0\n"));
    Env_Override             pick("EC3_STANDIN_LOADPICK_ANSWER", answer.c_str());
    Env_Override             select("EC3_STANDIN_COMPONENT", component.c_str());
    const Selected_Component first = Component("T1", "POS1");
    ASSERT_EQ(Import_Beam_Cut_Results(&first, 10000, 4159, 1, 58), 1);

    Open("text j\n");
    EXPECT_EQ(Import_Beam_Cut_Results(nullptr, 10000, 4159, 1, 58), 1);
    EXPECT_FALSE(File_Exists(Temp("KWOSelct.args")));
    EXPECT_STREQ(Last_Component_Export_Name(), "POS1");
    Exit_Grafik_Mode();
    Events_Reset();

    Open("text n\n");
    EXPECT_EQ(Import_Beam_Cut_Results(nullptr, 10000, 4159, 1, 58), 1);
    EXPECT_EQ(Read_File(Temp("KWOSelct.args")), kExec + "/KWOSelct\n3\n");
    EXPECT_STREQ(Last_Component_Export_Name(), "POS2");
    EXPECT_NE(Read_File(Temp("LoadPick.args")).find("\nPOS2.EX2\n"), std::string::npos);
}

// Asking again without a component: the last one when the user takes it,
// the component selection's choice otherwise.
TEST_F(ForceImport, AgainAsksForTheSameComponentOrSelectsOne) {
    const std::string answer = inputs_.path() + "/answer.res";
    ASSERT_TRUE(Write_File(answer, Answer(2, 6)));
    const std::string component = inputs_.path() + "/component.tmp";
    ASSERT_TRUE(
        Write_File(component, "1 2 \xAET3\xAF\xAE\xAF\xAE\xAF\xAEPOS3\xAF\xAE\xAF\xAE\xAF 0\n"));
    Env_Override pick("EC3_STANDIN_LOADPICK_ANSWER", answer.c_str());
    Env_Override select("EC3_STANDIN_COMPONENT", component.c_str());
    // No last component: the selection chooses.
    EXPECT_EQ(Import_Beam_Cut_Results_Again(10000, 4159, 1, 58), 2);
    EXPECT_EQ(Read_File(Temp("KWOSelct.args")), kExec + "/KWOSelct\n3\n");
    EXPECT_STREQ(Last_Component_Export_Name(), "POS3");
    std::filesystem::remove(Temp("KWOSelct.args"));
    // Now there is one; "j" takes it again without the selection.
    Open("text j\n");
    EXPECT_EQ(Import_Beam_Cut_Results_Again(10000, 4159, 1, 58), 2);
    EXPECT_FALSE(File_Exists(Temp("KWOSelct.args")));
    EXPECT_EQ(Read_File(Temp("LoadPick.args")),
              kExec + "/LoadPick\nPOS3.EX2\n10000\n4159\n1\n58\n");
}

TEST_F(ForceImport, AnArchivedExportIsUnpackedForTheToolAndRemovedAfterIt) {
    const std::string archive = inputs_.path() + "/Bauteil 1.7z";
    ASSERT_TRUE(Write_File(archive, "export of component 1\n"));
    const std::string answer = inputs_.path() + "/answer.res";
    ASSERT_TRUE(Write_File(answer, Answer(1, 6)));
    Env_Override       pick("EC3_STANDIN_LOADPICK_ANSWER", answer.c_str());
    Selected_Component c = Component("T1", "POS1");
    c.archive_flag = 1;
    snprintf(c.text7, sizeof c.text7, "%s", archive.c_str());
    EXPECT_EQ(Import_Beam_Cut_Results(&c, 10000, 4159, 1, 58), 1);
    EXPECT_EQ(Read_File(Temp("LoadPick.export")), "export of component 1\n");
    EXPECT_FALSE(File_Exists(Temp("AAAA.EX2")));
    EXPECT_NE(Read_File(Temp("LoadPick.args")).find("\n" + Temp("AAAA.EX2") + "\n"),
              std::string::npos);

    // An archive that cannot be unpacked: the tool is not started.
    std::filesystem::remove(Temp("LoadPick.args"));
    Env_Override fail("EC3_STANDIN_7ZA_EXIT", "2");
    EXPECT_EQ(Import_Beam_Cut_Results(&c, 10000, 4159, 1, 58), 0);
    EXPECT_FALSE(File_Exists(Temp("LoadPick.args")));
}

namespace {

// A several-cut answer: "MULTICUT <count>", one export object per cut
// (type 3, id k + 1), "RESULTS" with the counts, then the combinations of
// 6 n values each.
std::string Multi_Answer(int n, const std::string& multicut, const std::string& counts,
                         int combinations) {
    std::string s = "MULTICUT " + multicut + "\n";
    for (int k = 0; k < n; ++k)
        s += "\n0x3 0 \xAESchnitt " + std::to_string(k + 1) + "\xAF " + std::to_string(k + 1) +
             " 0\n0\n0 1 0\n 1.0\n";
    s += "RESULTS " + counts + "\n";
    for (int c = 0; c < combinations; ++c) {
        for (int j = 0; j < 6 * n; ++j) s += " " + std::to_string(c * 100 + j);
        s += "\n" + std::to_string(c + 1) + " 1.0 \xAELK\xAF\xAE\xAF\n";
    }
    return s;
}

int Read_Multi(const std::string& bytes, int n) {
    FILE*     f = Stream_Of(bytes);
    const int got = Read_Loaded_Multi_Results(f, n);
    fclose(f);
    return got;
}

} // namespace

TEST(LoadedResults, SeveralCutAnswers) {
    struct Case {
        const char* what;
        std::string bytes;
        int         n;
        int         result;
    };
    const Case cases[] = {
        {"two cuts, 1 + 2 combinations", Multi_Answer(2, "2", "1 2", 3), 2, 3},
        {"the counts on the next line", Multi_Answer(2, "2", "\n1 2", 3), 2, 3},
        {"MULTICUT other than n", Multi_Answer(2, "3", "1 2", 3), 2, 0},
        {"a count below 0", Multi_Answer(2, "2", "-1 4", 3), 2, 0},
        {"a sum above the table", Multi_Answer(2, "2", "5000 5001", 3), 2, 0},
        {"fewer combinations than counted", Multi_Answer(2, "2", "2 2", 3), 2, 0},
        {"a count missing at the end", Multi_Answer(2, "2", "1", 0), 2, 0},
        {"no cuts: RESULTS alone", "RESULTS\n", 0, 0},
        {"eleven cuts", Multi_Answer(11, "11", "1 0 0 0 0 0 0 0 0 0 0", 1), 11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read_Multi(c.bytes, c.n), c.result);
        EXPECT_EQ(Loaded_Cut_Object(0) != nullptr, c.result > 0);
    }
    // The good answer in detail: 12 values a combination, both cut objects.
    ASSERT_EQ(Read_Multi(Multi_Answer(2, "2", "1 2", 3), 2), 3);
    float values[12];
    ASSERT_EQ(Loaded_Values(2, values), 1);
    EXPECT_EQ(values[0], 200.0f);
    EXPECT_EQ(values[11], 211.0f);
    EXPECT_EQ(Loaded_Number(2), 3);
    ASSERT_NE(Loaded_Cut_Object(1), nullptr);
    EXPECT_STREQ(Loaded_Cut_Object(1)->header.name, "Schnitt 2");
    EXPECT_EQ(Loaded_Cut_Object(1)->header.id, 2);
    EXPECT_EQ(Loaded_Cut_Count(0), 1);
    EXPECT_EQ(Loaded_Cut_Count(1), 2);
    EXPECT_EQ(Loaded_Cut_Object(2), nullptr);
    EXPECT_EQ(Loaded_Cut_Count(-1), 0);
    Free_Loaded_Results();
    EXPECT_EQ(Loaded_Cut_Object(0), nullptr);
    EXPECT_EQ(Loaded_Cut_Count(0), 0);
}

TEST_F(ForceImport, SeveralCutsHandTheCutNamesToTheTool) {
    const std::string answer = inputs_.path() + "/multi.res";
    ASSERT_TRUE(Write_File(answer, Multi_Answer(2, "2", "1 2", 3)));
    Env_Override             pick("EC3_STANDIN_LOADPICK_ANSWER", answer.c_str());
    const Selected_Component c = Component("Stütze 1", "POS1");
    const char* const        names[2] = {"Kopf", "Fuß"};
    EXPECT_EQ(Import_BeamCutMultiResults0(&c, 10000, 4159, 1, 58, 2, names), 3);
    EXPECT_EQ(Read_File(Temp("LoadPick.args")),
              kExec + "/LoadPick\nPOS1.EX2\n10000\n4159\n1\n58\n2\nKopf\nFuß\n");
    EXPECT_EQ(Loaded_Cut_Count(1), 2);
}

TEST_F(ForceImport, ElevenCutsAreRefusedBeforeTheToolRuns) {
    const Selected_Component c = Component("Stütze 1", "POS1");
    const char* const        names[11] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&c, 10000, 4159, 1, 58, 11, names), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_FALSE(File_Exists(Temp("LoadPick.args")));
}
