#include "widgets/sheet_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/message.h"
#include "base/numeric.h"
#include "host/gfx/colour.h"
#include "views/screen_utils.h"
#include "views/view_items.h"
#include "widgets/sheet_runner.h"
#include "widgets/sheet_texts.h"
#include "widgets/tdraw.h"

namespace {

constexpr int kCheck_Offset = 20;
constexpr int kField_Text_Offset = 7;

int State_Of(const int* state) {
    return state ? *state : 1;
}

bool Has_Area() {
    return Sheet_Current_Area() >= 0;
}

bool Has_Style(int font) {
    return (font & kSheet_Style_Bits) != 0;
}

// The text colour of a field in the state.
int Field_Colour(int state, int text_colour) {
    if (state == 1) return text_colour;
    if (state == -1) return Lighten_Colour(text_colour, 40.0);
    return Sheet_Disabled_Colour();
}

int* Activity(int state) {
    Sheet_Draw_State& s = Sheet_State();
    return state == 1 ? &s.enabled : &s.read_only;
}

// The light background behind a field of state -1.
void Readonly_Background(int x, int y, int width) {
    Sheet_Draw_State& s = Sheet_State();
    if (s.readonly_background == -1) s.readonly_background = Nearest_RGB_Color(220, 220, 220);
    View_Area_Add_Box(s.area, x, y + 5, x + width - 1, y - 13, s.readonly_background);
}

void Record_Last(int x, int y, int width, int state) {
    Sheet_Draw_State& s = Sheet_State();
    s.last_left = x;
    s.last_top = y - 13;
    s.last_right = x + width;
    s.last_bottom = y + 5;
    s.last_state = state;
}

// A number field bound to value; 8 width + 15.
int Number_Item(int x, int y, double* value, int width, int decimals, int state, int colour) {
    char format[32];
    snprintf(format, sizeof format, "%%%d.%df", width, std::max(decimals, 0));
    const int w = 8 * width + 15;
    if (state == -1) Readonly_Background(x, y, w);
    View_Area_Add_Number(Sheet_Current_Area(), x + kField_Text_Offset, y, value, format,
                         Sheet_Font_Flags() & kSheet_Style_Bits, Field_Colour(state, colour),
                         Activity(state));
    Record_Last(x, y, w, state);
    return w;
}

// An int whose shadow cannot be registered: shown, not editable.
int Unshadowed_Int(int x, int y, int value, int width, int state) {
    const int w = 8 * width + 15;
    char      text[64];
    snprintf(text, sizeof text, "%*d", std::clamp(width, 1, 40), value);
    View_Area_Add_Text(Sheet_Current_Area(), x + kField_Text_Offset, y, text,
                       Sheet_Font_Flags() & kSheet_Style_Bits, Sheet_Disabled_Colour(), 0);
    Record_Last(x, y, w, state);
    return w;
}

// Label or unit text: grey when the state int is 0.
int Side_Text(int x, int y, const char* text, int state) {
    const int enabled = state != 0 ? 1 : 0;
    return Sheet_Draw_Text(x, y, text, &enabled);
}

// The field after the label, the unit after the field: from x to the
// unit's end.
int Unit_After(int x, int field_x, int field_w, const char* unit) {
    int end = field_x + field_w;
    if (unit && unit[0]) {
        end += 3 + Markup_Text_Width(unit) + 3 + (Has_Style(Sheet_Font_Flags()) ? 2 : 0);
    }
    return end - x;
}

void Free_Entries(void* data) {
    free(data);
}

void No_Paint(int, int, int, int, void*) {}

// The limit hint of a bounded field: the limit formatted first, the finished
// text sent as text.
void Limit_Hint(const char* name, const char* verb, double limit, int decimals) {
    char number[64];
    snprintf(number, sizeof number, "%.*f", std::clamp(decimals, 0, 20), limit);
    char text[MSG_TEXT_MAX];
    snprintf(text, sizeof text, "%s darf den Wert %s nicht %s", name, number, verb);
    Msg_Hint(0, "%s", text);
}

} // namespace

int Sheet_Check_Box(int x, int y, const char* text, int* value, int* state_ptr) {
    if (!Has_Area() || !value) return 0;
    const int         state = State_Of(state_ptr);
    Sheet_Draw_State& s = Sheet_State();
    const char*       t = text ? text : "";
    if (s.fill_colour == Nearest_RGB_Color(255, 251, 240) && (state == 1 || state == -1))
        View_Area_Add_Box(s.area, x, y, x + 10, y - 10, Nearest_RGB_Color(255, 255, 255));
    int font = s.font;
    if (*value != 0 && state != 0) font |= kSheet_Bold;
    const int colour = Field_Colour(state, s.text_colour);
    View_Area_Add_Check(s.area, x + kCheck_Offset, y, t, font, colour, value, Activity(state));
    if (state == -1) View_Area_Add_Text(s.area, x + kCheck_Offset, y, t, font, colour, 0);
    int width = 13;
    if (t[0]) {
        const int w = Markup_Text_Width(t);
        width = (w == 0 ? 22 : w + 25) - (Has_Style(s.font) ? 0 : 2);
    }
    Record_Last(x, y, width, state);
    return width;
}

int Sheet_Choice_List(int x, int y, const char* texts, const int* colours, int stride, int count,
                      int* selection, int* state_ptr) {
    if (!Has_Area() || !texts || count <= 0 || stride < 2) return 0;
    const int         state = State_Of(state_ptr);
    Sheet_Draw_State& s = Sheet_State();
    auto*             entries =
        static_cast<Choice_Entry*>(calloc(static_cast<size_t>(count), sizeof(Choice_Entry)));
    if (!entries) return 0;
    int d = 0;
    for (int i = 0; i < count; ++i) {
        const char* t = texts + static_cast<size_t>(i) * static_cast<size_t>(stride);
        d = std::max(d, Markup_Text_Width(t));
        entries[i] = {colours ? colours[i] : Field_Colour(state, s.text_colour), t};
    }
    const int width = 8 * (d / 8) + 33;
    if (state == -1) Readonly_Background(x, y, width);
    // The list keeps the entries; an item of its own frees them with it.
    View_Area_Add_Owned_Draw(s.area, x, y, x, y, entries, No_Paint, Free_Entries);
    View_Area_Add_Choice_List(s.area, x + kField_Text_Offset, y, entries, s.font, d / 8, count,
                              selection, Activity(state));
    Record_Last(x, y, width, state);
    return width;
}

int Sheet_Int_Field(int x, int y, int* value, int width, int* state) {
    return Sheet_Bounded_Int_Field(x, y, value, width, 0, -1, state);
}

int Sheet_Bounded_Int_Field(int x, int y, int* value, int width, int minimum, int maximum,
                            int* state_ptr) {
    if (!Has_Area() || !value || width <= 0) return 0;
    const int state = State_Of(state_ptr);
    double*   shadow = Sheet_Int_Shadow(value);
    if (!shadow) return Unshadowed_Int(x, y, *value, width, state);
    if (minimum <= maximum) *shadow = std::clamp(*shadow, double(minimum), double(maximum));
    *value = Round_Half_Away(*shadow);
    // The field shows the whole number the int holds.
    *shadow = *value;
    const int w = Number_Item(x, y, shadow, width, 0, state, Sheet_Text_Colour());
    if (minimum <= maximum) View_Area_Set_Number_Range(Sheet_Current_Area(), minimum, maximum);
    return w;
}

int Sheet_Number_Field(int x, int y, double* value, int width, int decimals, int* state) {
    return Sheet_Coloured_Number_Field(x, y, value, width, decimals, Sheet_Text_Colour(), state);
}

int Sheet_Coloured_Number_Field(int x, int y, double* value, int width, int decimals, int colour,
                                int* state) {
    if (!Has_Area() || !value || width <= 0) return 0;
    return Number_Item(x, y, value, width, decimals, State_Of(state), colour);
}

int Sheet_Labelled_Number_Field(int x, int y, const char* label, double* value, int width,
                                int decimals, const char* unit, int* state_ptr) {
    if (!Has_Area() || !value || width <= 0) return 0;
    const int state = State_Of(state_ptr);
    int       fx = x;
    if (label && label[0]) {
        Side_Text(x, y, label, state);
        const int w = Markup_Text_Width(label);
        fx = (w == 0 ? x + 5 : x + w + 8) - (Has_Style(Sheet_Font_Flags()) ? 0 : 2);
    }
    const int fw = Number_Item(fx, y, value, width, decimals, state, Sheet_Text_Colour());
    if (unit && unit[0]) Side_Text(fx + fw + 3, y, unit, state);
    return Unit_After(x, fx, fw, unit);
}

int Sheet_Scaled_Number_Field(int x, int y, double* value, double factor, int width, int decimals,
                              int* state) {
    if (!Has_Area() || !value || width <= 0) return 0;
    Sheet_Register_Scaled(value, factor);
    return Number_Item(x, y, value, width, decimals, State_Of(state), Sheet_Text_Colour());
}

int Sheet_Bounded_Number_Field(int x, int y, double* value, double factor, int width, int decimals,
                               double minimum, double maximum, const char* name, int* state) {
    if (!value) return 0;
    int w = 0;
    if (Has_Area() && width > 0) {
        Sheet_Register_Scaled(value, factor);
        w = Number_Item(x, y, value, width, decimals, State_Of(state), Sheet_Text_Colour());
    }
    const bool named = name && name[0];
    if (std::isnan(*value)) {
        if (named) Limit_Hint(name, "unterschreiten", minimum, decimals);
        *value = minimum;
    } else if (Round_Decimals(*value - maximum, decimals) > 0.0) {
        if (named) Limit_Hint(name, "überschreiten", maximum, decimals);
    } else if (Round_Decimals(*value - minimum, decimals) < 0.0) {
        if (named) Limit_Hint(name, "unterschreiten", minimum, decimals);
    }
    *value = std::min(std::max(*value, minimum), maximum);
    return w;
}

int Sheet_Labelled_Scaled_Field(int x, int y, const char* symbol, const char* subscript,
                                double* value, double factor, int width, int decimals,
                                const char* unit, int* state_ptr) {
    if (!Has_Area() || !value || width <= 0) return 0;
    const int state = State_Of(state_ptr);
    const int enabled = state != 0 ? 1 : 0;
    int       fx = x;
    if (symbol && symbol[0]) fx = x + Sheet_Add_Label_Sub(x, y, symbol, subscript, &enabled) + 3;
    Sheet_Register_Scaled(value, factor);
    const int fw = Number_Item(fx, y, value, width, decimals, state, Sheet_Text_Colour());
    if (unit && unit[0]) Side_Text(fx + fw + 3, y, unit, state);
    return Unit_After(x, fx, fw, unit);
}
