#include "base/tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "support/scratch.h"

namespace {

struct ToolsTest : ::testing::Test {
    void SetUp() override { Reset_Tools_State(); }
    void TearDown() override { Reset_Tools_State(); }
};

// A private folder under the test's temporary directory, removed afterwards.
struct TempFolder {
    std::string path;
    TempFolder() {
        std::string templ = ::testing::TempDir() + "ec3_tools_XXXXXX";
        char*       made = mkdtemp(templ.data());
        if (made) path = made;
    }
    ~TempFolder() {
        if (!path.empty()) system(("rm -rf '" + path + "'").c_str());
    }
    std::string File(const char* name) const { return path + "/" + name; }
    int         Entries() const {
                int  n = 0;
                DIR* d = opendir(path.c_str());
                if (!d) return -1;
        while (dirent* e = readdir(d)) {
                    if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) ++n;
        }
                closedir(d);
                return n;
    }
};

void Write_File(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string Read_File(const std::string& path) {
    std::ifstream     in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---- print calls ----

TEST_F(ToolsTest, FprintfIfFileWritesNothingWithoutAFile) {
    EXPECT_EQ(Fprintf_If_File(nullptr, "%d", 42), 0);
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Fprintf_If_File(f, " 7 %d\n", 10), 6);
    rewind(f);
    char line[16] = {};
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, " 7 10\n");
    fclose(f);
}

TEST_F(ToolsTest, DebugPrintfFollowsTheSwitch) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Debug_Printf("a%d", 1), 2); // on at start
    Set_Debug_Output(0);
    EXPECT_EQ(Debug_Printf("b%d", 2), 0);
    Set_Debug_Output(5);
    EXPECT_EQ(Debug_Printf("c"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a1c");
}

TEST_F(ToolsTest, ComputeTimeReportsOnlyWhileMeasuringAndForSlotsBelow100) {
    testing::internal::CaptureStdout();
    Compute_Time_Start(3);
    Compute_Time_Report(3, "aus"); // not measuring: nothing
    Set_Compute_Time_Measurement(1);
    Compute_Time_Start(5);
    Compute_Time_Report(5, "Aufbau");
    Compute_Time_Report(7, nullptr);
    Compute_Time_Start(100);
    Compute_Time_Report(100, "x");
    Compute_Time_Report(-1, "x");
    Set_Compute_Time_Measurement(0);
    Set_Compute_Time_Measurement(0); // already off: no second notice
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_THAT(out,
                testing::MatchesRegex("\n>> Rechenzeitmessung aktiviert\n"
                                      ">> Rechenzeit  5: +[0-9]+\\.[0-9][0-9] sec \\(Aufbau\\)\n"
                                      ">> Rechenzeit  7: +[0-9]+\\.[0-9][0-9] sec\n"
                                      "\n>> Rechenzeitmessung deaktiviert\n"));
}

// ---- fixed-width texts ----

TEST_F(ToolsTest, TrimTrailingBlanks) {
    char a[] = "abc  \n";
    Trim_Trailing_Blanks(a);
    EXPECT_STREQ(a, "abc");
    char b[] = "   ";
    Trim_Trailing_Blanks(b);
    EXPECT_STREQ(b, "");
    char c[] = "a b x";
    Trim_Trailing_Blanks(c);
    EXPECT_STREQ(c, "a b x");
    Trim_Trailing_Blanks(nullptr);
}

TEST_F(ToolsTest, BoundedCopyCutsAndClearsExactlySizeBytes) {
    char t[8];
    memset(t, 'x', sizeof t);
    Bounded_Copy(t, "0123456789", 5);
    EXPECT_STREQ(t, "0123");
    EXPECT_EQ(t[5], 'x'); // nothing beyond the 5 bytes

    memset(t, 'x', sizeof t);
    EXPECT_EQ(Bounded_Copy(t, "ab", 6), t);
    EXPECT_EQ(std::string(t, 6), std::string("ab\0\0\0\0", 6));
    EXPECT_EQ(t[6], 'x');

    memset(t, 'x', sizeof t);
    Bounded_Copy(t, "ab", 0);
    Bounded_Copy(t, nullptr, 5);
    EXPECT_EQ(t[0], 'x');
    EXPECT_EQ(Bounded_Copy(nullptr, "ab", 5), nullptr);
}

TEST_F(ToolsTest, CopyPadBlanksGivesExactlyTheWidth) {
    char t[7];
    EXPECT_STREQ(Copy_Pad_Blanks(t, "abcd", 6), "abcd  ");
    EXPECT_STREQ(Copy_Pad_Blanks(t, "abcdefgh", 6), "abcdef");
    EXPECT_STREQ(Copy_Pad_Blanks(t, nullptr, 3), "   ");
    memset(t, 'x', sizeof t);
    Copy_Pad_Blanks(t, "abc", 0);
    EXPECT_EQ(t[0], 'x');
}

// ---- number words and lists ----

struct WordCase {
    unsigned    n;
    const char* word;
};

TEST_F(ToolsTest, NumberInWords) {
    const WordCase cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {7, "Sieben"},
        {12, "Zwölf"},
        {16, "Sechszehn"},
        {21, "Einundzwanzig"},
        {70, "Siebzig"},
        {99, "Neunundneunzig"},
        {100, "Einhundert"},
        {101, "Einhunderteins"},
        {1000, "Eintausend"},
        {1001, "Eintausendeins"},
        {21000, "Einundzwanzigtausend"},
        {101000, "Einhunderteintausend"},
        {1000000, "Einemillion"},
        {1000001, "Einemillioneins"},
        {2000000, "Zweimillionen"},
        {1234567, "Einemillionzweihundertvierunddreissigtausendfünfhundertsiebenundsechzig"},
        {1000000000u, "Einemilliarde"},
        {3000000015u, "Dreimilliardenfünfzehn"},
        {4294967285u, "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzig"
                      "tausendzweihundertfünfundachtzig"},
        {4294967286u, "Zahl zu gross"},
        {4294967295u, "Zahl zu gross"},
    };
    for (const auto& c : cases) EXPECT_STREQ(Number_In_Words(c.n), c.word) << c.n;
}

TEST_F(ToolsTest, NumberWordStagesAnswerErrorsOutsideTheirRange) {
    EXPECT_STREQ(Number_Word_Below_20(1, 1), "eins");
    EXPECT_STREQ(Number_Word_Below_20(1, 0), "ein");
    EXPECT_STREQ(Number_Word_Below_20(0, 0), "-Fehler-");
    EXPECT_STREQ(Number_Word_Below_20(20, 0), "-Fehler-");
    EXPECT_STREQ(Tens_Word(35), "dreissig");
    EXPECT_STREQ(Tens_Word(19), "-Fehler-");
    EXPECT_STREQ(Tens_Word(100), "-Fehler-");
    EXPECT_STREQ(Number_Word_Below_100(31, 1), "einunddreissig");
    EXPECT_STREQ(Number_Word_Below_1000(201, 0), "zweihundertein");
    EXPECT_STREQ(Number_Word_Below_Million(999999),
                 "neunhundertneunundneunzigtausendneunhundertneunundneunzig");
    EXPECT_STREQ(Number_Word_Below_Milliard(5000000), "fünfmillionen");
    EXPECT_STREQ(Number_Word_Long(1), "eins");
}

TEST_F(ToolsTest, NumberWordOfSmallCounts) {
    EXPECT_STREQ(Number_Word(0), "keiner");
    EXPECT_STREQ(Number_Word(1), "einer");
    EXPECT_STREQ(Number_Word(5), "fünf");
    EXPECT_STREQ(Number_Word(9), "neun");
    EXPECT_STREQ(Number_Word(12), "12");
    EXPECT_STREQ(Number_Word(-1), "-1");
}

struct ListCase {
    std::vector<int> numbers;
    const char*      text;
};

TEST_F(ToolsTest, NumberListText) {
    const ListCase cases[] = {
        {{1, 2, 3, 4, 7, 9, 10}, "1 bis 4, 7, 9 und 10"},
        {{1, 2, 3}, "1 bis 2 und 3"},
        {{5}, "5"},
        {{4, 5}, "4 und 5"},
        {{3, 8, 1}, "3, 8 und 1"},
        {{-2, -1, 0, 5}, "-2 bis 0 und 5"},
        {{2147483647, -2147483647 - 1}, "2147483647 und -2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(Number_List_Text(static_cast<int>(c.numbers.size()), c.numbers.data()),
                     c.text);
    }
    EXPECT_STREQ(Number_List_Text(0, nullptr), "");
    const int one = 1;
    EXPECT_STREQ(Number_List_Text(-3, &one), "");
}

TEST_F(ToolsTest, NumberListTextGrowsForLongLists) {
    std::vector<int> even;
    for (int i = 0; i < 2000; ++i) even.push_back(2 * i);
    const std::string text = Number_List_Text(2000, even.data());
    EXPECT_EQ(text.substr(0, 9), "0, 2, 4, ");
    EXPECT_EQ(text.substr(text.size() - 13), "3996 und 3998");
}

// ---- version texts ----

TEST_F(ToolsTest, ParseVersionTokenReadsTheLastField) {
    int  first = -1, second = -1;
    char tag[4];
    Parse_Version_Token("ZT-SECT Version 3.12.abcd", &first, &second, tag);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 12);
    EXPECT_EQ(std::string(tag, 4), std::string("abc\0", 4));

    Parse_Version_Token("Prog 2.7.x", &first, &second, tag);
    EXPECT_EQ(std::string(tag, 4), std::string("x\0\0\0", 4));

    Parse_Version_Token("nofield", &first, &second, tag);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_STREQ(tag, "???");

    Parse_Version_Token("Prog 4", &first, &second, nullptr);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 0);
}

TEST_F(ToolsTest, CompareVersionTextsBySecondThenFirstNumberThenTag) {
    EXPECT_EQ(Compare_Version_Texts("A 1.20.x", "A 2.10.x"), 1);
    EXPECT_EQ(Compare_Version_Texts("A 2.10.x", "A 1.20.x"), -1);
    EXPECT_EQ(Compare_Version_Texts("A 2.10.x", "B 1.10.x"), 1);
    EXPECT_EQ(Compare_Version_Texts("A 1.10.b", "A 1.10.a"), 1);
    EXPECT_EQ(Compare_Version_Texts("A 1.10.a", "A 1.10.a"), 0);
}

TEST_F(ToolsTest, ProgramVersionNumberRemembersTheLastFoundNumber) {
    TempFolder   exec;
    Env_Override env("EXEC", exec.path.c_str());
    // No version text: the remembered 0.
    EXPECT_EQ(Program_Version_Number("ZT-SECT"), 0);

    ASSERT_EQ(mkdir(exec.File("ZT-SECT").c_str(), 0700), 0);
    std::ofstream(exec.File("ZT-SECT/VERSION")) << "ZT-SECT Version 5.42.b\n";
    EXPECT_EQ(Program_Version_Number("ZT-SECT"), 42);
    // A folder without a version text keeps the number found before.
    EXPECT_EQ(Program_Version_Number("OTHER"), 42);
    ASSERT_EQ(mkdir(exec.File("OTHER").c_str(), 0700), 0);
    std::ofstream(exec.File("OTHER/VERSION")) << "xy\n";
    EXPECT_EQ(Program_Version_Number("OTHER"), 0);
}

// ---- text replacement in files ----

TEST_F(ToolsTest, ReplaceInFileReplacesEveryOccurrence) {
    TempFolder dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string path = dir.File("text.inp");
    Write_File(path, "alpha beta alpha\r\ngamma alpha\nalphalpha\n");
    chmod(path.c_str(), 0640);
    EXPECT_EQ(Replace_In_File(path.c_str(), "alpha", "ßä"), 4);
    EXPECT_EQ(Read_File(path), "ßä beta ßä\r\ngamma ßä\nßälpha\n");
    EXPECT_EQ(dir.Entries(), 1); // no work file left behind
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    EXPECT_EQ(Replace_In_File(path.c_str(), "none", "x"), 0);
    EXPECT_EQ(Read_File(path), "ßä beta ßä\r\ngamma ßä\nßälpha\n");
}

TEST_F(ToolsTest, ReplaceInFileHandlesLinesLongerThanAnyBuffer) {
    TempFolder        dir;
    const std::string path = dir.File("long.txt");
    const std::string filler(10000, 'x');
    Write_File(path, filler + "OLD" + filler + "OLD\n");
    EXPECT_EQ(Replace_In_File(path.c_str(), "OLD", "NEWER"), 2);
    EXPECT_EQ(Read_File(path), filler + "NEWER" + filler + "NEWER\n");
}

TEST_F(ToolsTest, ReplaceInFileRefusesBadArguments) {
    TempFolder        dir;
    const std::string path = dir.File("a.txt");
    Write_File(path, "abc\n");
    EXPECT_EQ(Replace_In_File(nullptr, "a", "b"), -1);
    EXPECT_EQ(Replace_In_File(path.c_str(), nullptr, "b"), -1);
    EXPECT_EQ(Replace_In_File(path.c_str(), "a", nullptr), -1);
    EXPECT_EQ(Replace_In_File(path.c_str(), "", "b"), -1);
    EXPECT_EQ(Replace_In_File(dir.File("missing.txt").c_str(), "a", "b"), -1);
    EXPECT_EQ(Read_File(path), "abc\n");
    EXPECT_EQ(dir.Entries(), 1);
}

TEST_F(ToolsTest, ReplaceInFileKeepsTheOriginalWhenWritingFails) {
    TempFolder        dir;
    const std::string path = dir.File("keep.txt");
    const std::string original = "short text\nshort again\n";
    Write_File(path, original);
    // A child whose files may not grow beyond 64 bytes: the work file, where
    // each "short" becomes 200 bytes, cannot be written completely.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string big(200, 'L');
        _exit(Replace_In_File(path.c_str(), "short", big.c_str()) == -1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure was not reported as -1";
    EXPECT_EQ(Read_File(path), original);
    EXPECT_EQ(dir.Entries(), 1);
}

// ---- periodic callbacks ----

void Callback_A() {}
void Callback_B() {}

TEST_F(ToolsTest, TheTopOfTheCallbackStackGoesToTheHost) {
    Push_CallSometimes_Func(Callback_A);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Callback_A);
    Push_CallSometimes_Func(Callback_B);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Callback_B);
    Suspend_CallSometimes_Func();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    EXPECT_EQ(CallSometimes_Depth(), 2);
    Resume_CallSometimes_Func();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Callback_B);
    Pop_CallSometimes_Func();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Callback_A);
    Pop_CallSometimes_Func();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    EXPECT_EQ(CallSometimes_Depth(), 0);

    Push_CallSometimes_Func(Callback_A);
    Pop_CallSometimes_Func();
    Pop_CallSometimes_Func(); // on an empty stack
    EXPECT_EQ(CallSometimes_Depth(), 0);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    Resume_CallSometimes_Func();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
}

TEST_F(ToolsTest, TheCallbackStackGrowsAndClears) {
    for (int i = 0; i < 25; ++i) Push_CallSometimes_Func(i % 2 ? Callback_B : Callback_A);
    EXPECT_EQ(CallSometimes_Depth(), 25);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Callback_A);
    for (int i = 0; i < 15; ++i) Pop_CallSometimes_Func();
    EXPECT_EQ(CallSometimes_Depth(), 10);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), Callback_B); // entry 9
    Clear_CallSometimes_Funcs();
    EXPECT_EQ(CallSometimes_Depth(), 0);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
}

// ---- file status ----

TEST_F(ToolsTest, FileModificationTime) {
    TempFolder        dir;
    const std::string path = dir.File("stamp.txt");
    EXPECT_EQ(File_Modification_Time(path.c_str()), -1);
    EXPECT_EQ(File_Modification_Time(nullptr), -1);
    Write_File(path, "x");
    struct utimbuf times = {1000000000, 1234567890};
    ASSERT_EQ(utime(path.c_str(), &times), 0);
    EXPECT_EQ(File_Modification_Time(path.c_str()), 1234567890);
    EXPECT_EQ(Check_File_Status(path.c_str()), 1);
    EXPECT_EQ(Check_File_Status(dir.File("missing").c_str()), 1);
}

// Restores EXEC as it was.
struct ExecGuard {
    std::string old;
    bool        had;
    ExecGuard() : had(getenv("EXEC") != nullptr) {
        if (had) old = getenv("EXEC");
    }
    ~ExecGuard() {
        if (had) {
            setenv("EXEC", old.c_str(), 1);
        } else {
            unsetenv("EXEC");
        }
    }
};

TEST_F(ToolsTest, CrossSectionProgramPresenceIsTestedOnce) {
    ExecGuard  guard;
    TempFolder exec;
    ASSERT_EQ(mkdir((exec.path + "/ZT-SECT").c_str(), 0755), 0);
    const std::string program = exec.path + "/ZT-SECT/S.EXE";
    Write_File(program, "");
    setenv("EXEC", (exec.path + "/").c_str(), 1);
    EXPECT_EQ(Cross_Section_Program_Present(), 1);
    unlink(program.c_str());
    EXPECT_EQ(Cross_Section_Program_Present(), 1); // the first answer stands

    Reset_Tools_State();
    EXPECT_EQ(Cross_Section_Program_Present(), 0);
    Reset_Tools_State();
    unsetenv("EXEC");
    Write_File(program, "");
    EXPECT_EQ(Cross_Section_Program_Present(), 0);
    Reset_Tools_State();
    setenv("EXEC", "", 1);
    EXPECT_EQ(Cross_Section_Program_Present(), 0);
}

} // namespace
