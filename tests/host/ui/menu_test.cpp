// Popup menus and the palette of special characters, driven by scripts.

#include "host/ui/menu.h"

#include "host/ui/scripted_screen.h"

#include <string>

namespace {

std::string g_called;
void        Ascending() {
           g_called += "auf";
}
void Descending() {
    g_called += "ab";
}
void Fill() {
    g_called += "belegen";
}
void Never() {
    g_called += "inaktiv";
}

KWS_Menu_Entry kSort[] = {{"aufsteigend", 1, nullptr, " ", Ascending},
                          {"absteigend", 1, nullptr, " ", Descending}};
KWS_Menu       kSort_Menu = {2, 11, kSort};
KWS_Menu_Entry kColumn[] = {{"Spalte sortieren", 1, &kSort_Menu, " ", nullptr},
                            {"Spalte belegen", 1, nullptr, " ", Fill},
                            {"inaktiv", 0, nullptr, " ", Never}};
KWS_Menu       kColumn_Menu = {3, 16, kColumn};

using Menu = ScriptedScreen;

} // namespace

TEST_F(Menu, ChoiceCallsItsHandlerInsideTheCall) {
    // The menu opens at the pointer (100, 100); row r has its middle at
    // y 111 + 18 r.
    struct Case {
        const char* script;
        int         chosen;
        const char* called;
    };
    const Case cases[] = {
        {"key Down\nkey Down\nkey Enter\n", 1, "belegen"},
        {"click 150 129\n", 1, "belegen"},
        {"click 150 147\nkey Esc\n", -1, ""}, // an inactive entry cannot be chosen
        {"key Down\nkey Right\nkey Down\nkey Down\nkey Enter\n", 0, "ab"}, // the sub-menu
        {"key Down\nkey Enter\nkey Left\nkey Esc\n", -1, ""}, // back from the sub-menu, closed
        {"click 700 500\n", -1, ""},                          // a press outside closes
        {"key Up\nkey Enter\n", 1, "belegen"},                // Up from nothing: the last active
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Open(c.script);
        const std::vector<uint32_t> before = Snapshot();
        M_XPOS = M_YPOS = 100;
        g_called.clear();
        EXPECT_EQ(Menue_Manager(&kColumn_Menu), c.chosen);
        EXPECT_EQ(g_called, c.called);
        EXPECT_EQ(Snapshot(), before);
        Exit_Grafik_Mode();
        Events_Reset();
    }
    EXPECT_EQ(Menue_Manager(&kColumn_Menu), -1); // no screen
}

TEST_F(Menu, SpecialCharacterFromThePalette) {
    // The palette opens at the pointer (100, 100); character 128 + i sits in
    // column i % 16 and row i / 16 of 22-pixel cells from (104, 126).
    struct Case {
        const char* script;
        int         code;
    };
    const Case cases[] = {
        {"click 136 136\n", 129}, // ü
        {"click 445 290\n", 255}, // the last cell
        {"key Right\nkey Enter\n", 128},
        {"key Right\nkey Down\nkey Right\nkey Enter\n", 145},
        {"key Esc\n", -1},
        {"click 50 50\n", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Open(c.script);
        const std::vector<uint32_t> before = Snapshot();
        M_XPOS = M_YPOS = 100;
        EXPECT_EQ(Get_UserSelected_SpecialCharacter(), c.code);
        EXPECT_EQ(Snapshot(), before);
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(Menu, PopupListChoosesAnEntry) {
    Open("key Down\nkey Enter\nclick 120 140\nkey Esc\n");
    const char* const texts[] = {"kN / kNm ", "kN / kNcm", "N / Nm   "};
    EXPECT_EQ(Ui_Popup_List(100, 100, 80, texts, nullptr, 3, 0), 1);
    // Rows of 16 pixels from y 102: the third one.
    EXPECT_EQ(Ui_Popup_List(100, 100, 80, texts, nullptr, 3, 0), 2);
    EXPECT_EQ(Ui_Popup_List(100, 100, 80, texts, nullptr, 3, 2), -1);
}
