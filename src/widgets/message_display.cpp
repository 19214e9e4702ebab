#include "widgets/message_display.h"

#include <cmath>
#include <cstring>

#include "base/message.h"
#include "base/tools.h"
#include "host/gfx/colour.h"
#include "host/ui/events.h"
#include "host/ui/message_box.h"
#include "printout/text_collector.h"
#include "views/view_area.h"
#include "widgets/sheet_fields.h"
#include "widgets/sheet_runner.h"
#include "widgets/sheet_texts.h"

namespace {

constexpr int kZoz_Slot = 4;
constexpr int kMax_Sheet_Width = 800;
constexpr int kMouse_Drain_Limit = 10000; // events read while the button stays down

struct Display_State {
    int         shown_category = -1;
    int         background = -1;
    int         sheet_width = 0;
    int         dont_show_request = 0;
    const char* check_text = nullptr;
    int         check_value = 0;
    int         check_enabled = 1;
    bool        page_ready = false;
    Sheet_Page  page;
    int         last_height = 0;
};

Display_State g;

bool Category_Index_Ok(int index) {
    return index >= 0 && index < MSG_CATEGORIES;
}

bool Category_Open(int index) {
    return Category_Index_Ok(index) && Msg_Channel_State().category[index].closed == 0;
}

// A copy of a stored line without its line end.
void Line_Copy(const char* line, char* out) {
    Bounded_Copy(out, line, MSG_LINE_SIZE);
    const size_t n = strlen(out);
    if (n > 0 && out[n - 1] == '\n') out[n - 1] = '\0';
}

// Init_Message and the category's lines, without line ends and leading codes.
void Fill_Box(const Msg_Category& c) {
    Init_Message();
    if (c.title[0]) Set_Message_Title(c.title);
    for (int i = 0; i < c.line_count; ++i) {
        char line[MSG_LINE_SIZE];
        Line_Copy(c.lines[i], line);
        Fill_Message(Msg_Skip_Control_Codes(line));
    }
}

int Show_As_Sheet(int index) {
    Msg_Channel&        ch = Msg_Channel_State();
    const Msg_Category& c = ch.category[index];
    Msg_Set_Mode(MSG_MODE_SHEET);
    ch.sheet_x = MSG_SHEET_X;
    ch.sheet_y = MSG_SHEET_Y;
    Sheet_Description d;
    Sheet_Description_Init(&d);
    if (!g.page_ready) {
        Sheet_Pages_Init(1, &g.page);
        g.page_ready = true;
    }
    g.shown_category = index;
    d.type = 1;
    Bounded_Copy(d.title, c.title, 100);
    const bool check = g.dont_show_request || g.check_text;
    d.max_height = 16 * c.line_count + (check ? 70 : 50);
    int width = 40;
    if (c.line_count > 0) {
        int widest = 0;
        for (int i = 0; i < c.line_count; ++i) {
            const int w = Sheet_Text_Width(c.lines[i], kSheet_Font);
            if (w > widest) widest = w;
        }
        width = widest + 40;
    }
    if (width > kMax_Sheet_Width) {
        width = kMax_Sheet_Width;
        g.page.horizontal_slider = 1;
    }
    d.max_width = width;
    g.sheet_width = width;
    g.last_height = d.max_height;
    g.page.vertical_slider = 1;
    g.page.draw = Msg_Category_Sheet_Redraw;
    for (int i = 0; M_LEFT && i < kMouse_Drain_Limit; ++i)
        if (Get_Mouse_Event() == 0 && !M_LEFT) break;
    return Run_Sheet(&d, 1, &g.page);
}

} // namespace

int Msg_Show_Category(int index, int mode) {
    if (!Category_Index_Ok(index)) return 0;
    if (mode == MSG_MODE_SHEET) return Show_As_Sheet(index);
    Msg_Set_Mode(mode);
    const Msg_Category& c = Msg_Channel_State().category[index];
    if (mode == MSG_MODE_CONSOLE) {
        for (int i = 0; i < c.line_count; ++i) {
            char line[MSG_LINE_SIZE];
            Line_Copy(c.lines[i], line);
            Msg_Printf("%s", line);
        }
        return 0;
    }
    Fill_Box(c);
    if (c.symbol > 0) Set_Message_Symbol(c.symbol, 1, 0, 0);
    return Draw_Message();
}

int Msg_Show_Category_Index(int index, int mode) {
    if (!Msg_Channel_State().gate || !Category_Open(index)) return 0;
    return Msg_Show_Category(index, mode);
}

int Msg_Show_Current(int mode) {
    return Msg_Show_Category_Index(Msg_Channel_State().current, mode);
}

int Msg_Show_Dont_Show_Again() {
    g.dont_show_request = 1;
    g.check_value = 0;
    int       result = 1;
    const int current = Msg_Channel_State().current;
    if (Msg_Channel_State().gate && Category_Open(current)) {
        Msg_Show_Category(current, MSG_MODE_SHEET);
        result = g.check_value == 0 ? 1 : 0;
    }
    g.dont_show_request = 0;
    return result;
}

int Msg_Show_With_Check(const char* text) {
    g.check_value = 0;
    g.check_text = text;
    int       result = 0;
    const int current = Msg_Channel_State().current;
    if (Msg_Channel_State().gate && Category_Open(current)) {
        Msg_Show_Category(current, MSG_MODE_SHEET);
        result = g.check_value != 0 ? 1 : 0;
    }
    g.check_text = nullptr;
    return result;
}

void Msg_Set_Sheet_Background(int colour) {
    g.background = colour < 0 ? -1 : colour;
}

int Msg_Ask_Yes_No(int flag) {
    Msg_Channel& ch = Msg_Channel_State();
    if (!ch.gate || !Category_Open(ch.current) || ch.mode == MSG_MODE_CONSOLE) return 0;
    Fill_Box(ch.category[ch.current]);
    Set_Message_Symbol(0, 1, 0, 0);
    return Answer_is_Yes(flag);
}

int Msg_Ask_With_Flag() {
    return Msg_Ask_Yes_No(1);
}

int Msg_Ask_Without_Flag() {
    return Msg_Ask_Yes_No(0);
}

void Msg_Category_To_ZOZ(FILE* document) {
    const Msg_Channel& ch = Msg_Channel_State();
    if (!Category_Open(ch.current)) return; // no empty frame for a closed category
    const Msg_Category& c = ch.category[ch.current];
    ZOZ_Text_Column_Init(kZoz_Slot);
    for (int i = 0; i < c.line_count; ++i) {
        char line[MSG_LINE_SIZE];
        Line_Copy(c.lines[i], line);
        ZOZ_Text_Column_Printf(kZoz_Slot, "╬b%s", line);
    }
    ZOZ_Text_Column_Flush(document, kZoz_Slot, -1.0);
}

void Msg_Category_Sheet_Redraw(int area, int) {
    Msg_Channel& ch = Msg_Channel_State();
    Sheet_Select_Area(area);
    const int background = g.background < 0 ? Nearest_RGB_Color(255, 245, 220) : g.background;
    Sheet_Set_Fill_Colour(background);
    View_Area_Set_Background(area, background);
    Sheet_Set_Text_Colour(BLACK_CI);
    ch.sheet_x = MSG_SHEET_X;
    ch.sheet_y = MSG_SHEET_Y;
    if (Category_Index_Ok(g.shown_category)) {
        const Msg_Category& c = ch.category[g.shown_category];
        for (int i = 0; i < c.line_count; ++i) Msg_Printf("%s", c.lines[i]);
    }
    if (g.dont_show_request || g.check_text) {
        ch.sheet_y += 25;
        // Half away from zero; a sheet narrower than the box keeps the box
        // itself in the area.
        int x = Round_Half_Away((g.sheet_width - 245) / 2.0);
        if (x < 0) x = 0;
        if (g.check_text) {
            Sheet_Check_Box(x, ch.sheet_y, g.check_text, &g.check_value, &g.check_enabled);
        } else {
            Sheet_Set_Text_Colour(Nearest_RGB_Color(130, 130, 130));
            Sheet_Check_Box(x, ch.sheet_y, "Diesen Hinweis nicht nochmal anzeigen", &g.check_value,
                            &g.check_enabled);
        }
    }
    Sheet_Set_Text_Colour(BLACK_CI);
}

Msg_Sheet_Geometry Msg_Last_Sheet_Geometry() {
    return {g.sheet_width, g.last_height, g.page.horizontal_slider};
}

void Msg_Display_Reset() {
    g = Display_State{};
}
