#include "widgets/remark_sheet.h"

#include <cstdio>
#include <cstring>

#include "base/free_text.h"
#include "base/tools.h"
#include "host/gfx/colour.h"
#include "views/text_editor_item.h"
#include "views/view_items.h"
#include "widgets/hover_buttons.h"
#include "widgets/sheet_runner.h"
#include "widgets/sheet_texts.h"
#include "widgets/view_draw.h"

namespace {

struct Remark_State {
    bool              initialised = false;
    Sheet_Description d;
    Sheet_Page        page;
    char*             work = nullptr; // the working copy, kRemarkMaxLength + 1 bytes
};
Remark_State g_remark;
int          g_hint_pressed = 0; // a press of the re-activate button, carried to the next draw

int Centred_X(int width, const char* text, int font) {
    return Round_Half_Away((width - Sheet_Text_Width(text, font)) / 2.0);
}

} // namespace

void Sheet_Remark_Editor_Paint(int area, int) {
    if (!g_remark.work) return;
    View_Area_Add_Text_Editor(area, 10, 10, 430, 210, g_remark.work, kRemarkMaxLength, BLACK_CI,
                              Nearest_Color_Index(255, 255, 255), 1, nullptr);
}

int Remark_Sheet(char** text) {
    if (!text) return 0;
    Remark_State& r = g_remark;
    char*         work = Text_Alloc_Copy(*text, kRemarkMaxLength);
    if (!work) return 0;
    // The editor may fill all of its length: the block holds length + 1 bytes.
    char* full = Text_Alloc_Copy(work, kRemarkMaxLength);
    Text_Free(work);
    if (!full) return 0;
    if (!r.initialised) {
        Sheet_Description_Init(&r.d);
        Sheet_Pages_Init(1, &r.page);
        r.initialised = true;
    }
    r.work = full;
    Bounded_Copy(r.d.title, "Vorbemerkung", sizeof r.d.title);
    Bounded_Copy(r.page.title, "Vorbemerkung", sizeof r.page.title);
    r.d.max_height = 220;
    r.d.max_width = 440;
    r.page.draw = Sheet_Remark_Editor_Paint;
    int result = Run_Single_Page_Sheet(&r.d, &r.page);
    if (result) {
        // The new copy first: when it cannot be made the old text stays.
        char* copy = Text_Alloc_Copy(r.work, static_cast<int>(std::strlen(r.work)));
        if (copy) {
            Text_Free(*text);
            *text = copy;
        } else {
            result = 0;
        }
    }
    Text_Free(r.work);
    r.work = nullptr;
    return result;
}

void Hint_Manager_Page(int area, int* flags, int width) {
    if (!flags) return;
    Sheet_Select_Area(area);
    if (g_hint_pressed)
        for (int i = 0; i < kHintCount; ++i) flags[i] = 1;
    g_hint_pressed = 0;
    Sheet_Set_Font_Flags(4096);
    Sheet_Set_Text_Colour(BLACK_CI);
    int n = 0;
    for (int i = 0; i < kHintCount; ++i) n += flags[i] == 0;

    char line[160];
    std::snprintf(line, sizeof line, "Von insgesamt %s möglichen Programmhinweisen %s",
                  Number_Word(kHintCount), n < 2 ? "ist" : "sind");
    Sheet_Add_Label(Centred_X(width, line, 4096), 50, line, 1);
    const char* word = Number_Word(n);
    Sheet_Set_Text_Colour(Nearest_Color_Index(0, 95, 0));
    Sheet_Draw_Bold_Text(Centred_X(width, word, 4096 | 0x10000), 75, word, nullptr);
    Sheet_Set_Text_Colour(BLACK_CI);
    Sheet_Add_Label(Centred_X(width, "deaktiviert.", 4096), 100, "deaktiviert.", 1);

    const int bx = Round_Half_Away((width - 212) / 2.0);
    const int active = n >= 1 ? 1 : 0;
    Picture_Button(area, bx, 130, 21, 212, 0, 0, "but_hinweise_reaktivieren.bmp",
                   "but_hinweise_reaktivieren.bmp", Nearest_Color_Index(255, 251, 240),
                   &g_hint_pressed, 1, active ? &active : nullptr);
    std::snprintf(line, sizeof line, "%d %s wieder aktivieren", n, n < 2 ? "Hinweis" : "Hinweise");
    if (!active) Sheet_Set_Text_Colour(Sheet_Disabled_Colour());
    Sheet_Add_Label(bx + Round_Half_Away((212 - Sheet_Text_Width(line, 4096)) / 2.0), 134, line, 1);
    Sheet_Set_Text_Colour(BLACK_CI);

    const int x0 = Round_Half_Away((width - 365) / 2.0);
    const int green = Nearest_Color_Index(0, 95, 0);
    View_Set_Drawing(1);
    Sheet_Set_Fill_Colour(Nearest_Color_Index(240, 240, 240));
    Sheet_Fill_Rectangle(x0 - 3, 202, x0 + 362, 262);
    const int ink = Sheet_Text_Colour();
    Sheet_Set_Text_Colour(green);
    Sheet_Line(x0 - 3, 202, x0 + 362, 202);
    Sheet_Line(x0 + 362, 202, x0 + 362, 262);
    Sheet_Line(x0 + 362, 262, x0 - 3, 262);
    Sheet_Line(x0 - 3, 262, x0 - 3, 202);
    Sheet_Set_Text_Colour(ink);
    const char* title = "Programmhinweise";
    Sheet_Set_Fill_Colour(Nearest_Color_Index(255, 251, 240));
    Sheet_Fill_Rectangle(x0 + 2, 193, x0 + 8 + Sheet_Text_Width(title, 4096 | 0x10000), 210);
    Sheet_Draw_Bold_Text(x0 + 5, 205, title, nullptr);
    const char* lines[4] = {"Programmhinweise machen den Anwender darauf aufmerksam, dass die",
                            "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
                            "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen",
                            "führen."};
    for (int i = 0; i < 4; ++i) Sheet_Draw_Small_Text(x0 + 5, 221 + 10 * i, lines[i], nullptr);
}

void Remark_Sheet_Reset() {
    g_hint_pressed = 0;
}
