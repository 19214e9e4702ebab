// Saint-Venant torsion value of one plate line with the fillet zones where it
// meets its neighbours: the open plate t^3/3 along the line plus, at every
// rounded corner, a tapered plate across the fillet.
#pragma once

struct DWQB_Line;

// Writes the line's torsion value with fillet zones into *result (0 without a
// line); needs the winged-edge links and the outlines of the line.
void DWQB_Line_Torsion_With_Fillets(const DWQB_Line* line, double* result);
