// The strip along the top left of the full-screen sheet: the three page tabs,
// each with its picture (from the logo strip of "Buttons.bmp") and its name,
// and right of them the program's logo with the line that names the standards
// the connection is checked to.
#pragma once

// A page tab: its span in screen x and its name.
struct Page_Tab {
    int         x1, x2;
    const char* label;
};
// The tabs of the settings, the internal forces and the results, wide enough
// for their names in the sheet font.
inline constexpr Page_Tab kTab_Settings_Page{4, 74, "System"};
inline constexpr Page_Tab kTab_Forces_Page{75, 175, "Schnittgrößen"};
inline constexpr Page_Tab kTab_Results_Page{176, 262, "Ergebnisse"};

// Where the logo's lines begin (screen x): the name (in the picture) and what
// the program does on the first, the standards on the second.
inline constexpr int kLogo_Text_X = 316;
inline constexpr int kLogo_Title_Y = 29;
inline constexpr int kLogo_Standards_Y = 46;
// What the program does, beside its name.
inline constexpr const char* kLogo_Title = "Schweißnähte am Stabanschluss";

// The standards of the connection: "DIN 18800" for design code 1, else
// "EN 1993-1-8", with " und EN 1993-1-1" when the cross-section check is on.
const char* Logo_Standards_Text(int design_code, int section_check);

// Draws the logo's texts, cut before x_limit (the button bar's left edge),
// when the standards differ from the ones drawn last.
void Draw_Logo_Standards(int design_code, int section_check, int x_limit);
// Forgets the line drawn last: the next call draws it (a new screen).
void Reset_Logo_Strip();
