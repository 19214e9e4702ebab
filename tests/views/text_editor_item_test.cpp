// The text editor item on a headless sheet: keys, the bounded buffer,
// selections, word wrap in the fixed-width measure (8 n - 3 pixels for n
// characters) and the end of editing by a click outside.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../host/ui/scripted_screen.h"
#include "host/ui/clipboard.h"
#include "views/text_editor_item.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

// The area lies at (100, 100)-(400, 400) on the screen; the editor at
// content (50, 50)-(250, 150), i.e. screen (150, 150)-(350, 250). Line 0 has
// its baseline at 166 and starts at x 157.
class TextEditor : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        View_Area_Reset_All();
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        ScriptedScreen::TearDown();
    }
    // Edits buffer (room for max characters) with the script; the handler's
    // result.
    int Edit(const std::string& script, char* buffer, int max, int right = 250) {
        Open(script);
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
        Add_Escape_Area_to_PS(100, 100, 400, 400, 1, 100);
        Activate_Prop_Sheet();
        area_ = View_Area_Open(100, 100, 400, 400, 0, 0);
        View_Area_Add_Text_Editor(area_, 50, 50, right, 150, buffer, max, BLACK_CI, WHITE_CI, 1,
                                  nullptr);
        View_Area_Set_Editor_Font(area_, 0);
        View_Area_Layout(area_);
        return View_Area_Handle_Event(area_);
    }
    Text_Editor_State* State() {
        return static_cast<Text_Editor_State*>(View_Area_Slot(area_)->last->value_or_state);
    }
    int area_ = -1;
};

// A click inside at the start of line 0, and one outside that ends editing.
const char kIn[] = "click 157 160\n";
const char kOut[] = "click 20 20\n";

TEST_F(TextEditor, TakesKeysAndEndsWithZeroOnAClickOutside) {
    char buf[32] = "\n";
    EXPECT_EQ(Edit(std::string(kIn) + "text Naht\nkey Enter\ntext ok\n" + kOut, buf, 31), 0);
    EXPECT_STREQ(buf, "Naht\nok\n");
    EXPECT_EQ(State()->length, 8);
}

struct Key_Case {
    const char* keys;
    const char* before;
    const char* after;
};
const Key_Case kKeys[] = {
    {"key Backspace\n", "ab\n", "ab\n"},                           // at the start: nothing
    {"key Ctrl+End\nkey Del\n", "ab\n", "ab\n"},                   // at the last character
    {"key Del\n", "ab\n", "b\n"},                                  // at the cursor
    {"key Ctrl+End\nkey Backspace\n", "ab\n", "a\n"},              // before the cursor
    {"key Ctrl+A\ntext Z\n", "Stütze\n", "Z\n"},                   // typed over the selection
    {"key Ctrl+A\nkey Del\n", "Stütze\n", "\n"},                   // the selection deleted
    {"key End\ntext !\n", "ab\ncd\n", "ab!\ncd\n"},                // End: before the newline
    {"key Down\ntext x\n", "ab\ncd\n", "ab\nxcd\n"},               // down at the same offset
    {"key Ctrl+End\nkey Home\ntext >\n", "ab\ncd\n", "ab\n>cd\n"}, // Home: the line's start
    {"key Right\nkey Right\nkey Left\ntext -\n", "abc\n", "a-bc\n"},
    // 8 lines, 5 shown ((100 - 22) / 14): the wheel scrolls one line and the
    // cursor goes with it.
    {"wheel -1\ntext X\n", "a\nb\nc\nd\ne\nf\ng\nh\n", "a\nXb\nc\nd\ne\nf\ng\nh\n"},
    {"wheel 1\ntext X\n", "a\nb\n", "Xa\nb\n"}, // at the top: nothing to scroll
    // a text without a final newline: the end lies behind its last character
    {"key Ctrl+End\ntext c\n", "ab", "abc"},
    {"key Ctrl+End\nkey Left\nkey Del\n", "ab", "a"},
};

TEST_F(TextEditor, KeysEditAtTheCursor) {
    for (const Key_Case& c : kKeys) {
        SCOPED_TRACE(c.keys);
        char buf[32] = {};
        strcpy(buf, c.before);
        Edit(std::string(kIn) + c.keys + kOut, buf, 31);
        EXPECT_STREQ(buf, c.after);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        Init_Prop_Sheets();
    }
}

TEST_F(TextEditor, AFullBufferIgnoresTypingButStillDeletes) {
    char buf[6] = "abcd\n"; // 5 characters: full
    Edit(std::string(kIn) + "key Ctrl+End\ntext x\nkey Backspace\ntext yz\n" + kOut, buf, 5);
    EXPECT_STREQ(buf, "abcy\n");
    EXPECT_EQ(buf[5], '\0');
}

TEST_F(TextEditor, PasteStopsAtTheMaximumAndTakesCrLfAsOneNewline) {
    KWSSetClipboardText("12\r\n345678");
    char buf[9] = "\n";
    Edit(std::string(kIn) + "key Ctrl+V\n" + kOut, buf, 8);
    EXPECT_STREQ(buf, "12\n3456\n");
}

TEST_F(TextEditor, CopyAndCutGoThroughTheClipboard) {
    KWSSetClipboardText("");
    char buf[16] = "Kehle\n";
    Edit(std::string(kIn) + "key Ctrl+A\nkey Ctrl+X\n" + kOut, buf, 15);
    EXPECT_STREQ(buf, "\n");
    char clip[16] = {};
    EXPECT_EQ(KWSGetClipboardText(clip, sizeof clip), 5);
    EXPECT_STREQ(clip, "Kehle");
}

// Cursor boundaries: position p of line 0 lies at 157 + (8 p - 3) + 2.
struct Drag_Case {
    const char* drag;
    const char* after;
};
const Drag_Case kDrags[] = {
    {"move 157 160\ndown\nmove 180 160\nup\n", "Xdefgh\n"},    // 23 pixels: abc selected
    {"move 157 160\ndown\nmove 162 163\nup\n", "Xabcdefgh\n"}, // 5 pixels: no selection
};

TEST_F(TextEditor, DraggingMoreThanFivePixelsSelects) {
    for (const Drag_Case& c : kDrags) {
        SCOPED_TRACE(c.drag);
        char buf[32] = "abcdefgh\n";
        Edit(std::string(c.drag) + "text X\n" + kOut, buf, 31);
        EXPECT_STREQ(buf, c.after);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        Init_Prop_Sheets();
    }
}

// The editor 100 pixels wide leaves 80 for a line: 10 characters (77
// pixels) fit, 11 (85) do not.
TEST_F(TextEditor, LinesWrapAfterTheLastBlankOrAfterTheFirstTooWidePrefix) {
    struct Wrap_Case {
        const char*      text;
        std::vector<int> starts;
    };
    const Wrap_Case cases[] = {
        {"aaaaaaaaaaaaaaaaaaaa\n", {0, 11, 21}}, // no blank: 11 characters
        {"aaaa bbbb cccc dddd\n", {0, 10, 20}},  // "aaaa bbbb " keeps its blank
        {"ab\n\ncd\n", {0, 3, 4, 7}},            // an empty line
        {"aaaaaaaaaa\n", {0, 11}},               // exactly fits, with its newline
    };
    for (const Wrap_Case& c : cases) {
        SCOPED_TRACE(c.text);
        char buf[64] = {};
        strcpy(buf, c.text);
        Open("");
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
        Activate_Prop_Sheet();
        area_ = View_Area_Open(100, 100, 400, 400, 0, 0);
        View_Area_Add_Text_Editor(area_, 50, 50, 150, 150, buf, 63, BLACK_CI, WHITE_CI, 1, nullptr);
        View_Area_Set_Editor_Font(area_, 0);
        View_Area_Layout(area_);
        EXPECT_EQ(State()->line_start, c.starts);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

TEST_F(TextEditor, ExtentHasAMarginOfFourAndTheFontIsSetOnTheLastEditorOnly) {
    char buf[8] = "\n";
    Open("");
    Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
    area_ = View_Area_Open(100, 100, 400, 400, 0, 0);
    View_Area_Add_Text_Editor(area_, 50, 50, 250, 150, buf, 7, BLACK_CI, WHITE_CI, 1, nullptr);
    EXPECT_EQ(State()->font, 4099);
    int w = 0, h = 0;
    View_Area_Extent(area_, &w, &h);
    EXPECT_EQ(w, 254);
    EXPECT_EQ(h, 154);
    Text_Editor_State* s = State();
    View_Area_Add_Text(area_, 10, 10, "x", 4096, BLACK_CI, 0);
    View_Area_Set_Editor_Font(area_, 0); // the last item is a text
    EXPECT_EQ(s->font, 4099);
    EXPECT_EQ(Editor_Text_Extent("abc", 3, nullptr), Text_Pixel_Width("abc", 3));
}

} // namespace
