// The short editors: a number or a line of text edited in place, the keys
// that leave them and what they leave behind.

#include "host/ui/short_edit.h"

#include "host/ui/scripted_screen.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

using ShortEdit = ScriptedScreen;

} // namespace

TEST_F(ShortEdit, NumberTypedWithTheKeysThatLeave) {
    // The text starts selected: the first key typed replaces it. On the
    // 800 x 600 screen the editor's text starts at x 108, 8 pixels a
    // character; "wait 600" parts two presses that are no double click.
    struct Case {
        const char* script;
        double      before, after;
        int         result, last_key;
    };
    const Case cases[] = {
        {"text 20\nkey Enter\n", 35, 20, 1, 13},    // replaces, not "35.020"
        {"text 2,5\nkey Enter\n", 7, 2.5, 1, 13},   // ',' is the decimal point
        {"text -1.25e2\nkey Tab\n", 7, -125, 1, 9}, // C-locale number
        {"text -200\nkey Enter\n", 0, -200, 1, 13}, // negative where no range forbids it
        {"text 4\nkey Down\n", 7, 4, 1, 336},
        {"text 4\nkey Up\n", 7, 4, 1, 328},
        {"text 99\nkey Esc\n", 7, 7, 0, 27},                    // Esc keeps the value
        {"key Backspace\ntext 8\nkey Enter\n", 12.5, 8, 1, 13}, // Backspace takes the selection
        {"key Left\ntext 1\nkey Enter\n", 2.5, 12.5, 1, 13},    // Left goes to the start
        {"key End\ntext 5\nkey Enter\n", 1.5, 1.55, 1, 13},     // End goes behind the text
        {"wait 600\nclick 133 110\ntext 5\nkey Enter\n", 1.5, 1.55, 1,
         13}, // a click places the cursor
        {"wait 600\nclick 133 110\nkey Ctrl+A\ntext 3\nkey Enter\n", 1.5, 3, 1, 13},
        {"wait 600\nclick 133 110\nclick 133 110\ntext 9\nkey Enter\n", 1.5, 9, 1,
         13},                                // double click
        {"text 8\nclick 5 5\n", 7, 8, 0, 0}, // a press outside takes the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Open(c.script);
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "", 4, 1);
        const std::vector<uint32_t> before = Snapshot();
        double                      v = c.before;
        LAST_SHEET_EDIT_KEY = -5;
        EXPECT_EQ(Short_Edit_Float(100, 100, "%5.1f", &v), c.result);
        EXPECT_NEAR(v, c.after, 1e-12);
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.last_key);
        EXPECT_EQ(Snapshot(), before); // the editor leaves the field to its owner
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(ShortEdit, TextThatIsNoNumberIsRefusedUntilCorrected) {
    // Every key or press that would end the edit is refused while the text is
    // not a number in the range; the edit goes on with the text selected, so
    // that typing replaces it. Esc gives up and keeps the old value.
    struct Case {
        const char* script;
        double      minimum;
        double      after;
        int         result;
    };
    const Case cases[] = {
        {"text abc\nkey Enter\ntext 12\nkey Enter\n", -HUGE_VAL, 12, 1},
        {"text 12a\nkey Tab\nkey Esc\n", -HUGE_VAL, 7, 0},
        {"text 2O\nkey Down\nkey Esc\n", -HUGE_VAL, 7, 0},  // the letter O
        {"key Del\nkey Enter\nkey Esc\n", -HUGE_VAL, 7, 0}, // emptied
        {"text 0x10\nkey Enter\nkey Esc\n", -HUGE_VAL, 7, 0},
        {"text inf\nkey Enter\nkey Esc\n", -HUGE_VAL, 7, 0},
        {"text 1e400\nkey Enter\nkey Esc\n", -HUGE_VAL, 7, 0},
        {"text -3\nkey Enter\ntext 3\nkey Enter\n", 0, 3, 1},  // below the range
        {"text abc\nclick 5 5\ntext 4\nkey Enter\n", 0, 4, 1}, // the press outside is taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Open(c.script);
        double v = 7;
        EXPECT_EQ(Short_Edit_Number(100, 100, "%5.1f", &v, c.minimum, 1e12), c.result);
        EXPECT_NEAR(v, c.after, 1e-12);
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(ShortEdit, RefusedTextIsMarkedWithItsMessageUntilCorrected) {
    Open("text abc\nkey Enter\nshot refused.png\ntext 5\nkey Enter\n");
    double v = 7;
    EXPECT_EQ(Short_Edit_Float(100, 100, "%5.1f", &v), 1);
    EXPECT_NEAR(v, 5, 1e-12);
    const std::vector<uint32_t> px = Shot("refused.png");
    // The box (102, 101)-(153, 119) framed in red, the message box below it
    // from y 121 with red text; after the edit the screen is white again.
    EXPECT_EQ(Count_In(px, 0xDC0000, 102, 101, 102, 119), 19);
    EXPECT_EQ(Count_In(px, 0xDC0000, 102, 121, 102, 141), 21);
    int red_text = 0;
    for (int y = 124; y <= 139; ++y)
        for (int x = 104; x <= 250; ++x) {
            const uint32_t p = px.empty() ? 0 : px[static_cast<size_t>(y) * 800 + x];
            red_text += (p >> 16 & 0xFF) > 150 && (p >> 8 & 0xFF) < 80 && (p & 0xFF) < 80;
        }
    EXPECT_GT(red_text, 30);
    EXPECT_EQ(Count(0xFFFFFF, 100, 100, 400, 145), 301 * 46);
}

TEST_F(ShortEdit, NumberTextProblems) {
    struct Case {
        const char* text;
        double      minimum, maximum;
        const char* problem;
        double      value;
    };
    const Case cases[] = {
        {" 12,5 ", -1e12, 1e12, "", 12.5},
        {"-1e3", -1e12, 1e12, "", -1000},
        {"abc", -1e12, 1e12, "'abc' ist keine Zahl.", 0},
        {"12a", -1e12, 1e12, "'12a' ist keine Zahl.", 0},
        {"2O", -1e12, 1e12, "'2O' ist keine Zahl.", 0},
        {"1.2.3", -1e12, 1e12, "'1.2.3' ist keine Zahl.", 0},
        {"   ", -1e12, 1e12, "Bitte eine Zahl eingeben.", 0},
        {"-2", 0, 1e12, "Der Wert darf 0 nicht unterschreiten.", 0},
        {"1e15", -1e12, 1e12, "Der Wert darf 1e+12 nicht überschreiten.", 0},
        {"-1e15", -1e12, 1e12, "Der Wert darf -1e+12 nicht unterschreiten.", 0},
        {"1e12", -1e12, 1e12, "", 1e12},
        {"0.12345678", -1e12, 1e12, "", 0.123457}, // the 6 decimals a field shows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double v = 0;
        EXPECT_EQ(Number_Text_Problem(c.text, c.minimum, c.maximum, &v), c.problem);
        EXPECT_NEAR(v, c.value, 1e-9);
    }
}

TEST_F(ShortEdit, FieldShowsTheValueItUses) {
    struct Case {
        const char* format;
        double      value;
        const char* shown;
    };
    const Case cases[] = {
        {"%5.1f", 35.0, " 35.0"},
        {"%5.1f", 35.02, "35.02"},                       // not "35.0"
        {"%6.1f", static_cast<double>(10.7f), "  10.7"}, // a table's float
        {"%6.1f", 24.000001, "  24.0"},                  // as the input file holds it
        {"%8.2f", 0.005, "   0.005"},
        {"%8.2f", 1234.5678, "1234.5678"},
        {"%5.1f", 1.0 / 3.0, "0.333333"}, // at most 6 decimals
        {"%4.0f", 3, "   3"},
        {"%g", 1.25, "1.25"},
        {"Nr. %3.0f", 2.5, "Nr. 2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Field_Number_Text(c.format, c.value), c.shown);
    }
}

TEST_F(ShortEdit, TextKeepsItsFieldLength) {
    struct Case {
        const char* script;
        const char* before;
        int         length;
        const char* after;
        int         result;
    };
    const Case cases[] = {
        // Typing replaces the selected text; the field keeps its length.
        {"text cd\nkey Enter\n", "ab      ", 8, "cd      ", 1},
        // Behind the text, at most the edit length.
        {"key End\ntext cdefghij\nkey Enter\n", "ab      ", 8, "abcdefgh", 1},
        {"key End\nkey Backspace\nkey Tab\n", "Lk 1", 4, "Lk  ", 1},
        {"key Home\nkey Del\ntext X\nkey Enter\n", "Lk 1", 4, "Xk 1", 1},
        {"key End\nkey Ctrl+A\ntext Lk 2\nkey Enter\n", "Lk 1", 4, "Lk 2", 1},
        {"text zz\nkey Esc\n", "Lk 1", 4, "Lk 1", 0},
        // The script is UTF-8; the field holds CP850 bytes.
        {reinterpret_cast<const char*>(u8"text Größe\nkey Enter\n"), "", 10, "Größe", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Open(c.script);
        char buffer[64];
        strcpy(buffer, c.before);
        EXPECT_EQ(Short_Edit_Text(100, 100, buffer, c.length, 0), c.result);
        EXPECT_STREQ(buffer, c.after);
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(ShortEdit, ScrollModeShowsPartOfALongText) {
    // 45 characters shown of at most 260: the box is 45 characters wide.
    Open("shot edit.png\nkey End\ntext x\nkey Enter\n");
    char buffer[261];
    memset(buffer, ' ', 260);
    buffer[260] = '\0';
    memcpy(buffer, "/home/user/Projekt/lasten.txt", 29);
    Set_Short_Edit_Text_Scrollmode(45);
    EXPECT_EQ(Short_Edit_Text(10, 100, buffer, 260, 0), 1);
    EXPECT_EQ(std::string(buffer, 30), "/home/user/Projekt/lasten.txtx");
    EXPECT_EQ(strlen(buffer), 260u);
    const std::vector<uint32_t> px = Shot("edit.png");
    // The box's black frame from x 12 to 10 + 8 + 45 * 8 + 5.
    EXPECT_EQ(Count_In(px, 0x000000, 12, 101, 12, 119), 19);
    EXPECT_EQ(Count_In(px, 0x000000, 383, 101, 383, 119), 19);
    EXPECT_EQ(Count_In(px, 0x000000, 384, 101, 384, 119), 0);
}

TEST_F(ShortEdit, EndOfTheScriptOrNoScreenEditsNothing) {
    double v = 3;
    char   text[8] = "abc";
    EXPECT_EQ(Short_Edit_Float(0, 0, "%4.1f", &v), 0);
    EXPECT_EQ(Short_Edit_Text(0, 0, text, 7, 0), 0);
    Open("text 9\n");
    Events_Set_Script_End_Function([] {});
    EXPECT_EQ(Short_Edit_Float(0, 0, "%4.1f", &v), 0);
    EXPECT_NEAR(v, 3, 1e-12);
    EXPECT_STREQ(text, "abc");
}
