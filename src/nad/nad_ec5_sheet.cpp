#include "nad/nad_ec5_sheet.h"

#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_sheet_fields.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

int           g_row_colour = -1, g_title_colour = -1; // fixed on the first call
int           g_edit = 0;                             // fields, radio buttons and data check boxes
int           g_kcr_edit = 0;                         // the k_cr fields: editable and k_cr_method 1
int           g_kcr_check = 0;                        // the NA-DE k_cr check box: k_cr_method 2
NAD_EC5_Part* g_shown = nullptr;                      // the record of the check-box callback
int           g_open[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
int           g_always = 1; // the section check boxes are always enabled

constexpr int kHeadFont = 0x11000, kSymbolFont = 0x1000, kSmallFont = 0x1002, kSourceFont = 0x41006,
              kSheetHeadFont = 0x21004;

const char* const kPicture = "NAD\\EC5MorvaNads.bmp";

struct Cell {
    int w, h, y;
};
const Cell kCells[9] = {{368, 130, 0},   {368, 95, 142},  {368, 60, 244},
                        {368, 105, 310}, {368, 123, 418}, {376, 157, 540},
                        {376, 129, 700}, {376, 112, 832}, {376, 109, 940}};
int        g_cell_number[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

void Text(int a, int x, int y, const char* text, int font) {
    View_Area_Add_Text(a, x, y, text, font, BLACK_CI, 0);
}

void Picture(int a, int cell, int x1, int y1, int x2, int y2) {
    View_Area_Add_Owner_Draw(a, x1, y1, x2, y2, &g_cell_number[cell - 1], NAD_Ec5_Paint_Cell);
}

NAD_Field_Limits Divisor() {
    NAD_Field_Limits l;
    l.lower = 1.0;
    l.lower_closed = true;
    l.upper = 999.0;
    l.has_upper = true;
    return l;
}

void Factor(int a, int x, int y, double* v, const char* format = "%4.2f") {
    NAD_Sheet_Number(a, x, y, v, format, &g_edit, NAD_Positive());
}

void Value(int a, int x, int y, double* v, int* on = &g_edit, const char* format = "%4.2f") {
    NAD_Sheet_Number(a, x, y, v, format, on, NAD_Non_Negative());
}

void Check(int a, int x, int y, const char* text, int font, int* bound) {
    View_Area_Add_Check(a, x, y, text, font, BLACK_CI, bound, &g_edit);
}

// The title bar of section s (1 to 9) at y; whether it is unfolded.
bool Title(int a, int y, int s, const char* title) {
    View_Area_Add_Box(a, 4, y - 13, 382, y + 6, g_title_colour);
    View_Area_Add_Check(a, 26, y, title, kHeadFont, BLACK_CI, &g_open[s - 1], &g_always);
    return g_open[s - 1] != 0;
}

void Material_Factors(int a, int y, NAD_EC5_Part* r) {
    Picture(a, 5, 16, y + 13, 410, y + 153);
    Factor(a, 201, y + 49, &r->gamma_M_solid);
    Factor(a, 201, y + 71, &r->gamma_M_glulam);
    Factor(a, 201, y + 125, &r->gamma_M_accidental);
    Picture(a, 8, 17, y + 148, 410, y + 288);
    Factor(a, 201, y + 183, &r->gamma_M_fire);
}

void Modification_Factors(int a, int y, NAD_EC5_Part* r) {
    Text(a, 16, y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", kSourceFont);
    Picture(a, 1, 16, y + 35, 410, y + 175);
    for (int d = 0; d < 5; ++d)
        for (int c = 0; c < 3; ++c) Factor(a, 94 + 54 * c, y + 86 + 18 * d, &r->k_mod[d][c]);
    Text(a, 16, y + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", kSourceFont);
    Picture(a, 2, 16, y + 195, 410, y + 285);
    Check(a, 38, y + 208, "                                   ", kSmallFont, &r->na1_index_b);
}

void Deformation_Factors(int a, int y, NAD_EC5_Part* r) {
    Text(a, 16, y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", kSourceFont);
    Picture(a, 3, 16, y + 35, 410, y + 175);
    for (int c = 0; c < 3; ++c) Value(a, 92 + 54 * c, y + 87, &r->k_def[c]);
}

void Deflection_Limits(int a, int y, NAD_EC5_Part* r) {
    Text(a, 16, y + 25, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:", kSourceFont);
    Picture(a, 4, 16, y + 35, 410, y + 140);
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 2; ++c)
            NAD_Sheet_Number(a, 106 + 64 * c, y + 90 + 21 * i, &r->deflection_limits[i][c], "%3.0f",
                             &g_edit, Divisor());
}

void Crack_Factor(int a, int y, NAD_EC5_Part* r) {
    Picture(a, 6, 16, y + 10, 410, y + 170);
    View_Area_Add_Radio(a, 114, y + 73, "        ", kSymbolFont, BLACK_CI, 1, &r->k_cr_method,
                        &g_edit);
    View_Area_Add_Radio(a, 114, y + 116, "        ", kSymbolFont, BLACK_CI, 2, &r->k_cr_method,
                        &g_edit);
    Value(a, 187, y + 72, &r->k_cr_solid, &g_kcr_edit);
    Value(a, 187, y + 90, &r->k_cr_other, &g_kcr_edit);
}

void Torsion(int a, int y, NAD_EC5_Part* r) {
    Picture(a, 9, 16, y + 10, 410, y + 170);
    Value(a, 290, y + 90, &r->k_shape_factor);
    Factor(a, 290, y + 108, &r->k_shape_max);
}

void Net_Deflection(int a, int y, NAD_EC5_Part* r) {
    Picture(a, 7, 16, y + 10, 410, y + 140);
    View_Area_Add_Radio(a, 160, y + 94, "                  ", kSymbolFont, BLACK_CI, 1,
                        &r->wnet_method, &g_edit);
    View_Area_Add_Radio(a, 160, y + 115, "                  ", kSymbolFont, BLACK_CI, 2,
                        &r->wnet_method, &g_edit);
}

void Buckling_Factor(int a, int y, NAD_EC5_Part* r) {
    Text(a, 16, y + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)",
         kSourceFont);
    Text(a, 16, y + 45, "Faktor                   (nur für Brettschichtholz)", kSymbolFont);
    Value(a, 76, y + 45, &r->ltb_factor);
}

// A chapter row: the chapter in the symbol font, its explanation in the
// small one.
void Chapter(int a, int y, const char* chapter, const char* explanation) {
    NAD_Ec5_Sheet_Row(a, y, 23, chapter, nullptr, nullptr, kSymbolFont);
    Text(a, 206, y, explanation, kSmallFont);
}

// A row below a chapter: the paragraph in the symbol font, parameter and
// explanation in the small one.
void Sub_Row(int a, int y, int h, const char* paragraph, const char* parameter,
             const char* explanation) {
    NAD_Ec5_Sheet_Row(a, y, h, paragraph, nullptr, nullptr, kSymbolFont);
    if (parameter) Text(a, 67, y, parameter, kSmallFont);
    if (explanation) Text(a, 206, y, explanation, kSmallFont);
}

// The check box of an annex row at y.
void Annex_Check(int a, int y, int* bound) {
    Check(a, 62, y, "", kSmallFont, bound);
}

// A partial-factor row: gamma with the index M, the field and the material.
void Gamma_Row(int a, int y, const char* material, double* value) {
    Sub_Row(a, y, 18, nullptr, nullptr, material);
    Text(a, 67, y, "└", kSymbolFont);
    Text(a, 75, y + 2, "M", kSmallFont);
    Factor(a, 136, y, value, "%5.2f");
}

void Kcr_Row(int a, int y, const char* explanation, double* value) {
    Sub_Row(a, y, 18, nullptr, nullptr, explanation);
    Text(a, 67, y, "k", kSymbolFont);
    Text(a, 75, y + 2, "cr", kSmallFont);
    Value(a, 136, y, value, &g_kcr_edit, "%5.2f");
}

void Annex_Table(int a, int y, NAD_EC5_Part* r) {
    NAD_Ec5_Sheet_Row(a, y + 34, 11, nullptr, nullptr, nullptr, kHeadFont);
    NAD_Ec5_Sheet_Row(a, y + 45, 30, "Kapitel", "Parameter", "Erläuterung", kHeadFont);
    View_Area_Add_Line(a, 4, y + 51, 382, y + 51, BLACK_CI);
    Chapter(a, y + 75, "2.3.1.2", "Zuordnung von Einwirkungen zu");
    Sub_Row(a, y + 98, 18, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer");
    Annex_Check(a, y + 98, &r->use_table_na1);
    Chapter(a, y + 121, "2.4.1", "Teilsicherheitsbeiwerte");
    Gamma_Row(a, y + 144, "Vollholz", &r->gamma_M_solid);
    Text(a, 10, y + 144, "Tab. 2.3", kSmallFont);
    const struct {
        const char* material;
        double*     value;
    } rows[] = {{"Brettschichtholz", &r->gamma_M_glulam},
                {"Brettsperrholz", &r->gamma_M_clt},
                {"LVL, Sperrholz, OSB", &r->gamma_M_lvl},
                {"Spanplatten", &r->gamma_M_particleboard},
                {"Harte Faserplatten", &r->gamma_M_hard_fibreboard},
                {"Mittelharte Faserplatten", &r->gamma_M_medium_fibreboard},
                {"MDF-Faserplatten", &r->gamma_M_mdf},
                {"Weiche Faserplatten", &r->gamma_M_soft_fibreboard},
                {"Verbindungen", &r->gamma_M_connections},
                {"Nagelplatten", &r->gamma_M_punched_plates},
                {"Außergewöhnliche Kombinationen", &r->gamma_M_accidental}};
    int g = y + 162;
    for (const auto& row : rows) {
        Gamma_Row(a, g, row.material, row.value);
        g += 18;
    }
    if (r->variant == 0) {
        Chapter(a, y + 360, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
        Kcr_Row(a, y + 383, "Voll- und Brettschichtholz", &r->k_cr_solid);
        Text(a, 10, y + 383, "(2)", kSymbolFont);
        Kcr_Row(a, y + 401, "Andere", &r->k_cr_other);
        return;
    }
    Gamma_Row(a, y + 360, "Stahl in Verbindungen", &r->gamma_M_steel_in_connections);
    Gamma_Row(a, y + 378, "Gipskarton, etc.", &r->gamma_M_plasterboard);
    const struct {
        int         at;
        const char *chapter, *meaning, *paragraph, *parameter, *explanation;
        int*        bound;
    } switches[] = {
        {396, "3.1.3", "Modifikationsbeiwerte", nullptr, "Tabelle NA.4 anwenden", nullptr,
         &r->use_table_na4},
        {437, "8.3.2", "fax, fhead für profilierte Nägel", nullptr, "Tabelle NA.15 anwenden",
         nullptr, &r->use_table_na15},
        {478, "8.3.1.2", "Holz-Holz-Nagelverbindungen", "(2)P", "NA.11 anwenden",
         "Einschlagtiefen > 4 d", &r->use_na11},
        {524, "6.1.7", "GZT: Schub", "(2)", nullptr, nullptr, &g_kcr_check},
        {565, "8.5.3", "Gewindestangen zulassen", "(2)", "Gewindestangen nach NA-DE", nullptr,
         &r->threaded_rods_na},
        {606, "6.3.3", "Biegedrillknicknachweis", "(7)", "Biegedrillknicken nach NA-DE", nullptr,
         &r->ltb_na},
        {647, "8.2.4", "Verbindungsmittel", "(1)", "Vereinfachtes Verfahren nach NA-DE", nullptr,
         &r->fasteners_simplified_na},
    };
    for (const auto& s : switches) {
        Chapter(a, y + s.at, s.chapter, s.meaning);
        const int row = y + s.at + 23;
        Sub_Row(a, row, 18, s.paragraph, s.parameter, s.explanation);
        Annex_Check(a, row, s.bound);
        if (s.bound == &g_kcr_check) {
            View_Area_Set_Value_Callback(a, NAD_Ec5_Kcr_Changed);
            Text(a, 67, row - 2, "k", kSymbolFont);
            Text(a, 67, row, "   cr nach NA-DE anwenden", kSmallFont);
        }
    }
    Chapter(a, y + 688, "9.2.4.2", "Wandscheiben Verfahren A");
    const struct {
        const char *parameter, *explanation;
        int*        bound;
    } rules[] = {{"NA.20 anwenden", "Abminderung d. Tragfähigkeit", &r->na20},
                 {"NA.21 anwenden", "Erhöhung d. Tragfähigkeit", &r->na21},
                 {"NA.8.1.6 anwenden", "Zugverbindungen", &r->na816},
                 {"NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &r->na7}};
    int n = y + 711;
    for (const auto& rule : rules) {
        Sub_Row(a, n, 20, nullptr, rule.parameter, rule.explanation);
        Annex_Check(a, n, rule.bound);
        n += 23;
    }
}

} // namespace

void NAD_Ec5_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                       const char* explanation, int font) {
    if (h > 0) {
        const int bottom = h == 1 ? y + 2 : y + h;
        View_Area_Add_Box(area, 4, y - 10, 56, bottom, g_row_colour);
        View_Area_Add_Box(area, 200, y - 10, 382, bottom, g_row_colour);
    }
    NAD_Sheet_Row(area, y, 0, chapter, parameter, explanation, font, g_row_colour);
}

void NAD_Ec5_Paint_Cell(int x1, int y1, int, int, void* data) {
    const int n = data ? *static_cast<const int*>(data) : 0;
    if (n < 1 || n > 9) return;
    const Cell& c = kCells[n - 1];
    pxDrawPartialTransparentDIB(kPicture, 0, c.y, c.w, c.y + c.h, x1, y1, x1 + c.w, y1 + c.h, 201,
                                -1, 255, 251, 240);
}

void NAD_Ec5_Kcr_Changed(int value) {
    if (g_shown) g_shown->k_cr_method = value ? 2 : 1;
}

int NAD_Ec5_Sheet(int area, NAD_EC5_Part* r, int editable) {
    if (!r || !View_Area_Slot(area)) return -1;
    if (g_row_colour < 0) {
        g_row_colour = Nearest_RGB_Color(234, 255, 251);
        g_title_colour = Nearest_RGB_Color(205, 254, 244);
    }
    NAD_Ec5_Rule_Flags();
    g_shown = r;
    g_edit = editable ? 1 : 0;
    g_kcr_edit = g_edit && r->k_cr_method == 1 ? 1 : 0;
    g_kcr_check = r->k_cr_method == 2 ? 1 : 0;
    View_Area_Clear(area);
    int y = 20;
    if (NAD_Ec5_Rule(0)) {
        Text(area, 6, 20, "Parameter für alle trez-Stabwerksprogramme", kSheetHeadFont);
        y = 45;
    }
    const struct {
        int         rule;
        const char* title;
        void (*contents)(int, int, NAD_EC5_Part*);
        int height;
    } sections[8] = {
        {1, "Materialsicherheitsbeiwerte", Material_Factors, 263},
        {2, "Modifikationsbeiwerte", Modification_Factors, 310},
        {3, "Verformungsbeiwerte", Deformation_Factors, 120},
        {4, "Verformungsgrenzwerte", Deflection_Limits, 165},
        {5, "Tragfähigkeit: Rissfaktor", Crack_Factor, 185},
        {8, "Tragfähigkeit: Nachweis der Torsionsspannungen", Torsion, 140},
        {6, "Gebrauchstauglichkeit: 3. Teilnachweis", Net_Deflection, 160},
        {0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", Buckling_Factor, 65},
    };
    for (int s = 0; s < 8; ++s) {
        if (!NAD_Ec5_Rule(sections[s].rule)) continue;
        const bool open = Title(area, y, s + 1, sections[s].title);
        if (open) sections[s].contents(area, y, r);
        y += open ? sections[s].height : 25;
    }
    if (NAD_Ec5_Rule(7) && Title(area, y + 15, 9, "EN 1995-1-1 (Eurocode 5, Grundnorm)"))
        Annex_Table(area, y, r);
    View_Area_Layout(area);
    return 0;
}

int NAD_Ec5_Section_Open(int section) {
    return section >= 1 && section <= 9 ? g_open[section - 1] : 0;
}

void NAD_Ec5_Set_Section_Open(int section, int open) {
    if (section >= 1 && section <= 9) g_open[section - 1] = open ? 1 : 0;
}

void NAD_Ec5_Sheet_Reset() {
    for (int& o : g_open) o = 1;
    g_always = 1;
    g_shown = nullptr;
}
