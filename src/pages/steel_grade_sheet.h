// The input sub-sheet of a material record: the drop-down list of the grades
// of its kind (EN 1993, DIN 18800 or aluminium), the switch "Vorgabe" for
// the user's values, the label "Kennung" and, with user values, the
// strength rows and the optional modulus, correlation-factor and
// thermal-expansion rows. It only adds items to a view area; the page that
// owns the area lays it out, handles its events and checks the record.
#pragma once

#include "material/material_data.h"

// Rows of the mask: correlation factor, modulus, thermal expansion.
inline constexpr int kGrade_Sheet_Beta_W_Row = 0x2;
inline constexpr int kGrade_Sheet_Modulus_Row = 0x4;
inline constexpr int kGrade_Sheet_Alpha_T_Row = 0x80;
// Placements whose EN list position is kept from one build to the next.
inline constexpr int kGrade_Sheet_Placements = 30;

// Adds the sub-sheet for m at (x, *y) of the view area and moves *y below its
// last row: h is the row height, g the gap after a thickness-range text; the
// seventh argument is not used. Not editable: every item inactive and light
// grey; colour is the caller's colour of labels and values. The EN list edits
// the placement's list position, from which the grade follows; the separator
// entry cannot be chosen (the position before it stays). Nothing for a null
// record.
void Steel_Grade_Sheet(Material_Data* m, int area, int x, int* y, int h, int g, int unused,
                       int editable, int colour, int mask);
// The same with the user's strengths for the three thickness ranges.
void Steel_Grade_Sheet_Ranges(Material_Data* m, int area, int x, int* y, int h, int g, int unused,
                              int editable, int colour, int mask);
// The placement number of the next call; each call adds 1 at its end.
void Set_Grade_Sheet_Instance(int n);
// The next call derives every placement's list position from its record again.
void Clear_Grade_Sheet_Flag();

// Ours: the list position of a placement, -1 outside 0 .. 29 (tests).
int Grade_Sheet_Position(int placement);
// Ours: back to the state at program start (tests).
void Reset_Grade_Sheet_State();
