#include "nad/nad_ec3_sheets.h"

#include <string>
#include <utility>

#include "host/gfx/colour.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_file.h"
#include "nad/nad_host.h"
#include "nad/nad_set.h"
#include "nad/nad_sheet_fields.h"
#include "views/screen_utils.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

// The sections of the two sheets.
enum Section_Id { kSec_1_1, kSec_1_2, kSec_1_8, kSec_1_5, kSec_1_9, kSec_6, kSec_Count };

constexpr int kOpen_At_Start[kSec_Count] = {1, 0, 1, 0, 0, 0};

// Open flags of the sections, kept for the run.
int g_open[kSec_Count] = {1, 0, 1, 0, 0, 0};
// A section was opened or closed since the sheet was built.
int g_sections_changed = 0;

// The sheet of the last NAD_EC3_Sheet call, built again when a section
// opens or closes.
int           g_sheet_area = -1;
NAD_EC3_Part* g_sheet_part = nullptr;
int           g_sheet_editable = 0;

// Activity of the value fields; the items point at these.
int        g_fields1_on = 0;  // EN 1993-1-1 / -1-2 values: the sheet is editable
int        g_fields8_on = 0;  // EN 1993-1-8 ... values
int        g_f_on = 0;        // f: editable and f given
int        g_kc_table_on = 0; // the k_c radio buttons: editable and f not given
int        g_kc_on = 0;       // k_c: editable, f not given, k_c not from table 6.6
NAD_EC3_1* g_rec1 = nullptr;  // the record whose switches these follow

// The remembered centre of the edit sheet (negative: not shown yet).
int g_edit_cx = -1, g_edit_cy = -1;

constexpr int kBand_Left = 4, kBand_Right = 382;
constexpr int kRow_Step = 18;
// Texts of the parameter column: the small font, so that they fit between
// x 67 and the explanation cell at x 200.
constexpr int kParam_Font = 0x1002;

void Update_Dependent_Switches() {
    const NAD_EC3_1* r = g_rec1;
    g_f_on = g_fields1_on && r != nullptr && r->f_given ? 1 : 0;
    g_kc_table_on = g_fields1_on && r != nullptr && !r->f_given ? 1 : 0;
    g_kc_on = g_kc_table_on && !r->kc_from_table ? 1 : 0;
}

// Value callback of f given and of the k_c radio buttons.
void Switch_Changed(int) {
    Update_Dependent_Switches();
}

// Value callback of the section check boxes.
void Section_Toggled(int) {
    g_sections_changed = 1;
}

// Adds the rows of a sheet from y on.
struct Rows {
    int  area;
    int  y;
    int* on; // activity of the value fields
    int  band, cell, grey;
};

Rows Start_Rows(int area, int y, int* on) {
    return {area,
            y,
            on,
            Nearest_RGB_Color(205, 254, 244),
            Nearest_RGB_Color(234, 255, 251),
            Nearest_RGB_Color(192, 192, 192)};
}

void Text(const Rows& b, int x, int y, const char* text, int font, int colour = BLACK_CI) {
    View_Area_Add_Text(b.area, x, y, text, font, colour, 0);
}

// A text with a subscript right behind it (the subscript font, 3 pixels low).
void Text_Sub(const Rows& b, int x, int y, const char* text, int font, const char* sub,
              int colour = BLACK_CI) {
    Text(b, x, y, text, font, colour);
    Text(b, x + Text_Width_In_Font(text, font) + 1, y + 3, sub, 0x1002, colour);
}

// The band of a section with its open check box. Open: the head row below
// it, and true; closed: the position of the next band, and false.
bool Section(Rows& b, int id, const char* title) {
    View_Area_Add_Box(b.area, kBand_Left, b.y - 13, kBand_Right, b.y + 6, b.band);
    View_Area_Add_Check(b.area, 26, b.y, title, 0x11000, BLACK_CI, &g_open[id], nullptr);
    View_Area_Set_Value_Callback(b.area, Section_Toggled);
    b.y += 30;
    if (!g_open[id]) return false;
    Text(b, 10, b.y, "Kapitel", 0x11000);
    Text(b, 67, b.y, "Parameter", 0x11000);
    Text(b, 206, b.y, "Erläuterung", 0x11000);
    View_Area_Add_Line(b.area, kBand_Left, b.y + 6, kBand_Right, b.y + 6, BLACK_CI);
    b.y += 24;
    return true;
}

// The space between an open section's last row and the next band.
void End_Section(Rows& b) {
    b.y += 12;
}

// A value row: its two coloured cells, the chapter and the explanation. The
// row's baseline; the next row comes 18 pixels lower.
int Row(Rows& b, const char* chapter, const char* explanation) {
    const int y = b.y;
    View_Area_Add_Box(b.area, kBand_Left, y - 13, 56, y + 4, b.cell);
    View_Area_Add_Box(b.area, 200, y - 13, kBand_Right, y + 4, b.cell);
    if (chapter && *chapter) Text(b, 10, y, chapter, 0x1000);
    if (explanation && *explanation) Text(b, 206, y, explanation, 0x1002);
    b.y += kRow_Step;
    return y;
}

// A symbol at x 67 with its subscript at x 75.
void Symbol(const Rows& b, int y, const char* symbol, const char* sub, int x = 67) {
    Text(b, x, y, symbol, 0x1000);
    if (sub) Text(b, x + 8, y + 3, sub, 0x1002);
}

// An edit that leaves a value the checks cannot use is taken back: partial
// factors and the other factors divide resistances or enter roots, so they
// must be positive (minimum 0: above 0); a bow imperfection is e0/L =
// 1/value, whose denominator must be at least 1 (minimum) and fit its field
// (maximum; 0 no upper limit).
void Field(const Rows& b, int x, int y, double* value, const char* format, int* on,
           double minimum = 0.0, double maximum = 0.0) {
    NAD_Field_Limits limits;
    limits.lower = minimum;
    limits.lower_closed = minimum > 0.0;
    limits.upper = maximum;
    limits.has_upper = maximum > 0.0;
    NAD_Sheet_Number(b.area, x, y, value, format, on, limits);
}

// A bow imperfection 1/value: "1/" in front of the field of the denominator,
// so that the field's text is a number the editor reads back. The field
// shows three digits, so the denominator stays within 1 .. 999.
void Denominator_Field(const Rows& b, int x, int y, double* value) {
    Text(b, x, y, "1/", 0);
    // The field's frame begins 7 pixels left of it, 2 after the text's cell,
    // and ends clear of the next column 60 pixels on.
    Field(b, x + Text_Width_In_Font("1/", 0) + 9, y, value, "%-3.0f", b.on, 1.0, 999.0);
}

// A partial-factor row: gamma with its subscript, the value, the meaning.
void Factor(Rows& b, const char* sub, double* value, const char* explanation) {
    const int y = Row(b, "", explanation);
    Symbol(b, y, "└", sub);
    Field(b, 136, y, value, "%5.2f", b.on);
}

bool Shown(int rule) {
    return NAD_EC3_Show_Flag(rule) != 0;
}

} // namespace

void NAD_EC3_1_Sheet(int area, int* y, NAD_EC3_1* r, int editable) {
    if (!y || !r || !View_Area_Slot(area)) return;
    NAD_EC3_Print_Selection();
    g_rec1 = r;
    g_fields1_on = editable ? 1 : 0;
    Update_Dependent_Switches();
    Rows b = Start_Rows(area, *y, &g_fields1_on);

    if (Section(b, kSec_1_1, "EN 1993-1-1 (Eurocode 3, Grundnorm)")) {
        if (Shown(10)) {
            static const char* const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                                   "Knicklinie c", "Knicklinie d"};
            int                      ry = Row(b, "5.3.2", "Imperfektionen für die");
            Text(b, 67, ry, " elastisch   plastisch", kParam_Font);
            ry = Row(b, "(3)b)", "Tragwerksberechnung");
            // "e0/L" over both columns: "e", the subscript, "/L" by their widths.
            for (const int x : {76, 136}) {
                Text_Sub(b, x, ry, "e", 0x1000, "0");
                Text(b, x + Text_Width_In_Font("e", 0x1000) + Text_Width_In_Font("0", 0x1002) + 2,
                     ry, "/L", 0x1000);
            }
            Row(b, "", "eingeprägte Vorkrümmung von");
            Row(b, "", "Bauteilen");
            for (int i = 0; i < 5; ++i) {
                ry = Row(b, "", kCurves[i]);
                Denominator_Field(b, 76, ry, &r->e0_elastic[i]);
                Denominator_Field(b, 136, ry, &r->e0_plastic[i]);
            }
        }
        if (Shown(0) || Shown(5)) Row(b, "6.1", "Allgemeines");
        if (Shown(0)) {
            int ry = Row(b, "(1)", "Teilsicherheitsbeiwerte für");
            if (!Shown(2)) Text(b, 67, ry, "ständige und vorüber-", kParam_Font);
            ry = Row(b, "", "Baustahl");
            if (!Shown(2)) Text(b, 67, ry, "gehende Situation", kParam_Font);
            Factor(b, "M0", &r->gamma_M0, "Querschnittsversagen");
            Factor(b, "M1", &r->gamma_M1, "Stabilitätsversagen");
            if (Shown(1)) {
                Factor(b, "M2", &r->gamma_M2, "Bruchversagen infolge Zug");
                if (Shown(2)) {
                    Row(b, "", "Beanspruchbarkeit von Schraube,");
                    Row(b, "", "Schweißnaht, Blech auf Lochleibung");
                }
            }
            if (Shown(4)) {
                ry = Row(b, "", "");
                Text(b, 67, ry, "außergewöhnliche", kParam_Font);
                ry = Row(b, "", "");
                Text(b, 67, ry, "Situation", kParam_Font);
                Factor(b, "M0", &r->gamma_M0_acc, "Querschnittsversagen");
                Factor(b, "M1", &r->gamma_M1_acc, "Stabilitätsversagen");
                if (Shown(1)) Factor(b, "M2", &r->gamma_M2_acc, "Bruchversagen infolge Zug");
            }
        }
        if (Shown(5)) {
            // 6.3.2.2(2): whether f modifies chi_LT.
            int ry = Row(b, "6.3.2.2", "Biegedrillknicken");
            Text(b, 67, ry, "Faktor f zur Modifizierung", kParam_Font);
            ry = Row(b, "(2)", "Allgemeiner Fall");
            Text_Sub(b, 67, ry, "von ╝", kParam_Font, "LT");
            Text(b,
                 67 + Text_Width_In_Font("von ╝", kParam_Font) + Text_Width_In_Font("LT", 0x1002) +
                     5,
                 ry, "ansetzen", kParam_Font);
            View_Area_Add_Check(area, 62, ry, nullptr, 0x1000, BLACK_CI, &r->chi_LT_modified,
                                &g_fields1_on);
            // 6.3.2.3(1): eq. (6.57).
            Row(b, "6.3.2.3", "Biegedrillknicken gewalzter oder");
            Row(b, "(1)", "gleichartig geschweißter Querschnitte");
            ry = Row(b, "", "Schlankheitsgrad Gl. (6.57)");
            Symbol(b, ry, "┼", "LT,0");
            Field(b, 136, ry, &r->lambda_LT0, "%5.2f", &g_fields1_on);
            ry = Row(b, "", "Korrekturfaktor Gl. (6.57)");
            Symbol(b, ry, "╗", nullptr);
            Field(b, 136, ry, &r->beta, "%5.2f", &g_fields1_on);
            // 6.3.2.3(2): f given, or f from k_c.
            ry = Row(b, "(2)", "");
            Text_Sub(b, 206, ry, "Abminderungsfaktor ╝", 0x1002, "LT");
            View_Area_Add_Check(area, 87, ry, "Faktor f vorgeben", 0x1000, BLACK_CI, &r->f_given,
                                &g_fields1_on);
            View_Area_Set_Value_Callback(area, Switch_Changed);
            ry = Row(b, "", "");
            Symbol(b, ry, "f", nullptr);
            Field(b, 136, ry, &r->f, "%5.3f", &g_f_on);
            ry = Row(b, "(2)", "");
            Text_Sub(b, 206, ry, "Abminderungsfaktor ╝", 0x1002, "LT");
            View_Area_Add_Radio(area, 87, ry, "aus Tabelle 6.6", 0x1000, BLACK_CI, 1,
                                &r->kc_from_table, &g_kc_table_on);
            View_Area_Set_Value_Callback(area, Switch_Changed);
            ry = Row(b, "", "");
            Text_Sub(b, 206, ry, "Korrekturbeiwert k", 0x1002, "c");
            View_Area_Add_Radio(area, 87, ry, "k   vorgeben", 0x1000, BLACK_CI, 0,
                                &r->kc_from_table, &g_kc_table_on);
            View_Area_Set_Value_Callback(area, Switch_Changed);
            Text(b, 87 + Text_Width_In_Font("k", 0x1000) + 1, ry + 3, "c", 0x1002, b.grey);
            ry = Row(b, "", "");
            Symbol(b, ry, "k", "c");
            Field(b, 136, ry, &r->kc, "%5.3f", &g_kc_on);
        }
        End_Section(b);
    }
    if (Shown(9) && Section(b, kSec_1_2, "EN 1993-1-2 (Eurocode 3, Brandfall)")) {
        Row(b, "2.3", "Mechanisches Verhalten");
        const int ry = Row(b, "(1)", "Materialsicherheit (Brandfall)");
        Symbol(b, ry, "└", "M,fi");
        Field(b, 136, ry, &r->gamma_M_fi, "%5.2f", &g_fields1_on);
        End_Section(b);
    }
    *y = b.y;
}

void NAD_EC3_8_Sheet(int area, int* y, NAD_EC3_8* r, int editable) {
    if (!y || !r || !View_Area_Slot(area)) return;
    NAD_EC3_Print_Selection();
    g_fields8_on = editable ? 1 : 0;
    Rows b = Start_Rows(area, *y, &g_fields8_on);

    // Unlike its printout, the EN 1993-1-8 section also needs rule 2.
    if (Shown(0) && Shown(2) && Shown(3) &&
        Section(b, kSec_1_8, "EN 1993-1-8 (Eurocode 3, Anschlüsse)")) {
        Row(b, "2.2", "Allgemeine Anforderungen");
        Row(b, "(2)", "Teilsicherheitsbeiwerte für");
        Row(b, "", "Anschlüsse");
        Factor(b, "M3", &r->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
        Factor(b, "M3,ser", &r->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
        Factor(b, "M4", &r->gamma_M4, "Injektionsschrauben");
        Factor(b, "M6,ser", &r->gamma_M6_ser, "Bolzen (GZG)");
        Factor(b, "M7", &r->gamma_M7, "Vorspannung hochfester Schrauben");
        Factor(b, "M5", &r->gamma_M5, "Hohlprofile in Fachwerken");
        Factor(b, "Mu", &r->gamma_Mu, "Verankerung");
        End_Section(b);
    }
    if (Shown(6) && Section(b, kSec_1_5, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)")) {
        Row(b, "3.3", "Schubverzerrungen");
        int ry = Row(b, "(1)", "Anmerkungen");
        Text(b, 67, ry, "Anmerk.", kParam_Font);
        View_Area_Add_Radio(area, 142, ry, "2", 0x1000, BLACK_CI, 2, &r->shear_lag_note,
                            &g_fields8_on);
        View_Area_Add_Radio(area, 182, ry, "3", 0x1000, BLACK_CI, 3, &r->shear_lag_note,
                            &g_fields8_on);
        Row(b, "5.1", "Schubbeulen");
        ry = Row(b, "(2)", "Beiwert");
        Symbol(b, ry, "┴", nullptr);
        Field(b, 136, ry, &r->eta, "%5.2f", &g_fields8_on);
        End_Section(b);
    }
    if (Shown(7) && Section(b, kSec_1_9, "EN 1993-1-9 (Eurocode 3, Ermüdung)")) {
        // gamma_Mf: low consequence damage-tolerant, safe-life, then high
        // consequence damage-tolerant, safe-life.
        int ry = Row(b, "3", "Bemessungskonzepte");
        Text(b, 67, ry, "     Schadensfolgen       ", kParam_Font);
        ry = Row(b, "(7)", "Teilsicherheitsbeiwerte für");
        Text(b, 67, ry, "  niedrig             hoch", kParam_Font);
        Row(b, "", "die Ermüdungsfestigkeit");
        ry = Row(b, "", "Schadenstoleranz");
        Symbol(b, ry, "└", "Mf", 37);
        Field(b, 67, ry, &r->gamma_Mf[0], "%5.2f", &g_fields8_on);
        Field(b, 136, ry, &r->gamma_Mf[2], "%5.2f", &g_fields8_on);
        ry = Row(b, "", "Versagen ohne Vorankündigung");
        Symbol(b, ry, "└", "Mf", 37);
        Field(b, 67, ry, &r->gamma_Mf[1], "%5.2f", &g_fields8_on);
        Field(b, 136, ry, &r->gamma_Mf[3], "%5.2f", &g_fields8_on);
        End_Section(b);
    }
    if (Shown(8) && Section(b, kSec_6, "EN 1993-6 (Eurocode 3, Kranbahnen)")) {
        Row(b, "7.5", "Elastisches Verhalten");
        const int ry = Row(b, "(1)", "Materialsicherheit (GZG)");
        Symbol(b, ry, "└", "M,ser");
        Field(b, 136, ry, &r->gamma_M_ser, "%5.2f", &g_fields8_on);
        End_Section(b);
    }
    *y = b.y;
}

int NAD_EC3_Sheet(int area, NAD_EC3_Part* part, int editable) {
    if (!part || !View_Area_Slot(area)) return -1;
    g_sheet_area = area;
    g_sheet_part = part;
    g_sheet_editable = editable;
    g_sections_changed = 0;
    View_Area_Clear(area);
    int y = 20;
    NAD_EC3_1_Sheet(area, &y, &part->ec3_1, editable);
    NAD_EC3_8_Sheet(area, &y, &part->ec3_8, editable);
    View_Area_Layout(area);
    return 0;
}

int NAD_EC3_Sheet_Refresh(int area) {
    if (!g_sections_changed) return 0;
    g_sections_changed = 0;
    if (area != g_sheet_area || !g_sheet_part || !View_Area_Slot(area)) return 0;
    NAD_EC3_Sheet(area, g_sheet_part, g_sheet_editable);
    return 1;
}

namespace {

constexpr int kCode_Area = 1;
constexpr int kCode_Ok = 2;
constexpr int kCode_Cancel = 3;

// The file number of the active set's catalogue entry; 0 for a built-in set
// and for a name the catalogue does not hold.
int Active_File_Number() {
    const std::string active = NAD_Active_Name();
    for (int i = 0; i < NAD_Catalogue_Count(); ++i) {
        const NAD_Catalogue_Entry* e = NAD_Catalogue_Get(i);
        if (e->name == active) return e->file_number;
    }
    return 0;
}

} // namespace

int NAD_EC3_Edit_Sheet() {
    if (NAD_Refresh_Mode() || !Screen_Is_Open()) return 0;
    NAD_EC3_Part* active = NAD_Get_EC3();
    const int     file_number = Active_File_Number();
    const int     editable = file_number > 0 ? 1 : 0;
    // The sheet works on a copy: cancel leaves the set as it was.
    NAD_EC3_Part work = *active;

    Default_Sheet_Centre(&g_edit_cx, &g_edit_cy);
    const auto [x1, y1, x2, y2] = Place_Sheet_At_Centre(&g_edit_cx, &g_edit_cy, 215, 214, 280, 279);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Parameter EN 1993", 16, 1);
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    const int cancel = Add_Single_Button_to_PS(16, h - 35, 1, SYMBOLIC_BREAK_RASTER, kCode_Cancel);
    Add_Single_Button_to_PS(w - 48, h - 35, 1, SYMBOLIC_OK_RASTER, kCode_Ok);
    Set_Windows_Break_Button(kCode_Cancel);
    Set_Windows_OK_Button(kCode_Ok);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    // The area with its slider right of it; presses on the slider stay with
    // the sheet.
    Add_Escape_Area_to_PS(x1 + 10, y1 + 35, x2 - 27, y2 - 45, 0, kCode_Area);
    const int area = View_Area_Open(x1 + 10, y1 + 35, x2 - 10, y2 - 45, 0, 1);
    if (area < 0) {
        Undefine_Prop_Sheet();
        return 0;
    }
    NAD_EC3_Sheet(area, &work, editable);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();

    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kCode_Area) {
            if (M_LEFT) View_Area_Handle_Event(area);
            NAD_EC3_Sheet_Refresh(area);
            continue;
        }
        if (code != kCode_Ok && code != kCode_Cancel && code != 0) continue;
        // 0: no more events can come; the sheet ends as cancelled.
        Follow_Sheet_Drag(&g_edit_cx, &g_edit_cy);
        View_Area_Close(area);
        Undefine_Prop_Sheet();
        g_sheet_area = -1;
        g_sheet_part = nullptr;
        g_rec1 = nullptr;
        if (code != kCode_Ok || !editable) return 0;
        NAD_EC3_1_Copy(&active->ec3_1, &work.ec3_1);
        NAD_EC3_8_Copy(&active->ec3_8, &work.ec3_8);
        const int saved = NAD_User_Set_Save(file_number, &Active_NAD_Set);
        if (saved == -2) return -1; // a newer program's set: the user was told
        if (saved != 0) {
            NAD_Warn_User("Der Parametersatz konnte nicht gespeichert werden.");
            return -1;
        }
        return 1;
    }
}

void NAD_EC3_Sheets_Reset() {
    for (int i = 0; i < kSec_Count; ++i) g_open[i] = kOpen_At_Start[i];
    g_sections_changed = 0;
    g_sheet_area = -1;
    g_sheet_part = nullptr;
    g_rec1 = nullptr;
    g_edit_cx = g_edit_cy = -1;
    NAD_Sheet_Fields_Clear();
}

int NAD_EC3_Section_Open(int section) {
    return section >= 0 && section < kSec_Count ? g_open[section] : 0;
}
