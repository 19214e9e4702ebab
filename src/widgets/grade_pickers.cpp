#include "widgets/grade_pickers.h"

#include <cstring>

#include "base/alloc.h"
#include "base/tools.h"
#include "host/gfx/colour.h"
#include "views/view_items.h"
#include "widgets/sheet_fields.h"
#include "widgets/sheet_runner.h"
#include "widgets/sheet_texts.h"

namespace {

constexpr int         kConcreteWidth = 9;
constexpr int         kSteelWidth = 13;
constexpr int         kShadowStyle = 0x20000;
constexpr const char  kSeparator[] = "-------";
constexpr const char* kDinConcreteNames[5] = {"B15", "B25", "B35", "B45", "B55"};
constexpr const char* kNormalNames[15] = {"C12/15", "C16/20", "C20/25", "C25/30",  "C30/37",
                                          "C35/45", "C40/50", "C45/55", "C50/60",  "C55/67",
                                          "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
constexpr const char* kLightNames[11] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                         "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                         "LC50/55", "LC55/60", "LC60/66"};
constexpr const char* kDinSteelNames[3] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};

struct Picker_State {
    const void* link_mode = nullptr;
    int         states[6] = {1, 1, 1, 1, 1, 1};
    int         modulus_state = 1;
    int         concrete_link = 0; // a click on a link, carried to the next draw
    int         steel_link = 0;
};
Picker_State g_picker;

template <class Record> struct Free_Dialog {
    bool              initialised = false;
    Sheet_Description d;
    Sheet_Page        page;
    Record            backup{};
    Record*           record = nullptr;
};
Free_Dialog<Concrete_Params>    g_concrete_dialog;
Free_Dialog<Rebar_Steel_Params> g_steel_dialog;

int* State(int which) {
    return &g_picker.states[which];
}

int Green() {
    return Nearest_Color_Index(0, 164, 0);
}
int Orange() {
    return Nearest_Color_Index(234, 164, 0);
}
int Blue() {
    return Nearest_Color_Index(0, 0, 255);
}
int Grey() {
    return Nearest_Color_Index(198, 195, 198);
}
int Sheet_Background() {
    return Nearest_Color_Index(239, 253, 238);
}

Grade_List* New_List(int capacity, int width) {
    auto* l = static_cast<Grade_List*>(Counted_Calloc(static_cast<int>(sizeof(Grade_List))));
    l->text_width = width;
    l->texts = static_cast<char*>(Counted_Calloc(capacity * width));
    l->colours = static_cast<int*>(Counted_Calloc(capacity * static_cast<int>(sizeof(int))));
    l->flags = static_cast<int*>(Counted_Calloc(capacity * static_cast<int>(sizeof(int))));
    l->ids = static_cast<int*>(Counted_Calloc(capacity * static_cast<int>(sizeof(int))));
    return l;
}

void Add(Grade_List* l, const char* text, int colour, int flags, int id) {
    const int i = l->count++;
    Bounded_Copy(l->texts + static_cast<size_t>(i) * static_cast<size_t>(l->text_width), text,
                 l->text_width);
    l->colours[i] = colour;
    l->flags[i] = flags;
    l->ids[i] = id;
}

void Add_Separator(Grade_List* l) {
    Add(l, kSeparator, Orange(), kGradeSeparator, -1);
}

int Step_Back(const Grade_List* l, int index) {
    while (index > 0 && index < l->count && (l->flags[index] & kGradeSeparator)) --index;
    return index;
}

// A label with the shadow style added to the sheet's font flags.
void Shadowed_Label(int x, int y, const char* text, int colour) {
    const int font = Sheet_Font_Flags();
    const int ink = Sheet_Text_Colour();
    Sheet_Set_Font_Flags(font | kShadowStyle);
    Sheet_Set_Text_Colour(colour);
    Sheet_Add_Label(x, y, text, 1);
    Sheet_Set_Text_Colour(ink);
    Sheet_Set_Font_Flags(font);
}

// A value row: label with subscript at x, the field at x + 75, its unit after it.
void Value_Row(int x, int y, const char* label, const char* sub, double* value, double factor,
               int decimals, const char* unit, int* state) {
    Sheet_Add_Label_Sub(x, y, label, sub, state);
    const int w = Sheet_Scaled_Number_Field(x + 75, y, value, factor, 8, decimals, state);
    if (unit) Sheet_Add_Label(x + 75 + w + 4, y, unit, *state);
}

void Minus_Signs(int x, int y, int* state) {
    Sheet_Add_Label(x + 65, y, "-", *state);
    Sheet_Add_Label(x + 68, y, "-", *state);
}

} // namespace

Grade_List* Concrete_Grade_List(int extended, int options) {
    Grade_List* l = New_List(extended ? 35 : 5, kConcreteWidth);
    l->extended = extended;
    l->show_alpha = (options & 8) ? 1 : 0;
    if (options & 1)
        for (int i = 0; i < 5; ++i) Add(l, kDinConcreteNames[i], Green(), 1, i);
    if (!extended) return l;
    if (options & 1) Add_Separator(l);
    for (int i = 0; i < 15; ++i) Add(l, kNormalNames[i], BLACK_CI, 0, i + 5);
    if (options & 2) {
        Add_Separator(l);
        for (int i = 0; i < 11; ++i)
            Add(l, kLightNames[i], Nearest_Color_Index(155, 126, 66), 2, i + 5);
    }
    if (options & 4) {
        Add_Separator(l);
        Add(l, "frei", Blue(), 4, kConcreteFreeId);
    }
    return l;
}

Grade_List* Steel_Grade_List(int mode) {
    Grade_List* l = New_List(mode == 0 ? 3 : 8, kSteelWidth);
    l->extended = mode;
    for (int i = 0; i < 3; ++i) Add(l, kDinSteelNames[i], Green(), 0x10, i);
    if (mode == 0) return l;
    Add_Separator(l);
    Add(l, mode == 2 ? "B500A" : "BSt 500 (A)", BLACK_CI, 0, 3);
    Add(l, mode == 2 ? "B500B" : "BSt 500 (B)", BLACK_CI, 0, 4);
    Add_Separator(l);
    Add(l, "frei", Blue(), 0x20, kSteelFreeId);
    return l;
}

int Grade_List_Find(const Grade_List* list, int id, int mask) {
    if (!list) return 0;
    for (int i = 0; i < list->count; ++i)
        if (list->ids[i] == id && (mask == 0 || (list->flags[i] & mask))) return i;
    return list->count;
}

void Grade_List_Get(const Grade_List* list, int index, int* id, int* flags) {
    int i = -1, f = 0;
    if (list && index >= 0 && index < list->count) {
        const int k = Step_Back(list, index);
        i = list->ids[k];
        f = list->flags[k];
    }
    if (id) *id = i;
    if (flags) *flags = f;
}

int Grade_List_Free(Grade_List* list) {
    if (!list) return 0;
    Counted_Free_And_Null(&list->texts);
    Counted_Free_And_Null(&list->colours);
    Counted_Free_And_Null(&list->flags);
    Counted_Free_And_Null(&list->ids);
    Counted_Free_And_Null(&list);
    return 0;
}

void Grade_Picker_Set_Link_Mode(const void* mode) {
    g_picker.link_mode = mode;
}

int* Grade_Picker_State(int which) {
    return which >= 0 && which < 6 ? State(which) : nullptr;
}

void Grade_Pickers_Reset() {
    g_picker = Picker_State{};
    g_concrete_dialog.record = nullptr;
    g_steel_dialog.record = nullptr;
}

int Grade_Choice_Field(int x, int y, Grade_List* list, int* selection, int* state) {
    if (!list || !selection) return 0;
    *selection = Step_Back(list, *selection);
    return Sheet_Choice_List(x, y, list->texts, list->colours, list->text_width, list->count,
                             selection, state);
}

int Concrete_Grade_Choice(int area, int x, int y, Concrete_Params*, Grade_List* list,
                          int* selection) {
    (void)area;
    Sheet_Set_Text_Colour(BLACK_CI);
    Shadowed_Label(x, y, "Betongüte", *State(1) == 0 ? Grey() : BLACK_CI);
    Grade_Choice_Field(x + 75, y, list, selection, State(0));
    return 0;
}

int Steel_Grade_Choice(int area, int x, int y, Rebar_Steel_Params*, Grade_List* list,
                       int* selection) {
    (void)area;
    Sheet_Set_Text_Colour(BLACK_CI);
    Shadowed_Label(x, y, "Stahlgüte", *State(4) == 0 ? Grey() : BLACK_CI);
    Grade_Choice_Field(x + 75, y, list, selection, State(3));
    return 0;
}

int Concrete_Grade_Picker(int area, int x, int y, Concrete_Params* r, Grade_List* list,
                          int* selection) {
    Sheet_Set_Text_Colour(BLACK_CI);
    Shadowed_Label(x, y, "Betongüte", BLACK_CI);
    return Concrete_Grade_Picker_Body(area, x + 75, y, r, list, selection);
}

int Concrete_Grade_Picker_Body(int area, int x, int y, Concrete_Params* r, Grade_List* list,
                               int* selection) {
    Sheet_Set_Text_Colour(BLACK_CI);
    if (g_picker.concrete_link) {
        g_picker.concrete_link = 0;
        if (r) Concrete_Free_Definition(r);
    }
    if (!list || !selection || !r) return 0;
    Grade_Choice_Field(x, y, list, selection, State(0));
    if (*selection < 0 || *selection >= list->count) return 0;
    int id = -1, flags = 0;
    Grade_List_Get(list, *selection, &id, &flags);
    int height = 0;
    if (id == kConcreteFreeId) {
        if (g_picker.link_mode) {
            const int ink = Sheet_Text_Colour();
            Sheet_Set_Text_Colour(Blue());
            Sheet_Add_Link_Text(x - 75, y + 23, "-> Betonparameter definieren",
                                &g_picker.concrete_link, 1, State(0));
            Sheet_Set_Text_Colour(ink);
            return 23;
        }
        return Concrete_Params_Sheet(area, x - 75, y - 34, r);
    }
    if (flags & 2) {
        Sheet_Add_Label(x - 75, y + 23, "Rohdichte", *State(0));
        const int w = Sheet_Density_Field(x, y + 23, &r->density, *State(0));
        Sheet_Add_Label(x + w + 4, y + 23, "kg/m·", *State(0));
        height = 23;
    }
    if (list->show_alpha) {
        const int yy = y + height + 23;
        Sheet_Add_Label_Sub(x - 75, yy, "║", "c", State(0));
        Sheet_Scaled_Number_Field(x, yy, &r->alpha, 1, 8, 3, State(0));
        height += 23;
    }
    return height;
}

int Steel_Grade_Picker(int area, int x, int y, Rebar_Steel_Params* r, Grade_List* list,
                       int* selection) {
    Sheet_Set_Text_Colour(BLACK_CI);
    if (g_picker.steel_link) {
        g_picker.steel_link = 0;
        if (r) Steel_Free_Definition(r);
    }
    Sheet_Draw_Bold_Text(x, y, "Stahlgüte", State(4));
    if (!list || !selection || !r) return 0;
    Grade_Choice_Field(x + 75, y, list, selection, State(3));
    if (*selection < 0 || *selection >= list->count) return 0;
    int id = -1;
    Grade_List_Get(list, *selection, &id, nullptr);
    if (id != kSteelFreeId) return 0;
    if (g_picker.link_mode) {
        const int ink = Sheet_Text_Colour();
        Sheet_Set_Text_Colour(Blue());
        Sheet_Add_Link_Text(x, y + 23, "-> Stahlparameter definieren", &g_picker.steel_link, 1,
                            State(3));
        Sheet_Set_Text_Colour(ink);
        return 23;
    }
    return Rebar_Steel_Params_Sheet(area, x, y, r);
}

int Concrete_Params_Sheet(int area, int x, int y, Concrete_Params* r) {
    if (!r) return 183;
    int* state = State(2);
    View_Area_Add_Picture(area, "tools\\zavez_fcd.bmp", x + 200, y, x + 420, y + 192,
                          Sheet_Background());
    Sheet_Add_Label(x, y + 57, "Rohdichte", *state);
    const int w = Sheet_Density_Field(x + 75, y + 57, &r->density, *state);
    Sheet_Add_Label(x + 75 + w + 4, y + 57, "kg/m·", *state);
    Value_Row(x, y + 80, "║", "c", &r->alpha, 1, 3, nullptr, state);
    Value_Row(x, y + 103, "f", "ck", &r->f_ck, 0.001, 2, "MN/m²", state);
    Minus_Signs(x, y + 126, state);
    Value_Row(x, y + 126, "¥", "c2", &r->eps_c2, -1000, 3, "ë", state);
    Minus_Signs(x, y + 149, state);
    Value_Row(x, y + 149, "¥", "c2u", &r->eps_c2u, -1000, 3, "ë", state);
    Value_Row(x, y + 172, "n", "c", &r->n, 1, 2, nullptr, state);
    // While the modulus follows f_ck its field is inactive and derived on
    // every draw, in the units the sheet shows (f_ck in MN/m² once registered).
    g_picker.modulus_state = r->E_automatic ? -1 : *state;
    if (r->E_automatic) {
        const double f_ck = Sheet_Is_Scaled(&r->f_ck) ? 1000.0 * r->f_ck : r->f_ck;
        const double e = Concrete_Modulus_DIN(f_ck);
        r->E_cm = Sheet_Is_Scaled(&r->E_cm) ? 0.001 * e : e;
    }
    Sheet_Add_Label_Sub(x, y + 207, "E", "cm", state);
    Sheet_Scaled_Number_Field(x + 75, y + 207, &r->E_cm, 0.001, 8, 1, &g_picker.modulus_state);
    const int ink = Sheet_Text_Colour();
    if (*state == 0) Sheet_Set_Text_Colour(Grey());
    Sheet_Add_Label(x + 157, y + 207, "MN/m²", 1);
    Sheet_Set_Text_Colour(ink);
    const int m = Markup_Text_Width("MN/m²") + 18 + ((Sheet_Font_Flags() & 0x70000) ? 2 : 0);
    Sheet_Check_Box(x + 157 + m, y + 207, "E-Modul automatisch ermitteln", &r->E_automatic, state);
    return 183;
}

int Rebar_Steel_Params_Sheet(int area, int x, int y, Rebar_Steel_Params* r) {
    if (!r) return 107;
    int* state = State(5);
    View_Area_Add_Picture(area, "tools\\zavez_fyk.bmp", x + 220, y, x + 436, y + 141,
                          Sheet_Background());
    Value_Row(x, y + 23, "f", "yk", &r->f_yk, 0.001, 2, "MN/m²", state);
    Value_Row(x, y + 46, "f", "tk", &r->f_tk, 0.001, 2, "MN/m²", state);
    Value_Row(x, y + 69, "¥", "su", &r->eps_uk, 1000, 3, "ë", state);
    Value_Row(x, y + 92, "E", "s", &r->E_s, 0.001, 1, "MN/m²", state);
    return 107;
}

void Concrete_Free_Definition_Draw(int area, int) {
    if (g_concrete_dialog.record) Concrete_Params_Sheet(area, 20, 0, g_concrete_dialog.record);
}

void Steel_Free_Definition_Draw(int area, int) {
    if (g_steel_dialog.record) Rebar_Steel_Params_Sheet(area, 20, 15, g_steel_dialog.record);
}

namespace {
template <class Record, class Start>
int Run_Free_Definition(Free_Dialog<Record>& f, Record* r, Start start, const char* page_title,
                        const char* title, int height, int width, void (*draw)(int, int)) {
    if (!r) return 0;
    if (!f.initialised) {
        Sheet_Description_Init(&f.d);
        Sheet_Pages_Init(1, &f.page);
        f.initialised = true;
    }
    // The user's values before the starting grade replaces them: a cancel
    // gives them back.
    f.backup = *r;
    start(r);
    Record* outer = f.record;
    f.record = r;
    Bounded_Copy(f.page.title, page_title, sizeof f.page.title);
    f.page.draw = draw;
    Bounded_Copy(f.d.title, title, sizeof f.d.title);
    f.d.max_height = height;
    f.d.max_width = width;
    const int confirmed = Run_Single_Page_Sheet(&f.d, &f.page);
    if (!confirmed) *r = f.backup;
    f.record = outer;
    return confirmed;
}
} // namespace

int Concrete_Free_Definition(Concrete_Params* r) {
    return Run_Free_Definition(
        g_concrete_dialog, r, [](Concrete_Params* c) { Concrete_Params_Init(c, 3, 0, 2200); },
        "Betonparameter", "Freie Definition des Betons", 220, 440, Concrete_Free_Definition_Draw);
}

int Steel_Free_Definition(Rebar_Steel_Params* r) {
    return Run_Free_Definition(
        g_steel_dialog, r, [](Rebar_Steel_Params* s) { Rebar_Steel_Init(s, 0); }, "Stahlparameter",
        "Freie Definition des Stahls", 170, 470, Steel_Free_Definition_Draw);
}
