#include "nad/nad_ec9_sheet.h"

#include <cstdio>

#include "host/gfx/colour.h"
#include "nad/nad_ec9_print.h"
#include "nad/nad_sheet_fields.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

int g_row_colour = -1; // fixed on the first sheet call
int g_edit = 0;        // the number fields accept input while 1

constexpr int kHeadFont = 0x11000, kSymbolFont = 0x1000, kSmallFont = 0x1002;

void Text(int area, int x, int y, const char* text, int font) {
    View_Area_Add_Text(area, x, y, text, font, BLACK_CI, 0);
}

// A factor row: gamma with its index, the value field and the explanation.
void Factor_Row(int area, int y, const char* index, double* value, const char* explanation) {
    NAD_EC9_Sheet_Row(area, y, 18, nullptr, nullptr, nullptr, kSymbolFont);
    Text(area, 206, y, explanation, kSmallFont);
    Text(area, 67, y, "└", kSymbolFont);
    Text(area, 75, y + 2, index, kSmallFont);
    NAD_Sheet_Number(area, 136, y, value, "%5.2f", &g_edit, NAD_Positive());
}

} // namespace

int NAD_EC9_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                      const char* explanation, int font) {
    return NAD_Sheet_Row(area, y, h, chapter, parameter, explanation, font, g_row_colour);
}

int NAD_EC9_Sheet(int area, NAD_EC9_Part* r, int editable) {
    if (!r || !View_Area_Slot(area)) return -1;
    NAD_EC9_Rule_Flags();
    if (g_row_colour < 0) g_row_colour = Nearest_RGB_Color(234, 255, 251);
    g_edit = editable ? 1 : 0;
    View_Area_Clear(area);
    const bool member = NAD_EC9_Show_Flag(0) != 0;
    const bool fracture = member && NAD_EC9_Show_Flag(1) != 0;
    const bool connections = member && NAD_EC9_Show_Flag(2) != 0;

    NAD_EC9_Sheet_Row(area, 24, 6, nullptr, nullptr, nullptr, kHeadFont);
    NAD_EC9_Sheet_Row(area, 30, 30, "Kapitel", "Parameter", "Erläuterung", kHeadFont);
    View_Area_Add_Line(area, 4, 36, 382, 36, BLACK_CI);
    NAD_EC9_Sheet_Row(area, 60, 23, "6.1.3", nullptr, nullptr, kSymbolFont);
    Text(area, 206, 60, "Teilsicherheitsbeiwerte", kSmallFont);
    int c = 83;
    if (member) {
        NAD_EC9_Sheet_Row(area, 83, 18, "(1)", nullptr, nullptr, kSymbolFont);
        Text(area, 206, 78, "Teilsicherheitsbeiwerte für", kSmallFont);
        Text(area, 206, 89, "Querschnitte / Bauteile", kSmallFont);
        double* const     factors[3] = {&r->gamma_M0, &r->gamma_M1, &r->gamma_M2};
        const char* const meanings[3] = {"Querschnittsversagen", "Stabilitätsversagen",
                                         "Bruchversagen infolge Zug"};
        const int         rows = fracture ? 3 : 2;
        for (int i = 0; i < rows; ++i) {
            char index[16];
            snprintf(index, sizeof index, "M%d", i);
            Factor_Row(area, 105 + 18 * i, index, factors[i], meanings[i]);
        }
        c = 105 + 18 * (rows - 1) + 21;
    }
    NAD_EC9_Sheet_Row(area, c, 23, "6.2", nullptr, nullptr, kSymbolFont);
    Text(area, 206, c, "Beanspruchbarkeit der Querschnitte", kSmallFont);
    NAD_EC9_Sheet_Row(area, c + 23, 18, "(5)", nullptr, nullptr, kSymbolFont);
    Text(area, 206, c + 23, "Konstante C, Gleichung 6.15", kSmallFont);
    Text(area, 67, c + 23, "C", kSymbolFont);
    NAD_Sheet_Number(area, 136, c + 23, &r->C, "%5.2f", &g_edit, NAD_Positive());
    if (connections) {
        NAD_EC9_Sheet_Row(area, c + 41, 23, "8", nullptr, nullptr, kSymbolFont);
        Text(area, 206, c + 41, "Bemessung von Anschlüssen", kSmallFont);
        NAD_EC9_Sheet_Row(area, c + 64, 23, "8.1.1", nullptr, nullptr, kSymbolFont);
        Text(area, 206, c + 64, "Einführung", kSmallFont);
        NAD_EC9_Sheet_Row(area, c + 87, 18, "(2)", nullptr, nullptr, kSymbolFont);
        Text(area, 206, c + 82, "Teilsicherheitsbeiwerte für", kSmallFont);
        Text(area, 206, c + 93, "Anschlüsse", kSmallFont);
        struct Row {
            const char* index;
            double*     value;
            const char* meaning;
        };
        const Row rows[6] = {
            {"Mp", &r->gamma_Mp, "Bolzenverbindungen"},
            {"Mw", &r->gamma_Mw, "Schweißverbindungen"},
            {"Ms,ser", &r->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst."},
            {"Ms,ult", &r->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf."},
            {"Ma", &r->gamma_Ma, "Geklebte Verbindungen"},
            {"Mp,ser", &r->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst."},
        };
        for (int i = 0; i < 6; ++i)
            Factor_Row(area, c + 109 + 18 * i, rows[i].index, rows[i].value, rows[i].meaning);
    }
    View_Area_Layout(area);
    return 0;
}
