// Looking up the items of a view area in the annex sheet tests.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "views/view_area.h"
#include "views/view_items.h"

namespace nadtest {

inline std::vector<const View_Item*> Items(int area) {
    std::vector<const View_Item*> v;
    for (const View_Item* it = View_Area_Slot(area)->first; it; it = it->next) v.push_back(it);
    return v;
}

// The number field bound to value, or null.
inline const View_Item* Number_Of(int area, const double* value) {
    for (const View_Item* it : Items(area))
        if (it->kind == VI_NUMBER && it->bound_double == value) return it;
    return nullptr;
}

// The first item other than a number field that shows text, or null.
inline const View_Item* With_Text(int area, const char* text) {
    for (const View_Item* it : Items(area))
        if (it->text && it->kind != VI_NUMBER && strcmp(it->text, text) == 0) return it;
    return nullptr;
}

inline int Count_Kind(int area, int kind) {
    int n = 0;
    for (const View_Item* it : Items(area)) n += it->kind == kind;
    return n;
}

// Script lines that type into the field at content (x, y) of an area whose
// content (0, 0) is screen (10, 10): the old text cleared, the new one typed,
// Enter.
inline std::string Type(int x, int y, const char* text) {
    std::string s =
        "click " + std::to_string(10 + x + 4) + " " + std::to_string(10 + y - 4) + "\nkey End\n";
    for (int i = 0; i < 8; ++i) s += "key Backspace\n";
    return s + "text " + text + "\nkey Enter\n";
}

} // namespace nadtest
