#include "pages/steel_grade_sheet.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "base/editions.h"
#include "base/text_utils.h"
#include "host/gfx/colour.h"
#include "material/alu_grades.h"
#include "material/steel_grade_lists.h"
#include "pages/widgets.h"
#include "sketch/field_states.h"
#include "sketch/screen_palette.h"
#include "views/view_items.h"

namespace {

constexpr int kEN_List_Length = Grade_Group::ordinary_count + 1 + Grade_Group::high_strength_count;
constexpr int kAlu_List_Length = kAluGradeRows;

// The list entries, rebuilt at every call; one table for editable and one
// for inactive placements, so that two placements of one page keep their
// own colours.
struct Entry_Tables {
    char         en_text[kEN_List_Length][16];
    char         din_text[kDINGradeCount][16];
    char         alu_text[kAlu_List_Length][20];
    Choice_Entry en[2][kEN_List_Length];
    Choice_Entry din[2][kDINGradeCount];
    Choice_Entry alu[2][kAlu_List_Length];
};

struct Sheet_State {
    int  instance = 0;
    bool clear_pending = false;
    bool ranges = false;
    int  position[kGrade_Sheet_Placements]{};
    int  derived[kGrade_Sheet_Placements]{};
    int  last_grade_position[kGrade_Sheet_Placements]{}; // the last position naming a grade
    int  overflow_position = 0; // placements beyond 30: derived at every call
};

Sheet_State  g_sheet;
Entry_Tables g_entries;

bool In(int v, int first, int count) {
    return count > 0 && v >= first && v < first + count;
}

bool In_Ranges(int v, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& r : ranges)
        if (v >= r.first && v <= r.second) return true;
    return false;
}

bool High_Strength(int grade) {
    return In(grade, Grade_Group::high_strength_first, Grade_Group::high_strength_count);
}
bool Flat_Product(int grade) {
    return In(grade, Grade_Group::flat_product_first, Grade_Group::flat_product_count);
}
bool Stainless(int grade) {
    return In(grade, Grade_Group::stainless_first, Grade_Group::stainless_count);
}

const Choice_Entry* Build_EN_Entries(bool editable) {
    const Screen_Palette& p = Screen_Colours();
    Choice_Entry*         e = g_entries.en[editable ? 1 : 0];
    for (int pos = 0; pos < kEN_List_Length; ++pos) {
        snprintf(g_entries.en_text[pos], sizeof g_entries.en_text[pos], "%s", "-----");
        e[pos] = {p.grey_192, g_entries.en_text[pos]};
    }
    for (int grade = 0; grade < kENGradeCount; ++grade) {
        const int pos = Grade_List_Position(grade);
        if (pos < 0 || pos >= kEN_List_Length) continue;
        snprintf(g_entries.en_text[pos], sizeof g_entries.en_text[pos], "%.15s",
                 EN_Grade_Name(0, grade));
        int colour = p.grey_192;
        if (editable)
            colour =
                In_Ranges(grade, {{4, 7}, {12, 14}, {18, 21}, {31, 34}}) ? p.brown_hint : p.green;
        e[pos].colour = colour;
    }
    return e;
}

const Choice_Entry* Build_DIN_Entries(bool editable) {
    const Screen_Palette& p = Screen_Colours();
    Init_DIN_Grade_List();
    Choice_Entry* e = g_entries.din[editable ? 1 : 0];
    for (int pos = 0; pos < kDINGradeCount; ++pos) {
        snprintf(g_entries.din_text[pos], sizeof g_entries.din_text[pos], "%.15s",
                 DIN_Grade_List[pos]);
        int colour = p.grey_192;
        if (editable)
            colour = pos == 3 || pos == 7 ? p.red : (pos >= 4 && pos <= 6 ? p.brown_hint : p.green);
        e[pos] = {colour, g_entries.din_text[pos]};
    }
    return e;
}

const Choice_Entry* Build_Alu_Entries(bool editable) {
    const Screen_Palette& p = Screen_Colours();
    Choice_Entry*         e = g_entries.alu[editable ? 1 : 0];
    for (int i = 0; i < kAlu_List_Length; ++i) {
        snprintf(g_entries.alu_text[i], sizeof g_entries.alu_text[i], "%.19s",
                 Alu_Grade_Designation(i));
        int colour = p.grey_192;
        if (editable)
            colour = In_Ranges(i, {{4, 7},
                                   {12, 16},
                                   {21, 23},
                                   {30, 35},
                                   {39, 44},
                                   {47, 50},
                                   {54, 54},
                                   {57, 63},
                                   {68, 74},
                                   {80, 80},
                                   {89, 91},
                                   {93, 94}})
                         ? p.brown_hint
                         : p.green;
        e[i] = {colour, g_entries.alu_text[i]};
    }
    return e;
}

// The placement's list position: derived from the record at the first build
// after a clear; a position that names no grade (the separator before a
// group) is not taken, the position before stays.
int* EN_Position(const Material_Data* m, int placement) {
    if (placement < 0 || placement >= kGrade_Sheet_Placements) {
        g_sheet.overflow_position = Grade_List_Position(m->grade);
        return &g_sheet.overflow_position;
    }
    int& pos = g_sheet.position[placement];
    int& last = g_sheet.last_grade_position[placement];
    if (!g_sheet.derived[placement]) {
        pos = Grade_List_Position(m->grade);
        last = pos;
        g_sheet.derived[placement] = 1;
    }
    if (pos >= 0 && pos < kEN_List_Length && EN_Grade_At_List_Position(pos) < 0)
        pos = last;
    else
        last = pos;
    return &pos;
}

// The drop-down list bound to *selection. The list turns a selection that it
// does not offer into its first entry when it is added; here such a selection
// stays as it is (the field shows no entry of the list), so that showing the
// sheet changes no record: only a choice of the user does.
void Add_Grade_List(int area, int x, int y, const Choice_Entry* entries, int font, int width,
                    int count, int* selection, int* cell) {
    const int kept = *selection;
    View_Area_Add_Choice_List(area, x, y, entries, font, width, count, selection, cell);
    *selection = kept;
}

struct Row_Colours {
    int label, unit;
};

// The form of a value row: the symbol and the positions of it and its
// subscript, the number field's position, format and clamp, the unit.
struct Value_Row_Form {
    const char* symbol;
    int         symbol_x, sub_x, field_x;
    const char* format;
    void (*clamp)(double* value);
    const char* unit;
};

constexpr Value_Row_Form kStrength_Row = {"f",    145, 151, 180, "%6.1f", Clamp_Non_Negative_Cb,
                                          "N/mm²"};
constexpr Value_Row_Form kModulus_Row = {"E",    145, 153, 164, "%8.1f", Clamp_Non_Negative_Cb,
                                         "N/mm²"};
constexpr Value_Row_Form kBeta_W_Row = {"\xBB", 145, 153, 180, "%6.2f", Clamp_Unit_Interval_Cb, ""};
constexpr Value_Row_Form kAlpha_T_Row = {"\xBA",    155, 163, 180, "%6.2f", Clamp_Non_Negative_Cb,
                                         "10   1/K"};

// One value row: label, symbol with its subscript, the number field and the unit.
void Value_Row(int area, int x, int y, const Value_Row_Form& form, const char* label,
               const char* sub, double* value, int colour, int unit_colour, int* cell) {
    const Screen_Palette& p = Screen_Colours();
    View_Area_Add_Text(area, x + 20, y, label, p.font_text, colour, 0);
    View_Area_Add_Text(area, x + form.symbol_x, y, form.symbol, p.font_text, colour, 0);
    View_Area_Add_Text(area, x + form.sub_x, y, sub, p.font_small, colour, 0);
    View_Area_Add_Number(area, x + form.field_x, y, value, form.format, p.font_text, colour, cell);
    View_Area_Set_Value_Callback(area, form.clamp);
    if (form.clamp == Clamp_Non_Negative_Cb) Refuse_Negative(area);
    View_Area_Add_Text(area, x + 245, y, form.unit, p.font_text, unit_colour, 0);
}

// A strength row: symbol "f" with the subscript, in N/mm².
void Strength_Row(int area, int x, int y, const char* label, const char* sub, double* value,
                  int colour, int unit_colour, int* cell) {
    Value_Row(area, x, y, kStrength_Row, label, sub, value, colour, unit_colour, cell);
}

struct Range_Block {
    const char* sub_y;
    const char* sub_u;
    const char* text;
};

const Range_Block kRanges_40[3] = {
    {"y,40", "u,40", "für Blechdicke max t ¾ 40 mm"},
    {"y,80", "u,80", "für Blechdicke 40 mm < max t ¾ 80 mm"},
    {"y,ý", "u,ý", "für Blechdicke max t > 80 mm"},
};
const Range_Block kRanges_8[3] = {
    {"y,8", "u,8", "für Blechdicke max t ¾ 8 mm"},
    {"y,20", "u,20", "für Blechdicke 8 mm < max t ¾ 20 mm"},
    {"y,ý", "u,ý", "für Blechdicke max t > 20 mm"},
};

// Red when the yield strength exceeds the tensile strength by more than 0.001.
int Tensile_Colour(double f_y, double f_u, int colour) {
    return f_y > f_u + 0.001 ? Screen_Colours().red : colour;
}

void User_Value_Rows(Material_Data* m, int area, int x, int& y, int h, int g, bool editable,
                     int colour, int mask) {
    const Screen_Palette& p = Screen_Colours();
    int*                  cell = Take_Sheet_Field_State(editable ? p.state_on : p.state_off);
    const int             value_colour = editable ? colour : p.grey_130;
    const int             unit_colour = editable ? p.grey_160 : p.grey_192;
    const bool            steel = m->kind != 2;
    const bool            ordinary = m->grade >= 0 && m->grade < Grade_Group::ordinary_count;
    if (steel && g_sheet.ranges &&
        (ordinary || High_Strength(m->grade) || Flat_Product(m->grade))) {
        const Range_Block* blocks = Flat_Product(m->grade) ? kRanges_8 : kRanges_40;
        double*            f_y[3] = {&m->f_y_1, &m->f_y_2, &m->f_y_3};
        double*            f_u[3] = {&m->f_u_1, &m->f_u_2, &m->f_u_3};
        for (int j = 0; j < 3; ++j) {
            Strength_Row(area, x, y, "char. Streckgrenze", blocks[j].sub_y, f_y[j], value_colour,
                         unit_colour, cell);
            y += h;
            Strength_Row(area, x, y, "char. Zugfestigkeit", blocks[j].sub_u, f_u[j],
                         Tensile_Colour(*f_y[j], *f_u[j], value_colour), unit_colour, cell);
            View_Area_Add_Text(area, x + 20, y + 12, blocks[j].text, p.font_small,
                               editable ? p.blue : value_colour, 0);
            y += h + g;
        }
    } else {
        Strength_Row(area, x, y, steel ? "char. Streckgrenze" : "0,2%-Dehngrenze",
                     steel ? "y" : "o", &m->f_y_1, value_colour, unit_colour, cell);
        y += h;
        Strength_Row(area, x, y, "char. Zugfestigkeit", "u", &m->f_u_1,
                     Tensile_Colour(m->f_y, m->f_u, value_colour), unit_colour, cell);
        y += h;
        // One pair for every thickness.
        m->f_y_2 = m->f_y_3 = m->f_y = m->f_y_1;
        m->f_u_2 = m->f_u_3 = m->f_u = m->f_u_1;
    }
    if (mask & kGrade_Sheet_Modulus_Row) {
        Value_Row(area, x, y, kModulus_Row, "E-Modul", "", &m->E, value_colour, unit_colour, cell);
        y += h;
    }
    if (mask & kGrade_Sheet_Beta_W_Row) {
        Value_Row(area, x, y, kBeta_W_Row, "Korrelationsbeiwert", "w", &m->beta_w, value_colour,
                  unit_colour, cell);
        y += h;
    }
    if (mask & kGrade_Sheet_Alpha_T_Row) {
        Value_Row(area, x, y, kAlpha_T_Row, "Temperaturkoeffizient", "T", &m->alpha_T, value_colour,
                  unit_colour, cell);
        View_Area_Add_Text(area, x + 258, y - 6, "-5", p.font_small, unit_colour, 0);
        y += h;
    }
}

} // namespace

void Steel_Grade_Sheet(Material_Data* m, int area, int x, int* y, int h, int g, int, int editable,
                       int colour, int mask) {
    if (m == nullptr || y == nullptr) return;
    const Screen_Palette& p = Screen_Colours();
    if (g_sheet.clear_pending) {
        for (int i = 0; i < kGrade_Sheet_Placements; ++i)
            g_sheet.position[i] = g_sheet.derived[i] = g_sheet.last_grade_position[i] = 0;
        g_sheet.clear_pending = false;
    }
    const bool on = editable != 0;
    const int  placement = g_sheet.instance;

    Take_Sheet_Field_State(on ? p.state_on : p.state_off);
    View_Area_Add_Text(area, x, *y, m->kind == 2 ? "Legierung" : "Stahlsorte", p.font_text,
                       on ? colour : p.grey_192, 0);

    int* list_cell = Take_Sheet_Field_State(on && m->user_values == 0 ? p.state_on : p.state_off);
    switch (m->kind) {
    case 0: {
        int*      pos = EN_Position(m, placement);
        const int count = Code_Edition_Flag ? kEN_List_Length : Grade_Group::ordinary_count;
        // A position beyond the entries of the edition in force whose grade the
        // check has replaced (a grade of the 2025 edition under the older one)
        // follows the record, so that the list does not give the grade back.
        if (*pos >= count && EN_Grade_At_List_Position(*pos) != m->grade)
            *pos = Grade_List_Position(m->grade);
        const Choice_Entry* entries = Build_EN_Entries(on);
        Add_Grade_List(area, x + 80, *y, entries, p.font_text, 12, count, pos, list_cell);
        const char* name = EN_Grade_Name(0, m->grade);
        if ((*pos < 0 || *pos >= count) && *name) {
            // A grade that the list does not offer: its name stands in the field.
            const int shown = Grade_List_Position(m->grade);
            View_Area_Add_Text(area, x + 80, *y, name, p.font_text,
                               shown >= 0 ? entries[shown].colour
                               : on       ? colour
                                          : p.grey_192,
                               0);
        }
        // The grade follows the list position.
        const int grade = EN_Grade_At_List_Position(*pos);
        if (grade >= 0) m->grade = grade;
        break;
    }
    case 1:
        Add_Grade_List(area, x + 80, *y, Build_DIN_Entries(on), p.font_text, 12, kDINGradeCount,
                       &m->grade, list_cell);
        break;
    case 2:
        Add_Grade_List(area, x + 80, *y, Build_Alu_Entries(on), p.font_text, 16, kAlu_List_Length,
                       &m->grade, list_cell);
        break;
    default: break;
    }

    int*       cell = Take_Sheet_Field_State(on ? p.state_on : p.state_off);
    const int  label_colour = on ? colour : p.grey_192;
    const bool steel = m->kind == 0 || m->kind == 1;
    View_Area_Add_Check(area, steel ? x + 242 : x + 265, *y, "Vorgabe", p.font_text, label_colour,
                        &m->user_values, cell);
    if (steel) {
        if (Stainless(m->grade))
            View_Area_Add_Text(area, x + 307, *y, "Edelstahl", p.font_small, p.brown_hint, 0);
        else if (High_Strength(m->grade)) {
            View_Area_Add_Text(area, x + 307, *y - 5, "hochfester", p.font_small, p.brown_hint, 0);
            View_Area_Add_Text(area, x + 307, *y + 4, "Stahl", p.font_small, p.brown_hint, 0);
        } else if (Flat_Product(m->grade))
            View_Area_Add_Text(area, x + 307, *y, "Flacherzeugnis", p.font_small, p.brown_hint, 0);
    }

    // "Kennung": the field edits the record's 25 characters in place.
    View_Area_Add_Text(area, x, *y + h, "Kennung", p.font_text, label_colour, 0);
    if (strlen(m->label) < kMaterialLabelWidth) Pad_To_Width(m->label, kMaterialLabelWidth + 1);
    m->label[kMaterialLabelWidth] = '\0';
    View_Area_Add_String(area, x + 80, *y + h, m->label, p.font_text, label_colour, cell);
    View_Area_Set_String_Length(area, kMaterialLabelWidth);
    *y += 2 * h;

    if (m->user_values != 0) User_Value_Rows(m, area, x, *y, h, g, on, colour, mask);

    Take_Sheet_Field_State(on ? p.state_on : p.state_off);
    ++g_sheet.instance;
}

void Steel_Grade_Sheet_Ranges(Material_Data* m, int area, int x, int* y, int h, int g, int unused,
                              int editable, int colour, int mask) {
    const bool saved = g_sheet.ranges;
    g_sheet.ranges = true;
    Steel_Grade_Sheet(m, area, x, y, h, g, unused, editable, colour, mask);
    g_sheet.ranges = saved;
}

void Set_Grade_Sheet_Instance(int n) {
    g_sheet.instance = n;
}

void Clear_Grade_Sheet_Flag() {
    g_sheet.clear_pending = true;
}

int Grade_Sheet_Position(int placement) {
    if (placement < 0 || placement >= kGrade_Sheet_Placements) return -1;
    return g_sheet.position[placement];
}

void Reset_Grade_Sheet_State() {
    g_sheet = Sheet_State{};
}
