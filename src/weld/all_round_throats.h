// The throats of an all-round weld: which of the record's three throat fields
// (a_w1, a_w2, a_wfu, as the settings page shows them) a weld slot of a
// profile type takes, and the welds of a connection whose throat is 0, so
// that a check that cannot be made says which weld has no throat.
#pragma once

#include <string>
#include <vector>

#include "model/weld_component.h"

enum All_Round_Field { THROAT_W1 = 0, THROAT_W2 = 1, THROAT_WFU = 2 };

// The field of the slot (0-based) of the profile type: a_wfu on the bottom
// flange of the I family, a_w2 on the top flange (and the flanges of angles,
// channels and hollow sections), a_w1 elsewhere.
int All_Round_Field_Of(int type, int slot);
// The record's throat of that field (mm).
double All_Round_Throat(const Weld_Component* w, int type, int slot);
// The field's index as the settings page writes it: "fo", "fu", "w", and
// "2", "1" for an angle's legs.
const char* All_Round_Field_Index(int type, int field);

// Welds without throat: a throat field at 0 and the numbers (ascending) of
// the welds that take it; field -1 for single welds of which none has a
// throat.
struct Zero_Throat {
    int              field = -1;
    std::vector<int> numbers;
};
// The welds of the record (its slots numbered) whose throat is below 0.01 mm:
// per all-round throat field, or all single welds when none has a throat; an
// imported section's one throat a_w1 (without numbers). None for a butt weld
// through the plate (its throats come from the plates) or when every weld has
// a throat.
std::vector<Zero_Throat> Zero_Throats(const Weld_Component* w);

// The text that names them: "Nahtdicke a_w = 0 mm (Nähte 4, 5): die
// Schweißnaht hat keine Dicke" with the index in printout markup (printout)
// or, for the page, split around the index: before it, the index, after it.
std::string Zero_Throat_Printout_Text(int type, const Zero_Throat& z);
struct Zero_Throat_Page_Text {
    std::string before, index, after;
};
Zero_Throat_Page_Text Zero_Throat_Page_Text_Of(int type, const Zero_Throat& z);
