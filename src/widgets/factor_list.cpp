#include "widgets/factor_list.h"

#include <algorithm>
#include <cstring>

#include "base/alloc.h"
#include "base/tools.h"
#include "host/gfx/colour.h"
#include "widgets/sheet_texts.h"
#include "widgets/view_draw.h"

namespace {

constexpr int kHeaderFont = 0x11000;

void Defaults(Factor_Item* items, int n) {
    for (int i = 0; i < n; ++i) {
        Factor_Item& it = items[i];
        std::memset(&it, 0, sizeof it);
        Bounded_Copy(it.description, "Welcher Faktor ?", sizeof it.description);
        Bounded_Copy(it.symbol, "???", sizeof it.symbol);
        Bounded_Copy(it.value_text, "???", sizeof it.value_text);
        it.x = 68 * i;
        it.caller = 6;
        it.width = 63;
        it.gap = 5;
    }
}

Factor_Item* Alloc_Items(int n) {
    if (n < 1) return nullptr;
    return static_cast<Factor_Item*>(
        Counted_Realloc(nullptr, n * static_cast<int>(sizeof(Factor_Item)), 1));
}

// The symbol (with its subscript when it has one) centred over the column.
void Centred_Symbol(int centre, int y, const Factor_Item& it, const int* enabled) {
    if (it.subscript[0])
        Sheet_Add_Aligned_Label_Sub(centre, y, it.symbol, it.subscript, 0, 4, enabled);
    else
        Sheet_Add_Label(centre - Sheet_Text_Width(it.symbol, Sheet_Font_Flags()) / 2, y, it.symbol,
                        enabled ? *enabled : 1);
}

void Header(int x, int y, int n, const Factor_Item* items, int state, bool list_form,
            int line_end) {
    const int font = Sheet_Font_Flags();
    const int ink = Sheet_Text_Colour();
    const int one = 1;
    Sheet_Set_Font_Flags(kHeaderFont);
    Sheet_Set_Text_Colour(state == 0 ? Nearest_Color_Index(198, 195, 198) : BLACK_CI);
    for (int i = 0; i < n; ++i)
        Centred_Symbol(x + items[i].x + Round_Half_Away(items[i].width / 2.0), y - 31, items[i],
                       &one);
    bool values = !list_form;
    for (int i = 0; i < n && !values; ++i) values = items[i].value_text[0] != '\0';
    if (values) {
        Sheet_Set_Font_Flags(4096);
        Sheet_Set_Text_Colour(Nearest_Color_Index(160, 160, 164));
        const int shift = list_form ? 4 : 0;
        for (int i = 0; i < n; ++i) {
            const int centre = x + items[i].x + Round_Half_Away(items[i].width / 2.0);
            Sheet_Add_Label(centre - Sheet_Text_Width(items[i].value_text, 4096) / 2 - shift,
                            y - 15, items[i].value_text, 1);
        }
    }
    View_Set_Drawing(1);
    Sheet_Line(x, y - 9, line_end, y - 9);
    Sheet_Set_Text_Colour(ink);
    Sheet_Set_Font_Flags(font);
}

} // namespace

Factor_Item* Factor_List_Init(Factor_List* list, int n) {
    if (!list) return nullptr;
    Factor_Item* items = Alloc_Items(n);
    if (items) Defaults(items, n);
    *list = Factor_List{};
    list->items = items;
    list->capacity = items ? n : 0;
    return items;
}

Factor_Item* Factor_List_Init_Separate(Factor_List* list, int n, Factor_Item** items) {
    if (!list || !items) return nullptr;
    Factor_Item* own = Alloc_Items(n);
    if (own) Defaults(own, n);
    *items = own;
    const int first = list->first, left = list->left;
    *list = Factor_List{};
    list->first = first;
    list->left = left;
    return own;
}

void Factor_List_Clear(Factor_List* list) {
    if (!list) return;
    list->count = 0;
    list->capacity = 0;
    Counted_Free_And_Null(&list->items);
}

int Factor_List_Width(const Factor_List* list) {
    if (!list) return 0;
    int w = list->left + 8;
    for (int i = 0; i < list->count && list->items; ++i)
        w += list->items[i].width + list->items[i].gap;
    return w;
}

int Factor_List_Add(Factor_List* list, const char* description, const char* symbol,
                    const char* subscript, const char* value_text, int caller, int width, int gap) {
    if (!list || !list->items || list->count >= list->capacity) return 1;
    const int    x = Factor_List_Width(list);
    Factor_Item& it = list->items[list->count];
    Bounded_Copy(it.description, description ? description : "", sizeof it.description);
    Bounded_Copy(it.symbol, symbol ? symbol : "", sizeof it.symbol);
    Bounded_Copy(it.subscript, subscript ? subscript : "", sizeof it.subscript);
    Bounded_Copy(it.value_text, value_text ? value_text : "", sizeof it.value_text);
    it.x = x;
    it.caller = caller;
    it.width = width;
    it.gap = gap;
    ++list->count;
    return 0;
}

void Factor_Header(int x, int y, int n, const Factor_Item* items) {
    if (!items || n < 1) return;
    const Factor_Item& last = items[n - 1];
    Header(x, y, n, items, 1, false, x + last.x + last.width + last.gap);
}

void Factor_List_Header(int x, int y, const Factor_List* list) {
    if (!list || !list->items) return;
    int end = x + Factor_List_Width(list);
    if (list->min_line_length > 0) end = std::max(end, x + list->min_line_length);
    Header(x, y, list->count, list->items, list->state, true, end);
}

void Factor_Legend(int x, int y, int n, const Factor_Item* items) {
    if (!items) return;
    const int font = Sheet_Font_Flags();
    const int ink = Sheet_Text_Colour();
    Sheet_Set_Font_Flags(4096);
    Sheet_Set_Text_Colour(Nearest_Color_Index(128, 128, 128));
    int d = 50;
    for (int i = 0; i < n; ++i)
        if (items[i].description[0])
            d = std::max(d, 8 * static_cast<int>(std::strlen(items[i].symbol)) +
                                6 * static_cast<int>(std::strlen(items[i].subscript)) + 5);
    const int one = 1;
    for (int i = 0; i < n; ++i) {
        if (!items[i].description[0]) continue;
        if (items[i].subscript[0])
            Sheet_Add_Label_Sub(x, y, items[i].symbol, items[i].subscript, &one);
        else
            Sheet_Add_Label(x, y, items[i].symbol, 1);
        Sheet_Add_Label(x + d, y, items[i].description, 1);
        y += 18;
    }
    Sheet_Set_Text_Colour(ink);
    Sheet_Set_Font_Flags(font);
}
