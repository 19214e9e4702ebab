#include "pages/print_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/services/current_object.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "views/screen_utils.h"

namespace {

constexpr int kCode_Area = 1;
constexpr int kCode_Ok = 8;
constexpr int kCode_Cancel = 9;
constexpr int kWidth = 370;
constexpr int kHeight = 585;
// The view area inside the sheet.
constexpr int kArea_Left = 10, kArea_Top = 42, kArea_Right = 10, kArea_Bottom = 45;

enum Control_Kind { CHECK, RADIO, DETAIL_RADIO, REMARKS, TEXT, FIELD, BAND };

// One row of the dialog's content, positions relative to the view area
// (x, y the baseline of the label).
struct Control {
    Control_Kind kind;
    int          x, y;
    std::string  label;
    int*         target = nullptr; // check box: the switch; radio: the field set to value
    int          value = 0;
    double*      number = nullptr; // number field
    const char*  format = nullptr;
    int          font = 0x1000;
    int          colour = -1;
    double       minimum = 0, maximum = 0; // number field: the values it takes
    const char*  zero_text = nullptr;      // number field: shown for the value 0
};

int Label_Width(const std::string& text) {
    Pop_RFont(0x1000);
    const int w = pxQTxX(text.c_str(), static_cast<int>(text.size()), nullptr);
    Push_RFont();
    return w;
}

bool Edition_In(int edition, std::initializer_list<int> list) {
    for (int e : list)
        if (e == edition) return true;
    return false;
}

// The x after a label of the sheet font at x: at least at, 8 pixels after its
// end. A check box's or radio button's label begins 18 pixels right of it.
int After(int x, const char* label, int at) {
    return std::max(at, x + Label_Width(label) + 8);
}
// A little more room before a number field, whose frame begins at its x.
constexpr int kField_Left = 2;

// The content of the dialog for the record and the edition.
std::vector<Control> Layout(ZozProps* z) {
    const int            ed = CurOb_Application_Number();
    std::vector<Control> c;
    auto                 check = [&](int y, const char* label, int* target) {
        c.push_back({CHECK, 55, y, label, target});
    };
    auto radio = [&](int x, int y, const char* label, int value) {
        c.push_back({RADIO, x, y, label, &z->result_level, value});
    };
    c.push_back({BAND, 35, 20, "Eingabeprotokoll"});
    c.push_back({REMARKS, 55, 47, "Vorbemerkungen"});
    char lines[32];
    snprintf(lines, sizeof lines, "(%d Zeilen)", Print_Dialog.remarks_lines);
    c.push_back({TEXT, After(55, "Vorbemerkungen", 175), 47, lines});
    check(69, "Grafik", &z->graphics);
    if (z->graphics) {
        // Behind "Grafik" by the labels' measured widths, so that none lies on
        // another.
        const int scale_x = 55 + 18 + Label_Width("Grafik") + 12;
        c.push_back({TEXT, scale_x, 69, "im Maßstab  1 :"});
        c.push_back({FIELD, scale_x + Label_Width("im Maßstab  1 :") + 8, 69, "", nullptr, 0,
                     &z->scale, "%6.1f", 0x1000, -1, 0.0, 1e6, "autom."});
    }
    check(91, "Eingabeparameter", &z->input_parameters);
    if (ed == 152)
        check(113, "Bemessungskräfte", &z->design_quantities);
    else
        check(113, "Materialsicherheitsbeiwerte", &z->safety_factors);
    check(135, "zusätzliche Informationen", &z->additional_info);
    check(157, "Parameter des nationalen Anhangs", &z->annex_parameters);
    check(179, "Vorschriften", &z->regulations);
    c.push_back({BAND, 35, 211, "Ergebnisse"});
    radio(55, 238, "ausführlich", 2);
    radio(55, 256, "standard", 1);
    radio(55, 274, "minimal", 0);
    int y0 = 0;
    if (ed == 162) {
        radio(55, 292, "maßgebender Kerbpunkt", 4);
        y0 = 297;
    } else if (ed == 150 || ed == 152) {
        check(301, "Abschnittsnummerierung unterdrücken", &z->no_section_numbers);
        return c;
    } else {
        radio(55, 292, "tabellarisch", 3);
        if (ed == 181)
            c.push_back({TEXT, After(55 + 18, "tabellarisch", 130), 292,
                         "Ermüdung: maßgebender Kerbpunkt", nullptr, 0, nullptr, nullptr, 0x1002,
                         Nearest_Color_Index(128, 64, 0)});
        int last = 292;
        if (z->result_level == 3) {
            c.push_back({DETAIL_RADIO, 75, 310, "maßgebende Lastkombination detailliert",
                         &Print_Dialog.detail_choice, 1});
            c.push_back({DETAIL_RADIO, 75, 328, "Lastkombination detailliert: Nr.",
                         &Print_Dialog.detail_choice, 2});
            if (Print_Dialog.detail_choice == 2)
                c.push_back({FIELD,
                             After(75 + 18, "Lastkombination detailliert: Nr.", 265) + kField_Left,
                             328, "", nullptr, 0, &Print_Dialog.detail_number, "%4.0f", 0x1000, -1,
                             1.0, 1e6});
            c.push_back({DETAIL_RADIO, 75, 346, "keine detaillierte Ausgabe",
                         &Print_Dialog.detail_choice, 0});
            last = 346;
        }
        const int governing = last + 18;
        radio(55, governing, "maßgebende Lastkombination", 4);
        if (ed == 181)
            c.push_back({TEXT, After(55 + 18, "maßgebende Lastkombination", 229), governing,
                         "/ Kerbpunkt"});
        const char* quantities = nullptr;
        if (Edition_In(ed, {153, 154, 155, 157, 158, 161, 168, 181}))
            quantities = "Bemessungsgrößen";
        else if (Edition_In(ed, {164, 166, 180}))
            quantities = "optimierte Tabelle (FEM-Ergebnisse)";
        if (quantities) {
            y0 = governing + 27;
            check(y0, quantities, &z->design_quantities);
        } else {
            y0 = governing + 5;
        }
    }
    check(y0 + 22, "Zwischenergebnisse", &z->intermediate_results);
    check(y0 + 44, "Erläuterungsskizzen", &z->explanatory_sketches);
    check(y0 + 66, "Abschnittsnummerierung unterdrücken", &z->no_section_numbers);
    c.push_back({TEXT, 55, y0 + 93, "Toleranz im Endergebnis"});
    const int tolerance_x = After(55, "Toleranz im Endergebnis", 190) + kField_Left;
    c.push_back({FIELD, tolerance_x, y0 + 93, "", nullptr, 0, &z->tolerance_percent, "%4.1f",
                 0x1000, -1, 0.0, 10.0});
    // The field of four characters is 4 x 8 + 12 pixels wide.
    c.push_back({TEXT, std::max(235, tolerance_x + 4 * 8 + 12 + 6), y0 + 93, "%"});
    return c;
}

void Text(int x, int y, int font, int colour, const std::string& text) {
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text.c_str(), static_cast<int>(text.size()));
    Push_RFont();
}

void Frame(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// The box of a check box or radio button left of its label: 12 pixels square,
// its bottom 1 below the baseline.
void Draw_Box(const Control& c, bool on) {
    const int bx = c.x, by = c.y - 11;
    pxFgc(WHITE_CI);
    pxRect(bx, by, bx + 11, by + 11);
    pxFgc(BLACK_CI);
    if (c.kind == CHECK) {
        Frame(bx, by, bx + 11, by + 11);
        if (on) {
            pxLine(bx + 2, by + 2, bx + 9, by + 9);
            pxLine(bx + 9, by + 2, bx + 2, by + 9);
        }
    } else {
        pxCrcl(bx + 6, by + 6, 6);
        if (on) pxRect(bx + 4, by + 4, bx + 8, by + 8);
    }
}

// The pressable rectangle of a control: its box and label.
bool Hit(const Control& c, int x, int y) {
    if (c.kind == REMARKS) return x >= 30 && x <= 50 + Label_Width(c.label) && y >= 33 && y <= 52;
    if (c.kind != CHECK && c.kind != RADIO && c.kind != DETAIL_RADIO) return false;
    return x >= c.x && x <= c.x + 18 + Label_Width(c.label) && y >= c.y - 12 && y <= c.y + 4;
}

// The number fields are the sheet's own elements: the clamps apply when the
// dialog gets control back.
// True when a value was out of its range.
bool Clamp_Fields(ZozProps* z) {
    bool changed = false;
    if (z->scale < 0) {
        z->scale = 0;
        changed = true;
    }
    if (z->tolerance_percent < 0 || z->tolerance_percent > 10) {
        Clamp_Tolerance(&z->tolerance_percent);
        changed = true;
    }
    if (Print_Dialog.detail_number < 1) {
        Print_Dialog.detail_number = 1;
        changed = true;
    }
    return changed;
}

struct Dialog_Run {
    ZozProps*        z;
    std::vector<int> fields; // the sheet's number fields over the content
};

void Paint_Content(int, int, int, int x1, int y1, int x2, int y2, void* data) {
    const Dialog_Run& run = *static_cast<const Dialog_Run*>(data);
    int               colour = 0, vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQFgc(&colour);
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    Draw_Print_Settings(run.z, x1, y1, x2, y2);
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(colour);
    // The content's background covers the number fields: they are drawn
    // again over it, at the sheet's first showing and after every toggle.
    for (int h : run.fields) Change_Activity_PS(h, 1);
}

} // namespace

void Draw_Print_Settings(const ZozProps* z, int x1, int y1, int x2, int y2) {
    if (!z) return;
    pxFgc(GetKWSColor(-1));
    pxRect(x1, y1, x2, y2);
    // The layout binds to the record; drawing changes nothing in it.
    const std::vector<Control> controls = Layout(const_cast<ZozProps*>(z));
    for (const Control& c : controls) {
        const int x = x1 + c.x, y = y1 + c.y;
        switch (c.kind) {
        case BAND:
            pxFgc(Nearest_Color_Index(203, 248, 235));
            pxRect(x1 + 10, y - 15, x1 + 340, y + 5);
            Text(x, y, 0x11000, BLACK_CI, c.label);
            break;
        case REMARKS:
            pxFgc(Nearest_Color_Index(255, 255, 192));
            pxRect(x1 + 30, y1 + 33, x1 + 50, y1 + 52);
            pxFgc(BLACK_CI);
            Frame(x1 + 30, y1 + 33, x1 + 50, y1 + 52);
            Text(x, y, 0x1000, BLACK_CI, c.label);
            break;
        case CHECK:
        case RADIO:
        case DETAIL_RADIO: {
            Control box = c;
            box.x = x;
            box.y = y;
            Draw_Box(box, c.kind == CHECK ? *c.target != 0 : *c.target == c.value);
            Text(x + 18, y, 0x1000, BLACK_CI, c.label);
            break;
        }
        case TEXT: Text(x, y, c.font, c.colour < 0 ? BLACK_CI : c.colour, c.label); break;
        case FIELD: break; // the sheet draws its number fields
        }
    }
}

int Print_Settings_Press(ZozProps* z, int x, int y) {
    if (!z) return 0;
    for (const Control& c : Layout(z)) {
        if (!Hit(c, x, y)) continue;
        if (c.kind == REMARKS)
            Print_Dialog.remarks_button = 1;
        else if (c.kind == CHECK)
            *c.target = *c.target ? 0 : 1;
        else
            *c.target = c.value;
        return 1;
    }
    return 0;
}

int Print_Settings_Dialog(ZozProps* z) {
    if (!z) return 0;
    Print_Dialog_Choice_From_Detail(z);
    Print_Dialog.remarks_lines = Remarks_Wrap_And_Count(z->remarks);
    Default_Sheet_Centre(&Print_Dialog.centre_x, &Print_Dialog.centre_y);
    Dialog_Run run = {z, {}};
    bool       first = true;
    for (;;) {
        // The sheet is built anew whenever its fields change: the number
        // fields come and go with their switches.
        const auto [x1, y1, x2, y2] = Place_Sheet_At_Centre(
            &Print_Dialog.centre_x, &Print_Dialog.centre_y, 185, 184, 292, 292);
        Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Ausdrucksteuerung", 16, 1);
        const int by = kHeight - 29 - 22;
        const int cancel = Add_Single_Button_to_PS(14, by, 1, SYMBOLIC_BREAK_RASTER, kCode_Cancel);
        Add_Help_to_PS((kWidth - 24) / 2, by, "wn418_ausdruck");
        Add_Single_Button_to_PS(kWidth - 40, by, 1, SYMBOLIC_OK_RASTER, kCode_Ok);
        Set_Windows_Break_Button(kCode_Cancel);
        Set_Windows_OK_Button(kCode_Ok);
        const int ax1 = x1 + kArea_Left, ay1 = y1 + kArea_Top;
        const int ax2 = x2 - kArea_Right, ay2 = y2 - kArea_Bottom;
        const int area = Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 0, kCode_Area);
        Set_Escape_Area_to_MouseMoveEvent(area, 1);
        const int view =
            Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, 0, 0, 0, 0, Paint_Content, &run, 0);
        std::vector<int>& field_handles = run.fields;
        field_handles.clear();
        for (const Control& c : Layout(z))
            if (c.kind == FIELD) {
                const int field = Add_Float_to_PS(kArea_Left + c.x, kArea_Top + c.y - 14,
                                                  c.format[1] - '0', c.format, 0, 0, c.number);
                // Typed values outside the field's range are refused with a message.
                Set_Float_Range_PS(field, c.minimum, c.maximum);
                if (c.zero_text) Set_Float_Zero_Text_PS(field, c.zero_text);
                field_handles.push_back(field);
            }
        const int fields = static_cast<int>(field_handles.size());
        if (first) Move_Mouse_Cursor_to_Button_of_PS(cancel);
        first = false;
        Activate_Prop_Sheet();

        int rebuild = 0;
        while (!rebuild) {
            const int code = Edit_Prop_Sheet();
            if (Clamp_Fields(z))
                for (int h : field_handles) Change_Activity_PS(h, 1); // show the clamped values
            if (code == kCode_Ok || code == kCode_Cancel || code == 0) {
                Follow_Sheet_Drag(&Print_Dialog.centre_x, &Print_Dialog.centre_y);
                Undefine_Prop_Sheet();
                Print_Dialog_Store_Detail(z);
                return 0;
            }
            if (code != kCode_Area || !M_LEFT) continue; // mouse moves change nothing
            int dx = 0, dy = 0;
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            if (!Print_Settings_Press(z, M_XPOS - dx - ax1, M_YPOS - dy - ay1)) continue;
            const bool edited = ZozProps_Apply_Dialog(z) != 0;
            int        now = 0;
            for (const Control& c : Layout(z)) now += c.kind == FIELD;
            if (edited || now != fields) {
                rebuild = 1;
                Print_Dialog.centre_x += dx;
                Print_Dialog.centre_y += dy;
                Undefine_Prop_Sheet();
            } else {
                Change_Activity_PS(view, 1); // paints the content again
            }
        }
    }
}
