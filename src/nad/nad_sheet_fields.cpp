#include "nad/nad_sheet_fields.h"

#include <cmath>
#include <utility>
#include <vector>

#include "host/gfx/colour.h"
#include "views/view_items.h"

namespace {

struct Accepted {
    double*          field;
    double           value;
    NAD_Field_Limits limits;
};
std::vector<Accepted> g_accepted;
// Fields are remembered by their address, so the list grows only with the
// records shown; the room keeps a run of many different records bounded.
constexpr size_t kAccepted_Room = 4096;

bool Usable(double v, const NAD_Field_Limits& l) {
    if (!std::isfinite(v)) return false;
    if (l.has_upper && v > l.upper) return false;
    return l.lower_closed ? v >= l.lower : v > l.lower;
}

void Remember(double* field, const NAD_Field_Limits& limits) {
    for (Accepted& a : g_accepted)
        if (a.field == field) {
            a.value = *field;
            a.limits = limits;
            return;
        }
    if (g_accepted.size() >= kAccepted_Room) g_accepted.clear();
    g_accepted.push_back({field, *field, limits});
}

// Value callback of every number field.
void Take_Back_Unusable(double* value) {
    for (Accepted& a : g_accepted) {
        if (a.field != value) continue;
        if (Usable(*value, a.limits))
            a.value = *value;
        else
            *value = a.value;
        return;
    }
}

} // namespace

void NAD_Sheet_Number(int area, int x, int y, double* value, const char* format, int* on,
                      const NAD_Field_Limits& limits) {
    View_Area_Add_Number(area, x, y, value, format, 0, BLACK_CI, on);
    View_Area_Set_Value_Callback(area, Take_Back_Unusable);
    Remember(value, limits);
}

int NAD_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                  const char* explanation, int font, int colour) {
    if (h) {
        View_Area_Add_Box(area, 4, y - 5, 56, y + h, colour);
        View_Area_Add_Box(area, 200, y - 5, 382, y + h, colour);
    }
    for (const auto& [x, text] : {std::pair{10, chapter}, {67, parameter}, {206, explanation}})
        if (text && *text) View_Area_Add_Text(area, x, y, text, font, BLACK_CI, 0);
    return y + h;
}

void NAD_Sheet_Fields_Clear() {
    g_accepted.clear();
}
