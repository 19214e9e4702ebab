#include "host/ui/short_edit.h"

#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "host/ui/ui_draw.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int g_scroll_display = 0; // the next text edit's display length, 0 for none

// Keys of the host's key queue.
constexpr int kEnter = 13, kEsc = 27, kBackspace = 8, kTab = 9;
constexpr int kHome = 327, kUp = 328, kLeft = 331, kRight = 333, kEnd = 335, kDown = 336,
              kDel = 339;

enum Outcome { NEXT_FIELD, ACCEPTED, CANCELLED };

struct Line_Editor {
    int         x, y;         // the callers' anchor
    std::string text;         // CP850
    size_t      cursor = 0;   // 0 .. text.size()
    size_t      first = 0;    // first character shown
    size_t      max_len = 0;  // characters the text may hold
    int         visible = 1;  // characters shown
    bool        all = false;  // the whole text is selected
    int         last_key = 0; // the key that ended the edit

    int Box_X1() const { return x + 2; }
    int Box_Y1() const { return y + 1; }
    int Box_X2() const { return x + 8 + visible * kUi_Fixed_Width + 5; }
    int Box_Y2() const { return y + 19; }

    void Keep_Cursor_Visible() {
        if (cursor < first) first = cursor;
        if (cursor > first + static_cast<size_t>(visible)) first = cursor - visible;
    }

    void Draw() const {
        Ui_Drawing keep;
        Ui_Fill(Box_X1(), Box_Y1(), Box_X2(), Box_Y2(), Ui_Field_Colour());
        Ui_Frame(Box_X1(), Box_Y1(), Box_X2(), Box_Y2(), BLACK_CI);
        const std::string shown = text.substr(std::min(first, text.size()), visible);
        pxView(Box_X1() + 1, Box_Y1() + 1, Box_X2() - 1, Box_Y2() - 1);
        if (all && !shown.empty()) {
            Ui_Fill(x + 7, y + 3, x + 8 + static_cast<int>(shown.size()) * kUi_Fixed_Width - 1,
                    y + 17, Ui_Title_Colour());
            Ui_Text(x + 8, y + 14, kUi_Fixed_Font, Ui_Field_Colour(), shown.c_str());
        } else {
            Ui_Text(x + 8, y + 14, kUi_Fixed_Font, BLACK_CI, shown.c_str());
            const int cx = x + 8 + static_cast<int>(cursor - first) * kUi_Fixed_Width - 1;
            Ui_Fill(cx, y + 3, cx, y + 17, Nearest_RGB_Color(0, 0, 255));
        }
    }

    void Erase_Selection() {
        if (!all) return;
        text.clear();
        cursor = first = 0;
        all = false;
    }

    // Handles one key; true when the edit ends with outcome.
    bool Key(int key, Outcome& outcome) {
        switch (key) {
        case kEsc: outcome = CANCELLED; return true;
        case kEnter:
        case kTab:
        case kUp:
        case kDown: outcome = NEXT_FIELD; return true;
        case kBackspace:
            if (all)
                Erase_Selection();
            else if (cursor > 0)
                text.erase(--cursor, 1);
            break;
        case kDel:
            if (all)
                Erase_Selection();
            else if (cursor < text.size())
                text.erase(cursor, 1);
            break;
        case kLeft:
            all = false;
            if (cursor > 0) --cursor;
            break;
        case kRight:
            all = false;
            if (cursor < text.size()) ++cursor;
            break;
        case kHome:
            all = false;
            cursor = 0;
            break;
        case kEnd:
            all = false;
            cursor = text.size();
            break;
        default:
            if (key < 32 || key > 255 || key == 127) break;
            Erase_Selection();
            if (text.size() < max_len) text.insert(cursor++, 1, static_cast<char>(key));
            break;
        }
        Keep_Cursor_Visible();
        return false;
    }

    // Runs the edit; the screen under the box is put back afterwards.
    Outcome Run() {
        last_key = 0;
        const Ui_Pixels under = Ui_Read_Pixels(Box_X1(), Box_Y1(), Box_X2(), Box_Y2());
        Keep_Cursor_Visible();
        Draw();
        Outcome outcome = CANCELLED;
        for (bool done = false; !done;) {
            for (int key = hitkey(); key >= 0 && !done; key = hitkey()) {
                getkey();
                done = Key(key, outcome);
                if (done) last_key = key;
            }
            if (done) break;
            Draw();
            KWSMessage m;
            InitKWSMessage(&m);
            const int kind = GetKWSMessage(KWS_MSG_KEY | KWS_MSG_LEFT_DOWN, &m);
            if (kind == 0) { // the event script ended: nothing is taken
                outcome = CANCELLED;
                last_key = 0;
                break;
            }
            if (kind != KWS_MSG_LEFT_DOWN) continue;
            if (M_XPOS < Box_X1() || M_XPOS > Box_X2() || M_YPOS < Box_Y1() || M_YPOS > Box_Y2()) {
                outcome = ACCEPTED;
                break;
            }
            all = false;
            const int at = (M_XPOS - (x + 8) + kUi_Fixed_Width / 2) / kUi_Fixed_Width;
            cursor = std::min(text.size(), first + static_cast<size_t>(std::max(0, at)));
        }
        {
            Ui_Drawing keep;
            Ui_Write_Pixels(under);
        }
        LAST_SHEET_EDIT_KEY = last_key;
        return outcome;
    }
};

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return s.substr(a, b - a);
}

// A whole number text; false for anything else.
bool Read_Number(const std::string& text, double& value) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    for (char& c : t)
        if (c == ',') c = '.';
    errno = 0;
    char*        end = nullptr;
    const double v = strtod(t.c_str(), &end);
    if (end == t.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    value = v;
    return true;
}

} // namespace

int Short_Edit_Float(int x, int y, const char* format, double* value) {
    LAST_SHEET_EDIT_KEY = 0;
    if (!value || !Screen_Is_Open()) return 0;
    const char* fmt = format && *format ? format : "%g";
    char        shown[64] = "";
    char        zero[64] = "";
    snprintf(shown, sizeof shown, fmt, *value);
    snprintf(zero, sizeof zero, fmt, 0.0);
    Line_Editor ed;
    ed.x = x;
    ed.y = y;
    ed.text = Trim(shown);
    ed.max_len = 40;
    ed.visible = std::max({static_cast<int>(strlen(zero)), static_cast<int>(strlen(shown)), 4});
    ed.cursor = ed.text.size();
    ed.all = Prop_Sheet_Edit_Float_Auto_Mode() != 0;
    const Outcome o = ed.Run();
    if (o == CANCELLED) return 0;
    double v = 0;
    if (Read_Number(ed.text, v)) *value = v;
    return o == NEXT_FIELD ? 1 : 0;
}

int Short_Edit_Text(int x, int y, char* buffer, int edit_length, int flag) {
    (void)flag;
    LAST_SHEET_EDIT_KEY = 0;
    const int display = g_scroll_display;
    g_scroll_display = 0;
    if (!buffer || edit_length < 0 || !Screen_Is_Open()) return 0;
    const size_t original = strnlen(buffer, static_cast<size_t>(edit_length));
    std::string  text(buffer, original);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    Line_Editor ed;
    ed.x = x;
    ed.y = y;
    ed.text = text;
    ed.max_len = static_cast<size_t>(edit_length);
    ed.visible = std::max(1, display > 0 ? display : edit_length);
    ed.cursor = ed.text.size();
    const Outcome o = ed.Run();
    if (o == CANCELLED) return 0;
    // Padded again to the length it had, as the callers keep their fields.
    std::string out = ed.text;
    if (out.size() < original) out.append(original - out.size(), ' ');
    memcpy(buffer, out.c_str(), out.size() + 1);
    return o == NEXT_FIELD ? 1 : 0;
}

void Set_Short_Edit_Text_Scrollmode(int display_length) {
    g_scroll_display = std::max(0, display_length);
}
