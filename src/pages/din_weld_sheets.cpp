#include "pages/din_weld_sheets.h"

#include "base/run_mode.h"
#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/prop_sheet.h"
#include "material/steel_grades.h"
#include "meshtools/steel_bolts.h"
#include "nad/nad_set.h"
#include "sketch/screen_palette.h"
#include "views/screen_utils.h"

#include <array>
#include <initializer_list>

namespace {

constexpr int kFirst_Grade = 5, kLast_Grade = 13;

int g_load_cx = -1, g_load_cy = -1;
int g_profile_cx = -1, g_profile_cy = -1;
int g_weld_cx = -1, g_weld_cy = -1;
int g_grade_cx = -1, g_grade_cy = -1;
// The annex selection of the grade sheet: the national annex's own sheet.
void Run_Annex_Selection() {
    NAD_Run_Selection_Sheet();
}
void (*g_annex_selection)() = Run_Annex_Selection;

bool Can_Show() {
    return !Frame_Refresh_Mode() && Screen_Is_Open();
}

// A sheet of the given size around its remembered centre, with cancel, help
// and OK on one row at its foot; the cancel button's handle.
int Open_Sheet(int* cx, int* cy, int w, int h, const char* title, const char* help, int cancel,
               int ok) {
    Default_Sheet_Centre(cx, cy);
    const Sheet_Frame f = Place_Sheet_At_Centre(cx, cy, w / 2, w - w / 2 - 1, h / 2, h - h / 2 - 1);
    Define_Prop_Sheet(f.x1, f.y1, f.x2, f.y2, 1, 0, title, 32, 1);
    const int b = Add_Single_Button_to_PS(16, h - 35, 1, SYMBOLIC_BREAK_RASTER, cancel);
    Add_Help_to_PS(w / 2 - 12, h - 35, help);
    Add_Single_Button_to_PS(w - 48, h - 35, 1, SYMBOLIC_OK_RASTER, ok);
    Set_Windows_Break_Button(cancel);
    Set_Windows_OK_Button(ok);
    return b;
}

// Loops until cancel or OK (or the end of the events); true for OK.
bool Run_Sheet(int* cx, int* cy, int cancel_button, int cancel, int ok) {
    Move_Mouse_Cursor_to_Button_of_PS(cancel_button);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code != cancel && code != ok && code != 0) continue;
        Follow_Sheet_Drag(cx, cy);
        Undefine_Prop_Sheet();
        return code == ok;
    }
}

void Label(int x, int y, const char* text, bool bold = false) {
    const Screen_Palette& pal = Screen_Colours();
    Prop_Sheet_Draw_Text(x, y, pal.font_text, pal.black, text, -1);
    if (bold) Prop_Sheet_Draw_Text(x + 1, y, pal.font_text, pal.black, text, -1);
}

void Small(int x, int y, const char* text) {
    const Screen_Palette& pal = Screen_Colours();
    Prop_Sheet_Draw_Text(x, y, pal.font_small, pal.black, text, -1);
}

// One row of a material sheet: label, field "%8.2f" and the unit N/mm².
int Material_Row(int y, const char* label, double* value, bool unit) {
    Label(15, y + 15, label);
    const int field = Add_Float_to_PS(175, y, 8, "%8.2f", 0, 0, value);
    if (unit) {
        Label(258, y + 15, "N/mm");
        // The exponent right after the unit's measured width.
        Small(258 + Text_Width_In_Font("N/mm", Screen_Colours().font_text) + 1, y + 11, "2");
    }
    return field;
}

// A material sheet: three rows of values, the third without a unit for
// alpha_w (its subscript drawn beside the symbol).
struct Material_Sheet {
    int *       cx, *cy;
    int         w, h;
    const char* title;
    const char* help;
    const char* labels[3];
    bool        third_unit;
};

int Run_Material_Sheet(const Material_Sheet& m, std::array<float*, 3> values) {
    if (!Can_Show()) return 0;
    constexpr int kCancel = 6, kOk = 8;
    double        v[3];
    for (int i = 0; i < 3; ++i) v[i] = *values[i];
    const int cancel = Open_Sheet(m.cx, m.cy, m.w, m.h, m.title, m.help, kCancel, kOk);
    for (int i = 0; i < 3; ++i)
        Material_Row(40 + 30 * i, m.labels[i], &v[i], i < 2 || m.third_unit);
    if (!m.third_unit) Small(24, 119, "w");
    if (!Run_Sheet(m.cx, m.cy, cancel, kCancel, kOk)) return 0;
    for (int i = 0; i < 3; ++i) *values[i] = static_cast<float>(v[i]);
    return 1;
}

} // namespace

Din_Grade_Block Din_Grade_Block_Of(const Din_Weld_State& s) {
    return {s.code_switch,    s.profile_grade,   s.weld_grade,
            s.profile_user_e, s.profile_user_fy, s.profile_user_fy_40,
            s.weld_user_e,    s.weld_user_fy,    s.weld_user_alpha_w};
}

int Din_Grade_Block_Values(Din_Grade_Block* b) {
    if (!b) return 1;
    Steel_Tools_Grade g;
    g.index = b->profile_grade;
    if (Steel_Tools_Grade_Values(&g) != 0) return 1;
    b->profile_user_e = g.E, b->profile_user_fy = g.fy, b->profile_user_fy_40 = g.fy_40;
    return 0;
}

void Din_Store_Grade_Block(Din_Weld_State* s, const Din_Grade_Block& b) {
    if (!s) return;
    s->code_switch = b.code_switch, s->profile_grade = b.profile_grade,
    s->weld_grade = b.weld_grade;
    s->profile_user_e = b.profile_user_e, s->profile_user_fy = b.profile_user_fy;
    s->profile_user_fy_40 = b.profile_user_fy_40;
    s->weld_user_e = b.weld_user_e, s->weld_user_fy = b.weld_user_fy;
    s->weld_user_alpha_w = b.weld_user_alpha_w;
}

const char* Din_Load_Sheet_Picture(int shape) {
    static const char* const kPictures[8] = {"lastko_I.bmp",  "lastko_m.bmp", "lastko_u.bmp",
                                             "lastko_t.bmp",  "lastko_l.bmp", "lastko_o.bmp",
                                             "lastko_fe.bmp", "lastko_re.bmp"};
    return shape >= DIN_SHAPE_I && shape <= DIN_SHAPE_ROUND ? kPictures[shape] : nullptr;
}

int Din_Belastung_Sheet(Din_Weld_State* s) {
    if (!s || !Can_Show()) return 0;
    constexpr int kCancel = 1, kOk = 3;
    // The fields edit copies: gamma_M, N, V_z, V_y, M_z, M_y, M_x, contact share.
    double     v[8] = {s->gamma_m, s->n, s->v_z, s->v_y, s->m_z, s->m_y, s->m_x, s->contact_share};
    const bool torsion =
        (s->shape == DIN_SHAPE_RHS || s->shape >= DIN_SHAPE_TUBE) && s->weld_layout == 2;
    if (!torsion) v[6] = 0;
    const int cancel =
        Open_Sheet(&g_load_cx, &g_load_cy, 616, 346, "Belastung", "BELASTUNG", kCancel, kOk);
    // The left part: the shape's picture in its frame, its grey transparent.
    const Screen_Palette& pal = Screen_Colours();
    int                   x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (Prop_Sheet_Screen_Rect(&x1, &y1, &x2, &y2)) {
        const int l = x1 + 10, t = y1 + 35, r = x1 + 250, b = y1 + 300;
        pxFgc(pal.grey_160);
        pxLine(l, t, r, t), pxLine(r, t, r, b), pxLine(r, b, l, b), pxLine(l, b, l, t);
        if (const char* picture = Din_Load_Sheet_Picture(s->shape))
            pxDrawPartialTransparentDIB(picture, 0, 0, -1, -1, l + 2, t + 2, r - 2, b - 2, 201, -1,
                                        192, 192, 192);
    }
    Label(270, 50, "Materialsicherheitsbeiwert", true);
    Small(270, 64, "(nur für Nachweise");
    Small(270, 76, " nach DIN 18800)");
    Label(450, 60, "└");
    Small(458, 64, "M");
    Add_Float_to_PS(480, 45, 6, "%6.2f", 0, 0, &v[0]);
    struct Row {
        int         x, y;
        const char* symbol;
        const char* unit;
        int         index;
    };
    Label(270, 102, "Normalkraft", true);
    Label(450, 102, "Torsionsmoment", true);
    Label(270, 157, "Querkräfte", true);
    Label(270, 212, "Biegemomente", true);
    Label(270, 267, "Kontaktabtrag Druckkraft", true);
    Small(270, 280, "(nur aktiv für umlaufende");
    Small(270, 292, " Schweißnähte)");
    const Row rows[] = {{300, 110, "N,d", "kN", 1},   {480, 110, "Mx,d", "kNm", 6},
                        {300, 165, "Vz,d", "kN", 2},  {480, 165, "Vy,d", "kN", 3},
                        {300, 220, "Mz,d", "kNm", 4}, {480, 220, "My,d", "kNm", 5}};
    int       m_x_field = 0;
    for (const Row& r : rows) {
        Label(r.x - 42, r.y + 15, r.symbol);
        const int field = Add_Float_to_PS(r.x, r.y, 6, "%6.2f", 0, 0, &v[r.index]);
        Label(r.x + 72, r.y + 15, r.unit);
        if (r.index == 6) m_x_field = field;
    }
    if (!torsion) Change_Activity_PS(m_x_field, 0);
    const int share = Add_Float_to_PS(480, 262, 5, "%5.1f", 0, 0, &v[7]);
    Add_SingleStep_to_Float(share, 0, 5, 100);
    Label(560, 277, "%");
    if (!Run_Sheet(&g_load_cx, &g_load_cy, cancel, kCancel, kOk)) return 0;
    s->gamma_m = v[0], s->n = v[1], s->v_z = v[2], s->v_y = v[3], s->m_z = v[4], s->m_y = v[5];
    if (torsion) s->m_x = v[6];
    s->contact_share = v[7];
    return 1;
}

int Din_Profile_Grade_Sheet(Din_Grade_Block* b) {
    if (!b) return 0;
    const Material_Sheet sheet = {&g_profile_cx,
                                  &g_profile_cy,
                                  305,
                                  206,
                                  "Materialdaten fuer Trägerprofil",
                                  "MAT027",
                                  {"E-Modul", "Streckgrenze", "Streckgrenze (t>40)"},
                                  true};
    return Run_Material_Sheet(sheet,
                              {&b->profile_user_e, &b->profile_user_fy, &b->profile_user_fy_40});
}

int Din_Weld_Grade_Sheet(Din_Grade_Block* b) {
    if (!b) return 0;
    const Material_Sheet sheet = {&g_weld_cx,
                                  &g_weld_cy,
                                  304,
                                  205,
                                  "Materialdaten fuer Schweißnähte",
                                  "MAT027W",
                                  {"E-Modul", "Streckgrenze", "║"},
                                  false};
    return Run_Material_Sheet(sheet, {&b->weld_user_e, &b->weld_user_fy, &b->weld_user_alpha_w});
}

int Din_Fill_Grade_List(int list, int grade) {
    for (int g = kFirst_Grade; g <= kLast_Grade; ++g)
        Fill_Stringlist_of_PS(list, Steel_Grade_Name(g), BLACK_CI);
    return grade >= kFirst_Grade && grade <= kLast_Grade ? grade - kFirst_Grade : 0;
}

int Din_Grade_Of_List_Index(unsigned index) {
    return index <= static_cast<unsigned>(kLast_Grade - kFirst_Grade)
               ? kFirst_Grade + static_cast<int>(index)
               : kFirst_Grade;
}

namespace {

constexpr int kUser_Index = 9; // "benutzerdefiniert"

// A picker's index of a grade: 9 for the user grade.
int Grade_Index(int grade) {
    return grade == kDin_User_Grade
               ? kUser_Index
               : (grade >= kFirst_Grade && grade <= kLast_Grade ? grade - kFirst_Grade : 0);
}

// The grade sheet's elements and the state they show.
struct Grade_Sheet {
    int code_list, profile_list, weld_list, annex;
    int profile_switch, weld_switch, profile_more, weld_more;
    int code_index, profile_index, weld_index;
};

// A yes/no switch's mark beside its button.
void Switch_Mark(int y, bool on) {
    const Screen_Palette& pal = Screen_Colours();
    int                   x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!Prop_Sheet_Screen_Rect(&x1, &y1, &x2, &y2)) return;
    pxFgc(MENUE_CI);
    pxRect(x1 + 150, y1 + y, x1 + 190, y1 + y + 20);
    Prop_Sheet_Draw_Text(150, y + 15, pal.font_text, pal.black, on ? "ja" : "nein", -1);
}

// Switches, more-buttons and the parts that follow the design rules.
void Show_State(const Grade_Sheet& g) {
    const Screen_Palette& pal = Screen_Colours();
    const bool            din = g.code_index == 0;
    const bool            profile_user = g.profile_index == kUser_Index;
    const bool            weld_user = g.weld_index == kUser_Index;
    Change_Activity_PS(g.profile_more, profile_user ? 1 : 0);
    Change_Activity_PS(g.weld_list, din ? 1 : 0);
    Change_Activity_PS(g.weld_switch, din ? 1 : 0);
    Change_Activity_PS(g.weld_more, din && weld_user ? 1 : 0);
    Change_Activity_PS(g.annex, din ? 0 : 1);
    Switch_Mark(245, profile_user);
    Switch_Mark(280, weld_user);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (Prop_Sheet_Screen_Rect(&x1, &y1, &x2, &y2)) {
        pxFgc(MENUE_CI);
        pxRect(x1 + 15, y1 + 160, x1 + 140, y1 + 176);
        pxRect(x1 + 150, y1 + 45, x1 + 175, y1 + 62);
    }
    Prop_Sheet_Draw_Text(15, 174, pal.font_text, din ? pal.black : pal.grey_160, "Schweißnähte",
                         -1);
    Prop_Sheet_Draw_Text(150, 60, pal.font_text, din ? pal.grey_160 : pal.black, "NA:", -1);
}

void Frame_Heading(int y, const char* heading) {
    const Screen_Palette& pal = Screen_Colours();
    int                   x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (Prop_Sheet_Screen_Rect(&x1, &y1, &x2, &y2)) {
        pxFgc(pal.grey_160);
        pxLine(x1 + 8, y1 + y, x2 - 8, y1 + y);
    }
    Label(15, y + 14, heading, true);
}

} // namespace

void Set_Din_Annex_Selection(void (*selection)()) {
    g_annex_selection = selection ? selection : Run_Annex_Selection;
}

void (*Din_Annex_Selection())() {
    return g_annex_selection;
}

int Din_Stahlsorte_Sheet(Din_Weld_State* s) {
    if (!s || !Can_Show()) return 0;
    constexpr int   kCancel = 6, kOk = 4;
    Din_Grade_Block work = Din_Grade_Block_Of(*s);
    Grade_Sheet     g{};
    g.code_index = work.code_switch == 1 ? 1 : 0;
    g.profile_index = Grade_Index(work.profile_grade);
    g.weld_index = Grade_Index(work.weld_grade);
    const int cancel =
        Open_Sheet(&g_grade_cx, &g_grade_cy, 265, 374, "STAHLSORTE", "STAHLSORTE", kCancel, kOk);
    Frame_Heading(32, "Vorschrift");
    g.code_list = Add_Stringlist_to_PS(15, 50, 10, &g.code_index);
    Fill_Stringlist_of_PS(g.code_list, "DIN 18800", BLACK_CI);
    Fill_Stringlist_of_PS(g.code_list, "EC 3", BLACK_CI);
    Set_Stringlist_Code_PS(g.code_list, 3);
    g.annex = Add_Text_Button_to_PS(180, 48, 60, 24, "Anhang", 838);
    Set_Comment_to_Button_PS(g.annex, "ausgewählte Parameter des\nnationalen Anhangs bearbeiten");
    Frame_Heading(90, "Standard");
    Label(15, 122, "Trägerprofil");
    for (int* list : {&g.profile_list, &g.weld_list}) {
        const bool profile = list == &g.profile_list;
        *list = Add_Stringlist_to_PS(15, profile ? 128 : 180, 17,
                                     profile ? &g.profile_index : &g.weld_index);
        const int keep = profile ? g.profile_index : g.weld_index;
        Din_Fill_Grade_List(*list, profile ? work.profile_grade : work.weld_grade);
        Fill_Stringlist_of_PS(*list, "benutzerdefiniert", BLACK_CI);
        (profile ? g.profile_index : g.weld_index) = keep;
        Set_Stringlist_Code_PS(*list, profile ? 1 : 2);
    }
    Frame_Heading(215, "benutzerdefiniert");
    g.profile_switch = Add_Text_Button_to_PS(15, 243, 125, 24, "Trägerprofil", 12);
    g.profile_more = Add_Single_Button_to_PS(210, 243, 1, SYMBOLIC_MORE_RASTER, 15);
    g.weld_switch = Add_Text_Button_to_PS(15, 278, 125, 24, "Schweißnähte", 13);
    g.weld_more = Add_Single_Button_to_PS(210, 278, 1, SYMBOLIC_MORE_RASTER, 14);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    Show_State(g);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        switch (code) {
        case 12: g.profile_index = g.profile_index == kUser_Index ? 0 : kUser_Index; break;
        case 13: g.weld_index = g.weld_index == kUser_Index ? 0 : kUser_Index; break;
        case 15: Din_Profile_Grade_Sheet(&work); break;
        case 14: Din_Weld_Grade_Sheet(&work); break;
        case 838: g_annex_selection(); break;
        default: break;
        }
        if (code == kCancel || code == kOk || code == 0) {
            Follow_Sheet_Drag(&g_grade_cx, &g_grade_cy);
            Undefine_Prop_Sheet();
            if (code != kOk) return 0;
            break;
        }
        Activate_Prop_Sheet();
        Show_State(g);
    }
    auto grade = [](int index) {
        return index == kUser_Index ? kDin_User_Grade
                                    : Din_Grade_Of_List_Index(static_cast<unsigned>(index));
    };
    work.profile_grade = grade(g.profile_index);
    work.weld_grade = grade(g.weld_index);
    work.code_switch = g.code_index == 1 ? 1 : 0;
    if (work.code_switch == 1) work.weld_grade = work.profile_grade;
    Din_Grade_Block_Values(&work);
    Din_Store_Grade_Block(s, work);
    return 1;
}
