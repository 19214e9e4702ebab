#include "host/ui/short_edit.h"

#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/ui_draw.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int g_scroll_display = 0; // the next text edit's display length, 0 for none

// Keys of the host's key queue.
constexpr int kEnter = 13, kEsc = 27, kBackspace = 8, kTab = 9, kCtrl_A = 1;
constexpr int kHome = 327, kUp = 328, kLeft = 331, kRight = 333, kEnd = 335, kDown = 336,
              kDel = 339;
// Two presses this close together are a double click.
constexpr int64_t kDouble_Click_Ms = 500;
// Decimals a number field shows at most.
constexpr int kMost_Decimals = 6;

enum Outcome { NEXT_FIELD, ACCEPTED, CANCELLED };

// The message of a refused text, empty when the text is taken.
using Text_Check = std::string (*)(const std::string& text, const void* data);

struct Line_Editor {
    int         x, y;         // the callers' anchor
    std::string text;         // CP850
    size_t      cursor = 0;   // 0 .. text.size()
    size_t      first = 0;    // first character shown
    size_t      max_len = 0;  // characters the text may hold
    int         visible = 1;  // characters shown
    bool        all = true;   // the whole text is selected
    int         last_key = 0; // the key that ended the edit
    Text_Check  check = nullptr;
    const void* check_data = nullptr;
    std::string problem;         // why the text was refused; empty while it is not
    Ui_Pixels   under_message;   // the screen under the message box
    bool        message = false; // the message box is shown
    int64_t     last_press = 0;  // the script's clock at the last press (or the start)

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
        if (problem.empty()) {
            Ui_Frame(Box_X1(), Box_Y1(), Box_X2(), Box_Y2(), BLACK_CI);
        } else {
            const int red = Nearest_RGB_Color(220, 0, 0);
            Ui_Frame(Box_X1(), Box_Y1(), Box_X2(), Box_Y2(), red);
            Ui_Frame(Box_X1() + 1, Box_Y1() + 1, Box_X2() - 1, Box_Y2() - 1, red);
        }
        const std::string shown = text.substr(std::min(first, text.size()), visible);
        pxView(Box_X1() + 2, Box_Y1() + 2, Box_X2() - 2, Box_Y2() - 2);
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

    // The message below the box (above it at the screen's foot), red on a
    // pale ground, over the saved screen.
    void Show_Message() {
        Hide_Message();
        const int w = Ui_Text_Width(kUi_Font, problem.c_str()) + 12;
        int       x1 = Box_X1(), y1 = Box_Y2() + 2;
        if (y1 + 20 > NPIXEL_Y - 1) y1 = Box_Y1() - 22;
        x1 = std::max(0, std::min(x1, NPIXEL_X - 1 - w));
        const int  x2 = x1 + w, y2 = y1 + 20;
        Ui_Drawing keep;
        under_message = Ui_Read_Pixels(x1, y1, x2, y2);
        message = true;
        Ui_Fill(x1, y1, x2, y2, Nearest_RGB_Color(255, 255, 225));
        Ui_Frame(x1, y1, x2, y2, Nearest_RGB_Color(220, 0, 0));
        Ui_Text(x1 + 6, y1 + 14, kUi_Font, Nearest_RGB_Color(200, 0, 0), problem.c_str());
    }

    void Hide_Message() {
        if (!message) return;
        Ui_Drawing keep;
        Ui_Write_Pixels(under_message);
        message = false;
    }

    // True when the text may end the edit; else the text is marked refused,
    // selected again and the message shown.
    bool Accept() {
        const std::string why = check ? check(text, check_data) : std::string();
        if (why.empty()) return true;
        problem = why;
        all = true;
        cursor = text.size();
        first = 0;
        Keep_Cursor_Visible();
        Show_Message();
        return false;
    }

    void Select_All() {
        all = true;
        cursor = text.size();
        Keep_Cursor_Visible();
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
        case kDown:
            if (!Accept()) break;
            outcome = NEXT_FIELD;
            return true;
        case kCtrl_A: Select_All(); break;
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
            if (all)
                cursor = 0;
            else if (cursor > 0)
                --cursor;
            all = false;
            break;
        case kRight:
            if (!all && cursor < text.size()) ++cursor;
            all = false;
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

    // A press inside the box: the second of a double click selects the text,
    // any other places the cursor.
    void Press_Inside() {
        const int64_t now = Host_Clock_Ms();
        if (now - last_press <= kDouble_Click_Ms) {
            Select_All();
        } else {
            all = false;
            const int at = (M_XPOS - (x + 8) + kUi_Fixed_Width / 2) / kUi_Fixed_Width;
            cursor = std::min(text.size(), first + static_cast<size_t>(std::max(0, at)));
        }
        last_press = now;
    }

    // Runs the edit; the screen under the box is put back afterwards.
    Outcome Run() {
        last_key = 0;
        last_press = Host_Clock_Ms();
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
                if (Accept()) {
                    outcome = ACCEPTED;
                    break;
                }
                // The press belongs to the refused edit: nothing else sees it.
                while (M_LEFT) {
                    KWSMessage up;
                    InitKWSMessage(&up);
                    if (GetKWSMessage(KWS_MSG_LEFT_UP, &up) == 0) break;
                }
                continue;
            }
            Press_Inside();
        }
        Hide_Message();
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

std::string Limit_Text(double limit) {
    char t[40];
    snprintf(t, sizeof t, "%g", limit);
    return t;
}

struct Number_Range {
    double minimum, maximum;
};

std::string Check_Number(const std::string& text, const void* data) {
    const auto* r = static_cast<const Number_Range*>(data);
    return Number_Text_Problem(text, r->minimum, r->maximum, nullptr);
}

// The parts of a format's one "%f" conversion: what stands before and after
// it, its flags and width; false for any other format.
struct Float_Format {
    std::string before, flags, after;
    int         width = -1, precision = 6;
};

bool Parse_Float_Format(const std::string& f, Float_Format& out) {
    size_t i = 0;
    while (i < f.size()) {
        if (f[i] == '%' && i + 1 < f.size() && f[i + 1] == '%') {
            i += 2;
            continue;
        }
        if (f[i] == '%') break;
        ++i;
    }
    if (i >= f.size()) return false;
    out.before = f.substr(0, i);
    size_t k = i + 1;
    while (k < f.size() && strchr("-+ #0", f[k])) out.flags += f[k++];
    if (k < f.size() && isdigit(static_cast<unsigned char>(f[k]))) {
        out.width = 0;
        while (k < f.size() && isdigit(static_cast<unsigned char>(f[k])))
            out.width = out.width * 10 + (f[k++] - '0');
    }
    if (k < f.size() && f[k] == '.') {
        ++k;
        out.precision = 0;
        while (k < f.size() && isdigit(static_cast<unsigned char>(f[k])))
            out.precision = out.precision * 10 + (f[k++] - '0');
    }
    if (k < f.size() && f[k] == 'l') ++k;
    if (k >= f.size() || (f[k] != 'f' && f[k] != 'F')) return false;
    out.after = f.substr(k + 1);
    return out.after.find('%') == std::string::npos && out.width < 100 && out.precision < 100;
}

} // namespace

std::string Field_Number_Text(const char* format, double value) {
    const char*  fmt = format && *format ? format : "%g";
    char         text[512];
    Float_Format f;
    if (!Parse_Float_Format(fmt, f) || !std::isfinite(value)) {
        snprintf(text, sizeof text, fmt, value);
        return text;
    }
    // The value is shown as it is when the text reads back within the
    // accuracy of single-precision table values.
    const double tolerance = 1e-7 * std::fabs(value) + 1e-9;
    std::string  shown;
    for (int p = f.precision; p <= std::max(f.precision, kMost_Decimals); ++p) {
        std::string wider = "%" + f.flags;
        if (f.width >= 0) wider += std::to_string(f.width);
        wider += "." + std::to_string(p) + "f";
        snprintf(text, sizeof text, wider.c_str(), value);
        shown = text;
        if (std::fabs(strtod(text, nullptr) - value) <= tolerance) break;
    }
    return f.before + shown + f.after;
}

std::string Number_Text_Problem(const std::string& text, double minimum, double maximum,
                                double* value) {
    std::string t = Trim(text);
    if (t.empty()) return "Bitte eine Zahl eingeben.";
    for (char& c : t)
        if (c == ',') c = '.';
    // Digits, signs, the point and an exponent: no hexadecimal, no "inf".
    const bool plain = t.find_first_not_of("0123456789+-.eE") == std::string::npos;
    errno = 0;
    char*  end = nullptr;
    double v = plain ? strtod(t.c_str(), &end) : 0.0;
    if (!plain || end == t.c_str() || *end != '\0' || std::isnan(v))
        return "'" + Trim(text) + "' ist keine Zahl.";
    if (errno == ERANGE && std::fabs(v) < 1.0) v = 0.0; // below the smallest double
    if (v < minimum) return "Der Wert darf " + Limit_Text(minimum) + " nicht unterschreiten.";
    if (v > maximum) return "Der Wert darf " + Limit_Text(maximum) + " nicht überschreiten.";
    if (!std::isfinite(v)) return "'" + Trim(text) + "' ist keine Zahl.";
    // No more decimals than a field shows (Field_Number_Text): the field
    // shows the value that is used.
    if (std::fabs(v) < 1e9) v = std::round(v * 1e6) / 1e6;
    if (value) *value = v;
    return "";
}

int Short_Edit_Float(int x, int y, const char* format, double* value) {
    return Short_Edit_Number(x, y, format, value, -HUGE_VAL, HUGE_VAL);
}

int Short_Edit_Number(int x, int y, const char* format, double* value, double minimum,
                      double maximum) {
    LAST_SHEET_EDIT_KEY = 0;
    if (!value || !Screen_Is_Open()) return 0;
    const char*        fmt = format && *format ? format : "%g";
    const std::string  shown = Field_Number_Text(fmt, *value);
    const std::string  zero = Field_Number_Text(fmt, 0.0);
    const Number_Range range{minimum, maximum};
    Line_Editor        ed;
    ed.x = x;
    ed.y = y;
    ed.text = Trim(shown);
    ed.max_len = 40;
    ed.visible = std::max({static_cast<int>(zero.size()), static_cast<int>(shown.size()), 4});
    ed.cursor = ed.text.size();
    ed.check = Check_Number;
    ed.check_data = &range;
    const Outcome o = ed.Run();
    if (o == CANCELLED) return 0;
    Number_Text_Problem(ed.text, minimum, maximum, value);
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
