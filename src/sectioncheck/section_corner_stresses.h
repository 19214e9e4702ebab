// The four corner stresses of a cross-section under N, M_y and M_z, for the
// member programs that share the design check library:
// sigma = 0.001 (N / A +- M_y / W_1 +- M_z / W_2) with the elastic moduli at
// the extreme fibres. Units are the caller's: with N in kN, M in kNm and a
// section given by its values in m² and m³ the stresses are MN/m²; the
// computing section's values are in cm² and cm³.
#pragma once

#include "thinwall/computing_section.h"

// corner[4] gets, in this order, sigma_N + 0.001 (M_y / |W_1-| - M_z / |W_2+|),
// sigma_N + 0.001 (M_y / |W_1-| + M_z / |W_2-|),
// sigma_N + 0.001 (M_z / |W_2-| - M_y / |W_1+|),
// sigma_N - 0.001 (M_y / |W_1+| + M_z / |W_2+|), sigma_N = 0.001 N / |A|; a
// term whose modulus (or area) is 0 is left out. A section given by its values
// (key kind below 0: A, W_o, W_u as the form's d0, d2, d3) has no M_z terms:
// the first two take + M_y / |W_u|, the last two - M_y / |W_o|. Otherwise the
// computing section is set up for the key (name none: the key's own). 1 with
// the four stresses; 0 with four zeros when the key, the form or the outputs
// are missing, a force is not a number or the set-up fails.
int Section_Corner_Stresses(int unused, double N, double M_y, double M_z,
                            const Computing_Section_Key* key, const char* name,
                            const Section_Key_Data* form, double corner[4], int spatial);
