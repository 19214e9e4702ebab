#include "pages/plate_sheet.h"

#include "pages/widgets.h"
#include "sketch/field_states.h"
#include "sketch/screen_palette.h"
#include "views/view_items.h"

namespace {

Plate_Grade_Sheet_Fn g_grade_sheet = nullptr;

enum Plate_Row_Kind { ROW_THICKNESS, ROW_WIDTH, ROW_LENGTH, ROW_DIAMETER };

// One row of the sheet, in the order the sheet shows them.
struct Plate_Row {
    Plate_Row_Kind kind;
    const char*    long_label;  // label mode 0
    const char*    short_label; // label mode 1
    const char*    symbol;
    int            subscript_dx; // the suffix's offset from the symbol
    double Plate_Data::*size;
};

const Plate_Row kRows[] = {
    {ROW_THICKNESS, "Blechdicke", "Dicke", "t", 6, &Plate_Data::t},
    {ROW_WIDTH, "Blechbreite", "Breite", "b", 8, &Plate_Data::b},
    {ROW_LENGTH, "Blechlänge", "Länge", "l", 4, &Plate_Data::l},
    {ROW_DIAMETER, "Durchmesser", "Durchmesser", "î", 8, &Plate_Data::b},
};

bool Row_Shown(Plate_Row_Kind kind, int mask) {
    const bool circular = (mask & kPlateCircular) != 0;
    switch (kind) {
    case ROW_THICKNESS: return (mask & kPlateThickness) != 0;
    case ROW_WIDTH: return !circular && (mask & kPlateWidth) != 0;
    case ROW_LENGTH: return !circular && (mask & kPlateLength) != 0;
    case ROW_DIAMETER: return circular && (mask & (kPlateWidth | kPlateLength)) != 0;
    }
    return false;
}

} // namespace

void Set_Plate_Grade_Sheet(Plate_Grade_Sheet_Fn sheet) {
    g_grade_sheet = sheet;
}

void Plate_Sheet(Plate_Data* pl, int area, int x, int* y, int row, int gap, int unused,
                 int editable, int colour, int mask, const char* suffix) {
    if (pl == nullptr || y == nullptr || mask == 0) return;
    if (suffix == nullptr) suffix = "";
    const Screen_Palette& pal = Screen_Colours();
    const int             state = editable ? pal.state_on : pal.state_off;
    const int             text_colour = editable ? colour : pal.grey_192;
    const int             unit_colour = editable ? pal.grey_160 : pal.grey_192;
    const int             mode = Plate_Sheet_Label_Mode();
    const int             w = Plate_Sheet_Label_Width();

    int* cell = Take_Sheet_Field_State(state);
    for (const Plate_Row& r : kRows) {
        if (!Row_Shown(r.kind, mask)) continue;
        if (mode != 2)
            View_Area_Add_Text(area, x, *y, mode == 1 ? r.short_label : r.long_label, pal.font_text,
                               text_colour, 0);
        const int sx = x + w - 30;
        View_Area_Add_Text(area, sx, *y, r.symbol, pal.font_text, text_colour, 0);
        View_Area_Add_Text(area, sx + r.subscript_dx, *y + 2, suffix, pal.font_small, text_colour,
                           0);
        View_Area_Add_Number(area, x + w, *y, &(pl->*r.size), "%6.1f", pal.font_text, text_colour,
                             cell);
        View_Area_Set_Value_Callback(area, Clamp_Non_Negative_Cb);
        Refuse_Negative(area);
        View_Area_Add_Text(area, x + w + 65, *y, "mm", pal.font_text, unit_colour, 0);
        // A circular plate keeps its diameter as its length too.
        if (r.kind == ROW_DIAMETER) pl->l = pl->b;
        *y += row;
    }
    if ((mask & kPlateMaterial) && g_grade_sheet != nullptr)
        g_grade_sheet(&pl->material, area, x, y, row, gap, unused, editable, colour, mask);
    Take_Sheet_Field_State(state);
}
