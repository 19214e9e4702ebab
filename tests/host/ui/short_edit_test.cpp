// The short editors: a number or a line of text edited in place, the keys
// that leave them and what they leave behind.

#include "host/ui/short_edit.h"

#include "host/ui/scripted_screen.h"

#include <cstring>
#include <string>

namespace {

using ShortEdit = ScriptedScreen;

} // namespace

TEST_F(ShortEdit, NumberTypedWithTheKeysThatLeave) {
    struct Case {
        const char* script;
        bool        auto_mode;
        double      before, after;
        int         result, last_key;
    };
    const Case cases[] = {
        {"text 2,5\nkey Enter\n", true, 7, 2.5, 1, 13},   // ',' is the decimal point
        {"text -1.25e2\nkey Tab\n", true, 7, -125, 1, 9}, // C-locale number
        {"text 4\nkey Down\n", true, 7, 4, 1, 336},
        {"text 4\nkey Up\n", true, 7, 4, 1, 328},
        {"text 99\nkey Esc\n", true, 7, 7, 0, 27},        // Esc keeps the value
        {"text abc\nkey Enter\n", true, 7, 7, 1, 13},     // not a number: unchanged
        {"text 3x\nkey Enter\n", true, 7, 7, 1, 13},      // trailing characters: unchanged
        {"key Del\nkey Enter\n", true, 7, 7, 1, 13},      // emptied: unchanged
        {"text 5\nkey Enter\n", false, 1.5, 1.55, 1, 13}, // without auto mode typing appends
        {"key Backspace\nkey Backspace\nkey Enter\n", false, 12.5, 12, 1, 13},
        {"key Home\ntext 1\nkey Enter\n", false, 2.5, 12.5, 1, 13},
        {"text 8\nclick 5 5\n", true, 7, 8, 0, 0}, // a press outside takes the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Open(c.script);
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "", 4, 1);
        if (c.auto_mode) Set_Prop_Sheet_Edit_Float_Auto_Mode();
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

TEST_F(ShortEdit, TextKeepsItsFieldLength) {
    struct Case {
        const char* script;
        const char* before;
        int         length;
        const char* after;
        int         result;
    };
    const Case cases[] = {
        // The padded field keeps its length; typing goes behind the text.
        {"text cd\nkey Enter\n", "ab      ", 8, "abcd    ", 1},
        // At most the edit length.
        {"text cdefghij\nkey Enter\n", "ab      ", 8, "abcdefgh", 1},
        {"key Backspace\nkey Tab\n", "Lk 1", 4, "Lk  ", 1},
        {"key Home\nkey Del\ntext X\nkey Enter\n", "Lk 1", 4, "Xk 1", 1},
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
    Open("shot edit.png\ntext x\nkey Enter\n");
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
