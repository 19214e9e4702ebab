// Message channel: routing by mode, the 500-character cut, collecting without
// duplicates, percent signs kept as they stand, the gate, the console redirect
// and the category operations.

#include "base/message.h"

#include <gtest/gtest.h>

#include <string>

#include "base/alloc.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStderr;
using ::testing::internal::GetCapturedStdout;

class MsgChannel : public ::testing::Test {
protected:
    // No sheet sink either: the sheet texts install one for their sheets.
    void SetUp() override {
        Msg_Reset();
        Msg_Set_Sheet_Sink(nullptr);
    }
    void TearDown() override {
        Msg_Reset();
        Msg_Set_Sheet_Sink(nullptr);
    }

    static Msg_Channel& State() { return Msg_Channel_State(); }
    static std::string  Line(int category, int i) { return State().category[category].lines[i]; }
};

template <class F> std::string Stdout_Of(F&& f) {
    CaptureStdout();
    f();
    return GetCapturedStdout();
}
template <class F> std::string Stderr_Of(F&& f) {
    CaptureStderr();
    f();
    return GetCapturedStderr();
}

// Console lines lose their leading codes and reach the terminal as UTF-8.
struct ConsoleCase {
    const char* message;
    const char* printed;
};
const ConsoleCase kConsole[] = {
    {"^b^2Naht zu kurz", "Naht zu kurz\n"},
    {"^xText", "Text\n"},
    {"^", "\n"},
    {"a ^b b", "a ^b b\n"}, // codes count only at the very start
    {"Maß ä «╬»", "Ma\xC3\x9F \xC3\xA4 \xC2\xAB\xE2\x95\xAC\xC2\xBB\n"},
};

TEST_F(MsgChannel, ConsoleSkipsCodesAndEndsTheLine) {
    Msg_Set_Mode(MSG_MODE_CONSOLE);
    for (const auto& c : kConsole) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Stdout_Of([&] { Msg_Printf("%s", c.message); }), c.printed);
    }
    EXPECT_EQ(Stdout_Of([] { Msg_Printf("a = %d mm, %s", 5, "Kehlnaht"); }),
              "a = 5 mm, Kehlnaht\n");
}

TEST_F(MsgChannel, MessageIsCutAt500Characters) {
    const std::string long_text(600, 'x');
    Msg_Set_Mode(MSG_MODE_CONSOLE);
    EXPECT_EQ(Stdout_Of([&] { Msg_Printf("%s", long_text.c_str()); }),
              std::string(500, 'x') + "\n");

    // A stored line keeps what fits beside its line end in 500 bytes.
    Msg_Set_Mode(MSG_MODE_COLLECT);
    Msg_Open_Category();
    Msg_Printf("%s", long_text.c_str());
    EXPECT_EQ(Line(0, 0), std::string(498, 'x') + "\n");

    // The wrapped form is cut again: "^bFEHLER: " and 490 characters.
    Msg_Set_Mode(MSG_MODE_CONSOLE);
    EXPECT_EQ(Stdout_Of([&] { Msg_Error(-1, "%s", long_text.c_str()); }),
              "FEHLER: " + std::string(490, 'x') + "\n");
}

TEST_F(MsgChannel, PercentSignsAreNeverFormattedAgain) {
    // The formatted text is "87 % von %s %d": every route shows it as it stands.
    const auto        send = [] { Msg_Printf("%d %% von %%s %%d", 87); };
    const std::string shown = "87 % von %s %d\n";

    Msg_Set_Mode(MSG_MODE_CONSOLE);
    EXPECT_EQ(Stdout_Of(send), shown);
    // Until the host's message box and the sheets exist, modes 0 and 4 write
    // to standard error.
    Msg_Set_Mode(MSG_MODE_HOST);
    EXPECT_EQ(Stderr_Of(send), shown);
    Msg_Set_Mode(MSG_MODE_SHEET);
    EXPECT_EQ(Stderr_Of(send), shown);

    Msg_Set_Mode(MSG_MODE_COLLECT);
    Msg_Open_Category();
    send();
    Msg_Collect_Printf("%d%%s", 100);
    ASSERT_EQ(Msg_Current_Line_Count(), 2);
    EXPECT_EQ(Line(0, 0), shown);
    EXPECT_EQ(Line(0, 1), "100%s\n");

    // Shown later, a collected line is sent as a literal text.
    Msg_Set_Mode(MSG_MODE_CONSOLE);
    EXPECT_EQ(Stdout_Of([&] { Msg_Printf("%s", Line(0, 0).c_str()); }), shown + "\n");
    EXPECT_EQ(Stdout_Of([] { Msg_Printf_In_Mode(MSG_MODE_CONSOLE, "%d%%d", 5); }), "5%d\n");
    EXPECT_EQ(Stdout_Of([] { Msg_Warning(MSG_MODE_CONSOLE, "%s", "%n%s"); }), "WARNUNG: %n%s!\n");
}

TEST_F(MsgChannel, CollectingDropsDuplicatesAndBeginningsOfEarlierLines) {
    Msg_Set_Mode(MSG_MODE_COLLECT);
    ASSERT_EQ(Msg_Open_Category(), 0);
    const char* sent[] = {"Naht zu kurz", "Naht zu kurz", "Naht", "ab", "ab", "Naht zu kurz!"};
    for (const char* s : sent) Msg_Printf("%s", s);
    ASSERT_EQ(Msg_Category_Line_Count(0), 4);
    EXPECT_EQ(Line(0, 0), "Naht zu kurz\n");
    EXPECT_EQ(Line(0, 1), "ab\n"); // one or two characters are stored every time
    EXPECT_EQ(Line(0, 2), "ab\n");
    EXPECT_EQ(Line(0, 3), "Naht zu kurz!\n");

    // A message longer than a stored line is a duplicate of itself too.
    const std::string long_text(499, 'y');
    Msg_Printf("%s", long_text.c_str());
    Msg_Printf("%s", long_text.c_str());
    EXPECT_EQ(Msg_Category_Line_Count(0), 5);
}

TEST_F(MsgChannel, ClosedCategoryDropsWhatOpenOneStores) {
    Msg_Set_Mode(MSG_MODE_COLLECT);
    Msg_Printf("verloren");
    EXPECT_EQ(Msg_Current_Line_Count(), 0);
    ASSERT_EQ(Msg_Open_Category(), 0);
    Msg_Printf("Text");
    ASSERT_EQ(Msg_Current_Line_Count(), 1);
    EXPECT_EQ(Line(0, 0), "Text\n");

    // Closing frees the lines; collect mode then drops until another is chosen.
    Msg_Close_Category(0);
    EXPECT_EQ(Msg_Current_Line_Count(), 0);
    EXPECT_EQ(State().category[0].lines, nullptr);
    Msg_Printf("auch verloren");
    EXPECT_EQ(Msg_Current_Line_Count(), 0);
}

TEST_F(MsgChannel, EleventhLineGrowsCapacityByTen) {
    Reset_Block_Count();
    Msg_Set_Mode(MSG_MODE_COLLECT);
    Msg_Open_Category();
    const Msg_Category& c = State().category[0];
    for (int i = 1; i <= 10; ++i) Msg_Printf("Zeile %d", i);
    EXPECT_EQ(c.capacity, 10);
    Msg_Printf("Zeile 11");
    EXPECT_EQ(c.capacity, 20);
    EXPECT_EQ(c.line_count, 11);
    EXPECT_EQ(Line(0, 10), "Zeile 11\n");
    EXPECT_EQ(Block_Count(), 1); // the lines are one block, grown in place
    Msg_Close_Category(0);
    EXPECT_EQ(Block_Count(), 0);
}

TEST_F(MsgChannel, ClosedGateStopsOutputButNotCategories) {
    Msg_Set_Mode(MSG_MODE_COLLECT);
    Msg_Open_Category();
    Msg_Disable();
    Msg_Printf("a");
    Msg_Collect_Printf("b");
    Msg_Error(MSG_MODE_COLLECT, "c");
    EXPECT_EQ(Msg_Current_Line_Count(), 0);
    EXPECT_EQ(Stdout_Of([] {
                  Msg_Printf_In_Mode(MSG_MODE_CONSOLE, "d");
                  Msg_Hint(MSG_MODE_CONSOLE, "e");
              }),
              "");
    EXPECT_EQ(Msg_Open_Category(), 1);
    EXPECT_EQ(Msg_Select_Category(0), 0);
    EXPECT_EQ(Msg_Set_Category_Title(0, "Hinweise"), 0);

    Msg_Enable();
    Msg_Printf("f");
    EXPECT_EQ(Msg_Category_Line_Count(0), 1);
}

TEST_F(MsgChannel, EmptyFormatShowsNothing) {
    const char* empty = "";
    Msg_Set_Mode(MSG_MODE_CONSOLE);
    EXPECT_EQ(Stdout_Of([&] {
                  Msg_Printf(empty);
                  Msg_Printf(nullptr);
                  Msg_Printf_In_Mode(MSG_MODE_CONSOLE, empty);
              }),
              "");
}

struct CodeCase {
    const char* text;
    int         font_code;
    int         step;
    const char* rest;
};
const CodeCase kCodes[] = {
    {"Text", 4096, 16, "Text"},
    {"^b^2Fett", 4096 | 0x10000, 8, "Fett"},
    {"^pFeld", 0, 16, "Feld"},
    {"^b^pX", 0x10000, 16, "X"},
    {"^q^2a", 4096, 8, "a"},
    {"^", 4096, 16, ""},
    {"^2^b^pa ^b", 0x10000, 8, "a ^b"},
};

TEST_F(MsgChannel, SheetCodesSetFontAndLineStep) {
    for (const auto& c : kCodes) {
        SCOPED_TRACE(c.text);
        int font_code = -1, step = -1;
        EXPECT_STREQ(Msg_Sheet_Codes(c.text, &font_code, &step), c.rest);
        EXPECT_EQ(font_code, c.font_code);
        EXPECT_EQ(step, c.step);
    }
}

TEST_F(MsgChannel, SheetModeAdvancesByTheLineStep) {
    Msg_Set_Mode(MSG_MODE_SHEET);
    EXPECT_EQ(State().sheet_y, 20);
    // One trailing line end is dropped before drawing.
    EXPECT_EQ(Stderr_Of([] { Msg_Printf("^b^2Fett\n"); }), "Fett\n");
    EXPECT_EQ(State().sheet_y, 28);
    Msg_Printf("normal");
    EXPECT_EQ(State().sheet_y, 44);
    EXPECT_EQ(State().sheet_x, 15);

    // Entering mode 4 again starts at the top.
    Msg_Set_Mode(MSG_MODE_SHEET);
    EXPECT_EQ(State().sheet_y, 20);
}

TEST_F(MsgChannel, PrintfInModeRestoresModeAndSheetPosition) {
    Msg_Set_Mode(MSG_MODE_SHEET);
    Msg_Printf("eins");
    ASSERT_EQ(State().sheet_y, 36);
    Msg_Printf_In_Mode(MSG_MODE_SHEET, "zwei");
    EXPECT_EQ(State().mode, MSG_MODE_SHEET);
    EXPECT_EQ(State().sheet_y, 20);

    Msg_Set_Mode(MSG_MODE_COLLECT);
    Msg_Open_Category();
    EXPECT_EQ(Stdout_Of([] { Msg_Printf_In_Mode(MSG_MODE_CONSOLE, "^bKonsole %d", 1); }),
              "Konsole 1\n");
    Msg_Error(MSG_MODE_CONSOLE, "x");
    EXPECT_EQ(State().mode, MSG_MODE_COLLECT);
    EXPECT_EQ(Msg_Current_Line_Count(), 0);
}

// Each wrapped form, sent into the collecting category.
TEST_F(MsgChannel, ErrorWarningHintWrapTheText) {
    Msg_Set_Mode(MSG_MODE_CONSOLE);
    Msg_Open_Category();
    Msg_Error(MSG_MODE_COLLECT, "Naht %d", 1);
    Msg_Warning(MSG_MODE_COLLECT, "Naht %d", 2);
    Msg_Hint(MSG_MODE_COLLECT, "Naht %d", 3);
    Msg_Set_Mode(MSG_MODE_COLLECT);
    Msg_Error_Current_Mode("Blech %d", 4);
    Msg_Warning_Current_Mode("Blech %d", 5);
    Msg_Hint_Current_Mode("Blech %d", 6);
    const char* expected[] = {"^bFEHLER: Naht 1!\n",   "^bWARNUNG: Naht 2!\n",
                              "^bHINWEIS: Naht 3.\n",  "^bFEHLER: Blech 4!\n",
                              "^bWARNUNG: Blech 5!\n", "^bHINWEIS: Blech 6.\n"};
    ASSERT_EQ(Msg_Current_Line_Count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Line(0, i), expected[i]);
}

TEST_F(MsgChannel, ConsoleRedirectTurnsHostAndSheetModesIntoConsole) {
    int redirect = 0;
    Msg_Set_Console_Redirect(&redirect);
    for (int mode : {MSG_MODE_SHEET, MSG_MODE_HOST}) {
        SCOPED_TRACE(mode);
        Msg_Set_Mode(mode);
        CaptureStderr();
        EXPECT_EQ(Stdout_Of([] { Msg_Printf("^bumgeleitet"); }), "umgeleitet\n");
        EXPECT_EQ(GetCapturedStderr(), "");
        EXPECT_EQ(State().mode, MSG_MODE_CONSOLE);
    }
    // Collecting is not redirected.
    Msg_Set_Mode(MSG_MODE_COLLECT);
    Msg_Open_Category();
    Msg_Printf("gesammelt");
    EXPECT_EQ(Msg_Current_Line_Count(), 1);
}

TEST_F(MsgChannel, CategoryOperations) {
    for (int i = 0; i < MSG_CATEGORIES; ++i) EXPECT_EQ(Msg_Open_Category(), i);
    EXPECT_EQ(Msg_Open_Category(), -1);
    EXPECT_EQ(State().current, 9);

    EXPECT_EQ(Msg_Select_Category(10), 2);
    EXPECT_EQ(Msg_Select_Category(-1), 2);
    Msg_Close_Category(3);
    EXPECT_EQ(Msg_Select_Category(3), 1);
    EXPECT_EQ(State().current, 9);
    EXPECT_EQ(Msg_Select_Category(4), 0);
    EXPECT_EQ(State().current, 4);

    const std::string title(250, 't');
    EXPECT_EQ(Msg_Set_Category_Title(4, title.c_str()), 0);
    EXPECT_EQ(std::string(State().category[4].title), title.substr(0, 199));
    EXPECT_EQ(Msg_Set_Category_Title(3, "zu"), 1);
    EXPECT_EQ(Msg_Set_Category_Title(10, "aus"), 2);
    EXPECT_EQ(Msg_Category_Line_Count(3), 0);
    EXPECT_EQ(Msg_Category_Line_Count(10), 0);

    // Reopening takes the lowest closed index with an empty title and no symbol.
    Msg_Set_Category_Symbol(3, 5);
    EXPECT_EQ(Msg_Open_Category(), 3);
    EXPECT_EQ(State().current, 3);
    EXPECT_EQ(State().category[3].symbol, -1);
    EXPECT_STREQ(State().category[3].title, "");
}

} // namespace
