#include "weld/all_round_throats.h"

#include <algorithm>
#include <initializer_list>

#include "profiles/profil.h"

namespace {

bool In_List(int slot, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), slot) != list.end();
}

std::string Numbers(const std::vector<int>& numbers) {
    std::string out = numbers.size() == 1 ? "Naht " : "Nähte ";
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i) out += ", ";
        out += std::to_string(numbers[i]);
    }
    return out;
}

constexpr double kNo_Throat = 0.01; // mm

} // namespace

int All_Round_Field_Of(int type, int slot) {
    if (Is_I_Family(type)) {
        if (In_List(slot, {3, 4, 7, 9, 11})) return THROAT_WFU;
        if (In_List(slot, {0, 1, 5, 8, 10})) return THROAT_W2;
        return THROAT_W1;
    }
    switch (type) {
    case PROFIL_ANGLE: return In_List(slot, {0, 1, 8}) ? THROAT_W2 : THROAT_W1;
    case PROFIL_C:
    case PROFIL_U:
    case PROFIL_Z: return In_List(slot, {0, 1, 3, 4, 8, 9}) ? THROAT_W2 : THROAT_W1;
    case PROFIL_T:
    case PROFIL_HALF_I: return In_List(slot, {0, 1, 5, 8, 10}) ? THROAT_W2 : THROAT_W1;
    case PROFIL_RHS: return In_List(slot, {0, 3}) ? THROAT_W2 : THROAT_W1;
    default: return THROAT_W1;
    }
}

double All_Round_Throat(const Weld_Component* w, int type, int slot) {
    switch (All_Round_Field_Of(type, slot)) {
    case THROAT_WFU: return w->a_wfu;
    case THROAT_W2: return w->a_w2;
    default: return w->a_w1;
    }
}

const char* All_Round_Field_Index(int type, int field) {
    const bool angle = type == PROFIL_ANGLE;
    switch (field) {
    case THROAT_W2: return angle ? "2" : "fo";
    case THROAT_WFU: return "fu";
    default: return angle ? "1" : "w";
    }
}

std::vector<Zero_Throat> Zero_Throats(const Weld_Component* w) {
    std::vector<Zero_Throat> out;
    if (!w) return out;
    if (w->profil.source == PROFIL_IMPORTED) {
        // One throat for the welds along the whole outline.
        if (w->a_w1 < kNo_Throat) out.push_back({THROAT_W1, {}});
        return out;
    }
    if (w->weld_type == WELD_TYPE_BUTT && w->full_penetration) return out;
    const int type = w->profil.type;
    if (w->all_round) {
        Zero_Throat by_field[3];
        for (int s = 0; s < kWeldSlots; ++s) {
            const int n = w->weld_number[s];
            if (n <= 0 || All_Round_Throat(w, type, s) >= kNo_Throat) continue;
            Zero_Throat& z = by_field[All_Round_Field_Of(type, s)];
            z.field = All_Round_Field_Of(type, s);
            z.numbers.push_back(n);
        }
        for (Zero_Throat& z : by_field) {
            if (z.numbers.empty()) continue;
            std::sort(z.numbers.begin(), z.numbers.end());
            z.numbers.erase(std::unique(z.numbers.begin(), z.numbers.end()), z.numbers.end());
            out.push_back(z);
        }
        return out;
    }
    Zero_Throat all;
    for (int s = 0; s < kWeldSlots; ++s) {
        if (w->weld_number[s] <= 0) continue;
        if (w->weld_throat[s] >= kNo_Throat && w->weld_length[s] >= kNo_Throat) return out;
        all.numbers.push_back(w->weld_number[s]);
    }
    if (all.numbers.empty()) return out;
    std::sort(all.numbers.begin(), all.numbers.end());
    out.push_back(all);
    return out;
}

std::string Zero_Throat_Printout_Text(int type, const Zero_Throat& z) {
    const Zero_Throat_Page_Text t = Zero_Throat_Page_Text_Of(type, z);
    if (t.index.empty()) return t.before + t.after;
    return t.before + "╬\\" + t.index + "╬r" + t.after;
}

Zero_Throat_Page_Text Zero_Throat_Page_Text_Of(int type, const Zero_Throat& z) {
    if (z.field < 0)
        return {"keine der Einzelnähte (" + Numbers(z.numbers) +
                    ") hat eine Nahtdicke und eine Länge über 0 mm",
                "", ""};
    const std::string welds = z.numbers.empty() ? "" : " (" + Numbers(z.numbers) + ")";
    return {"Nahtdicke a", All_Round_Field_Index(type, z.field),
            " = 0 mm" + welds + ": die Schweißnaht hat keine Dicke"};
}
