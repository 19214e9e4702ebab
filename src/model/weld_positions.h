// The weld positions of the profile types: on which slot (0..19) of the weld
// arrays each face of a flange, of the web or of a flange tip lies, the
// number the printout shows for it ("Naht") and the face's length.
#pragma once

#include "profiles/profil.h"

inline constexpr int kWeld_Group_Slots = 20;

// Clears the 20 lengths and numbers, then fills the slots of the profile's
// type with their numbers and face lengths (the straight part of each face;
// a tip face never below 0). The slot count (highest used slot + 1): 4 flat
// bar, 1 round bar and tube, 10 angle, 12 I family, 10 C and U, 4 rectangular
// hollow section, 11 T and half-I, 10 Z; -1 for type 0 and above 15 (arrays
// left zero); 0 without change for a null length array or profile.
int Weld_Positions_Of_Profil(const Profil* p, double* l, int* number);

// Reduces each length of the type's slots to its face length where it is
// longer; other slots and the types 0, 2, 9 and above 15 stay. The profile
// type; 0 for a null array or profile.
int Weld_Limit_Lengths_To_Profil(const Profil* p, double* l);

// The face length of a slot of the profile's type, 0 for an unused slot.
double Weld_Face_Length(const Profil* p, int slot);
