#include "nad/nad_ec0_sheet.h"

#include "host/gfx/colour.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_sheet_fields.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

int g_edit = 0;
int g_buildings_open = 1;
int g_bridges_open = 1;
int g_always = 1; // the title bars' check boxes are always enabled

constexpr int kRowStep = 22;
constexpr int kTitleFont = 0x11004;

// gamma_F may be 0 (an action that does not act in a situation), never below.
NAD_Field_Limits Gamma_Limits() {
    return NAD_Non_Negative();
}

NAD_Field_Limits Psi_Limits() {
    NAD_Field_Limits l;
    l.lower_closed = true;
    l.upper = 1.0;
    l.has_upper = true;
    return l;
}

void Pair(int area, int y, double* pair) {
    NAD_Sheet_Number(area, 262, y, &pair[0], "%5.2f", &g_edit, Gamma_Limits());
    NAD_Sheet_Number(area, 321, y, &pair[1], "%5.2f", &g_edit, Gamma_Limits());
}

void Psi(int area, int x, int y, double* value) {
    NAD_Sheet_Number(area, x, y, value, "%4.2f", &g_edit, Psi_Limits());
}

void Psi_Row(int area, int y, double* row, int n) {
    for (int i = 0; i < n; ++i) Psi(area, 231 + 50 * i, y, &row[i]);
}

void Title_Bar(int area, int o, int colour, int* open, const char* title) {
    View_Area_Add_Box(area, 10, 14 + o, 350, 33 + o, colour);
    View_Area_Add_Check(area, 35, 28 + o, "                         ", 0, BLACK_CI, open,
                        &g_always);
    View_Area_Add_Text(area, 35, 29 + o, title, kTitleFont, BLACK_CI, 0);
}

void Picture(int area, const char* file, int x2, int y1, int y2) {
    View_Area_Add_Picture(area, file, 0, y1, x2, y2, WHITE_CI);
}

void Buildings(int area, NAD_EC0_Part* r) {
    Picture(area, "NAD\\NAD-Kbws.bmp", 519, 30, 1530);
    for (int a = 0; a <= 4; ++a) Pair(area, 124 + kRowStep * a, r->building_gamma[0][a]);
    for (int a = 0; a <= 5; ++a) Pair(area, 369 + kRowStep * a, r->building_gamma[1][a]);
    for (int a = 0; a <= 4; ++a) Pair(area, 613 + kRowStep * a, r->building_gamma[2][a]);
    Pair(area, 745, r->building_gamma[2][6]);
    for (int a = 0; a <= 4; ++a) Pair(area, 861 + kRowStep * a, r->building_gamma[3][a]);
    // One empty row after categories 2 and 5.
    for (int c = 0; c < kNadEC0BuildingCategories; ++c) {
        const int y = 1113 + kRowStep * (c + (c >= 3) + (c >= 6));
        Psi_Row(area, y, r->building_psi[c], 4);
    }
}

// A bridge situation: action types 0 to 10 from first, type 12 and, when
// extra is 13 or 14, that type below it.
void Bridge_Situation(int area, int o, NAD_EC0_Part* r, int s, int first, int y12, int extra) {
    for (int a = 0; a <= 10; ++a) Pair(area, o + first + kRowStep * a, r->bridge_gamma[s][a]);
    Pair(area, o + y12, r->bridge_gamma[s][12]);
    if (extra) Pair(area, o + y12 + kRowStep, r->bridge_gamma[s][extra]);
}

void Bridges(int area, int o, NAD_EC0_Part* r) {
    Picture(area, "NAD\\NAD_bridge_str_b.bmp", 381, o + 29, o + 404);
    Bridge_Situation(area, o, r, 0, 123, 387, 0);
    Picture(area, "NAD\\NAD_bridge_ausser.bmp", 381, o + 415, o + 815);
    Bridge_Situation(area, o, r, 1, 509, 773, 13);
    Picture(area, "NAD\\NAD_bridge_erdbeben.bmp", 381, o + 823, o + 1223);
    Bridge_Situation(area, o, r, 2, 917, 1181, 14);
    Picture(area, "NAD\\NAD_bridge_gebrauch.bmp", 381, o + 1231, o + 1606);
    Bridge_Situation(area, o, r, 3, 1325, 1589, 0);
    Picture(area, "NAD\\NAD_bridge_str_psi.bmp", 381, o + 1617, o + 2017);
    for (int i = 0; i < kNadEC0RoadRows; ++i)
        Psi_Row(area, o + 1692 + kRowStep * i, r->road_bridge_psi[i], 3);
    Picture(area, "NAD\\NAD_bridge_fuss_psi.bmp", 381, o + 2005, o + 2246);
    for (int i = 0; i < kNadEC0FootRows; ++i)
        Psi_Row(area, o + 2080 + kRowStep * i, r->footbridge_psi[i], 3);
    Picture(area, "NAD\\NAD_bridge_bahn_psi.bmp", 381, o + 2239, o + 3103);
    for (int i = 0; i < kNadEC0RailRows; ++i) {
        const int y = o + (i <= 8 ? 2314 + kRowStep * i : 2530 + kRowStep * (i - 9));
        double*   row = r->railway_bridge_psi[i];
        if (i == 0 || i == 1 || i == 8) {
            // psi_1 is the track factor "a": no field of its own.
            Psi(area, 231, y, &row[0]);
            Psi(area, 331, y, &row[2]);
        } else {
            Psi_Row(area, y, row, 3);
        }
    }
    for (int k = 0; k < 3; ++k) Psi(area, 281, o + 3044 + kRowStep * k, &r->track_factor[k]);
}

} // namespace

int NAD_EC0_Sheet(int area, NAD_EC0_Part* r, int editable) {
    if (!r || !View_Area_Slot(area)) return -1;
    g_edit = editable ? 1 : 0;
    View_Area_Clear(area);
    const int colour = Nearest_RGB_Color(83, 217, 190);
    NAD_App_Scan_Masks();
    const bool buildings = NAD_App_Rule_Relevant(0, 0) == 1;
    if (buildings) {
        Title_Bar(area, 0, colour, &g_buildings_open, "Faktoren für den Hochbau");
        if (g_buildings_open) Buildings(area, r);
    }
    const int o = !buildings ? 0 : g_buildings_open ? 1541 : 30;
    if (NAD_App_Rule_Relevant(0, 1) == 1) {
        Title_Bar(area, o, colour, &g_bridges_open, "Faktoren für den Brückenbau");
        if (g_bridges_open) Bridges(area, o, r);
    }
    View_Area_Layout(area);
    return 0;
}

int NAD_EC0_Section_Open(int section) {
    return section == 0 ? g_buildings_open : section == 1 ? g_bridges_open : 0;
}

void NAD_EC0_Sheet_Reset() {
    g_buildings_open = g_bridges_open = 1;
    g_always = 1;
}
