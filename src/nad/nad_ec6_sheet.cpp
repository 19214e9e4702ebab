#include "nad/nad_ec6_sheet.h"

#include "host/gfx/colour.h"
#include "nad/nad_ec6_print.h"
#include "nad/nad_sheet_fields.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

int g_row_colour = -1, g_title_colour = -1, g_line_colour = -1; // fixed on the first call
int g_edit = 0;
int g_open = 1;
int g_open_enabled = 1;

constexpr int kHeadFont = 0x11000, kSymbolFont = 0x1000, kSmallFont = 0x1002;

void Text(int area, int x, int y, const char* text, int font) {
    View_Area_Add_Text(area, x, y, text, font, BLACK_CI, 0);
}

void Field(int area, int y, double* value) {
    NAD_Sheet_Number(area, 106, y, value, "%5.2f", &g_edit, NAD_Positive());
}

} // namespace

int NAD_Ec6_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                      const char* explanation, int font) {
    return NAD_Sheet_Row(area, y, h, chapter, parameter, explanation, font, g_row_colour);
}

int NAD_Ec6_Sheet(int area, NAD_EC6_Part* r, int editable) {
    if (!r || !View_Area_Slot(area)) return -1;
    NAD_Ec6_Rule_Flags();
    if (g_row_colour < 0) {
        g_row_colour = Nearest_RGB_Color(234, 255, 251);
        g_title_colour = Nearest_RGB_Color(205, 254, 244);
        g_line_colour = Nearest_RGB_Color(130, 130, 130);
    }
    g_edit = editable ? 1 : 0;
    View_Area_Clear(area);
    View_Area_Add_Box(area, 4, 7, 382, 26, g_title_colour);
    View_Area_Add_Check(area, 26, 20, "EN 1996-1-1 (Eurocode 6)", kHeadFont, BLACK_CI, &g_open,
                        &g_open_enabled);
    if (g_open) {
        NAD_Ec6_Sheet_Row(area, 39, 11, nullptr, nullptr, nullptr, kHeadFont);
        NAD_Ec6_Sheet_Row(area, 50, 30, "Kapitel", "Parameter", "Erläuterung", kHeadFont);
        View_Area_Add_Line(area, 4, 56, 382, 56, BLACK_CI);
        if (NAD_Ec6_Show_Flag(0)) {
            NAD_Ec6_Sheet_Row(area, 80, 23, "2.4.3", nullptr, nullptr, kSymbolFont);
            Text(area, 206, 75, "Materialsicherheitsbeiwerte", kSmallFont);
            Text(area, 206, 86, "im Grenzzustand der Tragfähigkeit", kSmallFont);
            NAD_Ec6_Sheet_Row(area, 103, 24, "(1)", nullptr, nullptr, kSymbolFont);
            Text(area, 127, 103, "└", kSymbolFont);
            Text(area, 135, 105, "M", kSmallFont);
            Text(area, 206, 109, "Bemessungssituation:", kSmallFont);
            View_Area_Add_Line(area, 67, 110, 186, 110, g_line_colour);
            NAD_Ec6_Sheet_Row(area, 127, 18, nullptr, nullptr, "ständig und vorübergehend",
                              kSmallFont);
            Field(area, 127, &r->gamma_M_persistent);
            int g = 145;
            if (NAD_Ec6_Show_Flag(1)) {
                NAD_Ec6_Sheet_Row(area, 145, 18, nullptr, nullptr, "außergewöhnlich", kSmallFont);
                Field(area, 145, &r->gamma_M_accidental);
                NAD_Ec6_Sheet_Row(area, 163, 18, nullptr, nullptr, "Erdbeben", kSmallFont);
                Field(area, 163, &r->gamma_M_seismic);
                g = 181;
            }
            NAD_Ec6_Sheet_Row(area, g, 7, nullptr, nullptr, nullptr, kSmallFont);
            NAD_Ec6_Sheet_Row(area, g + 7, 23, "2.4.4", nullptr, nullptr, kSymbolFont);
            Text(area, 206, g + 2, "Materialsicherheitsbeiwert", kSmallFont);
            Text(area, 206, g + 13, "im Grenzzustand der Gebrauchstaugl.", kSmallFont);
            Field(area, g + 7, &r->gamma_M_service);
            NAD_Ec6_Sheet_Row(area, g + 25, 7, nullptr, nullptr, nullptr, kSmallFont);
        }
    }
    View_Area_Layout(area);
    return 0;
}

int NAD_Ec6_Sheet_Open() {
    return g_open;
}

void NAD_Ec6_Sheet_Reset() {
    g_open = 1;
    g_open_enabled = 1;
}
