#include "host/ui/message_box.h"

#include "host/gfx/charset.h"
#include "host/gfx/colour.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "host/ui/sheet_internal.h"
#include "host/ui/ui_draw.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Box {
    std::vector<std::string> lines;
    std::string              title;
    int                      symbol = 0, flag = 0, a = 0, b = 0;
};

Box g_build; // the box that Init_Message and Fill_Message build

struct Shown_Box {
    bool      on = false;
    Ui_Pixels under;
    int       x1 = 0, y1 = 0, x2 = 0; // the box on the screen
    int       text_y = 0, line_h = 0;
    int       lines = 0;
} g_shown;

bool g_script_ended = false;
void Script_Ended_In_Box() {
    g_script_ended = true;
}

enum Kind { ACKNOWLEDGE, QUESTION, NOTICE };

constexpr int kYes = 1, kNo = 2;

void To_Stderr(const Box& box, Kind kind) {
    std::vector<std::string> out;
    if (!box.title.empty()) out.push_back(box.title);
    out.insert(out.end(), box.lines.begin(), box.lines.end());
    if (kind == QUESTION) out.push_back("(no answer given: taken as no)");
    Ui_Lines_To_Stderr(out);
}

Ui_Symbol Symbol_Of(int symbol) {
    switch (symbol) {
    case 2: return UI_SYMBOL_WARNING;
    case 3: return UI_SYMBOL_QUESTION;
    case 4: return UI_SYMBOL_HOURGLASS;
    default: return UI_SYMBOL_INFO;
    }
}

// The box's lines as drawn: embedded line ends split, lines too wide for the
// screen wrapped.
std::vector<std::string> Drawn_Lines(const Box& box, int max_width) {
    std::vector<std::string> out;
    for (const std::string& line : box.lines) {
        std::vector<std::string> parts = Ui_Split_Lines(line.c_str());
        if (parts.empty()) parts.push_back(std::string());
        for (const std::string& p : parts) {
            if (Ui_Text_Width(kUi_Font, p.c_str()) <= max_width) {
                out.push_back(p);
                continue;
            }
            for (const std::string& w : Ui_Wrap(p, kUi_Font, max_width)) out.push_back(w);
        }
    }
    return out;
}

struct Layout {
    int                      w = 0, h = 0;
    int                      text_x = 0, text_y = 0, line_h = 0, symbol_x = 0;
    std::vector<std::string> lines;
};

Layout Lay_Out(const Box& box, bool buttons) {
    Layout    l;
    const int sym = box.symbol > 0 ? 48 : 0;
    const int max_text = std::max(100, NPIXEL_X - 60 - sym);
    l.lines = Drawn_Lines(box, max_text);
    l.line_h = Ui_Line_Height(kUi_Font) + 4;
    int wide = 0;
    for (const std::string& s : l.lines) wide = std::max(wide, Ui_Text_Width(kUi_Font, s.c_str()));
    const int title_w = Ui_Text_Width(kUi_Bold, box.title.c_str()) + 50;
    l.w = std::min(NPIXEL_X - 20, std::max({260, 40 + sym + wide, title_w}));
    const int text_h = static_cast<int>(l.lines.size()) * l.line_h;
    l.h = 30 + 14 + std::max(text_h, box.symbol > 0 ? 36 : 0) + 12 + (buttons ? 42 : 0);
    l.h = std::min(l.h, NPIXEL_Y - 20);
    l.symbol_x = 16;
    l.text_x = 20 + sym;
    l.text_y = 44 + l.line_h - 6;
    return l;
}

// A line of upper half blocks (code page 850 byte 0xDF) alone.
bool Underline_Row(const std::string& line) {
    return !line.empty() && line.find_first_not_of('\xDF') == std::string::npos;
}

// Draws the text and symbol of a box whose face is at (x1, y1).
void Draw_Content(const Box& box, const Layout& l, int x1, int y1) {
    Ui_Drawing keep;
    if (box.symbol > 0)
        Ui_Draw_Symbol(Symbol_Of(box.symbol), x1 + l.symbol_x, y1 + 42, x1 + l.symbol_x + 31,
                       y1 + 73, false);
    for (size_t i = 0; i < l.lines.size(); ++i) {
        const int y = y1 + l.text_y + static_cast<int>(i) * l.line_h;
        if (Underline_Row(l.lines[i])) {
            // The half blocks underline the line above: a rule of its width
            // just below it (as blocks the font draws them as a bar).
            const std::string& above = i > 0 ? l.lines[i - 1] : l.lines[i];
            const int          w = Ui_Text_Width(kUi_Font, above.c_str());
            const int          rule_y = i > 0 ? y - l.line_h + 3 : y - 4;
            Ui_Fill(x1 + l.text_x, rule_y, x1 + l.text_x + w - 1, rule_y, BLACK_CI);
            continue;
        }
        Ui_Text(x1 + l.text_x, y, kUi_Font, BLACK_CI, l.lines[i].c_str());
    }
}

int Question_Keys(int key, void*) {
    if (key == 'j' || key == 'J') return kYes;
    if (key == 'n' || key == 'N') return kNo;
    return 0;
}

// Shows a waiting box; the answer (1 yes or acknowledged, 0 no).
// The lines as they are, for when memory ran out: nothing is allocated.
void Raw_To_Stderr(const Box& box) {
    if (!box.title.empty()) fprintf(stderr, "%s\n", box.title.c_str());
    for (const std::string& l : box.lines) fprintf(stderr, "%s\n", l.c_str());
    fflush(stderr);
}

// What a box changes while it waits, put back however it ends.
struct Box_Wait {
    void (*previous_end)() = Events_Script_End_Function();
    int sheets = Prop_Sheet_Count();
    Box_Wait() {
        g_script_ended = false;
        Events_Set_Script_End_Function(Script_Ended_In_Box);
        Ui_Modal_Enter();
    }
    ~Box_Wait() {
        while (Prop_Sheet_Count() > sheets) Undefine_Prop_Sheet();
        Ui_Modal_Leave();
        Events_Set_Script_End_Function(previous_end);
    }
    Box_Wait(const Box_Wait&) = delete;
    Box_Wait& operator=(const Box_Wait&) = delete;
};

int Ask_On_Screen(const Box& box, Kind kind, int enter_means_yes) {
    Box_Wait wait;

    const Layout l = Lay_Out(box, true);
    int          x1 = (NPIXEL_X - l.w) / 2, y1 = (NPIXEL_Y - l.h) / 2;
    int          x2 = x1 + l.w - 1, y2 = y1 + l.h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const std::string title = !box.title.empty() ? box.title
                              : kind == QUESTION ? std::string("Frage")
                                                 : std::string("Meldung");
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title.c_str(), 4, 1);
    Draw_Content(box, l, x1, y1);
    const int bw = 84, bh = 26, by = l.h - 38;
    if (kind == QUESTION) {
        Add_Text_Button_to_PS(l.w / 2 - bw - 8, by, bw, bh, "Ja", kYes);
        Add_Text_Button_to_PS(l.w / 2 + 8, by, bw, bh, "Nein", kNo);
        Set_Windows_Break_Button(kNo);
        Set_Windows_OK_Button(enter_means_yes ? kYes : kNo);
        Sheet_Set_Key_Handler(Question_Keys, nullptr);
    } else {
        Add_Text_Button_to_PS((l.w - bw) / 2, by, bw, bh, "OK", kYes);
        Set_Windows_Break_Button(kYes);
        Set_Windows_OK_Button(kYes);
    }
    Activate_Prop_Sheet();
    int answer = kind == QUESTION ? 0 : 1;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kYes || code == kNo) {
            answer = code == kYes ? 1 : 0;
            break;
        }
        if (code == 0 && (g_script_ended || Prop_Sheet_Count() == 0)) {
            // Nobody to ask: the box counts as not shown.
            To_Stderr(box, kind);
            break;
        }
    }
    Undefine_Prop_Sheet();
    Screen_Show_Changes();
    return answer;
}

// Shows a waiting box; the answer (1 yes or acknowledged, 0 no). When memory
// runs out on the way, the lines go to standard error as they are and the
// box answers as it does without a window.
int Ask(const Box& box, Kind kind, int enter_means_yes) {
    const int nobody = kind == QUESTION ? 0 : 1;
    try {
        if (Screen_Is_Open()) return Ask_On_Screen(box, kind, enter_means_yes);
        To_Stderr(box, kind);
    } catch (...) {
        Raw_To_Stderr(box);
    }
    return nobody;
}

void Show_Message_Box();

} // namespace

void Init_Message() {
    g_build = Box();
}

void Fill_Message(const char* line) {
    try {
        g_build.lines.push_back(line ? line : "");
    } catch (...) {
        // No memory for the line: it is not lost, it goes out now.
        fprintf(stderr, "%s\n", line ? line : "");
    }
}

void Set_Message_Title(const char* title) {
    g_build.title = title ? title : "";
}

void Set_Message_Symbol(int symbol, int flag, int a, int b) {
    g_build.symbol = symbol;
    g_build.flag = flag;
    g_build.a = a;
    g_build.b = b;
}

int Draw_Message() {
    return Ask(g_build, ACKNOWLEDGE, 1);
}

int Answer_is_Yes(int flag) {
    return Ask(g_build, QUESTION, flag != 0);
}

void Show_Message() {
    try {
        Show_Message_Box();
    } catch (...) {
        Raw_To_Stderr(g_build);
    }
}

namespace {

void Show_Message_Box() {
    Quit_Message();
    if (!Screen_Is_Open()) {
        To_Stderr(g_build, NOTICE);
        return;
    }
    const Layout l = Lay_Out(g_build, false);
    int          x1 = (NPIXEL_X - l.w) / 2, y1 = (NPIXEL_Y - l.h) / 2;
    int          x2 = x1 + l.w - 1, y2 = y1 + l.h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_shown.under = Ui_Read_Pixels(x1, y1, x2, y2);
    g_shown.on = true;
    g_shown.x1 = x1;
    g_shown.y1 = y1;
    g_shown.x2 = x2;
    g_shown.text_y = l.text_y;
    g_shown.line_h = l.line_h;
    g_shown.lines = static_cast<int>(l.lines.size());
    {
        Ui_Drawing keep;
        Ui_Fill(x1, y1, x2, y2, Ui_Sheet_Colour());
        Ui_Bevel(x1, y1, x2, y2, true, 2);
        Ui_Fill(x1 + 3, y1 + 3, x2 - 3, y1 + 24, Ui_Title_Colour());
        const std::string title =
            g_build.title.empty() ? std::string("Bitte warten") : g_build.title;
        Ui_Text(x1 + 9, y1 + 18, kUi_Bold, Ui_Field_Colour(), title.c_str());
    }
    Draw_Content(g_build, l, x1, y1);
    pxFlsh();
}

} // namespace

bool Shown_Message_Line_Rect(int line, int* x1, int* y1, int* x2, int* y2) {
    if (!g_shown.on || line < 0 || line >= g_shown.lines) return false;
    const int base = g_shown.y1 + g_shown.text_y + line * g_shown.line_h;
    if (x1) *x1 = g_shown.x1;
    if (x2) *x2 = g_shown.x2;
    if (y1) *y1 = base - g_shown.line_h + 4;
    if (y2) *y2 = base + 3;
    return true;
}

void Quit_Message() {
    if (!g_shown.on) return;
    g_shown.on = false;
    if (!Screen_Is_Open()) return;
    Ui_Drawing keep;
    Ui_Write_Pixels(g_shown.under);
}

int PrintMessage(const char* format, ...) {
    char text[2048] = "";
    if (format) {
        va_list ap;
        va_start(ap, format);
        if (vsnprintf(text, sizeof text, format, ap) < 0) text[0] = '\0';
        va_end(ap);
    }
    return PrintMessageText(text);
}

int PrintMessageText(const char* text) {
    try {
        Box box;
        box.lines = Ui_Split_Lines(text ? text : "");
        if (box.lines.empty()) box.lines.push_back(std::string());
        box.symbol = 1;
        return Ask(box, ACKNOWLEDGE, 1);
    } catch (...) {
        fprintf(stderr, "%s\n", text ? text : "");
        return 1;
    }
}

void Viewer_Message_Box(const char* utf8_text) {
    const char* text = utf8_text ? utf8_text : "";
    try {
        Box               box;
        const std::string cp850 = Utf8_To_Cp850(text, strlen(text));
        box.lines = Ui_Split_Lines(cp850.c_str());
        if (box.lines.empty()) box.lines.push_back(std::string());
        box.symbol = 2;
        Ask(box, ACKNOWLEDGE, 1);
    } catch (...) {
        fprintf(stderr, "%s\n", text);
    }
}
